/*
 * Checks how a replay challenge is ruled and what the ruling does to the play and to each team's
 * challenges and timeouts. Each test starts from one fixed situation, fills in the challenged
 * play, then runs ResolveChallenge for a reversal, ChallengeCountdown for a call that stands, or
 * the screen's ShowReplayChallenge, which reaches either ruling by a draw. Everything passes
 * through the global State(), so the results of one call are the input of the next within a test.
 */
#include "game/replay_ruling.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/replay_challenges.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using testing_random::Face;

// Third down and 8 with BallSpot 30 and team 1 on offense, so in these tests a gain of 8 makes the
// first down and one of 30 scores. Tests with other needs override single fields after SetUp.
class ReplayRulingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    LeagueState& s = State();
    s.game.OffenseTeam = 1;
    s.game.DefenseTeam = 2;
    s.game.BallSpot = 30;
    s.game.YardsToGo = 8;
    s.game.Down = 3;
    s.game.ChallengesLeft[1] = s.game.ChallengesLeft[2] = 2;
    s.game.TimeoutsLeft[1] = s.game.TimeoutsLeft[2] = 3;
    s.play.BoothReview = "N";
    s.play.ChallengeTeam = 1;
  }
  // Runs after a failed assertion too, so a script or seed set by one test does not carry over
  // into the next.
  void TearDown() override { testing_random::Release(); }
};

// Team 1 challenges as the offense and team 2 as the defense. With 8 to go and 30 to score, an
// incompletion thrown 12 yards becomes a 12-yard catch and a first down, while one thrown 31 also
// scores and keeps its 31 yards. The two goal line rows move by one yard, 29 to 30 and 30 to 29,
// which turns the touchdown on and off.
TEST_F(ReplayRulingTest, AReversalChangesThePlayByKind) {
  struct Case {
    std::string_view kind;
    Long team;
    // Before: result, yards, air yards, fumble.
    const char* result;
    Long yards, air;
    const char* fumble;
    // After.
    const char* newResult;
    Long newYards;
    // An expected "-" means the ruling must leave the flag alone, because the loop puts "-" there
    // beforehand.
    const char *touchdown, *firstDown, *newFumble;
    // Zero means PlayKind is not checked for this row.
    Long kindOfPlay;
  };
  const Case cases[] = {
      {InterceptionChallengeKind, 1, "I", 0, 15, "N", "X", 0, "N", "-", "N", 0},
      {IncompletionChallengeKind, 1, "X", 0, 12, "Y", "C", 12, "-", "Y", "N", 0},
      {IncompletionChallengeKind, 1, "X", 0, 31, "N", "C", 31, "Y", "Y", "N", 0},
      {CatchChallengeKind, 2, "C", 25, 20, "N", "X", 0, "N", "N", "N", 0},
      {OneYardShortChallengeKind, 1, "", 29, 0, "N", "", 30, "Y", "Y", "N", 0},
      {ShortTouchdownRunChallengeKind, 2, "", 30, 0, "N", "", 29, "N", "-", "N", 0},
      {LostFumbleChallengeKind, 1, "", 4, 0, "D", "", 4, "N", "-", "N", 0},
      {SackFumbleChallengeKind, 1, "K", -8, 0, "D", "X", 0, "N", "-", "N", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    // The fixture runs SetUp once per test, not per row. Without this call, flags and spent
    // challenges from one row would leak into the next.
    SetUp();
    PlayState& play = State().play;
    play.ChallengeKind = c.kind;
    play.ChallengeTeam = c.team;
    play.PassResult = c.result;
    play.PlayYards = c.yards;
    play.PassAirYards = c.air;
    play.FumbleResult = c.fumble;
    // The recoverer and the return yardage start out nonzero, so the zero checks below prove that
    // the ruling cleared them.
    play.FumbleRecoverer = 22;
    play.InterceptionReturnYardage = 9;
    play.TouchdownFlag = "-";
    play.FirstDownMade = "-";
    ResolveChallenge();
    EXPECT_EQ(play.ChallengeRuling, CallReversedRuling);
    EXPECT_EQ(play.PassResult, c.newResult);
    EXPECT_EQ(play.PlayYards, c.newYards);
    EXPECT_EQ(play.TouchdownFlag, c.touchdown);
    EXPECT_EQ(play.FirstDownMade, c.firstDown);
    EXPECT_EQ(play.FumbleResult, c.newFumble);
    if (c.kindOfPlay != 0) {
      EXPECT_EQ(State().game.PlayKind, c.kindOfPlay);
    }
    if (c.kind == LostFumbleChallengeKind) {
      EXPECT_EQ(play.FumbleRecoverer, 0);
    }
    if (c.kind == InterceptionChallengeKind) {
      EXPECT_EQ(play.InterceptionReturnYardage, 0);
    }
  }
}

TEST_F(ReplayRulingTest, RareIncompletionBecomesAnInterceptionNearTheCatchPoint) {
  PlayState& play = State().play;
  play.ChallengeKind = RareIncompletionChallengeKind;
  play.ChallengeTeam = 2;
  play.PassResult = "X";
  play.PassAirYards = 14;
  // Fixes the random part before the ruling draws it. With these faces, 14 air yards give an
  // interception depth of 17; other faces may give another depth.
  testing_random::Script({Face(4, 5), Face(1, 5)}, true);
  ResolveChallenge();
  EXPECT_EQ(play.PassResult, "I");
  EXPECT_EQ(play.InterceptionDepth, 17);
  EXPECT_EQ(play.InterceptionReturnYardage, 0);
}

TEST_F(ReplayRulingTest, SpotGoesToTheChallenger) {
  PlayState& play = State().play;
  play.ChallengeKind = SpotChallengeKind;
  play.ChallengeTeam = 1;
  ResolveChallenge();
  EXPECT_EQ(play.MeasurementResult, "GOOD");
  EXPECT_EQ(play.FirstDownMade, "Y");
  // The same play is ruled again for the defense without a reset, so the second ruling must
  // overwrite both GOOD and the first down.
  play.ChallengeTeam = 2;
  ResolveChallenge();
  EXPECT_EQ(play.MeasurementResult, "SHORT");
  EXPECT_EQ(play.FirstDownMade, "N");
}

// The steps build on one another and cannot be reordered. Team 1 starts with 2 challenges, and the
// first win leaves 1. The second win takes that to 0 and the bonus brings it back to 1, which the
// call that stands then uses up.
TEST_F(ReplayRulingTest, ChallengesAreBookedAndTwoWinsEarnAThird) {
  LeagueState& s = State();
  s.play.ChallengeKind = CatchChallengeKind;
  ResolveChallenge();
  EXPECT_EQ(s.game.ChallengesLeft[1], 1);
  ResolveChallenge();
  EXPECT_EQ(s.game.ChallengesLeft[1], 1);  // 0, then one more for two out of two
  EXPECT_EQ(s.slots.TeamMiscRec[1].ChallengesMade[3], 2);
  EXPECT_EQ(s.slots.TeamMiscRec[1].ChallengesWon[3], 2);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);

  // A call that stands costs a challenge and a timeout.
  ChallengeCountdown();
  EXPECT_EQ(s.play.ChallengeRuling, CallStandsRuling);
  EXPECT_EQ(s.game.ChallengesLeft[1], 0);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 2);
  EXPECT_EQ(s.slots.TeamMiscRec[1].ChallengesMade[3], 3);

  // A booth review costs nothing either way.
  s.play.BoothReview = "Y";
  s.play.ChallengeTeam = 2;
  // Both rulings are run for team 2, whose counts must still be the 2 challenges and 3 timeouts
  // from SetUp.
  ChallengeCountdown();
  ResolveChallenge();
  EXPECT_EQ(s.game.ChallengesLeft[2], 2);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.slots.TeamMiscRec[2].ChallengesMade[3], 0);
}

