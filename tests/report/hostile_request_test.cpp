// Requests no Lumora would send: each is answered cleanly and leaves nothing stored.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "raw_connection.h"
#include "server_fixture.h"

namespace lumora::report::test {
namespace {

// Gives the request head of a DoData call up to and including the blank line, so that a test can
// write the body itself at its own pace. Text in extra must be whole header lines, each with its
// own line ending, since it stands directly before the blank line.
std::string soap_headers(const std::string& extra) {
  return "POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n"
         "SOAPAction: soapserver/soap:lmModule#DoData\r\n" +
         extra + "\r\n";
}

// A reply without a line ending comes back whole, and an empty one as an empty string, so a closed
// connection shows up as a failed comparison and not as an exception.
std::string status_line(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// Bodies that fit an ordinary HTTP request go through post(); tests that must control the length,
// the chunks or the pace of sending write to a RawConnection instead.
class HostileRequestTest : public ServerTest {
 protected:
  // Sends the body exactly as given. The read timeout turns a server that hangs into an empty
  // Result, which callers must test before they use it.
  httplib::Result post(const std::string& body) {
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(20, 0);
    return client.Post("/soap", {{"SOAPAction", std::string(kSoapAction)}}, body, "text/xml");
  }

  std::string valid_usage(const std::string& account) {
    return insert_version_elements(usage_record_message(record(account)), 1, 0);
  }

  // Sign-ups do not count as days, so this holds after sign_up() as well. ASSERT_TRUE leaves only
  // this helper: it guards the line after it, but the calling test goes on.
  void expect_nothing_stored() {
    EXPECT_EQ(store->count_days(), 0);
    const auto health = get("/health");
    ASSERT_TRUE(health) << "the server stopped answering";
    EXPECT_EQ(health->status, 200);
  }
};

// Alters valid messages at random and holds each answer against the store: a 200 must carry a
// result, while a refusal must carry none and leave the number of days as it was. The seed is new
// in every run and is printed on failure; putting that number in its place repeats the same
// changes.
TEST_P(HostileRequestTest, AFuzzOfDoDataBodiesIsAnsweredAndNeverLeavesAPartialRow) {
  const std::string account = sign_up();
  const std::string usage = valid_usage(account);
  const std::string signup =
      insert_version_elements(signup_message("anna", "anna@example.org"), 1, 0);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Pieces that open, close or break XML constructs, bytes that are not valid UTF-8, and scraps of
  // the number, time and pattern forms, so that changes reach the field checks as well as the XML
  // parser.
  const std::vector<std::string> tokens{"<",
                                        ">",
                                        "&",
                                        "&amp;",
                                        "]]>",
                                        "<![CDATA[",
                                        "<!DOCTYPE a>",
                                        "&#0;",
                                        "\xff\xfe",
                                        "<LM_CLIENT>1</LM_CLIENT>",
                                        "</m:DoData>",
                                        "\"",
                                        "99999",
                                        "-",
                                        ":",
                                        "A",
                                        "0X",
                                        "<?pi?>",
                                        "<!-- -->"};
  // Gives an index from 0 to n - 1. n must not be 0, since n - 1 would wrap round; this is why an
  // emptied body is refilled with a token before a position is picked in it.
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  int accepted = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    // Rounds 3, 7, 11 and so on start from the sign-up, which makes 100 of the 400.
    std::string body = round % 4 == 3 ? signup : usage;
    // One to four changes pile up on the same body: a byte overwritten, up to 20 bytes erased, a
    // token inserted or the tail cut off. erase stops at the end of the string, so a position near
    // the end needs no special care.
    for (int change = 0, changes = 1 + static_cast<int>(pick(4)); change < changes; ++change) {
      if (body.empty()) body = tokens[pick(tokens.size())];
      const std::size_t at = pick(body.size());
      switch (pick(4)) {
        case 0:
          body[at] = static_cast<char>(pick(256));
          break;
        case 1:
          body.erase(at, 1 + pick(20));
          break;
        case 2:
          body.insert(at, tokens[pick(tokens.size())]);
          break;
        default:
          body.resize(at);
          break;
      }
    }
    // Taken anew each round, because an accepted body in an earlier round may have added a day.
    const std::int64_t days_before = store->count_days();
    const auto reply = post(body);
    ASSERT_TRUE(reply) << "no answer to: " << body;
    const std::string result = dodata_result(reply->body);
    if (reply->status == 200) {
      EXPECT_FALSE(result.empty()) << body;
      ++accepted;
    } else {
      // SOAP faults are sent with status 500, so that counts as a proper refusal here, next to the
      // 4xx answers of HTTP; any other status fails.
      EXPECT_TRUE(reply->status == 500 || (reply->status >= 400 && reply->status < 500))
          << reply->status;
      EXPECT_EQ(result, "") << "a refusal the program would read as a result";
      EXPECT_EQ(store->count_days(), days_before) << "a refused body stored a day: " << body;
      ++refused;
    }
  }
  // Guards the test itself: if half the bodies or more got through, the changes would hardly be
  // testing the refusals.
  EXPECT_GT(refused, 200);
  // Whatever was taken is a whole day.
  for (const ReportedDay& d : store->days(std::stoll(account), "anna", 100)) {
    EXPECT_EQ(d.pattern.size(), 1440u);
    EXPECT_EQ(d.pattern.find_first_not_of("ALX"), std::string::npos);
  }
  const auto health = get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  // The number varies with the seed, so it is recorded in the test report and not checked.
  RecordProperty("accepted", accepted);
}

TEST_P(HostileRequestTest, AnEntityBombIsRefusedAndNothingIsStored) {
  const std::string account = sign_up();
  std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    bomb += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      bomb += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    bomb += "\">";
  }
  const std::string usage = valid_usage(account);
  // desk7 is 5 characters long, and the reference takes its place as the machine name. Expanded in
  // full, that name would hold 10^9 copies of lol.
  bomb += "]>" + usage.substr(0, usage.find("desk7")) + "&lol9;" +
          usage.substr(usage.find("desk7") + 5);
  const auto reply = post(bomb);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 500);
  // The wording shows that the declaration itself was refused, and not the machine name at some
  // later check.
  EXPECT_NE(
      reply->body.find("<faultstring>document type declarations are not accepted</faultstring>"),
      std::string::npos)
      << reply->body;
  expect_nothing_stored();
}

