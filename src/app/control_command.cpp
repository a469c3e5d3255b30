/*
 * Carries out one control request against the running program over the session bus and turns the
 * outcome into text and an exit status. run_control_command opens the connection and hands it to
 * run_status, run_quit or run_method, which send their requests through call and report a failure
 * as one line from failure_text. Properties are read into a ControlProperties map, and
 * control_json and control_status_line format that map without touching the bus. The watch and the
 * quit subscribe to signals before they ask the program anything, so an event in between waits in
 * the queue and is not lost.
 */
#include "app/control_command.h"

#include <systemd/sd-bus.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "app/control_interface.h"

namespace lumora {
namespace {

using Verb = CommandLine::Control::Verb;

// 25 seconds, in the microseconds sd_bus_call takes. It bounds each call to the program, so one
// that hangs cannot hold the command for good.
constexpr std::uint64_t kCallTimeoutUsec = 25'000'000;
// The orderly shutdown saves the day: a slow disk may take a while.
constexpr std::chrono::seconds kQuitWait{30};
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

// The lookup goes by context and text together, so this context has to match the one in the
// QT_TRANSLATE_NOOP marks. A text without a translation comes back as it is.
QString translated(const char* text) {
  return QCoreApplication::translate("lumora::ControlCommand", text);
}

std::string line_of(const QString& text) { return text.toStdString(); }

// Shared by failure_text and run_watch, so an absent program reads the same whether a call failed
// or the name had no owner.
std::string not_running_text() {
  return line_of(translated(QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                              "lumora: Lumora is not running in this session.")));
}

// One D-Bus failure as the one line the command prints.
std::string failure_text(const sd_bus_error& error) {
  // A call that fails before it is sent leaves the error unset, with a null name. The empty string
  // keeps strcmp valid and matches none of the names below.
  const char* name = error.name ? error.name : "";
  // Either name means that nobody holds the service name, which the user should read as "not
  // running" and not as a strange answer.
  for (const char* absent : {SD_BUS_ERROR_SERVICE_UNKNOWN, SD_BUS_ERROR_NAME_HAS_NO_OWNER}) {
    if (std::strcmp(name, absent) == 0) return not_running_text();
  }
  // The message of a D-Bus error is optional; the error's name stands in for it.
  const QString message = QString::fromUtf8(error.message ? error.message : name);
  // The name ControlInterface::refused_unless replies with; its message is already a sentence for
  // the user. An InvalidArgs reply, such as for too long a quiet time, carries another name and
  // takes the wording below.
  if (std::strcmp(name, kControlRefused) == 0)
    return line_of(
        translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "lumora: Lumora refused: %1"))
            .arg(message));
  return line_of(translated(QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                              "lumora: Lumora did not answer as expected: %1"))
                     .arg(message));
}

// Owns the connection of one command. Matches added to it hold pointers to Watch objects on the
// stack, so it may only be processed while those still exist.
class Bus {
 public:
  Bus() = default;
  ~Bus() {
    // Sends what is still queued before closing. The pointer stays null when open() failed.
    if (bus_) sd_bus_flush_close_unref(bus_);
  }
  // A copy would release the same connection a second time.
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // False when there is no session bus to reach.
  bool open() { return sd_bus_open_user(&bus_) >= 0; }
  sd_bus* get() const { return bus_; }

 private:
  sd_bus* bus_ = nullptr;
};

// Owns one reference to a message and drops it on every return path; dropping null does nothing.
// Strings read from a message point into it, so copy them before this goes out of scope.
struct Message {
  sd_bus_message* m = nullptr;
  Message() = default;
  ~Message() { sd_bus_message_unref(m); }
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;
};

