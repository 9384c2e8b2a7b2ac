#include "engine/run_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/formula_fixture.h"
#include "engine/formula_terms.h"

namespace zentor {
namespace {

using namespace testing_formulas;

std::vector<double> Join(std::initializer_list<std::vector<Draw>> parts) {
  std::vector<double> out;
  for (const auto& part : parts)
    for (const Draw& d : part) out.push_back(d.u);
  return out;
}

// The even off-tackle run of the fixture, worked by hand: mean 4.69 - 0.1 (long run 45)
// + 0.011 (midfield) - 0.2 (his blocking) + 0.1 (strong side) - 0.1 (the line at the point of
// attack) - 0.25 (off tackle) + 0.2 (against the basic defence) = 4.351; breakaway 3.5 x 3 - 1
// in a zone, scaled by the defence's total of 66, then x 0.85 off tackle; loss 12 (short-yardage
// rating 3) scaled by the same total; a loss goes 0.5 deep.
const double kMean = 4.351;
const double kBreakaway = 9.5 * 0.9 * std::pow(66.0 / 67, 1.3) * 0.85;
const double kLoss = 12 * std::pow(67.0 / 66, 1.2);

// Breakaway length: nothing worn down, then the d10 of 6..10 sets 9 + 9 x 0.5 = 13.5.
const std::vector<Draw> kLengthDraws = {Die(1, 50), Die(1, 5),  Die(2, 2),  Die(2, 2), Die(1, 4),
                                        Die(1, 30), Die(1, 10), Die(6, 10), Uni(0.5),  Die(2, 10)};
// First down at midfield: no marker rules, no duel, no era rules, no goal-line scorer.
const std::vector<Draw> kMarkerDraws = {Die(1, 5), Die(1, 3), Die(1, 15), Die(1, 3), Die(1, 50),
                                        Die(2, 3), Die(2, 2), Die(2, 4),  Die(3, 3), Die(1, 20),
                                        Die(2, 2), Die(1, 6), Die(1, 20)};
// The off-tackle floor's d10 is drawn on every off-tackle run, whatever the yards.
const std::vector<Draw> kTypeRule = {Die(5, 10)};
// The long-run bonus takes its d20 and its d4 on every run.
const std::vector<Draw> kLateDraws = {Die(20, 20), Die(2, 4), Die(1, 5), Die(2, 2),   Die(1, 10),
                                      Die(1, 10),  Die(1, 7), Die(1, 5), Die(2, 300), Die(2, 5000)};
// The escape from behind the own goal line takes its d10 on every run.
const std::vector<Draw> kEscape = {Die(5, 10)};

Long EvenRun() {
  return RunPlayFormula(4.2, 45);
}

TEST(RunFormula, SummaryFiguresOfAnEvenRunAreWorkedByHand) {
  SetUpEvenGame();
  EvenRun();
  const auto& play = State().play;
  EXPECT_NEAR(play.PlaySummaryRun1(1), kMean, 1e-9);
  EXPECT_EQ(play.PlaySummaryRun2(1), 82);  // 100 - 1.5 x loss
  EXPECT_NEAR(play.PlaySummaryRun3(1), kBreakaway, 1e-9);
  EXPECT_NEAR(play.PlaySummaryRun4(1), 0.3 * kBreakaway, 1e-9);
  EXPECT_EQ(play.PlaySummaryRun5(1), -3);  // 2 x -0.5 - 2
  EXPECT_EQ(play.OffPosition, "RB");
  EXPECT_EQ(play.DefenseHasSafety, "N");
}

struct ScriptedRun {
  const char* name;
  long ballSpot;
  std::vector<Draw> drawPhase;  // the outcome draw
  std::vector<Draw> typeRule;   // the off-tackle floor's d10, drawn on every off-tackle run
  std::vector<Draw> ownGoal;    // the d10 of the escape from behind the own goal line, drawn on every run
  double lastU;
  Long yards;
  const char* touchdown;
  const char* safety;
};

TEST(RunFormula, ScriptedOutcomesFollowTheDraws) {
  // The normal run's mean makes the four outcomes average the expected gain.
  const double noGain = 6, loss = 9;  // whole parts of 0.5 and 0.75 of the loss chance
  const double normal = (100 * kMean - kBreakaway * 13.5 + 0.5 * loss) / (100 - kBreakaway - loss - noGain);
  const Long normalYards = static_cast<Long>(std::floor(normal + (normal - 1.25) * 0.5 + 0.5));
  const ScriptedRun cases[] = {
      {"normal run",
       60,
       {Die(50, 100), Uni(0.75), Uni(0.25)},
       kTypeRule,
       kEscape,
       0.5,
       normalYards,
       "N",
       "N"},
      {"breakaway", 60, {Die(5, 100)}, kTypeRule, kEscape, 0.25, 13, "N", "N"},
      // lossDepth x U twice, then the 1-in-5 deeper loss -0.5 + 0.6 - 2.7 = -2.6, held at -2 off
      // tackle (9 in 10).
      {"loss held off tackle",
       60,
       {Die(10, 100), Uni(0.5), Uni(0.5), Die(1, 5), Uni(0.2), Uni(0.9)},
       {Die(3, 10)},
       kEscape,
       0.3,
       -2,
       "N",
       "N"},
      {"no gain, lost a yard", 60, {Die(20, 100), Die(1, 6)}, kTypeRule, kEscape, 0.99, -1, "N", "N"},
      // The 13.5-yard breakaway is cut to BallSpot + 1 and scores.
      {"breakaway scores", 5, {Die(5, 100)}, kTypeRule, kEscape, 0.25, 5, "Y", "N"},
      // From the own 1: -2.6 is not held (d10 of 10) and the carrier does not escape: a safety
      // at BallSpot - 100.
      {"safety",
       99,
       {Die(10, 100), Uni(0.5), Uni(0.5), Die(1, 5), Uni(0.2), Uni(0.9)},
       {Die(10, 10)},
       {Die(10, 10)},
       0.5,
       -1,
       "N",
       "Y"},
      // ... but 9 times in 10 he escapes to the 1.
      {"escape from the own goal line",
       99,
       {Die(10, 100), Uni(0.5), Uni(0.5), Die(1, 5), Uni(0.2), Uni(0.9)},
       {Die(10, 10)},
       {Die(9, 10)},
       0.5,
       0,
       "N",
       "N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpEvenGame();
    State().game.BallSpot = c.ballSpot;
    std::vector<double> script =
        Join({kLengthDraws, c.drawPhase, kMarkerDraws, c.typeRule, kLateDraws, c.ownGoal});
    script.push_back(c.lastU);
    testing_random::Script(script, true);
    EXPECT_EQ(EvenRun(), c.yards);
    EXPECT_EQ(State().sel.ScratchInteger, c.yards);
    EXPECT_EQ(State().play.TouchdownFlag, c.touchdown);
    EXPECT_EQ(State().play.SafetyFlag, c.safety);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

// The d10 of 5 keeps the length (45 + 5 U - 5 U with equal draws); the season's long-run test
// then takes its d30 and its d3 whether or not the season's longest run qualifies.
TEST(RunFormula, SeasonLongRunTestTakesBothDrawsEitherWay) {
  struct Case {
    const char* name;
    Long seasonLongest;
    double lastLengthU;  // only drawn when the length is cut
    Long yards;
  };
  const Case cases[] = {
      {"short season record", 0, -1, 45},
      {"long season record cuts the length", 60, 0.5, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpEvenGame();
    OffStats(1, 2).LongestRun = c.seasonLongest;
    std::vector<Draw> length = {Die(1, 50), Die(1, 5),  Die(2, 2), Die(2, 2), Die(1, 4),  Die(1, 30),
                                Die(1, 10), Die(5, 10), Uni(0.5),  Uni(0.5),  Die(1, 30), Die(1, 3)};
    if (c.lastLengthU >= 0) length.push_back(Uni(c.lastLengthU));
    std::vector<double> script = Join({length, {Die(5, 100)}, kMarkerDraws, kTypeRule, kLateDraws, kEscape});
    script.push_back(0.25);
    testing_random::Script(script, true);
    EXPECT_EQ(EvenRun(), c.yards);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

TEST(RunFormula, NoTouchdownFlagStopsAtTheGoalLineWithoutScoring) {
  SetUpEvenGame();
  State().game.BallSpot = 5;
  State().play.NoTouchdownFlag = "Y";
  std::vector<double> script =
      Join({kLengthDraws, {Die(5, 100)}, kMarkerDraws, kTypeRule, kLateDraws, kEscape});
  script.push_back(0.25);
  testing_random::Script(script, true);
  EXPECT_EQ(EvenRun(), 5);
  EXPECT_EQ(State().play.TouchdownFlag, "N");
}

TEST(RunFormula, QuarterbackMishapHandsTheBallToThePasser) {
  SetUpEvenGame();
  std::vector<Draw> late = kLateDraws;
  late[8] = Die(1, 300);  // the 1-in-300 mishap of a quarterback of 27
  late.insert(late.begin() + 9, {Die(5, 7), Die(2, 100)});
  std::vector<double> script = Join({kLengthDraws, {Die(5, 100)}, kMarkerDraws, kTypeRule, late, kEscape});
  script.push_back(0.5);
  testing_random::Script(script, true);
  EXPECT_EQ(EvenRun(), -2);  // 3 - 5, and a whole number already
  EXPECT_EQ(State().call.OffensePlayType, QbMishapPlayCode);
  EXPECT_EQ(State().play.BallCarrier, 6);
  EXPECT_EQ(State().play.QbMishapOdds, 300);
}

TEST(RunFormula, KneelEndsAtZeroOrMinusOneWithFixedFigures) {
  SetUpEvenGame();
  State().call.OffensePlayType = QbKneelCode;
  State().play.BallCarrier = 6;
  for (int i = 0; i < 300; ++i) {
    State().call.OffensePlayType = QbKneelCode;
    State().play.BallCarrier = 6;
    const Long yards = RunPlayFormula(3, 20);
    // (a rare mishap turns the kneel into another play)
    if (State().call.OffensePlayType == QbKneelCode) {
      ASSERT_TRUE(yards == 0 || yards == -1) << yards;
    }
  }
  const auto& play = State().play;
  EXPECT_EQ(play.PlaySummaryRun1(1), -1);
  EXPECT_EQ(play.PlaySummaryRun2(1), 0);
  EXPECT_EQ(play.PlaySummaryRun3(1), 0);
  EXPECT_EQ(play.PlaySummaryRun4(1), 0);
  EXPECT_EQ(play.PlaySummaryRun5(1), -3);
}

TEST(RunFormula, BlitzersAreWeighedALittleUnderOneEach) {
  const long expected8[] = {0, 1, 2, 3, 4, 5, 6, 7, 7};
  const long expected10[] = {0, 1, 2, 3, 4, 5, 6, 6, 6};
  for (long n = 0; n <= 8; ++n) {
    EXPECT_EQ(formula::BlitzWeightOf(n, 0.08), expected8[n]) << n;
    EXPECT_EQ(formula::BlitzWeightOf(n, 0.1), expected10[n]) << n;
  }
  SetUpEvenGame();
  State().call.BlitzCount = 8;
  EvenRun();
  EXPECT_EQ(State().play.BlitzWeight, 7);
}

TEST(RunFormula, HomeFieldTermFollowsTheRuleInAGameAndTheBoardOutside) {
  struct Case {
    const char* inProgress;
    const char* rule;
    long offense;
    long boardHome;
    double shift;  // on the expected gain, with a stadium advantage of 3
  };
  const Case cases[] = {
      {"Y", "NO", 1, 1, 0},    {"Y", "YES", 1, 0, -0.25}, {"Y", "Y", 2, 0, 0.25},
      {"N", "NO", 1, 1, 0.25}, {"N", "NO", 1, 0, -0.25},
  };
  auto expectedGain = [](const Case& c, Byte advantage) {
    SetUpEvenGame();
    State().tables.GamePark.ParkHomeAdvantage = advantage;
    State().game.GameInProgress = c.inProgress;
    State().settings.HomeFieldRule = c.rule;
    State().play.BoardOffenseHome = c.boardHome;
    State().game.OffenseTeam = c.offense;
    State().game.DefenseTeam = 3 - c.offense;
    EvenRun();
    return State().play.PlaySummaryRun1(1);
  };
  for (const auto& c : cases)
    EXPECT_NEAR(expectedGain(c, 3) - expectedGain(c, 0), c.shift, 1e-9)
        << c.inProgress << c.rule << c.offense;

  // The league's override replaces the stadium's level.
  SetUpEvenGame();
  State().tables.GamePark.ParkHomeAdvantage = 3;
  State().settings.RulesRec.HomeAdvantageOverride = 6;
  State().settings.HomeFieldRule = "YES";
  EvenRun();
  EXPECT_NEAR(State().play.PlaySummaryRun1(1), kMean - 0.5, 1e-9);
}

TEST(RunFormula, SummaryIndexBeyondTheTableIsSkipped) {
  SetUpEvenGame();
  State().play.KeptPlayCount = 300;
  testing_types::AbsorbOutOfRange absorb;
  const long before = OutOfRangeCount();
  EvenRun();
  EXPECT_GT(OutOfRangeCount(), before);
  EXPECT_EQ(State().play.PlaySummaryRun1(300), 0);
}

double AverageRun(int runs, double averageGain) {
  double total = 0;
  for (int i = 0; i < runs; ++i) {
    State().call.OffensePlayType = "OFFTACKLE";
    State().play.BallCarrier = 1;
    total += RunPlayFormula(averageGain, 45);
  }
  return total / runs;
}

TEST(RunFormula, AverageFollowsTheRealLifeLineAgainstAnEvenDefence) {
  SetUpEvenGame();
  testing_random::Seed(11);
  const double even = AverageRun(20000, 4.2);
  EXPECT_NEAR(even, 4.2, 0.35);

  // A better back gains more, a stronger run defence gives up less.
  SetUpEvenGame();
  auto& back = OffStats(1);
  back.RushYards = 1375;  // 5.5 a carry
  testing_random::Seed(12);
  const double better = AverageRun(20000, 5.5);
  EXPECT_NEAR(better, 5.5, 0.4);

  SetUpEvenGame();
  State().play.PlatoonRunDefense(2, 1) = 40;
  testing_random::Seed(13);
  const double stopped = AverageRun(20000, 4.2);
  EXPECT_LT(stopped, 3.4);
}

TEST(RunFormula, BreakawayBacksBreakMoreLongRuns) {
  auto longRuns = [](Byte breakaway) {
    SetUpEvenGame();
    OffBio(1).Breakaway = breakaway;
    testing_random::Seed(21);
    int count = 0;
    for (int i = 0; i < 20000; ++i) {
      State().call.OffensePlayType = "OFFTACKLE";
      State().play.BallCarrier = 1;
      if (RunPlayFormula(4.2, 45) >= 10) ++count;
    }
    return count;
  };
  EXPECT_GT(longRuns(6), longRuns(1) * 3);
}

// The blitz marks of the backs: a safety or a corner sent from places 4-11 of the defence on the
// field; the line's places and a mark left by the last call do not count. The cases run in order,
// each on the marks the one before left.
TEST(RunFormula, BlitzingBacksAreMarkedByTheirCodes) {
  SetUpEvenGame();
  auto& st = State();
  DefBio(3).DefPositionCode = "S";  // a safety lined up at a line place
  struct Case {
    std::initializer_list<long> blitzers;  // players, at the places of the same numbers
    const char* safety;
    const char* corner;
  };
  const Case cases[] = {
      {{}, "N", "N"},      {{10}, "Y", "N"},   {{8}, "N", "Y"},        {{5, 11}, "Y", "N"},
      {{9, 10}, "Y", "Y"}, {{3, 7}, "N", "N"}, {{4, 8, 11}, "Y", "Y"}, {{}, "N", "N"},
  };
  for (const Case& c : cases) {
    st.call.PlayerDefenderPick.clear();
    for (long b : c.blitzers) st.call.PlayerDefenderPick[b] = 1;
    formula::MarkBlitzingBacks();
    EXPECT_EQ(st.play.DefenseHasSafety, c.safety) << "blitzers " << c.blitzers.size();
    EXPECT_EQ(st.play.DefenseHasCorner, c.corner) << "blitzers " << c.blitzers.size();
  }
}

}  // namespace
}  // namespace zentor
