// The game screen's refresh: one repaint of the scoreboard, status lines and team panels in the
// middle of a game, and the screen's whole share of a shown game between two computer coaches,
// per play. A shown game at the fastest speed keeps up while that share stays well under 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/testing_platform.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

using Clock = std::chrono::steady_clock;

// The windows' services, timing everything the screen does for the core.
class TimedScreen : public FormsGameScreen {
 public:
  double seconds = 0;

  template <class F>
  void Timed(F&& work) {
    const auto start = Clock::now();
    work();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  void RefreshGameDisplay() override {
    Timed([this] { FormsGameScreen::RefreshGameDisplay(); });
  }
  void DrawOffenseFormation() override {
    Timed([this] { FormsGameScreen::DrawOffenseFormation(); });
  }
  void DrawDefenseFormation() override {
    Timed([this] { FormsGameScreen::DrawDefenseFormation(); });
  }
  void RefreshFieldPicture() override {
    Timed([this] { FormsGameScreen::RefreshFieldPicture(); });
  }
  void RefreshPicture1() override {
    Timed([this] { FormsGameScreen::RefreshPicture1(); });
  }
  void RefreshGameForm() override {
    Timed([this] { FormsGameScreen::RefreshGameForm(); });
  }
  void SetFbPlayCallingBox() override {
    Timed([this] { FormsGameScreen::SetFbPlayCallingBox(); });
  }
  void ClearPlayList() override {
    Timed([this] { FormsGameScreen::ClearPlayList(); });
  }
  void SetPaceLabels(const std::string& defense, const std::string& offense) override {
    Timed([&] { FormsGameScreen::SetPaceLabels(defense, offense); });
  }
  void SetDownDistancePicture(bool visible) override {
    Timed([&] { FormsGameScreen::SetDownDistancePicture(visible); });
  }
  void SetFieldGoalButton(bool enabled, const std::string& caption) override {
    Timed([&] { FormsGameScreen::SetFieldGoalButton(enabled, caption); });
  }
  void SetPlatoonListTip(PlatoonList list, const std::string& tip) override {
    Timed([&] { FormsGameScreen::SetPlatoonListTip(list, tip); });
  }
};

struct BenchLeague {
  BenchLeague() : folder(fixture::FixtureLeague("bench_game_screen")) {}
  ~BenchLeague() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

void SetUpShownComputerGame(unsigned seed) {
  testing_random::Seed(seed);
  testing_game::SetUpGame(1, 17, "C", "C");
  auto& s = State();
  s.settings.CompSpeed = "REGULAR";
  s.game.AutoplayOn = "Y";
}

void BM_GameScreenRefresh(benchmark::State& state) {
  BenchLeague league;
  testing_game::OpenFixtureLeague(league.folder);
  platform::testing_platform::Reset();
  InstallFormsGameScreen();
  SetUpShownComputerGame(12);
  auto& s = State();
  // A second-quarter situation with both teams' statistics in the panels.
  GAMEFORM& form = GameForm();
  form.Show();
  s.game.Quarter = 2;
  s.game.GameClock = 545;
  s.game.Down = 3;
  s.game.YardsToGo = 7;
  s.game.BallSpot = 43;
  s.game.PlayPhase = "OFFENSE";
  s.game.NoShowFlag = "N";
  for (auto _ : state) form.RefreshGameDisplay();
  InstallGameScreen(nullptr);
  platform::testing_platform::Reset();
  testing_random::Release();
}
BENCHMARK(BM_GameScreenRefresh)->Unit(benchmark::kMicrosecond);

void BM_ShownComputerGameScreenPerPlay(benchmark::State& state) {
  BenchLeague league;
  double display_seconds = 0;
  long plays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::testing_platform::Reset();
    testing_game::OpenFixtureLeague(league.folder);
    TimedScreen screen;
    InstallGameScreen(&screen);
    SetUpShownComputerGame(12);
    state.ResumeTiming();
    GameForm().Show();  // the activation plays the whole game
    state.PauseTiming();
    display_seconds += screen.seconds;
    plays += State().game.PlayNumber;
    InstallGameScreen(nullptr);
    state.ResumeTiming();
  }
  state.counters["screen_ms_per_play"] = plays == 0 ? 0.0 : 1000.0 * display_seconds / plays;
  state.counters["plays"] = static_cast<double>(plays) / state.iterations();
  platform::testing_platform::Reset();
  testing_random::Release();
}
BENCHMARK(BM_ShownComputerGameScreenPerPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zentor
