// The play clock of a human call, the windows it closes and the time-out requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/play_call.h"
#include "exchange/net_services.h"
#include "game/forms/game_screen_fixture.h"

namespace zentor::testing_game {
namespace {

using platform::MsgResult;
using platform::testing_platform::AnswerMessage;
using platform::testing_platform::ChooseMenu;
using platform::testing_platform::Click;
using platform::testing_platform::FireTimer;

// Drives the play clock by firing the form's timer by hand, so no test waits for real seconds. A
// test opens the game, calls plays until the visitor's human coach is on offence or defence, then
// ticks the clock and reads the label, the game state and the dialogs the screen asked to hide.
// Hooks and message answers have to be in place before the tick or click that uses them. The last
// test swaps in a recording network peer to count what an internet game sends.
class PlayClockTest : public GameScreenTest {
 protected:
  // The visitor coached here against the computer, the play clock on: 20 + 5 seconds for the
  // offence, 15 + 5 for the defence.
  GAMEFORM& OpenGame() {
    // The preferences are set before the game is set up and shown, so the first human call already
    // counts from them.
    auto& prefs = State().settings.PrefsRec;
    prefs.UsePlayClock = 1;
    prefs.OffensePlayClockSetting = 20;
    prefs.DefensePlayClockSetting = 15;
    SetUpShownGame("H", "C", 51);
    GAMEFORM& form = Screen();
    form.Show();
    return form;
  }
  static bool HumanOffence() {
    const auto& g = State().game;
    // The phase alone does not tell whose call it is; side 1, the visitor, is the one coached by a
    // human here.
    return g.PlayPhase == "OFFENSE" && g.OffenseTeam == 1;
  }
  static bool HumanDefence() {
    const auto& g = State().game;
    return g.PlayPhase == "DEFENSE" && g.DefenseTeam == 1;
  }
  static void Tick(GAMEFORM& form, int times) {
    // Each firing takes one second off the clock.
    for (int i = 0; i < times; ++i) FireTimer(form.Timer1);
  }
  // The dialogs the game screen was asked to hide.
  std::vector<GameDialog> hidden_;
  void WatchHiddenDialogs() {
    // The hook records the dialogs in the order they are hidden, so a test can compare the order
    // too. It points at this fixture and must not be called once the test object is gone.
    GameFormWindows().HideDialog = [this](GameDialog dialog) { hidden_.push_back(dialog); };
  }
};

TEST_F(PlayClockTest, AnOffenceOutOfTimeIsChargedADelayOfGame) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, HumanOffence));
  EXPECT_TRUE(form.PlayClockLabel.Visible());
  EXPECT_EQ(form.PlayClockLabel.Caption(), ":25");
  Tick(form, 10);
  EXPECT_EQ(form.PlayClockLabel.Caption(), ":15");
  // Choosing the play goes on to the ball carrier; the count goes on from where it was.
  Click(form.OffCommand(1));
  ASSERT_EQ(s.game.PlayPhase, OffenseCalledPhase);
  EXPECT_EQ(s.play.PlayClockSeconds, 15);
  Tick(form, 6);
  EXPECT_EQ(form.PlayClockLabel.Caption(), ":09");

  // Taken just before the clock runs out, so that the changes below come from the penalty alone.
  const Long spot = s.game.BallSpot, down = s.game.Down, penalties = s.game.TeamPenalties[1];
  const Long plays = s.game.PlayNumber;
  // 25 seconds less 10, 6 and 9 is zero, and the last tick brings the penalty.
  Tick(form, 9);
  EXPECT_EQ(s.game.TeamPenalties[1], penalties + 1);
  EXPECT_GT(s.game.PlayNumber, plays);
  EXPECT_EQ(s.game.Down, down);
  // The spot grows as the ball moves back, so a larger number is the loss of yards; the down is
  // played over.
  EXPECT_GT(s.game.BallSpot, spot);
  EXPECT_TRUE(HumanOffence()) << "the offence calls again";
}

TEST_F(PlayClockTest, ADefenceOutOfTimeGetsTheBasicDefenceAndItsWindowsClosed) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  WatchHiddenDialogs();
  ASSERT_TRUE(CallUntil(form, HumanDefence));
  EXPECT_EQ(form.PlayClockLabel.Caption(), ":20");
  // The flags are set by hand to stand for open windows; no such window is shown.
  s.net.RosterFormOpen = 1;
  s.net.PaceFormOpen = 1;
  const Long plays = s.game.PlayNumber;
  // The defence starts from 15 + 5 = 20, so the twentieth tick ends its time and the play is run
  // without a call.
  Tick(form, 20);
  EXPECT_GT(s.game.PlayNumber, plays) << "the play was run";
  EXPECT_EQ(s.net.RosterFormOpen, 0);
  EXPECT_EQ(s.net.PaceFormOpen, 0);
  EXPECT_EQ(hidden_, (std::vector<GameDialog>{GameDialog::PaceForm, GameDialog::RosterForm}));
}

