#include "coach/offense_coach.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "coach/coach_test_team.h"
#include "coach/offense_play_selection.h"
#include "coach/play_call.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using coach_test::Snap;

class OffenseCoachTest : public ::testing::Test {
 protected:
  void SetUp() override { coach_test::LoadTeams(); }
  void TearDown() override { testing_random::Release(); }

  // Calls the play for this snap with the generator at the given seed.
  static void Call(const Snap& snap, std::uint32_t seed) {
    coach_test::SetSnap(snap);
    testing_random::Seed(seed);
    Long counter = 0;
    CallOffensivePlay(counter);
  }
};

enum class Kick { Punt, FieldGoal, Go };

Kick DecisionOf() {
  const LeagueState& s = State();
  if (s.game.PlayPhase == "PUNTRETURN") return Kick::Punt;
  if (s.game.PlayPhase == "FIELDGOALRETURN") return Kick::FieldGoal;
  return Kick::Go;
}

const char* Name(Kick k) {
  return k == Kick::Punt ? "punt" : k == Kick::FieldGoal ? "field goal" : "go";
}

// The call a computer offence leaves for a snap it does not kick on: a known play with its
// kind, a carrier or target from the skill positions, a thrower for a pass and a route for
// the passes that take one.
void ExpectCompleteScrimmageCall() {
  const LeagueState& s = State();
  const auto& call = s.call;
  const std::string& type = call.OffensePlayType;
  static const std::set<std::string> kRuns = {
      DrawCode,          DelayedDrawCode,    DiveCode,       "TRAP",        "OFFTACKLE",   "SWEEP",
      "PITCH",           StretchCode,        OverTheTopCode, QbBootlegCode, EndAroundCode, ReverseCode,
      DoubleReverseCode, DirectSnapPlayCode, QbKneelCode};
  static const std::set<std::string> kPasses = {"SCREEN",        "SHORT",       "MEDIUM",
                                                "LONG",          "BOMB",        "HAILMARY",
                                                FleaFlickerCode, TrickPlayCode, HalfbackPassCode};
  static const std::set<std::string> kRoutes = {"OUT",       CrossRoute,     SlantRoute, HitchRoute,
                                                FlatRoute,   StraightRoute,  PostRoute,  FlyRoute,
                                                ShovelRoute, CornerFadeRoute};
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  if (s.game.PlayKind == 1) {
    EXPECT_TRUE(kRuns.count(type)) << type;
  } else {
    ASSERT_EQ(s.game.PlayKind, 2) << type;
    EXPECT_TRUE(kPasses.count(type)) << type;
    EXPECT_NE(s.play.Passer, 0);
    EXPECT_NE(s.play.BallCarrier, s.play.Passer);
    if (type == "SHORT" || type == "MEDIUM" || type == "LONG" || type == "BOMB") {
      EXPECT_TRUE(kRoutes.count(call.PassModifier)) << type << " " << call.PassModifier;
    }
  }
  EXPECT_GE(s.play.BallCarrier, coach_test::kTailback);
  EXPECT_LE(s.play.BallCarrier, coach_test::kQuarterback);
  EXPECT_TRUE(call.RunDirection == "L" || call.RunDirection == "R");
  EXPECT_TRUE(call.StrongSide == "L" || call.StrongSide == "R");
  EXPECT_GE(s.game.OffPlatoon, 1);
  EXPECT_LE(s.game.OffPlatoon, 7);
  for (const std::string* option :
       {&call.CoachOptionA, &call.CoachOptionB, &call.CoachOptionC, &call.CoachOptionD}) {
    EXPECT_TRUE(*option == "Y" || *option == "N") << *option;
  }
}

struct KickCase {
  const char* what;
  Snap snap;
  Kick expected;
  Integer year = 1995;
  int kicker_longest = 52;
  const char* rules = "PRO";
  const char* try_type = "";
};

