/*
 * Checks that a number a coach picks turns into the right call on the shared league state. Each
 * test resets that state, puts known values in the fields it watches, calls one of the setters and
 * reads the fields back through State(). Where chance takes part in a call, the test scripts the
 * random draws first, so the outcome is fixed. The list and button lookups are checked separately,
 * since they only map a screen position to a play number or a number to its caption.
 */
#include "coach/play_call.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using testing_random::Face;

class PlayCallTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
  // State and random source outlive a single test, so a script left in place here would feed its
  // draws to the next one.
  void TearDown() override { testing_random::Release(); }
};

// In a row, an empty modifier differs from nullptr: a screen pass must clear the modifier that was
// there, while a run must leave it alone.
struct OffenceCase {
  Long number;
  // Listed in the order the call uses them. For number 1 the first draw picks the run and the
  // second the side: 4 of 10 with 1 of 2 gives a trap to the left. Empty where the number alone
  // settles the call.
  std::vector<double> draws;
  const char* type;
  const char* modifier;   // expected PassModifier (nullptr: unchanged "KEEP")
  const char* direction;  // expected RunDirection (nullptr: unchanged "K")
};

TEST_F(PlayCallTest, PlayNumbersSetTheCallOfTheTable) {
  const std::vector<OffenceCase> cases = {
      {1, {Face(1, 10), Face(2, 2)}, DiveCode, nullptr, "R"},
      {1, {Face(4, 10), Face(1, 2)}, "TRAP", nullptr, "L"},
      {1, {Face(5, 10), Face(2, 2)}, DrawCode, nullptr, "R"},
      {1, {Face(6, 10), Face(2, 2)}, "OFFTACKLE", nullptr, "R"},
      {2, {}, DiveCode, nullptr, nullptr},
      {3, {}, DrawCode, nullptr, nullptr},
      {4, {}, "TRAP", nullptr, "L"},
      {7, {}, "OFFTACKLE", nullptr, "R"},
      {8, {Face(3, 10), Face(1, 2)}, "SWEEP", nullptr, "L"},
      {8, {Face(4, 10), Face(2, 2)}, "PITCH", nullptr, "R"},
      {10, {}, "SWEEP", nullptr, "R"},
      {11, {}, "PITCH", nullptr, "L"},
      {13, {}, StretchCode, nullptr, "L"},  // the strong side
      {14, {}, QbBootlegCode, nullptr, nullptr},
      {15, {Face(3, 5), Face(2, 20)}, "SHORT", "OUT", nullptr},
      {15, {Face(5, 5), Face(1, 20)}, "SCREEN", "", nullptr},
      {16, {}, "SHORT", CrossRoute, nullptr},
      {18, {}, "SHORT", HitchRoute, nullptr},
      {20, {}, "SHORT", FlatRoute, nullptr},
      {21, {}, "SCREEN", "", nullptr},
      {22, {Face(2, 10)}, "MEDIUM", CrossRoute, nullptr},
      {22, {Face(5, 10)}, "MEDIUM", SlantRoute, nullptr},
      {30, {Face(7, 10)}, "LONG", "OUT", nullptr},
      {30, {Face(8, 10)}, "LONG", HitchRoute, nullptr},
      {27, {}, "MEDIUM", StraightRoute, nullptr},
      {29, {}, "MEDIUM", IsolateRoute, nullptr},
      {35, {}, "LONG", StraightRoute, nullptr},
      {36, {}, "BOMB", PostRoute, nullptr},
      {37, {}, "BOMB", FlyRoute, nullptr},
      {38, {}, "MEDIUM", CornerFadeRoute, nullptr},
      {39, {}, "HAILMARY", nullptr, nullptr},
      {40, {}, FleaFlickerCode, nullptr, nullptr},
      {44, {}, QbKneelCode, nullptr, nullptr},
      {47, {}, TrickPassCode, nullptr, nullptr},
      {48, {Face(2, 2)}, "PITCH", nullptr, nullptr},
      {49, {}, "SHORT", ShovelRoute, nullptr},
      {50, {}, "MEDIUM", HookAndLadderRoute, nullptr},
      {51, {}, DirectSnapPlayCode, nullptr, nullptr},
      {52, {}, TakeSafetyCode, nullptr, nullptr},
  };
  for (const OffenceCase& c : cases) {
    SCOPED_TRACE(c.number);
    // SetUp runs once for the whole table, so each row needs its own reset or it would inherit the
    // call of the row before.
    ResetLeagueState();
    PlayCall& call = State().call;
    // Marker values that no play produces, so an untouched field can be told from one that was
    // written. StrongSide is an input instead: the stretch, number 13, takes its direction L from
    // it.
    call.PassModifier = "KEEP";
    call.RunDirection = "K";
    call.StrongSide = "L";
    testing_random::Script(c.draws, true);
    SetOffensiveCall(c.number);
    // A call that skipped a draw could still end on the right play, so the script must also be
    // used up.
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
    EXPECT_EQ(call.OffensePlayType, c.type);
    EXPECT_EQ(call.PassModifier, c.modifier ? c.modifier : "KEEP");
    EXPECT_EQ(call.RunDirection, c.direction ? c.direction : "K");
    testing_random::Release();
  }
}

