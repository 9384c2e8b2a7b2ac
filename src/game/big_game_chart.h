// The big-game chart: the season's outstanding single-game performances of one category, best
// first, as a report for the report viewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

// The chart's categories in option order 1..8; the default quantity of its text box.
inline constexpr long kBigGameOptions = 8;
inline constexpr std::string_view kDefaultBigGameQuantity = "25";
// The captions of the options, 1..8; empty outside.
std::string_view BigGameCaption(long option);
// The report title of a category, 1..8.
std::string_view BigGameTitle(long option);

// The report of category `option` (1..8): the title after two blanks, an empty line, then the
// first `quantity_text` entries (its numeric value, at most all of them) in the category's
// order: value highest first, lowest first for team defence. Each line: rank, name, value, the
// two teams, date and figures.
std::vector<std::string> BigGameChartLines(long option, std::string_view quantity_text);

// A date value (days since 30 December 1899) as the chart prints it: "MM/DD/YYYY".
std::string BigGameDateText(double serial);

}  // namespace zentor
