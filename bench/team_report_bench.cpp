// The team report of every team of a 32-team league, every section ticked: the fixture league's
// eight teams after a seeded season, built four times over (each team loaded from its files,
// as "All Teams" does). Must stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/autoplay.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "reports/team_report.h"

namespace zentor {
namespace {

void BM_TeamReportsOfThirtyTwoTeams(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_team_reports");
  testing_game::ReadyFixtureSeason(folder, 31);
  AutoplayView view;
  RunAutoplay(view);
  testing_random::Release();
  TeamReportChoice choice;
  for (int s = 1; s <= kTeamReportSections; ++s) choice.section[s] = true;
  std::vector<long> teams;
  for (int round = 0; round < 4; ++round)
    for (long team : TeamListOrder()) teams.push_back(team);
  std::size_t lines = 0;
  for (auto _ : state) {
    const auto report = BuildTeamReports(choice, teams);
    lines = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  state.counters["teams"] = static_cast<double>(teams.size());
  state.counters["lines"] = static_cast<double>(lines);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_TeamReportsOfThirtyTwoTeams)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentor
