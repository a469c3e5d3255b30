#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

// A registry hive kept as a text file in the .reg format, so a person can read and edit it:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Quarnel\Lumora\Configuration]
//   "break1_message"="Micro Pause"
//   "count"=dword:0000000a
//   "data"=hex(7):41,00,00,00,00,00
//
// A string is written as "text" with \ and " escaped as \\ and \". A string that cannot stand
// on one line as it is (a line break or another control character in it) is written as
// hex(1): its UTF-16LE code units and a terminating 00,00, which is what the format means by
// a string value in hex form, so it reads back exactly. Other types keep their bytes as
// dword: (type 4, four bytes) or hex(n): so nothing read is lost on a rewrite. Comment lines
// (";") stay with the value or section below them. Key and value names compare with letter
// case ignored and keep the case they were first written with.
namespace lumora {

inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// The Windows error codes a failing hive is reported with.
inline constexpr std::uint32_t kWinFileNotFound = 2;
inline constexpr std::uint32_t kWinPathNotFound = 3;
inline constexpr std::uint32_t kWinAccessDenied = 5;
inline constexpr std::uint32_t kWinInvalidHandle = 6;
inline constexpr std::uint32_t kWinInvalidData = 13;
inline constexpr std::uint32_t kWinInvalidParameter = 87;
inline constexpr std::uint32_t kWinFileTooLarge = 223;
inline constexpr std::uint32_t kWinNoUnicodeTranslation = 1113;

inline constexpr std::string_view kHiveHeader = "Windows Registry Editor Version 5.00";

// Components of a key path below the root, e.g. {"SOFTWARE", "Quarnel", "Lumora"}.
using KeyPath = std::vector<std::string>;

// "A\B\C" as its components; empty components (doubled or outer backslashes) are dropped.
KeyPath split_key_path(std::string_view path);
// Whether two names are equal with letter case ignored (Unicode upper-case mapping).
bool names_equal(std::string_view a, std::string_view b);
// Valid UTF-8.
bool is_utf8(std::string_view text);
// Valid UTF-8 without control characters other than tab: fits on one line of a hive.
bool is_single_line_text(std::string_view text);

// One value of a key. A string (type 1) holds its text as UTF-8; any other type holds its
// bytes as they are.
struct HiveValue {
  std::string name;  // empty for the key's default value, written "@"
  std::uint32_t type = kRegSz;
  std::string data;
  // A type-1 value given in hex whose bytes are not UTF-16 text: data holds the bytes.
  bool undecodable_text = false;
  std::vector<std::string> comments;  // comment lines just above the value
};

struct HiveKey {
  KeyPath path;  // case as first written
  std::vector<HiveValue> values;
  std::vector<std::string> comments;  // comment lines just above the section line
};

// The largest hive file read, and so the largest written; a settings file has no business
// being bigger, and reading a huge one value by value would hold the start for minutes.
inline constexpr std::uintmax_t kMaxHiveBytes = 1u << 20;

// What made part of a hive file unreadable: the first bad line (0 when the whole file was
// refused, as one too large) and why, and how many lines could not be read.
struct HiveDamage {
  int line = 0;
  std::string reason;
  int bad_lines = 0;
};

// A line of a hive file that cannot be read.
class HiveParseError : public std::runtime_error {
 public:
  HiveParseError(std::string file, int line, const std::string& reason);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// The keys and values of one root, in the order of the file.
class RegistryHive {
 public:
  // root_name is the name sections start with, e.g. "HKEY_CURRENT_USER".
  explicit RegistryHive(std::string root_name);

  // Reads the text of a hive file (UTF-8, or UTF-16LE with its byte-order mark; a line that
  // is not UTF-8 is read as Windows-1252, the code page of ANSI exports); an empty text is
  // an empty hive. Throws HiveParseError naming file_name and the first bad line.
  static RegistryHive parse(std::string_view text, std::string root_name,
                            const std::string& file_name = "");
  // The same, but lines that cannot be read are left out and described in damage (which
  // stays empty for a sound text); values below an unreadable section line are left out
  // with it, since their key is unknown.
  static RegistryHive parse_readable(std::string_view text, std::string root_name,
                                     const std::string& file_name,
                                     std::optional<HiveDamage>& damage);
  // The hive as the text of a file.
  std::string to_text() const;

  const std::string& root_name() const { return root_name_; }
  const std::vector<HiveKey>& keys() const { return keys_; }

  // Whether the key exists: it has a section, or a section below it does. The root always
  // exists.
  bool key_exists(const KeyPath& path) const;
  // The named value of the key, or nullptr.
  const HiveValue* find_value(const KeyPath& path, std::string_view name) const;
  // Stores text as a string value, creating the key; false when it was already so.
  bool set_string(const KeyPath& path, std::string_view name, std::string_view text);
  // Stores a value of any type (name and data taken from value); false when unchanged.
  bool set_value(const KeyPath& path, HiveValue value);
  // Deletes the key and every key below it; false when it did not exist. A parent that
  // existed only through it keeps an empty section of its own.
  bool delete_key(const KeyPath& path);

