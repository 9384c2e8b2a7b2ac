// The team comparison charts: the included teams that have played ranked by their season
// totals, a main chart by yards per play (offence or defence) and 28 charts of one statistic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

inline constexpr std::string_view kOffenseSide = "OFFENSE";
inline constexpr std::string_view kDefenseSide = "DEFENSE";
inline constexpr int kCompareCategories = 28;
// Category names 1..28 (entry 0 unused).
extern const std::string_view kCompareCategoryNames[kCompareCategories + 1];
// The main chart's column headings, over the per-game yards and the yards per play.
inline constexpr std::string_view kCompareColumnHeading = " Rush   Pass  Total   Y/P";

struct CompareTeam {
  long number = 0;
  TeamRecord rec;
  long games = 0;
};

// The named teams with TeamIncluded 1 that have played, from the TEAMS file.
std::vector<CompareTeam> LoadCompareTeams();

// Passer rating of a team's season (the completion part has no lower bound here); 0 without
// attempts.
double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns,
                    double yards);

// A category's figure for a team: its own (offence) or its opponents' (defence).
double CompareFigure(const CompareTeam& team, int category, bool defense);

// The main chart's lines, best first; teams without yards per play are left out.
std::vector<std::string> MainChartLines(const std::vector<CompareTeam>& teams, bool defense);
// Category 1..28's lines, every team, in the category's order for the side.
std::vector<std::string> CategoryChartLines(const std::vector<CompareTeam>& teams, int category,
                                            bool defense);

// The whole report: the main chart of the `main_typed` best (in two columns) and, unless
// `secondary_typed` is 0, the first 27 categories' charts of that many teams, three abreast.
std::vector<std::string> BuildCompareCharts(const std::vector<CompareTeam>& teams, bool defense,
                                            long main_typed, long secondary_typed);

}  // namespace zentor
