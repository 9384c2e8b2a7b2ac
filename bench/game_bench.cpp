// Whole games unseen: one game between two fixture teams with every file written, a double
// round robin of the fixture league (56 games) and a 17-week season of the large fixture league
// (32 teams, 272 games) through automatic play. Each figure is stable from build to build: a game
// is played from the same league every time (the folder is put back between games) and each
// season starts from the same league and seed. The fixture season also reports the league
// statistics check of the season it played (real-life and simulated figures). peak_MB is the
// process's peak resident memory so far: run a benchmark alone to read its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "coach/snap_loop.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "league/league_stats_check.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The files of a league folder as they stand, to put the league back between games: only the
// files a game changed are written again, as a league that plays on would find them.
class FolderSnapshot {
 public:
  explicit FolderSnapshot(const fs::path& folder) : folder_(folder) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files_[entry.path()] = ReadWholeFile(entry.path());
  }

  void Restore() const {
    std::vector<fs::path> extra;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.is_regular_file() && !files_.count(entry.path())) extra.push_back(entry.path());
    for (const auto& path : extra) fs::remove(path);
    for (const auto& [path, bytes] : files_) {
      if (ReadWholeFile(path) == bytes) continue;
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }

 private:
  fs::path folder_;
  std::map<fs::path, std::vector<std::uint8_t>> files_;
};

// The league as the main menu leaves it, before a game.
void ReopenLeague(const fs::path& folder) {
  ResetLeagueState();
  testing_game::OpenFixtureLeague(folder);
  LoadRecords();
}

// 64 games between the same two teams from the same league, seeds 1..16 four times.
void BM_UnseenGame(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("bench_unseen_game");
  const FolderSnapshot league(folder);
  long game = 0;
  for (auto _ : state) {
    state.PauseTiming();
    league.Restore();
    ReopenLeague(folder);
    testing_random::Seed(static_cast<std::uint32_t>(1 + game++ % 16));
    state.ResumeTiming();
    testing_game::SetUpGame(1, 17, "C", "C");
    SetPlaybox();
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();
  testing_random::Release();
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_UnseenGame)->Unit(benchmark::kMillisecond)->Iterations(64);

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
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_DoubleRoundRobinSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

// 272 games: every one of 32 teams plays 17.
void BM_LargeLeagueSeason(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_large_season");
  fixture::WriteLargeFixtureLeague(folder);
  const FolderSnapshot league(folder);
  AutoplayView view;
  for (auto _ : state) {
    state.PauseTiming();
    league.Restore();
    ReopenLeague(folder);
    testing_random::Seed(2024);
    ActivateAutoplay();
    SelectAllGames();
    state.ResumeTiming();
    RunAutoplay(view);
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();
  state.counters["games"] = static_cast<double>(testing_game::ScoresRecords() / 2);
  testing_random::Release();
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_LargeLeagueSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
