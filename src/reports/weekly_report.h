// The report of one week of the season: the week's games with score and weather, and the
// players whose figures in those games reached the user's minimums, by group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr std::string_view kWeekEntrySuffix = " Week";

// The fifteen report minimums, in the screen's order, with their labels and first values.
inline constexpr int kWeekMinimums = 15;
inline constexpr std::string_view kWeekMinimumLabels[kWeekMinimums] = {
    "Rushing Yards", "Rushing Att",   "Rushing TD",   "Receiving Yards", "Receptions",
    "Receiving TD",  "Passing Yards", "Passing Comp", "Passing TD",      "Tackles",
    "Sacks",         "Interceptions", "Field Goals",  "Kick Returns",    "Punt Returns"};
inline constexpr double kWeekMinimumDefaults[kWeekMinimums] = {100, 35, 3, 150, 10, 3,   300, 30,
                                                               4,   15, 3, 2,   4,  150, 100};

struct WeekEntry {
  long week = 0;
  std::string text;  // the week with its sign blank and the suffix
};

// Weeks 1..30 with a game in the scores file, from the first record of each game.
std::vector<WeekEntry> WeekListEntries();

// The report of week `entry.week`; a minimum counts only when above 0. Loads the week's teams
// into the two slots and reads each game's box file.
std::vector<std::string> BuildWeekReport(const WeekEntry& entry, const double (&minimums)[kWeekMinimums]);

}  // namespace zentor
