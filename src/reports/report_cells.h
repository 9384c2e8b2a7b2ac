// Cells of the fixed-column text reports: numbers by their masks, right-aligned in a width.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "model/arith.h"

namespace zentor::cells {

// The whole-number mask of yards columns.
inline constexpr std::string_view kYardsMask = "###0";

// A value by its mask, right-aligned in `width` (longer text is kept whole).
inline std::string F(double x, std::string_view mask, std::size_t width) {
  return PadLeft(FormatMask(x, mask), width);
}
inline std::string Yards(double x, std::size_t width) {
  return F(x, kYardsMask, width);
}
// A plain number without its sign blank, right-aligned.
inline std::string Plain(long x, std::size_t width) {
  return PadLeft(NumText(x), width);
}
// a / b unrounded, 0 when b is 0.
inline double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}
// A percentage to one decimal: Int(part / whole * 1000 + 0.5) / 10, 0 when whole is 0.
inline double Percent(double part, double whole) {
  return RatioTenth(100.0 * part, whole);
}

// Headings right-aligned in the widths of their columns.
inline std::string Headings(std::initializer_list<std::pair<std::string_view, std::size_t>> columns) {
  std::string out;
  for (const auto& [text, width] : columns) out += PadLeft(text, width);
  return out;
}

// The columns the season tables and the box score share.
inline std::string RushingColumns(long att, long yards, long tens, long firsts, long longest, long tds) {
  return Plain(att, 3) + Yards(yards, 5) + F(RatioTenth(yards, att), "#0.0", 5) + F(tens, "##0", 3) +
         F(firsts, "##0", 4) + F(longest, "#0", 3) + F(tds, "#0", 3);
}
inline std::string ReceivingColumns(long rec, long drops, long yards, long twenty_fives, long firsts,
                                    long longest, long tds) {
  return F(rec, "###", 4) + F(drops, "#0", 3) + Yards(yards, 5) + F(RatioTenth(yards, rec), "##0.0", 5) +
         F(twenty_fives, "#0", 3) + F(firsts, "#0", 3) + F(longest, "#0", 3) + F(tds, "#0", 3);
}
inline std::string KickReturnColumns(long returns, long yards, long longest, long tds) {
  return F(returns, "##0", 3) + Yards(yards, 6) + F(Ratio(yards, returns), "##0.0", 6) +
         F(longest, "##0", 4) + F(tds, "#0", 3);
}
inline std::string PuntReturnColumns(long returns, long fair_catches, long yards, long longest, long tds) {
  return F(returns, "#0", 3) + F(fair_catches, "#0", 3) + Yards(yards, 6) +
         F(Ratio(yards, returns), "##0.0", 5) + F(longest, "##0", 4) + F(tds, "#0", 3);
}

}  // namespace zentor::cells