// Owns what sd-bus allocates for an error's name and text. It has to start unset, so use a new one
// for each call, and keep it until failure_text has read it.
struct Error {
  sd_bus_error e = SD_BUS_ERROR_NULL;
  Error() = default;
  ~Error() { sd_bus_error_free(&e); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
};

// Calls a method of the running program; `append` adds the arguments. The call never starts
// a program: there is nothing to activate, and it asks for no activation either.
template <typename Append>
int call(sd_bus* bus, const char* interface, const char* member, Append append, Message& reply,
         Error& error) {
  Message call;
  int result = sd_bus_message_new_method_call(bus, &call.m, kControlService, kControlPath,
                                              interface, member);
  // Each step runs only if the one before it succeeded, so the first negative errno is the one
  // returned.
  if (result >= 0) result = sd_bus_message_set_auto_start(call.m, 0);
  if (result >= 0) result = append(call.m);
  if (result < 0) return result;
  // Blocks until the reply, an error or the timeout. Signals that arrive meanwhile are queued, and
  // their match callbacks run at a later sd_bus_process. An error reply gives a negative result
  // and fills `error`.
  return sd_bus_call(bus, call.m, kCallTimeoutUsec, &error.e, &reply.m);
}

// Reads an a{sv} of properties into `properties`; values of other types are passed over.
int read_properties(sd_bus_message* message, ControlProperties& properties) {
  int result = sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "{sv}");
  if (result < 0) return result;
  // Entering gives a positive number for an entry, 0 at the end of the array and a negative errno
  // on failure, so the loop's last result tells the end from an error.
  while ((result = sd_bus_message_enter_container(message, SD_BUS_TYPE_DICT_ENTRY, "sv")) > 0) {
    const char* name = nullptr;
    char type = 0;
    const char* contents = nullptr;
    if ((result = sd_bus_message_read_basic(message, SD_BUS_TYPE_STRING, &name)) < 0) return result;
    // At a variant, `contents` is the signature of the value inside, which the branch below needs
    // before it can enter.
    if ((result = sd_bus_message_peek_type(message, &type, &contents)) < 0) return result;
    const std::string key = name;
    // One letter only: an array such as "as" is passed over. The length test also keeps out an
    // empty signature, for which strchr would find the terminating zero.
    if (contents && std::strlen(contents) == 1 && std::strchr("siub", contents[0]) != nullptr) {
      if ((result = sd_bus_message_enter_container(message, SD_BUS_TYPE_VARIANT, contents)) < 0)
        return result;
      switch (contents[0]) {
        case 's': {
          const char* text = nullptr;
          result = sd_bus_message_read_basic(message, 's', &text);
          if (result >= 0) properties[key] = std::string(text ? text : "");
          break;
        }
        case 'i': {
          std::int32_t number = 0;
          result = sd_bus_message_read_basic(message, 'i', &number);
          // Both integer types widen to 64 bits. The largest unsigned value, 4294967295, keeps its
          // sign, and number_of has a single alternative to look for.
          if (result >= 0) properties[key] = static_cast<std::int64_t>(number);
          break;
        }
        case 'u': {
          std::uint32_t number = 0;
          result = sd_bus_message_read_basic(message, 'u', &number);
          if (result >= 0) properties[key] = static_cast<std::int64_t>(number);
          break;
        }
        default: {
          // sd-bus writes a boolean into an int, so a C++ bool would be too small here.
          int flag = 0;
          result = sd_bus_message_read_basic(message, 'b', &flag);
          if (result >= 0) properties[key] = flag != 0;
          break;
        }
      }
      if (result < 0) return result;
      // Containers are left in the reverse order they were entered: the variant here, the
      // dictionary entry at the end of the round, the array after the loop.
      if ((result = sd_bus_message_exit_container(message)) < 0) return result;
    } else if ((result = sd_bus_message_skip(message, "v")) < 0) {
      return result;
    }
    if ((result = sd_bus_message_exit_container(message)) < 0) return result;
  }
  if (result < 0) return result;
  return sd_bus_message_exit_container(message);
}

std::string json_string(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
    // control characters below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      // Backslash, u, four digits and the terminating zero take seven bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A missing property and one of another type both read as empty, so an incomplete answer still
// gives a status line. number_of and flag_of follow the same rule.
std::string text_of(const ControlProperties& properties, const std::string& name) {
  const auto it = properties.find(name);
  if (it == properties.end()) return {};
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return {};
}

std::int64_t number_of(const ControlProperties& properties, const std::string& name,
                       std::int64_t otherwise = 0) {
  const auto it = properties.find(name);
  if (it == properties.end()) return otherwise;
  if (const auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
  return otherwise;
}

bool flag_of(const ControlProperties& properties, const std::string& name) {
  const auto it = properties.find(name);
  if (it == properties.end()) return false;
  if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
  return false;
}

// "in 7 min", or "in 45 s" within the last minute.
QString time_until(std::int64_t seconds) {
  if (seconds < 60)
    return translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "in %1 s")).arg(seconds);
  // Rounds up, so the time left is not understated by a started minute: 420 s gives 7 min, 421 s
  // gives (421 + 59) / 60 = 8.
  return translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "in %1 min"))
      .arg((seconds + 59) / 60);
}

