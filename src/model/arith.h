// The system's arithmetic in one place: how reals become whole numbers and how numbers
// become report text.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zentor {

namespace detail {
// A whole-valued double as a long; beyond the type's range the nearest limit, 0 for what is not
// a finite number (a value read from a damaged file can be any double).
long SaturatedWhole(double whole);
// From 2^52 on every double is a whole number.
inline constexpr double kWholeFrom = 4503599627370496.0;
}  // namespace detail

// A real stored into a whole-number field: nearest whole number, halves to the even one. Inline:
// the play rules round thousands of times a game. Defined for any double, as Int and Fix are.
inline long RoundHalfEven(double x) {
  // Below 2^52 adding and taking away 2^52 leaves the nearest whole number (halves to even, the
  // default rounding).
  if (!(std::fabs(x) < detail::kWholeFrom)) return detail::SaturatedWhole(x);
  const double shift = std::copysign(detail::kWholeFrom, x);
  return static_cast<long>((x + shift) - shift);
}
// The whole part of a value: the next whole number at or below it. Inline, as the rounding.
inline long Int(double x) {
  if (!(std::fabs(x) < detail::kWholeFrom)) [[unlikely]]
    return detail::SaturatedWhole(x);
  // Truncation is exact here; a negative fraction truncates up, one above the floor.
  const long t = static_cast<long>(x);
  return static_cast<double>(t) > x ? t - 1 : t;
}
// Truncation toward zero, for the few steps that say so.
inline long Fix(double x) {
  if (!(std::fabs(x) < detail::kWholeFrom)) [[unlikely]]
    return detail::SaturatedWhole(x);
  return static_cast<long>(x);
}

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
// The same, and at the end only, as views of the text: record fields read in place, inline as
// names are read so every play.
inline std::string_view TrimRightView(std::string_view text) {
  // A name field is mostly blank padding: eight blanks are passed over at a time.
  while (text.size() >= 8 && std::memcmp(text.data() + text.size() - 8, "        ", 8) == 0)
    text.remove_suffix(8);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}
inline std::string_view TrimView(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\0')) text.remove_prefix(1);
  return TrimRightView(text);
}
std::string ToUpper(std::string_view text);

// Saturating stores into the record widths.
inline std::uint8_t ClampByte(long v) {
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}
inline std::int16_t ClampInteger(long v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

}  // namespace zentor
