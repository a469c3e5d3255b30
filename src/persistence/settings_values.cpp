/*
 * Turns the settings' stored text into typed values and back, and words the complaints for values
 * that cannot be used. The rows come from the table kSettingValues; the list for the save is
 * filtered from it at compile time, so both lists keep the same order. The setting_to_ functions
 * throw on text that does not convert, and the message functions take the table row to name the
 * setting and the default used instead.
 */
#include "persistence/settings_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {

namespace {

using K = SettingKind;

// The save's order differs from the load's only in leaving out the values it never writes.
constexpr auto kSaved = [] {
  // An array's size must be a constant, so the saved rows are counted first and copied in a second
  // pass; the table's 25 rows give 20 here.
  constexpr auto count = std::count_if(kSettingValues.begin(), kSettingValues.end(),
                                       [](const SettingValue& value) { return value.saved; });
  std::array<SettingValue, count> saved{};
  std::size_t n = 0;
  for (const auto& value : kSettingValues)
    if (value.saved) saved[n++] = value;
  return saved;
}();

std::string lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char above 0x7F may have.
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

std::span<const SettingValue> setting_values() { return kSettingValues; }
std::span<const SettingValue> saved_setting_values() { return kSaved; }

std::int32_t setting_to_whole32(std::string_view text) {
  const auto number = parse_number(text);
  if (!number) throw ConversionError("\"" + std::string(text) + "\" is not a number");
  const double whole = round_half_even(*number);
  // The range is tested after rounding and before the cast, which is undefined for a value that
  // does not fit: 2147483647.4 rounds down and passes, 2147483647.5 rounds to 2147483648 and
  // throws.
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
  // The number is not rounded first, so 0.4 counts as true although setting_to_whole32 would make
  // it 0.
  return *number != 0;
}

void check_schedule_setting(std::string_view text) {
  // The sorted result is dropped; the call is made only for the exception it throws on a bad item.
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
  // For break1_space_value holding abc, the middle reads: holds "abc", which is not a whole
  // number; using its default "20".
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

}  // namespace lumora
