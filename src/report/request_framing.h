#pragma once

#include <cstddef>
#include <string_view>

namespace lumora::report {

// How far the bytes of one HTTP request have come, so the connection front knows when to
// give it to a worker: only a request that is whole (or one the server will refuse anyway)
// takes a worker, so a slow sender costs a buffer and never a thread.
class RequestFraming {
 public:
  enum class State {
    waiting,         // more bytes are needed
    whole,           // the head and the whole body are here
    hand_over,       // not whole, but the server refuses it without the rest (too large, odd)
    head_too_large,  // no end of the head within kMaxHeadBytes
  };

  // The head (request line and header fields) may take this many bytes.
  static constexpr std::size_t kMaxHeadBytes = 64 * 1024;

  explicit RequestFraming(std::size_t max_body_bytes) : max_body_bytes_(max_body_bytes) {}

  // Looks at everything received so far (each call with all bytes, the earlier ones unchanged).
  State feed(std::string_view received);

  // Whether the head asked for "Expect: 100-continue" (known once the head is whole).
  bool expects_continue() const { return expects_continue_; }

 private:
  enum class Body { unknown, none, length, chunked };
  State read_head(std::string_view received);
  State read_chunks(std::string_view received);
  // Where the empty line that ends the head or the trailers ends, looking from `from` on.
  std::size_t find_empty_line(std::string_view received, std::size_t from);

  std::size_t max_body_bytes_;
  std::size_t head_end_ = 0;  // 0 until the head is whole
  Body body_ = Body::unknown;
  std::size_t content_length_ = 0;
  std::size_t chunk_at_ = 0;  // where the next chunk's size line starts
  std::size_t chunk_bytes_ = 0;
  std::size_t scanned_to_ = 0;  // no empty line starts before this
  bool expects_continue_ = false;
};

}  // namespace lumora::report
