#pragma once

#include <string>
#include <string_view>

namespace lumora {

// A value made safe for the query of an address: every byte other than the letters, the
// digits and "-", ".", "_", "~" is written as "%" and two upper-case hex digits (a space
// becomes "%20").
std::string percent_encode_query_value(std::string_view value);

// The online report address: base + "?p1=" + client + "&p2=" + logon + "&p3=" + time stamp,
// each value already scrambled by the caller and percent-encoded here.
std::string report_address(std::string_view base, std::string_view scrambled_client,
                           std::string_view scrambled_logon, std::string_view scrambled_stamp);

}  // namespace lumora
