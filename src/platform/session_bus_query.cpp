/*
 * Asks one D-Bus method for a number, over and over, on a private session bus connection with at
 * most one question open at a time. The constructor connects, asks and waits for the first answer,
 * throwing InputSourceError if none comes; later failures surface as IdleServiceLost. Replies
 * arrive through a callback that runs inside sd_bus_process(), so nothing moves unless a method
 * here drives the bus. The callback leaves either an answer or a failure text behind, and nothing
 * here clears that text, so once failed the object keeps throwing.
 */
#include "platform/session_bus_query.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/idle_backend.h"
#include "platform/input_source_error.h"

namespace lumora {

namespace {

using Clock = std::chrono::steady_clock;

// A desktop on the same machine answers in well under a millisecond.
constexpr std::chrono::microseconds kAnswerWait = std::chrono::milliseconds(20);
// A question unanswered this long means the service hangs.
constexpr std::uint64_t kCallTimeoutUsec = 5'000'000;

// Tells a missing service or method from one that is there but returned an error;
// connect_and_ask() words its exception accordingly.
bool means_not_there(const char* error_name) {
  for (const char* name :
       {SD_BUS_ERROR_SERVICE_UNKNOWN, SD_BUS_ERROR_NAME_HAS_NO_OWNER, SD_BUS_ERROR_UNKNOWN_METHOD,
        SD_BUS_ERROR_UNKNOWN_OBJECT, SD_BUS_ERROR_UNKNOWN_INTERFACE}) {
    if (std::strcmp(error_name, name) == 0) return true;
  }
  return false;
}

}  // namespace

struct SessionBusQuery::Callbacks {
  // sd-bus needs a plain function pointer, so the object travels as the user data pointer. It must
  // therefore stay at the same address while a question is open.
  static int on_reply(sd_bus_message* reply, void* self, sd_bus_error*) {
    static_cast<SessionBusQuery*>(self)->take_reply(reply);
    return 0;
  }
};

SessionBusQuery::SessionBusQuery(const std::string& address, Method method,
                                 std::chrono::milliseconds first_wait)
    : method_(method) {
  // A constructor that throws never gets its destructor run, so the cleanup has to happen here.
  try {
    connect_and_ask(address, first_wait);
  } catch (...) {
    // Retries while the service is away open a connection each time: none may be left open.
    close();
    throw;
  }
}

void SessionBusQuery::connect_and_ask(const std::string& address,
                                      std::chrono::milliseconds first_wait) {
  if (address.empty()) {
    throw InputSourceError(
        "DBUS_SESSION_BUS_ADDRESS is not set, so there is no session bus to ask.");
  }
  int result = sd_bus_new(&bus_);
  if (result >= 0) result = sd_bus_set_address(bus_, address.c_str());
  if (result >= 0) result = sd_bus_set_bus_client(bus_, 1);
  if (result >= 0) result = sd_bus_start(bus_);
  if (result < 0) {
    throw InputSourceError("The session bus at \"" + address + "\" could not be reached.");
  }
  ask();
  wait_for_answer(first_wait);
  // Checked before the missing answer, since a failure also leaves `answer_` empty and would
  // otherwise be reported as a timeout.
  if (!failure_.empty()) {
    if (means_not_there(failure_.c_str())) {
      throw InputSourceError(describe_service() + " is not on the session bus.");
    }
    throw InputSourceError(describe_service() + " answered with the error " + failure_ + ".");
  }
  if (!answer_) {
    throw InputSourceError(describe_service() + " did not answer within " +
                           std::to_string(first_wait.count()) + " ms.");
  }
  // Moved out of `answer_` so that the first look() does not hand out the same answer again.
  first_ = *answer_;
  answer_.reset();
}

SessionBusQuery::~SessionBusQuery() { close(); }

void SessionBusQuery::close() {
  // The slot goes first, so that its callback can no longer reach this object while the bus is
  // flushed and closed. Both calls return null, which makes a second close() harmless.
  open_call_ = sd_bus_slot_unref(open_call_);
  bus_ = sd_bus_flush_close_unref(bus_);
}

std::string SessionBusQuery::describe_service() const {
  return std::string(method_.service) + " (" + method_.member + ")";
}

// Sends the question without waiting for it. A non-null `open_call_` marks it as outstanding, so
// callers must not ask again until it is null.
void SessionBusQuery::ask() {
  sd_bus_message* call = nullptr;
  int result = sd_bus_message_new_method_call(bus_, &call, method_.service, method_.path,
                                              method_.interface, method_.member);
  if (result >= 0) {
    // Asking must not start a service that is not running.
    sd_bus_message_set_auto_start(call, 0);
    result =
        sd_bus_call_async(bus_, &open_call_, call, &Callbacks::on_reply, this, kCallTimeoutUsec);
  }
  sd_bus_message_unref(call);
  if (result < 0) {
    open_call_ = nullptr;
    failure_ = "the session bus closed";
    return;
  }
  asked_at_ = Clock::now();
}

void SessionBusQuery::take_reply(sd_bus_message* reply) {
  // Done before looking at the content: an error or a malformed reply also ends the question. A
  // timeout comes this way too, as an error reply made by sd-bus.
  open_call_ = sd_bus_slot_unref(open_call_);
  if (sd_bus_message_is_method_error(reply, nullptr)) {
    const sd_bus_error* error = sd_bus_message_get_error(reply);
    failure_ = error != nullptr && error->name != nullptr ? error->name : "unknown";
    return;
  }
  std::uint64_t value = 0;
  int result = 0;
  if (method_.answer_type == 't') {
    result = sd_bus_message_read_basic(reply, 't', &value);
  } else {
    // The read writes exactly 4 bytes for 'u', so it needs a 32-bit variable; read straight into
    // `value`, it would fill only half of it.
    std::uint32_t narrow = 0;
    result = sd_bus_message_read_basic(reply, 'u', &narrow);
    value = narrow;
  }
  if (result <= 0) {
    failure_ = "an answer of the wrong type";
    return;
  }
  // The asking time is copied now, because look() may send the next question, and overwrite
  // `asked_at_`, before this answer is handed out.
  answer_ = Answer{value, asked_at_, Clock::now()};
}

void SessionBusQuery::wait_for_answer(std::chrono::microseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (open_call_ != nullptr && failure_.empty()) {
    const int processed = sd_bus_process(bus_, nullptr);
    if (processed < 0) {
      failure_ = "the session bus closed";
      return;
    }
    // One call handles at most one message, so it repeats until nothing is queued. The deadline is
    // looked at only after that, which is why a limit of 0 still collects replies that have
    // already come.
    if (processed > 0) continue;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - now);
    if (sd_bus_wait(bus_, static_cast<std::uint64_t>(left.count())) < 0) {
      failure_ = "the session bus closed";
      return;
    }
  }
}

