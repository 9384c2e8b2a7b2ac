// The run description against hand-worked draws: every draw scripted, the lines as expected.
#include <gtest/gtest.h>

#include "presentation/narrative_fixture.h"
#include "presentation/run_description.h"

namespace zentor {
namespace {

using testing_narrative::NarrativeTest;
using Text = std::vector<std::string>;

class RunDescriptionTest : public NarrativeTest {};

TEST_F(RunDescriptionTest, AFortyYardTouchdownRunCallsTheMarksDownToTheGoal) {
  State().game.BallSpot = 40;
  RunBy(1, DiveCode, 40);
  Prepared({
      {1, 10},                                                       // hand-off: quarterback hands off
      {3, 10}, {2, 2},                                               // up the middle, not merged
      {1, 3},  {2, 3},  {1, 3},   {1, 5},  {1, 2},  {1, 3}, {1, 3},  // no blocking remark
      {1, 4},  {1, 3},                                               // not a short run
      {2, 5},  {1, 3},                                               // sound 2; not keyed
      {1, 5},  {2, 10}, {1, 100},                                    // no broken tackle
      {1, 5},  {1, 2},  {2, 2},   {1, 3},  {1, 10},                  // inside gain: big hole
      {1, 3},  {1, 3},  {1, 10},  {1, 15},                           // marks 35 down; breakaway at 15
      {1, 15}, {1, 10}, {2, 2},   {5, 10}, {1, 10},                  // scoring mark 15 drops it
      {3, 13}, {1, 3},  {3, 10},                                     // 30: within 10 of the start
      {9, 13}, {3, 3},                                               // 20
      {2, 10}, {1, 13}, {3, 3},                                      // 15: he'll score
      {1, 13}, {3, 3},                                               // 10
      {1, 13}, {3, 3},                                               // 5
  });
  DescribeRunPlay();
  EXPECT_EQ(Lines(), (Text{"Off6 hands off to Off1", "up the middle", "big hole", "at the 30", "20",
                           "he'll score!", "15", "10", "5"}));
  EXPECT_EQ(State().play.SoundKinds[2], 2);
  EXPECT_EQ(State().play.BigRunLineShown, "Y");
  ExpectAllDrawsTaken();
}

TEST_F(RunDescriptionTest, ANoGainRunEndsWithItsOwnTackleLine) {
  RunBy(1, DiveCode, 0);
  Tackler(15);
  Prepared({
      {9, 10},                                                     // hand-off: with the hand off
      {3, 10}, {1, 2},  {2, 10},                                   // merged: hand-off up the middle
      {1, 3},  {1, 3},  {1, 3},   {1, 5}, {1, 2}, {1, 3}, {1, 3},  // no gain, no block
      {1, 4},  {1, 3},  {2, 2},                                    // short run, but on
      {1, 5},  {1, 3},  {1, 2},                                    // sound 3; not keyed
      {1, 5},  {1, 10}, {1, 100},                                  // no broken tackle
      {2, 3},  {2, 10}, {1, 2},                                    // group 1 + tackler, kept
  });
  DescribeRunPlay();
  EXPECT_EQ(Lines(), (Text{"handoff up the middle to Off1", "tackled by Def15"}));
  EXPECT_EQ(State().play.SoundKinds[1], 3);
  ExpectAllDrawsTaken();
}

TEST_F(RunDescriptionTest, AScrambleDropsBackScramblesAndIsTackledAtTheSpot) {
  LeagueState& s = State();
  RunBy(6, ScrambleCode, 6);
  s.play.SnapPlayType = "MEDIUM";
  s.play.SecondDefenderName = "Def16";
  Tackler(17);
  Prepared({
      {1, 6},    {2, 3},  {2, 3},                                        // drop-back
      {2, 1000}, {1, 3},  {2, 3},                                        // heavy rush
      {1, 10},   {2, 25}, {2, 3},   {2, 3},  {2, 10},                    // he is scrambling
      {1, 2},    {1, 30}, {2, 3},                                        // not a running quarterback
      {1, 4},    {1, 3},                                                 // not a short run
      {2, 5},    {1, 3},                                                 // sound 2
      {1, 5},    {2, 10}, {1, 100},                                      // no broken tackle
      {1, 5},                                                            // a gain, neither inside nor outside
      {1, 3},    {1, 3},  {1, 10},  {1, 15}, {1, 15},                    // one mark, the 45
      {5, 13},   {3, 3},  {3, 10},                                       // at the 45
      {2, 50},   {1, 20}, {2, 300}, {3, 30}, {2, 50}, {2, 10}, {1, 20},  // the tackle
  });
  DescribeRunPlay();
  EXPECT_EQ(Lines(), (Text{"Off6 fades back to pass", "heavy rush", "Off6 is scrambling", "there he goes",
                           "at the 45", "brought down by Def17 at the 44"}));
  // The spot goes with the lines before the tackle line, which the show places at the end spot.
  EXPECT_EQ(s.play.TextLineBallSpot[4], 44);
  EXPECT_EQ(s.play.TextLineBallSpot[5], 44);
  EXPECT_EQ(s.play.SoundKinds[6], 1);
  ExpectAllDrawsTaken();
}

}  // namespace
}  // namespace zentor