TEST_F(OffenseCoachTest, KickingDecisionOfEachSituation) {
  const std::vector<KickCase> cases = {
      {"fourth and 10 from the own 30", {4, 10, 70}, Kick::Punt},
      {"fourth and 5 at the 20", {4, 5, 20}, Kick::FieldGoal},
      {"fourth down out of range at the 33", {4, 8, 33}, Kick::Go, 1990, 40},
      {"third and 7 at the 40, a team of 1925: quick kick", {3, 7, 60}, Kick::Punt, 1925},
      {"third and 7 at the 40, a team of 1990", {3, 7, 60}, Kick::Go, 1990},
      {"a punt at the 25 is always cancelled", {4, 20, 25}, Kick::Go, 1995, 20},
      {"end of the half: field goal on first down", {1, 10, 20, 2, 15}, Kick::FieldGoal},
      {"two-point try: never a kick", {4, 2, 2}, Kick::Go, 1995, 52, "PRO", "TRYTWO"},
      {"college overtime, fourth down, level", {4, 8, 20, 5, 900}, Kick::FieldGoal, 1995, 52, "COLLEGE"},
      {"college overtime, fourth down, down by 7", {4, 8, 20, 5, 900, -7}, Kick::Go, 1995, 52, "COLLEGE"},
      {"college overtime, first down", {1, 10, 20, 5, 900}, Kick::Go, 1995, 52, "COLLEGE"},
      {"college overtime never punts", {4, 10, 70, 5, 900}, Kick::Go, 1995, 52, "COLLEGE"},
      {"last seconds, down by 2, in range", {1, 10, 20, 4, 20, -2, 0}, Kick::FieldGoal},
      {"first and 10 at midfield", {1, 10, 50}, Kick::Go},
  };
  for (const KickCase& c : cases) {
    SCOPED_TRACE(c.what);
    coach_test::LoadTeams(c.year);
    State().slots.PlayerStats(coach_test::kKicker, 1, 1).LongestFieldGoal =
        static_cast<Byte>(c.kicker_longest);
    State().settings.RulesLevel = c.rules;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      coach_test::SetSnap(c.snap);
      State().call.TryType = c.try_type;
      testing_random::Seed(seed);
      Long counter = 0;
      CallOffensivePlay(counter);
      const Kick got = DecisionOf();
      ASSERT_EQ(got, c.expected) << "seed " << seed << ": " << Name(got);
      const LeagueState& s = State();
      if (got == Kick::Punt) {
        EXPECT_EQ(s.call.OffensePlayType, PuntDecisionCode);
      }
      if (got == Kick::FieldGoal) {
        EXPECT_EQ(s.call.OffensePlayType, "FIELDGOAL");
      }
      if (got == Kick::Go) ExpectCompleteScrimmageCall();
    }
  }
}

TEST_F(OffenseCoachTest, EveryCallIsCompleteAcrossSituations) {
  const std::vector<Snap> snaps = {
      {1, 10, 80},
      {2, 3, 45},
      {3, 12, 65},
      {1, 1, 1},
      {2, 8, 9},
      {3, 1, 15},
      {1, 10, 50, 4, 100, -10},
      {2, 5, 35, 4, 45, 4},
      {1, 10, 60, 2, 25},
      {3, 20, 90, 3, 400, 21},
  };
  const long out_of_range = OutOfRangeCount();
  for (const Snap& snap : snaps) {
    SCOPED_TRACE(testing::Message() << "down " << snap.down << " and " << snap.yards_to_go << " at "
                                    << snap.ball_spot);
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
      Call(snap, seed);
      if (DecisionOf() != Kick::Go) continue;
      ExpectCompleteScrimmageCall();
    }
  }
  EXPECT_EQ(OutOfRangeCount(), out_of_range) << "an index fell outside its table";
}

