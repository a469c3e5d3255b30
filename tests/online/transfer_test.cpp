// The transfer helper and the program's side of it: what they say to each other, where the
// program finds the helper, and how an exchange under way is asked, waited for and abandoned.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "http_recorder.h"
#include "online/transfer_process.h"
#include "online/transfer_protocol.h"
#include "test_paths.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(TransferProtocol, RequestsAndRepliesComeBackAsTheyWent) {
  // The last body holds a NUL in its middle, so its length of 10 is passed by hand; a std::string
  // made from the bare literal would stop after "nul" and the case would test nothing.
  const HttpRequest requests[] = {
      {"https://example.org/soap",
       {{"Content-Type", "text/xml"}, {"SOAPAction", "a#b"}},
       "<x>\n\r\n</x>"},
      {"http://127.0.0.1:8080/", {}, ""},
      {"http://h/", {{"Empty", ""}}, std::string("nul\0inside", 10)},
  };
  for (const HttpRequest& request : requests) {
    SCOPED_TRACE(request.url);
    const HttpRequest back = decode_transfer_request(encode_transfer_request(request));
    EXPECT_EQ(back.url, request.url);
    // A fatal check, because the loop below indexes back.headers by the size of the request that
    // was sent and would run past the end of a shorter list.
    ASSERT_EQ(back.headers.size(), request.headers.size());
    for (std::size_t i = 0; i < request.headers.size(); ++i) {
      EXPECT_EQ(back.headers[i].name, request.headers[i].name);
      EXPECT_EQ(back.headers[i].value, request.headers[i].value);
    }
    EXPECT_EQ(back.body, request.body);
  }
  // A 500 is carried as an ordinary reply with its body, and a 204 shows that an empty body
  // survives as empty.
  for (const HttpReply& reply :
       {HttpReply{200, "<ok/>"}, HttpReply{500, "line\nbreaks\n"}, HttpReply{204, ""}}) {
    const HttpReply back = decode_transfer_reply(encode_transfer_reply(reply));
    EXPECT_EQ(back.status, reply.status);
    EXPECT_EQ(back.body, reply.body);
  }
}

// The URL and the headers each take a line in the encoded text, so a line break inside one of them
// would read back as an extra header. A colon in a name would move the split between name and
// value, and an empty name leaves nothing to split off.
TEST(TransferProtocol, WhatCannotBeWrittenOnOneLineIsRefused) {
  const HttpRequest refused[] = {
      {"http://h/\nSOAPAction: x", {}, ""}, {"http://h/", {{"Name", "value\r\nInjected: yes"}}, ""},
      {"http://h/", {{"Na\nme", "v"}}, ""}, {"http://h/", {{"Name: x", "v"}}, ""},
      {"http://h/", {{"", "v"}}, ""},
  };
  for (const HttpRequest& request : refused) {
    EXPECT_THROW(encode_transfer_request(request), HttpError) << request.url;
  }
  // In turn: no text at all, a URL with no line end, a header line without a colon, and an empty
  // URL line.
  for (const char* text : {"", "http://h/", "http://h/\nNoColon\n\n", "\n\n"}) {
    EXPECT_THROW(decode_transfer_request(text), HttpError) << text;
  }
  // A status needs digits and a line end after it: "200" lacks the line end, "abc" is no number,
  // and "-" is a sign with no digits.
  for (const char* text : {"", "200", "abc\nbody", "-\n"}) {
    EXPECT_THROW(decode_transfer_reply(text), HttpError) << text;
  }
}

TEST(TransferProtocol, TheLimitsTravelAsArguments) {
  HttpLimits limits;
  // Neither timeout is a whole number of seconds, so a helper argument cut to seconds would show:
  // 1500 ms would come back as 1000 ms.
  limits.connect_timeout = 1500ms;
  limits.reply_timeout = 2500ms;
  limits.max_reply_bytes = 4096;
  const HttpLimits back = parse_transfer_arguments(transfer_arguments(limits));
  EXPECT_EQ(back.connect_timeout, limits.connect_timeout);
  EXPECT_EQ(back.reply_timeout, limits.reply_timeout);
  EXPECT_EQ(back.max_reply_bytes, limits.max_reply_bytes);
  // With no arguments the parser falls back to its own defaults, a minute for each wait and 1 MiB
  // for the reply.
  const HttpLimits defaults = parse_transfer_arguments({});
  EXPECT_EQ(defaults.connect_timeout, 60s);
  EXPECT_EQ(defaults.reply_timeout, 60s);
  EXPECT_EQ(defaults.max_reply_bytes, 1024u * 1024u);
  // Zero and negative times, a number with other characters after its digits, a missing number, an
  // unknown option and a stray word are each refused with invalid_argument rather than skipped.
  for (const char* bad :
       {"--connect-timeout-ms=0", "--reply-timeout-ms=-5", "--max-reply-bytes=1e3",
        "--connect-timeout-ms=", "--insecure", "http://h/"}) {
    EXPECT_THROW(parse_transfer_arguments({bad}), std::invalid_argument) << bad;
  }
}

