#include "engine/kick_formulas.h"

#include <gtest/gtest.h>

#include "coach/play_call.h"
#include "engine/formula_fixture.h"

namespace zentor {
namespace {

using namespace testing_formulas;

struct KickoffCase {
  const char* name;
  Integer kickingYear;
  const char* kickingType;
  double base;
  std::vector<Draw> draws;
  Long distance;
  double summary;
};

TEST(KickoffDistance, ScriptedKickoffsWorkedByHand) {
  const KickoffCase cases[] = {
      // 60, then 60 + 4 - 2; no boom before 2002.
      {"ordinary kick",
       1990,
       "P",
       60,
       {Die(1, 7), Die(1, 3), Die(50, 100), Die(4, 6), Die(2, 6), Die(5, 10), Die(1, 10)},
       62,
       60},
      // A weak leg is raised to 50, and a college kicker loses 6.
      {"college kicker",
       1990,
       "C",
       40,
       {Die(1, 7), Die(1, 3), Die(50, 100), Die(3, 6), Die(3, 6), Die(5, 10), Die(1, 10)},
       44,
       44},
      // From 2002 a strong leg booms: 70 + d15 when 70 > 60 + 5.
      {"modern boom",
       2005,
       "P",
       70,
       {Die(1, 7), Die(1, 3), Die(50, 100), Die(3, 6), Die(3, 6), Die(5, 10), Die(3, 10), Die(9, 15)},
       79,
       70},
      // A rare long scatter: d100 of 1 or 2 spreads by d15 - d15.
      {"wide scatter",
       1990,
       "P",
       60,
       {Die(1, 7), Die(1, 3), Die(2, 100), Die(15, 15), Die(1, 15), Die(5, 10), Die(1, 10)},
       74,
       60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpEvenGame();
    State().play.KickoffSpot = 35;
    State().slots.TeamRec(2).BaseYear = c.kickingYear;
    State().slots.TeamRec(2).TeamType = c.kickingType;
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(KickoffDistance(c.base), c.distance);
    EXPECT_EQ(State().play.PlaySummaryKind(1), 5);
    EXPECT_DOUBLE_EQ(State().play.PlaySummaryKickoff(1), c.summary);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

void SetUpPunt(const char* type, long spot) {
  SetUpEvenGame();
  State().call.OffensePlayType = type;
  State().call.ReturnType = PuntReturnChoice1Code;
  State().game.BallSpot = spot;
  State().play.BallCarrier = 11;  // the punter
}

TEST(PuntDistance, ScriptedPuntsWorkedByHand) {
  // 42 + 2 deep = 44; Int(44 + 0.5) - 3 + 5 = 46 from the own 20.
  SetUpPunt("PUNTDEEP", 80);
  ScriptDraws({Die(50, 100), Uni(0.5), Die(3, 8), Die(5, 8), Die(2, 10), Die(1, 10), Die(1, 3), Die(1, 5),
               Die(1, 3)});
  double average = 42;
  EXPECT_EQ(PuntDistance(average), 46);
  EXPECT_DOUBLE_EQ(average, 44);
  EXPECT_EQ(State().sel.ScratchInteger, 46);
  EXPECT_EQ(State().play.PlaySummaryKind(1), 3);
  EXPECT_DOUBLE_EQ(State().play.PlaySummaryPunt(1), 44);
  EXPECT_EQ(State().play.PuntShortened, "N");

  // The same punt from the opponent's 40 would carry 6 yards into the end zone: one time in
  // three it is downed d15 short of the goal line instead.
  SetUpPunt("PUNTDEEP", 40);
  ScriptDraws({Die(50, 100), Uni(0.5), Die(3, 8), Die(5, 8), Die(2, 10), Die(1, 10), Die(1, 3), Die(12, 15),
               Die(1, 5), Die(1, 3)});
  average = 42;
  EXPECT_EQ(PuntDistance(average), 28);

  // ... otherwise it stops on the goal line.
  SetUpPunt("PUNTDEEP", 40);
  ScriptDraws({Die(50, 100), Uni(0.5), Die(3, 8), Die(5, 8), Die(2, 10), Die(1, 10), Die(2, 3), Die(1, 5),
               Die(3, 3)});
  average = 42;
  EXPECT_EQ(PuntDistance(average), 40);

  // Sideline punt, 42 - 6 = 36, shanked 15 more on a d10 of 1.
  SetUpPunt("PUNTSIDELINE", 80);
  ScriptDraws({Die(50, 100), Uni(0.5), Die(4, 8), Die(4, 8), Die(1, 10), Die(1, 10), Die(7, 7)});
  average = 42;
  EXPECT_EQ(PuntDistance(average), 21);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

TEST(PuntDistance, NeverLongerThanTheFieldAndLongerForStrongerLegs) {
  auto averagePunt = [](double leg, long spot) {
    SetUpPunt("PUNTDEEP", spot);
    testing_random::Seed(31);
    double total = 0;
    for (int i = 0; i < 4000; ++i) {
      State().call.OffensePlayType = i % 2 ? "PUNTDEEP" : "PUNTSIDELINE";
      double average = leg;
      const Long distance = PuntDistance(average);
      EXPECT_LE(distance, spot);
      EXPECT_GE(distance, 0);
      total += distance;
    }
    return total / 4000;
  };
  EXPECT_GT(averagePunt(46, 90), averagePunt(36, 90) + 6);
  averagePunt(45, 35);  // only the limits
}

TEST(KickoffDistance, StrongerLegsKickFarther) {
  auto averageKick = [](double base) {
    SetUpEvenGame();
    State().play.KickoffSpot = 35;
    testing_random::Seed(32);
    double total = 0;
    for (int i = 0; i < 4000; ++i) total += KickoffDistance(base);
    return total / 4000;
  };
  EXPECT_NEAR(averageKick(65) - averageKick(55), 10, 1);
}

struct SackCase {
  const char* type;
  long spot;
  std::vector<Draw> draws;
  Long yards;
  const char* safety;
};

TEST(SackYards, LossesNearTheOwnGoalLine) {
  const SackCase cases[] = {
      {"SHORT", 60, {Die(2, 4), Die(3, 4), Die(1, 10)}, -5, "N"},
      {"LONG", 60, {Die(4, 7), Die(5, 7), Die(2, 100), Die(1, 10)}, -9, "N"},
      {"BOMB", 60, {Die(4, 7), Die(5, 7), Die(1, 100), Die(10, 15), Die(11, 15), Die(1, 10)}, -21, "N"},
      {"MEDIUM", 60, {Die(6, 6), Die(6, 6), Die(1, 10)}, -12, "N"},
      // From the 2: a 5-yard loss ends on the 1 nine times in ten, else it is a safety.
      {"SHORT", 98, {Die(2, 4), Die(3, 4), Die(9, 10)}, -1, "N"},
      {"SHORT", 98, {Die(2, 4), Die(3, 4), Die(10, 10)}, -2, "Y"},
      // From the 1 it is always a safety.
      {"SHORT", 99, {Die(2, 4), Die(3, 4), Die(1, 10)}, -1, "Y"},
  };
  for (const auto& c : cases) {
    SetUpEvenGame();
    State().game.BallSpot = c.spot;
    std::string type = c.type;
    std::vector<double> script;
    for (const Draw& d : c.draws) script.push_back(d.u);
    testing_random::Script(script, true);
    EXPECT_EQ(SackYards(type), c.yards) << c.type << " " << c.spot;
    EXPECT_EQ(State().play.SafetyFlag, c.safety) << c.type << " " << c.spot;
  }
}

// A punt of 45 yards from the own 30 to the punt returner (defender 10): his real-life 10 yards
// a return over 30 returns with one touchdown, longest 70.
void SetUpPuntReturn(Long puntYards) {
  SetUpEvenGame();
  State().game.BallSpot = 70;
  State().play.PuntYardage = puntYards;
  State().slots.SpecialSlot3(2) = 10;
  State().call.ReturnType = PuntReturnChoice1Code;
  DefStats(10).PuntReturns = 30;
  DefStats(10).PuntReturnTouchdowns = 1;
}

TEST(PuntReturnYards, ScriptedReturnsWorkedByHand) {
  // 10 - 1.2 - 0.2 = 8.6; the returns without the touchdown average (8.6 x 30 - 70) / 29.
  const double normal = (8.6 * 30 - 70) / 29;
  SetUpPuntReturn(45);
  ScriptDraws({Die(2, 40), Die(2, 30), Die(50, 100), Uni(0.75), Uni(0.25)});
  double average = 10;
  EXPECT_EQ(PuntReturnYards(average, 30, 1, 70), static_cast<Long>(normal + 4 + 0.5));
  EXPECT_DOUBLE_EQ(average, 8.6);
  EXPECT_EQ(State().play.BallCarrier, 10);
  EXPECT_DOUBLE_EQ(State().play.PlaySummaryPuntReturn(1), 8.6);
  EXPECT_EQ(State().play.TouchdownFlag, "N");

  // The touchdown draw: d30 of 1 goes all the way, 30 + 45 yards to the goal line.
  SetUpPuntReturn(45);
  ScriptDraws({Die(2, 40), Die(1, 30)});
  average = 10;
  EXPECT_EQ(PuntReturnYards(average, 30, 1, 70), 75);
  EXPECT_EQ(State().play.TouchdownFlag, "Y");

  // A punt shorter than 20 yards is not returned, and no touchdown stands for it.
  SetUpPuntReturn(15);
  ScriptDraws({Die(2, 40), Die(1, 30)});
  average = 10;
  EXPECT_EQ(PuntReturnYards(average, 30, 1, 70), 0);
  EXPECT_EQ(State().play.TouchdownFlag, "N");
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

TEST(PuntReturnYards, WithoutTouchdownsReturnsScatterAroundTheAverage) {
  // t = 0 is never a touchdown by the first draw (d(n) is at least 1), and N equals the average.
  SetUpPuntReturn(45);
  DefStats(10).PuntReturnTouchdowns = 0;
  ScriptDraws({Die(2, 40), Die(1, 30), Die(50, 100), Uni(0.5), Uni(0.5)});
  double average = 10;
  EXPECT_EQ(PuntReturnYards(average, 30, 0, 70), 10);  // 10 - 0.2, rounded half up
  EXPECT_EQ(State().play.TouchdownFlag, "N");
}

TEST(PuntReturnYards, UsagePenaltiesOnlyUnderTheRule) {
  // A returner far beyond his real-life load: with the rule off nothing changes.
  auto returned = [](Byte usageRule) {
    SetUpPuntReturn(45);
    State().settings.RulesRec.SpecialTeamsUsage = usageRule;
    DefStats(10, 2).PuntReturns = 90;
    testing_random::Seed(33);
    double total = 0;
    for (int i = 0; i < 3000; ++i) {
      double average = 10;
      total += PuntReturnYards(average, 30, 0, 70);
    }
    return total / 3000;
  };
  const double free = returned(0);
  const double penalised = returned(1);
  EXPECT_NEAR(free, 9.8, 0.5);
  EXPECT_LT(penalised, free - 2);
}

TEST(KickReturnYards, ScriptedReturnsWorkedByHand) {
  // 22 + 1.9 = 23.9 over 40 returns without a touchdown: N = 23.9, scattered by 17U - 17U.
  SetUpEvenGame();
  State().call.OffensePlayType = KickoffChoice1Code;
  State().game.BallSpot = 95;
  ScriptDraws({Die(1, 10), Die(7, 7), Die(1, 40), Die(40, 100), Uni(0.5), Uni(0.5), Die(1, 10)});
  EXPECT_EQ(KickReturnYards(22, 40, 0, 60), 24);
  EXPECT_DOUBLE_EQ(State().play.PlaySummaryKickReturn(1), 23.9);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);

  // A returner with no real returns and a figure of 0 works from 15 + 1.9 on the first kind.
  SetUpEvenGame();
  State().call.OffensePlayType = KickoffChoice1Code;
  State().game.BallSpot = 95;
  testing_random::Seed(34);
  KickReturnYards(0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(State().play.PlaySummaryKickReturn(1), 16.9);
}

TEST(KickReturnYards, StaysBetweenZeroAndTheGoalLine) {
  SetUpEvenGame();
  State().call.OffensePlayType = KickoffChoice1Code;
  testing_random::Seed(35);
  for (long spot : {60L, 95L, 105L}) {
    State().game.BallSpot = spot;
    for (int i = 0; i < 2000; ++i) {
      const Long yards = KickReturnYards(24, 40, 2, 100);
      ASSERT_GE(yards, 0);
      ASSERT_LE(yards, spot);
      ASSERT_LT(spot - yards, 100);
    }
  }
}

// Defender 8 has intercepted 5 passes in real life for 50 yards (10 a return), no touchdown,
// longest 40; the pass was picked off 10 yards downfield with the ball at the 60.
void SetUpInterception(Long depth) {
  SetUpEvenGame();
  State().play.PassDefender = 8;
  State().play.InterceptionDepth = depth;
  State().slots.TeamRec(2).Wins = 5;
  State().slots.TeamRec(2).Losses = 3;
  DefStats(8).Interceptions = 5;
  DefStats(8).LongestInterceptionReturn = 40;
}

TEST(InterceptionReturnYards, ScriptedReturnsWorkedByHand) {
  // 10 x 1.55 = 15.5; n becomes 5 + 2, then 3n + 1 twice (he has matched his 0 touchdowns):
  // 67, with t raised to 1; the return averages (15.5 x 67 - 30) / 66.
  const double normal = (15.5 * 67 - 30) / 66;
  SetUpInterception(10);
  ScriptDraws({Die(1, 5), Die(3, 7), Die(2, 8), Die(1, 10), Die(10, 10), Die(30, 67), Die(6, 10), Uni(0.5),
               Uni(0.5), Die(2, 5), Die(1, 20), Die(1, 5)});
  double average = 10;
  EXPECT_EQ(InterceptionReturnYards(average), static_cast<Long>(normal + 0.5));
  EXPECT_DOUBLE_EQ(average, 15.5);
  EXPECT_EQ(State().play.TouchdownFlag, "N");

  // The long return reaches the goal line: a touchdown of exactly the 40 + 10 yards to go.
  SetUpInterception(10);
  ScriptDraws({Die(1, 5), Die(3, 7), Die(2, 8), Die(1, 10), Die(10, 10), Die(1, 67), Die(2, 2), Die(2, 2),
               Die(1, 20), Die(1, 5)});
  average = 10;
  EXPECT_EQ(InterceptionReturnYards(average), 50);
  EXPECT_EQ(State().play.TouchdownFlag, "Y");
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

TEST(InterceptionReturnYards, CaughtInTheEndZoneIsMostlyNotReturned) {
  SetUpInterception(65);
  testing_random::Seed(36);
  int zero = 0;
  for (int i = 0; i < 5000; ++i) {
    double average = 10;
    State().play.TouchdownFlag = "N";
    if (InterceptionReturnYards(average) == 0) ++zero;
  }
  EXPECT_GT(zero, 5000 * 0.78);
}

}  // namespace
}  // namespace zentor
