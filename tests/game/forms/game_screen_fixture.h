// Window tests of the game screen on the fixture league: the windows' game-screen services
// installed, a game between two fixture teams set up at its opening kickoff, and helpers that
// read the screen.
#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "game/forms/clock_management_form.h"
#include "game/forms/coin_toss_forms.h"
#include "game/forms/game_done_form.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/forms/game_windows.h"
#include "game/forms/referee_form.h"
#include "game/forms/replay_challenge_form.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor::testing_game {

// The game screen's services with its dialogs answered as a person would, the moment each one
// comes up: a test sets the answer of a dialog (the defaults press Accept, Cancel, Receive,
// Receive, Cancel and Ok), or nothing is scripted when the dialog will close by itself.
class AnsweringScreen : public FormsGameScreen {
 public:
  std::function<void(REFEREE&)> referee = [](REFEREE& f) { platform::testing_platform::Click(f.ACCEPT); };
  std::function<void(CLOCKMANAGEMENT&)> clock = [](CLOCKMANAGEMENT& f) {
    platform::testing_platform::Click(f.CANCELCommand);
  };
  std::function<void(COINTOSS&)> toss = [](COINTOSS& f) {
    platform::testing_platform::Click(f.RECEIVECommand);
  };
  std::function<void(SECONDHALF&)> second_half = [](SECONDHALF& f) {
    platform::testing_platform::Click(f.RECEIVECommand);
  };
  std::function<void(FBReplayChallenge&)> challenge = [](FBReplayChallenge& f) {
    platform::testing_platform::Click(f.CancelCommand);
  };
  std::function<void(MSGVORN&)> message = [](MSGVORN& f) { platform::testing_platform::Click(f.Command1); };
  // A shown game ends in the "Game Over" dialog, left by its Exit unless a test drives it.
  std::function<void(GAMEDONEFORM&)> game_done = [](GAMEDONEFORM& f) {
    platform::testing_platform::Click(f.Command1);
  };
  // How many times each dialog came up on the screen.
  int referees = 0, clocks = 0, tosses = 0, second_halves = 0, challenges = 0, messages = 0;

  void ShowReferee() override {
    if (Watched() && !BothComputer()) Answer(referee);
    referees += Watched();
    FormsGameScreen::ShowReferee();
  }
  void ShowClockManagement() override {
    if (Watched()) Answer(clock);
    clocks += Watched();
    FormsGameScreen::ShowClockManagement();
  }
  void ShowCoinToss() override {
    if (Watched()) Answer(toss);
    tosses += Watched();
    FormsGameScreen::ShowCoinToss();
  }
  void ShowSecondHalf() override {
    if (Watched()) Answer(second_half);
    second_halves += Watched();
    FormsGameScreen::ShowSecondHalf();
  }
  void ShowReplayChallenge() override {
    const auto& p = State().play;
    const bool decides_itself = p.BoothReview == "Y" || State().game.CoachTypes[p.ChallengeTeam] == "C";
    if (Watched() && !decides_itself) Answer(challenge);
    challenges += Watched();
    FormsGameScreen::ShowReplayChallenge();
  }
  void ShowGameDone() override {
    if (Watched()) Answer(game_done);
    FormsGameScreen::ShowGameDone();
  }
  void ShowMessage() override {
    if (Watched() && !BothComputer()) Answer(message);
    messages += Watched();
    FormsGameScreen::ShowMessage();
  }

 private:
  static bool Watched() { return State().game.NoShowFlag != "Y"; }
  static bool BothComputer() {
    const auto& g = State().game;
    return g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C";
  }
  template <class F>
  static void Answer(const std::function<void(F&)>& answer) {
    platform::testing_platform::AnswerModal<F>(answer);
  }
};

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
    InstallGameScreen(&screen_);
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
  AnsweringScreen screen_;
};

// The screen's picture as a person sees it once the screen has caught up with its changes.
inline void TakePicture(const platform::Form& form, const std::string& state) {
  QCoreApplication::processEvents();
  platform::Screenshot(form, state);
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
