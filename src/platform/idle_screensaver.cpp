/*
 * Asks the screen saver on the session bus for its idle time at each look and leaves it to the
 * reader to judge whether input came since the previous answer.
 */
#include "platform/idle_screensaver.h"

namespace lumora {

namespace {
constexpr SessionBusQuery::Method kGetSessionIdleTime{
    "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
    "GetSessionIdleTime", 'u'};
}  // namespace

// The reader starts from the query's first answer, so query_ has to be declared before reader_.
ScreenSaverIdleBackend::ScreenSaverIdleBackend(const std::string& bus_address,
                                               IdlePatience patience)
    : query_(bus_address, kGetSessionIdleTime, first_answer_wait(patience)),
      reader_(IdleTimeReader::Unit::kLearnt, query_.first_answer().value,
              {query_.first_answer().asked_at, query_.first_answer().answered_at}) {}

bool ScreenSaverIdleBackend::input_since_last_look() {
  const auto answer = query_.look();
  // Without an answer the reader keeps its earlier reading, and the next answer is compared with
  // that.
  return answer &&
         reader_.input_since_previous(answer->value, {answer->asked_at, answer->answered_at});
}

}  // namespace lumora
