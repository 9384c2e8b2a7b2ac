// The match-up board on the fixture league: its figures are the formulas' own for the same
// inputs, its checks refuse what cannot be evaluated, and it leaves the generator alone.
#include "coach/matchup_board.h"

#include <gtest/gtest.h>

#include "coach/play_call.h"
#include "engine/formation_roles.h"
#include "engine/kick_results.h"
#include "engine/pass_result_formula.h"
#include "engine/run_formula.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// Runs the match-up board on two loaded teams and compares its rows, as text, with what the run
// and pass formulas leave in the shared league state. Each test starts from a freshly written
// league, a seeded generator and the ball at spot 80. Ready then has to load the sides and apply a
// play before a board can be valid. Later steps change the weather, defence, carrier or spot
// directly in that state, so what one step sets stays in force for the next.
class MatchupBoardTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_);
    testing_random::Seed(5);
    BoardActivate();
    State().game.BallSpot = 80;
  }
  void TearDown() override {
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
  // Both teams in, first platoons, the ball to offensive slot `slot`, play entry `play`.
  static void Ready(long slot, long play) {
    // The order matters: the carrier is read from the offensive lineup, so the team must be loaded
    // first, and he is in place before the play is applied.
    ASSERT_TRUE(BoardLoadTeam(1, 1));
    State().game.OffPlatoon = 1;
    FindOffensivePlayer();
    ASSERT_TRUE(BoardLoadTeam(2, 17));
    State().game.DefPlatoon = 1;
    SetGameboardBlitzList();
    State().play.BallCarrier = State().slots.OffenseLineups(1, slot, 1);
    std::string refusal;
    ASSERT_TRUE(ApplyBoardPlay(play, refusal)) << refusal;
  }
  static BoardInputs Plain() {
    BoardInputs in;
    // Temperatures are entered 20 above the real degrees, so 90 stands for 70.
    in.temperature = 90;  // 70 degrees
    in.defence = 0;
    return in;
  }
};

TEST_F(MatchupBoardTest, RunFiguresAreTheRunFormulasOwn) {
  Ready(1, 6);  // sweep left by the slot-1 back
  // Counted before the evaluation so that a single draw taken by the board would show as a
  // difference.
  const auto draws = testing_random::DrawCount();
  const BoardResult r = EvaluateBoard(Plain());
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(testing_random::DrawCount(), draws);
  ASSERT_EQ(r.rows.size(), 6u);

  // The same inputs straight into the formulas.
  auto& s = State();
  const auto& real = s.slots.PlayerStats(s.play.BallCarrier, 1, 1);
  // A back without attempts gets 0.0 instead of a division by zero. The cast keeps the fraction: 7
  // yards on 2 attempts give 3.5, not 3.
  const double average =
      real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
  // The formulas write their results into the play state, where they are read below; the board's
  // own figures are already held in r.
  RunPlayFormula(average, real.LongestRun);
  FumbleChance(real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns, real.KickReturns,
               real.TimesSacked);
  const auto& p = s.play;
  EXPECT_EQ(r.rows[0].label, "Average");
  EXPECT_EQ(r.rows[0].value, FormatMask(p.PlaySummaryRun1(1), "#0.0"));
  EXPECT_EQ(r.rows[1].value, FormatMask(static_cast<double>(p.PlaySummaryRun2(1)), "##.0") + "%");
  EXPECT_EQ(r.rows[2].value, FormatMask(p.PlaySummaryRun3(1), "##.0") + "%");
  EXPECT_EQ(r.rows[4].value, NumText(p.PlaySummaryRun5(1)));
  EXPECT_EQ(r.rows[5].value, FormatMask(p.PlaySummaryFumble(1), "##.0") + "%");
}

TEST_F(MatchupBoardTest, PassFiguresAreThePassFormulasOwn) {
  Ready(3, 19);  // medium slant to the slot-3 receiver
  const BoardInputs in = Plain();
  const BoardResult r = EvaluateBoard(in);
  ASSERT_TRUE(r.valid);
  ASSERT_EQ(r.rows.size(), 7u);
  auto& s = State();
  BoardPassInputs w = PrepareBoardPass(in);
  // The formula works on a copy, so the check of OffensePlayType below tests the state itself.
  std::string type = s.call.OffensePlayType;
  PassPlayFormula(w.pool, w.completion, w.interception, w.scramble, w.sack, type);
  const auto& p = s.play;
  EXPECT_EQ(r.rows[0].value, FormatMask(p.PlaySummaryPass1(1), "##.0") + "%");
  EXPECT_EQ(r.rows[2].value, FormatMask(p.PlaySummaryPass3(1), "##.0") + "%");
  EXPECT_EQ(r.rows[3].value, FormatMask(p.PlaySummaryPass4(1), "##.0") + "%");
  EXPECT_EQ(r.rows[6].label, "Average");
  EXPECT_EQ(r.rows[6].value, FormatMask(p.PlaySummaryPass7(1), "#0.0"));
  EXPECT_EQ(s.call.OffensePlayType, "MEDIUM");
  EXPECT_EQ(s.play.PassResult, "");
}