// With every other factor neutral (first and 10 at midfield in the first quarter, a modern
// team, fresh players), the run share is the program's share less 1.5 %.
TEST_F(OffenseCoachTest, RunsAtTheProgrammedRate) {
  struct Program {
    int weights[8];
    double expected_run_share;
  };
  const Program programs[] = {
      {{0, 15, 15, 0, 20, 30, 15, 5}, 30 * 0.985},
      {{10, 30, 30, 0, 10, 10, 10, 0}, 70 * 0.985},
      {{0, 0, 0, 10, 30, 40, 15, 5}, 0},
  };
  constexpr int kCalls = 3000;
  for (const Program& program : programs) {
    coach_test::ProgramOffence(program.weights);
    int runs = 0;
    for (int i = 1; i <= kCalls; ++i) {
      Call({1, 10, 50}, static_cast<std::uint32_t>(i));
      if (State().game.PlayKind == 1) ++runs;
    }
    EXPECT_NEAR(100.0 * runs / kCalls, program.expected_run_share, 3.0);
  }
}

TEST_F(OffenseCoachTest, ThirdAndLongFollowsTheProgram) {
  auto pass_rate = [&](const int(&weights)[8], Long yards_to_go) {
    coach_test::ProgramOffence(weights);
    int passes = 0;
    for (int i = 1; i <= 1000; ++i) {
      Call({3, yards_to_go, 60}, static_cast<std::uint32_t>(i));
      if (State().game.PlayKind == 2) ++passes;
    }
    return passes / 10.0;
  };
  // Third and 15 cuts the run share to a sixteenth (two 0.8 factors and two halvings).
  EXPECT_GT(pass_rate({0, 5, 5, 0, 30, 40, 15, 5}, 15), 98.0);
  // Third and 2 leaves a run-minded program running.
  EXPECT_LT(pass_rate({20, 35, 35, 0, 5, 5, 0, 0}, 2), 20.0);
}

TEST_F(OffenseCoachTest, RunShareStartsAt45WithAnEmptyCellAndObeysTheScoreTimeCode) {
  coach_test::ProgramOffence({0, 0, 0, 0, 0, 0, 0, 0});
  coach_test::SetSnap({1, 10, 50});
  State().play.SecondsLeftInGame = 901;  // as the call's set-up leaves it before the fourth quarter
  State().play.HalfClockLeft = 901;
  testing_random::Seed(7);
  coaching::OffenseSituation sit;  // first down, 9-12 yards, midfield, level, first quarter
  sit.distance_class = 3;
  EXPECT_DOUBLE_EQ(coaching::RunShare(sit), 45 * 0.985);

  State().slots.CoachRec[1].OffenseScoreTimeTable(0, 0, 1) = 10;
  EXPECT_DOUBLE_EQ(coaching::RunShare(sit), 0.0);
  State().slots.CoachRec[1].OffenseScoreTimeTable(0, 0, 1) = 7;
  EXPECT_DOUBLE_EQ(coaching::RunShare(sit), 100.0);
  State().slots.CoachRec[1].OffenseScoreTimeTable(0, 0, 1) = 5;
  EXPECT_DOUBLE_EQ(coaching::RunShare(sit), 45 * 0.985 - 20);
}

TEST_F(OffenseCoachTest, LateGameOverrides) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    const LeagueState& s = State();

    // Trailing by 2 with 50 seconds left at the 45: always a pass, long throws without a
    // dump-off or a scramble.
    Call({1, 10, 45, 4, 50, -2}, seed);
    ASSERT_EQ(s.game.PlayKind, 2);
    const std::string& type = s.call.OffensePlayType;
    if (type == "LONG" || type == "BOMB" || type == "HAILMARY") {
      EXPECT_EQ(s.call.NoDumpOffOption, "Y");
      EXPECT_EQ(s.call.NoScramble, "Y");
    }

    // Leading with 40 seconds left against a defence without timeouts: the kneel.
    Call({1, 10, 60, 4, 40, 3, 3, 0}, seed);
    EXPECT_EQ(s.call.OffensePlayType, QbKneelCode);
    EXPECT_EQ(s.game.PlayKind, 1);
    EXPECT_EQ(s.play.BallCarrier, coach_test::kQuarterback);

    // The kneel before the half.
    Call({1, 10, 75, 2, 15, 0, 3, 0}, seed);
    EXPECT_EQ(s.call.OffensePlayType, QbKneelCode);
    EXPECT_EQ(s.play.BallCarrier, coach_test::kQuarterback);
    EXPECT_EQ(s.call.CoachOptionA, "N");

    // Four seconds before the half at the 45: the hail mary, thrown by the quarterback to
    // somebody else.
    Call({1, 10, 45, 2, 4}, seed);
    EXPECT_EQ(s.call.OffensePlayType, "HAILMARY");
    EXPECT_EQ(s.game.PlayKind, 2);
    EXPECT_EQ(s.play.Passer, coach_test::kQuarterback);
    EXPECT_NE(s.play.BallCarrier, s.play.Passer);
  }
}

