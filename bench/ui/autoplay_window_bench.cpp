// Automatic play of a season with its window open, against the same season played with no
// window: the double round robin of the fixture league, same seed, on the offscreen platform.
// Each further game is started by the window's timer from the event loop (the platform's test
// hooks hold timers, so a 1 ms Qt timer fires it), so the window repaints and takes clicks
// between games; the difference between the two is what the window costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>

#include "game/autoplay.h"
#include "game/forms/autoplay_sked.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/form.h"
#include "platform/testing_platform.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

constexpr unsigned kSeed = 2024;

void BM_SeasonWithoutWindow(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_season_core");
  AutoplayView view;
  for (auto _ : state) {
    state.PauseTiming();
    testing_game::ReadyFixtureSeason(folder, kSeed);
    state.ResumeTiming();
    RunAutoplay(view);
  }
  state.counters["games"] = static_cast<double>(State().tables.ScheduleCount);
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SeasonWithoutWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SeasonInAutoplayWindow(benchmark::State& state) {
  const auto folder = fixture::TempFolder("bench_season_window");
  for (auto _ : state) {
    state.PauseTiming();
    testing_game::ReadyFixtureSeason(folder, kSeed);
    auto& form = platform::TheForm<AUTOPLAYSKED>();
    form.Show();  // its activation reads the schedule as the season left it
    SelectAllGames();
    form.DisplaySked();
    QApplication::processEvents();
    state.ResumeTiming();
    // Play, then the window's timer for every further game, until none is left.
    form.Command7.Press();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (State().play.AutoplayNextFlag != "Y") {
        loop.quit();
        return;
      }
      platform::testing_platform::FireTimer(form.Timer1);
    });
    tick.start(1);
    loop.exec();
    state.PauseTiming();
    form.Hide();
    state.ResumeTiming();
  }
  state.counters["games"] = static_cast<double>(State().tables.ScheduleCount);
  testing_random::Release();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SeasonInAutoplayWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zentor
