/*
 * Reads, edits and rewrites settings files laid out like registry exports. HiveFile resolves the
 * file behind its path and gets parsed contents from a process-wide cache, which a mutex guards
 * and which is checked against the file's identity, size and times. A change is first tried on a
 * copy without a lock; if it alters something, locked_update takes the lock, looks at the file
 * again, turns the hive into text and puts it in place through an atomic replacement. The parser
 * either throws at the first bad line or notes the damage and reads on.
 */
#include "persistence/registry_hive.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace lumora {
namespace {

// ---- Text helpers -------------------------------------------------------------------

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Carriage returns go along with blanks, so a file with CRLF line ends parses like one with plain
// line feeds. The result is a view into the same text and lives no longer than that text.
std::string_view strip(std::string_view text) {
  while (!text.empty() && (is_blank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (is_blank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, which is enough for the fixed words dword: and hex that it is used
// for. A text shorter than the prefix does not match.
bool starts_with_ci(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Rejects overlong forms, surrogates
// and values above U+10FFFF.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
  // The caller must keep pos below text.size(). When nothing is returned pos has not moved, so a
  // caller can take the single byte at pos and carry on after it.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length;
  char32_t value;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The length promised by the lead byte is checked before the following bytes are read. E2 82 at
  // the end of the text promises three bytes with two left, so it is refused.
  if (pos + length > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    // Each following byte must look like 10xxxxxx; its low six bits are then shifted into value.
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  // The smallest value that needs each length, indexed by the length itself. E0 80 AF yields 0x2F,
  // which is below 0x800, so this longer spelling of a slash is refused and each character keeps
  // one spelling.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += length;
  return value;
}

// Splits c into groups of six bits from the top down. U+20AC takes the three-byte branch: 0xE0 |
// 2, 0x80 | 0x02 and 0x80 | 0x2C, which gives E2 82 AC. The caller has to pass a valid code point,
// as nothing is checked here.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Windows-1252, the ANSI code page of Western Windows: 0x80-0x9F as that code page has them
// (the five it leaves undefined as the C1 controls of the same number), the rest as Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ASCII is copied, 0x80 to 0x9F go through the table, and higher bytes are their own code points.
// Byte 0x80 becomes U+20AC and so three bytes, byte 0xE9 becomes U+00E9 and so two. This cannot
// fail, as each byte has a character. The reserve is a guess, and the string grows beyond it if
// needed.
std::string utf8_from_windows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      append_utf8(out, b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b});
    }
  }
  return out;
}

// UTF-8 text as UTF-16LE bytes; the text must be valid UTF-8.
std::string utf16le_bytes(std::string_view text) {
  std::string out;
  const auto unit = [&](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = *next_code_point(text, pos);
    if (c < 0x10000) {
      unit(c);
    } else {
      // Characters above U+FFFF need two units. U+10437 leaves 0x437 after the subtraction: the
      // upper part is 1, giving D801, and the low ten bits are 0x37, giving DC37.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// UTF-16LE bytes as UTF-8, or nothing when they are not UTF-16 text.
std::optional<std::string> utf8_from_utf16le(std::string_view bytes) {
  // UTF-16 comes in pairs of bytes, so an odd count is refused at once. This also lets unit read
  // bytes[i + 1] without a check of its own.
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // Reverses the split into surrogates: D801 and DC37 give 0x10000 + (1 << 10) + 0x37, which
      // is U+10437. The extra step of i then passes over the low unit.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      // A low surrogate with no high one before it has no UTF-8 form, so the whole text is refused
      // rather than part of it lost.
      return std::nullopt;
    }
    append_utf8(out, c);
  }
  return out;
}

// Initialised on first use, which C++ guarantees to happen once even when several threads arrive
// together. The handle is null if the system lacks C.UTF-8.
locale_t utf8_ctype() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// The ASCII branch needs no locale and keeps the comparison of ordinary names quick. With a null
// locale the other letters are returned as they are, so case is then ignored for ASCII letters
// alone.
char32_t upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
  const locale_t locale = utf8_ctype();
  return locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)) : c;
}

// The name in upper case, for comparing; bytes that are not UTF-8 stay as they are.
std::string folded(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t pos = 0; pos < name.size();) {
    const auto byte = static_cast<unsigned char>(name[pos]);
    if (byte < 0x80) {
      out += static_cast<char>(upper(byte));
      ++pos;
    } else if (auto c = next_code_point(name, pos)) {
      append_utf8(out, upper(*c));
    } else {
      // A byte that starts no valid sequence is copied unchanged, and decoding is tried again from
      // the next byte.
      out += name[pos++];
    }
  }
  return out;
}

// ---- Writing ------------------------------------------------------------------------

// The hive is written whole at every save, so the writing appends to one string instead
// of building a string for each piece.
void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  // start marks the beginning of the stretch not yet copied. Plain text is appended in one piece,
  // and a stretch ends just at a character that needs a backslash before it: C:\a becomes "C:\\a"
  // in the file.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' || text[i] == '"') {
      out.append(text.data() + start, i - start);
      out += '\\';
      start = i;  // the character itself goes with the next stretch
    }
  }
  out.append(text.data() + start, text.size() - start);
  out += '"';
}

// The bytes as hex pairs after what the line (begun at line_start) holds, wrapped after a
// comma near 80 columns the way registry exports are, continuation lines indented by two
// spaces.
void append_hex(std::string& out, std::size_t line_start, std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The name and the type word already on the line count towards its width, so a long name leaves
  // room for fewer bytes before the first wrap.
  std::size_t column = out.size() - line_start;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool last = i + 1 == bytes.size();
    // A byte takes three columns with its comma and two if it is the last. A continuation line
    // starts at column 2 and takes 25 bytes, reaching 77; a further byte would pass 78, so a
    // backslash ends the line there.
    if (column + (last ? 2 : 3) > 78) {
      out += "\\\n  ";
      column = 2;
    }
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
    if (!last) out += ',';
    column += last ? 2 : 3;
  }
}

