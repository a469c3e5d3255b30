/*
 * Feeds parse_dodata the messages built by the desktop program's own builders and checks the
 * fields that come out, then alters those messages and expects BadRequest. A usage record parses
 * to a UsageDay and a sign-up to a SignupRequest, both held in one variant. Replies are checked
 * the other way round, from dodata_reply back through dodata_result.
 */
#include "report/dodata_request.h"

#include <gtest/gtest.h>

#include <string>

#include "online/soap_message.h"

namespace lumora::report {
namespace {

// The message exactly as the desktop program puts it on the wire: its own builders and the
// version elements its transport adds.
std::string as_sent(const std::string& message) { return insert_version_elements(message, 1, 0); }

// The refusal cases search for these exact texts, so a value changed here must be changed there
// too. The logon needs XML escaping, and the run lengths 545 + 1 + 894 add up to 1440, the minutes
// of one day.
UsageRecord record() {
  return {"123456789012345", "desk7", "R&D <anna>", "5-Feb-2011", "9:5",
          "17:30",           301,     240,          480,          "545X1A894X"};
}

TEST(DoDataRequest, ReadsTheUsageRecordTheProgramSends) {
  const DoDataRequest parsed = parse_dodata(as_sent(usage_record_message(record())));
  // std::get throws if the message was taken for the other kind, so this line also checks which
  // kind was recognised.
  const UsageDay& day = std::get<UsageDay>(parsed);
  EXPECT_EQ(day.account, 123456789012345);
  EXPECT_EQ(day.machine, "desk7");
  EXPECT_EQ(day.logon, "R&D <anna>");
  EXPECT_EQ(day.iso_date(), "2011-02-05");
  EXPECT_EQ(day.first_minute, 9 * 60 + 5);
  EXPECT_EQ(day.last_minute, 17 * 60 + 30);
  EXPECT_EQ(day.usage_minutes, 301);
  EXPECT_EQ(day.usage_threshold, 240);
  EXPECT_EQ(day.logon_minutes, 480);
  ASSERT_EQ(day.pattern.size(), 1440u);
  // 545X fills offsets 0 to 544, so the single A stands at offset 545, which is minute 9:05, and
  // has an X on either side.
  EXPECT_EQ(day.pattern.substr(544, 3), "XAX");
  EXPECT_EQ(day.version, "1.0");
}

TEST(DoDataRequest, ReadsTheSignUpTheProgramSends) {
  const DoDataRequest parsed = parse_dodata(as_sent(signup_message("anna", "anna@example.org")));
  const SignupRequest& signup = std::get<SignupRequest>(parsed);
  EXPECT_EQ(signup.logon, "anna");
  EXPECT_EQ(signup.fixed_date, "01-Jan-2040");
  EXPECT_EQ(signup.email, "anna@example.org");
}

TEST(DoDataRequest, AMessageWithoutVersionElementsIsStillRead) {
  EXPECT_NO_THROW(parse_dodata(usage_record_message(record())));
}

TEST(DoDataRequest, RepliesAreWhatTheProgramReadsOnItsReplyPath) {
  EXPECT_EQ(dodata_result(dodata_reply("done_5-2-2011")), "done_5-2-2011");
  EXPECT_TRUE(usage_accepted(dodata_result(dodata_reply("done_5-2-2011"))));
  EXPECT_EQ(dodata_result(dodata_reply("123456789012345")), "123456789012345");
  // Markup characters must survive the round trip, so the reply has to escape them.
  EXPECT_EQ(dodata_result(dodata_reply("a<b&c")), "a<b&c");
  // A fault has no DataResult: the program counts it as not accepted and as no account.
  EXPECT_EQ(dodata_result(soap_fault("Client", "unknown account")), "");
}

struct BadBody {
  const char* what;
  std::string body;
};

// Changes the first match only, and throws when there is none, so that a case whose edit no longer
// applies cannot slip through as an unaltered message.
std::string with(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture: no " + from);
  return text.replace(at, from.size(), to);
}

class RefusedBody : public ::testing::TestWithParam<BadBody> {};

TEST_P(RefusedBody, IsABadRequest) {
  EXPECT_THROW(parse_dodata(GetParam().body), BadRequest) << GetParam().what;
}

// with() takes its text by value, so each case edits a copy and these two stay as built.
const std::string kUsage = as_sent(usage_record_message(record()));
const std::string kSignup = as_sent(signup_message("anna", "anna@example.org"));

// The pattern rows keep the total at 1440 where the total is not the point: 545X0A895X still adds
// up to a full day, so only the run of 0 can be refused, while 893 and 895 in the last run give
// 1439 and 1441. The last row renames both the opening and the closing tag, which keeps the XML
// well formed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBody,
    ::testing::Values(
        BadBody{"empty", ""}, BadBody{"not XML", "hello"},
        BadBody{"cut short", kUsage.substr(0, kUsage.size() / 2)},
        BadBody{"a DTD", "<!DOCTYPE x [<!ENTITY a \"b\">]>" + kUsage},
        BadBody{"another envelope namespace",
                with(kUsage, "http://schemas.xmlsoap.org/soap/envelope/", "urn:x")},
        BadBody{"another DoData namespace",
                with(kUsage, "urn:soapserver/soap:lmModule", "urn:other")},
        BadBody{"no body",
                "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"/>"},
        BadBody{"repeated element",
                with(kUsage, "<LM_MACHINE>", "<LM_MACHINE>a</LM_MACHINE><LM_MACHINE>")},
        BadBody{"missing element", with(kUsage, "<LM_LOGON_MINUTES>480</LM_LOGON_MINUTES>", "")},
        BadBody{"unknown element", with(kUsage, "<LMV>", "<LM_EXTRA>1</LM_EXTRA><LMV>")},
        BadBody{"element inside a value", with(kUsage, "desk7", "<b>desk7</b>")},
        BadBody{"account 0", with(kUsage, "123456789012345", "0")},
        BadBody{"account of 16 digits", with(kUsage, "123456789012345", "1234567890123456")},
        BadBody{"account with a sign", with(kUsage, "123456789012345", "-12")},
        BadBody{"account in letters", with(kUsage, "123456789012345", "12a")},
        BadBody{"empty machine", with(kUsage, "desk7", "")},
        BadBody{"control character in the logon", with(kUsage, "R&amp;D", "R&#1;D")},
        BadBody{"30 February", with(kUsage, "5-Feb-2011", "30-Feb-2011")},
        BadBody{"unknown month", with(kUsage, "5-Feb-2011", "5-Fev-2011")},
        BadBody{"two-digit year", with(kUsage, "5-Feb-2011", "5-Feb-11")},
        BadBody{"hour 24", with(kUsage, "17:30", "24:0")},
        BadBody{"minute 60", with(kUsage, "17:30", "17:60")},
        BadBody{"usage over a day", with(kUsage, ">301<", ">1441<")},
        BadBody{"negative threshold", with(kUsage, ">240<", ">-1<")},
        BadBody{"pattern short of a day", with(kUsage, "545X1A894X", "545X1A893X")},
        BadBody{"pattern longer than a day", with(kUsage, "545X1A894X", "545X1A895X")},
        BadBody{"pattern of another letter", with(kUsage, "545X1A894X", "545X1B894X")},
        BadBody{"pattern run of 0", with(kUsage, "545X1A894X", "545X0A895X")},
        BadBody{"pattern without a count", with(kUsage, "545X1A894X", "545XA895X")},
        BadBody{"pattern with a huge count", with(kUsage, "545X1A894X", "99999999999999999999X")},
        BadBody{"not an e-mail address", with(kSignup, "anna@example.org", "anna")},
        BadBody{"neither kind", with(with(kSignup, "<LM1>", "<LMX>"), "</LM1>", "</LMX>")}),
    [](const auto& row) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names and wants them
      // unique, so two descriptions must not differ in punctuation alone. "a DTD" becomes a_DTD.
      for (const char c : std::string(row.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(DoDataRequest, AnEntityBombIsRefusedWithoutBeingExpanded) {
  std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  // Each level names the one before it ten times: lol1 is ten copies of lol, and lol9 would be
  // 10^9 of them, from less than a kilobyte of declarations.
  for (int i = 1; i <= 9; ++i) {
    bomb += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      bomb += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    bomb += "\">";
  }
  bomb += "]>" + with(kUsage, "desk7", "&lol9;");
  EXPECT_THROW(parse_dodata(bomb), BadRequest);
  // Without the DTD the entity is undeclared: refused, never expanded to a billion "lol"s.
  EXPECT_THROW(parse_dodata(with(kUsage, "desk7", "&lol9;")), BadRequest);
}

TEST(DoDataRequest, ExpandsTheRunLengthFormTheProgramWrites) {
  EXPECT_EQ(expand_pattern("1440X"), std::string(1440, 'X'));
  // 480 + 3 + 957 = 1440, again exactly one day.
  EXPECT_EQ(expand_pattern("480X3A957L"), std::string(480, 'X') + "AAA" + std::string(957, 'L'));
  EXPECT_THROW(expand_pattern(""), BadRequest);
}

}  // namespace
}  // namespace lumora::report
