#include "platform/idle_mutter.h"

namespace lumora {

namespace {
constexpr SessionBusQuery::Method kGetIdletime{"org.gnome.Mutter.IdleMonitor",
                                               "/org/gnome/Mutter/IdleMonitor/Core",
                                               "org.gnome.Mutter.IdleMonitor", "GetIdletime", 't'};
}  // namespace

MutterIdleBackend::MutterIdleBackend(const std::string& bus_address, IdlePatience patience)
    : query_(bus_address, kGetIdletime, first_answer_wait(patience)),
      reader_(IdleTimeReader::Unit::kMilliseconds, query_.first_answer().value,
              {query_.first_answer().asked_at, query_.first_answer().answered_at}) {}

bool MutterIdleBackend::input_since_last_look() {
  const auto answer = query_.look();
  // An answer still on its way is taken at the next look, against the right interval.
  return answer &&
         reader_.input_since_previous(answer->value, {answer->asked_at, answer->answered_at});
}

}  // namespace lumora
