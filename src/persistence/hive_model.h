#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

inline constexpr std::string_view kHiveHeader = "Windows Registry Editor Version 5.00";

// Components of a key path below the root, e.g. {"SOFTWARE", "Quarnel", "Lumora"}.
using KeyPath = std::vector<std::string>;

// "A\B\C" as its components; empty components (doubled or outer backslashes) are dropped.
KeyPath split_key_path(std::string_view path);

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

}  // namespace lumora
