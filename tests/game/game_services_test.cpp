/*
 * Exercises the replaceable services for the screen, the presentation and the network, mainly
 * through the headless versions that answer when nothing is installed. The calls return little;
 * their outcome is read from the shared league state, which is reset before a test. The covered
 * answers decide a penalty, overtime, who receives a kick, the end of a game and which machine
 * calls the next play.
 */
#include <gtest/gtest.h>

#include "coach/play_call.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "presentation/presentation_services.h"

namespace zentor {
namespace {

class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
  // The services are held by pointer outside the fixture, so they are taken out here and the next
  // test starts with the headless ones.
  void TearDown() override {
    InstallGameScreen(nullptr);
    InstallPresentation(nullptr);
    InstallNet(nullptr);
  }
};

struct CountingScreen : HeadlessGameScreen {
  int refreshes = 0;
  void RefreshGameDisplay() override { ++refreshes; }
};

// The screen lives on this test's stack and has to be taken out before it goes. The count staying
// at 1 shows the removal; the cast alone would not, since CountingScreen is itself a
// HeadlessGameScreen.
TEST_F(GameServicesTest, AnInstalledImplementationIsUsedUntilRemoved) {
  CountingScreen screen;
  InstallGameScreen(&screen);
  GameScreen().RefreshGameDisplay();
  EXPECT_EQ(screen.refreshes, 1);
  InstallGameScreen(nullptr);
  GameScreen().RefreshGameDisplay();
  EXPECT_EQ(screen.refreshes, 1);
  EXPECT_NE(dynamic_cast<HeadlessGameScreen*>(&GameScreen()), nullptr);
  EXPECT_NE(dynamic_cast<HeadlessPresentation*>(&Presentation()), nullptr);
  EXPECT_NE(dynamic_cast<HeadlessNet*>(&Net()), nullptr);
}

TEST_F(GameServicesTest, RefereeAnswers) {
  struct Case {
    bool accept;
    const char *auto_decline, *blocked, *decision;
  };
  // DeclineBlocked is the strongest: with "Y" the penalty is accepted whatever else is set. Next
  // comes PenaltyAutoDecline, which declines even when the answer was to accept. The answer given
  // counts only when both are "N".
  const Case cases[] = {
      {true, "N", "N", "A"},  {false, "N", "N", "D"}, {true, "Y", "N", "D"},
      {false, "N", "Y", "A"}, {true, "Y", "Y", "A"},  {false, "Y", "Y", "A"},
  };
  for (const Case& c : cases) {
    State().play.PenaltyAutoDecline = c.auto_decline;
    State().play.DeclineBlocked = c.blocked;
    AnswerReferee(c.accept);
    EXPECT_EQ(State().play.PenaltyDecision, c.decision) << c.accept << c.auto_decline << c.blocked;
  }
  // Nobody at the screen: the dialog accepts.
  State().play.PenaltyAutoDecline = "N";
  // The last case left both flags at "Y"; with them back at "N" the answer is the dialog's own and
  // is not forced by the block.
  State().play.DeclineBlocked = "N";
  GameScreen().ShowReferee();
  EXPECT_EQ(State().play.PenaltyDecision, "A");
}

TEST_F(GameServicesTest, UnseenOvertimeOnlyInPlayoffsOrByRule) {
  EXPECT_FALSE(GameScreen().AskOvertime());
  State().tables.PlayoffGame = "Y";
  EXPECT_TRUE(GameScreen().AskOvertime());
  // The playoff flag is taken back so that the rule alone has to allow the overtime.
  State().tables.PlayoffGame = "N";
  State().settings.RulesRec.PlayOvertime = 1;
  EXPECT_TRUE(GameScreen().AskOvertime());
}

// The steps run on one state and in game order. The side with the toss choice receives, and the
// opening sides are recorded along with the current ones. CoinTossKick makes TeamSlot the kicking
// side, so slot 2 kicking gives the ball to 1. After half time deferring side 1 receives, until
// SecondHalfKick turns the sides round.
TEST_F(GameServicesTest, ComputerWinnerReceivesAndDeferringSideReceivesAfterHalfTime) {
  State().play.TossChoiceSide = 2;
  GameScreen().ShowCoinToss();
  EXPECT_EQ(State().game.OffenseTeam, 2);
  EXPECT_EQ(State().play.OpeningOffense, 2);
  EXPECT_EQ(State().game.DefenseTeam, 1);
  EXPECT_EQ(State().play.OpeningDefense, 1);

  State().sel.TeamSlot = 2;
  CoinTossKick();
  EXPECT_EQ(State().game.OffenseTeam, 1);
  EXPECT_EQ(State().play.OpeningDefense, 2);

  State().play.DeferringTeam = 1;
  GameScreen().ShowSecondHalf();
  EXPECT_EQ(State().game.OffenseTeam, 1);
  EXPECT_EQ(State().game.DefenseTeam, 2);
  SecondHalfKick();
  EXPECT_EQ(State().game.OffenseTeam, 2);
}

TEST_F(GameServicesTest, GameDoneEndsTheGame) {
  State().game.GameInProgress = "Y";
  State().game.AutoplayOn = "Y";
  GameScreen().ShowGameDone();
  EXPECT_EQ(State().game.GameInProgress, "N");
  EXPECT_EQ(State().game.AutoplayOn, "N");
  EXPECT_EQ(State().play.StandingsChanged, "Y");
}

TEST_F(GameServicesTest, CallTurn) {
  LeagueState& s = State();
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  struct Case {
    const char* phase;
    const char *host, *client;
    Long remote, local;
    const char* calls;
  };
  // The host is matched by NetRemoteSide and the client by NetLocalSide. In the second case the
  // offense is side 1 and NetRemoteSide is 1, so the host calls. A punt return is called by the
  // defending side: the client holds side 1, the defense is side 2, so the answer is "N".
  const Case cases[] = {
      {"OFFENSE", "N", "N", 0, 0, "Y"},           // no peer: always this machine
      {"OFFENSE", "Y", "N", 1, 2, "Y"},           // host coaches the offence
      {"DEFENSE", "Y", "N", 1, 2, "N"},           // the client's defence calls
      {"KICKRETURN", "Y", "N", 2, 1, "N"},        // the receiving side is the offence
      {OffenseCalledPhase, "N", "Y", 2, 1, "Y"},  // client coaches the offence
      {"PUNTRETURN", "N", "Y", 2, 1, "N"},       {"", "Y", "N", 2, 1, "Y"},  // not a calling phase
  };
  for (const Case& c : cases) {
    s.game.PlayPhase = c.phase;
    s.net.NetGameFlag = c.host;
    s.net.InternetClient = c.client;
    s.net.NetRemoteSide = c.remote;
    s.net.NetLocalSide = c.local;
    Net().IntSetCallTurn();
    EXPECT_EQ(s.net.NetLocalCalls, c.calls) << c.phase << c.host;
  }
  // Starting from 0 shows that the call itself records the offense, side 1, when an extra point
  // comes up.
  s.net.NetTryOffenseSide = 0;
  s.game.PlayPhase = "EXTRAPOINT";
  EXPECT_TRUE(UpdateCallTurn());
  EXPECT_EQ(s.net.NetTryOffenseSide, 1);
}

}  // namespace
}  // namespace zentor
