// The field and the showing of a play, which a watched computer game pays on every snap: both
// formations placed on each display, and a play's text shown with the pauses off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/testing_platform.h"
#include "presentation/forms/play_show_form.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

// Opens a game on the fixture league for the life of one benchmark; the destructor takes the
// screen out, resets the platform and random hooks and deletes the folder. Only one may live at a
// time, as all of these are global.
struct FieldLeague {
  FieldLeague() : folder(fixture::FixtureLeague("bench_field")) {
    testing_game::OpenFixtureLeague(folder);
    platform::testing_platform::Reset();
    InstallFormsGameScreen();
    testing_random::Seed(12);
    testing_game::SetUpGame(1, 17, "H", "H");
    auto& s = State();
    s.settings.CompSpeed = "REGULAR";
    GameForm().Show();
    s.game.PlayPhase = "OFFENSE";
    s.game.NoShowFlag = "N";
    s.game.BallSpot = 43;
    s.game.Down = 2;
    s.game.YardsToGo = 6;
    s.play.GameStarted = "Y";
  }
  ~FieldLeague() {
    InstallGameScreen(nullptr);
    platform::testing_platform::Reset();
    testing_random::Release();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

// Sets the display style before the one untimed refresh, so the loop pays only for placing the two
// formations on a form already drawn in that style.
void PlaceBothFormations(benchmark::State& state, int display) {
  FieldLeague league;
  State().settings.PrefsRec.DisplayStyle = static_cast<Byte>(display);
  GAMEFORM& form = GameForm();
  form.RefreshGameDisplay();
  for (auto _ : state) {
    form.DrawOffenseFormation();
    form.DrawDefenseFormation();
  }
}

void BM_PlaceFormationsVertical(benchmark::State& state) {
  PlaceBothFormations(state, 0);
}
BENCHMARK(BM_PlaceFormationsVertical)->Unit(benchmark::kMicrosecond);

void BM_PlaceFormationsHorizontal(benchmark::State& state) {
  PlaceBothFormations(state, 1);
}
BENCHMARK(BM_PlaceFormationsHorizontal)->Unit(benchmark::kMicrosecond);

void BM_ShowPlayTextPausesOff(benchmark::State& state) {
  FieldLeague league;
  auto& s = State();
  s.settings.PrefsRec.DisplayStyle = 0;
  s.settings.PrefsRec.ShowVideo = 0;
  s.settings.PrefsRec.PbpPause = 0;
  s.settings.GameSpeed = 0;
  // The league was set up with "H" on both sides; both become "C" here, before anything is shown.
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "C";
  s.game.PlayKind = 2;
  FormsPresentation presentation;
  for (auto _ : state) {
    // The count and all twelve lines are filled again on every pass, so each one shows the same
    // text. Building these strings is part of the measured time.
    s.text.PlayTextCount = 12;
    for (long i = 1; i <= 12; ++i)
      s.text.PlayTextLines[i] = "Turner fades back to pass, line " + std::to_string(i);
    // Zeroed on each pass so that plays kept by one iteration do not add to the next.
    s.play.KeptPlayCount = 0;
    s.net.PbpReviewMode = "N";
    s.net.PbpRedisplay = "N";
    presentation.ShowPlayByPlay();
  }
}
BENCHMARK(BM_ShowPlayTextPausesOff)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zentor
