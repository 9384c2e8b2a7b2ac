// The system's arithmetic in one place: how reals become whole numbers and how numbers
// become report text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentor {

// A real stored into a whole-number field: nearest whole number, halves to the even one.
// These three give a defined value for any double: beyond the range of long the nearest limit,
// and 0 for a value that is not a finite number.
long RoundHalfEven(double x);
// The whole part of a value: the next whole number at or below it.
long Int(double x);
// Truncation toward zero, for the few steps that say so.
long Fix(double x);

// A number turned into text as the system does: non-negative numbers get a leading blank,
// negative ones their minus sign.
std::string Str(double x);
std::string Str(long x);
// The same without the leading blank.
std::string NumText(long x);

// A ratio to one decimal: Int(a / b * 10 + 0.5) / 10, and 0 when b is 0.
double RatioTenth(double a, double b);

// Formats a number by a digit mask such as "##0.0", "#,##0" or "0.000": '0' always shows a
// digit, '#' only a significant one, ',' groups thousands, other characters are copied.
// Values are rounded to the mask's decimals, halves away from zero, as the masks always did;
// values beyond +-10^18 are shown as that limit.
std::string FormatMask(double x, std::string_view mask);

// Text padded with blanks on the left (right-aligned) or right to a width; longer text is kept.
std::string PadLeft(std::string_view text, std::size_t width);
std::string PadRight(std::string_view text, std::size_t width);

// Trims blanks (and zero bytes) at both ends, as comparisons of record text do.
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);

// Saturating stores into the record widths.
std::uint8_t ClampByte(long v);
std::int16_t ClampInteger(long v);

}  // namespace zentor
