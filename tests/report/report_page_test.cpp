/*
 * Checks the two halves of showing a report: decoding the three scrambled query values, and
 * rendering received days as HTML. Neither half needs a server or a store; the tests build the
 * query and the days in memory and search the returned text for fragments. The checks therefore
 * depend on the exact markup, down to attribute order and the x position of a pattern cell.
 */
#include "report/report_page.h"

#include <gtest/gtest.h>

#include "online/report_address.h"
#include "util/clsFunctions.h"

namespace lumora::report {
namespace {

// Builds a day whose times and pattern are fixed; only date, usage, limit and machine vary. The
// usage figure is not derived from the pattern, so the two can differ.
ReportedDay day(const std::string& date, int usage, int limit,
                const std::string& machine = "desk7") {
  ReportedDay d;
  d.machine = machine;
  d.date = date;
  d.first_minute = 8 * 60 + 5;
  d.last_minute = 17 * 60 + 30;
  d.usage_minutes = usage;
  d.usage_threshold = limit;
  d.logon_minutes = 500;
  // One letter per minute from midnight: 485 is 8:05, 20 minutes of use end at 8:25, 100 without
  // use end at 10:05, and the last 835 bring the length to 1440.
  d.pattern =
      std::string(485, 'X') + std::string(20, 'A') + std::string(100, 'L') + std::string(835, 'X');
  return d;
}

TEST(ReportQuery, UndoesTheProgramsScrambling) {
  const auto q =
      decode_report_query(clsFunctions::f_encode("123456789012345"), clsFunctions::f_encode("anna"),
                          clsFunctions::f_encode("5-Feb-2011 9:7"));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->account, 123456789012345);
  EXPECT_EQ(q->logon, "anna");
  EXPECT_EQ(q->stamp, "5-Feb-2011 9:7");
}

TEST(ReportQuery, RefusesValuesThatDoNotUnscramble) {
  const std::string p1 = clsFunctions::f_encode("123456789012345");
  const std::string p2 = clsFunctions::f_encode("anna");
  const std::string p3 = clsFunctions::f_encode("5-Feb-2011 9:7");
  EXPECT_FALSE(decode_report_query("123456789012345", p2, p3))
      << "the account number sent in the clear";
  // Scrambling and unscrambling are not interchangeable: a number run through f_decode instead of
  // f_encode must not pass as an account.
  EXPECT_FALSE(decode_report_query(clsFunctions::f_decode("123456789012345"), p2, p3))
      << "scrambled the wrong way";
  EXPECT_FALSE(decode_report_query(p1, "", p3));
  EXPECT_FALSE(decode_report_query(p1, p2, "5-Feb-2011 9:7")) << "a stamp in the clear";
  // This one unscrambles properly but is no date, so the stamp's form is checked after decoding;
  // likewise the account 0 below is a number but not an accepted one.
  EXPECT_FALSE(decode_report_query(p1, p2, clsFunctions::f_encode("yesterday")));
  EXPECT_FALSE(decode_report_query(clsFunctions::f_encode("0"), p2, p3));
}

TEST(ReportPage, ShowsUsagePerDayWithTheLimitThePatternAndTheActiveTimes) {
  const ReportQuery q{123456789012345, "anna", "6-Feb-2011 9:7"};
  // With a limit of 240, the day of 250 minutes gets the extra class "over" and the day of 20 does
  // not.
  const std::string html =
      render_report(q, {day("2011-02-06", 250, 240), day("2011-02-05", 20, 240)});
  EXPECT_NE(html.find("<meta name=\"viewport\""), std::string::npos) << "readable on a phone";
  EXPECT_NE(html.find("Sun 6 Feb 2011"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"usage over\">250</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"usage\">20</td>"), std::string::npos);
  EXPECT_NE(html.find("8:05"), std::string::npos);
  EXPECT_NE(html.find("17:30"), std::string::npos);
  EXPECT_NE(html.find("<polyline"), std::string::npos) << "the limit line";
  // The pattern in ten-minute cells: use from 8:05 to 8:25 fills 8:10 to 8:20 wholly and
  // half of the cells on either side; 8:25 to 10:04 ran without use.
  const auto cell = [&](int minute) {
    // A cell is 4 units wide after a margin of 1, so 8:00 is 480 / 10 * 4 + 1 = 193 and 10:10 is
    // 245. The first match suffices because both days carry the same pattern. A missing cell gives
    // the empty text.
    const auto at = html.find("<rect x=\"" + std::to_string(1 + minute / 10 * 4) + "\"");
    return at == std::string::npos ? std::string() : html.substr(at, html.find("/>", at) - at);
  };
  // Minutes 485 to 489 are used, five of this cell's ten, which gives 0.65; the next cell has all
  // ten and gives 1.00.
  EXPECT_NE(cell(8 * 60).find("fill-opacity=\"0.65\""), std::string::npos) << cell(8 * 60);
  EXPECT_NE(cell(8 * 60 + 10).find("fill-opacity=\"1.00\""), std::string::npos)
      << cell(8 * 60 + 10);
  EXPECT_NE(cell(9 * 60 + 50).find("fill=\"#9fc3ea\""), std::string::npos) << cell(9 * 60 + 50);
  EXPECT_EQ(cell(10 * 60 + 10), "") << "no data: no cell";
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("123456789012345"), std::string::npos)
      << "the account number is not repeated on the page";
}

TEST(ReportPage, EscapesEveryValueItShows) {
  const ReportQuery q{1, "<script>alert(1)</script>", "6-Feb-2011 9:7"};
  const std::string html = render_report(
      q,
      {day("2011-02-06", 10, 240, "a\"><img src=x onerror=alert(1)>"), day("2011-02-06", 5, 240)});
  // Markup comes in by both free texts, the logon and the machine name; the quote in the latter
  // would also end an attribute.
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&quot;&gt;&lt;img"), std::string::npos);
}

TEST(ReportPage, SaysSoWhenNoDayHasArrivedYet) {
  const std::string html = render_report({1, "anna", "6-Feb-2011 9:7"}, {});
  EXPECT_NE(html.find("No days have been received for anna yet"), std::string::npos);
}

}  // namespace
}  // namespace lumora::report
