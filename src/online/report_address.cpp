/*
 * Builds the address of an online report by joining a base address and three query values, each
 * percent-encoded so that no "&" or "=" inside it can be read as a separator.
 */
#include "online/report_address.h"

namespace lumora {

namespace {

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percent_encode_query_value(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    // Plain char may be signed. As unsigned, byte 0xE9 gives the indexes 14 and 9, hence "%E9"; a
    // negative value would index before kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (is_unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string report_address(std::string_view base, std::string_view scrambled_client,
                           std::string_view scrambled_logon, std::string_view scrambled_stamp) {
  std::string out(base);
  out += "?p1=" + percent_encode_query_value(scrambled_client);
  out += "&p2=" + percent_encode_query_value(scrambled_logon);
  out += "&p3=" + percent_encode_query_value(scrambled_stamp);
  return out;
}

}  // namespace lumora
