/*
 * Covers the work between two snaps: clearing the play state, checking a call against its carrier,
 * matching receivers with defenders, and writing the down, clock and spot to the play log. Each
 * test edits the shared State() that the fixture fills with two simple lineups, calls one function
 * and reads the state back. Random choices are scripted face by face, and a recording screen keeps
 * the messages, the free safety label and the redraws. SortHighestFirst is compared with a plain
 * reference sort, because even the order it leaves tied players in must match.
 */
#include "engine/play_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using testing_random::Face;

// Stands in for the game screen and keeps what the code under test shows, so a test can tell one
// refusal or redraw from several.
struct RecordingScreen : HeadlessGameScreen {
  std::vector<std::string> messages;
  // Starts with a word the code would not write, which separates a label never set from one set to
  // empty.
  std::string freeSafety = "unset";
  int formations = 0;
  void MessageBox(const std::string& text, const std::string&) override { messages.push_back(text); }
  void SetFreeSafetyLabel(const std::string& text) override { freeSafety = text; }
  void DrawOffenseFormation() override { ++formations; }
};

// Offence in slot 1, platoon 1: players 1..11 in positions 1..11 with the given codes.
// Defence in slot 2, platoon DefPlatoon: players 21..31 in positions 1..11.
class PlayStateTest : public ::testing::Test {
 protected:
  // ResetLeagueState comes first, as the lineups below are written into the cleared state.
  // PlacesNearTheBacksByPlatoon calls this again for each case.
  void SetUp() override {
    ResetLeagueState();
    InstallGameScreen(&screen);
    GameState& g = State().game;
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = 1;
    g.DefPlatoon = 1;
    // Element 0 is a filler, since positions count from 1. In the offense the player number equals
    // the position, and in the defense it is 20 more, so defender 28 stands at position 8.
    const char* offence[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    for (Long p = 1; p <= 11; ++p) SetOffence(p, p, offence[p]);
    const char* defence[] = {"", "DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
    for (Long p = 1; p <= 11; ++p) SetDefence(p, 20 + p, defence[p], 5);
  }
  void TearDown() override {
    // The screen is a member of the fixture and is destroyed with it, so the installed pointer
    // must be withdrawn first.
    InstallGameScreen(nullptr);
    testing_random::Release();
  }
  static void SetOffence(Long position, Long player, const char* code) {
    // Fills platoon 1 only, the one SetUp puts on the field.
    State().slots.OffenseLineups(1, position, 1) = static_cast<Byte>(player);
    State().slots.PlayerBio(player, 1).OffPositionCode = code;
  }
  static void SetDefence(Long position, Long player, const char* code, Byte passDefense) {
    // Puts the man in all seven platoons, so a test can change DefPlatoon and still have eleven
    // defenders.
    for (Long f = 1; f <= 7; ++f) State().slots.DefenseLineups(2, position, f) = static_cast<Byte>(player);
    PlayerBioRecord& bio = State().slots.PlayerBio(player, 2);
    bio.DefPositionCode = code;
    bio.PassDefense = passDefense;
    // The name shown in the free safety label, "D31" for player 31.
    State().slots.PlayerShortNames(player, 2) = "D" + std::to_string(player);
  }
  RecordingScreen screen;
};

TEST_F(PlayStateTest, BlowoutByQuarterClockAndMargin) {
  struct Case {
    Long quarter, clock, margin;
    const char* flag;
  };
  // The limits are exclusive. In the third quarter 36 points count and 35 do not. From the fourth
  // on it takes more than 28 at any time, more than 21 with under 300 seconds left or more than 16
  // with under 120, and each pair of cases sits on either side of a limit. No margin counts in the
  // second quarter.
  const Case cases[] = {
      {3, 900, 36, "Y"}, {3, 900, 35, "N"}, {2, 10, 60, "N"},  {4, 900, 29, "Y"}, {4, 900, 28, "N"},
      {4, 299, 22, "Y"}, {4, 300, 22, "N"}, {4, 119, 17, "Y"}, {4, 120, 17, "N"}, {5, 119, 17, "Y"},
  };
  for (const Case& c : cases) {
    GameState& g = State().game;
    g.Quarter = c.quarter;
    g.GameClock = c.clock;
    g.Score[1] = 3;
    // Side 2 leads by the margin, so the lead is measured without regard to who has the ball.
    g.Score[2] = 3 + c.margin;
    ResetPlayState();
    EXPECT_EQ(State().play.BlowoutFlag, c.flag) << c.quarter << " " << c.clock << " " << c.margin;
  }
}

TEST_F(PlayStateTest, ResetReturnsThePlayToNeutral) {
  PlayState& play = State().play;
  PlayCall& call = State().call;
  // The stopped clock is the one value carried over: the reset copies it to PrevPlayStoppage
  // before clearing it.
  play.ClockStopped = "Y";
  play.KeepFormationFlag = "Y";
  call.PassModifier = SlantRoute;
  call.CoachOptionA = "Y";
  call.CoverageDepth = "DEEP";
  call.BlitzCount = 3;
  call.RbWide[1] = 1;
  call.OffensePlayType = "STARTHALF";
  play.PlayYards = 12;
  play.TouchdownFlag = "Y";
  play.PenaltyDecision = "A";
  play.DeclineBlocked = "Y";
  play.ChallengeKind = "X";
  play.PlayStands = "N";
  play.DefenderPicks[2] = 7;
  call.PlayerDefenderPick[9] = 1;
  State().game.PlayKind = 2;

  ResetPlayState();
  EXPECT_EQ(play.PrevPlayStoppage, "Y");
  EXPECT_EQ(play.KeepFormationFlag, "N");
  // The default for a strong side not chosen yet.
  EXPECT_EQ(call.StrongSide, "R");
  EXPECT_EQ(call.PassModifier, "");
  EXPECT_EQ(call.CoachOptionA, "N");
  EXPECT_EQ(call.CoverageDepth, "NORMAL");
  EXPECT_EQ(call.BlitzCount, 0);
  EXPECT_EQ(call.RbWide[1], 0);
  EXPECT_EQ(call.OffensePlayType, "STARTHALF");  // the call itself stays
  EXPECT_EQ(play.PlayYards, 0);
  EXPECT_EQ(play.TouchdownFlag, "N");
  EXPECT_EQ(play.PenaltyDecision, "");
  EXPECT_EQ(play.DeclineBlocked, "N");
  EXPECT_EQ(play.ChallengeKind, "");
  EXPECT_EQ(play.PlayStands, "Y");
  EXPECT_EQ(play.MeasurementResult, "SHORT");
  EXPECT_EQ(play.KickResult, " ");
  EXPECT_EQ(play.ClockStopped, "N");
  EXPECT_EQ(play.DefenderPicks[2], 0);
  EXPECT_EQ(call.PlayerDefenderPick[9], 0);  // a blitzer of the last play no longer blitzes
  EXPECT_EQ(State().game.PlayKind, 0);

  ResetPlayState();
  // The first reset cleared ClockStopped, so the second one finds no stoppage to carry over.
  EXPECT_EQ(play.PrevPlayStoppage, "N");
  call.StrongSide = "L";
  ResetPlayState();
  // A side already chosen survives the reset; only an unset one becomes "R".
  EXPECT_EQ(call.StrongSide, "L");
}

struct CallCase {
  const char* name;
  const char* type;
  const char* route;
  Long carrier;
  // Copied to SpecialPlayFlag; 0 is an ordinary formation, and 2 and 5 change who may take which
  // play.
  Long specialFlag;
  bool valid;
};

// Each row pairs a call with a carrier. In formation 5 the roles shift: receiver 3 may take the
// pitch, while back 1 counts as the thrower and may neither take it nor catch a pass. Formation 2
// lets a back run a reverse but refuses him a trap.
TEST_F(PlayStateTest, CallsThatDoNotSuitTheCarrierAreRefused) {
  // Players: 1, 2 backs, 3, 4 receivers, 5 tight end, 6 quarterback.
  const CallCase cases[] = {
      {"pitch to a receiver", "PITCH", "", 3, 0, false},
      {"pitch to a receiver, formation 5", "PITCH", "", 3, 5, true},
      {"pitch to a back", "PITCH", "", 1, 0, true},
      {"pitch to the back of formation 5", "PITCH", "", 1, 5, false},
      {"dive by a tight end", DiveCode, "", 5, 0, false},
      {"draw by a receiver", DrawCode, "", 4, 0, false},
      {"direct snap to a receiver", DirectSnapPlayCode, "", 3, 0, false},
      {"direct snap to a back", DirectSnapPlayCode, "", 2, 0, true},
      {"reverse by a back", ReverseCode, "", 1, 0, false},
      {"reverse by a back, formation 2", ReverseCode, "", 1, 2, true},
      {"reverse by the quarterback", ReverseCode, "", 6, 2, false},
      {"double reverse by a receiver", DoubleReverseCode, "", 3, 0, true},
      {"double reverse by a back", DoubleReverseCode, "", 2, 0, false},
      {"pass to the thrower", "SHORT", SlantRoute, 6, 0, false},
      {"pass to a receiver", "LONG", "OUT", 3, 0, true},
      {"pass to the thrower of formation 5", "MEDIUM", "OUT", 1, 5, false},
      {"shovel to a receiver", "SHORT", ShovelRoute, 3, 0, false},
      {"shovel to a back", "SHORT", ShovelRoute, 2, 0, true},
      {"run by a back in formation 2", "TRAP", "", 1, 2, false},
      {"delayed draw by a receiver", DelayedDrawCode, "", 3, 0, true},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen.messages.clear();
    // The refusal message appears only while a game is in progress, so this must be set for the
    // message count to mean anything.
    State().game.GameInProgress = "Y";
    // Cleared for each row, so a kind other than 0 afterwards must come from this call.
    State().game.PlayKind = 0;
    State().call.OffensePlayType = c.type;
    State().call.PassModifier = c.route;
    State().call.SpecialPlayFlag = c.specialFlag;
    State().play.BallCarrier = c.carrier;
    CheckPlayCallCombination();
    EXPECT_EQ(State().play.InvalidPlayCall, c.valid ? "N" : "Y");
    EXPECT_EQ(screen.messages.size(), c.valid ? 0u : 1u);
    if (c.valid) {
      EXPECT_NE(State().game.PlayKind, 0);
    }
  }
}

TEST_F(PlayStateTest, RunOrPassKindOfAValidCall) {
  State().play.BallCarrier = 1;
  State().call.OffensePlayType = "OFFTACKLE";
  CheckPlayCallCombination();
  // 1 is a run and 2 a pass.
  EXPECT_EQ(State().game.PlayKind, 1);
  State().play.BallCarrier = 3;
  State().call.OffensePlayType = "SCREEN";
  CheckPlayCallCombination();
  EXPECT_EQ(State().game.PlayKind, 2);
  // Outside a game a refusal shows nothing.
  State().call.OffensePlayType = "PITCH";
  // The carrier is still receiver 3, who may not take a pitch. The call is refused, but with no
  // game in progress no message appears.
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.InvalidPlayCall, "Y");
  EXPECT_TRUE(screen.messages.empty());
}

// A sweep is a run, so the two options set before it are cleared, and the formation is drawn again
// exactly once.
TEST_F(PlayStateTest, RunOptionsAreSwitchedOffAndTheFormationRedrawn) {
  State().call.CoachOptionA = "Y";
  State().call.RolloutOption = "Y";
  State().call.OffensePlayType = "SWEEP";
  State().play.BallCarrier = 1;
  CheckPlayCallCombination();
  EXPECT_EQ(State().call.CoachOptionA, "N");
  EXPECT_EQ(State().call.RolloutOption, "N");
  EXPECT_EQ(screen.formations, 1);
}

TEST_F(PlayStateTest, QuarterbackPitchGoesToTheFirstBackAndKneelToTheQuarterback) {
  State().call.OffensePlayType = "PITCH";
  State().call.QBRunPlay = "Y";
  // The quarterback cannot pitch to himself, so with QBRunPlay set the call is corrected to back 1
  // and not refused.
  State().play.BallCarrier = 6;
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.InvalidPlayCall, "N");
  EXPECT_EQ(State().play.BallCarrier, 1);

