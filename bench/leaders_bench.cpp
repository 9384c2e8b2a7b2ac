// Loading the leader store of a full league: 192 teams, each a copy of one of the fixture
// league's teams after a seeded season. Must stay under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/autoplay.h"
#include "game/league_game.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "reports/leaders.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

void BM_LoadLeadersOf192Teams(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_leaders");
  testing_game::ReadyFixtureSeason(folder, 31);
  AutoplayView view;
  RunAutoplay(view);
  testing_random::Release();
  auto& st = State();
  // Every team number gets the team file and record of a fixture team.
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
  for (long t = 1; t <= 192; ++t) {
    const long source = fixture::kFixtureTeams[t % 8];
    if (t != source) {
      std::error_code ec;
      fs::copy_file(LeagueFile(PlayerFileName(source)), LeagueFile(PlayerFileName(t)),
                    fs::copy_options::overwrite_existing, ec);
      teams.Write(t, teams.Read<TeamRecord>(source));
    }
    st.tables.TeamNames[t] = "Team " + std::to_string(t);
  }
  st.settings.PrefsRec.LeadersStatSetChoice = 1;
  st.settings.PrefsRec.LeadersConferenceChoice = 0;
  for (auto _ : state) {
    LoadLeaders();
    benchmark::DoNotOptimize(Leaders().count);
  }
  state.counters["players"] = static_cast<double>(Leaders().count);
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_LoadLeadersOf192Teams)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentor
