// Default ratings: players' blocking, defensive, rushing, quarterback and durability ratings
// worked out from their real-life statistics, the team's and its opponents' season figures and
// the league averages kept in the league folder's ratings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentor {

// The ratings file of the league folder: one line of the four league averages.
inline constexpr char kRatingsFile[] = "RATINGS.TXT";

struct LeagueAverages {
  double Rushing = 4;              // yards per carry
  double Completion = 56.9;        // completion percentage
  double YardsPerCompletion = 12;  // yards per completion
  double Sacks = 7.5;              // sacks per 100 pass attempts
};

// The averages the ratings file holds (the defaults where it holds none). The file is left
// holding that one line.
LeagueAverages LoadLeagueAverages();
// Writes the averages as the file's one line; false when it could not be written.
bool SaveLeagueAverages(const LeagueAverages& league);

// The team's and its opponents' season figures typed on the screen.
struct TeamFigures {
  double Rushing = 0;        // team rushing average
  double Sacked = 0;         // times sacked per 100 attempts
  double OppRushing = 0;     // opponents' rushing average
  double OppCompletion = 0;  // opponents' completion percentage
  double OppYardsPerCompletion = 0;
  double OppSacks = 0;  // sacks per 100 opponent attempts
};

// The rating groups to work out.
struct RatingGroups {
  bool Linemen = false, Defense = false, Skill = false, ShortYardage = false, Breakaway = false;
  bool Audible = false, Pressure = false, Style = false, Durability = false;
};

// A number typed into a box: optional blanks around a decimal number; nothing otherwise.
std::optional<double> TypedDecimal(std::string_view text);

// Why the groups cannot be worked out for the team in `slot` (its platoon-1 lineups and the
// figures), or empty when they can.
std::string DefaultRatingsProblem(const RatingGroups& groups, const TeamFigures& team,
                                  const LeagueAverages& league, long slot);

// Works out the chosen groups for player places 1..RosterSize of `slot`, in memory.
void CalculateDefaultRatings(const RatingGroups& groups, const TeamFigures& team,
                             const LeagueAverages& league, long slot);

}  // namespace zentor
