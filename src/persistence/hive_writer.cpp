// Writing a hive as the text of its file.
#include <cstdio>

#include "persistence/hive_model.h"
#include "persistence/hive_text.h"

namespace lumora {
namespace {

// The hive is written whole at every save, so the writing appends to one string instead
// of building a string for each piece.
void append_quoted(std::string& out, std::string_view text) {
  out += '"';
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
  std::size_t column = out.size() - line_start;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool last = i + 1 == bytes.size();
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
    bytes.append(2, '\0');
    out += "hex(1):";
    append_hex(out, line_start, bytes);
    return;
  }
  if (value.type == kRegDword && value.data.size() == 4) {
    std::uint32_t number = 0;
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
    char type[24];
    std::snprintf(type, sizeof type, "hex(%x):", value.type);
    out += type;
  }
  append_hex(out, line_start, value.data);
}

}  // namespace

std::string RegistryHive::to_text() const {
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

}  // namespace lumora
