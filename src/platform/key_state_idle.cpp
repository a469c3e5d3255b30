#include "platform/key_state_idle.h"

#include <ostream>

#include "platform/input_notices.h"
#include "platform/input_source_error.h"

namespace lumora {

IdleKeyStateSource::IdleKeyStateSource(std::vector<IdleBackendKind> kinds, std::ostream& log)
    : kinds_(std::move(kinds)), log_(log) {
  std::string reasons;
  if (!open_first_that_answers(IdlePatience::kAtStart, &reasons)) throw InputSourceError(reasons);
}

IdleKeyStateSource::~IdleKeyStateSource() = default;

bool IdleKeyStateSource::open_first_that_answers(IdlePatience patience, std::string* reasons) {
  for (const IdleBackendKind& kind : kinds_) {
    try {
      backend_ = kind.open(patience);
      backend_name_ = kind.name;
      return true;
    } catch (const InputSourceError& error) {
      // Backends on the same bus share its reason; it is said once.
      if (reasons == nullptr || reasons->find(error.what()) != std::string::npos) continue;
      if (!reasons->empty()) *reasons += ' ';
      *reasons += error.what();
    }
  }
  return false;
}

void IdleKeyStateSource::lose(const std::string& reason) {
  if (armed_) {
    lost_while_armed_ = std::move(backend_);
    wake_.raise();
  }
  backend_.reset();
  backend_name_.clear();
  probes_since_loss_ = 0;
  interruption_ = idle_source_lost_notice(reason);
  log_ << "lumora: " << interruption_ << '\n';
}

void IdleKeyStateSource::begin_probe() {
  input_ = false;
  if (!backend_) {
    if (++probes_since_loss_ < kProbesBetweenReconnects) return;
    probes_since_loss_ = 0;
    if (!open_first_that_answers(IdlePatience::kWhileRunning, nullptr)) return;
    log_ << "lumora: " << idle_source_back_notice(backend_name_) << '\n';
    interruption_.clear();
  }
  try {
    input_ = backend_->input_since_last_look();
  } catch (const IdleServiceLost& lost) {
    lose(lost.what());
  }
}

std::uint16_t IdleKeyStateSource::key_state(int) {
  // The probe stops at its first hit, so one answer of "pressed" counts the whole second.
  if (!input_) return 0;
  input_ = false;
  return kKeyPressedSince;
}

std::vector<int> IdleKeyStateSource::arm_input_wake() {
  if (!backend_ || !wake_.open()) return {};
  std::vector<int> descriptors;
  try {
    descriptors = backend_->arm_input_wake();
  } catch (const IdleServiceLost& lost) {
    lose(lost.what());
    return {};
  }
  if (descriptors.empty()) return {};
  armed_ = true;
  descriptors.push_back(wake_.fd());
  return descriptors;
}

bool IdleKeyStateSource::take_input_wake() {
  if (wake_.take() || !backend_) return true;
  try {
    return backend_->take_input_wake();
  } catch (const IdleServiceLost& lost) {
    lose(lost.what());
    return true;
  }
}

void IdleKeyStateSource::disarm_input_wake() {
  armed_ = false;
  wake_.take();
  lost_while_armed_.reset();
  if (backend_) backend_->disarm_input_wake();
}

}  // namespace lumora
