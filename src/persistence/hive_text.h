#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text encodings of the hive files: UTF-8 checks and decoding, UTF-16LE and
// Windows-1252, and names compared with letter case ignored.
namespace lumora {

// Whether two names are equal with letter case ignored (Unicode upper-case mapping).
bool names_equal(std::string_view a, std::string_view b);
// Valid UTF-8.
bool is_utf8(std::string_view text);
// Valid UTF-8 without control characters other than tab: fits on one line of a hive.
bool is_single_line_text(std::string_view text);

// Decodes one UTF-8 sequence at text[pos]; advances pos. Rejects overlong forms, surrogates
// and values above U+10FFFF.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos);
void append_utf8(std::string& out, char32_t c);
// Windows-1252 bytes as UTF-8.
std::string utf8_from_windows1252(std::string_view bytes);
// UTF-8 text as UTF-16LE bytes; the text must be valid UTF-8.
std::string utf16le_bytes(std::string_view text);
// UTF-16LE bytes as UTF-8, or nothing when they are not UTF-16 text.
std::optional<std::string> utf8_from_utf16le(std::string_view bytes);
// The name in upper case, for comparing; bytes that are not UTF-8 stay as they are.
std::string folded(std::string_view name);

}  // namespace lumora