  State().call.OffensePlayType = QbKneelCode;
  // A kneel ignores the carrier named and always goes to the man playing quarterback.
  State().play.BallCarrier = 3;
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.BallCarrier, 6);
  EXPECT_EQ(State().game.PlayKind, 1);
}

TEST_F(PlayStateTest, HailMaryKeepsTheCalledReceiverOneTimeInThree) {
  State().call.OffensePlayType = "HAILMARY";
  State().play.BallCarrier = 3;
  // The first draw picks place 4 of 5 as the new target and the second decides whether the called
  // receiver stays. 3 of 3 keeps receiver 3, while 2 of 3 sends the ball to 4.
  testing_random::Script({Face(4, 5), Face(3, 3)}, true);
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.BallCarrier, 3);
  testing_random::Script({Face(4, 5), Face(2, 3)}, true);
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.BallCarrier, 4);
}

TEST_F(PlayStateTest, TrickPassTakesTheThrowersKindAndATargetOtherThanHim) {
  struct Case {
    Long passer;
    const char* kind;
  };
  // Player 12, a quarterback off the field, throws as a back.
  State().slots.PlayerBio(12, 1).OffPositionCode = "QB";
  // The call type is rewritten by who throws: quarterback 6, back 1 and receiver 3 each get a kind
  // of their own. Player 12 has a quarterback's code but is not on the field, so he counts as a
  // back.
  const Case cases[] = {
      {6, QbTrickPassCode}, {1, HalfbackPassCode}, {12, HalfbackPassCode}, {3, ReceiverPassCode}};
  for (const Case& c : cases) {
    // Set again for each case, because the check replaces it with the specific kind.
    State().call.OffensePlayType = TrickPassCode;
    State().play.Passer = c.passer;
    // The first draw lands on the thrower when he is in the skill places, then on position 5.
    const Long first = c.passer <= 5 ? c.passer : 2;
    // For passer 1 the first face hits himself and is rejected, and the second gives 5. For
    // passers 6 and 12 the first face gives 2, which is accepted, and the second is never used.
    testing_random::Script({Face(first, 5), Face(5, 5)});
    CheckPlayCallCombination();
    EXPECT_EQ(State().call.OffensePlayType, c.kind) << c.passer;
    EXPECT_EQ(State().play.BallCarrier, c.passer <= 5 ? 5 : 2) << c.passer;
    EXPECT_EQ(State().game.PlayKind, 2);
    // Drops a face left unused, so the next case starts with its own script.
    testing_random::Release();
  }
}

