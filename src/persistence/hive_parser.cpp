// Reading a hive from the text of its file.
#include <unordered_map>

#include "persistence/hive_model.h"
#include "persistence/hive_text.h"

namespace lumora {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Carriage returns go too, because split_lines cuts at \n and leaves the \r of a CRLF file on the
// line.
std::string_view strip(std::string_view text) {
  while (!text.empty() && (is_blank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (is_blank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters alone, which is enough for the fixed prefixes, so DWORD: and Hex: are
// accepted.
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

// Holds a view of the root name and a reference to the file name, so both must outlive it.
// parse_text sets line_number before reading a line, and fail reports that number.
struct Parser {
  std::string_view root;
  const std::string& file;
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
      // "a\\b" yields a\b, and C:\temp keeps its backslash. A backslash right before the closing
      // quote escapes it, so a text ending in a backslash must have that one doubled.
      if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '"')) {
        ++pos;
      }
      // Reads text[pos] rather than c, since pos may have moved on to the escaped character.
      out += text[pos];
    }
    fail("text without its closing quote");
  }

  // Expects a line that starts with [ and ends with ], as parse_text has checked; this makes it at
  // least two characters long. The root name alone gives the empty path.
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
    // "41,00," ends cleanly because pos lands on list.size() after the last comma, while "41,,00"
    // fails on its empty token. One digit is enough for a byte: "a" is 10.
    while (pos < list.size()) {
      std::size_t comma = list.find(',', pos);
      if (comma == std::string_view::npos) comma = list.size();
      const std::string_view token = strip(list.substr(pos, comma - pos));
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

  // Callers allow at most 8 digits, which is what fits in 32 bits, so the multiplication cannot
  // overflow.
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
      if (!strip(data.substr(pos)).empty()) fail("unexpected text after the closing quote");
      if (!is_utf8(value.data)) fail("text is not valid UTF-8");
      return;
    }
    if (data == "-") fail("value deletions (=-) belong in import files, not in a hive");
    if (starts_with_ci(data, "dword:")) {
      const std::uint32_t number = hex_number(strip(data.substr(6)), 8, "dword number");
      value.type = kRegDword;
      value.data.clear();
      // Stored with the low byte first, so dword:0000000a becomes the bytes 0A 00 00 00.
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
      // The type is itself hexadecimal: hex(b) is type 11. Empty parentheses fail as a number
      // without digits.
      value.type = hex_number(data.substr(4, close - 4), 8, "type in hex(type):");
      colon = close + 1;
    } else {
      fail("value data is neither \"text\", dword: nor hex:");
    }
    value.data = hex_bytes(data.substr(colon + 1));
    if (value.type == kRegSz) decode_hex_text(value);
  }

  // Turns the bytes of hex(1) into the UTF-8 text that a quoted string would hold:
  // 41,00,42,00,00,00 becomes "AB". One terminator at most is removed, and the even length makes
  // sure that it is a whole code unit.
  static void decode_hex_text(HiveValue& value) {
    std::string_view bytes = value.data;
    if (bytes.size() >= 2 && bytes[bytes.size() - 1] == '\0' && bytes[bytes.size() - 2] == '\0' &&
        bytes.size() % 2 == 0) {
      bytes.remove_suffix(2);
    }
    if (auto text = utf8_from_utf16le(bytes)) {
      value.data = std::move(*text);
    } else {
      // The suffix was cut from the view, not from value.data, so the bytes stay complete,
      // terminator included.
      value.undecodable_text = true;
    }
  }

  // Where the data of a value line ("name"=data or @=data) starts; fills the name.
  std::size_t name_part(std::string_view line, HiveValue& value) const {
    std::size_t pos = 0;
    // The default value keeps its empty name, so @ and "" mean the same value.
    if (line.front() == '@') {
      pos = 1;
    } else {
      value.name = quoted_text(line, pos);
      if (!is_utf8(value.name)) fail("value name is not valid UTF-8");
    }
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] != '=') fail("expected = after the value name");
    // May equal line.size() when nothing follows the =; the data is then empty and value_data
    // refuses it.
    return pos + 1;
  }
};

// The views point into text, which must stay alive and unchanged while they are used. Empty lines
// are kept so that an index still gives the line number.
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

}  // namespace

RegistryHive RegistryHive::parse(std::string_view text, std::string root_name,
                                 const std::string& file_name) {
  return parse_text(text, std::move(root_name), file_name, nullptr);
}

RegistryHive RegistryHive::parse_readable(std::string_view text, std::string root_name,
                                          const std::string& file_name,
                                          std::optional<HiveDamage>& damage) {
  // Clears what an earlier call left, so the result describes this text alone.
  damage.reset();
  return parse_text(text, std::move(root_name), file_name, &damage);
}

namespace {

// The text with each line that is not UTF-8 read as Windows-1252; line breaks stay where
// they are, so line numbers still count the file's lines.
std::string with_ansi_lines_decoded(std::string_view text) {
  std::string out;
  // Room for some growth, as one Windows-1252 byte above ASCII takes two or three in UTF-8; the
  // string still grows if this is too little.
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    if (is_utf8(line)) {
      out += line;
    } else {
      out += utf8_from_windows1252(line);
    }
    if (end < text.size()) out += '\n';
    pos = end + 1;
  }
  return out;
}

