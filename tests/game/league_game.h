// Whole games in the fixture league, for the tests and the benchmarks.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "coach/lineups.h"
#include "engine/new_game.h"
#include "game/autoplay.h"
#include "league/league_stats_check.h"
#include "model/game_records.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor::testing_game {

// The fixture league in `folder` read as the main menu reads a league; games between two
// computer coaches run unseen.
inline void OpenFixtureLeague(const std::filesystem::path& folder) {
  fixture::UseFolder(folder);
  LoadPreferences();
  fixture::LoadFixtureTeams(folder);
  State().settings.CompSpeed = "INSTANT";
}

// A league game between `visitor` and `home` at its opening kickoff, coached as given ("H" or
// "C"), as automatic play sets it up.
inline void SetUpGame(long visitor, long home, const char* visitor_coach, const char* home_coach) {
  auto& s = State();
  s.sel.SlotTeam[1] = visitor;
  s.sel.SlotTeam[2] = home;
  StartGame();
  s.game.CoachTypes[1] = visitor_coach;
  s.game.CoachTypes[2] = home_coach;
  s.game.GameKind = "L";
  for (long slot = 1; slot <= 2; ++slot) {
    s.sel.TeamSlot = slot;
    s.sel.TeamNumber = s.sel.SlotTeam[slot];
    LoadTeam();
    RebuildTeamLineups();
    FillTeamLineups();
  }
  InitNewGame();
}

// Records in the league's scores file: two per booked game.
inline long ScoresRecords() {
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  return file.ok() ? file.RecordCount() : 0;
}

// Adds the return game of every scheduled game, in later weeks: a double round robin.
inline void AddReturnGames() {
  auto& t = State().tables;
  LoadSchedule();
  const long first = t.ScheduleCount;
  Byte last_week = 0;
  for (long i = 1; i <= first; ++i) last_week = std::max(last_week, t.ScheduleGames[i].GameWeek);
  for (long i = 1; i <= first; ++i) {
    ScheduleRecord game = t.ScheduleGames[i];
    std::swap(game.HomeTeam, game.VisitorTeam);
    game.GameWeek = static_cast<Byte>(game.GameWeek + last_week);
    t.ScheduleGames[first + i] = game;
  }
  t.ScheduleCount = 2 * first;
  SaveSchedule();
}

// Writes the fixture league into `folder`, makes its schedule a double round robin, seeds the
// draws and selects every game for automatic play: RunAutoplay then plays the season.
inline void ReadyFixtureSeason(const std::filesystem::path& folder, unsigned seed) {
  fixture::WriteFixtureLeague(folder);
  OpenFixtureLeague(folder);
  AddReturnGames();
  testing_random::Seed(seed);
  ActivateAutoplay();
  SelectAllGames();
}

// Fumbles and lost fumbles of the league, real-life (set 1) against the computer season (set 2).
// The files hold no real-life lost fumbles of a team: the defenders' recoveries stand for them,
// in both seasons; the simulated season also has its teams' own totals (turnovers less the
// interceptions thrown). Fumbles are also counted by the fumbler's position.
struct FumbleFigures {
  double real_recoveries = 0, simulated_recoveries = 0;  // by players with a defensive code
  double team_fumbles = 0, team_lost = 0;                // simulated team totals
  // By position: quarterbacks, running backs, receivers (WR, TE), everyone else.
  double real_by_group[4] = {}, simulated_by_group[4] = {};
};

inline int FumbleGroup(const std::string& code) {
  if (code == "QB") return 0;
  if (code == "RB" || code == "HB" || code == "RB-WR") return 1;
  if (code == "WR" || code == "TE" || code == "TE-WR") return 2;
  return 3;
}

inline FumbleFigures SumFumbleFigures() {
  auto& s = State();
  FumbleFigures f;
  for (long team = 1; team <= 192; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = team;
    LoadTeam();
    const TeamRecord& rec = s.slots.TeamRec[1];
    f.team_fumbles += rec.SeasonTotals[season_total::kOwnFumbles];
    f.team_lost += rec.SeasonTotals[season_total::kOwnTurnovers] -
                   rec.SeasonTotals[season_total::kOwnInterceptionsThrown];
    for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
      const PlayerBioRecord& bio = s.slots.PlayerBio(p, 1);
      if (bio.TeamByte != team) continue;
      const PlayerStatsRecord& real = s.slots.PlayerStats(p, 1, 1);
      const PlayerStatsRecord& season = s.slots.PlayerStats(p, 1, 2);
      const int group = FumbleGroup(bio.OffPositionCode.str());
      f.real_by_group[group] += real.Fumbles;
      f.simulated_by_group[group] += season.Fumbles;
      if (!bio.DefPositionCode.empty()) {
        f.real_recoveries += real.FumblesRecovered;
        f.simulated_recoveries += season.FumblesRecovered;
      }
    }
  }
  return f;
}

// One line of the realism table: a figure of the real-life season and of the simulated one.
struct RealismRow {
  std::string key;  // short name for benchmark counters
  std::string name;
  double real = 0, simulated = 0;
};

// The figures that show whether a simulated season looks like its real-life one.
inline std::vector<RealismRow> RealismRows(const LeagueFigures& f) {
  const LeagueFigureSet& r = f.real;
  const LeagueFigureSet& s = f.simulated;
  auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  return {
      {"rush_avg", "rushing average", ratio(r.rush_yards, r.rush_attempts),
       ratio(s.rush_yards, s.rush_attempts)},
      {"comp_pct", "completion %", 100 * ratio(r.completions, r.pass_attempts),
       100 * ratio(s.completions, s.pass_attempts)},
      {"yds_per_comp", "yards per completion", ratio(r.passing_yards, r.completions),
       ratio(s.passing_yards, s.completions)},
      {"int_pct", "interceptions/att %", 100 * ratio(r.interceptions_thrown, r.pass_attempts),
       100 * ratio(s.interceptions_thrown, s.pass_attempts)},
      {"sack_pct", "sacks/att %", 100 * ratio(r.times_sacked, r.pass_attempts),
       100 * ratio(s.times_sacked, s.pass_attempts)},
      {"punt_avg", "punt average", ratio(r.punt_yards, r.punts), ratio(s.punt_yards, s.punts)},
      {"kr_avg", "kick-return average", ratio(r.kick_return_yards, r.kick_returns),
       ratio(s.kick_return_yards, s.kick_returns)},
      {"pr_avg", "punt-return average", ratio(r.punt_return_yards, r.punt_returns),
       ratio(s.punt_return_yards, s.punt_returns)},
      // Both teams of a game together.
      {"points_game", "points a game", 2 * ratio(r.Points(), f.real_games),
       2 * ratio(s.Points(), f.simulated_games)},
      {"plays_game", "plays a game", 2 * ratio(r.Plays(), f.real_games),
       2 * ratio(s.Plays(), f.simulated_games)},
  };
}

}  // namespace zentor::testing_game