// Reads all properties with one call. It prints its own error line and returns an exit status, so
// callers just pass on anything but 0. After a failure the map may be partly filled.
int fetch_properties(sd_bus* bus, ControlProperties& properties, std::ostream& errors) {
  Message reply;
  Error error;
  const int result = call(
      bus, kPropertiesInterface, "GetAll",
      [](sd_bus_message* m) { return sd_bus_message_append(m, "s", kControlInterface); }, reply,
      error);
  if (result < 0) {
    errors << failure_text(error.e) << std::endl;
    return 1;
  }
  if (read_properties(reply.m, properties) < 0) {
    errors << line_of(translated(QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                                   "lumora: Lumora's answer could not be read.")))
           << std::endl;
    return 1;
  }
  return 0;
}

// The watch: the properties, then again at every PropertiesChanged, until the program ends.
struct Watch {
  ControlProperties properties;
  std::ostream* out = nullptr;
  // Set by on_owner when the service name loses its owner. run_quit uses this field alone.
  bool ended = false;
  // Set when a line could not be written, for example because the reader of the pipe has gone.
  bool failed = false;
  // Set by on_changed and cleared by the loop in run_watch, which does the fetching outside the
  // callback.
  bool changed = false;

  // std::endl flushes every line, so a program reading the pipe gets each state at once.
  void print() {
    *out << control_json(properties) << std::endl;
    if (!*out) failed = true;
  }

  // A change: the whole state is asked for again, since the countdowns are not announced.
  static int on_changed(sd_bus_message* message, void* self, sd_bus_error*) {
    const char* interface = nullptr;
    if (sd_bus_message_read_basic(message, 's', &interface) >= 0 && interface &&
        std::strcmp(interface, kControlInterface) == 0)
      static_cast<Watch*>(self)->changed = true;
    // Zero lets sd-bus offer the message to other handlers as well.
    return 0;
  }

  // The signal carries the name, its old owner and its new one. An empty new owner means the name
  // was given up; a handover to another connection does not count as the end.
  static int on_owner(sd_bus_message* message, void* self, sd_bus_error*) {
    const char* name = nullptr;
    const char* old_owner = nullptr;
    const char* new_owner = nullptr;
    if (sd_bus_message_read(message, "sss", &name, &old_owner, &new_owner) < 0) return 0;
    if (name && std::strcmp(name, kControlService) == 0 && new_owner && *new_owner == '\0')
      static_cast<Watch*>(self)->ended = true;
    return 0;
  }
};

int add_owner_match(sd_bus* bus, Watch& watch) {
  // Only the program's own name: other clients come and go all the time.
  const std::string rule =
      std::string(
          "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
          "member='NameOwnerChanged',arg0='") +
      kControlService + "'";
  // With no slot asked for, the match lasts as long as the connection and keeps the address of
  // `watch`. The bus must not be processed once that object is gone.
  return sd_bus_add_match(bus, nullptr, rule.c_str(), &Watch::on_owner, &watch);
}

// A query that fails answers false, the same as a name without an owner.
bool name_has_owner(sd_bus* bus) {
  Message reply;
  Error error;
  int owned = 0;
  if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", &error.e, &reply.m, "s",
                         kControlService) < 0)
    return false;
  if (sd_bus_message_read(reply.m, "b", &owned) < 0) return false;
  return owned != 0;
}

// The unique name of the running program's connection, or "" when none owns the name.
std::string unique_owner(sd_bus* bus) {
  Message reply;
  Error error;
  const char* owner = nullptr;
  if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "GetNameOwner", &error.e, &reply.m, "s",
                         kControlService) < 0)
    return {};
  if (sd_bus_message_read(reply.m, "s", &owner) < 0 || !owner) return {};
  // The text belongs to `reply`; the returned string copies it before the reply is released.
  return owner;
}

// Runs the bus until `done` or the limit; false at the limit or on a broken connection.
template <typename Done>
bool process_until(sd_bus* bus, Done done, std::chrono::steady_clock::duration limit) {
  // The steady clock keeps the limit right when the system time is set.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Tested before the bus is touched, so a flag that is already set returns true at once, even
  // with a limit of zero.
  while (!done()) {
    const int processed = sd_bus_process(bus, nullptr);
    if (processed < 0) return false;
    // More messages may already have been read in. Waiting before sd_bus_process reports 0 could
    // sleep on one of them.
    if (processed > 0) continue;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    // The wait may end early or for traffic that sets no flag; the loop then works out the
    // remaining time afresh.
    if (sd_bus_wait(bus, static_cast<std::uint64_t>(usec)) < 0) return false;
  }
  return true;
}

