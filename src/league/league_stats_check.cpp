/*
 * Compares a league's real season with its simulated one and writes the result as a plain text
 * report. SumLeagueFigures loads each named team in turn into slot 1 of the shared league state,
 * and AddTeam and AddPlayer add that team's roster to two parallel figure sets, one per season.
 * LeagueStatsCheck then turns the sums into counts and rates, adds tallies that it takes
 * ready-made from the play state, and collects the lines in a Report. Because the loading goes
 * through the shared state, a run replaces whatever team was in slot 1 and moves the team
 * selection.
 */
#include "league/league_stats_check.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// The match is exact and case-sensitive, so callers trim the code first. An empty code matches
// none of the lists used here.
bool OneOf(const std::string& code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (code == c) return true;
  return false;
}

// The band of a running back by his real-life carries: 0 for 300 and more ... 3 for 0..99.
int CarriesBand(long carries) {
  // The tests run from the top down with inclusive lower limits: 200 carries give band 1, 199 give
  // band 2. The result indexes the four rb_band figures, so it must stay within 0..3.
  if (carries >= 300) return 0;
  if (carries >= 200) return 1;
  if (carries >= 100) return 2;
  return 3;
}

// Adds one player's line for one season to f. real_carries is the real season's figure even when s
// is the simulated line, so a back stays in the same band in both columns: with 250 real and 310
// simulated carries, both lines go to band 1, and the band averages compare the same group of
// players.
void AddPlayer(const PlayerBioRecord& bio, const PlayerStatsRecord& s, long real_carries,
               LeagueFigureSet& f) {
  f.rush_attempts += s.RushAttempts;
  f.rush_yards += s.RushYards;
  f.rush_touchdowns += s.RushTouchdowns;
  f.pass_attempts += s.PassAttempts;
  f.completions += s.PassCompletions;
  f.passing_yards += s.PassingYards;
  f.pass_touchdowns += s.PassingTouchdowns;
  f.interceptions_thrown += s.InterceptionsThrown;
  f.times_sacked += s.TimesSacked;
  f.receptions += s.Receptions;
  f.receiving_yards += s.ReceivingYards;
  f.kick_returns += s.KickReturns;
  f.kick_return_yards += s.KickReturnYardsTotal;
  f.kick_return_touchdowns += s.KickReturnTouchdowns;
  f.punt_returns += s.PuntReturns;
  f.punt_return_yards += s.PuntReturnYardsTotal;
  f.punt_return_touchdowns += s.PuntReturnTouchdowns;
  f.field_goals_made += s.FieldGoalsMade;
  f.field_goal_attempts += s.FieldGoalAttempts;
  f.extra_points_made += s.ExtraPointsMade;
  f.two_point_conversions += s.TwoPointConversions;
  f.punts += s.Punts;
  f.punt_yards += s.PuntYards;
  f.punts_blocked += s.PuntsBlocked;
  // The punt touchbacks are read from Reserved83, and the report prints them as "TB Total".
  f.punt_touchbacks += s.Reserved83;
  f.interceptions += s.Interceptions;
  f.interception_return_yards += s.InterceptionReturnYardsTotal;
  f.interception_touchdowns += s.InterceptionTouchdowns;
  f.fumbles += s.Fumbles;
  f.fumble_touchdowns += s.FumbleTouchdowns;
  f.safeties += s.Safeties;
  f.sacks += s.Sacks;

  // The comparisons below are exact, so a code still padded with blanks would match no branch.
  // Carries under any other offensive code count only in the league totals above, which means the
  // QB, RB and WR rows need not add up to "Rush Att".
  const std::string off = Trim(bio.OffPositionCode.str());
  const std::string def = Trim(bio.DefPositionCode.str());
  if (off == "QB") {
    f.qb_rush_attempts += s.RushAttempts;
    f.qb_rush_yards += s.RushYards;
  } else if (off == "RB") {
    f.rb_rush_attempts += s.RushAttempts;
    f.rb_rush_yards += s.RushYards;
    const int band = CarriesBand(real_carries);
    f.rb_band_attempts[band] += s.RushAttempts;
    f.rb_band_yards[band] += s.RushYards;
  } else if (off == "WR") {
    f.wr_rush_attempts += s.RushAttempts;
    f.wr_rush_yards += s.RushYards;
  }

  // The defensive code is tested apart from the offensive one, so a player who has both is counted
  // under both.
  const bool back = OneOf(def, {"S", "DB", "CB"});
  const bool linebacker = OneOf(def, {"LB", "ILB", "OLB"});
  if (OneOf(def, {"DL", "DT", "DE"})) f.tackles_line += s.Tackles;
  if (linebacker) f.tackles_linebackers += s.Tackles;
  if (back) f.tackles_backs += s.Tackles;
  // A DE-LB is in neither list above, so his tackles are split evenly: 7 tackles add 3.5 to the
  // line and 3.5 to the linebackers. His sacks stay out of the linebacker sacks, and his
  // interceptions go to the others.
  if (def == "DE-LB") {
    f.tackles_line += s.Tackles * 0.5;
    f.tackles_linebackers += s.Tackles * 0.5;
  }
  if (linebacker) f.linebacker_sacks += s.Sacks;
  (back ? f.interceptions_backs : f.interceptions_others) += s.Interceptions;
}

