#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/folders.h"

namespace lumora {

inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002;

// Base of the error numbers an application defines for itself.
inline constexpr std::uint32_t kErrorBase = 0x80040000;

// The number of a save refused because the hive file would grow larger than a hive file
// that is read (0x80040000 + 2000 + ERROR_FILE_TOO_LARGE); the file is left as it was.
inline constexpr std::uint32_t kHiveTooLargeError = kErrorBase + 2000 + 223;

// A failed registry operation: a 32-bit number and an English message.
class RegistryError : public std::runtime_error {
 public:
  RegistryError(std::uint32_t number, const std::string& message, std::string detail = {},
                std::string notice_key = {})
      : std::runtime_error(message),
        number_(number),
        detail_(std::move(detail)),
        notice_key_(std::move(notice_key)) {}
  std::uint32_t number() const { return number_; }
  // What the file system said (the file and the reason), when a hive file failed; the
  // message alone does not tell a user that the disk is full.
  const std::string& detail() const { return detail_; }
  // The key of the user notice already posted for this failure (user_notices.h); empty when
  // none was.
  const std::string& notice_key() const { return notice_key_; }

 private:
  std::uint32_t number_;
  std::string detail_;
  std::string notice_key_;
};

// How a save reaches the disk. Both kinds replace the hive atomically, so a kill or a crash
// leaves all of its values old or all new; a `frequent` save (a value saved again every
// minute) waits for one flush, the file's, and for the folder's only when the file is new.
enum class SaveDurability { full, frequent };

// Saves and loads named string values under HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE,
// in the key "SOFTWARE\<application>\<section>". Each root is a hive file in the .reg text
// format (see registry_hive.h); a call opens, reads or rewrites it and leaves nothing open.
class clsRegistry {
 public:
  // The registry on these two hive files; where they are is decided by whoever starts the
  // program, never looked up here.
  explicit clsRegistry(HiveLocations hives) : hives_(std::move(hives)) {}

  // Stores sSetting as a string value; throws RegistryError.
  void SaveStringSetting(std::uint32_t sRegistry, std::string sAppName, std::string sSection,
                         std::string sKey, std::string sSetting);
  // A value name and its text.
  using NamedText = std::pair<std::string, std::string>;
  // Stores several string values of one key in a single rewrite of the hive, so a crash
  // leaves either all of them old or all of them new; throws RegistryError as above.
  void SaveStringSettings(std::uint32_t sRegistry, std::string sAppName, std::string sSection,
                          const std::vector<NamedText>& values,
                          SaveDurability durability = SaveDurability::full);
  // The same for one value, but a hive this user may not write (read-only, no permission)
  // answers false instead of failing and tells the user nothing; other failures throw.
  bool SaveStringSettingIfWritable(std::uint32_t sRegistry, std::string sAppName,
                                   std::string sSection, std::string sKey, std::string sSetting);
  // The stored text, or sDefault when the key or value does not exist; throws
  // RegistryError.
  std::string GetStringSetting(std::uint32_t sRegistry, std::string sAppName, std::string sSection,
                               std::string sKey, std::string sDefault = "");
  // The same, but a value stored with another type than text also gives sDefault, with a
  // line on standard error naming the file, the value and the default: for loads that must
  // not stop over a value edited by hand.
  std::string GetStringSettingOrDefault(std::uint32_t sRegistry, std::string sAppName,
                                        std::string sSection, std::string sKey,
                                        std::string sDefault = "");
  // The hive file standing for a root key; empty for a root there is none for.
  std::string hive_file(std::uint32_t root) const;

  // Whether the key at the full path (e.g. "SOFTWARE\Quarnel\Lumora") exists.
  bool regDoes_Key_Exist(std::uint32_t lngRootKey, std::string strRegKeyPath);
  // Deletes the named subkey of the key at the full path; true when it was deleted.
  bool regDelete_A_Key(std::uint32_t lngRootKey, std::string strRegKeyPath,
                       std::string strRegKeyName);

 private:
  HiveLocations hives_;

  // tell: post a user notice when the hive cannot be written.
  void save_values(std::uint32_t root, const std::string& app_name, const std::string& section,
                   const std::vector<NamedText>& values, SaveDurability durability, bool tell);
};

}  // namespace lumora
