// Generated and mutated replies: none may crash or hold the send, and each must come back
// as one of the three results.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "http_recorder.h"
#include "online/clsSOAP.h"
#include "online/soap_message.h"
#include "online/transfer_process.h"
#include "test_paths.h"

namespace lumora {
namespace {

// The starting points for mutate: good results, a fault, replies that are not SOAP, entities that
// refer to themselves or to a local file, byte order marks and empty text. The seed that starts
// with FF FE needs its explicit length of 6, since its literal holds NULs and would otherwise end
// after the bracket.
std::vector<std::string> seed_replies() {
  const std::string fault =
      "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP:Body>"
      "<SOAP:Fault><faultcode>SOAP:Client</faultcode><faultstring>bad</faultstring>"
      "</SOAP:Fault></SOAP:Body></SOAP:Envelope>";
  return {
      test::dodata_response("done_12"),
      test::dodata_response("4711"),
      test::dodata_response(""),
      test::dodata_response("<![CDATA[done_1]]>&amp;&lt;&#x41;&#65;"),
      fault,
      "<html><head><title>502</title></head><body>Bad gateway</body></html>",
      "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"&e;&e;\"><!ENTITY x SYSTEM "
      "\"file:///etc/passwd\">]><SOAP:Envelope><SOAP:Body><m:DoDataResponse><DataResult>&x;&e;"
      "</DataResult></m:DoDataResponse></SOAP:Body></SOAP:Envelope>",
      "\xEF\xBB\xBF" + test::dodata_response("bom"),
      std::string("\xFF\xFE<\0S\0", 6),
      "plain text reply",
      "",
  };
}

// The "\0" entry becomes an empty std::string, which mutate takes as the sign to insert a single
// NUL byte.
const char* const kFragments[] = {
    "<",
    ">",
    "</",
    "/>",
    "<DataResult>",
    "</DataResult>",
    "<SOAP:Body>",
    "</SOAP:Envelope>",
    "<m:DoDataResponse>",
    "<![CDATA[",
    "]]>",
    "&",
    "&amp;",
    "&#0;",
    "&#xFFFFFFFF;",
    "<!--",
    "-->",
    "<?xml ",
    "?>",
    "\"",
    "'",
    "=",
    "\0",
    "\xC3",
    "\xFF\xFE",
    " xmlns:m=\"u\"",
    "<!DOCTYPE",
    "<!ENTITY",
    "\r\n",
};

// Applies one to eight random changes, each to the outcome of the one before. The callers start
// the generator from fixed seeds, so the same build repeats the same cases and the number in a
// failure message leads back to its reply. An extra draw here shifts the cases that follow.
std::string mutate(std::string reply, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 6);
  const int steps = std::uniform_int_distribution<int>(1, 8)(random);
  for (int s = 0; s < steps; ++s) {
    // Gives 0 up to and including the current size, so text can also be inserted at the end. Steps
    // that need an existing byte take it modulo the size, which is why they first rule out an
    // empty reply.
    auto position = [&] {
      return std::uniform_int_distribution<std::size_t>(0, reply.size())(random);
    };
    switch (kind(random)) {
      case 0:  // flip a byte
        if (!reply.empty()) {
          reply[position() % reply.size()] = static_cast<char>(random() & 0xFF);
        }
        break;
      case 1:  // cut the reply short
        reply.resize(position());
        break;
      case 2: {  // insert a piece of markup
        const std::string fragment(kFragments[random() % std::size(kFragments)]);
        reply.insert(position(), fragment.empty() ? std::string(1, '\0') : fragment);
        break;
      }
      case 3: {  // erase a stretch
        const std::size_t from = position();
        reply.erase(from, random() % 16);
        break;
      }
      case 4:  // repeat a stretch
        if (!reply.empty()) {
          const std::size_t from = position() % reply.size();
          reply.insert(position(), reply.substr(from, random() % 64));
        }
        break;
      case 5: {  // random bytes
        std::string noise(random() % 32, '\0');
        for (char& c : noise) c = static_cast<char>(random() & 0xFF);
        reply.insert(position(), noise);
        break;
      }
      default:  // nest deeply
        // Up to 1999 opening brackets in a row. Even eight such steps add only about 16000 bytes,
        // so a reply stays far below the 1 MiB limit, as the HTTP test below requires.
        reply.insert(position(), std::string(random() % 2000, '<').append("x>"));
        break;
    }
  }
  return reply;
}

// At depth 200000 the tags alone take 7 * 200000 = 1400000 bytes, more than the transport lets
// through by default, so this shape goes to dodata_result directly.
std::string deeply_nested(std::size_t depth) {
  std::string open;
  std::string close;
  for (std::size_t i = 0; i < depth; ++i) open += "<a>";
  for (std::size_t i = 0; i < depth; ++i) close += "</a>";
  return "<SOAP:Envelope><SOAP:Body><m:DoDataResponse><DataResult>" + open + "x" + close +
         "</DataResult></m:DoDataResponse></SOAP:Body></SOAP:Envelope>";
}

TEST(ReplyFuzz, MutatedRepliesParseToATextWithoutCrashing) {
  std::mt19937 random(20110205);
  const auto seeds = seed_replies();
  for (int i = 0; i < 20000; ++i) {
    const std::string reply = mutate(seeds[i % seeds.size()], random);
    const std::string result = dodata_result(reply);
    // The result can only come from a DataResult element on the path.
    if (reply.find("DataResult") == std::string::npos) {
      ASSERT_EQ(result, "") << "case " << i;
    }
    // Outer white space is trimmed from a result. The check for empty text comes first because
    // front() and back() need at least one character.
    if (!result.empty()) {
      ASSERT_NE(result.front(), ' ') << "case " << i;
      ASSERT_NE(result.back(), '\n') << "case " << i;
    }
  }
}

TEST(ReplyFuzz, ExtremeShapesAreHandled) {
  // A reader that called itself once per level could run out of stack here.
  EXPECT_EQ(dodata_result(deeply_nested(200000)), "x");
  EXPECT_EQ(dodata_result(std::string(500000, '<')), "");
  EXPECT_EQ(dodata_result(test::dodata_response(std::string(300000, 'd'))),
            std::string(300000, 'd'));
  EXPECT_EQ(dodata_result(test::dodata_response("<a " + std::string(100000, 'b') + "=\"1\"/>")),
            "");
}

TEST(ReplyFuzz, MutatedRepliesOverHttpNeverFailTheExchange) {
  test::HttpRecorder server;
  test::FixedConnectivity connectivity{true};
  TransferProcessTransport transport{test::kTransferProgram};
  const clsSOAP soap(connectivity, transport);
  std::mt19937 random(4711);
  const auto seeds = seed_replies();
  for (int i = 0; i < 300; ++i) {
    const std::string reply = mutate(seeds[i % seeds.size()], random);
    // Status, type and chunking change with periods 7, 2 and 5, which share no factor, so every
    // combination comes up within 70 cases: case 0 is a chunked 500 as text/html, case 1 an
    // unchunked 200 as text/xml.
    server.reply_with(
        {i % 7 == 0 ? 500 : 200, i % 2 ? "text/xml" : "text/html", reply, i % 5 == 0});
    const std::string result = soap.f_web_soap_send(server.url(), dodata_message("<LM1>f</LM1>"));
    // A reply under the size limit always came back, so it is never the failed send...
    ASSERT_NE(result, "-1") << "case " << i;
    // ...and it reads exactly as the reply text read on its own.
    ASSERT_EQ(result, dodata_result(reply)) << "case " << i;
  }
  EXPECT_EQ(server.requests().size(), 300u);
}

}  // namespace
}  // namespace lumora
