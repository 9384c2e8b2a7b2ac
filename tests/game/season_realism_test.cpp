// The realism table of a seeded double round robin of the fixture league: real-life against
// simulated figures. Not part of the default run (it prints, it does not judge); run it with
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*SeasonRealism*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "game/league_game.h"
#include "model/random.h"

namespace zentor {
namespace {

void PrintRow(const char* name, double real, double simulated) {
  const double off = real == 0 ? 0 : 100 * (simulated - real) / real;
  std::printf("%-22s %9.2f %9.2f %+7.1f%%%s\n", name, real, simulated, off, std::fabs(off) > 15 ? "  <" : "");
}

TEST(SeasonRealismTable, DISABLED_PrintsRealAgainstSimulated) {
  const auto folder = fixture::TempFolder("season_realism");
  testing_game::ReadyFixtureSeason(folder, 2024);
  AutoplayView view;
  RunAutoplay(view);
  testing_random::Release();

  const LeagueFigures f = SumLeagueFigures();
  std::printf("%-22s %9s %9s %8s\n", "figure", "real", "simulated", "off");
  for (const auto& row : testing_game::RealismRows(f)) PrintRow(row.name.c_str(), row.real, row.simulated);
  // The league's own balance: what defenders were credited with against what passers took.
  PrintRow("defenders' sacks", f.real.sacks, f.simulated.sacks);
  PrintRow("passers sacked", f.real.times_sacked, f.simulated.times_sacked);
  PrintRow("defenders' picks", f.real.interceptions, f.simulated.interceptions);
  PrintRow("picks thrown", f.real.interceptions_thrown, f.simulated.interceptions_thrown);
  PrintRow("receptions", f.real.receptions, f.simulated.receptions);
  PrintRow("completions", f.real.completions, f.simulated.completions);
  PrintRow("fumbles a team game", f.real.fumbles / f.real_games, f.simulated.fumbles / f.simulated_games);
  std::printf("games played: %.0f\n", f.simulated_games / 2);
  EXPECT_GT(f.simulated_games, 0);

  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace zentor
