/*
 * Drives CallDefensivePlay on the two fixture teams and checks what it leaves in the shared
 * State(). A test may first reshape the defence's program or the players, then for each seed it
 * sets a snap, writes the offensive call, seeds the generator and lets the defence call. The order
 * matters: SetSnap empties the call and puts the phase back to the offence, so play kind, carrier
 * and direction must be written after it. With fixed seeds, the shares measured over hundreds of
 * calls repeat from run to run. The last test compares stored totals instead of shares, so it
 * reacts to a single draw more or less.
 */
#include "coach/defense_coach.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "coach/coach_test_team.h"
#include "coach/play_call.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using coach_test::Snap;

// Reloads both teams before each test, so a test may overwrite programs, position codes and
// statistics without restoring them. The generator is released afterwards, so that a seed set here
// does not carry over into other tests.
class DefenseCoachTest : public ::testing::Test {
 protected:
  void SetUp() override { coach_test::LoadTeams(); }
  void TearDown() override { testing_random::Release(); }

  // The defence calls against an offensive call of this kind (1 run, 2 pass) with the
  // tailback as the runner or target.
  static void Call(const Snap& snap, std::uint32_t seed, Long play_kind = 2) {
    // Must come first: it resets the phase to "OFFENSE" and clears the call, which would undo the
    // lines below.
    coach_test::SetSnap(snap);
    State().game.PlayPhase = "DEFENSE";
    State().game.PlayKind = play_kind;
    State().play.BallCarrier = coach_test::kTailback;
    State().call.RunDirection = "L";
    testing_random::Seed(seed);
    Long unused = 0;
    CallDefensivePlay(unused);
  }
};

// Adds up the pick marks of the whole array, index 0 included, so a stray mark outside the eleven
// lineup positions also shows up in the tests for zero.
long BlitzMarks() {
  long marks = 0;
  for (long p = 0; p <= 75; ++p) marks += State().call.PlayerDefenderPick[p];
  return marks;
}

// What every defensive call leaves: known codes, a platoon, a coherent blitz and key.
void ExpectCompleteDefensiveCall() {
  const LeagueState& s = State();
  const auto& call = s.call;
  // Static, because this check runs after each of thousands of calls and the sets need building
  // only once.
  static const std::set<std::string> kAlignments = {BasicDefenseCode,
                                                    BasicKeyDefenseCode,
                                                    BasicDoubleDefenseCode,
                                                    RunDefenseCode,
                                                    RunDefenseVariantCode,
                                                    PassDefenseCode,
                                                    "GOALLINE",
                                                    "PREVENT"};
  static const std::set<std::string> kDepths = {"NORMAL", TightCoverageCode, "SHORT", "DEEP",
                                                VeryDeepCoverageCode};
  static const std::set<std::string> kLines = {"NORMAL", InsideLineCode, OutsideLineCode, LeftLineCode,
                                               RightLineCode};
  static const std::set<std::string> kSpreads = {"NORMAL", "OUT", InsideSpreadCode};
  static const std::set<std::string> kStyles = {"NORMAL", AggressiveStyleCode, ConservativeStyleCode};
  EXPECT_TRUE(kAlignments.count(call.DefenseAlignment)) << call.DefenseAlignment;
  EXPECT_TRUE(kDepths.count(call.CoverageDepth)) << call.CoverageDepth;
  EXPECT_TRUE(kLines.count(call.DefenseOption)) << call.DefenseOption;
  EXPECT_TRUE(kSpreads.count(call.CoverSpread)) << call.CoverSpread;
  EXPECT_TRUE(kStyles.count(call.DefenderPickCode)) << call.DefenderPickCode;
  EXPECT_TRUE(call.CoverageScheme == "ZONE" || call.CoverageScheme == ManCoverageCode);
  EXPECT_GE(s.game.DefPlatoon, 1);
  EXPECT_LE(s.game.DefPlatoon, 7);
  EXPECT_GE(call.BlitzCount, 0);
  EXPECT_LE(call.BlitzCount, 3);
  // Checked in one direction only: no blitz means no marks. A positive count need not equal the
  // number of marks.
  if (call.BlitzCount == 0) {
    EXPECT_EQ(BlitzMarks(), 0);
  }
  // Positions 1 to 4 are the defensive line in the fixture's lineup, so a mark there means a
  // blitzer was taken from the wrong level.
  for (long p = 1; p <= 4; ++p) EXPECT_EQ(call.PlayerDefenderPick[p], 0) << "a lineman blitzes";
  if (call.DefenseAlignment == "GOALLINE" || call.DefenseAlignment == "PREVENT") {
    EXPECT_EQ(call.BlitzCount, 0);
    EXPECT_EQ(BlitzMarks(), 0);
  }
  if (call.DefenseAlignment == "PREVENT") {
    EXPECT_EQ(call.CoverageScheme, "ZONE");
  }
  // Doubling a receiver belongs to man coverage, so a zone call must leave both picks at zero,
  // with nothing kept from an earlier candidate.
  if (call.CoverageScheme == "ZONE") {
    EXPECT_EQ(s.play.DefenderPicks[1], 0);
    EXPECT_EQ(s.play.DefenderPicks[2], 0);
  }
  EXPECT_NE(s.play.KeyedPlayer, 99);
  EXPECT_NE(s.play.DefenderPicks[1], 99);
}