// Picks the form by type: quoted text where it fits on one line, dword: for a four-byte number,
// and hex for the rest. value_data reads each of these forms back. The line break is left to the
// caller.
void append_value_line(std::string& out, const HiveValue& value) {
  const std::size_t line_start = out.size();
  if (value.name.empty()) {
    out += "@=";
  } else {
    append_quoted(out, value.name);
    out += '=';
  }
  if (value.type == kRegSz && !value.undecodable_text) {
    if (is_single_line_text(value.data)) {
      append_quoted(out, value.data);
      return;
    }
    std::string bytes = utf16le_bytes(value.data);
    // The UTF-16 terminator, two zero bytes, is added here and taken off again by decode_hex_text.
    // A text of a, line feed, b is written as 61,00,0a,00,62,00,00,00.
    bytes.append(2, '\0');
    out += "hex(1):";
    append_hex(out, line_start, bytes);
    return;
  }
  // A number whose data is not exactly four bytes long falls through to the hex form with its type
  // in brackets, so its bytes are kept as they are.
  if (value.type == kRegDword && value.data.size() == 4) {
    std::uint32_t number = 0;
    // The data is little-endian, so the loop starts at the last byte: 10 00 00 00 gives 0x00000010
    // and is written as 00000010.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", number);
    out += "dword:";
    out += digits;
    return;
  }
  if (value.type == kRegBinary) {
    out += "hex:";
  } else {
    // Text that could not be decoded also ends up here. Its data still holds the bytes as read,
    // including a terminator, so they are written back unchanged.
    char type[24];
    std::snprintf(type, sizeof type, "hex(%x):", value.type);
    out += type;
  }
  append_hex(out, line_start, value.data);
}

// ---- Reading ------------------------------------------------------------------------

struct Parser {
  // A view and a reference into storage owned by the caller: the hive's root name and the file
  // name must outlive the parser, and the root name must not be changed while it works.
  std::string_view root;
  const std::string& file;
  // Counted from 1 and set by parse_text before each line. For hex data spread over several lines
  // it stays at the first of them, so an error names the line where the value starts.
  int line_number = 0;

  [[noreturn]] void fail(const std::string& reason) const {
    throw HiveParseError(file, line_number, reason);
  }

  // A "..." text starting at text[pos]; pos ends after the closing quote. A backslash that
  // escapes neither \ nor " stands for itself, as a person writing C:\temp means it.
  std::string quoted_text(std::string_view text, std::size_t& pos) const {
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
      const char c = text[pos];
      if (c == '"') {
        ++pos;
        return out;
      }
      if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '"')) {
        ++pos;
      }
      out += text[pos];
    }
    fail("text without its closing quote");
  }

  // The caller has made sure that the line starts with [ and ends with ]. The part before the
  // first backslash must equal the root with case ignored, and the rest is split into the path:
  // [HKEY_LOCAL_MACHINE\SOFTWARE] gives one part, SOFTWARE. The root alone gives an empty path.
  KeyPath section_path(std::string_view line) const {
    std::string_view inner = line.substr(1, line.size() - 2);
    if (!inner.empty() && inner.front() == '-') {
      fail("key deletions ([-...]) belong in import files, not in a hive");
    }
    const std::size_t end_of_root = inner.find('\\');
    const std::string_view root_part = inner.substr(0, end_of_root);
    if (!names_equal(root_part, root)) fail("section outside " + std::string(root));
    if (!is_utf8(inner)) fail("key name is not valid UTF-8");
    return end_of_root == std::string_view::npos ? KeyPath{}
                                                 : split_key_path(inner.substr(end_of_root + 1));
  }

  // Answers -1 for a character that is no hex digit, which callers must test before using the
  // result in a sum.
  static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // "aa,bb,cc": bytes as hex pairs; a comma may end the list.
  std::string hex_bytes(std::string_view list) const {
    std::string bytes;
    list = strip(list);
    std::size_t pos = 0;
    while (pos < list.size()) {
      std::size_t comma = list.find(',', pos);
      if (comma == std::string_view::npos) comma = list.size();
      const std::string_view token = strip(list.substr(pos, comma - pos));
      // A token is one or two hex digits, so a lone a means 0x0a. An empty token between two
      // commas fails, whereas a comma at the very end just finishes the loop, and an empty list
      // gives no bytes.
      if (token.empty() || token.size() > 2 || hex_digit(token[0]) < 0 ||
          (token.size() == 2 && hex_digit(token[1]) < 0)) {
        fail("byte \"" + std::string(token) + "\" in hex data");
      }
      int value = hex_digit(token[0]);
      if (token.size() == 2) value = value * 16 + hex_digit(token[1]);
      bytes += static_cast<char>(value);
      pos = comma + 1;
    }
    return bytes;
  }

  // Both callers pass 8 as max_digits, which is as much as 32 bits hold, so the multiplication
  // cannot overflow. An empty text is an error rather than zero, and what names the faulty item in
  // the message.
  std::uint32_t hex_number(std::string_view digits, std::size_t max_digits,
                           const char* what) const {
    if (digits.empty() || digits.size() > max_digits) fail(std::string("bad ") + what);
    std::uint32_t value = 0;
    for (char c : digits) {
      if (hex_digit(c) < 0) fail(std::string("bad ") + what);
      value = value * 16 + static_cast<std::uint32_t>(hex_digit(c));
    }
    return value;
  }

  // The part after "=": fills type and data.
  void value_data(std::string_view data, HiveValue& value) const {
    if (!data.empty() && data.front() == '"') {
      std::size_t pos = 0;
      value.type = kRegSz;
      value.data = quoted_text(data, pos);
      // After the closing quote nothing but blanks may follow, so "a" b is an error instead of
      // losing the b.
      if (!strip(data.substr(pos)).empty()) fail("unexpected text after the closing quote");
      if (!is_utf8(value.data)) fail("text is not valid UTF-8");
      return;
    }
    if (data == "-") fail("value deletions (=-) belong in import files, not in a hive");
    if (starts_with_ci(data, "dword:")) {
      const std::uint32_t number = hex_number(strip(data.substr(6)), 8, "dword number");
      value.type = kRegDword;
      value.data.clear();
      // Stored lowest byte first, the order append_value_line expects: dword:00000010 becomes the
      // bytes 10 00 00 00.
      for (int i = 0; i < 4; ++i) value.data += static_cast<char>((number >> (8 * i)) & 0xFF);
      return;
    }
    std::size_t colon;
    if (starts_with_ci(data, "hex:")) {
      value.type = kRegBinary;
      colon = 3;
    } else if (starts_with_ci(data, "hex(")) {
      const std::size_t close = data.find(')');
      if (close == std::string_view::npos || close + 1 >= data.size() || data[close + 1] != ':') {
        fail("bad hex(type): value");
      }
      // The type is itself written in hex. In hex(7): the bracket closes at index 5, so the digits
      // are the one character at index 4, and the data starts after the colon at index 6.
      value.type = hex_number(data.substr(4, close - 4), 8, "type in hex(type):");
      colon = close + 1;
    } else {
      fail("value data is neither \"text\", dword: nor hex:");
    }
    value.data = hex_bytes(data.substr(colon + 1));
    // hex(1): data is turned into UTF-8 text at once, so callers see the same kind of value
    // whether the file had it quoted or in hex.
    if (value.type == kRegSz) decode_hex_text(value);
  }

  // Removes one UTF-16 terminator if there is one and decodes the rest, so 61,00,00,00 and 61,00
  // both give the text a. When decoding fails the data keeps its original bytes, terminator
  // included, and the flag tells the writer to put them out as hex.
  static void decode_hex_text(HiveValue& value) {
    std::string_view bytes = value.data;
    if (bytes.size() >= 2 && bytes[bytes.size() - 1] == '\0' && bytes[bytes.size() - 2] == '\0' &&
        bytes.size() % 2 == 0) {
      bytes.remove_suffix(2);
    }
    if (auto text = utf8_from_utf16le(bytes)) {
      value.data = std::move(*text);
    } else {
      value.undecodable_text = true;
    }
  }

  // Where the data of a value line ("name"=data or @=data) starts; fills the name.
  std::size_t name_part(std::string_view line, HiveValue& value) const {
    std::size_t pos = 0;
    // @ stands for the key's unnamed value, so the name stays empty, which is what makes
    // append_value_line write @ again.
    if (line.front() == '@') {
      pos = 1;
    } else {
      value.name = quoted_text(line, pos);
      if (!is_utf8(value.name)) fail("value name is not valid UTF-8");
    }
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] != '=') fail("expected = after the value name");
    return pos + 1;
  }
};

