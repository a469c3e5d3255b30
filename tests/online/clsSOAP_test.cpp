/*
 * Runs f_web_soap_send of clsSOAP against a local HTTP server and checks both directions: the
 * request as the server recorded it and the text the caller gets back. The SoapSend tests set a
 * canned reply, send a message through a TransferProcessTransport and then read the recorded
 * requests. The result is the DataResult text of the reply, an empty string when a reply came
 * without such text, or "-1" when the exchange failed or was never begun. The SoapSendFailures
 * tests build their own transport, to shorten its time limits, read its defaults or call it
 * without clsSOAP.
 */
#include "online/clsSOAP.h"

#include <gtest/gtest.h>

#include <string>

#include "http_recorder.h"
#include "online/soap_message.h"
#include "online/transfer_process.h"
#include "test_paths.h"

namespace lumora {
namespace {

using test::CannedReply;
using test::dodata_response;
using test::FixedConnectivity;
using test::HttpRecorder;

// The elements clsSOAP puts in front of the DoData end tag for version 4.3. They must agree with
// kVersion and with the full bodies spelled out in the tests below.
const std::string kVersions = "<LMV></LMV><LM_VERSION>4.3</LM_VERSION>";
const SoapVersion kVersion{4, 3};

// GoogleTest builds a new fixture for each test, so the recorded requests start out empty and
// connectivity that one test switched off is on again in the next.
class SoapSend : public ::testing::Test {
 protected:
  // Makes a new clsSOAP for each call, with version 4.3 fixed so that the expected bodies do not
  // move with the program's own version.
  std::string send(const std::string& message) {
    return clsSOAP(connectivity, transport, kVersion).f_web_soap_send(server.url(), message);
  }

  HttpRecorder server;
  FixedConnectivity connectivity{true};
  TransferProcessTransport transport{test::kTransferProgram};
};

// The logon "R&D <anna>" shows that texts are escaped once, when the message is built, and not a
// second time on the way out.
TEST_F(SoapSend, PostsTheMessageWithVersionsAndTheTwoHeaders) {
  UsageRecord record{"130",   "desk7", "R&D <anna>", "5-Feb-2011", "9:5",
                     "17:30", 301,     240,          480,          "545X1A894X"};
  server.reply_with({200, "text/xml", dodata_response("done_12")});
  EXPECT_EQ(send(usage_record_message(record)), "done_12");

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/soap");
  EXPECT_EQ(request.body,
            "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP:Header></SOAP:Header><SOAP:Body>"
            "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">"
            "<LM_CLIENT>130</LM_CLIENT><LM_MACHINE>desk7</LM_MACHINE>"
            "<LM_LOGON>R&amp;D &lt;anna&gt;</LM_LOGON><LM_DATE>5-Feb-2011</LM_DATE>"
            "<LM_TIME_FIRST>9:5</LM_TIME_FIRST><LM_TIME_LAST>17:30</LM_TIME_LAST>"
            "<LM_USAGE_MINUTES>301</LM_USAGE_MINUTES><LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD>"
            "<LM_LOGON_MINUTES>480</LM_LOGON_MINUTES>"
            "<LM_USAGE_PATTERN>545X1A894X</LM_USAGE_PATTERN>"
            "<LMV></LMV><LM_VERSION>4.3</LM_VERSION>"
            "</m:DoData></SOAP:Body></SOAP:Envelope>");
  EXPECT_EQ(request.header("Content-Type"), "text/xml");
  EXPECT_EQ(request.header("SOAPAction"), "soapserver/soap:lmModule#DoData");
  // The length covers the escaped body with the version elements already in it, so it has to be
  // worked out after they are inserted.
  EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
  EXPECT_FALSE(request.has_header("Expect"));
  EXPECT_FALSE(request.has_header("Transfer-Encoding"));
}

TEST_F(SoapSend, SignupRequestGoesOutAsSpelled) {
  server.reply_with({200, "text/xml", dodata_response("4711")});
  // A number comes back as text just as "done_12" does: the send does not interpret the result.
  EXPECT_EQ(send(signup_message("anna", "anna@example.org")), "4711");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].body,
            "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP:Header></SOAP:Header><SOAP:Body>"
            "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">"
            "<LM1>anna</LM1><LM2>01-Jan-2040</LM2><LM3>anna@example.org</LM3>"
            "<LMV></LMV><LM_VERSION>4.3</LM_VERSION>"
            "</m:DoData></SOAP:Body></SOAP:Envelope>");
}

