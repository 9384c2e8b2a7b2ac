/*
 * Drives CheckPenalty with seeded random draws and checks what a foul does to the yardage, the
 * answer, the penalty counts and the down. A test fills the shared State() with a situation and a
 * play, seeds the generator, sets PenaltyCategory and then calls CheckPenalty. Fouls on a play
 * reach the ball and the chains only through a later UpdateDownAndDistance, so that order matters,
 * while pre-snap fouls are checked without it. Side 1 has the ball and side 2 defends, and a spot
 * is the distance left to the goal side 1 attacks.
 */
#include "engine/penalties.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/down_distance.h"
#include "engine/snap_fixture.h"
#include "model/arith.h"

namespace zentor {
namespace {

using testing_game::SnapTest;

// The play the flag came on.
struct Play {
  int kind;  // 1 run, 2 pass, 3 punt
  const char* result;
  long yards;
  // Distance the throw travelled, which can exceed the gain. An interference row with 8 yards
  // gained and 23 in the air expects a 23 yard penalty.
  long air;
  bool touchdown;
};

// The empty result and zero air are fillers, since SetSituation passes only the yards on for kind
// 1.
constexpr Play Run(long yards) {
  return {1, "", yards, 0, false};
}
// In the rows below "C" goes with a completion, "X" with an incompletion and "K" with a sack.
constexpr Play Pass(const char* result, long yards, long air) {
  return {2, result, yards, air, false};
}
// Carries only the kind that matters, because SetSituation writes the punt's own yardage and
// result itself.
constexpr Play Punt() {
  return {3, " ", 0, 0, false};
}
constexpr Play TouchdownRun(long yards) {
  return {1, "", yards, 0, true};
}

// Spot runs from 99, one yard from side 1's own goal, down to 0 at the goal it attacks. A gain
// therefore lowers it: 4 yards from 50 is 46.
struct Situation {
  long down, to_go, spot;
};

struct FoulCase {
  const char* label;
  const char* category;
  const char* code;  // a foul the description forced (a shown play), or ""
  const char* foul;  // the foul called
  Play play;
  Situation before;
  // Signed from the offense's view: -10 is a loss for side 1, +5 a gain.
  long yards;  // PenaltyYards once answered (0 when declined)
  const char* decision;
  Situation after;
};

class PenaltiesTest : public SnapTest {
 protected:
  // Expects a state that SetUp has just reset, as it writes only the fields this play needs. The
  // touchdown flag is set after the play helpers have filled in the rest.
  void SetSituation(const Situation& at, const Play& play) {
    auto& s = State();
    s.game.Down = at.down;
    s.game.YardsToGo = at.to_go;
    s.game.BallSpot = at.spot;
    if (play.kind == 1) SetRun(play.yards);
    if (play.kind == 2) SetPass(play.result, play.yards, play.air);
    // The fixture helpers used above cover runs and passes, so a punt is put together by hand: 40
    // yards, with no yards gained from scrimmage.
    if (play.kind == 3) {
      s.game.PlayKind = 3;
      s.call.OffensePlayType = "PUNTDEEP";
      s.call.ReturnType = "BLOCK";
      s.play.PassResult = " ";
      s.play.PuntYardage = 40;
      s.play.PlayYards = 0;
    }
    if (play.touchdown) s.play.TouchdownFlag = "Y";
  }

