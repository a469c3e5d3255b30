#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The one set of rounding words and the one numeric-text rule that the whole program uses.
namespace lumora {

// A text that should hold a number and does not.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double round_half_even(double value);
// Truncation toward zero: 2.7 -> 2, -2.7 -> -2.
double whole_part(double value);
// Largest whole number not above the value: -2.5 -> -3.
double floor_value(double value);
// Integer division truncating toward zero; the remainder has the sign of the dividend.
// A zero divisor throws std::domain_error.
long long int_div(long long dividend, long long divisor);
long long int_rem(long long dividend, long long divisor);

// A text is numeric when, without surrounding blanks (spaces and tabs), it is a decimal
// number: an optional sign, digits with at most one decimal point (at least one digit),
// and an optional exponent; no "inf", "nan", hexadecimal or thousands separators, and
// nothing too large for a double. The reading does not depend on the user's locale.
bool is_numeric(std::string_view text);
// The value of a numeric text, or nothing.
std::optional<double> parse_number(std::string_view text);
// The value of a numeric text; throws ConversionError naming the text otherwise.
double to_number(std::string_view text);
// A numeric text rounded half to even into a 16-bit whole number; throws ConversionError
// when the text is not numeric or the value does not fit.
std::int16_t to_int16(std::string_view text);
// A number as plain decimal text: whole values without a point ("60"), others with the
// shortest form that reads back exactly ("2.5").
std::string number_text(double value);

// Leading and trailing spaces and tabs removed.
std::string trim(std::string_view text);

}  // namespace lumora
