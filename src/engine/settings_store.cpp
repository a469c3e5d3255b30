// The settings store: clsLumora::settings_load and settings_save.
#include <array>
#include <cstddef>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/clsLumora.h"
#include "persistence/clsLogWriter.h"
#include "persistence/clsRegistry.h"
#include "persistence/settings_values.h"
#include "util/numeric.h"

namespace lumora {

namespace {

// A setting's value in the terms of its kind: a whole number, a flag or a text.
struct SettingData {
  long long whole = 0;
  bool flag = false;
  std::string text;
};

SettingData whole_data(long long whole) {
  SettingData data;
  data.whole = whole;
  return data;
}

SettingData flag_data(bool flag) {
  SettingData data;
  data.flag = flag;
  return data;
}

SettingData text_data(std::string text) {
  SettingData data;
  data.text = std::move(text);
  return data;
}

// Which part of SettingData a kind of setting uses.
enum class DataPart { whole, flag, text };

constexpr DataPart part_of(SettingKind kind) {
  switch (kind) {
    case SettingKind::whole32:
    case SettingKind::whole16:
      return DataPart::whole;
    case SettingKind::flag:
      return DataPart::flag;
    case SettingKind::schedule:
    case SettingKind::text:
      break;
  }
  return DataPart::text;
}

// Throws ConversionError when the text does not convert to the setting's kind.
SettingData convert_setting(const SettingValue& value, const std::string& stored) {
  SettingData data;
  switch (value.kind) {
    case SettingKind::whole32:
      data.whole = setting_to_whole32(stored);
      break;
    case SettingKind::whole16:
      data.whole = setting_to_whole16(stored);
      break;
    case SettingKind::flag:
      data.flag = setting_to_flag(stored);
      break;
    case SettingKind::schedule:
      check_schedule_setting(stored);
      data.text = stored;
      break;
    case SettingKind::text:
      data.text = stored;
      break;
  }
  return data;
}

// The text the save writes for a setting.
std::string setting_text(const SettingValue& value, const SettingData& data) {
  switch (part_of(value.kind)) {
    case DataPart::whole:
      return whole_setting_text(data.whole);
    case DataPart::flag:
      return flag_setting_text(data.flag);
    case DataPart::text:
      break;
  }
  return data.text;
}

// How the engine gives and takes the value of one setting.
struct SettingAccess {
  std::string_view name;  // the registry value of the same row of kSettingValues
  DataPart part;
  SettingData (*read)(const clsLumora& engine);
  void (*take)(clsLumora& engine, const SettingData& data);
};

// Accessors made from the engine's members, one kind of member each.
using WholeGetter = std::int32_t (clsLumora::*)() const;
using WholeSetter = void (clsLumora::*)(std::int32_t);
using FlagGetter = std::int16_t (clsLumora::*)() const;
using FlagSetter = void (clsLumora::*)(std::int16_t);
using TextGetter = const std::string& (clsLumora::*)() const;
using TextSetter = void (clsLumora::*)(const std::string&);

template <WholeGetter Get, WholeSetter Set>
constexpr SettingAccess whole_property(std::string_view name) {
  return {name, DataPart::whole, [](const clsLumora& e) { return whole_data((e.*Get)()); },
          [](clsLumora& e, const SettingData& d) { (e.*Set)(static_cast<std::int32_t>(d.whole)); }};
}

template <FlagGetter Get, FlagSetter Set>
constexpr SettingAccess flag_property(std::string_view name) {
  return {name, DataPart::flag,
          [](const clsLumora& e) { return flag_data((e.*Get)() != kFlagFalse); },
          [](clsLumora& e, const SettingData& d) { (e.*Set)(as_flag(d.flag)); }};
}

template <TextGetter Get, TextSetter Set>
constexpr SettingAccess text_property(std::string_view name) {
  return {name, DataPart::text, [](const clsLumora& e) { return text_data((e.*Get)()); },
          [](clsLumora& e, const SettingData& d) { (e.*Set)(d.text); }};
}

template <std::int16_t clsLumora::*Field>
constexpr SettingAccess flag_field(std::string_view name) {
  return {name, DataPart::flag,
          [](const clsLumora& e) { return flag_data(e.*Field != kFlagFalse); },
          [](clsLumora& e, const SettingData& d) { e.*Field = as_flag(d.flag); }};
}

template <std::int16_t clsLumora::*Field>
constexpr SettingAccess whole16_field(std::string_view name) {
  return {
      name, DataPart::whole, [](const clsLumora& e) { return whole_data(e.*Field); },
      [](clsLumora& e, const SettingData& d) { e.*Field = static_cast<std::int16_t>(d.whole); }};
}

template <std::string clsLumora::*Field>
constexpr SettingAccess text_field(std::string_view name) {
  return {name, DataPart::text, [](const clsLumora& e) { return text_data(e.*Field); },
          [](clsLumora& e, const SettingData& d) { e.*Field = d.text; }};
}

using E = clsLumora;

// The engine value each setting feeds, row for row with kSettingValues.
constexpr std::array<SettingAccess, kSettingValues.size()> kSettingAccess{{
    whole_property<&E::break1_space_value, &E::break1_space_value>("break1_space_value"),
    whole_property<&E::break1_mark_value, &E::break1_mark_value>("break1_mark_value"),
    whole_property<&E::break1_mark_unit, &E::break1_mark_unit>("break1_mark_units"),
    text_property<&E::break1_message, &E::break1_message>("break1_message"),
    flag_field<&E::break1_cancel>("break1_cancel"),
    flag_field<&E::break1_postpone>("break1_postpone"),
    whole_property<&E::break2_space_value, &E::break2_space_value>("break2_space_value"),
    whole_property<&E::break2_mark_value, &E::break2_mark_value>("break2_mark_value"),
    flag_field<&E::break2_cancel>("break2_cancel"),
    flag_field<&E::break2_postpone>("break2_postpone"),
    text_property<&E::break2_message, &E::break2_message>("break2_message"),
    whole_property<&E::break2_type, &E::break2_type>("break2_type"),
    text_property<&E::break2_schedule, &E::break2_schedule>("break2_schedule"),
    flag_property<&E::breaks_enabled, &E::breaks_enabled>("breaks_enabled"),
    whole16_field<&E::usage_threshold>("usage_threshold"),
    flag_property<&E::break_hold_quiet, &E::break_hold_quiet>("break_hold_quiet"),
    flag_property<&E::break_sound, &E::break_sound>("break_sound"),
    flag_property<&E::break_hold_calls, &E::break_hold_calls>("break_hold_calls"),
    text_property<&E::break_hold_programs, &E::break_hold_programs>("break_hold_programs"),
    text_field<&E::name_internet>("config_01"),
    text_field<&E::web_URL_register>("web_01"),
    text_field<&E::web_URL_upload>("web_02"),
    text_field<&E::web_URL_authenticate>("web_03"),
    text_field<&E::web_URL_newer_versions>("web_04"),
    text_field<&E::web_URL_online_help>("web_05"),
}};

// Each accessor sits beside its setting and uses the part its kind converts to.
constexpr bool accessors_match_settings() {
  for (std::size_t row = 0; row < kSettingValues.size(); ++row) {
    if (kSettingAccess[row].name != kSettingValues[row].name) return false;
    if (kSettingAccess[row].part != part_of(kSettingValues[row].kind)) return false;
  }
  return true;
}
static_assert(accessors_match_settings());

// The row of the named setting; a name without one does not compile.
consteval std::size_t setting_row(std::string_view name) {
  for (std::size_t row = 0; row < kSettingValues.size(); ++row)
    if (kSettingValues[row].name == name) return row;
  throw "no setting of this name";
}

// The lengths are kept in seconds as 32-bit numbers; a stored number whose seconds do not fit
// (2147483647 minutes, say) gets its default instead of stopping the start.
bool fits_in_seconds(long long value, long long factor) {
  const long long seconds = value * factor;
  return seconds >= std::numeric_limits<std::int32_t>::min() &&
         seconds <= std::numeric_limits<std::int32_t>::max();
}

void reset_to_default(clsLumora& engine, const clsRegistry& registry, std::size_t row,
                      long long stored) {
  const SettingValue& value = kSettingValues[row];
  std::cerr << out_of_range_setting_message(value, stored, registry.hive_file(value.root)) << '\n';
  kSettingAccess[row].take(engine, convert_setting(value, std::string(value.default_text)));
}

void reset_oversized_lengths(clsLumora& engine, const clsRegistry& registry) {
  if (!fits_in_seconds(engine.break1_space_value(), 60))
    reset_to_default(engine, registry, setting_row("break1_space_value"),
                     engine.break1_space_value());
  const long long unit_seconds = engine.break1_mark_unit() == kUnitHours     ? 3600
                                 : engine.break1_mark_unit() == kUnitMinutes ? 60
                                                                             : 1;
  if (!fits_in_seconds(engine.break1_mark_value(), unit_seconds))
    reset_to_default(engine, registry, setting_row("break1_mark_value"),
                     engine.break1_mark_value());
  if (!fits_in_seconds(engine.break2_mark_value(), 60))
    reset_to_default(engine, registry, setting_row("break2_mark_value"),
                     engine.break2_mark_value());
}

// Whether the hive holds no value of this name; false when it cannot be read (the caller's
// own read or write then says what is wrong).
bool value_is_absent(clsRegistry& registry, const SettingValue& value) {
  static const std::string kAbsent =
      "\x01"
      "absent";
  try {
    return registry.GetStringSetting(value.root, std::string(kRegistryApplication),
                                     std::string(kConfigurationSection), std::string(value.name),
                                     kAbsent) == kAbsent;
  } catch (const RegistryError&) {
    return false;
  }
}

// The machine's hive may be one an administrator shares read-only: a value it does not hold
// and that keeps its default (no account yet) is no change, so a refusal to write it is no
// error.
bool machine_value_is_default(clsRegistry& registry, const SettingValue& value,
                              const std::string& text) {
  return text == value.default_text && value_is_absent(registry, value);
}

// A setting newer than the others is written with its default the first time, so the user
// finds it in the hive beside them.
void write_default_when_missing(clsRegistry& registry, const SettingValue& value,
                                const std::string& stored) {
  if (!value.written_when_missing || stored != value.default_text ||
      !value_is_absent(registry, value))
    return;
  // The default is in force either way: a hive that cannot take it must not stop the start.
  try {
    registry.SaveStringSetting(value.root, std::string(kRegistryApplication),
                               std::string(kConfigurationSection), std::string(value.name),
                               std::string(value.default_text));
  } catch (const RegistryError& error) {
    std::cerr << "lumora: " << value.name
              << " keeps its default without storing it: " << error.what() << '\n';
  }
}

}  // namespace

void clsLumora::settings_load() {
  log("settings_load()");
  clsRegistry registry = this->registry();
  const std::string application(kRegistryApplication);
  const std::string section(kConfigurationSection);
  for (std::size_t row = 0; row < kSettingValues.size(); ++row) {
    const SettingValue& value = kSettingValues[row];
    const SettingAccess& access = kSettingAccess[row];
    // A registry failure is not caught: it ends the load here, as it reaches the caller.
    const std::string stored = registry.GetStringSettingOrDefault(
        value.root, application, section, std::string(value.name), std::string(value.default_text));
    write_default_when_missing(registry, value, stored);
    try {
      access.take(*this, convert_setting(value, stored));
    } catch (const ConversionError&) {
      // A value edited by hand into something unreadable must not stop the program.
      std::cerr << unreadable_setting_message(value, stored, registry.hive_file(value.root))
                << '\n';
      access.take(*this, convert_setting(value, std::string(value.default_text)));
    }
  }
  reset_oversized_lengths(*this, registry);
  // WORKAROUND: GCC 12 warns falsely (-Wrestrict) on assigning a literal here.
  if (name_internet.empty()) name_internet.push_back('0');
  settings_change();
}

void clsLumora::settings_save() {
  log("settings_save()");
  clsRegistry registry = this->registry();
  const std::string application(kRegistryApplication);
  const std::string section(kConfigurationSection);
  for (std::size_t row = 0; row < kSettingValues.size(); ++row) {
    const SettingValue& value = kSettingValues[row];
    if (!value.saved) continue;
    const std::string text = setting_text(value, kSettingAccess[row].read(*this));
    if (value.root == HKEY_LOCAL_MACHINE && machine_value_is_default(registry, value, text)) {
      // Written where it can be, as always; a read-only machine hive loses nothing by it.
      if (!registry.SaveStringSettingIfWritable(value.root, application, section,
                                                std::string(value.name), text))
        std::cerr << "lumora: " << value.name << " keeps its default; "
                  << registry.hive_file(value.root) << " cannot be written\n";
      continue;
    }
    registry.SaveStringSetting(value.root, application, section, std::string(value.name), text);
  }
}

}  // namespace lumora