TEST_F(PlayStateTest, DrawsWithoutACandidateEndWithoutDrawing) {
  // Leaves receiver 3, the carrier, as the only man in the five skill places. No second receiver
  // exists, and a draw repeated until it hit another man would never end.
  for (Long p = 1; p <= 5; ++p) State().slots.OffenseLineups(1, p, 1) = 0;
  State().slots.OffenseLineups(1, 3, 1) = 3;
  State().call.OffensePlayType = "MEDIUM";
  State().call.PassModifier = HookAndLadderRoute;
  State().play.BallCarrier = 3;
  State().play.SecondReceiver = 0;
  testing_random::Script({}, true);
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.SecondReceiver, 0);

  // Now all five places hold the passer himself, so no target can be found and the carrier must
  // stay as it was.
  for (Long p = 1; p <= 5; ++p) State().slots.OffenseLineups(1, p, 1) = 6;
  State().call.OffensePlayType = TrickPassCode;
  State().play.Passer = 6;
  State().play.BallCarrier = 6;
  CheckPlayCallCombination();
  EXPECT_EQ(State().play.BallCarrier, 6);
}

TEST_F(PlayStateTest, CoverageMatchUpsAndTheNumberOfDefendersConsidered) {
  // Receivers 3, 4 (WR), 5 (TE): three counted; a 4-3 front considers 11 - 4 + 3 = 10
  // defenders, so the corner at position 10 is one of them.
  SetDefence(10, 30, "CB", 9);
  // Man coverage is what fills the free safety label; the zone call at the end must leave it
  // empty.
  State().call.CoverageScheme = ManCoverageCode;
  AssignFieldPersonnel();
  PlayState& play = State().play;
  EXPECT_EQ(play.FormationWRCount, 3);
  // Receivers by key: WRs 3 and 4 (2000), TE 5 (1000), then the backs and the quarterback.
  // Defenders by key: CBs 28, 29 (425 with the bonus of positions 8 and 9), CB 30 (409), the
  // linebackers (105); the safety at 11 is not considered and stays free.
  EXPECT_EQ(play.CoveringDefender[3], 28);
  EXPECT_EQ(play.CoveringDefender[4], 29);
  EXPECT_EQ(play.CoveringDefender[5], 30);
  // The corners are used up on the three receivers, so the backs get linebackers 25 and 26.
  EXPECT_EQ(play.CoveringDefender[2], 25);
  EXPECT_EQ(play.CoveringDefender[1], 26);
  EXPECT_EQ(screen.freeSafety, "Free: D31 ");

  // With the corners swapped the first two match-ups trade places.
  play.CornerSwapSides[2] = 1;
  AssignFieldPersonnel();
  EXPECT_EQ(play.CoveringDefender[3], 29);
  EXPECT_EQ(play.CoveringDefender[4], 28);
  play.CornerSwapSides[2] = 0;

  // One receiver only: 11 - 4 + 1 = 8 defenders, position 10 is left out.
  SetOffence(3, 3, "RB");
  SetOffence(4, 4, "RB");
  AssignFieldPersonnel();
  EXPECT_EQ(play.FormationWRCount, 1);
  for (Long receiver = 1; receiver <= 6; ++receiver)
    EXPECT_NE(play.CoveringDefender[receiver], 30) << receiver;
  // The best corner considered now takes the tight end.
  EXPECT_EQ(play.CoveringDefender[5], 28);
  // Lists the men past the eight considered, from position 11 down to 9.
  EXPECT_EQ(screen.freeSafety, "Free: D31 D30 D29 ");

  // Under zone coverage the label stays empty.
  State().call.CoverageScheme = "ZONE";
  AssignFieldPersonnel();
  EXPECT_EQ(screen.freeSafety, "");
}