// The lines are views into text, which must stay in place while they are used. A line feed at the
// very end does not add an empty line: a, line feed, b, line feed gives two lines. A carriage
// return stays on its line until strip removes it.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// ---- Files --------------------------------------------------------------------------

// A file descriptor closed when it goes out of scope (which also drops any flock on it).
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  // Copying is ruled out because two owners would close the same number twice, and by the second
  // time it could belong to another file.
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and reports the result, since close can be where a write error shows.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Translates an errno value into the Windows error number that callers get with the exception.
// Several causes share one number, such as a read-only file system and a missing permission, and
// errors without an entry are reported as a general failure.
std::uint32_t windows_code(int error) {
  switch (error) {
    case ENOENT:
      return kWinFileNotFound;
    case ENOTDIR:
      return kWinPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kWinAccessDenied;
    case EMFILE:
    case ENFILE:
      return 4;  // ERROR_TOO_MANY_OPEN_FILES
    case ENOMEM:
      return 8;  // ERROR_NOT_ENOUGH_MEMORY
    case ENOSPC:
    case EDQUOT:
      return 112;  // ERROR_DISK_FULL
    case ENAMETOOLONG:
      return 206;  // ERROR_FILENAME_EXCED_RANGE
    case ELOOP:
      return 1921;  // ERROR_CANT_RESOLVE_FILENAME
    case EIO:
      return 1117;  // ERROR_IO_DEVICE
    default:
      return 31;  // ERROR_GEN_FAILURE
  }
}

// The cause of a failure in words a user can act on, and a short name of its kind.
std::pair<std::string, std::string> cause_of(int error) {
  switch (error) {
    case EROFS:
      return {"the file system is read-only", "read-only"};
    case ENOSPC:
    case EDQUOT:
      return {"the disk is full", "disk-full"};
    case EACCES:
    case EPERM:
      return {"this user has no permission for it", "permission"};
    case EISDIR:
      return {"it is not a regular file", "not-a-file"};
    case ENOTDIR:
      return {"a part of its path is not a folder", "not-a-folder"};
    default:
      // Other errors use the system's own words, and their kind carries the number, so that they
      // can still be told apart.
      return {std::strerror(error), "errno-" + std::to_string(error)};
  }
}

// file is the hive the failure concerns; path is what failed (the hive, its folder, its
// lock or a temporary file beside it), named only in the technical text.
[[noreturn]] void fail(int error, HiveFileError::Stage stage, const std::string& what,
                       const std::filesystem::path& path, const std::filesystem::path& file) {
  // The exception carries both texts: a technical one that names the path that failed, and the
  // cause in plain words for the hive the user knows.
  auto [cause, kind] = cause_of(error);
  throw HiveFileError(windows_code(error), stage,
                      what + " " + path.string() + ": " + std::strerror(error), file.string(),
                      cause + " (" + std::strerror(error) + ")", kind);
}

[[noreturn]] void fail(int error, HiveFileError::Stage stage, const std::string& what,
                       const std::filesystem::path& path) {
  fail(error, stage, what, path, path);
}

// A whole hive file, or what stood in the way of reading it.
struct FileText {
  std::string text;
  // Taken with fstat from the descriptor being read, so it describes the very file the text came
  // from.
  struct stat info {};
  bool too_large = false;
};