// Expects LoadTeam to have filled slot 1 with the team in sel.TeamNumber. The roster check
// compares each player with that number, so a mismatch between the two would skip players.
void AddTeam(LeagueFigures& figures) {
  const LeagueState& s = State();
  const long team = s.sel.TeamNumber;
  // Adds the team's own number of games, so real_games counts team-games: a game between two named
  // teams enters once for each side.
  figures.real_games += s.slots.TeamScheduleGames[1];
  const TeamRecord& record = s.slots.TeamRec[1];
  figures.computer_first_downs += record.SeasonTotals[season_total::kOwnFirstDowns];
  figures.penalties += record.SeasonTotals[season_total::kOwnPenalties];
  for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
    const PlayerBioRecord& bio = s.slots.PlayerBio(p, 1);
    if (bio.TeamByte != team) continue;  // an empty place of the roster
    const PlayerStatsRecord& real = s.slots.PlayerStats(p, 1, 1);
    // Set 1 of a player's statistics is the real season and set 2 the simulated one. Both calls
    // pass the real carries to choose the band.
    AddPlayer(bio, real, real.RushAttempts, figures.real);
    AddPlayer(bio, s.slots.PlayerStats(p, 1, 2), real.RushAttempts, figures.simulated);
    // Passes by kind are gathered from set 2 alone, which is why the report gives them a single
    // column.
    const PlayerAnalysisARecord& passing = s.slots.PlayerAnalysisA(p, 1, 2);
    for (long kind = 1; kind <= 6; ++kind) {
      figures.kind_attempts[kind] += passing.PassAttemptsByCall[kind];
      figures.kind_completions[kind] += passing.CompletionsByCall[kind];
      figures.kind_yards[kind] += passing.PassYardsByCall[kind];
    }
  }
}