TEST_F(PlayClockTest, TheMatchUpsCloseAtTenSecondsAndTheSubstitutionBelowFive) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  WatchHiddenDialogs();
  bool matchups_hidden = false;
  // The match-ups have a hook of their own and so do not appear in hidden_. The lambda refers to a
  // local variable and is good for this test only.
  GameFormWindows().HideMatchups = [&] { matchups_hidden = true; };
  ASSERT_TRUE(CallUntil(form, HumanOffence));
  s.net.MatchFormOpen = 1;
  s.net.QuickSubOpen = 1;
  // 25 - 14 leaves 11 seconds, one tick short of the limit for the match-ups.
  Tick(form, 14);
  EXPECT_FALSE(matchups_hidden);
  Tick(form, 1);  // 10 seconds left
  EXPECT_TRUE(matchups_hidden);
  EXPECT_EQ(s.net.MatchFormOpen, 0);
  Tick(form, 5);  // 5 seconds left
  EXPECT_EQ(s.net.QuickSubOpen, 1);
  // Down to 4: the substitution window is still open at exactly 5 and closes on the tick after.
  Tick(form, 1);
  EXPECT_EQ(s.net.QuickSubOpen, 0);
  EXPECT_EQ(hidden_, std::vector<GameDialog>{GameDialog::QuickSub});
}

TEST_F(PlayClockTest, APausedClockStandsStill) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, HumanOffence));
  ChooseMenu(form.PlayClockOff);
  EXPECT_FALSE(form.PlayClockLabel.Visible());
  // 30 ticks are more than the 25 seconds on the clock, so a running clock would have brought the
  // penalty.
  Tick(form, 30);
  EXPECT_EQ(s.play.PlayClockSeconds, 25);
  EXPECT_TRUE(HumanOffence());
}

TEST_F(PlayClockTest, ATimeOutRestartsTheOffencesCallWithAFullClock) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, HumanOffence));
  // Down to 13 seconds, so that ":25" further on can only come from a refilled clock.
  Tick(form, 12);
  // The other side's label, or a kicking phase, asks nothing.
  Click(form.TimeoutLabel(2));
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  // The answer is registered before the click, since the question is asked while the click is
  // being handled.
  AnswerMessage(MsgResult::Yes, "time-out");
  Click(form.TimeoutLabel(1));
  EXPECT_EQ(s.game.TimeoutsLeft[1], 2);
  EXPECT_EQ(form.TimeoutLabel(1).Caption(), "TO: 2");
  EXPECT_TRUE(HumanOffence());
  EXPECT_EQ(form.PlayClockLabel.Caption(), ":25");

  AnswerMessage(MsgResult::No, "time-out");
  Click(form.TimeoutLabel(1));
  EXPECT_EQ(s.game.TimeoutsLeft[1], 2);

  // With none left the coach gets a notice with only Ok instead of the question, and the count
  // stays at 0 rather than going below it.
  s.game.TimeoutsLeft[1] = 0;
  AnswerMessage(MsgResult::Ok, "no time-outs left");
  Click(form.TimeoutLabel(1));
  EXPECT_EQ(s.game.TimeoutsLeft[1], 0);
}

// What the game screen asks of the internet peer.
class PeerRecorder : public HeadlessNet {
 public:
  // The recorder is the installed peer for exactly as long as it lives. Copying is deleted because
  // the installed pointer must keep meaning this one object.
  PeerRecorder() { InstallNet(this); }
  ~PeerRecorder() override { InstallNet(nullptr); }
  PeerRecorder(const PeerRecorder&) = delete;
  PeerRecorder& operator=(const PeerRecorder&) = delete;
  void IntSendTimeout() override { ++timeouts; }
  void IntSendPlayBoxRequest() override { ++requests; }
  int timeouts = 0, requests = 0;
};

TEST_F(PlayClockTest, TheInternetClientSendsItsTimeOutAndAsksForTheBoxOnAReset) {
  // The visitor is coached at this machine: as the client (the host coaches the home side), or
  // as the host, whose own time-out and reset send nothing of the client's.
  struct Case {
    bool client;
    int label;
    MsgResult answer;
    int timeouts, requests;
  };
  const Case cases[] = {
      {true, 1, MsgResult::Yes, 1, 1},
      {true, 1, MsgResult::No, 0, 1},
      {true, 2, MsgResult::Yes, 0, 1},  // the other side's label asks nothing
      {false, 1, MsgResult::Yes, 0, 0},
  };
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, HumanOffence));
  for (const Case& c : cases) {
    s.net.InternetClient = c.client ? "Y" : "N";
    s.net.NetGameFlag = c.client ? "N" : "Y";
    s.net.NetLocalSide = c.client ? 1 : 2;
    s.net.NetRemoteSide = c.client ? 2 : 1;
    // Put back for every case, because a time-out granted in the case before has changed the count
    // and may have moved the call on.
    s.game.PlayPhase = "OFFENSE";
    s.game.TimeoutsLeft[1] = s.game.TimeoutsLeft[2] = 3;
    // A new recorder for each case starts both counts at zero.
    PeerRecorder peer;
    // An answer is prepared only where a question is expected; label 2 asks none.
    if (c.label == 1) AnswerMessage(c.answer, "time-out");
    Click(form.TimeoutLabel(c.label));
    ChooseMenu(form.ResetDisplayOption);
    EXPECT_EQ(peer.timeouts, c.timeouts) << c.client << c.label;
    EXPECT_EQ(peer.requests, c.requests) << c.client << c.label;
    // Whoever sends it, a granted time-out is charged once: the client's Yes gives 3 - 1 - 0 = 2,
    // the host's Yes 3 - 0 - 1 = 2, and a No leaves 3.
    EXPECT_EQ(s.game.TimeoutsLeft[1], 3 - c.timeouts - (!c.client && c.answer == MsgResult::Yes));
  }
  // Back to the default network state, so that the client or host role does not outlast the test.
  s.net = NetState{};
}

}  // namespace
}  // namespace zentor::testing_game
