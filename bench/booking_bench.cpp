// The booking of a finished game into the league's files, apart from the game: through the
// league's journal, unsynced as automatic play books unseen games and synced as a shown game is.
// Also the unit cost of one file sync on this machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "coach/snap_loop.h"
#include "engine/end_of_game.h"
#include "game/game_screen_services.h"
#include "game/league_game.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The store as it stands when the game is over, just before it is booked.
struct Finished {
  Selectors sel;
  LeagueTables tables;
  Settings settings;
  TeamSlots slots;
  GameState game;
  PlayCall call;
  PlayText text;
  PlayState play;
  NetState net;
  bool taken = false;

  void Take() {
    auto& s = State();
    sel = s.sel, tables = s.tables, settings = s.settings, slots = s.slots, game = s.game;
    call = s.call, text = s.text, play = s.play, net = s.net;
    taken = true;
  }
  void Restore() const {
    auto& s = State();
    s.sel = sel, s.tables = tables, s.settings = settings, s.slots = slots, s.game = game;
    s.call = call, s.text = text, s.play = play, s.net = net;
  }
};

// The snap loop refreshes the display just before it books the game.
class TakeFinishedGame : public HeadlessGameScreen {
 public:
  explicit TakeFinishedGame(Finished& finished) : finished_(finished) {}
  void RefreshGameDisplay() override {
    const auto& p = State().play;
    if (!finished_.taken && p.GameOver == "Y" && p.GameDoneRun != "Y") finished_.Take();
  }

 private:
  Finished& finished_;
};

void BookGame(benchmark::State& state, bool shown) {
  const auto folder = fixture::FixtureLeague("bench_booking");
  testing_game::OpenFixtureLeague(folder);
  testing_random::Seed(7);
  static Finished finished;
  finished.taken = false;
  TakeFinishedGame screen(finished);
  InstallGameScreen(&screen);
  testing_game::SetUpGame(1, 17, "C", "C");
  SetPlaybox();
  InstallGameScreen(nullptr);
  if (shown) finished.game.NoShowFlag = "N";

  // Each booking is the same game: the scores file and the box files go back between them.
  const fs::path scores = LeagueFile(kScoresFile);
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::resize_file(scores, 0, ec);
    finished.Restore();
    state.ResumeTiming();
    FinishGame();
  }
  testing_random::Release();
  std::error_code ec;
  fs::remove_all(folder, ec);
}

void BM_BookUnseenGame(benchmark::State& state) {
  BookGame(state, false);
}
BENCHMARK(BM_BookUnseenGame)->Unit(benchmark::kMicrosecond);

void BM_BookShownGame(benchmark::State& state) {
  BookGame(state, true);
}
BENCHMARK(BM_BookShownGame)->Unit(benchmark::kMicrosecond)->Iterations(50);

// One sync of a player file's worth of new data.
void BM_FileSync(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_sync");
  const std::vector<char> bytes(52500, 'x');
  const fs::path path = folder / "FB3.1";
  for (auto _ : state) {
    state.PauseTiming();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (::write(fd, bytes.data(), bytes.size()) < 0) state.SkipWithError("write");
    state.ResumeTiming();
    ::fsync(fd);
    state.PauseTiming();
    ::close(fd);
    state.ResumeTiming();
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_FileSync)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
}  // namespace zentor