// Tests both ends of the range: with ReviewDuration 0 even a draw of 1 lets the call stand, and
// with 100 even a draw of 100 reverses it. A strict less-than comparison of draw and duration
// would fail the second half.
TEST_F(ReplayRulingTest, NobodyAtTheScreenLeavesItToTheDraw) {
  PlayState& play = State().play;
  play.ChallengeKind = CatchChallengeKind;
  play.ReviewDuration = 0;
  testing_random::Script({Face(1, 100)}, true);
  GameScreen().ShowReplayChallenge();
  EXPECT_EQ(play.ChallengeRuling, CallStandsRuling);
  play.ReviewDuration = 100;
  testing_random::Script({Face(100, 100)}, true);
  GameScreen().ShowReplayChallenge();
  EXPECT_EQ(play.ChallengeRuling, CallReversedRuling);
}

TEST_F(ReplayRulingTest, TheDialogLooksForTheDefenderOfARareIncompletion) {
  LeagueState& s = State();
  // Player 21 fills all eleven places, so whichever place the search picks, the defender is 21.
  // The last index matches the DefPlatoon of 1 set below.
  for (Long k = 1; k <= 11; ++k) s.slots.DefenseLineups(2, k, 1) = 21;
  s.slots.PlayerBio(21, 2).DefPositionCode = "CB";
  s.game.DefPlatoon = 1;
  s.call.OffensePlayType = "SHORT";
  s.play.ChallengeTeam = 2;
  s.play.ChallengeKind = RareIncompletionChallengeKind;
  s.play.PassResult = "X";
  // At 100 the call is reversed even on the highest draw, so the expected ruling does not hang on
  // what the seed yields.
  s.play.ReviewDuration = 100;
  testing_random::Seed(3);
  GameScreen().ShowReplayChallenge();
  EXPECT_EQ(s.play.PassDefender, 21);
  EXPECT_EQ(s.play.ChallengeRuling, CallReversedRuling);
  EXPECT_EQ(s.play.PassResult, "I");
}

}  // namespace
}  // namespace zentor
