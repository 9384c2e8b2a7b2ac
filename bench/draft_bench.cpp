// A whole draft of a 32-team league with computer general managers: 7 rounds, 224 picks, each
// valuing the pool for the team on the clock and placing its pick through the league's journal.
// Target: well under a second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "draft/agent_pool.h"
#include "draft/draft_board.h"
#include "draft/draft_pool.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

struct QuietView : DraftBoardView {
  long messages = 0;
  void Message(const std::string&) override { ++messages; }
};

void BM_ComputerDraft32Teams7Rounds(benchmark::State& state) {
  const fs::path pristine = fixture::TempFolder("draft_bench_pristine");
  const fs::path work = fixture::TempFolder("draft_bench_work");
  fixture::WriteLargeFixtureLeague(pristine);
  fixture::UseFolder(pristine);
  draft_test::WriteAgents(draft_test::VariedPool(800));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(work);
    fs::copy(pristine, work, fs::copy_options::recursive);
    ResetLeagueState();
    fixture::UseFolder(work);
    LoadPreferences();
    LoadLeagueRules();
    LoadTeamList();
    LoadDraftFiles();
    testing_random::Seed(17);
    auto& rec = State().tables.DraftRec;
    rec.DraftMode = 2;
    rec.DraftPause = 3;
    rec.DraftStyle = 1;
    rec.DraftRounds = 7;
    BuildDraftTeamList();
    SetRandomDraftOrder();
    for (long t = 1; t <= fixture::kLargeFixtureTeamCount; ++t) rec.DraftGMKind[t] = 1;
    QuietView view;
    state.ResumeTiming();

    LoadAgents();
    ContinueDraft(view);

    state.PauseTiming();
    if (view.messages != 1 || rec.DraftPickMade(7, 32) != 1) state.SkipWithError("the draft did not finish");
    state.ResumeTiming();
  }
  testing_random::Release();
  fs::remove_all(work);
  fs::remove_all(pristine);
}
BENCHMARK(BM_ComputerDraft32Teams7Rounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
