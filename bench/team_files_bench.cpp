// Loading one team of the fixture league: every game start, league tool and report pays it
// once or twice per team.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/league_state.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

void BM_LoadTeam(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("bench_load_team");
  fixture::UseFolder(folder);
  auto& st = State();
  st.tables.TeamNames[1] = "Harbor City";
  for (auto _ : state) {
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = 1;
    LoadTeam();
    benchmark::DoNotOptimize(st.slots.RosterSize[1]);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_LoadTeam);

void BM_SaveTeam(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("bench_save_team");
  fixture::UseFolder(folder);
  auto& st = State();
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 1;
  LoadTeam();
  for (auto _ : state) SaveTeam();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveTeam);

}  // namespace
}  // namespace zentor