// Only well-formed XML is taken: a reference to an entity no one declared is a fault, while
// every reference XML defines, CDATA and comments read as they always did.
TEST_P(HostileRequestTest, AReferenceToAnUndeclaredEntityIsRefusedAndNothingIsStored) {
  const std::string account = sign_up();
  const std::string usage = valid_usage(account);
  // Puts XML source text, not escaped, in place of the machine name in a fresh copy, so the cases
  // differ from a valid message in that one value.
  auto with_machine = [&](const std::string& machine) {
    std::string body = usage;
    return body.replace(body.find("desk7"), 5, machine);
  };
  // Besides undeclared names and loose ampersands, these are character references XML does not
  // allow: 0, the surrogate D800, a capital X, and 1114112, one past the last code point.
  for (const std::string& machine :
       std::vector<std::string>{"&foo;", "desk&foo;7", "desk & 7", "desk&amp", "&#0;", "&#xD800;",
                                "&#X41;", "&#1114112;", "&#;", "&;"}) {
    const auto reply = post(with_machine(machine));
    ASSERT_TRUE(reply) << machine;
    EXPECT_EQ(reply->status, 500) << machine;
    EXPECT_EQ(dodata_result(reply->body), "") << machine;
    EXPECT_NE(reply->body.find("<faultstring>the body is not well-formed XML"), std::string::npos)
        << machine << ": " << reply->body;
  }
  std::string in_attribute = usage;
  // 11 is the length of the tag without its closing bracket, so the attribute lands inside the
  // start tag.
  in_attribute.insert(in_attribute.find("<LM_MACHINE>") + 11, " kind=\"&foo;\"");
  const auto attribute_reply = post(in_attribute);
  ASSERT_TRUE(attribute_reply);
  EXPECT_EQ(attribute_reply->status, 500) << attribute_reply->body;
  expect_nothing_stored();

  // Pairs the XML source with the machine name it must turn into. The first row has the five
  // predefined entities, then A as decimal 65 and B as hexadecimal 42; CDATA keeps its text
  // literally, and a comment vanishes so that the two halves join.
  const struct {
    std::string written;
    std::string stored;
  } taken[] = {
      {"d&amp;&lt;&gt;&quot;&apos;&#65;&#x42;", "d&<>\"'AB"},
      {"<![CDATA[&foo;]]>", "&foo;"},
      {"desk<!-- &foo; -->7", "desk7"},
  };
  for (const auto& t : taken) {
    const auto reply = post(with_machine(t.written));
    ASSERT_TRUE(reply) << t.written;
    EXPECT_EQ(reply->status, 200) << t.written << ": " << reply->body;
    EXPECT_TRUE(usage_accepted(dodata_result(reply->body))) << t.written;
    const auto days = store->days(std::stoll(account), "anna", 10);
    // The pointer difference is the row's index, so one, two and then three days are expected.
    // Account, logon and date are the same throughout, so the differing machine name alone must
    // keep the days apart.
    ASSERT_EQ(days.size(), 1u + static_cast<std::size_t>(&t - taken)) << t.written;
    bool found = false;
    for (const ReportedDay& d : days) found = found || d.machine == t.stored;
    EXPECT_TRUE(found) << t.written;
  }
}