void note_damage(std::optional<HiveDamage>& damage, const HiveParseError& error,
                 const std::string& reason) {
  // The first error sets the line and reason; later ones just raise the count, which starts at 0
  // and is incremented for the first one too.
  if (!damage) damage = HiveDamage{error.line(), reason, 0};
  ++damage->bad_lines;
}

// The reason part of a parse error's text ("file:line: reason").
std::string reason_of(const HiveParseError& error) {
  const std::string text = error.what();
  // Must match the way the HiveParseError constructor builds its text; otherwise the whole message
  // is returned as the reason.
  const std::string prefix = (error.file().empty() ? std::string("hive") : error.file()) + ":" +
                             std::to_string(error.line()) + ": ";
  return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

}  // namespace

// First brings the text to UTF-8, then reads it line by line. With damage null the first error is
// thrown on; otherwise it is noted and reading continues with the next line.
RegistryHive RegistryHive::parse_text(std::string_view text, std::string root_name,
                                      const std::string& file_name,
                                      std::optional<HiveDamage>* damage) {
  RegistryHive hive(std::move(root_name));
  Parser parser{hive.root_name_, file_name};
  // Owns the decoded text that text and lines then point into, so it must live as long as the
  // loop.
  std::string converted;
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
      static_cast<unsigned char>(text[1]) == 0xFE) {
    auto utf8 = utf8_from_utf16le(text.substr(2));
    parser.line_number = 1;
    if (!utf8) {
      if (!damage) parser.fail("not valid UTF-16 text");
      *damage = HiveDamage{1, "not valid UTF-16 text", 1};
      return hive;
    }
    converted = std::move(*utf8);
    text = converted;
  } else if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    // Left in place, the byte-order mark would make the first line differ from the header.
    text.remove_prefix(3);
  }
  if (!is_utf8(text)) {
    converted = with_ansi_lines_decoded(text);
    text = converted;
  }
  // Checked before the header, so that a blank file is an empty hive rather than a damaged one.
  if (text.find_first_not_of("\n\r\t ") == std::string_view::npos) return hive;

  const std::vector<std::string_view> lines = split_lines(text);
  std::vector<std::string> pending_comments;
  // The key the values belong to; none before the first section.
  constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
  std::size_t current = kNoKey;
  bool in_unreadable_section = false;
  // Where each value name of each key already stands, by key index and folded name.
  std::unordered_map<std::string, std::size_t> seen_values;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // A continued hex value keeps the number of its first line, even when the bad byte is further
    // down.
    parser.line_number = static_cast<int>(index) + 1;
    const std::string_view line = strip(lines[index]);
    try {
      if (index == 0) {
        // When damage is being collected, a wrong first line is used up as one bad line. If it was
        // a section line, the values below it fail as standing before the first section.
        if (line != kHiveHeader)
          parser.fail("the first line is not \"" + std::string(kHiveHeader) + "\"");
        continue;
      }
      if (line.empty()) continue;
      if (line.front() == ';') {
        // Held across blank and unreadable lines until a section or value is read successfully.
        pending_comments.emplace_back(line);
        continue;
      }
      if (line.front() == '[') {
        // Set before the line is parsed and cleared after, so an exception in between leaves it
        // true and the values below are refused instead of joining the previous key.
        in_unreadable_section = true;
        if (line.back() != ']') parser.fail("section line without its closing ]");
        // A section that appears twice continues the same key, and its comments are added to those
        // already there.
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
        // "hex:41,00,\" followed by "  42" becomes "hex:41,00,42". On the last line of the file
        // the backslash stays, and hex_bytes then refuses it.
        while (!data.empty() && data.back() == '\\' && index + 1 < lines.size()) {
          data.pop_back();
          data += strip(lines[++index]);
        }
      }
      parser.value_data(data, value);
      // Comes after value_data, so the comments above a value that fails pass to the next readable
      // one.
      value.comments = std::move(pending_comments);
      pending_comments.clear();
      auto& values = hive.keys_[current].values;
      // The digits of the index end at the first backslash, so key 1 with name "2" (1\2) cannot
      // collide with key 12 (12\...). The stored position stays valid because values are only
      // appended while parsing. The map spares a scan of the key's values for each line.
      auto [seen, is_new] = seen_values.try_emplace(
          std::to_string(current) + '\\' + folded(value.name), values.size());
      if (is_new) {
        values.push_back(std::move(value));
      } else {
        // "Count" followed by "count" stays one value, with the first spelling and place, the
        // later data and the comments of both.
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
      // Drops the previous key as well; the values that follow count as bad lines until a section
      // can be read.
      if (in_unreadable_section) current = kNoKey;
    }
  }
  // What is still pending has no section or value below it to belong to.
  hive.trailing_comments_ = std::move(pending_comments);
  return hive;
}

}  // namespace lumora
