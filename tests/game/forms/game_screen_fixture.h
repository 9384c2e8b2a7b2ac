// Window tests of the game screen on the fixture league: the windows' game-screen services
// installed, a game between two fixture teams set up at its opening kickoff, and helpers that
// read the screen.
#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "game/forms/game_done_form.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor::testing_game {

class GameScreenTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string(info->test_suite_name()) + "_" + info->name());
    fixture::WriteFixtureLeague(folder_);
    OpenFixtureLeague(folder_);
    GameFormWindows() = GameFormLinks{};
    InstallFormsGameScreen();
  }
  void TearDown() override {
    InstallGameScreen(nullptr);
    GameFormWindows() = GameFormLinks{};
    testing_random::Release();
    UiTest::TearDown();
    ResetLeagueState();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // A league game of the visitor (team 1) at the home team (team 17) at its opening kickoff,
  // coached as given, the receiving side chosen by the toss.
  static void SetUpShownGame(const char* visitor_coach, const char* home_coach, unsigned seed) {
    testing_random::Seed(seed);
    SetUpGame(1, 17, visitor_coach, home_coach);
    auto& s = State();
    s.settings.CompSpeed = "REGULAR";
    s.game.QuickGame = "N";
    if (s.game.CoachTypes[1] == "H" || s.game.CoachTypes[2] == "H") {
      TossCoin();
      ShowCoinToss();
      testing_random::Seed(seed + 1);  // the toss reseeded from the clock
    }
  }

  static GAMEFORM& Screen() { return GameForm(); }

  std::filesystem::path folder_;
};

// The screen's picture as a person sees it once the screen has caught up with its changes.
inline void TakePicture(const platform::Form& form, const std::string& state) {
  QCoreApplication::processEvents();
  platform::Screenshot(form, state);
}

// A shown game ends in the "Game Over" dialog; this answers it with its Exit.
inline void ExitTheGameOverDialog() {
  platform::testing_platform::AnswerModal<GAMEDONEFORM>(
      [](GAMEDONEFORM& done) { platform::testing_platform::Click(done.Command1); });
}

// Calls the next snap of a game between two human sides through the box: the computer's call
// for the offence and the defence, a short pass for a two-point try, the first ball carrier and
// the first choice of every kicking phase.
inline void CallNextSnap(GAMEFORM& form) {
  const std::string phase = State().game.PlayPhase;
  if (phase == "OFFENSE") {
    platform::testing_platform::Click(form.OffenseComputerCommand);
  } else if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") {
    platform::testing_platform::Click(form.DefenseComputerCommand);
  } else if (phase == "EXTRAPOINTOFFENSE") {
    platform::testing_platform::Click(form.OffCommand(13));
  } else if (phase == OffenseCalledPhase || phase == TryOffenseCalledPhase) {
    platform::testing_platform::Click(form.OffPlayerCommand(1));
  } else {
    platform::testing_platform::Click(form.SpecialCommand(1));
  }
}

// Calls snaps through the box until `done` holds (at most `limit` calls); true when it holds.
template <class Done>
bool CallUntil(GAMEFORM& form, Done done, long limit = 2000) {
  for (long n = 0; n < limit && !done(); ++n) {
    if (State().play.GameDoneRun == "Y") return false;
    CallNextSnap(form);
  }
  return done();
}

// The score records of the league: (points, opponent's points) of each record.
inline std::vector<std::pair<long, long>> BookedScores() {
  std::vector<std::pair<long, long>> scores;
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  if (!file.ok()) return scores;
  for (long r = 1; r <= file.RecordCount(); ++r) {
    const GameScoreRecord rec = file.Read<GameScoreRecord>(r);
    scores.emplace_back(rec.Points, rec.OpponentPoints);
  }
  return scores;
}

}  // namespace zentor::testing_game
