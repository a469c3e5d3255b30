/*
 * Checks the text side of the exchange without any network. A usage record or a signup becomes
 * escaped elements inside the DoData frame, and insert_version_elements adds the version to the
 * finished message as a separate step. On the way back dodata_result takes the text out of a reply
 * and usage_accepted judges it. pattern_totals and hours_minutes_text work on minutes of the day,
 * 0 to 1439, and give the kind of figures and times a record carries.
 */
#include "online/soap_message.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

// dodata_message("") is exactly these two halves with nothing between them.
const std::string kFrameStart =
    "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<SOAP:Header></SOAP:Header><SOAP:Body>"
    "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">";
const std::string kFrameEnd = "</m:DoData></SOAP:Body></SOAP:Envelope>";

// The times and usage minutes agree with the pattern: 480 minutes X, 3 minutes A and 957 minutes X
// make 1440, and minutes 480 to 482 are 8:0 to 8:2.
UsageRecord sample_record() {
  UsageRecord r;
  r.client = "130";
  r.machine = "desk7";
  r.logon = "anna";
  r.date = "5-Feb-2011";
  r.time_first = "8:0";
  r.time_last = "8:2";
  r.usage_minutes = 3;
  r.usage_threshold = 240;
  r.logon_minutes = 5;
  r.pattern = "480X3A957X";
  return r;
}

TEST(SoapMessage, UsageRecordIsTheFrameAroundTheTenElementsInOrder) {
  // There are no version elements at this stage; they are added when the message is sent.
  EXPECT_EQ(usage_record_message(sample_record()),
            kFrameStart +
                "<LM_CLIENT>130</LM_CLIENT><LM_MACHINE>desk7</LM_MACHINE><LM_LOGON>anna</LM_LOGON>"
                "<LM_DATE>5-Feb-2011</LM_DATE><LM_TIME_FIRST>8:0</LM_TIME_FIRST>"
                "<LM_TIME_LAST>8:2</LM_TIME_LAST><LM_USAGE_MINUTES>3</LM_USAGE_MINUTES>"
                "<LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD><LM_LOGON_MINUTES>5</LM_LOGON_MINUTES>"
                "<LM_USAGE_PATTERN>480X3A957X</LM_USAGE_PATTERN>" +
                kFrameEnd);
}

TEST(SoapMessage, SignupRequestCarriesLogonFixedDateAndEmail) {
  EXPECT_EQ(
      signup_message("anna", "anna@example.org"),
      kFrameStart + "<LM1>anna</LM1><LM2>01-Jan-2040</LM2><LM3>anna@example.org</LM3>" + kFrameEnd);
}

TEST(SoapMessage, TextsAreWrittenAsCharacterData) {
  UsageRecord r = sample_record();
  r.machine = "a>b";
  r.logon = "R&D <lab>";
  const std::string message = usage_record_message(r);
  EXPECT_NE(message.find("<LM_MACHINE>a&gt;b</LM_MACHINE>"), std::string::npos);
  EXPECT_NE(message.find("<LM_LOGON>R&amp;D &lt;lab&gt;</LM_LOGON>"), std::string::npos);
  EXPECT_EQ(
      signup_message("x&y", "<a@b.c>"),
      kFrameStart + "<LM1>x&amp;y</LM1><LM2>01-Jan-2040</LM2><LM3>&lt;a@b.c&gt;</LM3>" + kFrameEnd);
  // Already escaped text is escaped again: the service gets back exactly what was given.
  EXPECT_EQ(xml_escape("&amp; \"q\" 'a'"), "&amp;amp; \"q\" 'a'");
  // For attribute values (the report page) the quotes go too, the single one as "&#39;".
  EXPECT_EQ(xml_escape("&amp; \"q\" 'a' <b>", Quotes::escaped),
            "&amp;amp; &quot;q&quot; &#39;a&#39; &lt;b&gt;");
}