TEST_F(OffenseCoachTest, HalfbackPasserNeverThrowsToHimself) {
  auto& slots = State().slots;
  slots.PlayerStats(coach_test::kTailback, 1, 1).PassAttempts = 300;
  // Nobody has caught a ball, so the target comes from the fallback draw over the positions.
  for (Long p = 1; p <= 5; ++p) slots.PlayerStats(p, 1, 1).Receptions = 0;
  coach_test::ProgramOffence({0, 0, 0, 0, 50, 50, 0, 0});
  int halfback_passes = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    Call({1, 10, 50}, seed);
    if (State().call.OffensePlayType != HalfbackPassCode) continue;
    ++halfback_passes;
    EXPECT_EQ(State().play.Passer, coach_test::kTailback);
    EXPECT_NE(State().play.BallCarrier, coach_test::kTailback) << "seed " << seed;
  }
  EXPECT_GT(halfback_passes, 50);
}

// A platoon whose skill places and quarterback are all empty still ends its pass call: the
// target search takes an empty place rather than going round for ever.
TEST_F(OffenseCoachTest, PassCallEndsWithAnEmptyBackfield) {
  coach_test::ProgramOffence({0, 0, 0, 0, 50, 50, 0, 0});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    coach_test::SetSnap({1, 10, 50});
    for (long k = 1; k <= 6; ++k) State().slots.OffenseLineups(1, k, 1) = 0;
    State().play.KeepFormationFlag = "Y";  // no rest step, so nothing refills the places
    testing_random::Seed(seed);
    Long counter = 0;
    CallOffensivePlay(counter);
    EXPECT_EQ(State().game.PlayKind, 2);
    EXPECT_EQ(State().play.BallCarrier, 0);
  }
}

// A tired back is rested one snap in three: he leaves every platoon and the filler is asked
// for the empty places (here it only rates the units, so the holes show). A quarterback who
// never tires (durability 5) leaves without the rest mark.
TEST_F(OffenseCoachTest, TiredPlayersAreRestedAndTakenOut) {
  auto& slots = State().slots;
  auto prepare = [&] {
    coach_test::LoadTeams();
    State().game.GameInProgress = "Y";
    State().play.SkipAutofill = "Y";
  };
  int rested = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    prepare();
    slots.PlayerFatigue2(coach_test::kTailback, 1) = 1;
    Call({1, 10, 50}, seed);
    if (slots.PlayerResting(coach_test::kTailback, 1) != 1) {
      EXPECT_EQ(slots.OffenseLineups(1, 1, 3), coach_test::kTailback);
      continue;
    }
    ++rested;
    EXPECT_EQ(State().play.CoachRefillLineups, "Y");
    EXPECT_EQ(State().play.LineupChanged, "Y");
    for (long platoon = 1; platoon <= 7; ++platoon) {
      EXPECT_EQ(slots.OffensePlatoonFlags(coach_test::kTailback, 1, platoon), 0);
      EXPECT_EQ(slots.OffenseLineups(1, 1, platoon), 0);
    }
  }
  EXPECT_GT(rested, 10);
  EXPECT_LT(rested, 35);

  prepare();
  slots.PlayerFatigue3(coach_test::kQuarterback, 1) = 1;  // a tired passer always rests
  slots.PlayerBio(coach_test::kQuarterback, 1).Durability = 5;
  Call({1, 10, 50}, 9);
  EXPECT_EQ(slots.PlayerResting(coach_test::kQuarterback, 1), 0);
  EXPECT_EQ(slots.OffensePlatoonFlags(coach_test::kQuarterback, 1, 1), 0);
  EXPECT_EQ(slots.OffenseLineups(1, 6, 1), 0);
}