// Gives a test its own folder tree with an empty bin folder in it, under LUMORA_TEST_ROOT when
// that is set and under the system's temporary folder otherwise.
class TransferFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    root_ = fs::path(root ? root : fs::temp_directory_path()) / "transfer";
    // The folder name is fixed, so what an interrupted run left behind has to go first; an old
    // helper file would change which place the search picks.
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }
  void make_file(const fs::path& file) {
    // An ofstream does not create missing folders, and its failure to open would pass silently
    // here. The file gets no execute permission, so the search is tested on files that merely
    // exist.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  fs::path root_;
};

// Walks through the three states in order: neither file, only the installed one, then both. The
// libexec folder is looked for next to the folder passed in, not inside it.
TEST_F(TransferFolder, TheHelperIsFoundBesideTheProgramElseInLibexec) {
  const fs::path beside = root_ / "bin" / "lumora-transfer";
  const fs::path installed = root_ / "libexec" / "lumora" / "lumora-transfer";
  EXPECT_EQ(find_transfer_program(root_ / "bin"), beside) << "neither: the first place is named";
  make_file(installed);
  EXPECT_EQ(find_transfer_program(root_ / "bin"), installed);
  // With both files present the one beside the program wins, so a build folder uses its own helper
  // even if an installed one is there.
  make_file(beside);
  EXPECT_EQ(find_transfer_program(root_ / "bin"), beside);
}