// The whole file, or nothing when it does not exist. Anything but a regular file is refused
// before it is read (a FIFO would wait for ever), and so is one larger than kMaxHiveBytes.
std::optional<FileText> read_file(const std::filesystem::path& path) {
  // O_NONBLOCK lets the open of a FIFO return at once, so the file type can be tested below.
  // O_NOCTTY keeps a terminal device from becoming the controlling terminal of the process.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return std::nullopt;
    fail(errno, HiveFileError::Stage::opening, "cannot open", path);
  }
  FileText file;
  if (::fstat(fd.get(), &file.info) != 0)
    fail(errno, HiveFileError::Stage::opening, "cannot read", path);
  if (!S_ISREG(file.info.st_mode)) {
    throw HiveFileError(kWinAccessDenied, HiveFileError::Stage::opening,
                        "cannot read " + path.string() + ": not a regular file", path.string(),
                        "it is not a regular file", "not-a-file");
  }
  // Tested before reading, so an oversized file costs no memory. The caller gets the size through
  // info and turns it into damage rather than an exception.
  if (static_cast<std::uintmax_t>(file.info.st_size) > kMaxHiveBytes) {
    file.too_large = true;
    return file;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    // A signal may interrupt the read before it delivers data; the read is then tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(errno, HiveFileError::Stage::opening, "cannot read", path);
    if (got == 0) break;
    file.text.append(buffer, static_cast<std::size_t>(got));
    // The size from fstat is only a snapshot, so the limit is tested again as the text grows. The
    // partial text is dropped so that half a file is not parsed.
    if (file.text.size() > kMaxHiveBytes) {  // grew while being read
      file.too_large = true;
      file.text.clear();
      return file;
    }
  }
  return file;
}

// Replacing a file by rename needs rights on its folder but none on the file itself, so without
// this test a file made read-only would be replaced all the same. AT_EACCESS asks for the
// effective user, whose rights the later writing uses. path is either the folder or the target,
// and that decides the wording.
void require_write_access(const std::filesystem::path& path, const std::filesystem::path& target) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return;
  const int error = errno;
  if (error == EACCES || error == EPERM) {
    const bool folder = path != target;
    throw HiveFileError(kWinAccessDenied, HiveFileError::Stage::opening,
                        "no right to write " + path.string() + ": " + std::strerror(error),
                        target.string(),
                        std::string(folder ? "its folder is read-only for this user"
                                           : "the file is read-only for this user") +
                            " (" + std::strerror(error) + ")",
                        "read-only");
  }
  fail(error, HiveFileError::Stage::opening, "no right to write", path, target);
}

// The next read sets a file larger than kMaxHiveBytes aside as damaged, so none is written.
// A rewrite can be larger than the file it was read from (values added, Windows-1252 letters
// written as UTF-8, a lone backslash escaped, a text with a control character written as
// UTF-16 hex), so such a save is refused instead, and the file on disk stays as it was.
void refuse_unreadable_size(std::size_t size, const std::filesystem::path& target) {
  // A text of exactly kMaxHiveBytes is accepted, matching read_file, which also refuses just what
  // is above the limit.
  if (size <= kMaxHiveBytes) return;
  const std::string why = "the new file would be " + std::to_string(size) +
                          " bytes long, more than the " + std::to_string(kMaxHiveBytes) +
                          " bytes a settings file may have";
  throw HiveFileError(kWinFileTooLarge, HiveFileError::Stage::writing,
                      "cannot write " + target.string() + ": " + why, target.string(), why,
                      "too-large");
}

// Puts text in place of target through the atomic replacement, with the words a failing
// step is reported in.
struct stat replace_hive_file(const std::filesystem::path& target, std::string_view text,
                              const ReplaceOptions& options) {
  using Step = FileReplaceError::Step;
  try {
    return lumora::replace_file(target, text, options);
  } catch (const FileReplaceError& error) {
    // A failure to create the new file is reported as one of opening, the later steps as failures
    // of writing.
    const auto stage = error.step() == Step::create ? HiveFileError::Stage::opening
                                                    : HiveFileError::Stage::writing;
    const char* what = "cannot write";
    switch (error.step()) {
      case Step::create:
        what = "cannot create a file in";
        break;
      case Step::set_mode:
        what = "cannot set the mode of";
        break;
      case Step::sync:
        what = "cannot sync";
        break;
      case Step::rename:
        what = "cannot replace";
        break;
      case Step::sync_folder:
        what = "cannot sync the folder";
        break;
      // These steps keep the general words cannot write. They are listed so that the switch names
      // each step it expects.
      case Step::open_source:
      case Step::read_source:
      case Step::write:
      case Step::close:
        break;
    }
    fail(error.error(), stage, what, error.path(), target);
  }
}

// "<file>.damaged-YYYYMMDD-HHMMSS" beside the file, with the local time of now; a number is
// added when a copy of the same second exists.
std::filesystem::path damaged_copy_name(const std::filesystem::path& target) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path name = target;
  name += std::string(".damaged-") + stamp;
  std::error_code error;
  // symlink_status looks at the name itself, so a link that leads nowhere counts as taken too. The
  // first copy of a second has no number, the next one ends in -2, then -3.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++n) {
    name = target;
    name += std::string(".damaged-") + stamp + "-" + std::to_string(n);
  }
  return name;
}

// Keeps the damaged file as it is under a new name (a second link to the same file, so it
// is never missing or half copied), before a fresh file takes its place.
std::filesystem::path keep_damaged_copy(const std::filesystem::path& target) {
  const std::filesystem::path copy = damaged_copy_name(target);
  // A hard link needs no copying, but some file systems do not have them, and then the bytes are
  // copied. copy_file refuses to overwrite by default, so an existing copy is not lost. A failure
  // throws, and the damaged file is then not replaced.
  if (::link(target.c_str(), copy.c_str()) == 0) return copy;
  std::error_code error;
  std::filesystem::copy_file(target, copy, error);
  if (error)
    fail(error.value(), HiveFileError::Stage::writing, "cannot keep a copy as", copy, target);
  return copy;
}

// ---- What was read, by file, so a load of many values reads and parses the file once.

struct CachedHive {
  // Device and inode tell which file was read; a file put in place by rename normally has another
  // inode, so the entry stops matching even if size and time are equal.
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
  // The status change time also moves when a program sets the modification time back, so such an
  // edit is still noticed.
  struct timespec changed {};
  std::string root_name;
  // Shared and constant: a reader may hold the contents while the cache takes a newer version, and
  // nobody can alter what another reader sees.
  std::shared_ptr<const HiveContents> contents;
};

