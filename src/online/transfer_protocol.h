#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/http_transport.h"

// What the program and its transfer helper (lumora-transfer) say to each other. The helper
// gets its limits as arguments, the request on its standard input and writes the reply to
// its standard output:
//
//   request:  <url> LF { <name> ": " <value> LF } LF <body up to the end of the input>
//   reply:    <status, decimal> LF <body up to the end of the output>      exit status 0
//   failure:  <what went wrong, one line>                                  exit status 1
//
// Any other exit status, a signal included, means the helper could not do its work.
namespace lumora {

inline constexpr const char* kTransferProgramName = "lumora-transfer";
inline constexpr int kTransferReplied = 0;
inline constexpr int kTransferFailed = 1;
inline constexpr int kTransferMisused = 2;

// The helper's arguments after its name, for the given limits.
std::vector<std::string> transfer_arguments(const HttpLimits& limits);
// The limits those arguments give; throws std::invalid_argument on anything else.
HttpLimits parse_transfer_arguments(const std::vector<std::string>& arguments);

// Throws HttpError for an address or header that cannot be written on one line.
std::string encode_transfer_request(const HttpRequest& request);
// Throws HttpError on text that encode_transfer_request did not write.
HttpRequest decode_transfer_request(std::string_view text);

std::string encode_transfer_reply(const HttpReply& reply);
// Throws HttpError on text that encode_transfer_reply did not write.
HttpReply decode_transfer_reply(std::string_view text);

}  // namespace lumora
