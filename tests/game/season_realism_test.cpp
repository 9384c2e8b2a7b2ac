// The realism table of seeded double round robins of the fixture league: real-life against
// simulated figures, each simulated figure the mean of several seasons (one season of 56 games
// moves points and fumbles by a tenth from seed to seed). Not part of the default run (it
// prints, it does not judge); run it with
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*SeasonRealism*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/league_game.h"
#include "model/random.h"

namespace zentor {
namespace {

constexpr unsigned kSeeds[] = {2024, 7, 99, 1234, 31337, 4242};

void PrintRow(const char* name, double real, double simulated) {
  const double off = real == 0 ? 0 : 100 * (simulated - real) / real;
  std::printf("%-22s %9.2f %9.2f %+7.1f%%%s\n", name, real, simulated, off, std::fabs(off) > 15 ? "  <" : "");
}

// The rows of one season: the realism rows, the league's own balance and the fumbles.
std::vector<testing_game::RealismRow> SeasonRows() {
  const LeagueFigures f = SumLeagueFigures();
  std::vector<testing_game::RealismRow> rows = testing_game::RealismRows(f);
  auto add = [&](const char* name, double real, double simulated) {
    rows.push_back({"", name, real, simulated});
  };
  // What defenders were credited with against what passers took.
  add("defenders' sacks", f.real.sacks, f.simulated.sacks);
  add("passers sacked", f.real.times_sacked, f.simulated.times_sacked);
  add("defenders' picks", f.real.interceptions, f.simulated.interceptions);
  add("picks thrown", f.real.interceptions_thrown, f.simulated.interceptions_thrown);
  add("receptions", f.real.receptions, f.simulated.receptions);
  add("completions", f.real.completions, f.simulated.completions);
  add("fumbles a team game", f.real.fumbles / f.real_games, f.simulated.fumbles / f.simulated_games);
  const testing_game::FumbleFigures fumbles = testing_game::SumFumbleFigures();
  add("fumbles lost a game", fumbles.real_recoveries / f.real_games,
      fumbles.simulated_recoveries / f.simulated_games);
  // The teams' own totals of the season: every fumble and every lost one, returns included.
  add("team fumbles a game", f.real.fumbles / f.real_games, fumbles.team_fumbles / f.simulated_games);
  add("team lost a game", fumbles.real_recoveries / f.real_games, fumbles.team_lost / f.simulated_games);
  const char* const groups[] = {"  by quarterbacks", "  by running backs", "  by receivers",
                                "  by the others"};
  for (int g = 0; g < 4; ++g)
    add(groups[g], fumbles.real_by_group[g] / f.real_games,
        fumbles.simulated_by_group[g] / f.simulated_games);
  // Where the points come from, a team game.
  auto perGame = [&](const char* name, double real, double simulated) {
    add(name, real / f.real_games, simulated / f.simulated_games);
  };
  perGame("  rushing TDs", f.real.rush_touchdowns, f.simulated.rush_touchdowns);
  perGame("  passing TDs", f.real.pass_touchdowns, f.simulated.pass_touchdowns);
  perGame("  return TDs",
          f.real.interception_touchdowns + f.real.fumble_touchdowns + f.real.kick_return_touchdowns +
              f.real.punt_return_touchdowns,
          f.simulated.interception_touchdowns + f.simulated.fumble_touchdowns +
              f.simulated.kick_return_touchdowns + f.simulated.punt_return_touchdowns);
  perGame("  field goals", f.real.field_goals_made, f.simulated.field_goals_made);
  perGame("  goals tried", f.real.field_goal_attempts, f.simulated.field_goal_attempts);
  perGame("  rushes", f.real.rush_attempts, f.simulated.rush_attempts);
  perGame("  passes", f.real.pass_attempts, f.simulated.pass_attempts);
  perGame("  yards", f.real.rush_yards + f.real.passing_yards,
          f.simulated.rush_yards + f.simulated.passing_yards);
  add("games played", 0, f.simulated_games / 2);
  return rows;
}

TEST(SeasonRealismTable, DISABLED_PrintsRealAgainstSimulated) {
  std::vector<testing_game::RealismRow> mean;
  for (const unsigned seed : kSeeds) {
    const auto folder = fixture::TempFolder("season_realism_" + std::to_string(seed));
    testing_game::ReadyFixtureSeason(folder, seed);
    AutoplayView view;
    RunAutoplay(view);
    testing_random::Release();
    const std::vector<testing_game::RealismRow> rows = SeasonRows();
    EXPECT_GT(rows.back().simulated, 0);
    if (mean.empty()) {
      mean = rows;
      for (auto& row : mean) row.simulated = 0;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) mean[i].simulated += rows[i].simulated / std::size(kSeeds);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::printf("%-22s %9s %9s %8s   (mean of %zu seasons)\n", "figure", "real", "simulated", "off",
              std::size(kSeeds));
  for (const auto& row : mean) PrintRow(row.name.c_str(), row.real, row.simulated);
}

}  // namespace
}  // namespace zentor
