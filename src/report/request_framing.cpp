/*
 * Works out from the bytes received so far whether an HTTP request is complete. The caller passes
 * the whole buffer to feed() each time and the object keeps only offsets and counts, so one object
 * serves one request. read_head finds the end of the head and settles once how the body is
 * measured: not at all, by Content-Length or in chunks. Later calls go straight to that measure. A
 * body length that is unclear or over the limit gives hand_over, so nobody waits for the rest.
 */
#include "report/request_framing.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace lumora::report {

namespace {

// Where the empty line that ends a head or the trailers starts, from `from` on; npos if none.
// A bare LF ends a line as well as CRLF does, as the HTTP library reads them.
std::size_t end_of_lines(std::string_view text, std::size_t from) {
  for (std::size_t at = text.find('\n', from); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    const std::size_t next = at + 1;
    if (next < text.size() && text[next] == '\n') return next + 1;
    if (next + 1 < text.size() && text[next] == '\r' && text[next + 1] == '\n') return next + 2;
  }
  return std::string_view::npos;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// At most 18 digits, so the value fits in 64 bits without an overflow check. An empty text, a sign
// or any other character gives nothing.
std::optional<std::size_t> decimal(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::size_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

std::optional<std::size_t> hexadecimal(std::string_view text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::size_t value = 0;
  for (const char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    // The digit worked out above means nothing for other characters, so this test must come before
    // it is used.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<std::size_t>(digit);
  }
  return value;
}

}  // namespace

RequestFraming::State RequestFraming::feed(std::string_view received) {
  // An empty line ends at offset 2 at the earliest, so 0 can stand for a head not yet found.
  if (head_end_ == 0) {
    const State head = read_head(received);
    if (head != State::whole) return head;
  }
  switch (body_) {
    case Body::none:
      return State::whole;
    case Body::length:
      return received.size() - head_end_ >= content_length_ ? State::whole : State::waiting;
    case Body::chunked:
      return read_chunks(received);
    case Body::unknown:
      break;
  }
  return State::hand_over;
}

std::size_t RequestFraming::find_empty_line(std::string_view received, std::size_t from) {
  const std::size_t end = end_of_lines(received, std::max(from, scanned_to_));
  // An empty line not found yet starts in the last two bytes at the earliest, so the next
  // look starts there: bytes that come one at a time are not looked at again and again.
  if (end == std::string_view::npos && received.size() > 2) scanned_to_ = received.size() - 2;
  return end;
}

RequestFraming::State RequestFraming::read_head(std::string_view received) {
  const std::size_t end = find_empty_line(received, 0);
  if (end == std::string_view::npos) {
    return received.size() > kMaxHeadBytes ? State::head_too_large : State::waiting;
  }
  // A head can arrive complete in one read and still be over the limit.
  if (end > kMaxHeadBytes) return State::head_too_large;
  head_end_ = end;
  int lengths = 0, encodings = 0;
  bool chunked = false;
  std::optional<std::size_t> length;
  const std::string_view head = received.substr(0, end);
  // Starting at the first line end skips the request line. The head ends in a line feed, so
  // line_end is always found; the closing empty line has no colon and is passed over.
  for (std::size_t at = head.find('\n'); at != std::string_view::npos && at + 1 < head.size();) {
    const std::size_t line_end = head.find('\n', at + 1);
    const std::string_view line = head.substr(at + 1, line_end - at - 1);
    at = line_end;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = lower(trimmed(line.substr(0, colon)));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (name == "content-length") {
      ++lengths;
      length = decimal(value);
    } else if (name == "transfer-encoding") {
      ++encodings;
      chunked = lower(value) == "chunked";
    } else if (name == "expect") {
      expects_continue_ = lower(value) == "100-continue";
    }
  }
  // Anything unusual goes to the HTTP library as it is, which answers it without the body.
  if (lengths + encodings > 1 || (lengths == 1 && (!length || *length > max_body_bytes_)) ||
      (encodings == 1 && !chunked)) {
    // Two length fields, or a length beside an encoding, could be read in two ways, so neither is
    // used.
    body_ = Body::unknown;
  } else if (chunked) {
    body_ = Body::chunked;
    chunk_at_ = head_end_;
  } else if (length) {
    body_ = Body::length;
    content_length_ = *length;
  } else {
    body_ = Body::none;
  }
  return State::whole;
}

RequestFraming::State RequestFraming::read_chunks(std::string_view received) {
  // chunk_at_ moves only past a complete chunk, so each call resumes at the first unfinished one.
  // With "5\r\n" at offset 100, line_end is 102, data_end 108 and, after a CRLF, the next chunk
  // starts at 110.
  for (;;) {
    const std::size_t line_end = received.find('\n', chunk_at_);
    if (line_end == std::string_view::npos) {
      return received.size() - chunk_at_ > 1024 ? State::hand_over : State::waiting;
    }
    std::string_view size_text = received.substr(chunk_at_, line_end - chunk_at_);
    size_text = trimmed(size_text.substr(0, size_text.find(';')));
    const std::optional<std::size_t> size = hexadecimal(size_text);
    if (!size) return State::hand_over;
    if (*size == 0) {
      // The last chunk: trailers, if any, end with an empty line.
      const std::size_t after = line_end + 1;
      // Without trailers the empty line follows at once. find_empty_line would miss it, because
      // the line feed before it belongs to the size line and lies before the search start.
      if (received.substr(after, 1) == "\n" || received.substr(after, 2) == "\r\n")
        return State::whole;
      if (find_empty_line(received, after) != std::string_view::npos) return State::whole;
      return received.size() - after > kMaxHeadBytes ? State::hand_over : State::waiting;
    }
    chunk_bytes_ += *size;
    if (*size > max_body_bytes_ || chunk_bytes_ > max_body_bytes_) return State::hand_over;
    const std::size_t data_end = line_end + 1 + *size;
    // The data and its line end.
    if (received.size() < data_end + 1) {
      // The next call reads this size line again, so its size is taken back or it would count
      // twice toward the limit.
      chunk_bytes_ -= *size;
      return State::waiting;
    }
    const std::size_t next = received[data_end] == '\r' ? data_end + 2 : data_end + 1;
    if (received.size() < next) {
      chunk_bytes_ -= *size;
      return State::waiting;
    }
    chunk_at_ = next;
  }
}

}  // namespace lumora::report
