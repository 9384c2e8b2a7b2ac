// The league statistics check: the league's real-life season next to the season simulated so
// far, figure by figure, for the makers of the league data.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// The sums of one statistics set over every player of every team.
struct LeagueFigureSet {
  double rush_attempts = 0, rush_yards = 0, rush_touchdowns = 0;
  double pass_attempts = 0, completions = 0, passing_yards = 0, pass_touchdowns = 0;
  double interceptions_thrown = 0, times_sacked = 0;
  double receptions = 0, receiving_yards = 0;
  double kick_returns = 0, kick_return_yards = 0, kick_return_touchdowns = 0;
  double punt_returns = 0, punt_return_yards = 0, punt_return_touchdowns = 0;
  double field_goals_made = 0, field_goal_attempts = 0, extra_points_made = 0, two_point_conversions = 0;
  double punts = 0, punt_yards = 0, punts_blocked = 0, punt_touchbacks = 0;
  double interceptions = 0, interception_return_yards = 0, interception_touchdowns = 0;
  double fumbles = 0, fumble_touchdowns = 0, safeties = 0;
  double tackles_line = 0, tackles_linebackers = 0, tackles_backs = 0;
  double sacks = 0, linebacker_sacks = 0;
  double interceptions_backs = 0, interceptions_others = 0;
  // Rushing by position group: quarterbacks, running backs, receivers.
  double qb_rush_attempts = 0, qb_rush_yards = 0, rb_rush_attempts = 0, rb_rush_yards = 0;
  double wr_rush_attempts = 0, wr_rush_yards = 0;
  // Running backs by their real-life carries: 300 and more, 200..299, 100..199, 0..99.
  double rb_band_attempts[4] = {}, rb_band_yards[4] = {};

  double Points() const;
  double Plays() const { return rush_attempts + pass_attempts + times_sacked; }
};

struct LeagueFigures {
  LeagueFigureSet real, simulated;
  double real_games = 0;       // team games of the real-life seasons
  double simulated_games = 0;  // team games played: two per played schedule entry
  // The season analysis (set 2) by pass kind 1..6: screen, short, medium, long, bomb, other.
  double kind_attempts[7] = {}, kind_completions[7] = {}, kind_yards[7] = {};
  double computer_first_downs = 0, penalties = 0;
};

// Loads the schedule and every team with a name, and sums their players' statistics.
LeagueFigures SumLeagueFigures();

// The check's report: reads the league, writes the lines to the report file "TEMPZOR.TXT" in
// the program folder as a plain text report, and returns them. False in `written` when the
// file could not be written.
std::vector<std::string> LeagueStatsCheck(bool* written = nullptr);

}  // namespace zentor
