/*
 * Turns numbers into report text and pads, trims and uppercases strings. Doubles are limited to a
 * range before they are cast to whole types, because C++ leaves an out-of-range cast undefined.
 * Str and RatioTenth build on the whole-number helpers, while FormatMask does its own rounding to
 * the decimals of its mask.
 */
#include "model/arith.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zentor {

namespace detail {

long SaturatedWhole(double whole) {
  if (!std::isfinite(whole)) return 0;
  constexpr double kBeyond = 9223372036854775808.0;  // 2^63, one past the largest long
  // 2^63 itself does not fit a long, hence >=; -2^63 does, hence the strict test below.
  if (whole >= kBeyond) return std::numeric_limits<long>::max();
  if (whole < -kBeyond) return std::numeric_limits<long>::min();
  return static_cast<long>(whole);
}

}  // namespace detail

std::string NumText(long x) {
  return std::to_string(x);
}

std::string Str(long x) {
  return x < 0 ? std::to_string(x) : " " + std::to_string(x);
}

std::string Str(double x) {
  // Whole values take the integer path, so 3.0 gives " 3". From 1e15 on, "%.15g" writes them with
  // an exponent.
  if (x == std::floor(x) && std::fabs(x) < 1e15) return Str(static_cast<long>(x));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string s = buf;
  // "0.5" is written ".5", as the number-to-text conversion always did.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  // The sign stays in front: "-0.25" becomes "-.25".
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return x < 0 ? s : " " + s;
}

double RatioTenth(double a, double b) {
  if (b == 0) return 0;
  // 2 / 3 gives 6.67 + 0.5 = 7.17, cut to 7, so 0.7. Halves go up below zero too: -1 / 4 gives
  // -2.0, so -0.2.
  return static_cast<double>(Int(a / b * 10 + 0.5)) / 10.0;
}

// Scales the value to a whole number, rounds it once and splits it, so a carry from the decimals
// reaches the whole part. For 1234.5 by "#,##0.0", 12345 splits into 1234 and 5 and prints as
// "1,234.5".
std::string FormatMask(double x, std::string_view mask) {
  auto dot = mask.find('.');
  std::string_view int_mask = mask.substr(0, dot);
  std::string_view frac_mask = dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
  int decimals = 0;
  for (char c : frac_mask)
    if (c == '0' || c == '#') ++decimals;
  bool group = int_mask.find(',') != std::string_view::npos;
  int min_int = 0;
  for (char c : int_mask)
    if (c == '0') ++min_int;

  // A mask shows at most 18 digits before the point; larger values stay at that limit.
  constexpr double kLargest = 1e18;
  x = std::isfinite(x) ? std::clamp(x, -kLargest, kLargest) : 0.0;
  double scale = std::pow(10.0, decimals);
  double scaled = std::fabs(x) * scale;
  // Nudge by a few units in the last place so 2.675-style binary fractions round as written;
  // never by so much that a large whole number moves to the next one.
  const double nudge = std::min(0.25, 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, scaled));
  double rounded = std::floor(scaled + 0.5 + nudge);
  // A value that rounds to zero loses its minus: -0.04 by "0.0" is "0.0".
  bool negative = x < 0 && rounded != 0;
  unsigned long long whole = static_cast<unsigned long long>(rounded / scale);
  unsigned long long frac = static_cast<unsigned long long>(rounded - static_cast<double>(whole) * scale);

  // Zero starts as no digits, so only '0' places fill it: 0.5 by "#.0" is ".5".
  std::string digits = whole == 0 ? "" : std::to_string(whole);
  while (static_cast<int>(digits.size()) < min_int) digits.insert(digits.begin(), '0');
  if (group && digits.size() > 3) {
    // Working from the right keeps the positions still to come valid.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  }
  std::string frac_text;
  if (decimals > 0) {
    frac_text = std::to_string(frac);
    while (static_cast<int>(frac_text.size()) < decimals) frac_text.insert(frac_text.begin(), '0');
    // Trailing '#' places drop their zeros.
    int optional = 0;
    // Only the '#' run at the end counts: 1.5 by "0.0##" has "500", drops two zeros and prints
    // "1.5".
    for (auto it = frac_mask.rbegin(); it != frac_mask.rend() && *it == '#'; ++it) ++optional;
    while (optional-- > 0 && !frac_text.empty() && frac_text.back() == '0') frac_text.pop_back();
  }

  // Literal characters before and after the digit placeholders are copied.
  std::string prefix, suffix;
  auto first = mask.find_first_of("0#");
  auto last = mask.find_last_of("0#");
  if (first != std::string_view::npos) {
    prefix = std::string(mask.substr(0, first));
    suffix = std::string(mask.substr(last + 1));
  }
  std::string out = prefix + (negative ? "-" : "") + digits;
  // The point stays even when all decimals are dropped: 2 by "0.##" is "2.".
  if (decimals > 0 && (!frac_text.empty() || frac_mask.find('0') != std::string_view::npos))
    out += "." + frac_text;
  else if (dot != std::string_view::npos && decimals > 0)
    out += ".";
  return out + suffix;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

std::string ToUpper(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace zentor
