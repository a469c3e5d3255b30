/*
 * Pins down how numbers are rounded, divided, read from text and written back. Reading comes in
 * three forms that must agree for each input of the table: an optional value, a yes or no, and a
 * conversion that throws ConversionError. One test changes the process-wide locale and has to put
 * it back before later tests run.
 */
#include "util/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "util/twips.h"

namespace lumora {
namespace {

// The windows' designed geometry: 15 twips a pixel, to the nearest pixel, halves away from 0.
TEST(Twips, LengthsBecomeTheNearestWholePixel) {
  const struct {
    int twips, pixels;
  } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {120, 8}, {4035, 269}, {-8, -1}};
  // Fifteen is odd, so no whole number of twips falls exactly on a half: 22 / 15 is 1.47 and gives
  // 1, 23 / 15 is 1.53 and gives 2.
  for (const auto& c : cases) EXPECT_EQ(twips_to_pixels(c.twips), c.pixels) << c.twips;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value, even, whole, floor;
  } cases[] = {
      {2.5, 2, 2, 2},    {3.5, 4, 3, 3},   {-2.5, -2, -2, -3}, {-3.5, -4, -3, -4},
      {0.5, 0, 0, 0},    {1.5, 2, 1, 1},   {2.7, 3, 2, 2},     {-2.7, -3, -2, -3},
      {2.4999, 2, 2, 2}, {-0.4, 0, 0, -1}, {7, 7, 7, 7},       {86399.6, 86400, 86399, 86399},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // -2.5 sets the floor apart, -3 against -2 for the other two; -3.5 sets the cut-off value
    // apart, -3 against -4.
    EXPECT_EQ(round_half_even(c.value), c.even);
    EXPECT_EQ(whole_part(c.value), c.whole);
    EXPECT_EQ(floor_value(c.value), c.floor);
  }
}

TEST(IntegerDivision, TruncatesTowardZeroAndKeepsTheDividendsSign) {
  EXPECT_EQ(int_div(7, 2), 3);
  EXPECT_EQ(int_div(-7, 2), -3);
  EXPECT_EQ(int_rem(-7, 2), -1);
  EXPECT_EQ(int_rem(7, -2), 1);
  EXPECT_EQ(int_rem(-30, 60), -30);
  // The true quotient, 2^63, does not fit in a long long and the plain C++ division would be
  // undefined, so this pair must be caught before dividing.
  EXPECT_EQ(int_div(std::numeric_limits<long long>::min(), -1),
            std::numeric_limits<long long>::min());
  EXPECT_EQ(int_rem(std::numeric_limits<long long>::min(), -1), 0);
  EXPECT_THROW(int_div(1, 0), std::domain_error);
  EXPECT_THROW(int_rem(1, 0), std::domain_error);
}

TEST(NumericText, AcceptsDecimalNumbersOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"0", 0.0},      {"600", 600.0},       {"0600", 600.0}, {" 42 ", 42.0},  {"\t-7\t", -7.0},
      {"+3", 3.0},     {"2.5", 2.5},         {".5", 0.5},     {"5.", 5.0},     {"-0.25", -0.25},
      {"1e3", 1000.0}, {"1.5E-2", 0.015},    {"2e+2", 200.0}, {"1e-400", 0.0}, {"-0", 0.0},
      {"", {}},        {"   ", {}},          {"-", {}},       {".", {}},       {"+.", {}},
      {"1.2.3", {}},   {"1e", {}},           {"e5", {}},      {"1e+", {}},     {"abc", {}},
      {"12a", {}},     {"1 2", {}},          {"- 5", {}},     {"1,000", {}},   {"0x1A", {}},
      {"inf", {}},     {"-infinity", {}},    {"nan", {}},     {"1e400", {}},   {"++1", {}},
      {"1\n", {}},     {"\xef\xbc\x91", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // An empty optional in the table means refused. 1e-400 is too small for a double yet reads as
    // 0, while 1e400 is refused.
    EXPECT_EQ(parse_number(c.text), c.value);
    EXPECT_EQ(is_numeric(c.text), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(to_number(c.text), *c.value);
    } else {
      EXPECT_THROW(to_number(c.text), ConversionError);
    }
  }
}

// A C++ locale that writes and reads a decimal comma, as many European ones do.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumericText, IgnoresTheUsersLocale) {
  // The locale object takes ownership of the facet and deletes it, so the bare new needs no
  // matching delete.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // The C library's own locale too, where one with a decimal comma is installed.
  const std::string c_previous = std::setlocale(LC_NUMERIC, nullptr);
  // French is tried only when German is missing; with neither, the C locale stays as it was and
  // the C++ one alone is tested.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_EQ(parse_number("2.5"), 2.5);
  EXPECT_EQ(parse_number("1234.5"), 1234.5);
  EXPECT_FALSE(is_numeric("2,5"));
  EXPECT_FALSE(is_numeric("1.234,5"));
  EXPECT_EQ(number_text(2.5), "2.5");
  EXPECT_EQ(number_text(1234567), "1234567");
  // c_previous is a copy because a later setlocale call may overwrite the string it returned.
  // Failed EXPECTs do not leave the test, so both locales are still restored.
  std::setlocale(LC_NUMERIC, c_previous.c_str());
  std::locale::global(previous);
}

TEST(NumericText, SixteenBitWholeNumbersRoundHalfToEvenAndMustFit) {
  EXPECT_EQ(to_int16("600"), 600);
  EXPECT_EQ(to_int16(" -32768 "), -32768);
  EXPECT_EQ(to_int16("32767.4"), 32767);
  EXPECT_EQ(to_int16("2.5"), 2);
  EXPECT_EQ(to_int16("3.5"), 4);
  // Rounding comes before the range check: 32767.4 becomes 32767 and fits, 32767.5 goes to the
  // even 32768 and does not.
  EXPECT_THROW(to_int16("32767.5"), ConversionError);
  EXPECT_THROW(to_int16("40000"), ConversionError);
  EXPECT_THROW(to_int16("-32769"), ConversionError);
  EXPECT_THROW(to_int16(""), ConversionError);
  try {
    to_int16("6oo");
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_NE(std::string(error.what()).find("6oo"), std::string::npos) << error.what();
  }
}

TEST(NumberText, WritesPlainDecimalsThatReadBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {60, "60"},
      {0, "0"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {-7, "-7"},
      {0.1, "0.1"},
      {1e20, "100000000000000000000"},
      {0.015, "0.015"},
      {123456789.25, "123456789.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_text(c.value), c.text);
    EXPECT_EQ(parse_number(number_text(c.value)), c.value);
  }
}

TEST(Trim, RemovesSpacesAndTabsAtBothEndsOnly) {
  EXPECT_EQ(trim("  a b\t"), "a b");
  EXPECT_EQ(trim("\t \t"), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim("x"), "x");
}

}  // namespace
}  // namespace lumora
