// The whole season roll-over of a 32-team league: encyclopedia, aging, retirements, free agency
// and 500 random rookies, each step landing through the league journal. Target: under 2 s.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "career/encyclopedia.h"
#include "career/season_rollover.h"
#include "model/league_journal.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

void BM_SeasonRollOver32Teams(benchmark::State& state) {
  const fs::path source = fixture::TempFolder("bench_rollover_source");
  fixture::WriteLargeFixtureLeague(source);
  const fs::path work = fixture::TempFolder("bench_rollover");
  testing_random::Seed(11);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(work);
    fs::copy(source, work, fs::copy_options::recursive);
    fixture::UseFolder(work);
    state.ResumeTiming();
    CareerSummary summary;
    CareerToolsChoice choice;
    choice.encyclopedia = choice.age = choice.retire = true;
    choice.free_agency_level = 4;
    choice.rookie_level = 10;
    const auto result = RunCareerTools(choice, summary);
    benchmark::DoNotOptimize(result.failed_step);
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::remove_all(source, ec);
}
BENCHMARK(BM_SeasonRollOver32Teams)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
