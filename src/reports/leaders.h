// The league leaders: the leader store (every player of the included part of the league with
// the chosen season's statistics), the leader boards built from it, and the leaders report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// Categories in the leaders screen's order (1-based, as its boxes and the preferences).
enum LeaderCategory {
  kRushingLeaders = 1,
  kReceivingLeaders,
  kPassingLeaders,
  kInterceptionLeaders,
  kSackLeaders,
  kTackleLeaders,
  kKickReturnLeaders,
  kPuntReturnLeaders,
  kKickingLeaders,
  kPuntingLeaders,
  kFumbleLeaders,
  kScoringLeaders,
};
inline constexpr int kLeaderCategories = 12;

// The loaded players (entries 1..count; entry 0 stays empty), the category lists and the
// season games of each team. It holds a whole league: 192 teams of 75 players.
struct LeaderStore {
  long count = 0;
  std::vector<PlayerBioRecord> bios = std::vector<PlayerBioRecord>(1);
  std::vector<PlayerStatsRecord> stats = std::vector<PlayerStatsRecord>(1);
  std::vector<std::string> names = std::vector<std::string>(1);  // short name, blank, team abbreviation
  std::vector<long> lists[kLeaderCategories + 1];                // entry numbers, by category 1..12
  long team_games[193] = {};                                     // games of a full season, by team
};
LeaderStore& Leaders();

// Which part of the league counts, from the preferences' choice: 0 all, 1 and 2 the two
// conferences, 3 + d - 1 division d. Marks DivisionIncluded (nothing is cleared).
void IncludeLeaderDivisions(long choice);
// Rebuilds the store from the league files: the teams of the included divisions, the
// statistics of the preferences' choice (StatSet 1 real-life, 2 computer season).
void LoadLeaders();
// Empties the store.
void ClearLeaders();

// The passer rating of store entry `entry`.
double LeaderPassRating(long entry);

// A category's names and texts.
std::string_view LeaderCategoryTitle(int category);
std::string_view LeaderCategoryKey(int category);
std::string LeaderColumnHeading(int category);
std::vector<std::string> LeaderOptionNames(int category);

// The primary board of a category (sorting its list in place) and one of its secondary boards
// (option 1..N, sorting the list in place from the order the last board left).
std::vector<std::string> PrimaryBoard(int category);
std::vector<std::string> SecondaryBoard(int category, int option);

// What the leaders report prints of each category 1..12.
struct LeaderReportChoice {
  bool on[kLeaderCategories + 1] = {};
  long primary_lines[kLeaderCategories + 1] = {};
  long board_length[kLeaderCategories + 1] = {};
};
inline constexpr std::string_view kLeadersTitle = "League Leaders ";
inline constexpr std::string_view kNoLinesTitle = "League Leaders";
inline constexpr std::string_view kNoLinesMessage = "Enter the number of leaders to print for this category.";
// The report of the ticked categories. A ticked category without primary lines writes nothing
// and is named in `skipped`, for the message.
std::vector<std::string> LeadersReport(const LeaderReportChoice& choice, std::vector<int>* skipped = nullptr);

}  // namespace zentor