bool same_time(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The root name belongs to the test because the same file read under another root gives other
// contents, or errors.
bool is_current(const CachedHive& cached, const struct stat& info, const std::string& root) {
  return cached.device == info.st_dev && cached.inode == info.st_ino &&
         cached.size == info.st_size && same_time(cached.modified, info.st_mtim) &&
         same_time(cached.changed, info.st_ctim) && cached.root_name == root;
}

// Guards the map alone. It is held for lookups and stores, not while a file is read or parsed, so
// two threads may parse the same file at once; the later one's entry then stays.
std::mutex g_cache_mutex;
// A local static is built at the first call, so the cache can also be used while other files'
// globals are being initialised. Callers must hold g_cache_mutex while they use the reference.
std::unordered_map<std::string, CachedHive>& hive_cache() {
  static std::unordered_map<std::string, CachedHive> cache;
  return cache;
}

// The file as a hive, parsed again only when it changed since it was last read here.
std::shared_ptr<const HiveContents> contents_of(const std::filesystem::path& target,
                                                const std::string& root) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    const std::lock_guard<std::mutex> guard(g_cache_mutex);
    const auto found = hive_cache().find(target.string());
    if (found != hive_cache().end() && is_current(found->second, info, root))
      return found->second.contents;
  }
  std::optional<FileText> file = read_file(target);
  // A missing file is an empty hive without damage, and it is not cached. Each call then answers a
  // new object, so locked_update does not take it for the one seen before and runs the change
  // again.
  if (!file) {
    const std::lock_guard<std::mutex> guard(g_cache_mutex);
    hive_cache().erase(target.string());
    return std::make_shared<const HiveContents>(HiveContents{RegistryHive(root), std::nullopt});
  }
  auto contents = std::make_shared<HiveContents>(HiveContents{RegistryHive(root), std::nullopt});
  if (file->too_large) {
    contents->damage =
        HiveDamage{0,
                   "it is " + std::to_string(file->info.st_size) + " bytes long, more than the " +
                       std::to_string(kMaxHiveBytes) + " bytes a settings file may have",
                   0};
  } else {
    contents->hive =
        RegistryHive::parse_readable(file->text, root, target.string(), contents->damage);
  }
  // The identity comes from the fstat made before the bytes were read. If the file is changed
  // during the read, a later stat should differ from it, and the contents are read again.
  CachedHive cached;
  cached.device = file->info.st_dev;
  cached.inode = file->info.st_ino;
  cached.size = file->info.st_size;
  cached.modified = file->info.st_mtim;
  cached.changed = file->info.st_ctim;
  cached.root_name = root;
  cached.contents = contents;
  const std::lock_guard<std::mutex> guard(g_cache_mutex);
  hive_cache()[target.string()] = std::move(cached);
  return contents;
}

// A hive this process has just written is known without reading it back, as long as the
// file in its place is still the one written.
void remember_written(const std::filesystem::path& target, const std::string& root,
                      RegistryHive hive, const struct stat& written) {
  // Another program may have replaced the file since it was written. The entry is stored only if
  // device, inode, size and modification time still agree; otherwise the next read parses the
  // file. The status change time is not compared, since the rename itself can move it, and the
  // entry takes the value found now.
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0 || info.st_dev != written.st_dev ||
      info.st_ino != written.st_ino || info.st_size != written.st_size ||
      !same_time(info.st_mtim, written.st_mtim)) {
    return;
  }
  CachedHive cached;
  cached.device = info.st_dev;
  cached.inode = info.st_ino;
  cached.size = info.st_size;
  cached.modified = info.st_mtim;
  cached.changed = info.st_ctim;
  cached.root_name = root;
  cached.contents =
      std::make_shared<const HiveContents>(HiveContents{std::move(hive), std::nullopt});
  const std::lock_guard<std::mutex> guard(g_cache_mutex);
  hive_cache()[target.string()] = std::move(cached);
}

}  // namespace

// ---- Names --------------------------------------------------------------------------

KeyPath split_key_path(std::string_view path) {
  KeyPath parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find('\\', pos);
    if (end == std::string_view::npos) end = path.size();
    if (end > pos) parts.emplace_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

// Walks both names side by side, each with its own position, since two characters that match with
// case ignored may differ in their number of bytes. It builds no string, unlike comparing two
// results of folded.
bool names_equal(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ai = static_cast<unsigned char>(a[i]), bj = static_cast<unsigned char>(b[j]);
    if (ai < 0x80 && bj < 0x80) {  // the common case, without decoding
      if (upper(ai) != upper(bj)) return false;
      ++i, ++j;
      continue;
    }
    const std::size_t start_i = i, start_j = j;
    auto ca = next_code_point(a, i);
    auto cb = next_code_point(b, j);
    // Bytes that are not UTF-8 compare as themselves.
    if (!ca) ca = static_cast<unsigned char>(a[start_i]), i = start_i + 1;
    if (!cb) cb = static_cast<unsigned char>(b[start_j]), j = start_j + 1;
    if (upper(*ca) != upper(*cb)) return false;
  }
  // The loop stops when either name is used up, so both must have ended; otherwise a name would
  // equal its own beginning, such as config and config_01.
  return i == a.size() && j == b.size();
}

bool is_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      // ASCII bytes need no decoding, so the decoder is called just for the others. Empty text
      // counts as valid.
      ++pos;
    } else if (!next_code_point(text, pos)) {
      return false;
    }
  }
  return true;
}

// Decides whether a text can be written in quotes. A line feed or carriage return would break the
// line it stands on, so a text with one goes out as hex instead. Quotes and backslashes are no
// obstacle, as append_quoted escapes them.
bool is_single_line_text(std::string_view text) {
  bool ascii = true;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
    ascii = ascii && u < 0x80;
  }
  return ascii || is_utf8(text);
}

// The base class is built before the members, so the message still reads file before it is moved
// into file_. An empty file name appears as hive in the message.
HiveParseError::HiveParseError(std::string file, int line, const std::string& reason)
    : std::runtime_error((file.empty() ? std::string("hive") : file) + ":" + std::to_string(line) +
                         ": " + reason),
      file_(std::move(file)),
      line_(line) {}

// ---- RegistryHive -------------------------------------------------------------------