// Prints the state, then prints it again after each announced change. Every way out gives 1, since
// a watch ends only when something stops it.
int run_watch(sd_bus* bus, std::ostream& out, std::ostream& errors) {
  Watch watch;
  watch.out = &out;
  // sd-bus matches the sender by its text, so the rule names the unique name that owns
  // the well-known one; the matches come before the first answer, so no change is missed.
  const std::string owner = unique_owner(bus);
  if (owner.empty()) {
    errors << not_running_text() << std::endl;
    return 1;
  }
  // The last condition keeps out changes of other interfaces on the same object.
  const std::string rule = std::string("type='signal',sender='") + owner + "',path='" +
                           kControlPath + "',interface='" + kPropertiesInterface +
                           "',member='PropertiesChanged',arg0='" + kControlInterface + "'";
  if (sd_bus_add_match(bus, nullptr, rule.c_str(), &Watch::on_changed, &watch) < 0 ||
      add_owner_match(bus, watch) < 0) {
    errors << line_of(translated(QT_TRANSLATE_NOOP(
                  "lumora::ControlCommand",
                  "lumora: the session bus refused to pass on Lumora's changes.")))
           << std::endl;
    return 1;
  }
  // A change made while this call runs is signalled into the queue and leads to another print in
  // the loop.
  if (const int status = fetch_properties(bus, watch.properties, errors); status != 0)
    return status;
  watch.print();
  while (!watch.ended && !watch.failed) {
    // False stands for both a full day without a change and a broken connection; sd_bus_is_open
    // tells them apart.
    if (!process_until(
            bus, [&] { return watch.ended || watch.failed || watch.changed; },
            std::chrono::hours(24))) {
      if (sd_bus_is_open(bus) > 0) continue;  // a quiet day: wait on
      errors << line_of(translated(QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                                     "lumora: the session bus has closed.")))
             << std::endl;
      return 1;
    }
    // When the program has ended there is nobody left to ask, so a pending change is dropped and
    // the loop condition ends the watch.
    if (!watch.changed || watch.ended) continue;
    watch.changed = false;
    // A new map, so that a property absent from the new answer does not linger from the old one.
    ControlProperties fresh;
    if (fetch_properties(bus, fresh, errors) != 0) return 1;
    watch.properties = std::move(fresh);
    watch.print();
  }
  if (watch.failed) return 1;
  errors << line_of(translated(
                QT_TRANSLATE_NOOP("lumora::ControlCommand", "lumora: Lumora has ended.")))
         << std::endl;
  return 1;
}

int run_status(sd_bus* bus, const CommandLine::Control& control, std::ostream& out,
               std::ostream& errors) {
  // The watch prints JSON whether or not --json was given.
  if (control.watch) return run_watch(bus, out, errors);
  ControlProperties properties;
  if (const int status = fetch_properties(bus, properties, errors); status != 0) return status;
  out << (control.json ? control_json(properties) : control_status_line(properties)) << std::endl;
  return 0;
}

// Asks the program to end and returns 0 only once its name is free or can no longer be queried.
int run_quit(sd_bus* bus, std::ostream& errors) {
  Watch gone;
  // Comes before the Quit call, because the program may drop its name before or right after it
  // answers.
  if (add_owner_match(bus, gone) < 0) {
    errors << line_of(translated(
                  QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                    "lumora: the session bus refused to tell when Lumora ends.")))
           << std::endl;
    return 1;
  }
  Message reply;
  Error error;
  const int result = call(
      bus, kControlInterface, "Quit", [](sd_bus_message*) { return 0; }, reply, error);
  // A program that ends before its answer has left the bus: that is the quit it was asked for.
  const bool left_without_answer =
      result < 0 && error.e.name && std::strcmp(error.e.name, SD_BUS_ERROR_NO_REPLY) == 0;
  if (result < 0 && !left_without_answer) {
    errors << failure_text(error.e) << std::endl;
    return 1;
  }
  // Once the command returns, a new start finds no Lumora in the way.
  if (!name_has_owner(bus)) return 0;
  // At the limit the bus is asked once more, so a name freed without the signal having been seen
  // still counts as ended.
  if (!process_until(
          bus, [&] { return gone.ended; }, kQuitWait) &&
      name_has_owner(bus)) {
    errors << line_of(translated(QT_TRANSLATE_NOOP(
                  "lumora::ControlCommand", "lumora: Lumora was asked to end, but still runs.")))
           << std::endl;
    return 1;
  }
  return 0;
}