 private:
  static RegistryHive parse_text(std::string_view text, std::string root_name,
                                 const std::string& file_name, std::optional<HiveDamage>* damage);
  HiveKey* find_key(const KeyPath& path);
  HiveKey& key_for_writing(const KeyPath& path);
  std::size_t add_or_find_key(const KeyPath& path);

  std::string root_name_;
  std::vector<HiveKey> keys_;
  std::vector<std::string> trailing_comments_;
};

// A hive file that could not be read or written, with the Windows error code standing for
// the reason, the hive file it concerns and the cause in words ("the disk is full").
class HiveFileError : public std::runtime_error {
 public:
  // Opening covers finding, locking, reading and the right to write; writing covers putting
  // the new file in place.
  enum class Stage { opening, writing };
  HiveFileError(std::uint32_t code, Stage stage, const std::string& what, std::string file = {},
                std::string cause = {}, std::string kind = {})
      : std::runtime_error(what),
        code_(code),
        stage_(stage),
        file_(std::move(file)),
        cause_(std::move(cause)),
        kind_(std::move(kind)) {}
  std::uint32_t code() const { return code_; }
  Stage stage() const { return stage_; }
  // The hive file (not a temporary beside it), the cause in words, and a short name of the
  // kind of failure, the same for every repeat of it.
  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }
  const std::string& kind() const { return kind_; }

 private:
  std::uint32_t code_;
  Stage stage_;
  std::string file_;
  std::string cause_;
  std::string kind_;
};

// A hive as read from its file, and what of it could not be read.
struct HiveContents {
  RegistryHive hive;
  std::optional<HiveDamage> damage;
};

// What an update did to the file.
struct HiveUpdate {
  bool written = false;
  // A damaged file was kept under this name before the fresh one was written.
  std::optional<std::filesystem::path> damaged_copy;
};

// One hive stored in one file. Writers serialise on an advisory lock held on "<file>.lock"
// beside it (a file that is never replaced, so every writer locks the same inode) and
// replace the hive by renaming a complete, synced temporary file over it; readers take no
// lock and always see a whole file. Nothing stays open between calls.
class HiveFile {
 public:
  // Whether a hive's contents are for the file's owner alone.
  using SecretContents = std::function<bool(const RegistryHive&)>;
  // create_mode is the permission of a newly created hive (0600 for a user's own). A
  // rewrite keeps the old file's mode, unless secret says the new contents are for the
  // owner alone: then it is create_mode too, whatever the old mode and the umask.
  HiveFile(std::filesystem::path path, std::string root_name, mode_t create_mode,
           SecretContents secret = {});

  // The hive as stored; an empty hive when the file does not exist. Throws HiveFileError
  // or HiveParseError.
  RegistryHive read() const;
  // The readable part of the hive and what could not be read; a file larger than
  // kMaxHiveBytes is not read at all and counts as damaged. The file is read and parsed
  // again only when it changed since the last read in this process. Throws HiveFileError.
  HiveContents read_readable() const;
  // The same, shared with the other readers of the unchanged file, for reading without a copy.
  std::shared_ptr<const HiveContents> read_shared() const;
  // Lets change edit the hive and, when change returns true, replaces the file under the
  // lock (creating its folder if need be); the folder is flushed as folder_sync says. A
  // change that changes nothing needs neither the lock nor the right to write, so a
  // read-only hive is no obstacle to it. A damaged file is first kept as
  // "<file>.damaged-YYYYMMDD-HHMMSS" and the new one written from what could be read. A new
  // text larger than kMaxHiveBytes is refused (kWinFileTooLarge), since the next read would
  // set it aside. Throws HiveFileError or what change throws, leaving the file as it was.
  HiveUpdate update(const std::function<bool(RegistryHive&)>& change,
                    FolderSync folder_sync = FolderSync::always) const;
  // Under the lock: when the file is damaged, keeps it as above and writes a fresh one from
  // what could be read. Throws HiveFileError.
  HiveUpdate repair() const;

  // The file written: the hive path with symbolic links followed, so a linked hive stays
  // linked.
  std::filesystem::path target_path() const;
  std::filesystem::path lock_path() const;

 private:
  // seen and seen_changed: the unlocked look's contents and the hive change made of them,
  // used as they are when the file did not change since.
  HiveUpdate locked_update(const std::function<bool(RegistryHive&)>& change, FolderSync folder_sync,
                           const std::shared_ptr<const HiveContents>& seen = nullptr,
                           RegistryHive* seen_changed = nullptr) const;

  std::filesystem::path path_;
  std::string root_name_;
  mode_t create_mode_;
  SecretContents secret_;
};

}  // namespace lumora
