#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumora {

// Whether the user must not be interrupted now: a full-screen program has the focus, or the
// desktop's do-not-disturb is on. Asked only at a break moment (and now and then while a
// break waits), never every second.
class QuietSource {
 public:
  virtual ~QuietSource() = default;
  // Why it is quiet now, in a few words for the debug log ("full-screen window"); the
  // empty text when it is not.
  virtual std::string quiet_reason() = 0;
};

// Quiet when any of its sources is; the first that is gives the reason.
class AnyQuietSource final : public QuietSource {
 public:
  // The sources must outlive this one; null entries are skipped.
  explicit AnyQuietSource(std::vector<QuietSource*> sources) : sources_(std::move(sources)) {}
  std::string quiet_reason() override {
    for (QuietSource* source : sources_) {
      if (source == nullptr) continue;
      std::string reason = source->quiet_reason();
      if (!reason.empty()) return reason;
    }
    return {};
  }

 private:
  std::vector<QuietSource*> sources_;
};

}  // namespace lumora
