// The settings store: clsLumora::settings_load and settings_save.
#include <iostream>
#include <limits>
#include <string>

#include "engine/clsLumora.h"
#include "persistence/clsLogWriter.h"
#include "persistence/clsRegistry.h"
#include "persistence/settings_values.h"
#include "util/numeric.h"

namespace lumora {

namespace {

// A stored text converted by the kind of its setting.
struct SettingData {
  long long whole = 0;
  bool flag = false;
  std::string text;
};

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

void assign_setting(clsLumora& engine, SettingTarget target, const SettingData& data) {
  const auto whole32 = static_cast<std::int32_t>(data.whole);
  switch (target) {
    case SettingTarget::break1_space_value:
      engine.break1_space_value(whole32);
      break;
    case SettingTarget::break1_mark_value:
      engine.break1_mark_value(whole32);
      break;
    case SettingTarget::break1_mark_unit:
      engine.break1_mark_unit(whole32);
      break;
    case SettingTarget::break1_message:
      engine.break1_message(data.text);
      break;
    case SettingTarget::break1_cancel:
      engine.break1_cancel = as_flag(data.flag);
      break;
    case SettingTarget::break1_postpone:
      engine.break1_postpone = as_flag(data.flag);
      break;
    case SettingTarget::break2_space_value:
      engine.break2_space_value(whole32);
      break;
    case SettingTarget::break2_mark_value:
      engine.break2_mark_value(whole32);
      break;
    case SettingTarget::break2_cancel:
      engine.break2_cancel = as_flag(data.flag);
      break;
    case SettingTarget::break2_postpone:
      engine.break2_postpone = as_flag(data.flag);
      break;
    case SettingTarget::break2_message:
      engine.break2_message(data.text);
      break;
    case SettingTarget::break2_type:
      engine.break2_type(whole32);
      break;
    case SettingTarget::break2_schedule:
      engine.break2_schedule(data.text);
      break;
    case SettingTarget::breaks_enabled:
      engine.breaks_enabled(as_flag(data.flag));
      break;
    case SettingTarget::break_hold_quiet:
      engine.break_hold_quiet(as_flag(data.flag));
      break;
    case SettingTarget::usage_threshold:
      engine.usage_threshold = static_cast<std::int16_t>(data.whole);
      break;
    case SettingTarget::name_internet:
      engine.name_internet = data.text;
      break;
    case SettingTarget::web_URL_register:
      engine.web_URL_register = data.text;
      break;
    case SettingTarget::web_URL_upload:
      engine.web_URL_upload = data.text;
      break;
    case SettingTarget::web_URL_authenticate:
      engine.web_URL_authenticate = data.text;
      break;
    case SettingTarget::web_URL_newer_versions:
      engine.web_URL_newer_versions = data.text;
      break;
    case SettingTarget::web_URL_online_help:
      engine.web_URL_online_help = data.text;
      break;
  }
}

// The text the save writes for a setting.
std::string stored_setting(const clsLumora& engine, SettingTarget target) {
  auto flag = [](std::int16_t value) { return flag_setting_text(value != kFlagFalse); };
  switch (target) {
    case SettingTarget::break1_space_value:
      return whole_setting_text(engine.break1_space_value());
    case SettingTarget::break1_mark_value:
      return whole_setting_text(engine.break1_mark_value());
    case SettingTarget::break1_mark_unit:
      return whole_setting_text(engine.break1_mark_unit());
    case SettingTarget::break1_message:
      return engine.break1_message();
    case SettingTarget::break1_cancel:
      return flag(engine.break1_cancel);
    case SettingTarget::break1_postpone:
      return flag(engine.break1_postpone);
    case SettingTarget::break2_space_value:
      return whole_setting_text(engine.break2_space_value());
    case SettingTarget::break2_mark_value:
      return whole_setting_text(engine.break2_mark_value());
    case SettingTarget::break2_cancel:
      return flag(engine.break2_cancel);
    case SettingTarget::break2_postpone:
      return flag(engine.break2_postpone);
    case SettingTarget::break2_message:
      return engine.break2_message();
    case SettingTarget::break2_type:
      return whole_setting_text(engine.break2_type());
    case SettingTarget::break2_schedule:
      return engine.break2_schedule();
    case SettingTarget::breaks_enabled:
      return flag(engine.breaks_enabled());
    case SettingTarget::break_hold_quiet:
      return flag(engine.break_hold_quiet());
    case SettingTarget::usage_threshold:
      return whole_setting_text(engine.usage_threshold);
    case SettingTarget::name_internet:
      return engine.name_internet;
    case SettingTarget::web_URL_register:
      return engine.web_URL_register;
    case SettingTarget::web_URL_upload:
      return engine.web_URL_upload;
    case SettingTarget::web_URL_authenticate:
      return engine.web_URL_authenticate;
    case SettingTarget::web_URL_newer_versions:
      return engine.web_URL_newer_versions;
    case SettingTarget::web_URL_online_help:
      return engine.web_URL_online_help;
  }
  return {};
}

// The lengths are kept in seconds as 32-bit numbers; a stored number whose seconds do not fit
// (2147483647 minutes, say) gets its default instead of stopping the start.
bool fits_in_seconds(long long value, long long factor) {
  const long long seconds = value * factor;
  return seconds >= std::numeric_limits<std::int32_t>::min() &&
         seconds <= std::numeric_limits<std::int32_t>::max();
}

void reset_to_default(clsLumora& engine, const clsRegistry& registry, SettingTarget target,
                      long long stored) {
  const SettingValue& value = setting_value_of(target);
  std::cerr << out_of_range_setting_message(value, stored, registry.hive_file(value.root)) << '\n';
  assign_setting(engine, target, convert_setting(value, std::string(value.default_text)));
}

void reset_oversized_lengths(clsLumora& engine, const clsRegistry& registry) {
  if (!fits_in_seconds(engine.break1_space_value(), 60))
    reset_to_default(engine, registry, SettingTarget::break1_space_value,
                     engine.break1_space_value());
  const long long unit_seconds = engine.break1_mark_unit() == kUnitHours ? 3600 : engine.break1_mark_unit() == kUnitMinutes ? 60 : 1;
  if (!fits_in_seconds(engine.break1_mark_value(), unit_seconds))
    reset_to_default(engine, registry, SettingTarget::break1_mark_value,
                     engine.break1_mark_value());
  if (!fits_in_seconds(engine.break2_mark_value(), 60))
    reset_to_default(engine, registry, SettingTarget::break2_mark_value,
                     engine.break2_mark_value());
}

// Whether the hive holds no value of this name; false when it cannot be read (the caller's
// own read or write then says what is wrong).
bool value_is_absent(clsRegistry& registry, const SettingValue& value) {
  static const std::string kAbsent = "\x01" "absent";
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
bool machine_value_is_default(clsRegistry& registry, const SettingValue& value, const std::string& text) {
  return text == value.default_text && value_is_absent(registry, value);
}

// A setting newer than the others is written with its default the first time, so the user
// finds it in the hive beside them.
void write_default_when_missing(clsRegistry& registry, const SettingValue& value, const std::string& stored) {
  if (!value.written_when_missing || stored != value.default_text || !value_is_absent(registry, value)) return;
  // The default is in force either way: a hive that cannot take it must not stop the start.
  try {
    registry.SaveStringSetting(value.root, std::string(kRegistryApplication), std::string(kConfigurationSection),
                               std::string(value.name), std::string(value.default_text));
  } catch (const RegistryError& error) {
    std::cerr << "lumora: " << value.name << " keeps its default without storing it: " << error.what() << '\n';
  }
}

}  // namespace

void clsLumora::settings_load() {
  log("settings_load()");
  clsRegistry registry = this->registry();
  const std::string application(kRegistryApplication);
  const std::string section(kConfigurationSection);
  for (const SettingValue& value : setting_values()) {
    // A registry failure is not caught: it ends the load here, as it reaches the caller.
    const std::string stored = registry.GetStringSettingOrDefault(
        value.root, application, section, std::string(value.name), std::string(value.default_text));
    write_default_when_missing(registry, value, stored);
    try {
      assign_setting(*this, value.target, convert_setting(value, stored));
    } catch (const ConversionError&) {
      // A value edited by hand into something unreadable must not stop the program.
      std::cerr << unreadable_setting_message(value, stored, registry.hive_file(value.root))
                << '\n';
      assign_setting(*this, value.target, convert_setting(value, std::string(value.default_text)));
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
  for (const SettingValue& value : saved_setting_values()) {
    const std::string text = stored_setting(*this, value.target);
    if (value.root == HKEY_LOCAL_MACHINE && machine_value_is_default(registry, value, text)) {
      // Written where it can be, as always; a read-only machine hive loses nothing by it.
      if (!registry.SaveStringSettingIfWritable(value.root, application, section, std::string(value.name), text))
        std::cerr << "lumora: " << value.name << " keeps its default; "
                  << registry.hive_file(value.root) << " cannot be written\n";
      continue;
    }
    registry.SaveStringSetting(value.root, application, section, std::string(value.name), text);
  }
}

}  // namespace lumora
