/*
 * Converts text between UTF-8, UTF-16LE and Windows-1252 and compares names without regard to
 * letter case. UTF-8 input goes through next_code_point, which checks one sequence and moves a
 * position on, and append_utf8 writes code points back out. ASCII bytes mostly take a short path
 * that skips the decoder. Case mapping goes through upper, which shares one locale created at its
 * first use for a non-ASCII letter.
 */
#include "persistence/hive_text.h"

#include <locale.h>
#include <wctype.h>

namespace lumora {
namespace {

// Windows-1252, the ANSI code page of Western Windows: 0x80-0x9F as that code page has them
// (the five it leaves undefined as the C1 controls of the same number), the rest as Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The locale is created once, at the first call, and is never freed, so the handle stays good for
// the life of the process. newlocale answers a null handle when the system has no C.UTF-8, which
// upper has to check for.
locale_t utf8_ctype() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// ASCII letters are mapped by arithmetic, so they fold the same whatever locale the process runs
// in. Without the C.UTF-8 locale other letters come back unchanged, and é and É then count as
// different.
char32_t upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
  const locale_t locale = utf8_ctype();
  return locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)) : c;
}

}  // namespace

// pos must lie inside text, since the lead byte is read without a check. On failure pos stays
// where it was, which lets callers step over one byte themselves.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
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
  if (pos + length > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  // Indexed by sequence length, with the first two entries as padding. The bytes C0 AF decode to
  // 0x2F, below the 0x80 a two-byte sequence must reach, so they are refused.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += length;
  return value;
}

// Picks one to four bytes by the size of c and does not check that c is a valid code point. U+00E9
// becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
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
      // For U+1F600 the offset is 0xF600: its upper bits give 0x3D and so D83D, its low ten bits
      // give 0x200 and so DE00.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::optional<std::string> utf8_from_utf16le(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate needs a second unit after it. The size is even by now, so this one test
      // covers both bytes that unit(i + 2) reads.
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return std::nullopt;
    }
    append_utf8(out, c);
  }
  return out;
}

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
      // next_code_point left pos alone, so exactly one bad byte is copied and decoding starts
      // afresh at the next one.
      out += name[pos++];
    }
  }
  return out;
}

bool names_equal(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ai = static_cast<unsigned char>(a[i]), bj = static_cast<unsigned char>(b[j]);
    if (ai < 0x80 && bj < 0x80) {  // the common case, without decoding
      if (upper(ai) != upper(bj)) return false;
      ++i, ++j;
      continue;
    }
    // The starting positions are kept because each side can fail to decode on its own; that side
    // then advances by one byte while the other keeps its decoded step.
    const std::size_t start_i = i, start_j = j;
    auto ca = next_code_point(a, i);
    auto cb = next_code_point(b, j);
    // Bytes that are not UTF-8 compare as themselves.
    if (!ca) ca = static_cast<unsigned char>(a[start_i]), i = start_i + 1;
    if (!cb) cb = static_cast<unsigned char>(b[start_j]), j = start_j + 1;
    if (upper(*ca) != upper(*cb)) return false;
  }
  return i == a.size() && j == b.size();
}

bool is_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (!next_code_point(text, pos)) {
      return false;
    }
  }
  return true;
}

bool is_single_line_text(std::string_view text) {
  bool ascii = true;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
    ascii = ascii && u < 0x80;
  }
  // Pure ASCII is already valid UTF-8, so the second pass runs only when the loop met a byte of
  // 0x80 or more.
  return ascii || is_utf8(text);
}

}  // namespace lumora