// The same men on the field with a rating changed between two snaps are sorted again: the
// match-ups follow the new rating.
TEST_F(PlayStateTest, ChangedRatingsAreSortedAgain) {
  SetDefence(10, 30, "CB", 9);
  PlayState& play = State().play;
  AssignFieldPersonnel();
  EXPECT_EQ(play.CoveringDefender[3], 28);
  // A rating of 90 outweighs the position bonus of the other two corners, so 30 moves up to the
  // first receiver. Setting it back to 9 must also bring the first match-up back, which a sort
  // result kept from an earlier snap would miss.
  SetDefence(10, 30, "CB", 90);
  AssignFieldPersonnel();
  EXPECT_EQ(play.CoveringDefender[3], 30);
  SetDefence(10, 30, "CB", 9);
  AssignFieldPersonnel();
  EXPECT_EQ(play.CoveringDefender[3], 28);
}

TEST_F(PlayStateTest, DefendersConsideredStayBetweenEightAndTen) {
  // A 3-front platoon with four receivers: 11 - 3 + 4 = 12 becomes 10, so position 11 is out.
  State().game.DefPlatoon = 6;
  // Makes back 1 the fourth receiver, next to 3, 4 and tight end 5.
  SetOffence(1, 1, "WR");
  // Rated well above the others, this corner would surely get a receiver if position 11 were
  // considered.
  SetDefence(11, 31, "CB", 50);
  AssignFieldPersonnel();
  EXPECT_EQ(State().play.FormationWRCount, 4);
  for (Long receiver = 1; receiver <= 6; ++receiver)
    EXPECT_NE(State().play.CoveringDefender[receiver], 31) << receiver;
}