  // Calls the foul of `category` on the same snap under one seed after another until `foul` is
  // the one called; false when no seed gives it.
  bool CallFoul(const FoulCase& c) {
    // The foul called depends on the draws, so seeds are tried in turn until the wanted one
    // appears. Each try starts from SetUp, because CheckPenalty has already altered the state of
    // the last one. On success the state is left as CheckPenalty made it, and the calling test
    // reads its results there.
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
      SetUp();
      auto& s = State();
      // A foul forced by the description needs the game marked as shown, hence "N" here. Rows with
      // an empty code keep the flag that SetUp gave.
      if (*c.code) {
        s.game.NoShowFlag = "N";
        s.play.PenaltyCode = c.code;
      }
      SetSituation(c.before, c.play);
      // Seeded after SetUp and SetSituation, so any draw made there cannot shift those
      // CheckPenalty sees.
      testing_random::Seed(seed);
      s.play.PenaltyCategory = c.category;
      CheckPenalty();
      if (Trim(s.play.PenaltyCalled) == c.foul) return true;
    }
    return false;
  }
};

// Foul, spot, gain and down before -> yardage, answer and down after the chains moved.
const FoulCase kEnforcement[] = {
    {"holding wipes out a run", "OFF", "", "Offense Holding", Run(4), {1, 10, 50}, -10, "A", {1, 20, 60}},
    {"holding at the own 8 is half the distance",
     "OFF",
     "",
     "Offense Holding",
     Run(4),
     {1, 10, 92},
     -4,
     "A",
     {1, 14, 96}},
    {"holding at the own 1 costs nothing",
     "OFF",
     "",
     "Offense Holding",
     Run(0),
     {1, 10, 99},
     0,
     "A",
     {1, 10, 99}},
    {"grounding costs the down",
     "OFF",
     "",
     "Intentional Grounding",
     Pass("X", 0, 10),
     {2, 10, 50},
     -10,
     "A",
     {3, 20, 60}},
    {"holding on a touchdown run takes the score away",
     "OFF",
     "",
     "Offense Holding",
     TouchdownRun(30),
     {1, 10, 30},
     -10,
     "A",
     {1, 20, 40}},
    {"a sack is better than the holding",
     "OFF",
     "",
     "Offense Holding",
     Pass("K", -8, 0),
     {1, 10, 50},
     0,
     "D",
     {2, 18, 58}},
    {"holding on an incomplete pass",
     "DEF",
     "DEF-HOLDING",
     "Defense Holding",
     Pass("X", 0, 12),
     {1, 10, 50},
     5,
     "A",
     {1, 10, 45}},
    {"interference on a completion costs the air yards",
     "DEF",
     "DEF-INTERFERENCE",
     "Defense Pass Interference",
     Pass("C", 8, 23),
     {1, 10, 50},
     23,
     "A",
     {1, 10, 27}},
    {"interference on a short completion costs 5",
     "DEF",
     "DEF-INTERFERENCE",
     "Defense Pass Interference",
     Pass("C", 3, 3),
     {1, 10, 50},
     5,
     "A",
     {1, 10, 45}},
    {"interference at the 6 is cut to the spot, then halved",
     "DEF",
     "DEF-INTERFERENCE",
     "Defense Pass Interference",
     Pass("C", 2, 23),
     {1, 6, 6},
     3,
     "A",
     {1, 3, 3}},
    {"roughness is added to the run",
     "DEF",
     "Defense Roughness",
     "Defense Roughness",
     Run(6),
     {1, 10, 50},
     15,
     "A",
     {1, 10, 29}},
    {"roughness added near the goal is half the rest",
     "DEF",
     "Defense Roughness",
     "Defense Roughness",
     Run(8),
     {1, 10, 20},
     6,
     "A",
     {1, 6, 6}},
    {"roughing the kicker at the 20 is half the distance",
     "DEF",
     "ROUGHING KICKER",
     "Defense Roughing Kicker",
     Punt(),
     {4, 10, 20},
     10,
     "A",
     {1, 10, 10}},
};

// Runs each row in two stages: first the answer and yardage from CheckPenalty, then the down after
// UpdateDownAndDistance. ASSERT_TRUE ends the whole table at the first row whose foul no seed
// produces, since the remaining checks would read an unrelated result.
TEST_F(PenaltiesTest, EnforcementTable) {
  for (const FoulCase& c : kEnforcement) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(CallFoul(c));
    auto& s = State();
    // Near a goal line the yardage is half the distance. Holding at spot 92 has 8 yards behind it
    // and costs 4, and roughness after an 8 yard run from 20 leaves 12 and costs 6.
    EXPECT_EQ(s.play.PenaltyYards, c.yards);
    EXPECT_EQ(s.play.PenaltyDecision, c.decision);
    // The decision becomes a std::string first, because comparing two const char pointers would
    // compare addresses.
    EXPECT_EQ(s.play.PenaltyEnforced, std::string(c.decision) == "A" ? "Y" : "N");
    UpdateDownAndDistance();
    EXPECT_EQ(s.game.OffenseTeam, 1);
    // Holding replays the down, grounding from 2nd and 10 gives 3rd and 20, and the declined
    // holding on the 8 yard sack gives 2nd and 18.
    EXPECT_EQ(s.game.Down, c.after.down);
    EXPECT_EQ(s.game.YardsToGo, c.after.to_go);
    // Roughness is added to the gain: 50 less 6 for the run less 15 is 29. Holding cancels the run
    // instead, so 50 plus 10 gives 60.
    EXPECT_EQ(s.game.BallSpot, c.after.spot);
    EXPECT_EQ(s.play.TouchdownFlag, "N");
  }
}