TEST_F(PlayCallTest, QuarterbackOptionIsAQuarterbackRun) {
  // The same number with the other face, 2 of 2, is the pitch in the table above; only face 1 is
  // checked for the quarterback flag.
  testing_random::Script({Face(1, 2)}, true);
  SetOffensiveCall(48);
  EXPECT_EQ(State().call.OffensePlayType, "SWEEP");
  EXPECT_EQ(State().call.QBRunPlay, "Y");
}

TEST_F(PlayCallTest, PuntFieldGoalAndUnknownNumbersChangeNothing) {
  for (Long n : {0L, 53L, 54L, 99L}) {
    State().call.OffensePlayType = "SAME";
    SetOffensiveCall(n);
    EXPECT_EQ(State().call.OffensePlayType, "SAME") << n;
  }
}

TEST_F(PlayCallTest, ScreenPositionsGiveTheNumbersOfTheirCaptions) {
  // Every button position lands on a numbered play whose caption starts with two digits, in
  // order, skipping the four group openers.
  std::set<Long> seen;
  Long previous = 0;
  for (Long i = 1; i <= 34; ++i) {
    const Long n = PlayNumberOfListPosition(i);
    // Strictly greater, so two positions can't share a number.
    EXPECT_GT(n, previous) << i;
    previous = n;
    seen.insert(n);
    const std::string caption(OffensePlayCaption(n));
    // Stops the test before the next line indexes a caption that is too short.
    ASSERT_GE(caption.size(), 2u) << i;
    EXPECT_TRUE(isdigit(caption[0]) && isdigit(caption[1])) << caption;
  }
  // The gap between position and number grows by one past each opener: position 1 gives 2, 7 gives
  // 9, 13 gives 16, 19 gives 23 and 26 gives 31.
  EXPECT_EQ(PlayNumberOfListPosition(1), 2);    // "11 Dive"
  EXPECT_EQ(PlayNumberOfListPosition(7), 9);    // "21 Sweep L"
  EXPECT_EQ(PlayNumberOfListPosition(13), 16);  // "31 Sho Cross"
  EXPECT_EQ(PlayNumberOfListPosition(19), 23);  // "41 Med Cross"
  EXPECT_EQ(PlayNumberOfListPosition(26), 31);  // "51 Long Cross"
  EXPECT_EQ(PlayNumberOfListPosition(32), 37);  // "62 Bomb Fly"
  EXPECT_EQ(PlayNumberOfListPosition(33), kCornerFadePlay);
  EXPECT_EQ(PlayNumberOfListPosition(34), 39);
  EXPECT_EQ(PlayNumberOfListPosition(35), kPuntPlay);
  EXPECT_EQ(PlayNumberOfListPosition(36), kFieldGoalPlay);
  for (Long opener : {1L, 8L, 15L, 22L, 30L}) EXPECT_EQ(seen.count(opener), 0u);

  // The quick buttons reach the openers that the list leaves out.
  EXPECT_EQ(PlayNumberOfQuickButton(1), 1);
  EXPECT_EQ(PlayNumberOfQuickButton(5), 30);
  EXPECT_EQ(OffensePlayCaption(PlayNumberOfQuickButton(3)), "Short Pass");
  EXPECT_EQ(PlayNumberOfSpecialButton(1), kCornerFadePlay);
  EXPECT_EQ(PlayNumberOfSpecialButton(15), kTakeSafetyPlay);
  EXPECT_EQ(OffensePlayCaption(kTakeSafetyPlay), "81 Take Safety");
  EXPECT_EQ(OffensePlatoonName(4), "P4 Pass 1");
  EXPECT_EQ(DefensePlatoonName(5), "P5 Quarter");
  EXPECT_EQ(DefensePlatoonName(8), "");
}