// Each platoon gives its own two places near the backs a bonus, and the pass-defence platoons
// put their extra defensive back first. Distinct ratings (the position number) and receptions
// fix the order: receivers 3, 4, 5 face the first three defenders.
TEST_F(PlayStateTest, PlacesNearTheBacksByPlatoon) {
  struct Case {
    Long platoon;
    Long first, second, third;
  };
  // In platoon 1 positions 9 and 8 have the bonus and come first, then 30 has the highest plain
  // rating left among the ten considered. In platoon 3 the extra back 31 leads, ahead of 28 and
  // 27.
  const Case cases[] = {
      {1, 29, 28, 30}, {2, 29, 28, 30}, {3, 31, 28, 27}, {4, 30, 27, 26},
      {5, 29, 26, 25}, {6, 30, 29, 28}, {7, 30, 29, 28},
  };
  for (const Case& c : cases) {
    SetUp();
    // All get the same position code, so only the rating and the platoon's bonuses can order them.
    for (Long p = 1; p <= 11; ++p) SetDefence(p, 20 + p, "DT", static_cast<Byte>(p));
    // Element 0 is a filler. Receiver 3 with 50 sorts ahead of 4 with 40, and 30 against 20
    // separates the two backs.
    const Long receptions[] = {0, 30, 20, 50, 40, 0, 0};
    for (Long p = 1; p <= 6; ++p) State().slots.PlayerStats(p, 1, 1).Receptions = receptions[p];
    State().game.DefPlatoon = c.platoon;
    AssignFieldPersonnel();
    const PlayState& play = State().play;
    EXPECT_EQ(play.CoveringDefender[3], c.first) << "platoon " << c.platoon;
    EXPECT_EQ(play.CoveringDefender[4], c.second) << "platoon " << c.platoon;
    EXPECT_EQ(play.CoveringDefender[5], c.third) << "platoon " << c.platoon;
  }
}

