/*
 * Checks how field goals, extra points, fumbles and fumble returns are decided, mostly against
 * figures worked out by hand. The tests share one State(): a setup function puts an even game in
 * it, a test changes the fields it needs, then scripts or seeds the random draws and makes the
 * call. Scripted tests pin down the order and size of the rolls, so adding, dropping or moving a
 * roll in the engine breaks them even when the odds stay the same. Seeded tests look at rates, or
 * at answers that no roll may change. The functions return an answer and also leave figures in
 * State().play, and both are checked.
 */
#include "engine/kick_results.h"

#include <gtest/gtest.h>

#include <string>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/formula_fixture.h"

namespace zentor {
namespace {

using namespace testing_formulas;

// The offence's place kicker is player 12 (20 real-life attempts, longest 50); the quarterback
// holds and the centre snaps, so the hold-and-snap score is 1.
void SetUpKick(long spot) {
  SetUpEvenGame();
  auto& st = State();
  st.game.BallSpot = spot;
  st.slots.SpecialSlot1(1) = 12;
  st.slots.SpecialSlot5(1) = 9;
  st.slots.SpecialSlot6(1) = 6;
  st.play.BallCarrier = 12;
  OffBio(12).SpecPositionCode = "K";
  OffStats(12).FieldGoalAttempts = 20;
  OffStats(12).FieldGoalsMade = 16;
  OffStats(12).LongestFieldGoal = 50;
}

// The draws stand in the order they are used: a d1000 for the kick, a d20 for the block only after
// a miss, and a d100 for the hold and snap at the end. A ball lost on that d100 overrides a kick
// that was already good.
struct FieldGoalCase {
  const char* name;
  long spot;
  const char* goalPosts;
  const char* blockCall;
  std::vector<Draw> draws;
  const char* result;
  double figure;  // 100 x the chance
  long distance;
};

// The distance is the spot plus 17 with the posts on the end line (20 gives 37) and plus 7 with
// them on the goal line (20 gives 27). In the last case 0.96 + 0.12 = 1.08 is held to 0.999, so a
// 999 on the d1000 is still good.
TEST(FieldGoalResult, ScriptedKicksWorkedByHand) {
  // 0.8 x 1.2 = 0.96; a 37-yard try loses 2 x 0.015, then x 1.07: 0.9951, good on a d1000 of at
  // most 995; a 27-yard try under goal-line posts gains 8 x 0.015 and, from a kicker of 0.95 or
  // better, is sure within 30 yards (0.999).
  const FieldGoalCase cases[] = {
      {"good", 20, "ENDLINE", "", {Die(995, 1000), Die(2, 100)}, "G", 99.51, 37},
      {"missed", 20, "ENDLINE", "", {Die(996, 1000), Die(2, 20), Die(2, 100)}, "M", 99.51, 37},
      {"blocked", 20, "ENDLINE", "", {Die(996, 1000), Die(1, 20), Die(2, 100)}, "BK", 99.51, 37},
      {"not blocked against the return call",
       20,
       "ENDLINE",
       FieldGoalReturnChoice2Code,
       {Die(996, 1000), Die(1, 20), Die(2, 100)},
       "M",
       99.51,
       37},
      {"lost at the hold", 20, "ENDLINE", "", {Die(1, 1000), Die(1, 100)}, "F", 99.51, 37},
      {"goal-line posts", 20, "GOALLINE", "", {Die(999, 1000), Die(2, 100)}, "G", 99.9, 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpKick(c.spot);
    State().settings.GoalPostRule = c.goalPosts;
    State().call.BlockCall = c.blockCall;
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(FieldGoalResult(0.8, 50), c.result);
    EXPECT_NEAR(State().play.PlaySummaryFieldGoal(1), c.figure, 1e-9);
    EXPECT_EQ(State().play.PlaySummaryKind(1), 4);
    EXPECT_EQ(State().play.FieldGoalDistance, c.distance);
    EXPECT_EQ(State().play.FumbleOdds, 100);
    // An empty script shows that each listed roll was made. Against the return call the d20 is
    // therefore still rolled, but its 1 no longer counts as a block.
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

TEST(FieldGoalResult, SureKickerBands) {
  // p0 of 0.99 or better with more than 15 attempts: 0.999 to 37 yards, 0.99 to 45; from 0.95:
  // 0.999 to 30 and 0.99 to 35.
  struct Case {
    double accuracy;
    long spot;
    double figure;
  };
  // Each spot sits on the far edge of its band: with 17 added, 20 and 28 give 37 and 45 yards, 13
  // and 18 give 30 and 35. The accuracies come to 0.9 x 1.2 = 1.08 for the upper pair of bands and
  // 0.8 x 1.2 = 0.96 for the lower.
  const Case cases[] = {{0.9, 20, 99.9}, {0.9, 28, 99}, {0.8, 13, 99.9}, {0.8, 18, 99}};
  for (const auto& c : cases) {
    SetUpKick(c.spot);
    testing_random::Seed(41);
    FieldGoalResult(c.accuracy, 50);
    EXPECT_NEAR(State().play.PlaySummaryFieldGoal(1), c.figure, 1e-9) << c.accuracy << " " << c.spot;
  }
}

TEST(FieldGoalResult, ShakyHoldAndSnapCostAccuracyAndTheBall) {
  // From 2002 an unflagged tackle holding (1 + 2 + 3) and a back snapping with no blocking
  // (1 + 3 + 3) score 13: 0.24 less accuracy and 8 for the ball-handling odds.
  SetUpKick(20);
  State().slots.TeamRec(1).BaseYear = 2003;
  State().slots.SpecialSlot6(1) = 7;
  State().slots.SpecialSlot5(1) = 1;
  OffBio(1).RunBlock = 0;
  OffBio(1).PassBlock = 0;
  // The kick itself is good, since 1 is far below 738 of 1000 (0.69 x 1.07 = 0.7383). The 13 on
  // the d100 then loses the ball because it does not exceed the score of 13. The odds are kept as
  // one in so many: 100 / 13 = 7.69, rounded to 8, where a score of 1 gives 100.
  ScriptDraws({Die(1, 1000), Die(13, 100)});
  EXPECT_EQ(FieldGoalResult(0.8, 50), "F");
  EXPECT_EQ(State().play.FumbleOdds, 8);
  EXPECT_NEAR(State().play.PlaySummaryFieldGoal(1), 100 * ((0.96 - 0.24 - 0.03) * 1.07), 1e-9);
  EXPECT_EQ(State().play.OffPosition, "RB");  // the snapper's code is left last
  EXPECT_EQ(State().play.DefPosition, "");
}

TEST(FieldGoalResult, SuccessFallsWithDistance) {
  // Every distance starts from the same seed. Over 4000 kicks the standard error of a rate is at
  // most 0.008, so the gaps of 0.1 asked for below are well clear of chance.
  auto rate = [](long spot) {
    SetUpKick(spot);
    OffStats(12).FieldGoalAttempts = 10;  // no sure-kicker band
    testing_random::Seed(42);
    int good = 0;
    for (int i = 0; i < 4000; ++i)
      if (FieldGoalResult(0.75, 50) == "G") ++good;
    return good / 4000.0;
  };
  const double near = rate(10), middle = rate(25), far = rate(35);
  EXPECT_GT(near, middle + 0.1);
  EXPECT_GT(middle, far + 0.1);
}

TEST(ExtraPointResult, AtLeastSeventyPercentThenBlocksAndHolds) {
  struct Case {
    const char* name;
    std::vector<Draw> draws;
    const char* result;
  };
  // An accuracy of 0 leaves only the floor, so 700 is good and 701 misses. The d3 matters only
  // after a miss: the first case has a 1 there and stays good. The d100 of 1 in the last case
  // would lose a field goal with this same holder and snapper, but not an extra point.
  const Case cases[] = {
      {"good at the floor of 0.7", {Die(700, 1000), Die(1, 3), Die(2, 100)}, "G"},
      {"missed", {Die(701, 1000), Die(2, 3), Die(2, 100)}, "M"},
      {"blocked one miss in three", {Die(701, 1000), Die(1, 3), Die(2, 100)}, "BK"},
      {"a sure hold is never lost", {Die(1, 1000), Die(1, 3), Die(1, 100)}, "G"},
  };
  for (const auto& c : cases) {
    SetUpKick(2);
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(ExtraPointResult(0), c.result) << c.name;
  }
}

// The back's line: 4 fumbles in 250 rushes and 20 catches. f = 40 x 0.75 = 30 of 2,701 touches,
// x 1.15 (no run-safe), x 0.97 (no key), x 0.98 (zone): 32.80, a chance of round(36.43) in 3000.
void SetUpCarry() {
  // A running play without a pass or punt result, so that no outcome settles the answer before the
  // fumble roll.
  SetUpEvenGame();
  State().game.PlayKind = 1;
  State().play.PassResult = "";
  State().play.PuntResult = "";
}
std::string BacksFumble() {
  // The 2,701 touches are 10 x (250 + 20) + 1, on the same tenfold scale as the 40 fumbles.
  return FumbleChance(4, 250, 20, 0, 0, 0);
}

TEST(FumbleChance, ScriptedAnswersWorkedByHand) {
  const double f = 30 * 1.15 * 0.97 * 0.98;
  struct Case {
    const char* name;
    std::vector<Draw> draws;
    const char* answer;
    const char* lineupChanged;
  };
  // The chance is 32.80 x 3000 / 2701 = 36.43, so 36 fumbles and 37 does not. Only then is the
  // d1000 rolled for the rare extra fumble, which leaves LineupChanged empty. The d7, d5 and d3
  // belong to laterals and pitches but are rolled on this plain run too.
  const Case cases[] = {
      {"fumbles", {Die(36, 3000), Die(1, 7), Die(2, 5), Die(1, 3)}, "Y", "Y"},
      {"holds on", {Die(37, 3000), Die(2, 1000), Die(1, 7), Die(2, 5), Die(1, 3)}, "N", ""},
      {"the one in a thousand", {Die(37, 3000), Die(1, 1000), Die(1, 7), Die(2, 5), Die(1, 3)}, "Y", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpCarry();
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(BacksFumble(), c.answer);
    EXPECT_EQ(State().play.LineupChanged, c.lineupChanged);
    EXPECT_NEAR(State().play.PlaySummaryFumble(1), 100 * f / 2701, 1e-9);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

TEST(FumbleChance, PlayTypesAndOutcomesThatDecideIt) {
  struct Case {
    const char* name;
    const char* type;
    long kind;
    const char* passResult;
    long yards;
    const char* touchdown;
    const char* answer;
  };
  // The last case and the bad snap that scores have no touchdown flag set, so their N has to come
  // from the yards alone; the same BADSNAP with -3 yards is a fumble.
  const Case cases[] = {
      {"kneel", QbKneelCode, 1, "", 0, "N", "N"},
      {"take safety", TakeSafetyCode, 1, "", 0, "N", "N"},
      {"bad snap", "BADSNAP", 1, "", -3, "N", "Y"},
      {"fumbled punt snap", "FUMBLEPUNT", 1, "", -9, "N", "Y"},
      {"bad snap that scores", "BADSNAP", 1, "", 60, "N", "N"},
      {"incomplete", "SHORT", 2, "X", 0, "N", "N"},
      {"intercepted", "SHORT", 2, "I", 0, "N", "N"},
      {"touchdown", "FUMBLEPUNT", 1, "", 5, "Y", "N"},
      {"loss beyond the own goal line", "BADSNAP", 1, "", -45, "N", "N"},
  };
  for (const auto& c : cases) {
    SetUpCarry();
    testing_random::Seed(43);
    State().call.OffensePlayType = c.type;
    State().game.PlayKind = c.kind;
    State().play.PassResult = c.passResult;
    State().play.PlayYards = c.yards;
    State().play.TouchdownFlag = c.touchdown;
    // Twenty calls on one state show that the rolls have no say: an ordinary chance of about 1.3 %
    // would not give twenty fumbles in a row.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BacksFumble(), c.answer) << c.name;
  }
}

TEST(FumbleChance, SureHandsStillFumbleNowAndThen) {
  SetUpCarry();
  testing_random::Seed(44);
  int fumbles = 0;
  for (int i = 0; i < 20000; ++i)
    if (FumbleChance(0, 250, 20, 0, 0, 0) == "Y") ++fumbles;
  EXPECT_GT(fumbles, 0);
  // The one in a thousand alone would bring about 20 fumbles in 20,000 carries; the limit is 200.
  EXPECT_LT(fumbles, 20000 / 100);
}

TEST(FumbleChance, HookAndLadderLateralsAndBadPitches) {
  // The code below sets the pass type and the route separately, so the two joined must spell the
  // two-receiver call.
  EXPECT_EQ(std::string("MEDIUM") + HookAndLadderRoute, TwoReceiverCallCode);

  // The lateral of a hook and ladder short of 10 + d7 yards is loose one time in five.
  SetUpCarry();
  State().game.PlayKind = 2;
  State().play.PassResult = "C";
  State().call.OffensePlayType = "MEDIUM";
  State().call.PassModifier = HookAndLadderRoute;
  State().play.PlayYards = 12;
  // The 3000 and the 2 rule out an ordinary fumble. The d7 of 3 sets the mark at 13 yards, the
  // gain of 12 falls short of it, and the 1 on the d5 makes the lateral loose.
  ScriptDraws({Die(3000, 3000), Die(2, 1000), Die(3, 7), Die(1, 5), Die(2, 3)});
  EXPECT_EQ(BacksFumble(), "Y");

  // A pitch that lost yards and was fumbled is a bad pitch one time in three.
  SetUpCarry();
  State().call.OffensePlayType = "PITCH";
  State().play.PlayYards = -2;
  ScriptDraws({Die(1, 3000), Die(1, 7), Die(2, 5), Die(1, 3)});
  EXPECT_EQ(BacksFumble(), "Y");
  EXPECT_EQ(State().play.BadPitchFumble, "Y");
}

TEST(FumbleChance, BallHawkDefencesStripMore) {
  auto figure = [](Integer year, const char* city) {
    SetUpCarry();
    State().slots.TeamRec(2).BaseYear = year;
    State().slots.TeamRec(2).City = city;
    testing_random::Seed(45);
    BacksFumble();
    return State().play.PlaySummaryFumble(1);
  };
  // City and year must both match: Chicago a year earlier gets the same figure as any other city
  // here. The figure is the chance, not the roll, so the ratios are exact.
  EXPECT_NEAR(figure(1985, "Chicago") / figure(1985, "Lakeside"), 1.5, 1e-9);
  EXPECT_NEAR(figure(1984, "Chicago") / figure(1985, "Lakeside"), 1, 1e-9);
}

struct RecoveryCase {
  const char* name;
  const char* result;  // "O" or "D"
  long recoverer;      // of side 2 for "D", 1 for "O"
  long kind;
  long clock;
  std::vector<Draw> draws;
  Long yards;
};

TEST(FumbleRecovery, ReturnsWorkedByHand) {
  // The kicking play and the last seconds use the very rolls that give the linebacker 100 yards.
  // They are all consumed and the return still comes to 0. For the lineman the fresh 100 x 0.105 =
  // 10.5 is returned as 10.
  const RecoveryCase cases[] = {
      {"fallen on", "D", 5, 1, 600, {Die(70, 100)}, 0},
      {"a short run", "D", 5, 1, 600, {Die(80, 100), Uni(0.5), Die(1, 3)}, 3},
      {"linebacker goes all the way", "D", 5, 1, 600, {Die(95, 100), Uni(0.3), Die(4, 10)}, 100},
      // A lineman far out is pulled back (a fresh 100 U) and seldom goes the distance.
      {"lineman",
       "D",
       1,
       1,
       600,
       {Die(95, 100), Uni(0.5), Die(10, 20), Die(1, 2), Uni(0.105), Die(2, 10)},
       10},
      // The fumbling side's own man without a real-life carry does not advance it.
      {"offence without carries",
       "O",
       5,
       1,
       600,
       {Die(95, 100), Uni(0.3), Die(4, 10), Uni(0.9), Uni(0.9), Uni(0.9), Uni(0.9)},
       0},
      {"kicking play", "D", 5, 3, 600, {Die(95, 100), Uni(0.3), Die(4, 10)}, 0},
      {"last seconds", "D", 5, 1, 18, {Die(95, 100), Uni(0.3), Die(4, 10)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpEvenGame();
    auto& play = State().play;
    play.FumbleResult = c.result;
    play.FumbleRecoverer = c.recoverer;
    // The recoverer's number means nothing without its side: 5 is a linebacker on side 2 but a
    // player of the fumbling team on side 1, so this must agree with the result letter.
    play.FumbleRecoverySide = c.result[0] == 'D' ? 2 : 1;
    State().game.PlayKind = c.kind;
    State().game.GameClock = c.clock;
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(FumbleRecovery(), c.yards);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

TEST(FumbleRecovery, NoReturnsUnderOldCollegeRules) {
  SetUpEvenGame();
  State().settings.RulesLevel = "COLLEGE";
  State().settings.RulesYear = 1965;
  State().play.FumbleResult = "D";
  State().play.FumbleRecoverer = 5;
  State().play.FumbleRecoverySide = 2;
  testing_random::Seed(46);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(FumbleRecovery(), 0);
}

}  // namespace
}  // namespace zentor