TEST_F(PlayCallTest, DefensiveCallsAndPlatoonRefusals) {
  // A refusal returns false and must leave the alignment as it was. Number 4 is accepted on
  // platoon 1 but refused on 3 and 5. Unlike an unknown offensive number, 99 is accepted and falls
  // back to the basic defence.
  struct Case {
    Long number, platoon;
    bool accepted;
    const char* alignment;
  };
  const std::vector<Case> cases = {
      {1, 1, true, BasicDefenseCode},  {2, 1, true, BasicKeyDefenseCode}, {4, 1, true, RunDefenseCode},
      {4, 3, false, "BEFORE"},         {4, 5, false, "BEFORE"},           {5, 6, false, "BEFORE"},
      {5, 3, true, PassDefenseCode},   {6, 4, false, "BEFORE"},           {6, 6, true, "GOALLINE"},
      {7, 7, false, "BEFORE"},         {7, 2, true, "PREVENT"},           {10, 6, false, "BEFORE"},
      {12, 1, true, PassDefenseCode},  {14, 5, false, "BEFORE"},          {15, 7, true, RunDefenseCode},
      {99, 6, true, BasicDefenseCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " platoon " << c.platoon);
    ResetLeagueState();
    State().game.DefPlatoon = c.platoon;
    State().call.DefenseAlignment = "BEFORE";
    EXPECT_EQ(SetDefensiveCall(c.number), c.accepted);
    EXPECT_EQ(State().call.DefenseAlignment, c.alignment);
  }
}

TEST_F(PlayCallTest, DefensiveCallOptions) {
  PlayCall& call = State().call;
  State().game.DefPlatoon = 1;
  // Leftovers of an earlier call; the deep zone set by number 7 must wipe both the pick and the
  // blitz count.
  call.PlayerDefenderPick[9] = 1;
  call.BlitzCount = 2;
  SetDefensiveCall(7);
  EXPECT_EQ(call.CoverageDepth, VeryDeepCoverageCode);
  EXPECT_EQ(call.CoverageScheme, "ZONE");
  EXPECT_EQ(call.PlayerDefenderPick[9], 0);
  EXPECT_EQ(call.BlitzCount, 0);

  // Number 9 sends one blitzer, and it is the second-ranked one: 14 is picked and 12 stays free.
  State().play.TopBlitzer = 12;
  State().play.SecondBlitzer = 14;
  SetDefensiveCall(9);
  EXPECT_EQ(call.BlitzCount, 1);
  EXPECT_EQ(call.PlayerDefenderPick[14], 1);
  EXPECT_EQ(call.PlayerDefenderPick[12], 0);

  SetDefensiveCall(11);
  EXPECT_EQ(call.CoverageDepth, "SHORT");
  SetDefensiveCall(15);
  EXPECT_EQ(call.DefenseOption, OutsideLineCode);

  // A second run defence the computer chose stays when the human asks for the run defence.
  call.DefenseAlignment = RunDefenseVariantCode;
  // Starting from any marker such as BEFORE in the table above, number 4 sets the plain run
  // defence instead.
  SetDefensiveCall(4);
  EXPECT_EQ(call.DefenseAlignment, RunDefenseVariantCode);
}

TEST_F(PlayCallTest, KickingChoices) {
  PlayCall& call = State().call;
  // False is no refusal here, unlike in SetDefensiveCall: the fake is stored all the same.
  EXPECT_FALSE(SetKickingCall("FIELDGOAL", 2));
  EXPECT_EQ(call.OffensePlayType, FakeFieldGoalRunBCode);
  EXPECT_TRUE(SetKickingCall("FIELDGOAL", 5));
  EXPECT_TRUE(SetKickingCall("PUNT", 5));
  SetKickingCall("PUNT", 3);
  EXPECT_EQ(call.OffensePlayType, FakePuntRunCode);
  SetKickingCall("KICKOFF", 4);
  EXPECT_EQ(call.OffensePlayType, KickoffChoice4Code);
  SetKickingCall("FIELDGOALRETURN", 2);
  EXPECT_EQ(call.BlockCall, FieldGoalReturnChoice2Code);
  SetKickingCall("FIELDGOALRETURN", 3);
  EXPECT_EQ(call.BlockCall, FieldGoalReturnChoice2Code);

  // Choice 5 shares its return type with choice 1 and differs by the alert. Choice 4 then has to
  // lower the alert again, or it would carry over into a later call.
  SetKickingCall("PUNTRETURN", 5);
  EXPECT_EQ(call.ReturnType, PuntReturnChoice1Code);
  EXPECT_EQ(call.FakeAlert, "Y");
  SetKickingCall("PUNTRETURN", 4);
  EXPECT_EQ(call.ReturnType, PuntReturnChoice4Code);
  EXPECT_EQ(call.FakeAlert, "N");

  SetKickingCall("KICKRETURN", 2);
  EXPECT_EQ(call.OnsideAlert, "Y");
  SetKickingCall("KICKRETURN", 7);
  EXPECT_EQ(call.OnsideAlert, "N");
}

}  // namespace
}  // namespace zentor
