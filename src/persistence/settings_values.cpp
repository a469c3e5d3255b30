#include "persistence/settings_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "persistence/clsRegistry.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {

namespace {

using K = SettingKind;
using T = SettingTarget;
constexpr std::uint32_t HKCU = HKEY_CURRENT_USER;
constexpr std::uint32_t HKLM = HKEY_LOCAL_MACHINE;

constexpr std::array<SettingValue, 22> kSettings{{
    {"break1_space_value", HKCU, "20", K::whole32, T::break1_space_value, true},
    {"break1_mark_value", HKCU, "1", K::whole32, T::break1_mark_value, true},
    {"break1_mark_units", HKCU, "1", K::whole32, T::break1_mark_unit, true},
    {"break1_message", HKCU, "Micro Pause", K::text, T::break1_message, true},
    {"break1_cancel", HKCU, "True", K::flag, T::break1_cancel, true},
    {"break1_postpone", HKCU, "True", K::flag, T::break1_postpone, false},
    {"break2_space_value", HKCU, "10", K::whole32, T::break2_space_value, true},
    {"break2_mark_value", HKCU, "5", K::whole32, T::break2_mark_value, true},
    {"break2_cancel", HKCU, "True", K::flag, T::break2_cancel, true},
    {"break2_postpone", HKCU, "True", K::flag, T::break2_postpone, false},
    {"break2_message", HKCU, "Rest Break", K::text, T::break2_message, true},
    {"break2_type", HKCU, "1", K::whole32, T::break2_type, true},
    {"break2_schedule", HKCU, "600,900", K::schedule, T::break2_schedule, true},
    {"breaks_enabled", HKCU, "True", K::flag, T::breaks_enabled, true},
    {"usage_threshold", HKCU, "240", K::whole16, T::usage_threshold, true},
    {"break_hold_quiet", HKCU, "True", K::flag, T::break_hold_quiet, true, true},
    {"config_01", HKLM, "0", K::text, T::name_internet, true},
    {"web_01", HKLM, "", K::text, T::web_URL_register, false},
    {"web_02", HKLM, "", K::text, T::web_URL_upload, false},
    {"web_03", HKLM, "", K::text, T::web_URL_authenticate, false},
    {"web_04", HKLM, "", K::text, T::web_URL_newer_versions, false},
    {"web_05", HKLM, "", K::text, T::web_URL_online_help, false},
}};

// The save's order differs from the load's only in leaving out the values it never writes.
constexpr auto kSaved = [] {
  std::array<SettingValue, 15> saved{};
  std::size_t n = 0;
  for (const auto& value : kSettings)
    if (value.saved) saved[n++] = value;
  return saved;
}();

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const char* kind_words(SettingKind kind) {
  switch (kind) {
    case K::whole32:
    case K::whole16:
      return "a whole number";
    case K::flag:
      return "True, False or a number";
    case K::schedule:
      return "a list of whole minutes";
    case K::text:
      break;
  }
  return "a text";
}

}  // namespace

std::span<const SettingValue> setting_values() { return kSettings; }
std::span<const SettingValue> saved_setting_values() { return kSaved; }

std::int32_t setting_to_whole32(std::string_view text) {
  const auto number = parse_number(text);
  if (!number) throw ConversionError("\"" + std::string(text) + "\" is not a number");
  const double whole = round_half_even(*number);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max())
    throw ConversionError("\"" + std::string(text) + "\" does not fit a 32-bit number");
  return static_cast<std::int32_t>(whole);
}

std::int16_t setting_to_whole16(std::string_view text) { return to_int16(text); }

bool setting_to_flag(std::string_view text) {
  const std::string word = lower(trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  const auto number = parse_number(text);
  if (!number) throw ConversionError("\"" + std::string(text) + "\" is not a flag");
  return *number != 0;
}

void check_schedule_setting(std::string_view text) {
  clsFunctions::f_sortstring(std::string(text));
}

std::string whole_setting_text(long long value) { return std::to_string(value); }

std::string flag_setting_text(bool value) { return value ? "True" : "False"; }

namespace {
std::string in_file(std::string_view file) {
  return file.empty() ? std::string() : " in " + std::string(file);
}
}  // namespace

std::string unreadable_setting_message(const SettingValue& value, std::string_view stored,
                                       std::string_view file) {
  return "lumora: the setting " + std::string(value.name) + " holds \"" + std::string(stored) +
         "\"" + in_file(file) + ", which is not " + kind_words(value.kind) +
         "; using its default \"" + std::string(value.default_text) + "\"";
}

std::string out_of_range_setting_message(const SettingValue& value, long long stored,
                                         std::string_view file) {
  return "lumora: the setting " + std::string(value.name) + " holds " + std::to_string(stored) +
         in_file(file) + ", which is out of range; using its default \"" +
         std::string(value.default_text) + "\"";
}

const SettingValue& setting_value_of(SettingTarget target) {
  for (const auto& value : kSettings)
    if (value.target == target) return value;
  return kSettings[0];
}

}  // namespace lumora