// Counts of the codes seen over a run of calls. Share gives a whole percentage, rounded down: 366
// of 600 calls give 61, while 5 of 600 give 0, so a share of 0 means less than one percent. At
// least one call must have been tallied, or the division is by zero.
struct Tally {
  int calls = 0;
  std::map<std::string, int> alignments, depths;
  int Share(const std::map<std::string, int>& counts, std::initializer_list<std::string> codes) const {
    int n = 0;
    for (const std::string& code : codes) {
      // A code that was never called has no entry in the map and adds nothing.
      auto it = counts.find(code);
      if (it != counts.end()) n += it->second;
    }
    return 100 * n / calls;
  }
};

// Makes the calls with seeds 1 to `calls`, checks each for completeness and tallies alignment and
// depth. Unlike the fixture's Call it writes no run direction, so that stays as SetSnap leaves it.
Tally CallMany(const Snap& snap, Long play_kind, int calls) {
  Tally tally;
  for (int i = 1; i <= calls; ++i) {
    coach_test::SetSnap(snap);
    State().game.PlayPhase = "DEFENSE";
    State().game.PlayKind = play_kind;
    State().play.BallCarrier = coach_test::kTailback;
    testing_random::Seed(static_cast<std::uint32_t>(i));
    Long unused = 0;
    CallDefensivePlay(unused);
    ExpectCompleteDefensiveCall();
    ++tally.calls;
    ++tally.alignments[State().call.DefenseAlignment];
    ++tally.depths[State().call.CoverageDepth];
  }
  return tally;
}

TEST_F(DefenseCoachTest, LongYardagePassingAndGoalLineRunAreMetDifferently) {
  // The first three values are down, yards to go and ball spot: third and 15 at midfield against a
  // pass, then third and 1 at the 2 against a run. The plain program is the same for both, so the
  // difference must come from the situation.
  const Tally long_yardage = CallMany({3, 15, 50}, 2, 600);
  const Tally goal_line = CallMany({3, 1, 2}, 1, 600);

  EXPECT_GT(long_yardage.Share(long_yardage.alignments, {PassDefenseCode, "PREVENT"}), 60);
  EXPECT_EQ(long_yardage.Share(long_yardage.alignments, {"GOALLINE", RunDefenseCode}), 0);
  EXPECT_EQ(long_yardage.Share(long_yardage.depths, {"SHORT", TightCoverageCode}), 0);

  EXPECT_GT(goal_line.Share(goal_line.alignments, {"GOALLINE", RunDefenseCode, RunDefenseVariantCode}), 40);
  EXPECT_EQ(goal_line.Share(goal_line.alignments, {"PREVENT"}), 0);
  EXPECT_EQ(goal_line.Share(goal_line.depths, {"DEEP", VeryDeepCoverageCode}), 0);
}

TEST_F(DefenseCoachTest, EveryCallIsCompleteAcrossSituations) {
  // Besides ordinary downs these cover the last yard, a late lead and a late deficit, the end of
  // the first half, a blowout and overtime (quarter 5). Nine snaps, two play kinds and 60 seeds
  // make 1080 checked calls.
  const Snap snaps[] = {{1, 10, 80},
                        {2, 3, 45},
                        {3, 12, 65},
                        {4, 1, 1},
                        {1, 10, 50, 4, 100, 10},
                        {2, 5, 35, 4, 45, -4},
                        {1, 10, 60, 2, 25},
                        {3, 20, 90, 3, 400, 21},
                        {2, 8, 9, 5, 300}};
  for (const Snap& snap : snaps) {
    for (Long kind : {1, 2}) CallMany(snap, kind, 60);
  }
}

