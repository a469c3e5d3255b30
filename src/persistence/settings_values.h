#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "persistence/clsRegistry.h"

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

// One registry value of the settings.
struct SettingValue {
  std::string_view name;          // the registry value name
  std::uint32_t root;             // HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE
  std::string_view default_text;  // loaded when the registry holds no value
  SettingKind kind;
  bool saved;                         // written back by the save
  bool written_when_missing = false;  // the load stores the default when there is no value
};

namespace setting_table {
using K = SettingKind;
inline constexpr std::uint32_t HKCU = HKEY_CURRENT_USER;
inline constexpr std::uint32_t HKLM = HKEY_LOCAL_MACHINE;

inline constexpr auto kSettings = std::to_array<SettingValue>({
    {"break1_space_value", HKCU, "20", K::whole32, true},
    {"break1_mark_value", HKCU, "1", K::whole32, true},
    {"break1_mark_units", HKCU, "1", K::whole32, true},
    {"break1_message", HKCU, "Micro Pause", K::text, true},
    {"break1_cancel", HKCU, "True", K::flag, true},
    {"break1_postpone", HKCU, "True", K::flag, true},
    {"break2_space_value", HKCU, "10", K::whole32, true},
    {"break2_mark_value", HKCU, "5", K::whole32, true},
    {"break2_cancel", HKCU, "True", K::flag, true},
    {"break2_postpone", HKCU, "True", K::flag, true},
    {"break2_message", HKCU, "Rest Break", K::text, true},
    {"break2_type", HKCU, "1", K::whole32, true},
    {"break2_schedule", HKCU, "600,900", K::schedule, true},
    {"breaks_enabled", HKCU, "True", K::flag, true},
    {"usage_threshold", HKCU, "240", K::whole16, true},
    {"break_hold_quiet", HKCU, "True", K::flag, true, true},
    {"break_sound", HKCU, "False", K::flag, true, true},
    {"break_hold_calls", HKCU, "True", K::flag, true, true},
    {"break_hold_programs", HKCU, "", K::text, true, true},
    {"config_01", HKLM, "0", K::text, true},
    {"web_01", HKLM, "", K::text, false},
    {"web_02", HKLM, "", K::text, false},
    {"web_03", HKLM, "", K::text, false},
    {"web_04", HKLM, "", K::text, false},
    {"web_05", HKLM, "", K::text, false},
});
}  // namespace setting_table

// Every setting, in the order the load reads them: the one list of the settings' names,
// places, defaults and kinds. The engine binds each row to the value it feeds, row for row
// (settings_store.cpp).
inline constexpr const auto& kSettingValues = setting_table::kSettings;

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

}  // namespace lumora
