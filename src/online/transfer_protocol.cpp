/*
 * Writes the limits, the request and the reply as text for the pipe between program and helper,
 * and reads them back. Each writer has a reader that must change with it, since the readers throw
 * on a form they do not know. Addresses, headers and the status are lines ended by a line feed,
 * while a body is whatever follows and is never searched. That is why only the parts before it are
 * checked for line breaks.
 */
#include "online/transfer_protocol.h"

#include <charconv>
#include <stdexcept>

namespace lumora {

namespace {

// Writer and parser share these names. The "=" belongs to them, so the value starts right behind
// the prefix.
constexpr std::string_view kConnectOption = "--connect-timeout-ms=";
constexpr std::string_view kReplyOption = "--reply-timeout-ms=";
constexpr std::string_view kSizeOption = "--max-reply-bytes=";

template <typename Number>
bool parse_decimal(std::string_view text, Number& value) {
  // The whole text must be the number: "12x" fails because end stops at the "x", and empty or
  // overflowing text fails too. value may have been changed even then, as "12x" leaves 12 in it.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool fits_one_line(std::string_view text) {
  // The length is given because the set contains a zero character, at which a plain C string would
  // end.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Splits off the text before the next line feed; false when there is none.
bool take_line(std::string_view& text, std::string_view& line) {
  // "200\nabc" gives the line "200" and leaves "abc". Without a line feed both views stay as they
  // were.
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<std::string> transfer_arguments(const HttpLimits& limits) {
  return {std::string(kConnectOption) + std::to_string(limits.connect_timeout.count()),
          std::string(kReplyOption) + std::to_string(limits.reply_timeout.count()),
          std::string(kSizeOption) + std::to_string(limits.max_reply_bytes)};
}

HttpLimits parse_transfer_arguments(const std::vector<std::string>& arguments) {
  // An option that is not given keeps its default, and of a repeated one the last counts.
  HttpLimits limits;
  for (const std::string& argument : arguments) {
    const std::string_view text(argument);
    long long milliseconds = 0;
    // A time of zero or less matches no branch and ends in the throw below, while a size of 0 is
    // accepted.
    if (text.starts_with(kConnectOption) &&
        parse_decimal(text.substr(kConnectOption.size()), milliseconds) && milliseconds > 0) {
      limits.connect_timeout = std::chrono::milliseconds(milliseconds);
    } else if (text.starts_with(kReplyOption) &&
               parse_decimal(text.substr(kReplyOption.size()), milliseconds) && milliseconds > 0) {
      limits.reply_timeout = std::chrono::milliseconds(milliseconds);
    } else if (std::size_t bytes = 0; text.starts_with(kSizeOption) &&
                                      parse_decimal(text.substr(kSizeOption.size()), bytes)) {
      limits.max_reply_bytes = bytes;
    } else {
      throw std::invalid_argument("unknown argument: " + argument);
    }
  }
  return limits;
}

std::string encode_transfer_request(const HttpRequest& request) {
  if (!fits_one_line(request.url)) throw HttpError("the address holds a line break");
  std::string text = request.url + '\n';
  for (const HttpHeader& header : request.headers) {
    // A line feed in a value would start another header or, doubled, the body. A colon in a name
    // would move the place where the reader splits the line.
    if (header.name.empty() || header.name.find(':') != std::string::npos ||
        !fits_one_line(header.name) || !fits_one_line(header.value)) {
      throw HttpError("a request header cannot be sent: " + header.name);
    }
    text += header.name + ": " + header.value + '\n';
  }
  // The empty line is written even without headers, because the reader needs it to find the body.
  text += '\n';
  text += request.body;
  return text;
}

HttpRequest decode_transfer_request(std::string_view text) {
  HttpRequest request;
  std::string_view line;
  if (!take_line(text, line) || line.empty()) throw HttpError("the request names no address");
  request.url = std::string(line);
  while (true) {
    if (!take_line(text, line)) throw HttpError("the request's headers do not end");
    if (line.empty()) break;
    // Splits at the first ": ", so the value may hold another: "X: a: b" gives "X" and "a: b". An
    // empty value is allowed, an empty name is not.
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos || colon == 0) throw HttpError("a header without a name");
    request.headers.push_back(
        {std::string(line.substr(0, colon)), std::string(line.substr(colon + 2))});
  }
  request.body = std::string(text);
  return request;
}

std::string encode_transfer_reply(const HttpReply& reply) {
  return std::to_string(reply.status) + '\n' + reply.body;
}

HttpReply decode_transfer_reply(std::string_view text) {
  std::string_view line;
  HttpReply reply;
  // Output cut off before its first line feed has no status and throws. Line feeds in the body do
  // no harm, since only the first one splits.
  if (!take_line(text, line) || !parse_decimal(line, reply.status)) {
    throw HttpError("the transfer helper's reply has no status");
  }
  reply.body = std::string(text);
  return reply;
}

}  // namespace lumora