namespace {

// Same length and same names with case ignored. Two empty paths are equal, which is how the root
// finds its own entry.
bool same_path(const KeyPath& a, const KeyPath& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!names_equal(a[i], b[i])) return false;
  }
  return true;
}

// A path lies within itself too, and each path lies within the empty one. Comparing part by part
// keeps SOFTWARE2 from counting as a child of SOFTWARE.
bool is_within(const KeyPath& path, const KeyPath& ancestor) {
  if (path.size() < ancestor.size()) return false;
  for (std::size_t i = 0; i < ancestor.size(); ++i) {
    if (!names_equal(path[i], ancestor[i])) return false;
  }
  return true;
}

}  // namespace

RegistryHive::RegistryHive(std::string root_name) : root_name_(std::move(root_name)) {}

RegistryHive RegistryHive::parse(std::string_view text, std::string root_name,
                                 const std::string& file_name) {
  // The null pointer selects the strict way: the first bad line throws.
  return parse_text(text, std::move(root_name), file_name, nullptr);
}

RegistryHive RegistryHive::parse_readable(std::string_view text, std::string root_name,
                                          const std::string& file_name,
                                          std::optional<HiveDamage>& damage) {
  // Cleared first, so that damage left from an earlier parse cannot be mistaken for this one's.
  damage.reset();
  return parse_text(text, std::move(root_name), file_name, &damage);
}

namespace {

// The text with each line that is not UTF-8 read as Windows-1252; line breaks stay where
// they are, so line numbers still count the file's lines.
std::string with_ansi_lines_decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    // The choice is made line by line, because a file may mix both encodings. Decoding a line that
    // is already UTF-8 would turn each of its non-ASCII letters into two or more wrong ones.
    if (is_utf8(line)) {
      out += line;
    } else {
      out += utf8_from_windows1252(line);
    }
    // The last line gets a line feed only if it had one.
    if (end < text.size()) out += '\n';
    pos = end + 1;
  }
  return out;
}

// The first bad line supplies the line number and reason, and later ones just raise the count.
void note_damage(std::optional<HiveDamage>& damage, const HiveParseError& error,
                 const std::string& reason) {
  if (!damage) damage = HiveDamage{error.line(), reason, 0};
  ++damage->bad_lines;
}

// The reason part of a parse error's text ("file:line: reason").
std::string reason_of(const HiveParseError& error) {
  const std::string text = error.what();
  const std::string prefix = (error.file().empty() ? std::string("hive") : error.file()) + ":" +
                             std::to_string(error.line()) + ": ";
  // rfind with position 0 tests whether the text starts with the prefix. If it does not, the whole
  // text serves as the reason.
  return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

}  // namespace

// Serves both parse and parse_readable: with damage null an error is thrown, otherwise it is noted
// and the reading goes on with the next line. The text is first brought to UTF-8, then handled
// line by line, while current, in_unreadable_section and pending_comments carry the state from one
// line to the next.
RegistryHive RegistryHive::parse_text(std::string_view text, std::string root_name,
                                      const std::string& file_name,
                                      std::optional<HiveDamage>* damage) {
  RegistryHive hive(std::move(root_name));
  Parser parser{hive.root_name_, file_name};
  // Owns the converted text. The lines below are views into it, so it has to live to the end of
  // the function.
  std::string converted;
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
      static_cast<unsigned char>(text[1]) == 0xFE) {
    auto utf8 = utf8_from_utf16le(text.substr(2));
    parser.line_number = 1;
    if (!utf8) {
      // UTF-16 that cannot be decoded has no lines to save, so even the lenient way gives up here,
      // with an empty hive.
      if (!damage) parser.fail("not valid UTF-16 text");
      *damage = HiveDamage{1, "not valid UTF-16 text", 1};
      return hive;
    }
    converted = std::move(*utf8);
    text = converted;
  } else if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
  }
  if (!is_utf8(text)) {
    converted = with_ansi_lines_decoded(text);
    text = converted;
  }
  // A file of nothing but blanks and line breaks is an empty hive, not one with a missing header.
  if (text.find_first_not_of("\n\r\t ") == std::string_view::npos) return hive;

  const std::vector<std::string_view> lines = split_lines(text);
  std::vector<std::string> pending_comments;
  // The key the values belong to; none before the first section.
  constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
  // An index and not a pointer, because adding a key can move the elements of keys_ in memory.
  std::size_t current = kNoKey;
  bool in_unreadable_section = false;
  // Where each value name of each key already stands, by key index and folded name.
  std::unordered_map<std::string, std::size_t> seen_values;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    parser.line_number = static_cast<int>(index) + 1;
    const std::string_view line = strip(lines[index]);
    try {
      if (index == 0) {
        // In the lenient way a wrong first line is noted and skipped, and the sections after it
        // are still read.
        if (line != kHiveHeader)
          parser.fail("the first line is not \"" + std::string(kHiveHeader) + "\"");
        continue;
      }
      if (line.empty()) continue;
      if (line.front() == ';') {
        pending_comments.emplace_back(line);
        continue;
      }
      if (line.front() == '[') {
        // Set before the checks and cleared after them, so it stays set when one of them throws.
        // The values that follow are then refused instead of landing in the section before.
        in_unreadable_section = true;
        if (line.back() != ']') parser.fail("section line without its closing ]");
        // A section that appears twice gives the same index, so its values and comments are
        // gathered under the first one.
        current = hive.add_or_find_key(parser.section_path(line));
        in_unreadable_section = false;
        auto& comments = hive.keys_[current].comments;
        comments.insert(comments.end(), pending_comments.begin(), pending_comments.end());
        pending_comments.clear();
        continue;
      }
      if (line.front() != '"' && line.front() != '@')
        parser.fail("not a section, a value or a comment");
      if (in_unreadable_section) parser.fail("value of the unreadable section above");
      if (current == kNoKey) parser.fail("value before the first section");
      HiveValue value;
      std::string data(strip(line.substr(parser.name_part(line, value))));
      // Hex data may go on over lines that end in a backslash.
      if (starts_with_ci(data, "hex")) {
        // Each round drops the backslash and joins the next line, moving index along so that the
        // outer loop does not see that line again. A backslash on the file's last line stays and
        // makes hex_bytes fail.
        while (!data.empty() && data.back() == '\\' && index + 1 < lines.size()) {
          data.pop_back();
          data += strip(lines[++index]);
        }
      }
      parser.value_data(data, value);
      // Comments are handed over only once the value has parsed. After a bad line they stay
      // pending and go to the next readable section or value.
      value.comments = std::move(pending_comments);
      pending_comments.clear();
      auto& values = hive.keys_[current].values;
      // The key index comes first and is all digits, so the first backslash always ends it and the
      // same name in two keys gives two entries. values.size() is the place a new value will take.
      // The map spares a search through the values for each line.
      auto [seen, is_new] = seen_values.try_emplace(
          std::to_string(current) + '\\' + folded(value.name), values.size());
      if (is_new) {
        values.push_back(std::move(value));
      } else {
        // The value keeps the place and the spelling of its first line. Comments of both lines are
        // kept.
        HiveValue* same = &values[seen->second];
        // A later line for the same name wins, as it would on import.
        same->type = value.type;
        same->data = std::move(value.data);
        same->undecodable_text = value.undecodable_text;
        same->comments.insert(same->comments.end(), value.comments.begin(), value.comments.end());
      }
    } catch (const HiveParseError& error) {
      if (!damage) throw;
      note_damage(*damage, error, reason_of(error));
      // After an unreadable section no key is current, so its values cannot be stored under the
      // one before.
      if (in_unreadable_section) current = kNoKey;
    }
  }
  // Comments after the last section or value belong to neither, and are kept apart so that to_text
  // can write them at the end.
  hive.trailing_comments_ = std::move(pending_comments);
  return hive;
}