TEST_F(PenaltiesTest, AcceptedFoulIsBookedAndFilmed) {
  // Relies on the first row staying the accepted 10 yard holding.
  const FoulCase c = kEnforcement[0];
  ASSERT_TRUE(CallFoul(c));
  auto& s = State();
  EXPECT_EQ(s.game.TeamPenalties[1], 1);
  // Team totals hold the size of the penalty without its sign, so -10 is booked as 10.
  EXPECT_EQ(s.game.TeamPenaltyYards[1], 10);
  EXPECT_EQ(s.play.PlayStands, "N");
  EXPECT_EQ(s.play.PenaltyGainTeam, 2);
  EXPECT_EQ(s.play.PenaltyName, "Offense Holding - " + s.play.PenaltyText);
  // The film line carries the name followed by the unsigned yardage.
  EXPECT_EQ(s.play.FilmLines(s.play.KeptPlayCount, s.text.PlayTextCount + 2), s.play.PenaltyName + " 10");
}

// A defensive foul on a touchdown is declined and the score stands.
TEST_F(PenaltiesTest, DefensiveFoulOnATouchdownIsDeclined) {
  // CallFoul reads only the category, code, foul, play and situation before. The remaining values
  // are not compared here; the expectations below are written out.
  const FoulCase c{"", "DEF", "Defense Roughness", "Defense Roughness", TouchdownRun(30), {1, 10, 30},
                   0,  "D",   {1, 10, 0}};
  ASSERT_TRUE(CallFoul(c));
  auto& s = State();
  EXPECT_EQ(s.play.PenaltyDecision, "D");
  EXPECT_EQ(s.play.PenaltyYards, 0);
  EXPECT_EQ(s.play.TouchdownFlag, "Y");
  EXPECT_EQ(s.play.PlayStands, "Y");
  EXPECT_EQ(s.game.TeamPenalties[2], 0);
}

