// The narrative of a shown play: the time BuildPlayText takes per play, measured over whole
// shown games between two computer coaches of the fixture league (the rest of each game is not
// counted).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "coach/snap_loop.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "presentation/presentation_services.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

class TimedNarrative : public NarrativePresentation {
 public:
  void BuildPlayText() override {
    const auto start = std::chrono::steady_clock::now();
    NarrativePresentation::BuildPlayText();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++plays;
  }
  double seconds = 0;
  long plays = 0;
};

void BM_NarrativePerPlay(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("bench_narrative");
  testing_game::OpenFixtureLeague(folder);
  LoadPlayByPlayText();
  testing_random::Seed(7);
  TimedNarrative narrative;
  InstallPresentation(&narrative);
  long plays = 0;
  for (auto _ : state) {
    narrative.seconds = 0;
    narrative.plays = 0;
    State().settings.CompSpeed = "REGULAR";
    testing_game::SetUpGame(1, 17, "C", "C");
    SetPlaybox();
    plays += narrative.plays;
    state.SetIterationTime(narrative.plays > 0 ? narrative.seconds / narrative.plays : 0);
  }
  state.counters["plays"] =
      benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kAvgIterations);
  InstallPresentation(nullptr);
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_NarrativePerPlay)->UseManualTime()->Iterations(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zentor
