#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

// The application name under which every value of Lumora lives in the registry.
inline constexpr std::string_view kRegistryApplication = "Quarnel\\Lumora";
// The registry section of the settings.
inline constexpr std::string_view kConfigurationSection = "Configuration";

// How a setting's stored text converts to the engine's value.
enum class SettingKind {
  whole32,   // decimal text, 32-bit whole number
  whole16,   // decimal text, 16-bit whole number
  flag,      // "True"/"False" in any letter case, or a number (0 false, else true)
  text,      // the text itself
  schedule,  // comma-separated whole minutes of the day
};

// Which engine value a setting feeds.
enum class SettingTarget {
  break1_space_value,
  break1_mark_value,
  break1_mark_unit,
  break1_message,
  break1_cancel,
  break1_postpone,
  break2_space_value,
  break2_mark_value,
  break2_cancel,
  break2_postpone,
  break2_message,
  break2_type,
  break2_schedule,
  breaks_enabled,
  break_hold_quiet,
  usage_threshold,
  name_internet,
  web_URL_register,
  web_URL_upload,
  web_URL_authenticate,
  web_URL_newer_versions,
  web_URL_online_help,
};

// One registry value of the settings.
struct SettingValue {
  std::string_view name;          // the registry value name
  std::uint32_t root;             // HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE
  std::string_view default_text;  // loaded when the registry holds no value
  SettingKind kind;
  SettingTarget target;
  bool saved;  // written back by the save
  bool written_when_missing = false;  // the load stores the default when there is no value
};

// Every setting, in the order the load reads them.
std::span<const SettingValue> setting_values();
// The settings the save writes, in the order it writes them.
std::span<const SettingValue> saved_setting_values();

// Conversions of stored texts; each throws ConversionError when the text does not convert.
std::int32_t setting_to_whole32(std::string_view text);
std::int16_t setting_to_whole16(std::string_view text);
bool setting_to_flag(std::string_view text);
// Checks that every item of a schedule text is a whole number; throws ConversionError.
void check_schedule_setting(std::string_view text);

// The stored forms: decimal text and "True"/"False".
std::string whole_setting_text(long long value);
std::string flag_setting_text(bool value);

// The line for standard error when a stored text does not convert and its default is used;
// file names the hive it was read from, when given.
std::string unreadable_setting_message(const SettingValue& value, std::string_view stored,
                                       std::string_view file = {});
// The same for a number too large or too small for what it is multiplied into.
std::string out_of_range_setting_message(const SettingValue& value, long long stored,
                                         std::string_view file);
// The setting that feeds a target.
const SettingValue& setting_value_of(SettingTarget target);

}  // namespace lumora