TEST_F(DefenseCoachTest, NoWideReceiversMeansNoNickel) {
  auto& slots = State().slots;
  slots.PlayerBio(coach_test::kSplitEnd, 1).OffPositionCode = "TE";
  slots.PlayerBio(coach_test::kFlanker, 1).OffPositionCode = "RB";
  // Entry 6 of a cell is its platoon code. Filling all 45 cells with 2 makes the program ask for
  // the nickel whatever the situation, so platoon 1 below can only come from the missing
  // receivers.
  for (long d = 0; d <= 2; ++d) {
    for (long y = 0; y <= 4; ++y) {
      for (long z = 0; z <= 2; ++z) slots.CoachRec[2].DefenseSituationTable(d, y, z, 6) = 2;  // nickel
    }
  }
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Call({1, 10, 50}, seed);
    EXPECT_EQ(State().play.FormationWRCount, 0);
    EXPECT_EQ(State().game.DefPlatoon, 1) << "seed " << seed;
  }
}

TEST_F(DefenseCoachTest, PreventLateAndNotInsideThe30) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    // The defence ahead by 3 with 50 seconds left, the ball at the offence's 35.
    Call({1, 10, 65, 4, 50, -3}, seed);
    EXPECT_EQ(State().call.DefenseAlignment, "PREVENT");
    EXPECT_EQ(State().call.CoverageDepth, VeryDeepCoverageCode);
    EXPECT_EQ(State().call.BlitzCount, 0);
  }
  // Prevent is now the only call with any weight. Another alignment at the 25 therefore shows that
  // field position overrides the program.
  coach_test::ProgramDefence({0, 0, 0, 100, 0}, {50, 10, 4, 1, 10, 20, 35, 35});
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    Call({1, 15, 25}, seed);
    EXPECT_NE(State().call.DefenseAlignment, "PREVENT") << "seed " << seed;
  }
}

TEST_F(DefenseCoachTest, VariedDepthOnThirdAndFifteenStaysDeep) {
  // The sixth option at 100 asks for a varied depth on every call; on third and 15 the variation
  // must still pick one of the two deep codes.
  coach_test::ProgramDefence({40, 15, 20, 0, 0}, {50, 10, 4, 1, 10, 100, 35, 35});
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Call({3, 15, 50}, seed);
    const std::string& depth = State().call.CoverageDepth;
    EXPECT_TRUE(depth == "DEEP" || depth == VeryDeepCoverageCode) << depth << " seed " << seed;
  }
}

TEST_F(DefenseCoachTest, OvertimeReadsTheFirstTimeClass) {
  CoachRecord& coach = State().slots.CoachRec[2];
  // The cells of the plain program hold platoon code 0, which ends as platoon 1. A 7 can thus only
  // be read from this entry: overtime with 600 seconds left reaches it, the fourth quarter with
  // the same clock does not.
  coach.DefenseScoreTimeTable(0, 0, 0) = 7;  // platoon 7 in time class 0, level score
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    Call({1, 10, 50, 5, 600}, seed);
    EXPECT_EQ(State().game.DefPlatoon, 7);
    Call({1, 10, 50, 4, 600}, seed);
    EXPECT_EQ(State().game.DefPlatoon, 1);
  }
}

TEST_F(DefenseCoachTest, LineSlantFollowsTheRun) {
  // The fifth option at 100 makes the line leave "NORMAL" on every call, so only the choice of
  // slant is left to chance.
  coach_test::ProgramDefence({40, 15, 20, 0, 0}, {50, 10, 4, 1, 100, 20, 35, 35});
  for (const char* direction : {"L", "R"}) {
    int against = 0;
    // The sides are mirrored: a run to the offence's left is met by the code for the defence's
    // right.
    const std::string toward = std::string(direction) == "L" ? RightLineCode : LeftLineCode;
    for (std::uint32_t seed = 1; seed <= 900; ++seed) {
      // Set up by hand because Call fixes the run direction at "L".
      coach_test::SetSnap({1, 10, 50});
      State().game.PlayKind = 1;
      State().call.RunDirection = direction;
      testing_random::Seed(seed);
      Long unused = 0;
      CallDefensivePlay(unused);
      EXPECT_NE(State().call.DefenseOption, "NORMAL");
      if (State().call.DefenseOption == toward) ++against;
    }
    // A third follow the run; of the rest, a sixth slant that way anyway.
    EXPECT_NEAR(against / 900.0, 1.0 / 3 + 2.0 / 3 * 1.0 / 6, 0.05) << direction;
  }
}