// The coverage sort must leave keys and players exactly as the plain exchange sort over all
// pairs does, ties included (tied players end in an order of their own): every array of up to
// seven keys from 0..2, and a few of eleven.
TEST(SortHighestFirstTest, MatchesTheExchangeSortOverAllPairs) {
  // The inner loop starts at 1 and not at i + 1, and that is why the greater-than test sorts
  // downward. With keys 1, 2 nothing happens at i = 1; at i = 2, j = 1 the test 2 > 1 holds and
  // the swap gives 2, 1. The way ties move depends on this exact order of exchanges.
  auto reference = [](Long n, std::array<Long, 12>& keys, std::array<Long, 12>& players) {
    for (Long i = 1; i <= n; ++i)
      for (Long j = 1; j <= n; ++j)
        if (keys[i] > keys[j]) {
          std::swap(keys[i], keys[j]);
          std::swap(players[i], players[j]);
        }
  };
  auto check = [&](Long n, const std::array<Long, 12>& keys) {
    std::array<Long, 12> players{};
    // Each player gets a different number, so two entries with equal keys can still be told apart.
    for (Long k = 0; k < 12; ++k) players[k] = 100 + k;
    std::array<Long, 12> keysA = keys, playersA = players, keysB = keys, playersB = players;
    reference(n, keysA, playersA);
    SortHighestFirst(n, keysB, playersB);
    // Compares all twelve elements, so the sort must leave element 0 and those past n alone.
    EXPECT_EQ(keysB, keysA) << n;
    EXPECT_EQ(playersB, playersA) << n;
  };
  for (Long n = 0; n <= 7; ++n) {
    // Three to the power n arrays, from 1 for the empty one to 2187 for seven keys.
    long count = 1;
    for (Long k = 0; k < n; ++k) count *= 3;
    for (long code = 0; code < count; ++code) {
      std::array<Long, 12> keys{};
      long c = code;
      // Reads the code as digits in base 3. With n = 2, code 5 gives keys 2 and 1, and every
      // combination turns up once.
      for (Long k = 1; k <= n; ++k, c /= 3) keys[k] = c % 3;
      check(n, keys);
    }
  }
  // Eleven keys is a full defense: one list with ties among large keys, one with only two
  // different keys, and one already in order that ends below zero.
  check(11, {0, 420, 20, 400, 405, 108, 8, 420, 300, 7, 420, 400});
  check(11, {0, 0, 0, 0, 400, 400, 400, 0, 0, 400, 400, 400});
  check(11, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1});
}

// The down, distance, clock and spot of the next play.
GameState& PlaceBall(Long down, Long toGo, Long clock, Long spot) {
  GameState& g = State().game;
  g.Down = down;
  g.YardsToGo = toGo;
  g.GameClock = clock;
  g.BallSpot = spot;
  return g;
}

