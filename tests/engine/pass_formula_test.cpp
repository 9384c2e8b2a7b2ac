#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/formula_fixture.h"
#include "engine/pass_result_formula.h"
#include "engine/pass_yardage_formula.h"

namespace zentor {
namespace {

using namespace testing_formulas;

// The weights of a medium crossing pass to the receiver at 3, built from the quarterback's
// real-life line as the scrimmage play builds them in an even game.
struct Weights {
  double A = 450, C = 270, I = 15, R = 40, K = 30;
};

std::string ThrowMedium(Weights& w) {
  State().call.OffensePlayType = "MEDIUM";
  State().call.PassModifier = CrossRoute;
  State().play.BallCarrier = 3;
  return PassPlayFormula(w.A, w.C, w.I, w.R, w.K, State().call.OffensePlayType);
}

// Worked by hand for that pass (no blitz, a zone, no cover man, nothing shown): attempts, x10
// and scaled, lose 15 % to the dump-off weight, which two moves reshape; the completion and
// interception rates (0.66 and 0.0323) are laid back on the attempts; a medium pass completes
// x 0.86 and a cross against a zone x 0.99. The final weights are C 2298.32, dump-off 409.91,
// interception 132.25, sack 275.73, passer run 252, incompletion 1249.62, of a total 4617.82.
// A draw r = dN x 1.2 with N = 4618 is kept when r is at most the weight of the category that
// a d6 names; each case below sits on either side of one weight.
struct LetterCase {
  const char* name;
  long face;      // r = face x 1.2
  long category;  // 1 C, 2 S, 3 I, 4 K, 5 R, 6 X
  const char* letter;
};

TEST(PassResultFormula, EachWeightIsWorkedByHand) {
  const LetterCase cases[] = {
      {"completion kept", 1915, 1, "C"},   {"completion missed", 1916, 1, ""},
      {"dump-off kept", 341, 2, "S"},      {"dump-off missed", 342, 2, ""},
      {"interception kept", 110, 3, "I"},  {"interception missed", 111, 3, ""},
      {"sack kept", 229, 4, "K"},          {"sack missed", 230, 4, ""},
      {"passer run kept", 209, 5, "R"},    {"passer run missed", 211, 5, ""},
      {"incompletion kept", 1041, 6, "X"}, {"incompletion missed", 1042, 6, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpEvenGame();
    State().game.NoShowFlag = "Y";
    const bool kept = c.letter[0] != '\0';
    std::vector<double> script = {Die(1, 4).u,         Die(1, 30).u,
                                  Die(1, 7).u,         Die(1, 7).u,  // team form, today
                                  Die(2, 2).u,  // today's interceptions: drawn in any case
                                  Die(c.face, 4618).u, Die(c.category, 6).u};
    // A miss is followed by a completion.
    if (!kept) script.insert(script.end(), {Die(1, 4618).u, Die(1, 6).u});
    const bool dumpOff = kept && std::string(c.letter) == "S";
    script.push_back(Die(3, dumpOff ? 3 : 5).u);  // the air yards
    script.push_back(Die(1, 5).u);                // no interception regression this early
    testing_random::Script(script, true);
    Weights w;
    const std::string letter = ThrowMedium(w);
    EXPECT_EQ(letter, kept ? c.letter : "C");
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
    EXPECT_NEAR(w.C, 2298.32024, 1e-4);
    EXPECT_EQ(State().play.PassDepthFactor, 5);
    if (letter == "S") {
      EXPECT_EQ(State().call.OffensePlayType, DumpOffCode);
      EXPECT_EQ(State().play.PassAirYards, 11);  // 8 + d3 to a wide receiver
    } else {
      EXPECT_EQ(State().call.OffensePlayType, "MEDIUM");
      EXPECT_EQ(State().play.PassAirYards, 12);  // 9 + d5
    }
    const bool stops = letter == "X" || letter == "I";
    EXPECT_EQ(State().play.ClockStopped, stops ? "Y" : "");
  }
}

// A short flat route is thrown -3 - d3 behind the line, or at 1 when BallSpot is beyond 95; the
// d3 is drawn either way, so the draws after it do not shift near the goal line.
TEST(PassResultFormula, FlatRouteDrawsItsDepthAlsoNearTheGoalLine) {
  for (const long spot : {50L, 97L}) {
    SCOPED_TRACE(spot);
    SetUpEvenGame();
    State().game.NoShowFlag = "Y";
    State().game.BallSpot = spot;
    State().call.OffensePlayType = "SHORT";
    State().call.PassModifier = FlatRoute;
    State().play.BallCarrier = 3;
    testing_random::Script({Die(1, 4).u, Die(1, 30).u, Die(1, 7).u, Die(1, 7).u, Die(2, 2).u, Die(1, 100).u,
                            Die(1, 6).u,   // the smallest r: a completion
                            Die(2, 3).u,   // the flat's depth
                            Die(1, 5).u},  // no interception regression this early
                           true);
    Weights w;
    EXPECT_EQ(PassPlayFormula(w.A, w.C, w.I, w.R, w.K, State().call.OffensePlayType), "C");
    EXPECT_EQ(State().play.PassAirYards, spot > 95 ? 1 : -5);
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
}

TEST(PassResultFormula, InterceptionDrawOnATwoPointTryIsAnIncompletion) {
  SetUpEvenGame();
  State().game.NoShowFlag = "Y";
  State().call.TryType = "TRYTWO";
  State().play.PlayYards = 7;
  // Even an r far above the interception weight.
  testing_random::Script({Die(1, 4).u, Die(1, 30).u, Die(1, 7).u, Die(1, 7).u, Die(2, 2).u, Die(4000, 4618).u,
                          Die(3, 6).u, Die(3, 5).u, Die(1, 5).u},
                         true);
  Weights w;
  EXPECT_EQ(ThrowMedium(w), "X");
  EXPECT_EQ(State().play.PlayYards, 0);
  EXPECT_EQ(State().play.SafetyFlag, "N");
}

TEST(PassResultFormula, HailMaryNeverEndsInADumpOffOrAPasserRun) {
  SetUpEvenGame();
  State().game.NoShowFlag = "Y";
  testing_random::Seed(5);
  std::map<std::string, int> letters;
  for (int i = 0; i < 3000; ++i) {
    State().call.OffensePlayType = "HAILMARY";
    State().call.PassModifier = "";
    Weights w;
    letters[PassPlayFormula(w.A, w.C, w.I, w.R, w.K, State().call.OffensePlayType)]++;
  }
  EXPECT_EQ(letters.count("S"), 0u);
  EXPECT_EQ(letters.count("R"), 0u);
  EXPECT_GT(letters["C"], 0);
  EXPECT_GT(letters["I"], 0);
}

TEST(PassResultFormula, SecondCallForTheDumpOffDrawsNoDumpOffOrSack) {
  SetUpEvenGame();
  State().game.NoShowFlag = "Y";
  testing_random::Seed(6);
  for (int i = 0; i < 3000; ++i) {
    State().call.OffensePlayType = DumpOffCode;
    State().play.BallCarrier = 1;
    Weights w;
    const std::string letter = PassPlayFormula(w.A, w.C, w.I, w.R, w.K, State().call.OffensePlayType);
    ASSERT_TRUE(letter == "C" || letter == "X" || letter == "I") << letter;
  }
}

TEST(PassResultFormula, SummaryFiguresOnlyWhenShownAndAddUpToAHundred) {
  SetUpEvenGame();
  State().game.NoShowFlag = "Y";
  Weights unseen;
  ThrowMedium(unseen);
  EXPECT_EQ(State().play.PlaySummaryPass1(1), 0);
  EXPECT_EQ(State().play.PlaySummaryPass7(1), 0);

  SetUpEvenGame();
  Weights shown;
  ThrowMedium(shown);
  const auto& play = State().play;
  const double sum = play.PlaySummaryPass1(1) + play.PlaySummaryPass2(1) + play.PlaySummaryPass3(1) +
                     play.PlaySummaryPass4(1) + play.PlaySummaryPass5(1) + play.PlaySummaryPass6(1);
  EXPECT_NEAR(sum, 100, 1e-9);
  EXPECT_GT(play.PlaySummaryPass1(1), 40);
  EXPECT_GT(play.PlaySummaryPass7(1), 5);  // the previewed completion length
  // The preview leaves the play as it found it.
  EXPECT_EQ(play.TouchdownFlag, "N");
  EXPECT_EQ(play.PlayYards, 0);
  EXPECT_EQ(play.PassResult, "");
  EXPECT_EQ(State().call.OffensePlayType, "MEDIUM");
}

TEST(PassResultFormula, UntriedQuarterbackThrowsAtHisErasRates) {
  // 30 completions and 12 interceptions per 100 before 1939, 45 and 8 from 1979 on; midfield
  // adds 1.2 completions per 100 before the rates are taken.
  auto figures = [](Integer year) {
    SetUpEvenGame();
    OffStats(6).PassAttempts = 20;
    State().slots.TeamRec(1).BaseYear = year;
    Weights w;
    ThrowMedium(w);
    return std::pair{State().play.PlaySummaryPass1(1), State().play.PlaySummaryPass3(1)};
  };
  const auto [early1, early3] = figures(1935);
  const auto [late1, late3] = figures(1985);
  EXPECT_NEAR(early1 / late1, 31.2 / 46.2, 1e-9);
  EXPECT_NEAR(early3 / late3, 12.0 / 8.0, 1e-9);
}

// Throws the even game's mix of short, medium and long passes as the scrimmage play would,
// calling again for the second receiver after a dump-off.
std::map<std::string, int> ThrowMany(int passes) {
  std::map<std::string, int> letters;
  const auto& qb = OffStats(6);
  for (int n = 0; n < passes; ++n) {
    auto& call = State().call;
    const int k = n % 5;
    call.OffensePlayType = k < 2 ? "SHORT" : k < 4 ? "MEDIUM" : "LONG";
    call.PassModifier = k == 0   ? "OUT"
                        : k == 1 ? SlantRoute
                        : k == 2 ? CrossRoute
                        : k == 3 ? HitchRoute
                                 : StraightRoute;
    State().play.BallCarrier = 3;
    std::string letter;
    do {
      double A = qb.PassAttempts, C = qb.PassCompletions, I = qb.InterceptionsThrown, R = qb.RushAttempts;
      double K = qb.TimesSacked;
      letter = PassPlayFormula(A, C, I, R, K, call.OffensePlayType);
      if (letter == "S") State().play.BallCarrier = 1;
    } while (letter == "S");
    letters[letter]++;
  }
  return letters;
}

TEST(PassResultFormula, CompletionAndInterceptionRatesFollowTheRealLifeLine) {
  auto rates = [](Integer completions, Byte interceptions) {
    SetUpEvenGame();
    State().game.NoShowFlag = "Y";
    OffStats(6).PassCompletions = completions;
    OffStats(6).InterceptionsThrown = interceptions;
    testing_random::Seed(9);
    auto letters = ThrowMany(20000);
    const double thrown = letters["C"] + letters["X"] + letters["I"];
    return std::pair{letters["C"] / thrown, letters["I"] / thrown};
  };
  const auto [good, goodPicks] = rates(270, 15);  // 60 % and 3.3 % in real life
  const auto [poor, poorPicks] = rates(225, 30);  // 50 % and 6.7 %
  EXPECT_NEAR(good, 0.60, 0.06);
  EXPECT_NEAR(poor, 0.50, 0.06);
  EXPECT_GT(good - poor, 0.05);
  EXPECT_NEAR(goodPicks, 0.033, 0.012);
  EXPECT_GT(poorPicks, 1.5 * goodPicks);
}

// The medium cross of the even game, completed: the passer's 11.85 yards a completion less
// 0.13, then 1.09 x that + (a - 13) / 3 with the receiver's 14.29 yards a catch scaled to the
// middle era (x 12.51 / 12.01) = 13.404 expected; a breakaway chance of 1.3 x 20 touchdowns in
// 450 attempts = 5.78 %, drawn to 6, with the receiver's longest, 60, as its length.
TEST(PassYardageFormula, MediumCompletionWorkedByHand) {
  SetUpEvenGame();
  State().call.OffensePlayType = "MEDIUM";
  State().call.PassModifier = CrossRoute;
  State().play.BallCarrier = 3;
  State().play.PassDepthFactor = 5;
  const double mean = 1.09 * (3200.0 / 270 - 0.13) + (1000.0 / 70 * 12.51 / 12.01 - 13) / 3;
  const double normal = (100 * mean - 6 * 60) / 94;
  ScriptDraws({Die(1, 10),   Die(3, 5),  Die(3, 5),  // breakaway length 60 + 3 - 3
               Die(1, 10),   Die(6, 10), Die(3, 3),  // no wear on the length
               Uni(0.5),                             // breakaway chance Int(5.78 + 0.5) = 6
               Die(50, 100), Uni(0.2),               // a normal catch: N - 5 x 0.2
               Die(50, 100), Die(2, 3),  Die(2, 2), Die(1, 30), Die(2, 2),
               Die(1, 12),   Die(1, 10), Die(1, 3), Die(1, 20), Die(2, 4),  // no marker, era or scoring rules
               Uni(0.3),     Die(2, 5)});  // air yards 9 + 2, held to the catch
  const Long yards = PassYardageFormula(3200.0 / 270, 60);
  EXPECT_NEAR(State().play.PassYardsMean, mean, 1e-9);
  EXPECT_EQ(yards, static_cast<Long>(std::floor(normal - 1 + 0.3)));
  EXPECT_EQ(State().sel.ScratchInteger, yards);
  EXPECT_EQ(State().play.PassAirYards, yards);
  EXPECT_EQ(State().play.RunAfterCatch, 0);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

TEST(PassYardageFormula, CompletedCornerFadeScoresUnlessTouchdownsAreOff) {
  for (const char* noTouchdown : {"", "Y"}) {
    SetUpEvenGame();
    testing_random::Seed(4);
    for (int i = 0; i < 50; ++i) {
      State().call.OffensePlayType = "MEDIUM";
      State().call.PassModifier = CornerFadeRoute;
      State().game.BallSpot = 15;
      State().play.TouchdownFlag = "N";
      State().play.NoTouchdownFlag = noTouchdown;
      ASSERT_EQ(PassYardageFormula(11, 60), 15);
      ASSERT_EQ(State().play.TouchdownFlag, noTouchdown[0] ? "N" : "Y");
    }
  }
}

TEST(PassYardageFormula, HailMaryGainsAtLeastFortyOrScores) {
  SetUpEvenGame();
  testing_random::Seed(8);
  for (long spot : {80L, 30L}) {
    for (int i = 0; i < 500; ++i) {
      State().call.OffensePlayType = "HAILMARY";
      State().call.PassModifier = "";
      State().game.BallSpot = spot;
      const Long yards = PassYardageFormula(11, 60);
      if (spot == 80) {
        ASSERT_GE(yards, 40);
        ASSERT_LE(yards, 80);
      } else {
        ASSERT_EQ(yards, 30);
      }
    }
  }
}

TEST(PassYardageFormula, SevenOrEightBlitzersWeighSix) {
  for (long blitzers : {7L, 8L}) {
    SetUpEvenGame();
    State().call.OffensePlayType = "SHORT";
    State().call.BlitzCount = blitzers;
    PassYardageFormula(11, 60);
    EXPECT_EQ(State().play.BlitzWeight, 6);
  }
}

TEST(PassYardageFormula, LongerThrowsGainMore) {
  auto average = [](const char* type, const char* route) {
    SetUpEvenGame();
    testing_random::Seed(10);
    double total = 0;
    for (int i = 0; i < 5000; ++i) {
      State().call.OffensePlayType = type;
      State().call.PassModifier = route;
      total += PassYardageFormula(3200.0 / 270, 60);
    }
    return total / 5000;
  };
  const double screen = average("SCREEN", "");
  const double shortPass = average("SHORT", SlantRoute);
  const double medium = average("MEDIUM", CrossRoute);
  const double longPass = average("LONG", StraightRoute);
  EXPECT_LT(screen, shortPass);
  EXPECT_LT(shortPass, medium);
  EXPECT_LT(medium, longPass);
  EXPECT_NEAR(medium, 12, 3);
}

}  // namespace
}  // namespace zentor