// Writes the header, an empty line, then the keys in stored order with their comments above them,
// and the trailing comments last. Names and comments keep their spelling, but blanks, line ends
// and hex digits come out in one uniform style. Text read in another encoding is written as UTF-8.
std::string RegistryHive::to_text() const {
  // A rough guess that saves regrowing the string. Hex data takes more room than counted here, and
  // the string then grows as needed.
  std::size_t estimate = kHiveHeader.size() + 2;
  for (const auto& key : keys_) {
    estimate += root_name_.size() + 8 * key.path.size() + 8;
    for (const auto& value : key.values) estimate += value.name.size() + value.data.size() + 16;
  }
  std::string out;
  out.reserve(estimate);
  out += kHiveHeader;
  out += "\n\n";
  const auto append_comments = [&out](const std::vector<std::string>& comments) {
    for (const auto& comment : comments) {
      out += comment;
      out += '\n';
    }
  };
  for (const auto& key : keys_) {
    append_comments(key.comments);
    out += '[';
    out += root_name_;
    for (const auto& part : key.path) {
      out += '\\';
      out += part;
    }
    out += "]\n";
    for (const auto& value : key.values) {
      append_comments(value.comments);
      append_value_line(out, value);
      out += '\n';
    }
    out += '\n';
  }
  append_comments(trailing_comments_);
  return out;
}

// A key also exists when just a deeper one is listed: with [root\A\B] alone in the file, A exists
// as well. The root itself always does.
bool RegistryHive::key_exists(const KeyPath& path) const {
  if (path.empty()) return true;
  for (const auto& key : keys_) {
    if (is_within(key.path, path)) return true;
  }
  return false;
}

// Finds a listed key only, so it can answer null for a path that key_exists accepts. The pointer
// holds until keys_ is changed.
HiveKey* RegistryHive::find_key(const KeyPath& path) {
  for (auto& key : keys_) {
    if (same_path(key.path, path)) return &key;
  }
  return nullptr;
}

// keys_ is one block of memory, so the difference between the pointers is the index. New keys go
// to the end, and their parents are not added, since key_exists infers them.
std::size_t RegistryHive::add_or_find_key(const KeyPath& path) {
  if (HiveKey* key = find_key(path)) return static_cast<std::size_t>(key - keys_.data());
  keys_.push_back(HiveKey{path, {}, {}});
  return keys_.size() - 1;
}

// The reference is good until another key is added or removed.
HiveKey& RegistryHive::key_for_writing(const KeyPath& path) { return keys_[add_or_find_key(path)]; }

const HiveValue* RegistryHive::find_value(const KeyPath& path, std::string_view name) const {
  for (const auto& key : keys_) {
    if (!same_path(key.path, path)) continue;
    for (const auto& value : key.values) {
      if (names_equal(value.name, name)) return &value;
    }
    // Keys are added through add_or_find_key, so no second entry has this path and the search can
    // stop.
    return nullptr;
  }
  return nullptr;
}

bool RegistryHive::set_string(const KeyPath& path, std::string_view name, std::string_view text) {
  HiveValue value;
  value.name = std::string(name);
  value.type = kRegSz;
  value.data = std::string(text);
  return set_value(path, std::move(value));
}

// Answers whether anything changed, which lets update skip the write for settings saved as they
// were. The comparison of data is exact, while the name ignores case. An existing value keeps its
// name's spelling, its place and its comments.
bool RegistryHive::set_value(const KeyPath& path, HiveValue value) {
  HiveKey& key = key_for_writing(path);
  for (auto& existing : key.values) {
    if (!names_equal(existing.name, value.name)) continue;
    if (existing.type == value.type && existing.data == value.data &&
        existing.undecodable_text == value.undecodable_text) {
      return false;
    }
    existing.type = value.type;
    existing.data = std::move(value.data);
    existing.undecodable_text = value.undecodable_text;
    return true;
  }
  key.values.push_back(std::move(value));
  return true;
}

bool RegistryHive::delete_key(const KeyPath& path) {
  // The root cannot be deleted, and the size() - 1 below relies on the path having at least one
  // part.
  if (path.empty()) return false;
  auto first = std::find_if(keys_.begin(), keys_.end(),
                            [&](const HiveKey& key) { return is_within(key.path, path); });
  if (first == keys_.end()) return false;
  // An index is kept because the erase invalidates iterators. first is the first match, so nothing
  // before it is removed and the index still fits afterwards.
  const auto position = first - keys_.begin();
  // The parent keeps the spelling it has in the file.
  const KeyPath parent(first->path.begin(), first->path.begin() + (path.size() - 1));
  std::erase_if(keys_, [&](const HiveKey& key) { return is_within(key.path, path); });
  // With [root\A\B] alone, deleting A\B would make A vanish too, as it existed only through its
  // child. An empty entry for A is put in the same place. A parent that is the root needs none.
  if (!key_exists(parent)) keys_.insert(keys_.begin() + position, HiveKey{parent, {}, {}});
  return true;
}