TEST(SoapMessage, VersionElementsGoInFrontOfEveryDoDataEnd) {
  const std::string v = "<LMV></LMV><LM_VERSION>4.3</LM_VERSION>";
  EXPECT_EQ(version_elements(4, 3), v);
  EXPECT_EQ(insert_version_elements("<a></a>", 4, 3), "<a></a>");
  EXPECT_EQ(insert_version_elements("x</m:DoData>y</m:DoData>", 4, 3),
            "x" + v + "</m:DoData>y" + v + "</m:DoData>");
  // The end tag is searched for as exact text, so one in capitals or with a space before the
  // bracket gets no version elements.
  EXPECT_EQ(insert_version_elements("</M:DODATA></m:DoData >", 4, 3), "</M:DODATA></m:DoData >");
  EXPECT_EQ(insert_version_elements(dodata_message(""), 1, 0),
            kFrameStart + "<LMV></LMV><LM_VERSION>1.0</LM_VERSION>" + kFrameEnd);
}

TEST(SoapMessage, HoursAndMinutesHaveNoLeadingZeros) {
  const struct {
    int minute;
    const char* text;
  } cases[] = {{0, "0:0"}, {545, "9:5"}, {60, "1:0"}, {601, "10:1"}, {1439, "23:59"}};
  // 545 is 9 * 60 + 5 and gives "9:5"; 1439 is the last minute of a day.
  for (const auto& c : cases) EXPECT_EQ(hours_minutes_text(c.minute), c.text) << c.minute;
}

TEST(SoapMessage, PatternTotalsCountActiveAndLoggedOnMinutes) {
  std::string pattern(1440, 'X');
  PatternTotals none = pattern_totals(pattern);
  // Without any use the first and last minute are 0, which use in minute 0 alone gives as well.
  // Only usage_total tells the two apart.
  EXPECT_EQ(none.usage_first, 0);
  EXPECT_EQ(none.usage_last, 0);
  EXPECT_EQ(none.usage_total, 0);
  EXPECT_EQ(none.logon_total, 0);

  pattern.replace(479, 4, "LAAL");  // minutes 479..482
  pattern[545] = 'A';
  pattern[1439] = 'L';
  PatternTotals some = pattern_totals(pattern);
  // Only A counts as use, so the last used minute is 545 and not the L at 1439. The log-on total
  // takes both letters: 3 A and 3 L make 6.
  EXPECT_EQ(some.usage_first, 480);
  EXPECT_EQ(some.usage_last, 545);
  EXPECT_EQ(some.usage_total, 3);
  EXPECT_EQ(some.logon_total, 6);

  // A damaged row longer than a day counts only the day's minutes.
  PatternTotals damaged = pattern_totals(std::string(1440, 'L') + std::string(40000, 'A'));
  EXPECT_EQ(damaged.usage_total, 0);
  EXPECT_EQ(damaged.logon_total, 1440);
}

TEST(SoapMessage, AcceptanceIsDoneUnderscoreInAnyCase) {
  const struct {
    const char* result;
    bool accepted;
  } cases[] = {{"DONE_7", true}, {"done_12", true}, {"ok, Done_", true}, {"-1", false},
               {"", false},      {"done", false},   {"d one_", false},   {"4711", false}};
  // "done_" may stand anywhere in the result, but the underscore is required. The "-1" of a failed
  // send and a bare number are therefore not accepted.
  for (const auto& c : cases) EXPECT_EQ(usage_accepted(c.result), c.accepted) << c.result;
}