TEST_F(DefenseCoachTest, BlitzOnlyFromTheSecondLevel) {
  // Options two to four at 100 let all three blitz chances succeed, hence a count of 3. The marks
  // are only required to be at least one.
  coach_test::ProgramDefence({100, 0, 0, 0, 0}, {0, 100, 100, 100, 0, 0, 0, 0});
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Call({1, 10, 50}, seed);
    EXPECT_EQ(State().call.BlitzCount, 3);
    EXPECT_GE(BlitzMarks(), 1);
    for (long p = 1; p <= 4; ++p) EXPECT_EQ(State().call.PlayerDefenderPick[p], 0);
  }
  // A front of linemen only behind the line as well: nobody can blitz, and the call ends.
  auto& slots = State().slots;
  // With positions 1 to 4 already on the line, this leaves no one eligible. The count must drop to
  // 0 although the program still asks for three blitzers.
  for (long p = 5; p <= 11; ++p) slots.PlayerBio(p, 2).DefPositionCode = "DT";
  Call({1, 10, 50}, 1);
  EXPECT_EQ(State().call.BlitzCount, 0);
  EXPECT_EQ(BlitzMarks(), 0);
}

TEST_F(DefenseCoachTest, KeyedCallsNameAPlayer) {
  // The seventh option at 100 asks for a key on every call, so a call without one means the search
  // found nobody.
  coach_test::ProgramDefence({100, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 100, 0});
  // A runner without a season to fear: the key search mostly gives up.
  auto& slots = State().slots;
  // Players 1 to 6 are the backs, receivers, tight end and quarterback: everyone who could
  // plausibly carry the ball loses his season's attempts.
  for (Long p = 1; p <= 6; ++p) slots.PlayerStats(p, 1, 1).RushAttempts = 0;
  int keyed = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Call({1, 5, 50}, seed, 1);
    ExpectCompleteDefensiveCall();
    if (State().call.DefenseAlignment == BasicKeyDefenseCode) {
      ++keyed;
      EXPECT_GE(State().play.KeyedPlayer, 1);
      EXPECT_LE(State().play.KeyedPlayer, 11);
    }
  }
  EXPECT_LT(keyed, 200);
}

TEST_F(DefenseCoachTest, ManCoverageDoublesAReceiverOrTheCallTurnsBasic) {
  // Option one at 100 gives man coverage and option eight at 100 asks for double coverage. The
  // search may still fail, so the test wants some doubled calls, not all.
  coach_test::ProgramDefence({100, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 100});
  int doubled = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Call({2, 8, 50}, seed, 2);
    ExpectCompleteDefensiveCall();
    if (State().call.DefenseAlignment == BasicDoubleDefenseCode) {
      ++doubled;
      EXPECT_EQ(State().call.CoverageScheme, ManCoverageCode);
      EXPECT_NE(State().play.DefenderPicks[1], 0);
    }
  }
  EXPECT_GT(doubled, 0);
}

