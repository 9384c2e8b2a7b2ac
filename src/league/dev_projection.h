// The projection tools for the makers of the league data: a quick projection of next season's
// rosters from three earlier seasons and the real-life rosters, and the advancement of a
// projected league by one season.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/dev_folders.h"
#include "model/team_records.h"

namespace zentor {

inline constexpr long kProjectionYear = 2006;
inline constexpr long kAdvancedYear = 2005;
// The teams the tools read and build.
inline constexpr long kProjectionTeams = 80;
inline constexpr long kAdvancedTeams = 48;
// The pool of earlier-season players, in the pool folder: a biography and a real-life record each.
inline constexpr std::string_view kProjectionPoolFile = "PROJPOOL";

// One player of a team's roster text file.
struct RosterEntry {
  long uniform = 0;
  std::string name;  // surname, comma, first name
  std::string position;
  long age = 0;
};

// The players of a roster text file: 8 lines a player (uniform number, name, position code,
// two unused lines, one more unused line, age, one unused line). Empty with `error` set when a
// number line holds no number.
std::vector<RosterEntry> ReadRosterText(std::string_view text, std::string* error);

// A roster position code as the league keeps it.
struct MappedPosition {
  std::string offence, defence, special;
  bool snapper = false;  // a long snapper: a centre marked for the first special unit
};
MappedPosition MapRosterPosition(std::string_view code);
// The league's offensive and defensive position codes.
bool OffensiveCode(std::string_view code);
bool DefensiveCode(std::string_view code);
// Durability by real-life games: 16 or more 5, 14 or more 4, 10 or more 3, 5 or more 2, else 1.
Byte DurabilityForGames(long games);

// A player's earlier season as the pool keeps it.
struct PooledSeason {
  PlayerBioRecord bio;
  PlayerStatsRecord stats;
};

// The weight of a pooled season for the projection: 0.52, 0.33 and 0.15 for one, two and three
// years before the projection year, 0 for any other.
double SeasonWeight(const PlayerStatsRecord& stats);

struct ProjectedPlayer {
  PlayerBioRecord bio;
  PlayerStatsRecord stats;
  bool found = false;  // false: no pooled season, position defaults
};
// Projects one roster player of `team` from his pooled seasons (found by name).
ProjectedPlayer ProjectPlayer(const RosterEntry& entry, const std::vector<PooledSeason>& pool, long team);

struct DevToolResult {
  std::string error;                 // empty when the tool ran
  std::vector<std::string> printed;  // the printout, line by line
};

// Builds the projection league from the pool of the three earlier seasons and the roster text
// files; leaves the league folder as it found it.
DevToolResult ImportProjectionRosters(const DevFolders& folders);

// True when the projection league's team 1 already stands for the advanced year.
bool ProjectionAlreadyAdvanced(const DevFolders& folders);
// Moves every named team 1..48 of the projection league to the advanced year: players a year
// older, their real-life lines trended by age.
DevToolResult AdvanceProjectionYear(const DevFolders& folders);
// The real-life line of a player of `age` (after ageing) moved on by a season's trend.
void AdvancePlayerLine(PlayerStatsRecord& stats, long age);

}  // namespace zentor
