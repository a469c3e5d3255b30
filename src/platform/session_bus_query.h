#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct sd_bus;
struct sd_bus_slot;
struct sd_bus_message;

namespace lumora {

// A method without arguments on the session bus that answers one unsigned number (an idle
// time), asked once per look. The answer is awaited only briefly: a desktop that answers
// late has its answer taken at a later look, so the heartbeat never waits for it.
class SessionBusQuery {
 public:
  struct Method {
    const char* service;
    const char* path;
    const char* interface;
    const char* member;
    char answer_type;  // 't' (64 bits) or 'u' (32 bits)
  };
  struct Answer {
    std::uint64_t value = 0;
    std::chrono::steady_clock::time_point asked_at;
    std::chrono::steady_clock::time_point answered_at;  // when it was taken from the bus
  };

  // Connects to the bus at `address` (a D-Bus address) and asks once, waiting up to
  // `first_wait`; throws InputSourceError with the reason when the bus or the service does not
  // answer.
  SessionBusQuery(const std::string& address, Method method, std::chrono::milliseconds first_wait);
  ~SessionBusQuery();
  SessionBusQuery(const SessionBusQuery&) = delete;
  SessionBusQuery& operator=(const SessionBusQuery&) = delete;

  // Asks again (unless the previous question is still open) and returns the answer that
  // came, if any, within a few milliseconds. Throws IdleServiceLost when the bus closed or
  // the service left it or stopped answering.
  std::optional<Answer> look();

  // The first answer, from the constructor.
  const Answer& first_answer() const { return first_; }

  // Whether an answer came that no look has returned yet.
  bool answer_waiting() const { return answer_.has_value(); }
  // The connection, for a backend's own calls and signals on it.
  sd_bus* bus() const { return bus_; }
  // Handles every message that came, without waiting (an answer is kept for the next look).
  // Throws IdleServiceLost as look() does.
  void take_waiting();
  // Handles messages as they come until `done()` or `limit` passed; throws IdleServiceLost
  // when the bus closed.
  void handle_until(const std::function<bool()>& done, std::chrono::microseconds limit);

 private:
  struct Callbacks;
  friend struct Callbacks;
  void take_reply(sd_bus_message* reply);
  void connect_and_ask(const std::string& address, std::chrono::milliseconds first_wait);
  void close();
  void ask();
  void wait_for_answer(std::chrono::microseconds limit);
  std::string describe_service() const;
  void throw_if_failed() const;

  Method method_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* open_call_ = nullptr;
  std::chrono::steady_clock::time_point asked_at_;
  std::optional<Answer> answer_;
  std::string failure_;  // an error reply: the service's own name of it
  Answer first_;
};

}  // namespace lumora