TEST_F(PlayStateTest, SituationTextOfTheNextPlay) {
  struct Case {
    Long down, toGo, clock, spot;
    const char *downText, *clockText, *spotText;
  };
  // A spot above 50 is in the offense's own half and is written as 100 less the spot, so 65 is
  // own35. Below 50 it is the opponent's yard line, and 50 has no side. Short values are padded on
  // the left, as in " 9:05".
  const Case cases[] = {
      {1, 10, 900, 65, "1 10", "15:00", "own35"},
      {3, 7, 545, 5, "3  7", " 9:05", " opp5"},
      {4, 1, 9, 95, "4  1", " 0:09", " own5"},
      {2, 12, 60, 50, "2 12", " 1:00", "   50"},
  };
  Long number = 0;
  for (const Case& c : cases) {
    GameState& g = PlaceBall(c.down, c.toGo, c.clock, c.spot);
    BuildSituationText();
    ++number;
    // Each call adds exactly one log entry. The assert stops the test before a wrong index is
    // read.
    ASSERT_EQ(g.PlayNumber, number);
    const PlayLogRecord& entry = g.PlayLog[number];
    EXPECT_EQ(entry.DownText.str(), c.downText);
    EXPECT_EQ(entry.ClockText.str(), c.clockText);
    EXPECT_EQ(entry.SpotText.padded().substr(0, 5), c.spotText);
  }
  EXPECT_EQ(State().play.YardLine, 50);

  PlayCall& call = State().call;
  State().game.DefPlatoon = 3;
  call.CoverageScheme = ManCoverageCode;
  call.CoverageDepth = "DEEP";
  call.CoverSpread = "OUT";
  BuildSituationText();
  // The platoon's short name, then a letter for depth, one for man or zone, and one for the
  // spread. Normal depth leaves a blank in its place, hence the two blanks in "Nkl  Z".
  EXPECT_EQ(State().game.PlayLog[number + 1].DefenseSetText.str(), "Nkl dMo");
  call.CoverageScheme = "ZONE";
  call.CoverageDepth = "NORMAL";
  call.CoverSpread = "NORMAL";
  BuildSituationText();
  EXPECT_EQ(State().game.PlayLog[number + 2].DefenseSetText.str(), "Nkl  Z");

  // The internet client leaves the log to the host.
  State().net.InternetClient = "Y";
  BuildSituationText();
  // Two entries were added since the table, and the client's call adds none.
  EXPECT_EQ(State().game.PlayNumber, number + 2);
}

// The log's fields are written as whole records: every byte after the text must be a blank,
// as assigning the text leaves it, never a byte of the field left from before.
TEST_F(PlayStateTest, SituationFieldsAreBlankPaddedToTheirWidth) {
  struct Case {
    Long down, toGo, clock, spot;
    const char *depth, *spread, *downText, *clockText, *setText, *spotText;
  };
  // The third row goes beyond normal values: 6000 seconds is 100:00, and a spot of 140 gives 100
  // less 140, or own-40. Longer text like this must come out as a plain assignment leaves it.
  const Case cases[] = {
      {1, 10, 900, 50, "NORMAL", "NORMAL", "1 10", "15:00", "Nkl  Z", "   50"},
      {3, 7, 545, 95, "DEEP", "OUT", "3  7", " 9:05", "Nkl dZo", " own5"},
      {4, 100, 6000, 140, "NORMAL", "OUT", "4 100", "100:00", "Nkl  Zo", "own-40"},
      {2, 3, 30, 20, "NORMAL", "NORMAL", "2  3", " 0:30", "Nkl  Z", "opp20"},
  };
  State().game.DefPlatoon = 3;
  PlayCall& call = State().call;
  call.CoverageScheme = "ZONE";
  for (const Case& c : cases) {
    GameState& g = PlaceBall(c.down, c.toGo, c.clock, c.spot);
    call.CoverageDepth = c.depth;
    call.CoverSpread = c.spread;
    // The entry the next call will fill, one past the current play number.
    PlayLogRecord& entry = g.PlayLog[g.PlayNumber + 1];
    // Left from an earlier game: none of it may show through.
    auto soil = [](auto& field) { std::memset(field.bytes, 'x', sizeof field.bytes); };
    soil(entry.DownText), soil(entry.ClockText), soil(entry.DefenseSetText), soil(entry.SpotText);
    BuildSituationText();
    // Copied after the call and then given the four texts by assignment, which sets the padding
    // the direct writes must match.
    PlayLogRecord expected = entry;
    expected.DownText = c.downText;
    expected.ClockText = c.clockText;
    expected.DefenseSetText = c.setText;
    expected.SpotText = c.spotText;
    // Takes the whole field with its padding, so a leftover x behind the text makes the comparison
    // fail.
    auto bytes = [](const auto& field) { return std::string(field.bytes, sizeof field.bytes); };
    EXPECT_EQ(bytes(entry.DownText), bytes(expected.DownText)) << c.downText;
    EXPECT_EQ(bytes(entry.ClockText), bytes(expected.ClockText)) << c.clockText;
    EXPECT_EQ(bytes(entry.DefenseSetText), bytes(expected.DefenseSetText)) << c.setText;
    EXPECT_EQ(bytes(entry.SpotText), bytes(expected.SpotText)) << c.spotText;
  }
}

}  // namespace
}  // namespace zentor