// Handles the verbs that need one call and whose reply holds nothing to read; success is simply
// the lack of an error.
int run_method(sd_bus* bus, const CommandLine::Control& control, std::ostream& errors) {
  Message reply;
  Error error;
  int result = 0;
  switch (control.verb) {
    case Verb::break_now:
      result = call(
          bus, kControlInterface, control.value == "rest" ? "RestBreakNow" : "MicroPauseNow",
          [](sd_bus_message*) { return 0; }, reply, error);
      break;
    case Verb::quiet:
      // sd_bus_message_append is variadic, so the type letter must fit the C type passed: "u" a
      // 32-bit unsigned number, "s" a C string. Zero minutes goes through like any other length.
      result = call(
          bus, kControlInterface, "SetQuiet",
          [&](sd_bus_message* m) { return sd_bus_message_append(m, "u", control.quiet_minutes); },
          reply, error);
      break;
    case Verb::mode:
      result = call(
          bus, kControlInterface, "SetMode",
          [&](sd_bus_message* m) { return sd_bus_message_append(m, "s", control.value.c_str()); },
          reply, error);
      break;
    // Verb::show; run_control_command sends status and quit elsewhere. A new verb without its own
    // case would open the window.
    default:
      result = call(
          bus, kControlInterface, "ShowWindow", [](sd_bus_message*) { return 0; }, reply, error);
      break;
  }
  if (result < 0) {
    errors << failure_text(error.e) << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace

std::string control_json(const ControlProperties& properties) {
  std::string json = "{";
  for (const auto& [name, value] : properties) {
    // Only the opening brace has been written while the size is 1, so the first entry gets no
    // comma. An empty map gives {}.
    if (json.size() > 1) json += ",";
    json += json_string(name) + ":";
    if (const auto* text = std::get_if<std::string>(&value)) {
      json += json_string(*text);
    } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
      json += std::to_string(*number);
    } else {
      json += std::get<bool>(value) ? "true" : "false";
    }
  }
  return json + "}";
}

// Builds the line in parts. Preventative mode with a rest break at 14:30, 420 s away and required,
// gives "Lumora: Preventative mode, next Rest Break at 14:30 (in 7 min)." followed by the quiet
// time, if there is one, and the keyboard use.
std::string control_status_line(const ControlProperties& properties) {
  const bool preventative = text_of(properties, "Mode") == "preventative";
  QString line =
      preventative
          ? translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "Lumora: Preventative mode"))
          : translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "Lumora: Analysis mode"));
  const std::string kind = text_of(properties, "NextBreakKind");
  // A running break takes precedence: the next one is left out even if the answer names it.
  if (flag_of(properties, "InBreak")) {
    line +=
        translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", ", a break is running (%1 s left)"))
            .arg(number_of(properties, "BreakSecondsRemaining"));
  } else if (!kind.empty()) {
    const QString name =
        kind == "rest" ? translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "Rest Break"))
                       : translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", "Micro Pause"));
    // The three-argument form fills all places in one pass, so a percent sign in a value is not
    // taken for a place to fill.
    line += translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", ", next %1 at %2 (%3)"))
                .arg(name, QString::fromStdString(text_of(properties, "NextBreakAt")),
                     time_until(number_of(properties, "SecondsToNextBreak")));
    if (!flag_of(properties, "BreakRequired"))
      line += translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", ", not needed so far"));
  } else if (preventative) {
    line += translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", ", no more breaks today"));
  }
  line += QStringLiteral(".");
  const std::string quiet = text_of(properties, "QuietUntil");
  if (!quiet.empty())
    line += translated(QT_TRANSLATE_NOOP("lumora::ControlCommand", " Quiet until %1."))
                .arg(QString::fromStdString(quiet));
  // Whole minutes, rounded down: 3599 s shows as 59. Each arg call fills the lowest place left, so
  // use comes before limit.
  line += translated(
              QT_TRANSLATE_NOOP("lumora::ControlCommand", " Keyboard use today: %1 min of %2 min."))
              .arg(number_of(properties, "UsageTodaySeconds") / 60)
              .arg(number_of(properties, "DailyLimitMinutes"));
  return line.toStdString();
}

int run_control_command(const CommandLine::Control& control, std::ostream& out,
                        std::ostream& errors) {
  // Lives until the chosen function has returned, and so outlasts the messages and matches made
  // there.
  Bus bus;
  if (!bus.open()) {
    errors << line_of(translated(
                  QT_TRANSLATE_NOOP("lumora::ControlCommand",
                                    "lumora: Lumora is not running: there is no session bus.")))
           << std::endl;
    return 1;
  }
  switch (control.verb) {
    case Verb::status:
      return run_status(bus.get(), control, out, errors);
    case Verb::quit:
      return run_quit(bus.get(), errors);
    default:
      return run_method(bus.get(), control, errors);
  }
}

}  // namespace lumora
