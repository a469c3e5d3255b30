// The sign-up request and the address of the online report.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "lumora_version.h"
#include "online_test_engine.h"
#include "persistence/clsRegistry.h"

namespace lumora::test {
namespace {

// Each test starts with an engine on account 130 and three stored days. The base fixture supplies
// the server, the simulated clock and the stores, so a test only scripts a reply and then compares
// what the engine, the registry and the day rows hold.
class SignupTest : public OnlineEngineTest {
 protected:
  std::string config_01() const {
    return clsRegistry(world_.folder.hives())
        .GetStringSetting(HKEY_LOCAL_MACHINE, "Quarnel\\Lumora", "Configuration", "config_01",
                          "<none>");
  }

  void SetUp() override {
    OnlineEngineTest::SetUp();
    make_engine("130");
    engine_->name_logon = "anna";
    // The first field is the row's client: 0 for a day without an account, 130 for the engine's
    // own, 55 for another user on another machine. The three differ so that a test can see which
    // rows a sign-up changed.
    insert_day({0, "desk7", "anna", 2011, 2, 3, std::string(1440, 'X')});
    insert_day({130, "desk7", "anna", 2011, 2, 4, std::string(1440, 'X')});
    insert_day({55, "laptop", "other", 2011, 2, 4, std::string(1440, 'X')});
  }
};

TEST_F(SignupTest, ANumberRepliedBecomesTheClientOfEveryStoredDay) {
  server_.reply_with({200, "text/xml", dodata_response("4711")});
  std::string email = "anna&co@example.org";
  EXPECT_EQ(engine_->web_new(email), 4711.0);
  EXPECT_EQ(engine_->name_internet, "4711");
  EXPECT_EQ(config_01(), "4711");
  // This covers the row of "other" too, which held 55: the update is limited neither to the
  // logged-on user nor to rows without a client.
  for (const PatternRow& d : stored_days()) EXPECT_EQ(d.client, 4711) << d.machine << d.day;

  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/register");
  EXPECT_EQ(requests[0].header("SOAPAction"), "soapserver/soap:lmModule#DoData");
  // LM1 is name_logon and LM3 the address, whose & must arrive as &amp; or the body would not be
  // well-formed XML. The version is put together from the constants, so a new version number does
  // not break the comparison.
  EXPECT_EQ(requests[0].body,
            "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP:Header></SOAP:Header><SOAP:Body>"
            "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">"
            "<LM1>anna</LM1><LM2>01-Jan-2040</LM2><LM3>anna&amp;co@example.org</LM3>"
            "<LMV></LMV><LM_VERSION>" +
                std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
                "</LM_VERSION></m:DoData></SOAP:Body></SOAP:Envelope>");
}

TEST_F(SignupTest, AnythingButANumberMakesNoAccount) {
  // A lenient parser such as std::stod would read "-1", "12.5" and "+12" as numbers; these cases
  // pin that the engine refuses them like letters or a fault.
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"minus one", dodata_response("-1")},
      {"empty result", dodata_response("")},
      {"letters", dodata_response("abc")},
      {"a fraction", dodata_response("12.5")},
      {"a signed number", dodata_response("+12")},
      {"a fault", "<SOAP:Envelope><SOAP:Body><SOAP:Fault/></SOAP:Body></SOAP:Envelope>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before left "0" here, so without this line the check below would pass even if
    // web_new did not touch the account.
    engine_->name_internet = "130";
    server_.reply_with({200, "text/xml", c.body});
    std::string email = "anna@example.org";
    EXPECT_EQ(engine_->web_new(email), 0.0);
    EXPECT_EQ(engine_->name_internet, "0");
    EXPECT_EQ(config_01(), "0");
    std::map<std::string, std::int64_t> clients;
    // The key joins user and day of the month, "anna" and 3 giving "anna3", because anna has two
    // rows. The expected clients are those from SetUp: a refused sign-up resets the account but
    // leaves the stored days alone.
    for (const PatternRow& d : stored_days()) clients[d.user + std::to_string(d.day)] = d.client;
    EXPECT_EQ(clients,
              (std::map<std::string, std::int64_t>{{"anna3", 0}, {"anna4", 130}, {"other4", 55}}));
  }
}

TEST_F(SignupTest, AnUnreachableServiceMakesNoAccount) {
  RefusingAddress refusing;
  engine_->web_URL_register = refusing.url();
  std::string email = "anna@example.org";
  EXPECT_EQ(engine_->web_new(email), 0.0);
  EXPECT_EQ(engine_->name_internet, "0");
  engine_->web_URL_register.clear();
  // Set again so that the second "0" comes from the call with no address and not from the refused
  // connection before it.
  engine_->name_internet = "130";
  EXPECT_EQ(engine_->web_new(email), 0.0);
  EXPECT_EQ(engine_->name_internet, "0");
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(SignupTest, AFailureAfterAGoodReplyGivesZeroButKeepsTheNumber) {
  server_.reply_with({200, "text/xml", dodata_response("4711")});
  {
    // The block closes this connection before web_new opens the database. With the table renamed,
    // the reply is good but updating the days fails, which gives the result 0.0 while the number
    // already taken from the reply stays.
    SQLite::Database db(live_database(), SQLite::OPEN_READWRITE);
    db.exec("ALTER TABLE tbl_pattern RENAME TO tbl_elsewhere");
  }
  std::string email = "anna@example.org";
  EXPECT_EQ(engine_->web_new(email), 0.0);
  EXPECT_EQ(engine_->name_internet, "4711");
}

TEST_F(SignupTest, ARequestUnderWayLeavesTheHeartbeatRunningAndCanBeAbandoned) {
  TricklingServer slow(dodata_response("4711"), std::chrono::seconds(1));
  engine_->web_URL_register = slow.url("/register");
  engine_->web_new_start("anna@example.org");
  // The request runs beside the test in real time, which the simulated clock_ does not move, hence
  // steady_clock. The ten seconds only bound the wait: if no request arrives, the assertion after
  // the loop fails instead of the test hanging.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (slow.bodies().empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(slow.bodies().size(), 1u);
  EXPECT_NE(slow.bodies()[0].find("<LM3>anna@example.org</LM3>"), std::string::npos);

  // Two minutes of heartbeats with typing while no answer has come.
  for (int second = 0; second < 120; ++second) {
    clock_.advance(1);
    engine_->settings_tick(1);
    EXPECT_EQ(engine_->web_new_result(), std::nullopt);
  }
  // Character 541 of the pattern is the minute 09:01; an 'A' there shows that the ticks went on
  // recording while the request was open.
  EXPECT_EQ(engine_->usage_get_pattern()[9 * 60 + 1], 'A');

  // Abandoned: nothing is stored and the service sees the connection close.
  engine_->web_new_cancel();
  // An abandoned request has no result at all, unlike a refused one, which gives 0.0 and writes
  // "0" to the account and to config_01.
  EXPECT_EQ(engine_->web_new_result(), std::nullopt);
  EXPECT_EQ(engine_->name_internet, "130");
  EXPECT_EQ(config_01(), "<none>");
  const auto closed_by = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (slow.open_connections() > 0 && std::chrono::steady_clock::now() < closed_by) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(slow.open_connections(), 0);
  // Fewer bytes than the whole reply means that the connection was cut during the answer and did
  // not end because the answer was complete.
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
  for (const PatternRow& d : stored_days()) EXPECT_NE(d.client, 4711);
}

TEST_F(SignupTest, AStartedRequestGivesItsAnswerOnceWithEverythingStored) {
  server_.reply_with({200, "text/xml", dodata_response("4711")});
  engine_->web_new_start("anna@example.org");
  std::optional<double> answer;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The loop tests whether the optional holds a value, not the value itself, so an answer of 0.0
  // would end the wait as well.
  while (!(answer = engine_->web_new_result()) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(answer, 4711.0);
  EXPECT_EQ(engine_->web_new_result(), std::nullopt) << "the answer is given once";
  EXPECT_EQ(engine_->name_internet, "4711");
  EXPECT_EQ(config_01(), "4711");
  for (const PatternRow& d : stored_days()) EXPECT_EQ(d.client, 4711);
}

// The query values of a report address, percent-decoded.
std::map<std::string, std::string> query_values(const std::string& address) {
  std::map<std::string, std::string> values;
  // Without a '?' find gives npos, and npos + 1 wraps to 0, so the whole text is then read as the
  // query.
  const std::string query = address.substr(address.find('?') + 1);
  std::size_t from = 0;
  // The <= gives a query that ends in '&' one more round with an empty pair. That adds an entry
  // with an empty name, which a check on the number of values notices.
  while (from <= query.size()) {
    std::size_t end = query.find('&', from);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(from, end - from);
    const std::size_t equals = pair.find('=');
    std::string value;
    for (std::size_t i = equals + 1; i < pair.size(); ++i) {
      if (pair[i] == '%') {
        // "%26" becomes 0x26, the '&'. Adding 2 here and 1 in the loop header steps over all three
        // characters.
        value += static_cast<char>(std::stoi(pair.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        value += pair[i];
      }
    }
    values[pair.substr(0, equals)] = value;
    from = end + 1;
  }
  return values;
}

TEST_F(SignupTest, ReportAddressCarriesTheScrambledAccountUserAndTime) {
  clock_.set({2011, 2, 5, 9, 7, 42});
  engine_->web_URL_authenticate = "https://reports.example.org/report.asp";
  engine_->name_internet = "4711";
  // Each special character here has a meaning in an address: a bare & would split the value, #
  // would end the query and % would start an escape.
  engine_->name_logon = "R&D anna#1 50%";
  const std::string address = engine_->web_URL_report();
  ASSERT_EQ(address.rfind("https://reports.example.org/report.asp?p1=", 0), 0u) << address;
  // Only the three separators of the query remain as they are.
  EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 2) << address;
  EXPECT_EQ(address.find('#'), std::string::npos) << address;
  EXPECT_EQ(address.find(' '), std::string::npos) << address;

  const auto values = query_values(address);
  ASSERT_EQ(values.size(), 3u) << address;
  // The order of undoing matters: query_values has removed the percent escapes, and only then can
  // f_decode restore the text.
  EXPECT_EQ(clsFunctions::f_decode(values.at("p1")), "4711");
  EXPECT_EQ(clsFunctions::f_decode(values.at("p2")), "R&D anna#1 50%");
  // Day, hour and minute carry no leading zeros and the seconds are dropped, so 09:07:42 reads
  // "9:7".
  EXPECT_EQ(clsFunctions::f_decode(values.at("p3")), "5-Feb-2011 9:7");
  EXPECT_NE(values.at("p1"), "4711") << "the values are scrambled";

  clock_.set({2011, 12, 31, 23, 59, 0});
  EXPECT_EQ(clsFunctions::f_decode(query_values(engine_->web_URL_report()).at("p3")),
            "31-Dec-2011 23:59");

  engine_->web_URL_authenticate.clear();
  EXPECT_EQ(engine_->web_URL_report().rfind("?p1=", 0), 0u);
}

TEST_F(SignupTest, ReportAddressIsEmptyWithoutAnAccount) {
  engine_->web_URL_authenticate = "https://reports.example.org/report.asp";
  // The "0" is what a refused sign-up leaves behind; text that is no number and a negative number
  // count as no account too, even with an address configured.
  for (const char* client : {"0", "abc", "", "-5"}) {
    engine_->name_internet = client;
    EXPECT_EQ(engine_->web_URL_report(), "") << client;
  }
}

}  // namespace
}  // namespace lumora::test
