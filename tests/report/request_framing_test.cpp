/*
 * Checks when RequestFraming considers the bytes received so far to be a whole request, hands them
 * over early, or goes on waiting. Most tests go through first_decision, which grows a request byte
 * by byte and reports the first state other than waiting. Both the state and the byte count
 * matter: deciding too early would cut a body short, and too late would hold up a finished
 * request.
 */
#include "report/request_framing.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::report {
namespace {

using State = RequestFraming::State;

// Feeds the bytes one at a time, as the slowest sender would, and says at which byte the
// framing first stopped waiting (npos: never) and in which state.
std::pair<std::size_t, State> first_decision(const std::string& bytes, std::size_t max_body) {
  RequestFraming framing(max_body);
  for (std::size_t n = 1; n <= bytes.size(); ++n) {
    // feed gets everything received so far, from the first byte on, and not just the new byte.
    const State state = framing.feed(std::string_view(bytes).substr(0, n));
    if (state != State::waiting) return {n, state};
  }
  return {std::string::npos, State::waiting};
}

TEST(RequestFraming, ARequestIsWholeAtItsLastByteAndNotBefore) {
  // Ends without the blank line, so each case can add headers before closing the head itself.
  const std::string head = "POST /soap HTTP/1.1\r\nHost: x\r\n";
  // Chunk sizes are hexadecimal, so 1A announces 26 bytes, and whatever follows a semicolon, as in
  // 3;x=y, is not part of the size. Trailers after the 0 chunk still belong to the request.
  const struct {
    const char* what;
    std::string request;
  } cases[] = {
      {"no body", "GET /health HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"bare line feeds", "GET /health HTTP/1.1\nHost: x\n\n"},
      {"a length", head + "Content-Length: 5\r\n\r\nhello"},
      {"a length in other letters", head + "content-LENGTH:  5 \r\n\r\nhello"},
      {"an empty body", head + "Content-Length: 0\r\n\r\n"},
      {"chunks",
       head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3;x=y\r\nabc\r\n0\r\n\r\n"},
      {"chunks with trailers",
       head + "Transfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\nX-Sum: 1\r\n\r\n"},
      {"a large hexadecimal chunk",
       head + "Transfer-Encoding: chunked\r\n\r\n1A\r\n" + std::string(26, 'z') + "\r\n0\r\n\r\n"},
  };
  for (const auto& c : cases) {
    const auto [at, state] = first_decision(c.request, 1024);
    EXPECT_EQ(state, State::whole) << c.what;
    EXPECT_EQ(at, c.request.size()) << c.what;
  }
}

TEST(RequestFraming, WhatTheServerRefusesAnywayIsHandedOverWithoutItsBody) {
  const std::string head = "POST /soap HTTP/1.1\r\nHost: x\r\n";
  // In the case of chunks over the limit, hexadecimal 400 is 1024 and just fits the limit of 1024;
  // the further chunk of 1 goes past it and is decided by its size line alone.
  const struct {
    const char* what;
    std::string request;
    State state;
  } cases[] = {
      {"a length over the limit", head + "Content-Length: 1025\r\n\r\n", State::hand_over},
      {"a length that is no number", head + "Content-Length: 5x\r\n\r\n", State::hand_over},
      {"two lengths", head + "Content-Length: 1\r\nContent-Length: 1\r\n\r\n", State::hand_over},
      {"a length and chunks", head + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n",
       State::hand_over},
      {"another encoding", head + "Transfer-Encoding: gzip\r\n\r\n", State::hand_over},
      {"chunks over the limit",
       head + "Transfer-Encoding: chunked\r\n\r\n400\r\n" + std::string(1024, 'a') + "\r\n1\r\n",
       State::hand_over},
      {"a chunk size that is no number", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n",
       State::hand_over},
      {"a head without end", head + "X-Long: " + std::string(RequestFraming::kMaxHeadBytes, 'a'),
       State::head_too_large},
  };
  for (const auto& c : cases) {
    const auto [at, state] = first_decision(c.request, 1024);
    EXPECT_EQ(state, c.state) << c.what;
    // The decision may come before the last byte. If none came, the count is npos, the largest
    // value, and this fails too.
    EXPECT_LE(at, c.request.size()) << c.what;
  }
}

TEST(RequestFraming, AnUnfinishedRequestKeepsWaiting) {
  // These stop inside the head, inside a counted body, after a chunk without the closing 0 chunk,
  // and after that 0 chunk but before the final blank line.
  for (const std::string& part : {
           std::string("POST /soap HTTP/1.1\r\nHost: x\r\n"),
           std::string("POST /soap HTTP/1.1\r\nContent-Length: 5\r\n\r\nhell"),
           std::string("POST /soap HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"),
           std::string("POST /soap HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n"),
       }) {
    EXPECT_EQ(first_decision(part, 1024).second, State::waiting) << part;
  }
  RequestFraming framing(1024);
  // The head is complete but its 3 body bytes are not there: such a sender waits for an interim
  // reply before sending them.
  framing.feed("POST /soap HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
  EXPECT_TRUE(framing.expects_continue());
}

}  // namespace
}  // namespace lumora::report
