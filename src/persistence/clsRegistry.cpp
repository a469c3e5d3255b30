/*
 * Turns registry-style calls on a root key, an application, a section and a value name into reads
 * and rewrites of hive files, and file failures into RegistryError or a false answer. A call picks
 * the HiveFile for its root, builds the key path and reads through readable_hive, which tries to
 * repair a damaged file before handing out its contents. A save compares those contents with the
 * new values and calls HiveFile::update only when something differs. The object itself holds just
 * the two file locations; the one piece of state shared across the process here is the set of
 * files whose damage has been told.
 */
#include "persistence/clsRegistry.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>

#include "persistence/private_files.h"
#include "persistence/registry_hive.h"
#include "persistence/user_notices.h"
#include "util/numeric.h"

namespace lumora {
namespace {

// Windows error codes and value types are added to this base, and callers compare with it or
// subtract it again. The assertion ties the literal 223 in the header to kWinFileTooLarge, so the
// two cannot drift apart.
constexpr std::uint32_t kRegistryCodeBase = kErrorBase + 2000;
static_assert(kHiveTooLargeError == kRegistryCodeBase + kWinFileTooLarge);

constexpr const char* kOpenCreateFailed = "Could not open/create registry section";
constexpr const char* kSetValueFailed = "Could not set key value";
constexpr const char* kOpenFailed = "Could not open registry section";
// GetStringSettingOrDefault recognises this failure by its text, so the wording must stay
// different from the other messages.
constexpr const char* kNotAString = "Registry data not a string";

// Both hives are created private: the user's holds the usage pattern, and after a sign-up
// the machine's holds the account number, the only key to the user's report; a rewrite of
// the machine's hive that holds one is private whatever mode the file had.
constexpr mode_t kUserHiveMode = 0600;
constexpr mode_t kSystemHiveMode = 0600;

[[noreturn]] void raise(std::uint32_t code, const char* message, const std::string& detail = {},
                        const std::string& key = {}) {
  throw RegistryError(kRegistryCodeBase + code, message, detail, key);
}

// The hive file standing for a root key, or nothing for a root we do not have.
std::optional<HiveFile> hive_for(const HiveLocations& hives, std::uint32_t root) {
  // No secret check is passed for the user's hive, so a rewrite keeps the mode an existing file
  // has; kUserHiveMode applies when the file is created.
  if (root == HKEY_CURRENT_USER) return HiveFile(hives.user, "HKEY_CURRENT_USER", kUserHiveMode);
  if (root == HKEY_LOCAL_MACHINE) {
    return HiveFile(hives.system, "HKEY_LOCAL_MACHINE", kSystemHiveMode, holds_account_number);
  }
  return std::nullopt;
}

// Blank names count as empty, but nothing is trimmed for the caller: section_path trims the
// application and section itself, while the key name is looked up and stored with its blanks.
// These numbers lie below kRegistryCodeBase, so they cannot be mistaken for a file error.
void check_names(const std::string& app_name, const std::string& section, const std::string& key) {
  if (trim(app_name).empty()) throw RegistryError(kErrorBase + 1000, "AppName may not be empty");
  if (trim(section).empty()) throw RegistryError(kErrorBase + 1001, "Section may not be empty");
  if (trim(key).empty()) throw RegistryError(kErrorBase + 1002, "Key may not be empty");
}

// "SOFTWARE\<application>\<section>" as key path components.
KeyPath section_path(const std::string& app_name, const std::string& section) {
  // Application and section may each hold several levels: "A\B" with section "C" gives SOFTWARE,
  // A, B, C.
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

std::string hive_words(std::uint32_t root) {
  return root == HKEY_LOCAL_MACHINE ? "system settings file" : "settings file";
}

// Tells the user, once per file, that part of a hive could not be read, where the old file
// is now, and that Lumora goes on with what it could read.
void tell_damage(std::uint32_t root, const HiveFile& hive, const HiveDamage& damage,
                 const std::optional<std::filesystem::path>& copy, const std::string& why_kept) {
  // The message is built twice, as one English text and as translatable sentences with
  // placeholders, so a change of wording has to be made in both.
  const std::string file = hive.target_path().string();
  std::string text = "Lumora could not read all of its " + hive_words(root) + " " + file + ": ";
  text += damage.line > 0 ? "line " + std::to_string(damage.line) + " " : "";
  text += damage.line > 0 ? "(" + damage.reason + ")" : damage.reason;
  // bad_lines includes the line already named: with 3 bad lines the text says "and 2 more
  // line(s)".
  if (damage.bad_lines > 1)
    text += " and " + std::to_string(damage.bad_lines - 1) + " more line(s)";
  text += ". ";
  if (copy) {
    text += "The file as it was is kept as " + copy->string() +
            "; a fresh one holds what could be read, and defaults stand for the rest.";
  } else {
    text +=
        "The file is left as it is (" + why_kept + "); defaults stand for what could not be read.";
  }
  const bool system = root == HKEY_LOCAL_MACHINE;
  std::vector<NoticeSentence> sentences;
  if (damage.line > 0) {
    sentences.push_back(
        {system ? LUMORA_TRANSLATE_NOOP("UserNotice",
                                        "Lumora could not read all of its system settings file "
                                        "%1: line %2 (%3).")
                : LUMORA_TRANSLATE_NOOP("UserNotice",
                                        "Lumora could not read all of its settings file %1: line "
                                        "%2 (%3)."),
         {file, std::to_string(damage.line), damage.reason}});
  } else {
    sentences.push_back(
        {system ? LUMORA_TRANSLATE_NOOP("UserNotice",
                                        "Lumora could not read all of its system settings file "
                                        "%1: %2.")
                : LUMORA_TRANSLATE_NOOP("UserNotice",
                                        "Lumora could not read all of its settings file %1: %2."),
         {file, damage.reason}});
  }
  if (damage.bad_lines > 1) {
    sentences.push_back({LUMORA_TRANSLATE_NOOP("UserNotice", "%1 more lines could not be read."),
                         {std::to_string(damage.bad_lines - 1)}});
  }
  if (copy) {
    sentences.push_back({LUMORA_TRANSLATE_NOOP("UserNotice",
                                               "The file as it was is kept as %1; a fresh one "
                                               "holds what could be read, and defaults stand for "
                                               "the rest."),
                         {copy->string()}});
  } else {
    sentences.push_back({LUMORA_TRANSLATE_NOOP("UserNotice",
                                               "The file is left as it is (%1); defaults stand for "
                                               "what could not be read."),
                         {why_kept}});
  }
  // The copy's path is part of the key, so damage that was kept aside under a new name counts as a
  // different notice from an earlier one.
  post_user_notice(
      {"damaged|" + file + "|" + (copy ? copy->string() : std::string()), text, sentences});
}

// The readable part of the hive; a damaged file is kept aside and replaced by a fresh one
// from what could be read, so a person's file is never lost and never stops the start.
std::shared_ptr<const HiveContents> readable_hive(std::uint32_t root, const HiveFile& hive) {
  // This snapshot is taken before the repair and is what the caller gets, even when the repair
  // fails. A file that cannot be read at all throws HiveFileError from here to the caller.
  std::shared_ptr<const HiveContents> contents = hive.read_shared();
  if (!contents->damage) return contents;
  std::optional<std::filesystem::path> copy;
  std::string why_kept;
  // A failed repair must not stop the read; its cause only becomes the reason given for leaving
  // the file as it is.
  try {
    copy = hive.repair().damaged_copy;
  } catch (const HiveFileError& error) {
    why_kept = error.cause();
  }
  // Told once per file in this process, whoever reads it first.
  static std::mutex told_mutex;
  static std::set<std::string> told;
  bool first = false;
  {
    const std::lock_guard<std::mutex> guard(told_mutex);
    first = told.insert(hive.target_path().string()).second;
  }
  // A file that cannot be repaired is found damaged on every read but told once. A new copy is
  // told each time, since the user needs to know its name.
  if (first || copy) tell_damage(root, hive, *contents->damage, copy, why_kept);
  return contents;
}

// A hive that could not be written: the user is told once per file and kind of failure, in
// words, and the caller gets the registry's error carrying the same words.
[[noreturn]] void raise_write_failure(std::uint32_t root, const HiveFileError& error,
                                      const std::string& value_names, bool tell) {
  const std::string key = "write|" + error.file() + "|" + error.kind();
  const std::string words = "Lumora could not save " + value_names + " in its " + hive_words(root) +
                            " " + error.file() + ": " + error.cause() +
                            ". Lumora keeps running with the values it has in memory.";
  const bool system = root == HKEY_LOCAL_MACHINE;
  const std::vector<NoticeSentence> sentences = {
      {system ? LUMORA_TRANSLATE_NOOP("UserNotice",
                                      "Lumora could not save %1 in its system settings file %2: "
                                      "%3.")
              : LUMORA_TRANSLATE_NOOP("UserNotice",
                                      "Lumora could not save %1 in its settings file %2: %3."),
       {value_names, error.file(), error.cause()}},
      {LUMORA_TRANSLATE_NOOP("UserNotice",
                             "Lumora keeps running with the values it has in memory."),
       {}}};
  if (tell) post_user_notice({key, words, sentences});
  // The stage picks the message: a failure to open, lock or get access reads as "open/create", one
  // while writing as "set key value".
  raise(error.code(),
        error.stage() == HiveFileError::Stage::opening ? kOpenCreateFailed : kSetValueFailed, words,
        key);
}

}  // namespace

void clsRegistry::SaveStringSetting(std::uint32_t sRegistry, std::string sAppName,
                                    std::string sSection, std::string sKey, std::string sSetting) {
  SaveStringSettings(sRegistry, std::move(sAppName), std::move(sSection),
                     {{std::move(sKey), std::move(sSetting)}});
}

void clsRegistry::SaveStringSettings(std::uint32_t sRegistry, std::string sAppName,
                                     std::string sSection, const std::vector<NamedText>& values,
                                     SaveDurability durability) {
  save_values(sRegistry, sAppName, sSection, values, durability, true);
}

bool clsRegistry::SaveStringSettingIfWritable(std::uint32_t sRegistry, std::string sAppName,
                                              std::string sSection, std::string sKey,
                                              std::string sSetting) {
  try {
    save_values(sRegistry, sAppName, sSection, {{std::move(sKey), std::move(sSetting)}},
                SaveDurability::full, false);
    return true;
  } catch (const RegistryError& error) {
    // Read-only file systems and missing permissions both arrive as kWinAccessDenied. A full disk
    // has another code and is thrown on, as are the errors for empty names. A value already stored
    // as asked gives true even without the right to write.
    if (error.number() == kRegistryCodeBase + kWinAccessDenied) return false;
    throw;
  }
}

void clsRegistry::save_values(std::uint32_t sRegistry, const std::string& sAppName,
                              const std::string& sSection, const std::vector<NamedText>& values,
                              SaveDurability durability, bool tell) {
  // The names are checked once per value, so an empty list checks none of them; it then counts as
  // unchanged below and nothing is written.
  for (const auto& [name, text] : values) check_names(sAppName, sSection, name);
  const std::optional<HiveFile> hive = hive_for(hives_, sRegistry);
  if (!hive) raise(kWinInvalidHandle, kOpenCreateFailed);
  const KeyPath path = section_path(sAppName, sSection);
  if (!writable_path(path)) raise(kWinInvalidParameter, kOpenCreateFailed);
  // The read is inside the try as well, so a hive that cannot be opened for reading is reported as
  // a failed save.
  try {
    // A damaged file is kept aside before anything is written.
    const std::shared_ptr<const HiveContents> stored = readable_hive(sRegistry, *hive);
    // Values the file already holds as they are need no rewrite, nor the right to write.
    const bool unchanged = std::all_of(values.begin(), values.end(), [&](const NamedText& value) {
      const HiveValue* held = stored->hive.find_value(path, value.first);
      // A value of another type or with undecodable text is always rewritten. A name that is not a
      // single line never counts as unchanged, so it reaches the update and is refused there.
      return held && held->type == kRegSz && !held->undecodable_text &&
             held->data == value.second && is_single_line_text(value.first);
    });
    if (unchanged) return;
    hive->update(
        [&](RegistryHive& contents) {
          // The update may run this twice, first on a copy without the lock and again under the
          // lock if the file changed in between, so the result starts afresh on each run.
          bool changed = false;
          for (const auto& [name, text] : values) {
            // These throw RegistryError, which the handler below does not catch. They strike while
            // the change exists only in memory, so one bad value among several leaves none of them
            // saved.
            if (!is_single_line_text(name)) raise(kWinInvalidParameter, kSetValueFailed);
            if (!is_utf8(text)) raise(kWinNoUnicodeTranslation, kSetValueFailed);
            // set_string has to stand left of the ||; the other way round, the first change would
            // short-circuit the rest and later values would not be stored.
            changed = contents.set_string(path, name, text) || changed;
          }
          return changed;
        },
        durability == SaveDurability::full ? FolderSync::always : FolderSync::when_created);
  } catch (const HiveFileError& error) {
    std::string names;
    for (const auto& [name, text] : values) names += (names.empty() ? "" : ", ") + name;
    raise_write_failure(sRegistry, error, names, tell);
  }
}

std::string clsRegistry::GetStringSetting(std::uint32_t sRegistry, std::string sAppName,
                                          std::string sSection, std::string sKey,
                                          std::string sDefault) {
  check_names(sAppName, sSection, sKey);
  const std::optional<HiveFile> hive = hive_for(hives_, sRegistry);
  if (!hive) raise(kWinInvalidHandle, kOpenFailed);
  const KeyPath path = section_path(sAppName, sSection);
  std::shared_ptr<const HiveContents> contents;
  try {
    contents = readable_hive(sRegistry, *hive);
  } catch (const HiveFileError& error) {
    // A failed read posts no notice, so the error carries the file and cause but an empty notice
    // key.
    raise(error.code(), kOpenFailed, error.file() + ": " + error.cause());
  }
  const HiveValue* value = contents->hive.find_value(path, sKey);
  if (!value) return sDefault;
  // The number carries the stored type: a REG_DWORD, type 4, gives kRegistryCodeBase + 4.
  if (value->type != kRegSz) raise(value->type, kNotAString);
  if (value->undecodable_text) {
    std::cerr << "lumora: registry value \"" << sKey << "\" in " << hive->target_path().string()
              << " is not UTF-16 text; the default is used" << std::endl;
    return sDefault;
  }
  return value->data;
}

bool clsRegistry::regDoes_Key_Exist(std::uint32_t lngRootKey, std::string strRegKeyPath) {
  const std::optional<HiveFile> hive = hive_for(hives_, lngRootKey);
  if (!hive) return false;
  const KeyPath path = split_key_path(strRegKeyPath);
  // An empty path means the root itself, which exists even when its file does not.
  if (path.empty()) return true;
  try {
    // Asking is not purely a read: a damaged hive is repaired on the way. False can also mean that
    // the file could not be read.
    return readable_hive(lngRootKey, *hive)->hive.key_exists(path);
  } catch (const HiveFileError&) {
    return false;
  }
}

bool clsRegistry::regDelete_A_Key(std::uint32_t lngRootKey, std::string strRegKeyPath,
                                  std::string strRegKeyName) {
  if (!regDoes_Key_Exist(lngRootKey, strRegKeyPath)) return false;
  const KeyPath name = split_key_path(strRegKeyName);
  // Without a subkey name the path would be the parent key itself, and that would be deleted.
  if (name.empty()) return false;
  KeyPath path = split_key_path(strRegKeyPath);
  path.insert(path.end(), name.begin(), name.end());
  bool deleted = false;
  try {
    // The existence check above has already turned away unknown roots, so hive_for has a value
    // here.
    hive_for(hives_, lngRootKey)->update([&](RegistryHive& contents) {
      // If the change runs again under the lock, the last run decides: a key that another writer
      // removed meanwhile gives false.
      deleted = contents.delete_key(path);
      return deleted;
    });
  } catch (const HiveFileError&) {
    // deleted may already be true from the trial run in memory, so a failed write has to answer
    // false itself.
    return false;
  }
  return deleted;
}

std::string clsRegistry::GetStringSettingOrDefault(std::uint32_t sRegistry, std::string sAppName,
                                                   std::string sSection, std::string sKey,
                                                   std::string sDefault) {
  try {
    // The arguments are copied, not moved, because the message and the fallback below still need
    // them.
    return GetStringSetting(sRegistry, sAppName, sSection, sKey, sDefault);
  } catch (const RegistryError& error) {
    // The number alone cannot tell the cases apart: a value of type 4 and a process with too many
    // open files both give kRegistryCodeBase + 4. Hence the comparison by message; file errors and
    // empty names are thrown on.
    if (std::string(error.what()) != kNotAString) throw;
    std::cerr << "lumora: the value " << sKey << " in " << hive_file(sRegistry)
              << " is not a text (type " << (error.number() - kRegistryCodeBase)
              << "); using its default \"" << sDefault << "\"" << std::endl;
    return sDefault;
  }
}

std::string clsRegistry::hive_file(std::uint32_t root) const {
  const std::optional<HiveFile> hive = hive_for(hives_, root);
  // Symbolic links are followed, so this is the file that is really read and replaced.
  return hive ? hive->target_path().string() : std::string();
}

}  // namespace lumora