// A zero divisor yields 0, so a season without games, attempts or returns prints a zero rate. The
// double parameters also keep whole-number counts from being divided as integers.
double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// The report's lines.
class Report {
 public:
  void Line(std::string_view label, const std::string& real, const std::string& simulated) {
    lines_.push_back(std::string(label) + " " + real + " " + simulated);
  }
  void Count(std::string_view label, double real, double simulated) {
    // Halves round to the even neighbour: 2.5 prints as 2 and 3.5 as 4. This matters for the
    // tackle rows, where the DE-LB split can leave a half.
    Line(label, NumText(RoundHalfEven(real)), NumText(RoundHalfEven(simulated)));
  }
  void Rate(std::string_view label, double real, double simulated, std::string_view mask = "#0.0") {
    Line(label, FormatMask(real, mask), FormatMask(simulated, mask));
  }
  // For figures that have one value instead of a real and simulated pair.
  void Tally(std::string_view label, double value) {
    lines_.push_back(std::string(label) + " " + NumText(RoundHalfEven(value)));
  }
  void Text(std::string text) { lines_.push_back(std::move(text)); }
  std::vector<std::string>& lines() { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The five rows of a pass-depth table: plays, attempts, completions, the completion and
// interception rates per attempt, then yards per play (calls) or per completion and per
// attempt (kinds).
void DepthTable(Report& r, std::string_view title, const Vb<Long, 1, 5>& plays,
                const Vb<Long, 1, 5>& attempts, const Vb<Long, 1, 5>& completions,
                const Vb<Long, 1, 5>& interceptions, const Vb<Long, 1, 5>& yards, bool per_play) {
  static constexpr std::string_view kRows[5] = {"Screen ", "Short  ", "Medium ", "Long   ", "Bomb   "};
  r.Text("");
  r.Text(std::string(title) + (per_play ? "    Tot   Att  Comp C Ave I Ave /Play"
                                        : "    Tot   Att  Comp C Ave I Ave /Comp  /Att"));
  for (long k = 1; k <= 5; ++k) {
    // The row names count from 0 and the figures from 1, hence k - 1. The two rates are fractions,
    // not percentages: 30 completions in 50 attempts print as 0.60.
    std::string row = std::string(kRows[k - 1]) + PadLeft(NumText(plays[k]), 8) +
                      PadLeft(NumText(attempts[k]), 6) + PadLeft(NumText(completions[k]), 6) +
                      PadLeft(FormatMask(Ratio(completions[k], attempts[k]), "0.00"), 6) +
                      PadLeft(FormatMask(Ratio(interceptions[k], attempts[k]), "0.00"), 6);
    if (per_play) {
      row += PadLeft(FormatMask(Ratio(yards[k], plays[k]), "#0.0"), 6);
    } else {
      row += PadLeft(FormatMask(Ratio(yards[k], completions[k]), "#0.0"), 6) +
             PadLeft(FormatMask(Ratio(yards[k], attempts[k]), "#0.0"), 6);
    }
    r.Text(row);
  }
}

}  // namespace

double LeagueFigureSet::Points() const {
  const double touchdowns = rush_touchdowns + pass_touchdowns + interception_touchdowns + fumble_touchdowns +
                            kick_return_touchdowns + punt_return_touchdowns;
  // Two-point conversions and safeties count 2 each. For example, 10 touchdowns, 9 extra points, 4
  // field goals, 1 conversion and 1 safety give 60 + 9 + 12 + 2 + 2 = 85.
  return 6 * touchdowns + extra_points_made + 3 * field_goals_made + 2 * two_point_conversions + 2 * safeties;
}

LeagueFigures SumLeagueFigures() {
  LeagueState& s = State();
  LeagueFigures figures;
  LoadSchedule();
  // Each game with status "P" adds 2, one for each side, to match the team-games of real_games.
  // With 2 such games and 80 points in all, the report shows 80 / 4 = 20.0 points per team and
  // game.
  for (long i = 1; i <= s.tables.ScheduleCount; ++i)
    if (s.tables.ScheduleGames[i].GameStatus.str() == "P") figures.simulated_games += 2;
  for (long team = 1; team <= 192; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    // Slot and number must be set before LoadTeam, and AddTeam reads the same two places
    // afterwards. The earlier selection is not restored, so a caller that needs it has to save it.
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = team;
    LoadTeam();
    AddTeam(figures);
  }
  return figures;
}

// Returns the lines whether or not the file could be written; written, which may be null, receives
// the outcome of the write.
std::vector<std::string> LeagueStatsCheck(bool* written) {
  LeagueState& s = State();
  const LeagueFigures f = SumLeagueFigures();
  const LeagueFigureSet& a = f.real;
  const LeagueFigureSet& b = f.simulated;
  const PlayState& p = s.play;
  Report r;

  r.Tally("Challenges:", p.TallyChallenges);
  r.Tally("Injuries:", p.TallyInjuries);
  r.Tally("  With Game Ending:", p.TallyGameEndingInjuries);
  r.Tally(" Games Out:", p.TallyGamesMissed);
  r.Rate("Points:", Ratio(a.Points(), f.real_games), Ratio(b.Points(), f.simulated_games));
  r.Count("Rush Att:", a.rush_attempts, b.rush_attempts);
  r.Count("Pass Att:", a.pass_attempts, b.pass_attempts);
  r.Count("Total Plays:", a.Plays(), b.Plays());
  r.Rate("   Plays/Game:", Ratio(a.Plays(), f.real_games), Ratio(b.Plays(), f.simulated_games));
  // Sacks count as pass plays here, since each was a called pass that produced no attempt.
  r.Rate("  Pass Play%: ", 100 * Ratio(a.pass_attempts + a.times_sacked, a.Plays()),
         100 * Ratio(b.pass_attempts + b.times_sacked, b.Plays()), "##.0");
  r.Rate("Pass TD Rate: ", 100 * Ratio(a.pass_touchdowns, a.pass_attempts),
         100 * Ratio(b.pass_touchdowns, b.pass_attempts), "0.00");
  r.Rate("Pass Comp%:", 100 * Ratio(a.completions, a.pass_attempts),
         100 * Ratio(b.completions, b.pass_attempts), "##.0");
  // Yards per completion, not per attempt: 3000 yards on 250 completions give 12.0.
  r.Rate("Pass Ave:", Ratio(a.passing_yards, a.completions), Ratio(b.passing_yards, b.completions));
  r.Count("Sacks:", a.times_sacked, b.times_sacked);
  r.Count("LB Sacks:", a.linebacker_sacks, b.linebacker_sacks);
  r.Count("DT Tackles:", a.tackles_line, b.tackles_line);
  r.Count("LB Tackles:", a.tackles_linebackers, b.tackles_linebackers);
  r.Count("DB Tackles:", a.tackles_backs, b.tackles_backs);
  r.Rate("Rush Ave:", Ratio(a.rush_yards, a.rush_attempts), Ratio(b.rush_yards, b.rush_attempts), "0.00");
  r.Count("Ints:", a.interceptions_thrown, b.interceptions_thrown);
  r.Count("Rush TD:", a.rush_touchdowns, b.rush_touchdowns);
  r.Count("Pass TD:", a.pass_touchdowns, b.pass_touchdowns);
  r.Count("Int TD:", a.interception_touchdowns, b.interception_touchdowns);
  r.Count("FGM:", a.field_goals_made, b.field_goals_made);
  r.Count("FGA:", a.field_goal_attempts, b.field_goal_attempts);
  r.Count("KR Total:", a.kick_returns, b.kick_returns);
  r.Rate("KR ave:", Ratio(a.kick_return_yards, a.kick_returns), Ratio(b.kick_return_yards, b.kick_returns));
  r.Count("Punt Total:", a.punts, b.punts);
  r.Rate("Punt ave:", Ratio(a.punt_yards, a.punts), Ratio(b.punt_yards, b.punts));
  r.Count("BK Total:", a.punts_blocked, b.punts_blocked);
  r.Count("TB Total:", a.punt_touchbacks, b.punt_touchbacks);
  r.Count("PR Total:", a.punt_returns, b.punt_returns);
  r.Rate("PR ave:", Ratio(a.punt_return_yards, a.punt_returns), Ratio(b.punt_return_yards, b.punt_returns));
  r.Count("PR TD:", a.punt_return_touchdowns, b.punt_return_touchdowns);

  // The season's passes by kind: attempts, completions, yards.
  static constexpr std::string_view kKinds[7] = {"", "Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  for (long k = 1; k <= 6; ++k) {
    r.Text(std::string(kKinds[k]) + ": " + NumText(RoundHalfEven(f.kind_attempts[k])) + " " +
           NumText(RoundHalfEven(f.kind_completions[k])) + " " + NumText(RoundHalfEven(f.kind_yards[k])));
  }

  r.Count("QB Rushing Att:", a.qb_rush_attempts, b.qb_rush_attempts);
  r.Rate("QB Rush Ave:", Ratio(a.qb_rush_yards, a.qb_rush_attempts),
         Ratio(b.qb_rush_yards, b.qb_rush_attempts), "0.00");
  r.Count("RB Rushing Att:", a.rb_rush_attempts, b.rb_rush_attempts);
  r.Rate("RB Rush Ave:", Ratio(a.rb_rush_yards, a.rb_rush_attempts),
         Ratio(b.rb_rush_yards, b.rb_rush_attempts), "0.00");
  // A band is shown only when both seasons have carries in it.
  auto band = [&](int k) { return a.rb_band_attempts[k] > 0 && b.rb_band_attempts[k] > 0; };
  // Skips the row unless band(k) holds, so a band that is empty in one season does not show up as
  // an average of 0.00.
  auto band_average = [&](std::string_view label, int k) {
    if (band(k))
      r.Rate(label, Ratio(a.rb_band_yards[k], a.rb_band_attempts[k]),
             Ratio(b.rb_band_yards[k], b.rb_band_attempts[k]), "0.00");
  };
  if (band(1)) r.Count("RB 200 Rushing Att:", a.rb_band_attempts[1], b.rb_band_attempts[1]);
  band_average("RB 300 Rush Ave:", 0);
  band_average("RB 200 Rush Ave:", 1);
  band_average("RB 100-199 Rush Ave:", 2);
  band_average("RB 0-99 Rush Ave:", 3);
  r.Count("WR Rushing Att:", a.wr_rush_attempts, b.wr_rush_attempts);
  r.Rate("WR Rush Ave:", Ratio(a.wr_rush_yards, a.wr_rush_attempts),
         Ratio(b.wr_rush_yards, b.wr_rush_attempts), "0.00");
  r.Rate("Int ave:", Ratio(a.interception_return_yards, a.interceptions),
         Ratio(b.interception_return_yards, b.interceptions));
  r.Count("DB Ints:", a.interceptions_backs, b.interceptions_backs);
  r.Count("Other Ints:", a.interceptions_others, b.interceptions_others);
  r.Count("Fumbles:", a.fumbles, b.fumbles);
  r.Count("Punts:", a.punts, b.punts);
  r.Count("Fumble TD:", a.fumble_touchdowns, b.fumble_touchdowns);
  r.Tally("Computer FDs:", f.computer_first_downs);
  r.Tally("Penalty:", f.penalties);

  // These tables come from the play state's own tallies, not from the player records summed above,
  // so their totals need not agree with the pass rows.
  DepthTable(r, "Calls", p.SnapDepthPlays, p.SnapDepthAttempts, p.SnapDepthCompletions,
             p.SnapDepthInterceptions, p.SnapDepthYards, true);
  DepthTable(r, "Kinds", p.CallDepthPlays, p.CallDepthAttempts, p.CallDepthCompletions,
             p.CallDepthInterceptions, p.CallDepthYards, false);

  std::string text;
  for (const std::string& line : r.lines()) text += line + "\n";
  // The outcome is kept in a local first because the caller may have passed no pointer. ReportKind
  // is cleared even after a failed write.
  const bool ok = WriteFileAtomically(ProgramFile("TEMPZOR.TXT"), text);
  if (written) *written = ok;
  s.play.ReportKind.clear();  // a plain text report
  return r.lines();
}

}  // namespace zentor
