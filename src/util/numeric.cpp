#include "util/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumora {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a decimal number, as found by scan_decimal.
struct DecimalShape {
  bool negative = false;
  std::string_view body;  // the text without its sign, as std::from_chars reads it
  // Decimal exponent of the first significant digit, roughly; decides whether a value
  // too large or too small for a double overflows or merely underflows to zero.
  long magnitude = 0;
  bool all_zero = true;
};

// Checks the grammar [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)? and
// nothing else: no "inf", "nan", hexadecimal, thousands separators or inner blanks.
std::optional<DecimalShape> scan_decimal(std::string_view text) {
  DecimalShape shape;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    shape.negative = text[i] == '-';
    ++i;
  }
  shape.body = text.substr(i);
  std::size_t digits = 0;
  long integer_digits = 0;
  long leading_fraction_zeros = 0;
  bool in_fraction = false;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (seen_point) return std::nullopt;
      seen_point = true;
      in_fraction = true;
      continue;
    }
    if (!is_digit(c)) break;
    ++digits;
    if (c != '0') {
      if (shape.all_zero && in_fraction) shape.magnitude = -leading_fraction_zeros - 1;
      shape.all_zero = false;
    }
    if (!in_fraction && !shape.all_zero) ++integer_digits;
    if (in_fraction && shape.all_zero) ++leading_fraction_zeros;
  }
  if (digits == 0) return std::nullopt;
  if (!shape.all_zero && integer_digits > 0) shape.magnitude = integer_digits - 1;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    long exponent = 0;
    std::size_t exponent_digits = 0;
    for (; i < text.size() && is_digit(text[i]); ++i, ++exponent_digits) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponent_digits == 0) return std::nullopt;
    shape.magnitude += exponent_negative ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  return shape;
}

}  // namespace

double round_half_even(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double whole_part(double value) { return std::trunc(value); }

double floor_value(double value) { return std::floor(value); }

long long int_div(long long dividend, long long divisor) {
  if (divisor == 0) throw std::domain_error("integer division by zero");
  if (divisor == -1) return -dividend;  // avoids the trap of the smallest value / -1
  return dividend / divisor;
}

long long int_rem(long long dividend, long long divisor) {
  if (divisor == 0) throw std::domain_error("integer division by zero");
  if (divisor == -1) return 0;
  return dividend % divisor;
}

std::optional<double> parse_number(std::string_view text) {
  const std::string stripped = trim(text);
  const auto shape = scan_decimal(stripped);
  if (!shape) return std::nullopt;
  double value = 0.0;
  const char* first = shape->body.data();
  const char* last = first + shape->body.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too large is not a number we can hold; too small is zero.
    if (shape->all_zero || shape->magnitude < 0) {
      value = 0.0;
    } else {
      return std::nullopt;
    }
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return shape->negative ? -value : value;
}

bool is_numeric(std::string_view text) { return parse_number(text).has_value(); }

double to_number(std::string_view text) {
  if (const auto value = parse_number(text)) return *value;
  throw ConversionError("\"" + std::string(text) + "\" is not a number");
}

std::int16_t to_int16(std::string_view text) {
  const double rounded = round_half_even(to_number(text));
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    throw ConversionError("\"" + std::string(text) + "\" does not fit a 16-bit whole number");
  }
  return static_cast<std::int16_t>(rounded);
}

std::string number_text(double value) {
  if (value == 0.0) return "0";  // also turns -0 into "0"
  // Fixed notation, shortest digits that read back exactly: never an exponent.
  char buffer[1100];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace lumora