TEST_P(HostileRequestTest, AHundredMegabyteBodyIsRefusedBeforeItIsRead) {
  RawConnection connection(server->port());
  const std::size_t size = 100u * 1024 * 1024;
  ASSERT_TRUE(connection.write(soap_headers("Content-Length: " + std::to_string(size) + "\r\n")));
  // The server answers at once and closes; the sender may get only part of it out.
  const std::string chunk(1024 * 1024, 'A');
  // Counts whole chunks that were written. How many fit depends on socket buffers, so the test
  // asks only that it is less than everything.
  std::size_t sent = 0;
  while (sent < size && connection.write(chunk)) sent += chunk.size();
  EXPECT_LT(sent, size) << "the server read the whole body";
  EXPECT_EQ(status_line(connection.read_all()), "HTTP/1.1 413 Payload Too Large");
  expect_nothing_stored();
}

TEST_P(HostileRequestTest, AnEndlessChunkedBodyIsCutOffAtTheLimit) {
  RawConnection connection(server->port());
  ASSERT_TRUE(connection.write(soap_headers("Transfer-Encoding: chunked\r\n")));
  // A chunk is its length in hexadecimal, a line ending, the data and another line ending. 10000
  // in hexadecimal is 65536 bytes, so 1600 chunks make 100 MB, and as no chunk of length 0 is
  // sent, the body never announces its end.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'A') + "\r\n";
  int chunks = 0;
  while (chunks < 1600 && connection.write(chunk)) ++chunks;  // up to 100 MB
  EXPECT_LT(chunks, 1600);
  EXPECT_EQ(status_line(connection.read_all()), "HTTP/1.1 413 Payload Too Large");
  expect_nothing_stored();
}

