/*
 * Asks the session bus two independent questions about do-not-disturb and reports quiet when
 * either is answered with yes. Both go through ask_boolean, which makes one blocking call and
 * unpacks the reply with boolean_in_variant. They share the connection in bus_, which bus() opens
 * on first use and replaces once it is no longer open. An unset optional means that no usable
 * answer came, and quiet_reason takes that as not quiet.
 */
#include "platform/quiet_do_not_disturb.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace lumora {

namespace {

// The variant's boolean, unwrapping the extra variant older portals put around a value.
std::optional<bool> boolean_in_variant(sd_bus_message* reply) {
  // Two rounds allow one extra wrapping: a variant holding "b" is read in the first round, one
  // holding "v" is entered and its inner "b" read in the second. Deeper nesting or another type
  // gives no answer.
  for (int depth = 0; depth < 2; ++depth) {
    char type = 0;
    const char* contents = nullptr;
    if (sd_bus_message_peek_type(reply, &type, &contents) < 0 || type != SD_BUS_TYPE_VARIANT)
      return std::nullopt;
    if (sd_bus_message_enter_container(reply, SD_BUS_TYPE_VARIANT, contents) < 0)
      return std::nullopt;
    if (std::strcmp(contents, "b") == 0) {
      // sd-bus stores a boolean as an int, so reading straight into a C++ bool would write past
      // it.
      int value = 0;
      if (sd_bus_message_read_basic(reply, SD_BUS_TYPE_BOOLEAN, &value) < 0) return std::nullopt;
      return value != 0;
    }
    if (std::strcmp(contents, "v") != 0) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

DoNotDisturbQuiet::DoNotDisturbQuiet(std::string address, std::chrono::milliseconds wait)
    : address_(std::move(address)), wait_(wait) {}

DoNotDisturbQuiet::~DoNotDisturbQuiet() { sd_bus_flush_close_unref(bus_); }

sd_bus* DoNotDisturbQuiet::bus() {
  if (bus_ != nullptr && sd_bus_is_open(bus_) > 0) return bus_;
  // Reached with null on first use, which sd-bus accepts, or with a connection that has closed and
  // must be released before it is replaced.
  sd_bus_flush_close_unref(bus_);
  bus_ = nullptr;
  sd_bus* bus = nullptr;
  int result = 0;
  if (address_.empty()) {
    result = sd_bus_open_user(&bus);
  } else {
    // The address and the bus client mode have to be set before the start; client mode makes
    // sd-bus send the Hello that a message bus expects first.
    result = sd_bus_new(&bus);
    if (result >= 0) result = sd_bus_set_address(bus, address_.c_str());
    if (result >= 0) result = sd_bus_set_bus_client(bus, 1);
    if (result >= 0) result = sd_bus_start(bus);
  }
  if (result < 0) {
    sd_bus_unref(bus);
    return nullptr;
  }
  bus_ = bus;
  return bus_;
}

namespace {

// One call with string arguments that answers a variant holding a boolean.
template <typename... Strings>
std::optional<bool> ask_boolean(sd_bus* bus, std::chrono::milliseconds wait, const char* service,
                                const char* path, const char* interface, const char* member,
                                const char* signature, Strings... arguments) {
  if (bus == nullptr) return std::nullopt;
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  std::optional<bool> answer;
  // The steps stop at the first failure, leaving the answer unset. sd_bus_call takes microseconds,
  // so a wait of 250 ms is passed as 250000.
  if (sd_bus_message_new_method_call(bus, &call, service, path, interface, member) >= 0 &&
      sd_bus_message_set_auto_start(call, 0) >= 0 &&
      sd_bus_message_append(call, signature, arguments...) >= 0 &&
      sd_bus_call(bus, call, static_cast<std::uint64_t>(wait.count()) * 1000, &error, &reply) >=
          0) {
    answer = boolean_in_variant(reply);
  }
  // Runs after success and failure alike; the unref calls accept pointers that are still null.
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  return answer;
}

}  // namespace

std::optional<bool> DoNotDisturbQuiet::notifications_inhibited() {
  return ask_boolean(bus(), wait_, "org.freedesktop.Notifications",
                     "/org/freedesktop/Notifications", "org.freedesktop.DBus.Properties", "Get",
                     "ss", "org.freedesktop.Notifications", "Inhibited");
}

std::optional<bool> DoNotDisturbQuiet::banners_hidden() {
  constexpr const char* kService = "org.freedesktop.portal.Desktop";
  constexpr const char* kPath = "/org/freedesktop/portal/desktop";
  constexpr const char* kInterface = "org.freedesktop.portal.Settings";
  // ReadOne answers the value itself; portals older than it only have Read.
  std::optional<bool> shown = ask_boolean(bus(), wait_, kService, kPath, kInterface, "ReadOne",
                                          "ss", "org.gnome.desktop.notifications", "show-banners");
  // Any failure of ReadOne leads here, a timeout included, so a hung portal can cost two waits.
  if (!shown) {
    shown = ask_boolean(bus(), wait_, kService, kPath, kInterface, "Read", "ss",
                        "org.gnome.desktop.notifications", "show-banners");
  }
  if (!shown) return std::nullopt;
  // The setting says that banners are shown, so the answer is turned round: false becomes true,
  // hidden.
  return !*shown;
}

std::string DoNotDisturbQuiet::quiet_reason() {
  // The portal is asked only when the notification server has not already said yes.
  if (notifications_inhibited().value_or(false) || banners_hidden().value_or(false))
    return "do-not-disturb";
  return {};
}

}  // namespace lumora
