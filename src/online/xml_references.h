#pragma once

#include <string_view>

namespace lumora {

// Whether every reference in the character data and attribute values of an XML text is one
// XML defines without a DTD: "&lt;", "&gt;", "&amp;", "&apos;", "&quot;", or "&#N;" and
// "&#xH;" naming a character XML allows. pugixml reads no DTD and keeps any other reference
// (an undeclared "&foo;", a bare "&") as plain text, so a text that parses is well-formed only
// when this holds too. `parse_options` are the pugixml options the caller parses with.
bool xml_references_are_defined(std::string_view xml, unsigned int parse_options);

}  // namespace lumora