// The side that gains answers: the computer declines a foul worth less than the play, a human
// (whose dialog answers Accept) takes the yards and the first down.
TEST_F(PenaltiesTest, GainingSideChoosesBetweenFoulAndPlay) {
  // Holding is worth 5 yards and the catch 15, so the computer declines.
  const FoulCase c{"", "DEF", "DEF-HOLDING", "Defense Holding", Pass("C", 15, 12), {1, 10, 50}, 0, "D", {}};
  ASSERT_TRUE(CallFoul(c));
  auto& s = State();
  EXPECT_EQ(s.play.PenaltyDecision, "D");
  UpdateDownAndDistance();
  // The catch stands: 50 less 15.
  EXPECT_EQ(s.game.BallSpot, 35);
  EXPECT_EQ(s.game.Down, 1);

  bool found = false;
  // Searches by hand because CallFoul resets the state on each seed and would lose the human coach
  // set here. The reference s stays in use across SetUp.
  for (std::uint32_t seed = 1; seed <= 3000 && !found; ++seed) {
    SetUp();
    s.game.NoShowFlag = "N";
    s.game.CoachTypes[1] = "H";
    s.play.PenaltyCode = "DEF-HOLDING";
    SetPass("C", 15, 12);
    testing_random::Seed(seed);
    s.play.PenaltyCategory = "DEF";
    CheckPenalty();
    found = Trim(s.play.PenaltyCalled) == "Defense Holding";
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(s.play.PenaltyDecision, "A");
  UpdateDownAndDistance();
  // Accepting trades the 15 yard catch for 5 penalty yards, 50 less 5, with a new set of downs.
  EXPECT_EQ(s.game.BallSpot, 45);
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
}

// An answer left from an earlier foul never decides the next one.
TEST_F(PenaltiesTest, EachFoulIsAnsweredAfresh) {
  auto& s = State();
  // Side 2 gains from an offensive foul, so it must be the human for the dialog to answer. The old
  // "D" would survive if the answer were not taken anew.
  s.game.CoachTypes[2] = "H";
  s.play.PenaltyDecision = "D";
  SetRun(4);
  testing_random::Seed(3);
  s.play.PenaltyCategory = "OFF";
  CheckPenalty();
  EXPECT_EQ(s.play.PenaltyDecision, "A");
  EXPECT_EQ(s.play.PenaltyEnforced, "Y");
}

TEST_F(PenaltiesTest, OffsettingFoulsReplayTheDown) {
  auto& s = State();
  s.play.OffsettingFlag = "Y";
  s.game.Down = 2;
  SetRun(7);
  testing_random::Seed(11);
  s.play.PenaltyCategory = "DEF";
  CheckPenalty();
  EXPECT_EQ(s.play.PenaltyName, "Offsetting Penalties");
  EXPECT_EQ(s.play.PenaltyYards, 0);
  EXPECT_EQ(s.play.PenaltyDecision, "A");
  EXPECT_EQ(s.play.PlayStands, "N");
  // The 7 yard run is void: still 2nd and 10 at 50.
  UpdateDownAndDistance();
  EXPECT_EQ(s.game.Down, 2);
  EXPECT_EQ(s.game.YardsToGo, 10);
  EXPECT_EQ(s.game.BallSpot, 50);
}

// Fouls before the snap move the ball at once.
TEST_F(PenaltiesTest, PreSnapFoulsMoveTheBall) {
  struct Case {
    const char* category;
    Situation before;
    long yards;
    Situation after;
  };
  // Defensive fouls lower the spot and offensive ones raise it, less than 5 yards close to a goal
  // line. From 4 the ball moves 2, and with one yard left it stays. On 3rd and 3 at 50, 5 yards
  // pass the line to gain, giving 1st and 10 at 45.
  const Case cases[] = {
      {"DEFPRE", {1, 4, 4}, 2, {1, 2, 2}},     {"DEFPRE", {1, 1, 1}, 0, {1, 1, 1}},
      {"DEFPRE", {3, 3, 50}, 5, {1, 10, 45}},  {"DEFPRE", {2, 8, 30}, 5, {2, 3, 25}},
      {"OFFPRE", {1, 10, 50}, 5, {1, 15, 55}}, {"OFFPRE", {1, 10, 95}, 3, {1, 13, 98}},
      {"OFFPRE", {1, 10, 99}, 0, {1, 10, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " at " + std::to_string(c.before.spot));
    // Resets the counters too, so each case can expect exactly one foul.
    SetUp();
    auto& s = State();
    s.game.Down = c.before.down;
    s.game.YardsToGo = c.before.to_go;
    s.game.BallSpot = c.before.spot;
    testing_random::Seed(5);
    s.play.PenaltyCategory = c.category;
    CheckPenalty();
    EXPECT_EQ(s.play.PenaltyYards, c.yards);
    EXPECT_EQ(s.game.Down, c.after.down);
    EXPECT_EQ(s.game.YardsToGo, c.after.to_go);
    EXPECT_EQ(s.game.BallSpot, c.after.spot);
    const long fouling = std::string(c.category) == "DEFPRE" ? 2 : 1;
    // A foul costing no yards still counts as a penalty.
    EXPECT_EQ(s.game.TeamPenalties[fouling], 1);
    EXPECT_EQ(s.game.TeamPenaltyYards[fouling], c.yards);
  }
  // Reaching the line to gain is a first down, booked as one by penalty.
  EXPECT_EQ(State().game.TeamFirstDowns[1], 0);
  SetUp();
  State().game.Down = 3;
  State().game.YardsToGo = 3;
  testing_random::Seed(5);
  State().play.PenaltyCategory = "DEFPRE";
  CheckPenalty();
  EXPECT_EQ(State().game.TeamFirstDowns[1], 1);
  EXPECT_EQ(State().slots.TeamMiscRec[1].PenaltyFirstDowns[3], 1);
}

TEST_F(PenaltiesTest, DelayOfGameWhenThePlayClockRanOut) {
  auto& s = State();
  // The play type settles which foul is called, and the name ends in "Team" instead of a player.
  s.call.OffensePlayType = "DELAY";
  testing_random::Seed(9);
  s.play.PenaltyCategory = "OFFPRE";
  CheckPenalty();
  EXPECT_EQ(s.play.PenaltyCalled, "Offense Delay Of Game");
  EXPECT_EQ(s.play.PenaltyName, "Offense Delay Of Game - Team");
  EXPECT_EQ(s.play.PenaltyOnPlay, "N");
}

TEST_F(PenaltiesTest, KickOutOfBoundsIsChargedToTheKickingSide) {
  auto& s = State();
  s.game.PlayKind = 5;
  s.play.KickerName = "Kicker";
  testing_random::Seed(2);
  s.play.PenaltyCategory = "KICKOB";
  CheckPenalty();
  EXPECT_EQ(s.play.PenaltyName, "Kick out of bounds - Kicker");
  EXPECT_EQ(s.play.PenaltyYards, 0);
  // Side 1 receives, so the foul goes against side 2 with a count but no yards.
  EXPECT_EQ(s.game.TeamPenalties[2], 1);
  EXPECT_EQ(s.game.TeamPenaltyYards[2], 0);
  EXPECT_EQ(s.play.PenaltyGainTeam, 1);
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
}

// A holding or block by the returning side brings a kickoff back toward the spot of the foul.
TEST_F(PenaltiesTest, ReturnFoulOnAKickoff) {
  auto& s = State();
  s.game.PlayKind = 5;
  // The outcome varies with the draws, so the yardage is checked by bounds: the 30 yard return
  // shrinks to between 1 and 10, and the penalty takes at most 10.
  s.play.PuntResult = "";
  s.game.BallSpot = 95;  // the returner fielded it at his 5
  s.play.PlayYards = 30;
  testing_random::Seed(4);
  s.play.PenaltyCategory = "CLIP";
  CheckPenalty();
  EXPECT_EQ(s.play.ReturnFoulFlag, "Y");
  EXPECT_EQ(s.play.PenaltyDecision, "A");
  EXPECT_EQ(s.play.PenaltyEnforced, "Y");
  EXPECT_LE(s.play.PenaltyYards, 0);
  EXPECT_GE(s.play.PenaltyYards, -10);
  EXPECT_GE(s.play.PlayYards, 1);
  EXPECT_LE(s.play.PlayYards, 10);
  EXPECT_EQ(s.game.TeamPenalties[1], 1);
  EXPECT_EQ(s.play.PenaltyGainTeam, 2);
}

}  // namespace
}  // namespace zentor