TEST_F(OffenseCoachTest, FormationFromTheProgram) {
  CoachRecord& coach = State().slots.CoachRec[1];
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    coach.OffenseScoreTimeTable(0, 0, 0) = 0;  // no override: situation code 0 gives platoon 1
    Call({1, 10, 50}, seed);
    if (DecisionOf() == Kick::Go) {
      EXPECT_EQ(State().game.OffPlatoon, 1);
    }

    coach.OffenseScoreTimeTable(0, 0, 0) = 9;  // override: 6 or 7 whatever the cell says
    Call({1, 10, 50}, seed);
    EXPECT_TRUE(State().game.OffPlatoon == 6 || State().game.OffPlatoon == 7);

    coach.OffenseScoreTimeTable(0, 0, 0) = 4;
    coach_test::SetSnap({1, 10, 50});
    State().game.OffPlatoon = 5;
    State().play.KeepFormationFlag = "Y";
    State().play.DrivePlays = 0;
    testing_random::Seed(seed);
    Long counter = 0;
    CallOffensivePlay(counter);
    EXPECT_EQ(State().game.OffPlatoon, 5);           // the hurry-up keeps the platoon
    EXPECT_EQ(State().play.KeepFormationFlag, "N");  // a drive's first snap ends it
  }
}

TEST_F(OffenseCoachTest, SituationClasses) {
  using namespace coaching;
  struct Margin {
    long margin, offence_class, defence_class;
  };
  for (const Margin& c : std::vector<Margin>{{0, 0, 0},
                                             {-1, 1, 1},
                                             {-3, 1, 1},
                                             {-4, 2, 2},
                                             {-14, 3, 3},
                                             {-15, 4, 4},
                                             {-99, 4, 4},
                                             {-100, 0, 8},
                                             {3, 5, 5},
                                             {8, 7, 7},
                                             {15, 8, 8},
                                             {120, 0, 8}}) {
    EXPECT_EQ(ScoreClass(c.margin, 0), c.offence_class) << c.margin;
    EXPECT_EQ(ScoreClass(c.margin, 8), c.defence_class) << c.margin;
  }
  EXPECT_EQ(DownClass(1), 0);
  EXPECT_EQ(DownClass(3), 2);
  EXPECT_EQ(DownClass(4), 2);
  const long distances[][2] = {{0, 0}, {1, 0}, {2, 1},  {4, 1},  {5, 2},
                               {8, 2}, {9, 3}, {12, 3}, {13, 4}, {40, 4}};
  for (const auto& c : distances) EXPECT_EQ(DistanceClass(c[0]), c[1]) << c[0];
  const long zones[][2] = {{31, 0}, {30, 1}, {10, 1}, {9, 2}, {1, 2}};
  for (const auto& c : zones) EXPECT_EQ(FieldZone(c[0]), c[1]) << c[0];
  const long times[][3] = {{1, 100, 0}, {2, 181, 0}, {2, 180, 1}, {3, 50, 2},  {4, 361, 3},
                           {4, 360, 4}, {4, 180, 5}, {4, 60, 6},  {5, 900, 3}, {5, 30, 6}};
  for (const auto& c : times) EXPECT_EQ(TimeClass(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

// Two-way codes take the role their slot asks for; slot 6 is the quarterback's unless the code
// is to speak for itself there; blanks around a code do not count.
TEST_F(OffenseCoachTest, SlotRolesOfTwoWayCodes) {
  struct Case {
    long slot;
    const char* code;
    bool force_quarterback;
    const char* role;
  };
  for (const Case& c :
       {Case{1, "RB-WR", true, "RB"}, Case{2, "RB-WR", true, "RB"}, Case{3, "RB-WR", true, "WR"},
        Case{5, "TE-WR", true, "TE"}, Case{4, "TE-WR", true, "WR"}, Case{1, "QB-WR", true, "WR"},
        Case{2, "QB-RB", true, "RB"}, Case{6, "WR", true, "QB"}, Case{6, "WR", false, "WR"},
        Case{6, "QB-RB", false, "RB"}, Case{4, " TE ", true, "TE"}, Case{3, "K", true, "K"}}) {
    FixedText<5> field;
    field = c.code;
    EXPECT_EQ(coaching::SlotRoleKey(c.slot, field, c.force_quarterback), KeyOfCode(c.role))
        << c.slot << " " << c.code << " " << c.force_quarterback;
  }
}

// The figure checks pass their draw over where the figure alone decides: for every face the
// draw can show they must answer as the plain check does and take exactly its one draw, also
// at the edges of the span and for a die of one face.
TEST_F(OffenseCoachTest, FigureChecksAnswerAsTheDrawAndTakeOneDraw) {
  struct Case {
    long base, n;
  };
  for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{10, 5}, Case{-1, 10}, Case{1928, 5}}) {
    for (long figure = c.base - 1; figure <= c.base + c.n + 2; ++figure) {
      for (long face = 1; face <= c.n; ++face) {
        SCOPED_TRACE(testing::Message()
                     << "base " << c.base << " n " << c.n << " figure " << figure << " face " << face);
        const long drawn = c.base + face;
        auto one_draw = [&](auto check) {
          testing_random::Script({testing_random::Face(face, c.n)}, true);
          const bool got = check();
          EXPECT_EQ(testing_random::ScriptConsumed(), 1u);
          return got;
        };
        EXPECT_EQ(one_draw([&] { return coaching::Exceeds(figure, c.base, c.n); }), figure > drawn);
        EXPECT_EQ(one_draw([&] { return coaching::Below(figure, c.base, c.n); }), figure < drawn);
        EXPECT_EQ(one_draw([&] { return coaching::AtMost(figure, c.base, c.n); }), figure <= drawn);
        EXPECT_EQ(one_draw([&] { return coaching::AtLeast(figure, c.base, c.n); }), figure >= drawn);
        // A fraction between two whole numbers, as rates are.
        const double rate = figure + 0.5;
        EXPECT_EQ(one_draw([&] { return coaching::Exceeds(rate, c.base, c.n); }), rate > drawn);
        EXPECT_EQ(one_draw([&] { return coaching::Below(rate, c.base, c.n); }), rate < drawn);
      }
    }
  }
  // A closed check passes its draws over; an open one leaves them to the check.
  testing_random::Script({0.5, 0.5, 0.5}, true);
  EXPECT_FALSE(coaching::Open(false, 2));
  EXPECT_EQ(testing_random::ScriptConsumed(), 2u);
  EXPECT_TRUE(coaching::Open(true, 1));
  EXPECT_EQ(testing_random::ScriptConsumed(), 2u);
}

// The offence's slots are kept between calls: every change of a slot's player, of his code, of
// the platoon or of the side must show at the next read, as a fresh look-up would have it.
TEST_F(OffenseCoachTest, KeptSlotsFollowPlayersCodesPlatoonsAndSides) {
  LeagueState& s = State();
  auto expect_fresh = [&](const char* step) {
    SCOPED_TRACE(step);
    const coaching::OffenceSlots& got = coaching::CurrentOffenceSlots();
    const Long side = s.game.OffenseTeam;
    for (long k = 1; k <= 6; ++k) {
      const Long p = coaching::OffensePlayerAt(k);
      const coaching::OffenceSlot& at = got.slot[k];
      EXPECT_EQ(at.player, p) << k;
      EXPECT_EQ(at.bio, &s.slots.PlayerBio(p, side)) << k;
      EXPECT_EQ(at.real, &s.slots.PlayerStats(p, side, 1)) << k;
      EXPECT_EQ(at.season, &s.slots.PlayerStats(p, side, 2)) << k;
      EXPECT_EQ(at.game, &s.slots.PlayerStats(p, side, 3)) << k;
      EXPECT_EQ(at.code, coaching::OffenceKey(p)) << k;
      EXPECT_EQ(at.role, coaching::SlotRoleKey(k, s.slots.PlayerBio(p, side).OffPositionCode)) << k;
      EXPECT_EQ(at.as_listed, coaching::SlotRoleKey(k, s.slots.PlayerBio(p, side).OffPositionCode, false))
          << k;
    }
  };
  s.game.OffenseTeam = 1;
  s.game.OffPlatoon = 1;
  expect_fresh("first read");
  const Long third = coaching::OffensePlayerAt(3);
  s.slots.PlayerBio(third, 1).OffPositionCode = "TE-WR";
  expect_fresh("a code changed");
  const Long second = coaching::OffensePlayerAt(2);
  s.slots.OffenseLineups(1, 2, 1) = third;
  expect_fresh("another player in a slot");
  s.slots.OffenseLineups(1, 2, 1) = second;
  s.slots.OffenseLineups(1, 4, 1) = 0;
  expect_fresh("a slot emptied");
  s.game.OffPlatoon = 3;
  expect_fresh("another platoon");
  s.game.OffPlatoon = 1;
  s.slots.PlayerBio(third, 1).OffPositionCode = "QB";
  expect_fresh("back to the first platoon, a code changed meanwhile");
  s.game.OffenseTeam = 2;
  expect_fresh("the other side");
  s.game.OffPlatoon = 9;
  {
    testing_types::AbsorbOutOfRange absorb;
    expect_fresh("a platoon outside the tables");
  }
  // A player outside the tables is looked up again on every call, so his reads count each time.
  s.game.OffPlatoon = 1;
  s.slots.OffenseLineups(2, 2, 1) = 99;
  {
    testing_types::AbsorbOutOfRange absorb;
    expect_fresh("a player outside the tables");
    const long before = OutOfRangeCount();
    coaching::CurrentOffenceSlots();
    EXPECT_GT(OutOfRangeCount(), before) << "a player outside the tables was kept";
  }
}

// The audible table is rewritten one snap in five; a lopsided late game empties both sides'.
TEST_F(OffenseCoachTest, AudibleTableEmptiedInALopsidedLateGame) {
  using testing_random::Face;
  for (Long margin : {-15, -3}) {
    SCOPED_TRACE(margin);
    coach_test::SetSnap({1, 10, 50, 4, 500, margin});
    auto& biases = State().play.CoachBiases;
    for (long k = 1; k <= 10; ++k) biases(k, 2) = 4;
    // The run-weak draw, then the one-in-five audible draw met; the rest from the generator.
    testing_random::Seed(3);
    testing_random::Script({Face(50, 100), Face(1, 5)});
    Long counter = 0;
    CallOffensivePlay(counter);
    EXPECT_EQ(biases(6, 1), margin == -15 ? 0 : 1);
    EXPECT_EQ(biases(3, 2), margin == -15 ? 0 : 4);
  }
}

TEST_F(OffenseCoachTest, PaceFollowsTheScore) {
  struct PaceCase {
    Snap snap;
    Long pace;
  };
  const PaceCase cases[] = {
      {{1, 10, 50, 1, 900, 21}, 4}, {{1, 10, 50, 3, 400, 10}, 3}, {{1, 10, 50, 3, 600, 10}, 0},
      {{1, 10, 50, 4, 500, -3}, 1}, {{1, 10, 50, 4, 500, -8}, 2}, {{1, 10, 50, 4, 700, 14}, 4},
      {{1, 10, 50, 2, 900, 0}, 0},
  };
  for (const PaceCase& c : cases) {
    Call(c.snap, 5);
    EXPECT_EQ(State().play.SidePace[1], c.pace) << c.snap.quarter << " " << c.snap.margin;
  }
}

}  // namespace
}  // namespace zentor
