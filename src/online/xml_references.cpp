/*
 * Finds references that XML does not define without a DTD, by parsing the text again with
 * replacement turned off and looking through its character data and attribute values.
 * references_are_known cuts out each name between "&" and ";", and is_character_reference judges
 * the numeric ones. CDATA is passed over, because "&" is ordinary text there. The first unknown
 * reference ends the walk.
 */
#include "online/xml_references.h"

#include <array>
#include <pugixml.hpp>

namespace lumora {

namespace {

// The characters XML allows anywhere in a document.
bool is_xml_character(unsigned long code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool is_character_reference(std::string_view name) {
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hexadecimal = name[1] == 'x';
  const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
  // Eight digits reach at most 0xFFFFFFFF, which unsigned long can hold, so the sum below cannot
  // overflow.
  if (digits.empty() || digits.size() > 8) return false;
  unsigned long code = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hexadecimal && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hexadecimal && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0) return false;
    // For "#x41" this makes 4 and then 4 * 16 + 1 = 65, the letter "A".
    code = code * (hexadecimal ? 16 : 10) + static_cast<unsigned long>(digit);
  }
  return is_xml_character(code);
}

// Text as it stands in the document, references not yet replaced.
bool references_are_known(std::string_view raw) {
  static constexpr std::array<std::string_view, 5> kPredefined{"lt", "gt", "amp", "apos", "quot"};
  for (std::size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
    const std::size_t end = raw.find(';', at + 1);
    if (end == std::string_view::npos) return false;
    // A bare "&" with a later ";" is caught here as well: "a & b;" gives the name " b", which is
    // not known.
    const std::string_view name = raw.substr(at + 1, end - at - 1);
    bool known = is_character_reference(name);
    for (const std::string_view predefined : kPredefined) known = known || name == predefined;
    if (!known) return false;
  }
  return true;
}

}  // namespace

bool xml_references_are_defined(std::string_view xml, unsigned int parse_options) {
  // The same parse without replacing references, so each one is seen as it was written.
  pugi::xml_document raw;
  // With replacement on, the valid "&amp;foo;" would arrive as "&foo;" and be refused.
  if (!raw.load_buffer(xml.data(), xml.size(), parse_options & ~pugi::parse_escapes)) return false;
  // Walks without recursion, as a deeply nested text could exhaust the stack.
  pugi::xml_node cursor = raw.first_child();
  while (cursor) {
    if (cursor.type() == pugi::node_pcdata && !references_are_known(cursor.value())) return false;
    if (cursor.type() == pugi::node_element) {
      for (const pugi::xml_attribute attribute : cursor.attributes()) {
        if (!references_are_known(attribute.value())) return false;
      }
    }
    if (cursor.first_child()) {
      cursor = cursor.first_child();
      continue;
    }
    while (cursor && !cursor.next_sibling()) cursor = cursor.parent();
    // The climb from the last node goes through the document itself to a null node, which ends the
    // walk.
    if (cursor) cursor = cursor.next_sibling();
  }
  return true;
}

}  // namespace lumora
