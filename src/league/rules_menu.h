// The rules screen's values: what its lists hold, what it shows of the league rules and how
// its values are checked and stored back into the rules.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// Ranges of the typed values. A rules year before 1920 and a season shorter than five games
// are replaced by the rules loader, so the screen accepts neither.
inline constexpr long kFirstRulesYear = 1920;
inline constexpr long kLastRulesYear = 2020;
inline constexpr long kShortestSeason = 5;
inline constexpr long kLongestSeason = 50;
inline constexpr long kLargestSalaryCap = 9999999;  // thousands

// The entries of the screen's lists, position 0 first.
std::vector<std::string> MinuteListEntries();
std::vector<std::string> ChallengeListEntries();
std::vector<std::string> HomefieldListEntries();
std::vector<std::string> InjuryListEntries();
std::vector<std::string> SeasonUsageEntries();  // 100 % .. 200 %, positions 0..20
std::vector<std::string> GameUsageEntries();    // 10 % .. 50 %, positions 0..8

// Every control of the screen as a value.
struct RulesScreenValues {
  std::string rules_year, season_length, salary_cap;  // as typed
  int minutes = 14;                                   // list positions
  int challenges = 0;
  int home_field = 0;
  int injury_frequency = 2;
  int season_usage[4] = {};  // levels 1..3
  int game_usage[4] = {};
  bool overtime = false, high_school = false, audibles = false, ticker = false, two_point = false;
  bool home_field_on = false, injuries = false, game_fatigue = false, game_usage_on = false;
  bool season_usage_on = false, special_teams_usage = false, qb_game_usage = false, salary_cap_on = false;
  std::string league_type;        // "PRO", "DRAFT", "COLLEGE"
  std::string missed_field_goal;  // "LINE+7", "LINE", "20"
  std::string goal_posts;         // "ENDLINE", "GOALLINE", or "" for neither
  long kickoff_line = 0;          // 30, 35, 40, or 0 for none chosen
};

// What the screen shows of the rules in memory.
RulesScreenValues RulesScreenFromState();

// The default usage penalties of the screen's button: season 110, 120, 140 %, game 10, 20, 30 %.
void DefaultUsagePenalties(RulesScreenValues& values);

struct RulesCheck {
  bool ok = true;
  std::string message, title;
};
// Checks every typed value; only when all are valid are the values stored into the rules in
// memory (the caller saves them).
RulesCheck StoreRulesScreen(const RulesScreenValues& values);

}  // namespace zentor