// Returns the newest answer, or nothing if none has come. If a service takes 30 ms, the look that
// asks gives up after 20 and returns empty; a later look collects that reply first, then asks
// afresh. Should the fresh question also be late, the collected answer is returned with its own
// times.
std::optional<SessionBusQuery::Answer> SessionBusQuery::look() {
  // Answers that came since the previous look, without waiting.
  wait_for_answer(std::chrono::microseconds(0));
  // A question still open is not repeated; this look then returns without the longer wait.
  if (open_call_ == nullptr && failure_.empty()) {
    ask();
    wait_for_answer(kAnswerWait);
  }
  throw_if_failed();
  std::optional<Answer> answer = answer_;
  answer_.reset();
  return answer;
}

void SessionBusQuery::throw_if_failed() const {
  if (failure_.empty()) return;
  // Separates a lost connection from a service that failed on a working bus; the two differ only
  // in the message.
  if (sd_bus_is_open(bus_) <= 0) {
    throw IdleServiceLost("The session bus closed, so " + describe_service() +
                          " can no longer be asked.");
  }
  throw IdleServiceLost(describe_service() + " no longer answers on the session bus (" + failure_ +
                        ").");
}

// Handles what is queued without ever blocking. An answer taken in here stays in `answer_` for the
// next look().
void SessionBusQuery::take_waiting() {
  for (;;) {
    const int processed = sd_bus_process(bus_, nullptr);
    if (processed < 0) {
      failure_ = "the session bus closed";
      break;
    }
    if (processed == 0) break;
  }
  throw_if_failed();
}

// Runs the bus until `done` holds or the limit passes. A normal return does not say which, so the
// caller has to test its condition again. `done` is tested before each step, so one that already
// holds costs no bus work, though an earlier failure still throws.
void SessionBusQuery::handle_until(const std::function<bool()>& done,
                                   std::chrono::microseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (!done() && failure_.empty()) {
    const int processed = sd_bus_process(bus_, nullptr);
    if (processed > 0) continue;
    const Clock::time_point now = Clock::now();
    if (processed == 0 && now >= deadline) break;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - now);
    // A failed process call skips the wait, and setting `failure_` ends the loop, so the throw
    // below reports it.
    if (processed < 0 || sd_bus_wait(bus_, static_cast<std::uint64_t>(left.count())) < 0) {
      failure_ = "the session bus closed";
    }
  }
  throw_if_failed();
}

}  // namespace lumora