TEST_F(MatchupBoardTest, CombinationsThatCannotBeEvaluated) {
  // No teams yet.
  std::string refusal;
  EXPECT_FALSE(EvaluateBoard(Plain()).valid);
  Ready(1, 6);
  struct Case {
    const char* what;
    long precip, temperature, defence, def_platoon;
    bool valid;
  };
  // The weather cases sit on both sides of each limit: 56 is 36 degrees and too warm for snow, 55
  // is 35 and allowed. Defence 3 appears twice because its answer depends on the platoon: refused
  // with 3, accepted with 6.
  const Case cases[] = {
      {"snow at 36", 4, 56, 0, 1, false},       {"snow at 35", 4, 55, 0, 1, true},
      {"rain at 29", 1, 49, 0, 1, false},       {"rain at 30", 1, 50, 0, 1, true},
      {"run vs nickel", 0, 90, 3, 3, false},    {"pass vs run 1", 0, 90, 4, 6, false},
      {"prevent vs run 2", 0, 90, 6, 7, false}, {"run vs run 1", 0, 90, 3, 6, true},
  };
  for (const Case& c : cases) {
    BoardInputs in = Plain();
    in.precip = c.precip;
    in.temperature = c.temperature;
    in.defence = c.defence;
    State().game.DefPlatoon = c.def_platoon;
    ApplyDefenseEntry(c.defence);
    EXPECT_EQ(EvaluateBoard(in).valid, c.valid) << c.what;
  }
  // The last case left platoon 6 in the state.
  State().game.DefPlatoon = 1;
  // A quarterback kneel shows its fixed figures.
  State().play.BallCarrier = State().slots.OffenseLineups(1, 6, 1);
  ASSERT_TRUE(ApplyBoardPlay(38, refusal));
  const BoardResult kneel = EvaluateBoard(Plain());
  ASSERT_TRUE(kneel.valid);
  EXPECT_EQ(kneel.rows[0].value, "-1.0");
  EXPECT_EQ(kneel.rows[4].value, "-3");
  // The corner fade outside the 20 and the safety outside the own 20 are refused.
  EXPECT_FALSE(ApplyBoardPlay(34, refusal));
  EXPECT_FALSE(refusal.empty());
  State().game.BallSpot = 50;
  EXPECT_FALSE(ApplyBoardPlay(44, refusal));
  // A refused play leaves the earlier call standing, here the kneel.
  EXPECT_EQ(State().call.OffensePlayType, QbKneelCode);
}

TEST_F(MatchupBoardTest, BlitzBoxesKeepTheirSlotNumbers) {
  Ready(1, 0);
  const auto boxes = SetGameboardBlitzList();
  const auto& p = State().play;
  for (long k = 1; k <= 8; ++k) {
    // Box k stands for slot first + k - 1. With a first position of 5, box 7 is slot 11, the last
    // defender, and box 8 has no slot to compare.
    const long slot = p.FirstBlitzPosition + k - 1;
    if (slot > 11) break;
    EXPECT_EQ(p.BlitzListPlayers[k], State().slots.DefenseLineups(2, slot, 1));
  }
  long shown = 0;
  for (long k = 1; k <= 8; ++k) shown += boxes[static_cast<std::size_t>(k)].shown ? 1 : 0;
  // The search below has no upper bound and relies on at least one shown box.
  ASSERT_GT(shown, 0);
  long k = 1;
  while (!boxes[static_cast<std::size_t>(k)].shown) ++k;
  ToggleBlitz(k);
  EXPECT_EQ(State().call.BlitzCount, 1);
  // The pick is stored under the player's number, not the box number, so the box is first
  // translated through the blitz list.
  EXPECT_EQ(State().call.PlayerDefenderPick[p.BlitzListPlayers[k]], 1);
  ToggleBlitz(k);
  EXPECT_EQ(State().call.BlitzCount, 0);
}

}  // namespace
}  // namespace zentor
