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
    testing_game::ReadyFixtureSeason(folder, 2024);
    state.ResumeTiming();
    RunAutoplay(view);
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();

  // The realism of the last season played.
  figures = SumLeagueFigures();
  for (const auto& row : testing_game::RealismRows(figures)) {
    state.counters[row.key + "_real"] = row.real;
    state.counters[row.key + "_sim"] = row.simulated;
  }
  state.counters["games"] = figures.simulated_games / 2;
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_DoubleRoundRobinSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
