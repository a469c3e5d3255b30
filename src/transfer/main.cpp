// lumora-transfer: does one HTTP exchange for Lumora and ends. The program starts it with
// the limits as arguments, writes the request to its input and reads the reply from its
// output (online/transfer_protocol.h), so that libcurl and the TLS libraries live only as
// long as one exchange.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "online/transfer_protocol.h"
#include "transfer/curl_post.h"

namespace {

// A request is a few kilobytes; anything far larger is not one of ours.
constexpr std::size_t kMaxRequestBytes = 16 * 1024 * 1024;

bool read_all_input(std::string& text) {
  char buffer[16384];
  while (true) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxRequestBytes) return false;
  }
}

bool write_all_output(const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

int fail(const std::string& why) {
  write_all_output(why);
  return lumora::kTransferFailed;
}

}  // namespace

int main(int argc, char** argv) {
  // An exchange nobody waits for any more is not finished: the helper ends with its program.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Writing to a program that has gone must end in an error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);

  lumora::HttpLimits limits;
  try {
    limits = lumora::parse_transfer_arguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "lumora-transfer: " << error.what() << "\n"
              << "It is started by lumora for each exchange with its web service; it is not "
                 "meant to be run by hand.\n";
    return lumora::kTransferMisused;
  }
  std::string input;
  if (!read_all_input(input)) return fail("the request could not be read");
  try {
    const lumora::HttpReply reply =
        lumora::curl_post(lumora::decode_transfer_request(input), limits);
    return write_all_output(lumora::encode_transfer_reply(reply)) ? lumora::kTransferReplied
                                                                  : lumora::kTransferMisused;
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
