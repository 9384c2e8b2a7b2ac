// The realism table of a seeded double round robin of the fixture league: real-life against
// simulated figures. Not part of the default run (it prints, it does not judge); run it with
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*SeasonRealism*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "game/autoplay.h"
#include "game/league_game.h"
#include "league/league_stats_check.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

TEST(SeasonRealismTable, DISABLED_PrintsRealAgainstSimulated) {
  const auto folder = fixture::TempFolder("season_realism");
  fixture::WriteFixtureLeague(folder);
  testing_game::OpenFixtureLeague(folder);
  testing_game::AddReturnGames();
  testing_random::Seed(2024);
  ActivateAutoplay();
  SelectAllGames();
  AutoplayView view;
  RunAutoplay(view);
  testing_random::Release();

  const LeagueFigures f = SumLeagueFigures();
  const LeagueFigureSet& r = f.real;
  const LeagueFigureSet& s = f.simulated;
  auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  std::printf("%-22s %9s %9s %8s\n", "figure", "real", "simulated", "off");
  auto row = [](const char* name, double real, double sim) {
    const double off = real == 0 ? 0 : 100 * (sim - real) / real;
    std::printf("%-22s %9.2f %9.2f %+7.1f%%%s\n", name, real, sim, off, std::fabs(off) > 15 ? "  <" : "");
  };
  row("rushing average", ratio(r.rush_yards, r.rush_attempts), ratio(s.rush_yards, s.rush_attempts));
  row("completion %", 100 * ratio(r.completions, r.pass_attempts),
      100 * ratio(s.completions, s.pass_attempts));
  row("yards per completion", ratio(r.passing_yards, r.completions), ratio(s.passing_yards, s.completions));
  row("interceptions/att %", 100 * ratio(r.interceptions_thrown, r.pass_attempts),
      100 * ratio(s.interceptions_thrown, s.pass_attempts));
  row("sacks/att %", 100 * ratio(r.times_sacked, r.pass_attempts),
      100 * ratio(s.times_sacked, s.pass_attempts));
  row("punt average", ratio(r.punt_yards, r.punts), ratio(s.punt_yards, s.punts));
  row("kick-return average", ratio(r.kick_return_yards, r.kick_returns),
      ratio(s.kick_return_yards, s.kick_returns));
  row("punt-return average", ratio(r.punt_return_yards, r.punt_returns),
      ratio(s.punt_return_yards, s.punt_returns));
  row("points a game (both)", 2 * ratio(r.Points(), f.real_games), 2 * ratio(s.Points(), f.simulated_games));
  row("plays a game (both)", 2 * ratio(r.Plays(), f.real_games), 2 * ratio(s.Plays(), f.simulated_games));
  row("defenders' sacks", r.sacks, s.sacks);
  row("passers sacked", r.times_sacked, s.times_sacked);
  row("defenders' picks", r.interceptions, s.interceptions);
  row("picks thrown", r.interceptions_thrown, s.interceptions_thrown);
  std::printf("games played: %.0f\n", f.simulated_games / 2);
  EXPECT_GT(f.simulated_games, 0);

  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace zentor
