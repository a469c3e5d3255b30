#include "persistence/clsRegistry.h"

#include <iostream>
#include <optional>

#include "persistence/registry_hive.h"
#include "platform/folders.h"
#include "util/numeric.h"

namespace lumora {
namespace {

constexpr std::uint32_t kRegistryCodeBase = kErrorBase + 2000;

constexpr const char* kOpenCreateFailed = "Could not open/create registry section";
constexpr const char* kSetValueFailed = "Could not set key value";
constexpr const char* kOpenFailed = "Could not open registry section";
constexpr const char* kNotAString = "Registry data not a string";

// A user's own hive is private; the machine-wide one is meant to be read by everyone.
constexpr mode_t kUserHiveMode = 0600;
constexpr mode_t kSystemHiveMode = 0644;

[[noreturn]] void raise(std::uint32_t code, const char* message, const std::string& detail = {}) {
  throw RegistryError(kRegistryCodeBase + code, message, detail);
}

// The hive file standing for a root key, or nothing for a root we do not have.
std::optional<HiveFile> hive_for(std::uint32_t root) {
  if (root == HKEY_CURRENT_USER)
    return HiveFile(user_hive_path(), "HKEY_CURRENT_USER", kUserHiveMode);
  if (root == HKEY_LOCAL_MACHINE) {
    return HiveFile(system_hive_path(), "HKEY_LOCAL_MACHINE", kSystemHiveMode);
  }
  return std::nullopt;
}

void check_names(const std::string& app_name, const std::string& section, const std::string& key) {
  if (trim(app_name).empty()) throw RegistryError(kErrorBase + 1000, "AppName may not be empty");
  if (trim(section).empty()) throw RegistryError(kErrorBase + 1001, "Section may not be empty");
  if (trim(key).empty()) throw RegistryError(kErrorBase + 1002, "Key may not be empty");
}

// "SOFTWARE\<application>\<section>" as key path components.
KeyPath section_path(const std::string& app_name, const std::string& section) {
  KeyPath path{"SOFTWARE"};
  for (auto& part : split_key_path(trim(app_name))) path.push_back(std::move(part));
  for (auto& part : split_key_path(trim(section))) path.push_back(std::move(part));
  return path;
}

// Names a hive file can hold: one line of UTF-8 text.
bool writable_path(const KeyPath& path) {
  for (const auto& part : path) {
    if (!is_single_line_text(part)) return false;
  }
  return true;
}

void report_unreadable(const HiveParseError& error, const char* consequence) {
  std::cerr << "lumora: registry file " << error.what() << "; " << consequence << std::endl;
}

}  // namespace

void clsRegistry::SaveStringSetting(std::uint32_t sRegistry, std::string sAppName,
                                    std::string sSection, std::string sKey, std::string sSetting) {
  SaveStringSettings(sRegistry, std::move(sAppName), std::move(sSection),
                     {{std::move(sKey), std::move(sSetting)}});
}

void clsRegistry::SaveStringSettings(std::uint32_t sRegistry, std::string sAppName,
                                     std::string sSection, const std::vector<NamedText>& values) {
  for (const auto& [name, text] : values) check_names(sAppName, sSection, name);
  const std::optional<HiveFile> hive = hive_for(sRegistry);
  if (!hive) raise(kWinInvalidHandle, kOpenCreateFailed);
  const KeyPath path = section_path(sAppName, sSection);
  if (!writable_path(path)) raise(kWinInvalidParameter, kOpenCreateFailed);
  try {
    hive->update([&](RegistryHive& contents) {
      bool changed = false;
      for (const auto& [name, text] : values) {
        if (!is_single_line_text(name)) raise(kWinInvalidParameter, kSetValueFailed);
        if (!is_utf8(text)) raise(kWinNoUnicodeTranslation, kSetValueFailed);
        changed = contents.set_string(path, name, text) || changed;
      }
      return changed;
    });
  } catch (const HiveFileError& error) {
    raise(error.code(),
          error.stage() == HiveFileError::Stage::opening ? kOpenCreateFailed : kSetValueFailed,
          error.what());
  } catch (const HiveParseError& error) {
    // Rewriting would throw away whatever a person wrote in the file.
    report_unreadable(error, "it is left as it is and the value is not saved");
    raise(kWinInvalidData, kOpenCreateFailed);
  }
}

std::string clsRegistry::GetStringSetting(std::uint32_t sRegistry, std::string sAppName,
                                          std::string sSection, std::string sKey,
                                          std::string sDefault) {
  check_names(sAppName, sSection, sKey);
  const std::optional<HiveFile> hive = hive_for(sRegistry);
  if (!hive) raise(kWinInvalidHandle, kOpenFailed);
  const KeyPath path = section_path(sAppName, sSection);
  std::optional<RegistryHive> contents;
  try {
    contents = hive->read();
  } catch (const HiveFileError& error) {
    raise(error.code(), kOpenFailed, error.what());
  } catch (const HiveParseError& error) {
    report_unreadable(error, "the default is used");
    return sDefault;
  }
  const HiveValue* value = contents->find_value(path, sKey);
  if (!value) return sDefault;
  if (value->type != kRegSz) raise(value->type, kNotAString);
  if (value->undecodable_text) {
    std::cerr << "lumora: registry value \"" << sKey << "\" in " << hive->target_path().string()
              << " is not UTF-16 text; the default is used" << std::endl;
    return sDefault;
  }
  return value->data;
}

bool clsRegistry::regDoes_Key_Exist(std::uint32_t lngRootKey, std::string strRegKeyPath) {
  const std::optional<HiveFile> hive = hive_for(lngRootKey);
  if (!hive) return false;
  const KeyPath path = split_key_path(strRegKeyPath);
  if (path.empty()) return true;
  try {
    return hive->read().key_exists(path);
  } catch (const HiveFileError&) {
    return false;
  } catch (const HiveParseError& error) {
    report_unreadable(error, "its keys cannot be seen");
    return false;
  }
}

bool clsRegistry::regDelete_A_Key(std::uint32_t lngRootKey, std::string strRegKeyPath,
                                  std::string strRegKeyName) {
  if (!regDoes_Key_Exist(lngRootKey, strRegKeyPath)) return false;
  const KeyPath name = split_key_path(strRegKeyName);
  if (name.empty()) return false;
  KeyPath path = split_key_path(strRegKeyPath);
  path.insert(path.end(), name.begin(), name.end());
  bool deleted = false;
  try {
    hive_for(lngRootKey)->update([&](RegistryHive& contents) {
      deleted = contents.delete_key(path);
      return deleted;
    });
  } catch (const HiveFileError&) {
    return false;
  } catch (const HiveParseError& error) {
    report_unreadable(error, "it is left as it is and no key is deleted");
    return false;
  }
  return deleted;
}

}  // namespace lumora
