#include "engine/fumbles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/down_distance.h"
#include "engine/scripted_draws.h"
#include "engine/snap_fixture.h"

namespace zentor {
namespace {

using testing_game::SnapTest;

class FumblesTest : public SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    State().play.FumbleResult = "Y";
    State().play.BadPitchFumble = "N";
    State().play.PuntResult = "";
    State().net.CarrierDowned = "N";
  }
};

TEST_F(FumblesTest, IncompletePassIsNoLooseBall) {
  SetPass("X", 0, 12);
  testing_random::Script({}, true);
  HandleFumble();
  EXPECT_EQ(State().play.FumbleResult, "N");
  EXPECT_EQ(State().text.PlayTextCount, 0);
}

// A blocked kick, a bad pitch or any punt result always goes to the defence.
TEST_F(FumblesTest, SomeLooseBallsAlwaysGoToTheDefence) {
  struct Case {
    const char* label;
    void (*set)();
  };
  const Case cases[] = {
      {"blocked punt", [] { State().play.PuntResult = "BK"; }},
      {"blocked kick", [] { State().play.KickResult = "BK"; }},
      {"muffed punt", [] { State().play.PuntResult = "X"; }},
      {"bad pitch", [] { State().play.BadPitchFumble = "Y"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      SetUp();
      SetRun(-3);
      c.set();
      testing_random::Seed(seed);
      HandleFumble();
      EXPECT_EQ(State().play.FumbleResult, "D");
      EXPECT_EQ(State().play.FumbleRecoverySide, 2);
    }
  }
  EXPECT_EQ(State().play.BlockedKickFumble, "N");
  SetUp();
  SetRun(-3);
  State().play.PuntResult = "BK";
  testing_random::Seed(1);
  HandleFumble();
  EXPECT_EQ(State().play.BlockedKickFumble, "Y");
}

// The recovery tries draw a team slot, not "offence or defence": with the ball in slot 2, a
// draw of 1 is a try by the defence.
TEST_F(FumblesTest, RecoveryTriesDrawATeamSlot) {
  using testing_draws::Draw;
  struct Case {
    const char* label;
    long first_side_draw;  // d100: 1 the defence, 100 the offence
    long winning_slot;     // the slot of the one try that succeeds
    const char* result;
  };
  const Case cases[] = {
      {"defence in slot 1 takes it", 100, 1, "D"},
      {"offence in slot 2 keeps it", 1, 2, "O"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    auto& s = State();
    s.game.OffenseTeam = 2;
    s.game.DefenseTeam = 1;
    SetRun(2);
    const long player = c.winning_slot == 1 ? testing_game::DefencePlayer(1) : testing_game::OffencePlayer(1);
    s.slots.PlayerStats(player, c.winning_slot, 1).FumblesRecovered = 1;
    const long other = 3 - c.winning_slot;
    // Four tries by the other slot's position 2 fail (nobody there has recovered a fumble);
    // the last try, by the winning slot's position 1, succeeds.
    std::vector<Draw> draws = {{c.first_side_draw, 100}, {3, 3}, {1, 2}};
    for (int t = 0; t < 4; ++t) draws.insert(draws.end(), {{other, 2}, {2, 11}, {1, 3}});
    draws.insert(draws.end(), {{c.winning_slot, 2}, {1, 11}, {1, 3}});
    testing_draws::ScriptThenFree(draws);
    HandleFumble();
    EXPECT_EQ(s.play.FumbleResult, c.result);
    EXPECT_EQ(s.play.FumbleRecoverySide, c.winning_slot);
  }
}

// When the offence keeps a sack fumble, the quarterback falls on it at least two times in three.
TEST_F(FumblesTest, QuarterbackRecoversMostSackFumbles) {
  int kept = 0, by_quarterback = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SetUp();
    SetPass("K", -7, 0);
    testing_random::Seed(seed);
    HandleFumble();
    const auto& p = State().play;
    ASSERT_TRUE(p.FumbleResult == "O" || p.FumbleResult == "D");
    if (p.FumbleResult != "O") continue;
    ++kept;
    EXPECT_EQ(p.FumbleRecoverySide, 1);
    if (p.FumbleRecoverer == testing_game::OffencePlayer(6)) ++by_quarterback;
  }
  EXPECT_GT(kept, 200) << "a sacked passer's side keeps most of its fumbles";
  EXPECT_GE(by_quarterback * 100, kept * 60);
}

// A return that reaches the goal line scores, with the return cut to the distance needed.
TEST_F(FumblesTest, ReturnToTheGoalLineScores) {
  bool scored = false;
  for (std::uint32_t seed = 1; seed <= 3000 && !scored; ++seed) {
    SetUp();
    State().game.BallSpot = 10;
    SetRun(2);
    testing_random::Seed(seed);
    HandleFumble();
    scored = State().play.FumbleResult == "D" && State().play.TouchdownFlag == "Y";
  }
  ASSERT_TRUE(scored);
  auto& s = State();
  EXPECT_EQ(s.play.FumbleReturnYards, 100 - 10 + 2 + 1);
  EXPECT_EQ(s.game.PlayPhase, "EXTRAPOINT");
  EXPECT_TRUE(Has("touchdown"));
  UpdateDownAndDistance();
  EXPECT_EQ(s.game.BallSpot, 0);
  EXPECT_EQ(s.play.TouchdownFlag, "Y");
}

// Kept behind the own goal line, the loose ball is a safety.
TEST_F(FumblesTest, KeptInTheOwnEndZoneIsASafety) {
  bool kept = false;
  for (std::uint32_t seed = 1; seed <= 200 && !kept; ++seed) {
    SetUp();
    auto& s = State();
    s.game.BallSpot = 98;
    s.game.GameClock = 10;  // no time to run it back
    SetRun(-3);
    testing_random::Seed(seed);
    HandleFumble();
    kept = s.play.FumbleResult == "O";
  }
  ASSERT_TRUE(kept);
  EXPECT_EQ(State().play.FumbleReturnYards, 0);
  EXPECT_EQ(State().play.SafetyFlag, "Y");
}

TEST_F(FumblesTest, RecoveryIsToldAndThePlayGoesOn) {
  auto& s = State();
  SetRun(4);
  testing_random::Seed(21);
  HandleFumble();
  EXPECT_GE(s.text.PlayTextCount, 2);
  const long side = s.play.FumbleRecoverySide;
  EXPECT_EQ(side, s.play.FumbleResult == "O" ? 1 : 2);
  const std::string name = s.slots.PlayerBio(s.play.FumbleRecoverer, side).ShortName.str();
  EXPECT_TRUE(Has(name));
  if (s.play.TouchdownFlag != "Y") {
    EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  }
}

// A scramble for the ball that changes sides marks a new series and names each hand on it.
TEST_F(FumblesTest, ScrambleForTheBall) {
  auto& p = State().play;
  bool changed = false;
  for (std::uint32_t seed = 1; seed <= 20000 && !changed; ++seed) {
    p.FumbleResult = "Y";
    p.TouchdownFlag = p.SafetyFlag = "N";
    State().text.PlayTextCount = 0;
    SetRun(1);
    testing_random::Seed(seed);
    HandleFumble();
    changed = p.LooseBallChangedHands == "Y";
  }
  ASSERT_TRUE(changed);
  EXPECT_TRUE(Has("(HIL)"));
  long scrambles = 0;
  for (long p = 1; p <= 22; ++p) scrambles += State().slots.PlayerStats(p, 2, 3).FumblesRecovered;
  EXPECT_GE(scrambles, 1);
}

}  // namespace
}  // namespace zentor
