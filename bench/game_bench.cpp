// Whole games unseen: one game between two fixture teams with every file written, and a double
// round robin of the fixture league through automatic play. The season benchmark also reports
// the league statistics check of the season it played (real-life and simulated figures).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "coach/snap_loop.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "league/league_stats_check.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_UnseenGame(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("bench_unseen_game");
  testing_game::OpenFixtureLeague(folder);
  testing_random::Seed(7);
  long games = 0;
  for (auto _ : state) {
    testing_game::SetUpGame(1, 17, "C", "C");
    SetPlaybox();
    ++games;
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_UnseenGame)->Unit(benchmark::kMillisecond);

void BM_DoubleRoundRobinSeason(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_season");
  AutoplayView view;
  LeagueFigures figures;
  for (auto _ : state) {
    state.PauseTiming();
    fixture::WriteFixtureLeague(folder);
    testing_game::OpenFixtureLeague(folder);
    testing_game::AddReturnGames();
    testing_random::Seed(2024);
    ActivateAutoplay();
    SelectAllGames();
    state.ResumeTiming();
    RunAutoplay(view);
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();

  // The realism of the last season played.
  figures = SumLeagueFigures();
  const LeagueFigureSet& r = figures.real;
  const LeagueFigureSet& s = figures.simulated;
  auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  auto both = [&](const char* name, double real, double simulated) {
    state.counters[std::string(name) + "_real"] = real;
    state.counters[std::string(name) + "_sim"] = simulated;
  };
  both("rush_avg", ratio(r.rush_yards, r.rush_attempts), ratio(s.rush_yards, s.rush_attempts));
  both("comp_pct", 100 * ratio(r.completions, r.pass_attempts), 100 * ratio(s.completions, s.pass_attempts));
  both("yds_per_comp", ratio(r.passing_yards, r.completions), ratio(s.passing_yards, s.completions));
  both("int_pct", 100 * ratio(r.interceptions_thrown, r.pass_attempts),
       100 * ratio(s.interceptions_thrown, s.pass_attempts));
  both("sack_pct", 100 * ratio(r.times_sacked, r.pass_attempts),
       100 * ratio(s.times_sacked, s.pass_attempts));
  both("punt_avg", ratio(r.punt_yards, r.punts), ratio(s.punt_yards, s.punts));
  both("kr_avg", ratio(r.kick_return_yards, r.kick_returns), ratio(s.kick_return_yards, s.kick_returns));
  both("pr_avg", ratio(r.punt_return_yards, r.punt_returns), ratio(s.punt_return_yards, s.punt_returns));
  // Both teams of a game together.
  both("points_game", 2 * ratio(r.Points(), figures.real_games),
       2 * ratio(s.Points(), figures.simulated_games));
  both("plays_game", 2 * ratio(r.Plays(), figures.real_games), 2 * ratio(s.Plays(), figures.simulated_games));
  state.counters["games"] = figures.simulated_games / 2;
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_DoubleRoundRobinSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
