/*
 * Runs a live ReportServer and talks to it over HTTP, checking both the replies and what ends up
 * in the store. The parameterized tests share the fixture's options, store and server; to change a
 * limit they drop the server, edit the options and call start() again. The TLS and lost-database
 * tests build their own store and server instead, since they need a certificate or a database they
 * can stop. Servers made here listen on port 0 and are asked for the port they got.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "postgres_server.h"
#include "server_fixture.h"

namespace lumora::report::test {
namespace {

using ReportServerTest = ServerTest;

// The size is compared first, so text[0] is not read from the empty text that a refused sign-up
// gives. The unsigned char parameter keeps isdigit from getting a negative value.
bool is_account_number(const std::string& text) {
  return text.size() == 15 && text[0] != '0' &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST_P(ReportServerTest, ASignUpGetsAFreshFifteenDigitAccount) {
  const std::string first = sign_up();
  const std::string second = sign_up();
  EXPECT_TRUE(is_account_number(first)) << first;
  EXPECT_TRUE(is_account_number(second)) << second;
  EXPECT_NE(first, second);
  EXPECT_EQ(store->count_accounts(), 2);
}

TEST_P(ReportServerTest, AUsageDayIsAcceptedAndAResendReplacesItsRow) {
  const std::string account = sign_up();
  ASSERT_TRUE(is_account_number(account)) << account;
  const std::string reply = send(usage_record_message(record(account, "5-Feb-2011", 3)));
  EXPECT_TRUE(usage_accepted(reply)) << reply;
  EXPECT_TRUE(usage_accepted(send(usage_record_message(record(account, "5-Feb-2011", 3)))));
  EXPECT_TRUE(usage_accepted(send(usage_record_message(record(account, "6-Feb-2011", 3)))));
  // Three uploads leave two rows, because the second repeats the account and date of the first.
  EXPECT_EQ(store->count_days(), 2);
}

TEST_P(ReportServerTest, TheReportAddressShowsTheAccountsDays) {
  const std::string account = sign_up();
  ASSERT_TRUE(usage_accepted(send(usage_record_message(record(account, "5-Feb-2011", 3)))));
  const auto page = get(report_path(account));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
            std::string::npos);
  EXPECT_NE(page->body.find("Sat 5 Feb 2011"), std::string::npos);
  EXPECT_NE(page->body.find("<td class=\"usage\">3</td>"), std::string::npos);
  EXPECT_NE(page->body.find("<svg"), std::string::npos);

  // A fresh account has a page with nothing on it yet; a number never given out has none.
  const auto empty = get(report_path(sign_up()));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->status, 200);
  EXPECT_NE(empty->body.find("No days have been received"), std::string::npos);
  // It has the form of a real account number, so the 404 comes from looking it up and not from its
  // shape.
  const auto unknown = get(report_path("111111111111111"));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
}

TEST_P(ReportServerTest, HealthAnswersWhileTheDatabaseDoes) {
  const auto health = get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(health->body, "ok\n");
}

TEST_P(ReportServerTest, SignUpsAreLimitedPerAddress) {
  // The running server goes first, so that the one made by start() works with the changed limit.
  server.reset();
  options.signups_per_hour = 2;
  start();
  EXPECT_TRUE(is_account_number(sign_up()));
  EXPECT_TRUE(is_account_number(sign_up()));
  // The program reads no number from the refusal, so it makes no account.
  EXPECT_EQ(sign_up(), "");
  // The store confirms that the refused third attempt added nothing.
  EXPECT_EQ(store->count_accounts(), 2);
}

// Behind a proxy on this machine every peer is 127.0.0.1; the proxy names the sender.
TEST_P(ReportServerTest, SignUpsBehindAProxyAreCountedPerForwardedAddressOnlyWhenTrusted) {
  // The message is built and posted by hand because the request needs a header of its own.
  const std::string body =
      insert_version_elements(signup_message("anna", "anna@example.org"), 1, 0);
  // Captures by reference and asks for the port on each call, so the same lambda serves after the
  // restart below. "no reply" keeps a lost connection apart from a refusal, which gives the empty
  // text.
  auto sign_up_from = [&](const std::string& forwarded_for) {
    httplib::Client client("127.0.0.1", server->port());
    const auto reply = client.Post(
        "/soap", {{"SOAPAction", std::string(kSoapAction)}, {"X-Forwarded-For", forwarded_for}},
        body, "text/xml");
    return reply ? dodata_result(reply->body) : std::string("no reply");
  };
  server.reset();
  // One sign-up per hour makes a second one from the same sender fail at once, which shows whom
  // the server counts.
  options.signups_per_hour = 1;
  options.trust_forwarded_for = true;
  start();
  EXPECT_TRUE(is_account_number(sign_up_from("198.51.100.7")));
  EXPECT_TRUE(is_account_number(sign_up_from("203.0.113.9, 198.51.100.8")))
      << "the proxy's own entry is the last";
  EXPECT_EQ(sign_up_from("198.51.100.7"), "") << "the first sender again";

  server.reset();
  options.trust_forwarded_for = false;
  start();
  EXPECT_TRUE(is_account_number(sign_up_from("198.51.100.10")));
  EXPECT_EQ(sign_up_from("198.51.100.11"), "") << "an untrusted header does not make a new sender";
}

LUMORA_BOTH_STORES(ReportServerTest);

}  // namespace
}  // namespace lumora::report::test

namespace lumora::report::test {
namespace {

// Built with TLS: the same service over HTTPS, with a certificate made for the test.
TEST(ReportServerTls, ServesHttpsWithTheGivenCertificate) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const std::filesystem::path folder = std::filesystem::path(root ? root : "/tmp") / "tls";
  std::filesystem::create_directories(folder);
  const std::string certificate = (folder / "cert.pem").string(),
                    key = (folder / "key.pem").string();
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
      " -out " + certificate + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
  auto store = open_sqlite_store((folder / "lumora-report.db").string());
  store->migrate();
  ServerOptions options;
  options.port = 0;
  options.tls_certificate = certificate;
  options.tls_private_key = key;
  // The silent connections below are held until this limit, so one second keeps the test short.
  options.request_time_limit = std::chrono::milliseconds(1'000);
  options.connections_per_address = 0;
  ReportServer server(options, *store);
  server.start_in_background();
  EXPECT_EQ(server.base_url().rfind("https://127.0.0.1:", 0), 0u);
  // Connections that never begin their handshake take no worker, and end at their deadline.
  std::vector<int> silent;
  // These only complete the TCP connection and send nothing, while the client below has to get its
  // answer within 5 seconds.
  for (int i = 0; i < 40; ++i) {
    silent.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(silent.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // If the server kept a connection open, recv would fail after 20 seconds instead of hanging
    // the test.
    timeval limit{20, 0};
    setsockopt(silent.back(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  httplib::SSLClient client("127.0.0.1", server.port());
  // A self-signed certificate is its own authority, so the same file lets the client verify the
  // server.
  client.set_ca_cert_path(certificate.c_str());
  client.enable_server_certificate_verification(true);
  client.set_read_timeout(5, 0);
  const auto health = client.Get("/health");
  ASSERT_TRUE(health) << httplib::to_string(health.error());
  EXPECT_EQ(health->status, 200);
  httplib::Client plain("127.0.0.1", server.port());
  EXPECT_FALSE(plain.Get("/health")) << "plain HTTP on the TLS port";
  for (const int fd : silent) {
    char byte = 0;
    // recv returns 0 only for an orderly close by the server; a timeout or a reset gives -1.
    EXPECT_EQ(::recv(fd, &byte, 1, 0), 0) << "closed at the deadline";
    ::close(fd);
  }
}

}  // namespace
}  // namespace lumora::report::test

namespace lumora::report::test {
namespace {

// A database that goes away: health says so, uploads are refused and the server lives on.
TEST(ReportServerHealth, SaysWhenThePostgreSQLServerIsGone) {
  lumora::test::PostgresServer postgres;  // its own, since this one is stopped
  if (!postgres.running())
    GTEST_SKIP() << "PostgreSQL cannot be started here: " << postgres.reason();
  auto store = open_store(postgres.url(postgres.create_database()));
  store->migrate();
  ServerOptions options;
  options.port = 0;
  ReportServer server(options, *store);
  server.start_in_background();
  httplib::Client client("127.0.0.1", server.port());
  // Shows that the database was reachable first, so the 503 later is due to the stop.
  ASSERT_EQ(client.Get("/health")->status, 200);

  postgres.stop();
  const auto health = client.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 503);
  EXPECT_EQ(health->body, "database unreachable\n");
  // A well-formed record, so that only the missing database can refuse it. The pattern is in run
  // lengths: 480 X, 3 A and 957 X make 1440 minutes, and the three A are 8:00 to 8:02.
  const std::string usage = insert_version_elements(
      usage_record_message({"123456789012345", "desk7", "anna", "5-Feb-2011", "8:0", "8:2", 3, 240,
                            5, "480X3A957X"}),
      1, 0);
  const auto upload =
      client.Post("/soap", {{"SOAPAction", std::string(kSoapAction)}}, usage, "text/xml");
  ASSERT_TRUE(upload);
  // The refusal still comes as a readable reply: the result the sender looks for is empty, and the
  // reason stands in the body.
  EXPECT_EQ(upload->status, 500);
  EXPECT_EQ(dodata_result(upload->body), "") << "not accepted";
  EXPECT_NE(upload->body.find("the database is not available"), std::string::npos);
}

}  // namespace
}  // namespace lumora::report::test