// ---- HiveFile -----------------------------------------------------------------------

HiveFile::HiveFile(std::filesystem::path path, std::string root_name, mode_t create_mode,
                   SecretContents secret)
    : path_(std::move(path)),
      root_name_(std::move(root_name)),
      create_mode_(create_mode),
      secret_(std::move(secret)) {}

// Follows links by hand so that the real file is replaced and not the link to it. A relative link
// counts from the folder the link lies in. The limit of 40 steps ends a circle of links.
std::filesystem::path HiveFile::target_path() const {
  std::filesystem::path target = path_;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) break;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  // A bare file name gets ./ in front, so that target.parent_path() always names a folder for
  // locked_update to create and check.
  if (target.parent_path().empty()) target = std::filesystem::path(".") / target;
  return target;
}

// Named after the resolved file, so writers that reach it through different links share one lock.
// It is a file of its own because each save replaces the hive, and a lock on the old file would
// not hold back someone who opens the new one.
std::filesystem::path HiveFile::lock_path() const {
  std::filesystem::path lock = target_path();
  lock += ".lock";
  return lock;
}

RegistryHive HiveFile::read() const {
  HiveContents contents = read_readable();
  if (contents.damage) {
    // For callers that cannot use a partly read hive: damage that read_readable would report
    // becomes an exception here.
    throw HiveParseError(target_path().string(), contents.damage->line, contents.damage->reason);
  }
  return std::move(contents.hive);
}

// Returns a full copy that the caller may change without touching the cached contents.
HiveContents HiveFile::read_readable() const { return *read_shared(); }

std::shared_ptr<const HiveContents> HiveFile::read_shared() const {
  return contents_of(target_path(), root_name_);
}

// The change may run twice, first on a copy without the lock and again under it if the file has
// changed since, so it must work from the hive it is given. When it answers false nothing is
// written, and damage is left for repair.
HiveUpdate HiveFile::update(const std::function<bool(RegistryHive&)>& change,
                            FolderSync folder_sync) const {
  // A look first without the lock: most saves (every minute's, and a save of settings the
  // user did not touch) change nothing, and those must not need the right to write.
  const std::shared_ptr<const HiveContents> seen = read_shared();
  RegistryHive changed = seen->hive;
  if (!change(changed)) return {};
  return locked_update(change, folder_sync, seen, &changed);
}

HiveUpdate HiveFile::repair() const {
  // The change does nothing, so a file is written only when it is damaged. An undamaged one stays
  // as it is, though the lock is still taken and the right to write is needed.
  return locked_update([](RegistryHive&) { return false; }, FolderSync::always);
}

HiveUpdate HiveFile::locked_update(const std::function<bool(RegistryHive&)>& change,
                                   FolderSync folder_sync,
                                   const std::shared_ptr<const HiveContents>& seen,
                                   RegistryHive* seen_changed) const {
  using Stage = HiveFileError::Stage;
  const std::filesystem::path target = target_path();
  const std::filesystem::path folder = target.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) fail(error.value(), Stage::opening, "cannot create the folder", folder, target);

  const std::filesystem::path lock_file = lock_path();
  // flock works on a descriptor opened for reading. The lock file is not deleted afterwards: if it
  // were, one writer could hold the lock on the removed file and another on a new one.
  UniqueFd lock(::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, create_mode_));
  if (!lock) fail(errno, Stage::opening, "cannot open the lock", lock_file, target);
  // Waits until another writer is done. The lock is released when lock goes out of scope, after
  // the new file is in place, and also when something throws.
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) fail(errno, Stage::opening, "cannot lock", lock_file, target);
  }

  require_write_access(folder, target);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) require_write_access(target, target);
  // Done under the lock, so no other locked_update is in the middle of a replacement whose
  // temporary file could be taken for a stale one.
  remove_stale_temporaries(target);

  // Looked at again under the lock, since another writer may have saved between the first look and
  // now. Working from the older contents would undo that save.
  const std::shared_ptr<const HiveContents> stored = contents_of(target, root_name_);
  HiveUpdate done;
  // The look's change is the change of the file as it is unless another writer came between.
  const bool as_seen = seen && seen_changed && stored == seen;
  RegistryHive hive = as_seen ? std::move(*seen_changed) : stored->hive;
  // The short circuit keeps change from being applied twice to the same hive.
  const bool changed = as_seen || change(hive);
  // Damage alone is reason enough to write: the readable part then replaces the damaged file,
  // which is kept under another name first.
  if (!changed && !stored->damage) return done;
  const std::string text = hive.to_text();
  // Checked before a damaged file is kept aside, so a refused save leaves no trace.
  refuse_unreadable_size(text.size(), target);
  if (stored->damage) done.damaged_copy = keep_damaged_copy(target);
  ReplaceOptions options;
  // A person's choice of mode is kept, unless the hive now holds what is for its owner alone.
  const bool secret = secret_ && secret_(hive);
  // 07777 takes the permission bits without the file type. An existing file with mode 0640 keeps
  // it, while a new one, or one whose contents secret_ picks out, gets create_mode_.
  options.mode = exists && !secret ? (old.st_mode & 07777) : create_mode_;
  // An administrator editing someone's hive leaves it theirs.
  if (exists && ::geteuid() == 0) options.owner = std::make_pair(old.st_uid, old.st_gid);
  // A repair asks for the folder to be synced whatever the caller chose.
  options.folder_sync = stored->damage ? FolderSync::always : folder_sync;
  const struct stat written = replace_hive_file(target, text, options);
  // Comes last because it moves the hive away; text and the answer of secret_ were taken from it
  // before. The next read then finds the new contents in the cache.
  remember_written(target, root_name_, std::move(hive), written);
  done.written = true;
  return done;
}

}  // namespace lumora