// Two kinds of failure arrive by two ways: a program that cannot be started throws HttpError from
// start(), while one that starts and then fails is reported through the failure text of the
// outcome.
TEST_F(TransferFolder, AHelperThatIsMissingOrFailsGivesAFailureNotAReply) {
  const HttpRequest request{"http://127.0.0.1:1/", {}, "x"};
  const fs::path missing = root_ / "bin" / "lumora-transfer";
  TransferProcessTransport nowhere(missing);
  try {
    nowhere.start(request);
    ADD_FAILURE() << "a missing helper started";
  } catch (const HttpError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
  // A program that ends at once with status 1 and says nothing.
  TransferProcessTransport failing("/bin/false");
  // The exchange is a temporary that is destroyed at the end of this statement; the outcome is
  // held by value and outlives it.
  const auto outcome = failing.start(request)->wait_for(10s);
  // An empty optional would mean the exchange was still running after 10 s, which is a different
  // answer from a finished exchange without a reply.
  ASSERT_TRUE(outcome.has_value());
  EXPECT_FALSE(outcome->reply.has_value());
  EXPECT_FALSE(outcome->failure.empty());
}

TEST(TransferHelper, GivenAnArgumentItDoesNotKnowItExplainsAndFails) {
  // Run through the shell, which hands on the exit status of the helper. The empty input keeps it
  // from waiting for a request on the terminal.
  const std::string command =
      std::string(test::kTransferProgram) + " --verbose </dev/null >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // WEXITSTATUS has a meaning only for a process that exited by itself, so a helper killed by a
  // signal must be ruled out first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kTransferMisused);
}

// Holds an exchange in the middle of its reply, asks it in both ways, then drops it and checks
// that the process and the connection are gone.
TEST(TransferHelper, AnExchangeUnderWayIsAskedWithoutWaitingAndEndsWhenAbandoned) {
  test::TricklingServer slow(test::dodata_response("done_1"), 1s);
  TransferProcessTransport transport(test::kTransferProgram);
  auto exchange = transport.start({slow.url(), {{"Content-Type", "text/xml"}}, "<exact bytes/>"});
  // Waits up to 1000 times 10 ms, about 10 s, for the request to reach the server. Without it the
  // questions below could be put before the exchange had got that far.
  for (int i = 0; i < 1000 && slow.bodies().empty(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(slow.bodies(), std::vector<std::string>{"<exact bytes/>"});
  EXPECT_FALSE(exchange->poll().has_value());
  EXPECT_FALSE(exchange->wait_for(200ms).has_value());

  // Destroying the exchange is how it is abandoned; by the time reset() returns, the helper must
  // have ended and been collected.
  exchange.reset();
  // Cleared so that an ECHILD left by an earlier call cannot satisfy the next check.
  errno = 0;
  // For any child, waitpid gives 0 if one still runs and its process id if one has ended
  // uncollected; -1 with ECHILD means there are no children left. The test process must therefore
  // have no other child at this point.
  EXPECT_TRUE(::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) << "the helper is left over";
  // The server learns of the closed connection on its own time, so the count is given up to about
  // 10 s to fall to zero.
  for (int i = 0; i < 1000 && slow.open_connections() > 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(slow.open_connections(), 0);
  // Fewer bytes than the whole reply shows that the exchange was cut off and did not simply
  // finish.
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
}

TEST(TransferHelper, AWholeReplyIsKeptForEveryLaterQuestion) {
  test::HttpRecorder server;
  // A 404 with a body is a reply like another: it arrives in reply with its status, not as a
  // failure.
  server.reply_with({404, "text/xml", "<not-found/>"});
  TransferProcessTransport transport(test::kTransferProgram);
  auto exchange = transport.start({server.url(), {}, "x"});
  const auto outcome = exchange->wait_for(30s);
  ASSERT_TRUE(outcome && outcome->reply);
  EXPECT_EQ(outcome->reply->status, 404);
  EXPECT_EQ(outcome->reply->body, "<not-found/>");
  // Asking a finished exchange again must give the same outcome; the first answer does not use it
  // up.
  const auto again = exchange->poll();
  ASSERT_TRUE(again && again->reply);
  EXPECT_EQ(again->reply->body, "<not-found/>");
}

// An HTTPS server on 127.0.0.1 whose certificate nobody vouches for: made on the spot and
// signed by itself, for the name 127.0.0.1. It counts the handshakes it completed.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    key_ = EVP_RSA_gen(2048);
    cert_ = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    // Valid from 60 s ago until an hour ahead and made out to the address in use, so neither the
    // dates nor the name give the client a reason to refuse; only the missing issuer does.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The name
    // pointer belongs to the certificate and is not freed separately.
    X509_set_issuer_name(cert_, name);
    // Signing comes after the fields are set, because the signature covers them and a later change
    // would make it invalid.
    X509_sign(cert_, key_, EVP_sha256());
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, cert_);
    SSL_CTX_use_PrivateKey(context_, key_);

    // Close-on-exec keeps the helper, which is started from this same process, from inheriting the
    // listening socket.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one at bind; getsockname then writes the chosen
    // port back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::listen(socket_, 4) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the socket and the TLS context from its first round on.
    thread_ = std::thread([this] { serve(); });
  }
  // The thread has to be joined before the socket and the TLS context are released, because
  // serve() may still be using both.
  ~SelfSignedServer() {
    stop_ = true;
    thread_.join();
    ::close(socket_);
    SSL_CTX_free(context_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/soap"; }
  int connections() const { return connections_; }
  int handshakes() const { return handshakes_; }

 private:
  void serve() {
    while (!stop_) {
      pollfd listening{socket_, POLLIN, 0};
      // The 20 ms limit brings the loop back to stop_ even when no client comes, so the
      // destructor's join does not hang.
      if (::poll(&listening, 1, 20) <= 0) continue;
      const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      ++connections_;
      // A client that connects and then stays silent ends a read after 5 s instead of holding the
      // thread, and with it the destructor, for good.
      timeval limit{5, 0};
      ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      SSL* ssl = SSL_new(context_);
      SSL_set_fd(ssl, connection);
      // SSL_accept returns 1 only for a completed handshake; a client that rejects the certificate
      // breaks off earlier and is counted as a connection alone.
      if (SSL_accept(ssl) == 1) ++handshakes_;
      ERR_clear_error();
      // SSL_set_fd leaves the descriptor with the caller, so freeing the SSL object does not close
      // the connection.
      SSL_free(ssl);
      ::close(connection);
    }
  }

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* context_ = nullptr;
  int socket_ = -1;
  int port_ = 0;
  // The flag and the two counters are shared between the test's thread and the serving thread,
  // hence atomic.
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> handshakes_{0};
  std::thread thread_;
};

// The request body would travel only after the handshake, so a handshake count of 0 shows that it
// never left the helper.
TEST(TransferHelper, AServerCertificateNobodyVouchesForEndsTheExchangeBeforeTheRequest) {
  SelfSignedServer server;
  TransferProcessTransport transport(test::kTransferProgram);
  const auto outcome = transport.start({server.url(), {}, "<secret/>"})->wait_for(60s);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_FALSE(outcome->reply.has_value());
  EXPECT_NE(outcome->failure.find("certificate"), std::string::npos) << outcome->failure;
  // Exactly one connection: the helper did reach the server, and it did not try again after the
  // refusal.
  EXPECT_EQ(server.connections(), 1);
  EXPECT_EQ(server.handshakes(), 0) << "the helper went on with a certificate it could not check";
}

}  // namespace
}  // namespace lumora
