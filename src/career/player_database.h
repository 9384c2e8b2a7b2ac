// The player database: every player of the league's teams and the free-agent pool, listed for
// one statistical report at a time with filters by team, position and a minimum.
#pragma once

#include <string>
#include <vector>

#include "career/encyclopedia.h"
#include "model/team_records.h"

namespace zentor {

struct DatabasePlayer {
  PlayerBioRecord bio;
  PlayerStatsRecord sets[2];  // real-life, computer
  std::string team;           // the team's abbreviation, " * " for a free agent
};
// The league's rostered players (team by team), then the available free agents. Held whole:
// a league of 192 teams of 75 players and a full pool fit (no cap at a few thousand).
std::vector<DatabasePlayer> ReadPlayerDatabase();

// The report list: the encyclopedia's thirteen and a ratings overview.
inline constexpr int kDatabaseReports = 14;
inline constexpr int kRatingsOverview = 13;
std::string DatabaseReportCaption(int report);

// The position list, in list order.
inline constexpr int kDatabasePositions = 28;
extern const char* const kDatabasePositionItems[kDatabasePositions];
bool PassesPosition(int item, const PlayerBioRecord& bio);

// The minimum list of a report: "None" and the numbers with their word.
std::vector<std::string> DatabaseMinimumItems(int report);

struct DatabaseChoice {
  int report = 0;
  int position = 0;
  long team = 0;  // 0 every team, 255 the free agents, else the team number
  bool free_agents = false;
  int minimum = 0;  // the minimum list position
  int set = 1;
  bool positions = false, age = false, fumbles = false, value = false;
};

struct DatabaseGrid {
  std::vector<std::string> headings;
  std::vector<int> widths;  // twips
  GridRows rows;
  std::vector<long> players;  // the loaded player of each row (index into the loaded list)
};
DatabaseGrid BuildDatabaseGrid(const std::vector<DatabasePlayer>& players, const DatabaseChoice& choice);

// The Print/Disk report: the heading and at most `max_lines` lines (0 all).
std::vector<std::string> DatabaseReport(const DatabaseGrid& grid, int report, bool value, long max_lines);

}  // namespace zentor
