// The statistics conversion for the makers of the league data: builds a league's teams from a
// comma-separated text file of real-life season lines.
//
// The file holds one line per player: team, uniform number, first name, surname, position,
// games, games started, then every statistic of the real-life line in the record's order
// (ConversionStatNames). A new team begins wherever the team field changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/dev_projection.h"

namespace zentor {

inline constexpr std::string_view kConversionFile = "VORNTELKFB.TXT";
inline constexpr long kConversionYear = 2005;
// The fields before the statistics on each line.
inline constexpr std::size_t kConversionLeadingFields = 7;

// The names of the statistics columns, in file order.
std::vector<std::string> ConversionStatNames();

// A converted position: "FB" runs as "RB", "NT" as "DT", "LB" as "OLB"; other offensive and
// defensive codes are kept; anything else is a kicking position.
MappedPosition MapConversionPosition(std::string_view code);

// The rating a lineman, linebacker or back earns by his starts: 6 x starts / games, rounded,
// at most 5 below 8 starts, 6 above 10 starts for a defender, and at least 3.
long StartsRating(long games, long starts, bool defender);

// The short name: the surname, followed by the first name's initial for common surnames.
std::string ConversionShortName(std::string_view surname, std::string_view first_name);

// Reads `folder`/VORNTELKFB.TXT and saves its teams, from team 1 on, with the team list, in
// `folder`. A file that cannot be read whole changes nothing.
DevToolResult ConvertStatistics(const std::string& folder);

}  // namespace zentor