// Against an offence without a running back to fear, a run call turns basic and then gets
// two chances at the pass: its own draw and the one every basic call gets.
TEST_F(DefenseCoachTest, NoBackToFearTurnsMostRunCallsToThePass) {
  // Run defence is the only weighted call, so each pass or basic alignment below is the result of
  // a conversion.
  coach_test::ProgramDefence({0, 100, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
  constexpr int kCalls = 800;
  int passes = 0;
  for (int i = 1; i <= kCalls; ++i) {
    coach_test::SetSnap({1, 5, 50});
    State().game.PlayPhase = "DEFENSE";
    State().game.PlayKind = 1;
    State().play.BallCarrier = coach_test::kQuarterback;
    State().call.SpecialPlayFlag = 2;
    testing_random::Seed(static_cast<std::uint32_t>(i));
    Long unused = 0;
    CallDefensivePlay(unused);
    const std::string& call = State().call.DefenseAlignment;
    EXPECT_NE(call, RunDefenseCode);
    EXPECT_NE(call, RunDefenseVariantCode);
    if (call == PassDefenseCode) ++passes;
  }
  // Two even chances give 1 - 1/2 x 1/2 = 0.75, or 600 of 800 calls; 0.06 allows 48 calls either
  // way.
  EXPECT_NEAR(static_cast<double>(passes) / kCalls, 0.75, 0.06);
}

// Long yardage (down times distance above 35) plays deep three times in four even when the
// program never varies the depth.
TEST_F(DefenseCoachTest, LongYardagePlaysDeepWithoutVariedDepth) {
  coach_test::ProgramDefence({100, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
  constexpr int kCalls = 800;
  int deep = 0;
  for (int i = 1; i <= kCalls; ++i) {
    Call({3, 15, 50}, static_cast<std::uint32_t>(i));
    const std::string& depth = State().call.CoverageDepth;
    EXPECT_TRUE(depth == "DEEP" || depth == "NORMAL") << depth;
    if (depth == "DEEP") ++deep;
  }
  EXPECT_NEAR(static_cast<double>(deep) / kCalls, 0.75, 0.06);

  // Short of that product the depth stays normal.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    // 3 x 11 = 33 stays below the limit of 35, while 3 x 15 = 45 above passes it.
    Call({3, 11, 50}, seed);
    EXPECT_EQ(State().call.CoverageDepth, "NORMAL");
  }
}

TEST_F(DefenseCoachTest, BlowoutMargins) {
  struct Case {
    Long quarter, clock, margin;
    const char* flag;
  };
  // The lead that counts as a blowout shrinks as time runs out: 30 is too little in the third
  // quarter, 17 is enough with 100 seconds left. The sign does not matter, and in the second
  // quarter even 50 is not one.
  for (const Case& c :
       {Case{3, 500, 36, "Y"}, Case{3, 500, 30, "N"}, Case{4, 100, 17, "Y"}, Case{4, 100, -17, "Y"},
        Case{4, 400, 25, "N"}, Case{4, 250, -22, "Y"}, Case{2, 100, 50, "N"}}) {
    Call({1, 10, 50, c.quarter, c.clock, c.margin}, 3);
    EXPECT_EQ(State().play.BlowoutFlag, c.flag) << c.quarter << " " << c.clock << " " << c.margin;
  }
}

// 64-bit FNV-1a, written out because the expected digests are stored in the test and std::hash may
// differ between libraries. The cast to unsigned char keeps bytes above 127 from being
// sign-extended, and the multiplication wraps modulo 2^64.
std::uint64_t TextDigest(const std::string& text) {
  std::uint64_t h = 14695981039346656037u;
  for (const char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211u;
  return h;
}

// The key and double-coverage searches take many draws a round, and a round that has settled its
// candidate passes over the draws of its remaining checks. Whatever the situation, each call must
// leave the generator, the key and the picks exactly where taking every draw leaves them: these
// totals over many calls were taken from the searches drawing one draw at a time.
TEST_F(DefenseCoachTest, SearchesLeaveTheGeneratorWhereEveryDrawLeavesIt) {
  struct Case {
    const char* what;
    Integer year;
    Long backs, carrier, play_kind, quarter, carrier_game_carries, carrier_game_catches, special;
    bool no_real_carries, no_real_catches;
    const char* second_back_code;  // nullptr: a running back
    // Totals over the 150 seeds of a case. They cover the whole of CallDefensivePlay, so a draw
    // added or dropped anywhere in it, or a changed alignment text, shifts them too.
    std::uint64_t draws, digest;
  };
  using coach_test::kFullback, coach_test::kQuarterback, coach_test::kTailback;
  const Case cases[] = {
      {"two backs, run", 1995, 2, kTailback, 1, 1, 0, 12, 0, false, false, nullptr, 17055,
       2253765599594864002u},
      {"one back, pass, busy carrier", 1995, 1, kTailback, 2, 3, 18, 3, 0, false, false, nullptr, 15555,
       17225292274450754292u},
      {"no back", 1995, 0, kTailback, 1, 2, 0, 0, 0, false, false, nullptr, 24115, 18317514116142787258u},
      {"old teams, a catching fullback", 1930, 2, kFullback, 2, 2, 6, 8, 0, false, false, nullptr, 27848,
       15416696841355161408u},
      {"special play keys the first back", 1995, 2, kTailback, 1, 4, 25, 0, 1, false, false, nullptr, 15298,
       12281809331639647634u},
      {"nobody has run", 1995, 2, kTailback, 1, 1, 0, 0, 0, true, false, nullptr, 453699,
       4920095916601135098u},
      {"quarterback carries", 1938, 1, kQuarterback, 2, 1, 3, 0, 0, false, false, nullptr, 28284,
       588271902550863886u},
      {"old teams, nobody has caught a pass", 1930, 2, kTailback, 2, 1, 0, 8, 0, false, true, nullptr, 16255,
       9865290115763033508u},
      {"old teams, nobody has run, a receiver second", 1930, 2, kTailback, 1, 1, 0, 0, 0, true, false, "WR",
       294307, 7644037889299631815u},
  };
  for (const Case& c : cases) {
    // Reloaded for each case, since the lines below zero statistics and change a position code
    // that the next case must not inherit.
    coach_test::LoadTeams(c.year);
    coach_test::ProgramDefence({50, 50, 0, 0, 0}, {60, 10, 4, 1, 10, 20, 60, 40});
    auto& slots = State().slots;
    if (c.no_real_carries) {
      for (Long p = 1; p <= 6; ++p) slots.PlayerStats(p, 1, 1).RushAttempts = 0;
    }
    if (c.no_real_catches) {
      for (Long p = 1; p <= 6; ++p) slots.PlayerStats(p, 1, 1).Receptions = 0;
    }
    if (c.second_back_code != nullptr) slots.PlayerBio(kFullback, 1).OffPositionCode = c.second_back_code;
    // Record 3 holds the current game, record 1 the real-life season. Yards follow from the
    // counts: 18 carries make 90 yards and 3 catches make 60.
    slots.PlayerStats(c.carrier, 1, 3).RushAttempts = static_cast<Integer>(c.carrier_game_carries);
    slots.PlayerStats(c.carrier, 1, 3).RushYards = static_cast<Integer>(5 * c.carrier_game_carries);
    slots.PlayerStats(c.carrier, 1, 3).Receptions = static_cast<Byte>(c.carrier_game_catches);
    slots.PlayerStats(c.carrier, 1, 3).ReceivingYards = static_cast<Integer>(20 * c.carrier_game_catches);
    slots.PlayerStats(coach_test::kSplitEnd, 1, 3).Receptions = 4;
    std::uint64_t draws = 0, digest = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      coach_test::SetSnap({2, 4, 40, c.quarter, 500});
      auto& s = State();
      s.game.PlayPhase = "DEFENSE";
      s.game.PlayKind = c.play_kind;
      s.play.BallCarrier = c.carrier;
      // Overrides the number of backs after SetSnap, so the cases can present none, one or two
      // without changing the lineup.
      s.play.FormationRBCount = c.backs;
      s.call.SpecialPlayFlag = c.special;
      testing_random::Seed(seed);
      Long unused = 0;
      CallDefensivePlay(unused);
      // Read before the extra UniformDraw below, which must not enter the total.
      draws += testing_random::DrawCount();
      // The last value is the generator's next draw scaled by 2^32. It stands for the generator's
      // position: a search that stopped one draw early would give a different number even with the
      // same key and picks.
      for (const std::uint64_t value :
           {static_cast<std::uint64_t>(s.play.KeyedPlayer),
            static_cast<std::uint64_t>(s.play.DefenderPicks[1]),
            static_cast<std::uint64_t>(s.play.DefenderPicks[2]), TextDigest(s.call.DefenseAlignment),
            static_cast<std::uint64_t>(UniformDraw() * 4294967296.0)}) {
        // Multiplying before the exclusive or makes the order count: 7 then 2 gives 7000023, 2
        // then 7 gives 2000001. A key and a pick that swapped values would therefore be noticed.
        digest = digest * 1000003u ^ value;
      }
    }
    EXPECT_EQ(draws, c.draws) << c.what;
    EXPECT_EQ(digest, c.digest) << c.what;
  }
}

}  // namespace
}  // namespace zentor
