// The stadium table as the stadium editor works on it: the order of its list, the text of a
// line, a new stadium and the checks on typed names.
#pragma once

#include <string>
#include <vector>

#include "model/table_records.h"

namespace zentor {

inline constexpr long kMostParks = 3000;
inline constexpr std::size_t kParkTextLength = 25;

// The surface list: code 1 is "Dome", 2 and 3 the open-air surfaces.
std::vector<std::string> SurfaceNames();

// A stadium as "&Add New Stadium" makes it.
ParkRecord NewStadium();

// The list's order table: entry 0 is stadium 1, entries 1..ParkCount every stadium in name
// order (an exchange sort on the names as stored).
std::vector<long> ParkListOrder();
// A line of the list: name and city without their trailing blanks, joined by a blank.
std::string ParkListLine(long park);

// Appends a new stadium and returns its number; 0 when the table already holds 3000.
long AddNewStadium();

// A typed stadium name or city: at most 25 characters. Empty when it fits, else the message.
std::string CheckParkText(const std::string& what, const std::string& text);

}  // namespace zentor