TEST_F(SoapSend, EveryKindOfReplyGivesOneOfTheThreeResults) {
  const std::string fault =
      "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP:Body>"
      "<SOAP:Fault><faultcode>SOAP:Server</faultcode><faultstring>no</faultstring></SOAP:Fault>"
      "</SOAP:Body></SOAP:Envelope>";
  // Status and content type do not decide the result: a 500 or 404 with a good body still gives
  // its text, while a 200 without a DataResult gives an empty one. The limit rows pad with spaces,
  // which XML allows after the root element. Taking the response's length off 1024 * 1024 makes a
  // body of exactly 1048576 bytes, which still passes; 1048576 spaces on top of the response go
  // over. The result is then "-1", not the "done_1" that stands within the limit.
  const struct {
    const char* what;
    CannedReply reply;
    std::string result;
  } cases[] = {
      {"result", {200, "text/xml", dodata_response("done_12")}, "done_12"},
      {"empty result", {200, "text/xml", dodata_response("")}, ""},
      {"soap fault", {500, "text/xml", fault}, ""},
      {"plain text", {200, "text/plain", "done_12"}, ""},
      {"html", {200, "text/html", "<html><body>Service down</body></html>"}, ""},
      {"empty body", {200, "text/xml", ""}, ""},
      {"error status, good body", {500, "text/xml", dodata_response("DONE_7")}, "DONE_7"},
      {"not found, good body", {404, "text/xml", dodata_response("4711")}, "4711"},
      {"redirect is not followed", {302, "text/html", "<a href='x'>moved</a>"}, ""},
      {"chunked", {200, "text/xml", dodata_response("done_3"), true}, "done_3"},
      {"body at the limit",
       {200, "text/xml",
        dodata_response("ok") + std::string(1024 * 1024 - dodata_response("ok").size(), ' ')},
       "ok"},
      {"body over the limit",
       {200, "text/xml", dodata_response("done_1") + std::string(1024 * 1024, ' ')},
       "-1"},
      {"chunked body over the limit",
       {200, "text/xml", dodata_response("done_1") + std::string(1024 * 1024, ' '), true},
       "-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.reply_with(c.reply);
    EXPECT_EQ(send(dodata_message("<LM1>x</LM1>")), c.result);
  }
  // One request for each row: neither a fault nor an oversized reply leads to a second post.
  EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(SoapSend, NothingIsSentWhenOfflineOrWithoutAddressOrMessage) {
  server.reply_with({200, "text/xml", dodata_response("done_1")});
  const std::string message = dodata_message("");
  // One object serves the whole test, so switching connectivity below shows that it is asked at
  // each send and not just once at construction.
  const clsSOAP soap(connectivity, transport, kVersion);
  EXPECT_EQ(soap.f_web_soap_send("", message), "-1");
  EXPECT_EQ(soap.f_web_soap_send(server.url(), ""), "-1");
  // A text of nothing but NULs is empty once they are removed, so it counts as missing.
  EXPECT_EQ(soap.f_web_soap_send(std::string(3, '\0'), message), "-1");
  EXPECT_EQ(soap.f_web_soap_send(server.url(), std::string(2, '\0')), "-1");
  // Only web addresses are ever posted to.
  EXPECT_EQ(soap.f_web_soap_send("file:///etc/passwd", message), "-1");
  EXPECT_EQ(soap.f_web_soap_send("ftp://127.0.0.1/", message), "-1");
  EXPECT_EQ(soap.f_web_soap_send("127.0.0.1:" + std::to_string(server.port()), message), "-1");
  connectivity.set(false);
  EXPECT_EQ(soap.f_web_soap_send(server.url(), message), "-1");
  // The empty record shows that the "-1" results for the server's own address came before any
  // post, not from a failed one.
  EXPECT_TRUE(server.requests().empty());

  connectivity.set(true);
  EXPECT_EQ(soap.f_web_soap_send(server.url(), message), "done_1");
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SoapSend, NulCharactersAreRemovedFromAddressAndMessage) {
  server.reply_with({200, "text/xml", dodata_response("done_1")});
  std::string url = server.url();
  url.insert(7, 1, '\0');
  std::string message = dodata_message("<LM1>a</LM1>");
  // The explicit length 2 is needed: built from the literal alone, the string would stop at the
  // first NUL and be empty.
  message.insert(message.find("a</LM1>"), std::string("\0\0", 2));
  EXPECT_EQ(clsSOAP(connectivity, transport, kVersion).f_web_soap_send(url, message), "done_1");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_NE(server.requests()[0].body.find("<LM1>a</LM1>" + kVersions + "</m:DoData>"),
            std::string::npos);
}

TEST_F(SoapSend, TheDefaultVersionIsTheProgramsOwn) {
  server.reply_with({200, "text/xml", dodata_response("x")});
  // The third constructor argument is left out, so the version comes from its default. The
  // expected text is put together from the program's constants and stays right when they change.
  clsSOAP(connectivity, transport).f_web_soap_send(server.url(), dodata_message(""));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_NE(server.requests()[0].body.find("<LM_VERSION>" + std::to_string(kVersionMajor) + "." +
                                           std::to_string(kVersionMinor) + "</LM_VERSION>"),
            std::string::npos);
}

TEST(SoapSendFailures, SilentServerAndRefusedConnectionGiveMinusOne) {
  FixedConnectivity connectivity{true};
  HttpLimits limits;
  // With the default limits of 60 seconds, a server that accepts the request but stays silent
  // would hold this test for a minute.
  limits.connect_timeout = std::chrono::milliseconds(300);
  limits.reply_timeout = std::chrono::milliseconds(300);
  TransferProcessTransport transport(test::kTransferProgram, limits);
  const clsSOAP soap(connectivity, transport);

  test::SilentServer silent;
  EXPECT_EQ(soap.f_web_soap_send(silent.url(), dodata_message("")), "-1");
  test::RefusingAddress refusing;
  EXPECT_EQ(soap.f_web_soap_send(refusing.url(), dodata_message("")), "-1");
}

TEST(SoapSendFailures, TransportLimitsDefaultToOneMinuteAndOneMebibyte) {
  TransferProcessTransport transport{test::kTransferProgram};
  // The limit rows of the reply test above are built on the same 1048576 bytes, so a change of the
  // default size breaks them too.
  EXPECT_EQ(transport.limits().connect_timeout, std::chrono::seconds(60));
  EXPECT_EQ(transport.limits().reply_timeout, std::chrono::seconds(60));
  EXPECT_EQ(transport.limits().max_reply_bytes, 1024u * 1024u);
}

TEST(SoapSendFailures, TheTransportItselfRefusesOtherSchemes) {
  TransferProcessTransport transport{test::kTransferProgram};
  // post_and_wait goes to the transport without clsSOAP, and there a refused scheme shows as a
  // thrown HttpError where f_web_soap_send returns "-1". The scheme is matched in any case, but
  // both slashes are required.
  EXPECT_THROW(post_and_wait(transport, {"file:///etc/hostname", {}, "x"}), HttpError);
  EXPECT_THROW(post_and_wait(transport, {"gopher://127.0.0.1/", {}, "x"}), HttpError);
  EXPECT_TRUE(is_web_address("HTTPS://example.org"));
  EXPECT_FALSE(is_web_address("http:/example.org"));
}

}  // namespace
}  // namespace lumora