TEST(SoapMessage, ReplyResultIsTheTextOnTheResultPath) {
  const std::string envelope_start =
      "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP:Body>"
      "<m:DoDataResponse xmlns:m=\"urn:x\">";
  const std::string envelope_end = "</m:DoDataResponse></SOAP:Body></SOAP:Envelope>";
  auto wrap = [&](const std::string& inner) { return envelope_start + inner + envelope_end; };
  // Element names are compared with prefix and case as written, so soap:Envelope and dataresult do
  // not match. The first DataResult wins, text of nested elements is joined in, CDATA is taken
  // literally and outer white space is trimmed. The row cut at 150 characters still holds the
  // whole DataResult element, which ends at 147, but the document breaks off inside the next end
  // tag and so gives no result.
  const struct {
    std::string reply;
    std::string result;
  } cases[] = {
      {wrap("<DataResult>done_12</DataResult>"), "done_12"},
      {"<?xml version=\"1.0\"?>\n" + wrap("<DataResult>4711</DataResult>"), "4711"},
      {wrap("<DataResult></DataResult>"), ""},
      {wrap("<DataResult/>"), ""},
      {wrap("<DataResult>\n   </DataResult>"), ""},
      {wrap("<DataResult>\r\n  4711 \n</DataResult>"), "4711"},
      {wrap("<DataResult>a &amp; <b>b</b><![CDATA[<c>]]></DataResult>"), "a & b<c>"},
      {wrap("<Other>x</Other><DataResult>second</DataResult><DataResult>third</DataResult>"),
       "second"},
      {wrap("<dataresult>x</dataresult>"), ""},
      {"<soap:Envelope><soap:Body><m:DoDataResponse><DataResult>x</DataResult>"
       "</m:DoDataResponse></soap:Body></soap:Envelope>",
       ""},
      {"<SOAP:Envelope><SOAP:Body><SOAP:Fault><faultcode>SOAP:Server</faultcode>"
       "<faultstring>boom</faultstring></SOAP:Fault></SOAP:Body></SOAP:Envelope>",
       ""},
      {"done_12", ""},
      {"<html><body><h1>It works</h1></body></html>", ""},
      {wrap("<DataResult>done_12</DataResult>").substr(0, 150), ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dodata_result(c.reply), c.result) << c.reply;
}

// A reply that refers to an entity no one declared is not XML, whatever else it holds;
// every reference XML defines without a DTD reads as before.
TEST(SoapMessage, AReplyWithAnUndefinedReferenceHasNoResult) {
  const std::string start =
      "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP:Body>"
      "<m:DoDataResponse xmlns:m=\"urn:x\">";
  const std::string end = "</m:DoDataResponse></SOAP:Body></SOAP:Envelope>";
  auto wrap = [&](const std::string& inner) { return start + inner + end; };
  // One bad reference voids the whole reply, even in an attribute or a later element. A numeric
  // reference must name a character XML allows: 0 and the surrogate D800 are not, and 1114112 is
  // 0x110000, one past the last code point. The x of a hexadecimal reference must be lower case.
  // In CDATA, comments and processing instructions an ampersand starts no reference, so those rows
  // keep their result.
  const struct {
    std::string reply;
    std::string result;
  } cases[] = {
      {wrap("<DataResult>done_&foo;</DataResult>"), ""},
      {wrap("<DataResult>done_1</DataResult><Note>&foo;</Note>"), ""},
      {wrap("<DataResult a=\"&foo;\">done_1</DataResult>"), ""},
      {wrap("<DataResult>done_1 & more</DataResult>"), ""},
      {wrap("<DataResult>done_1&amp</DataResult>"), ""},
      {wrap("<DataResult>done_&#0;1</DataResult>"), ""},
      {wrap("<DataResult>done_&#xD800;1</DataResult>"), ""},
      {wrap("<DataResult>done_&#X31;</DataResult>"), ""},
      {wrap("<DataResult>done_&#1114112;</DataResult>"), ""},
      {wrap("<DataResult>done_&lt;&gt;&amp;&apos;&quot;&#49;&#x32;</DataResult>"), "done_<>&'\"12"},
      {wrap("<DataResult a=\"&amp;&#x41;\">done_1</DataResult>"), "done_1"},
      {wrap("<DataResult><![CDATA[done_&foo;]]></DataResult>"), "done_&foo;"},
      {wrap("<!-- &foo; --><DataResult>done_1</DataResult><?pi &foo;?>"), "done_1"},
  };
  for (const auto& c : cases) EXPECT_EQ(dodata_result(c.reply), c.result) << c.reply;
}

}  // namespace
}  // namespace lumora
