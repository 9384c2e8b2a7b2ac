// The thirteen statistical reports the encyclopedia and the player database share: their
// captions, column headings and the cells of one player's line, and the grid's sort order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

inline constexpr int kStatReports = 13;
inline constexpr std::string_view kStatReportCaptions[kStatReports] = {
    "Rushing", "Receiving",     "Passing", "Rushing/Receiving", "Punt Returns", "Kick Returns", "Punting",
    "Kicking", "Interceptions", "Scoring", "Defense",           "Def Ratings",  "Blocking"};

// The report's column headings (the columns after the fixed ones).
std::vector<std::string> StatReportHeadings(int report);
// The report's cells for one player and statistics set; `short_rush_average` formats the
// rushing averages "#0.0" (the player database) rather than "##0.0".
std::vector<std::string> StatReportCells(int report, const PlayerBioRecord& bio, const PlayerStatsRecord& s,
                                         bool short_rush_average = false);

// All touchdowns of a season line, and its points (safeties count only where `safeties`).
long AllTouchdowns(const PlayerStatsRecord& s);
long ScoringPoints(const PlayerStatsRecord& s, bool safeties);
// A blocking value: the average of the two ratings for an offensive lineman, else `RunBlock`.
double BlockingValue(const PlayerBioRecord& bio, bool include_ol);

// The grid's generic order: numbers by value, other text by its characters; numbers first.
bool CellLess(const std::string& a, const std::string& b);

}  // namespace zentor