TEST_P(HostileRequestTest, ASlowSenderIsCutOffWhileOthersAreServed) {
  // The fixture's server is stopped first so that the new one starts with the short time limit.
  server.reset();
  options.request_time_limit = std::chrono::milliseconds(400);
  start();
  const std::string account = sign_up();
  const std::string body = valid_usage(account);
  RawConnection slow(server->port());
  ASSERT_TRUE(slow.write(soap_headers("Content-Length: " + std::to_string(body.size()) + "\r\n")));
  std::thread dripping([&] {
    // At one byte every 50 ms about eight bytes go out within the 400 ms. Since data keeps
    // arriving, a timeout on single reads would not end this; the limit has to cover the request
    // as a whole. The loop also ends when a write fails.
    for (std::size_t i = 0; i < body.size() && slow.write(body.substr(i, 1)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  // Meanwhile another user's upload goes through.
  const std::string other = sign_up("bert");
  // Up to the join the checks are EXPECT and not ASSERT: an early return would destroy a thread
  // that can still be joined, which ends the whole program.
  UsageRecord bert = record(other);
  bert.logon = "bert";
  EXPECT_TRUE(usage_accepted(send(usage_record_message(bert))));
  const std::string reply = slow.read_all();
  dripping.join();
  EXPECT_EQ(status_line(reply), "HTTP/1.1 408 Request Timeout");
  EXPECT_TRUE(store->days(std::stoll(account), "anna", 10).empty());
}

TEST_P(HostileRequestTest, AForgedAccountNumberIsRefusedAndNothingIsStored) {
  // A real account exists, so the refusals below are about the number and not about an empty
  // store.
  sign_up();
  for (const std::string forged : {"123456789012345", "1", "999999999999999"}) {
    EXPECT_EQ(send(usage_record_message(record(forged))), "") << forged;
  }
  // Sent once more through post(), which shows the HTTP status and the fault text.
  const auto reply = post(valid_usage("123456789012345"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 500);
  EXPECT_NE(reply->body.find("unknown account"), std::string::npos);
  expect_nothing_stored();
}

TEST_P(HostileRequestTest, AReportAddressWithAWrongScrambleIsRefused) {
  const std::string account = sign_up();
  ASSERT_TRUE(usage_accepted(send(usage_record_message(record(account)))));
  const std::string good = report_path(account);
  const std::string stamp = percent_encode_query_value(clsFunctions::f_encode("6-Feb-2011 9:7"));
  const std::string logon = percent_encode_query_value(clsFunctions::f_encode("anna"));
  // A valid address has the account in p1, the logon in p2 and the time in p3, each put through
  // f_encode. The rows leave a value in the clear, use f_decode in its place, or drop or repeat a
  // parameter.
  for (const std::string& bad : std::vector<std::string>{
           "/report?p1=" + account + "&p2=" + logon + "&p3=" + stamp,  // the number in the clear
           "/report?p1=" + clsFunctions::f_decode(account) + "&p2=" + logon + "&p3=" + stamp,
           "/report?p1=" + clsFunctions::f_encode(account) + "&p2=" + logon +
               "&p3=6-Feb-2011%209%3A7",
           "/report?p1=" + clsFunctions::f_encode(account) + "&p2=" + logon,
           good + "&p1=" + clsFunctions::f_encode("999999999999999"),  // two account numbers
           std::string("/report"),
           "/report?p1=%00&p2=%00&p3=%00",
       }) {
    const auto page = get(bad);
    ASSERT_TRUE(page) << bad;
    EXPECT_EQ(page->status, 400) << bad;
    EXPECT_NE(page->body.find("This report address is not valid."), std::string::npos) << bad;
  }
  // Fetched last, to show that the same account and stored day do give a page and the refusals
  // came from the altered addresses.
  const auto page = get(good);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST_P(HostileRequestTest, OtherMethodsPathsAndContentTypesGetAnHttpRefusal) {
  httplib::Client client("127.0.0.1", server->port());
  EXPECT_EQ(client.Get("/soap")->status, 404);
  EXPECT_EQ(client.Post("/report", "x", "text/plain")->status, 404);
  // The bodies are valid, so only the headers can be at fault. This request has no SOAPAction
  // either, yet gets 415, so the content type is checked first.
  EXPECT_EQ(client.Post("/soap", valid_usage(sign_up()), "application/json")->status, 415);
  EXPECT_EQ(client.Post("/soap", valid_usage(sign_up()), "text/xml")->status, 500)
      << "no SOAPAction";
  expect_nothing_stored();
}

LUMORA_BOTH_STORES(HostileRequestTest);

}  // namespace
}  // namespace lumora::report::test
