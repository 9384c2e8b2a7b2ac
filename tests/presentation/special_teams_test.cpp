// The kick descriptions against hand-worked draws.
#include <gtest/gtest.h>

#include "engine/punt_play.h"
#include "presentation/narrative_fixture.h"
#include "presentation/special_teams_description.h"

namespace zentor {
namespace {

using testing_narrative::NarrativeTest;
using Text = std::vector<std::string>;

class SpecialTeamsTest : public NarrativeTest {
 protected:
  void SetUp() override {
    NarrativeTest::SetUp();
    State().call.OffensePlayType = KickoffChoice1Code;
  }
};

TEST_F(SpecialTeamsTest, AFairCaughtPuntIsToldFromTheKickToTheCatch) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  g.PlayKind = 3;
  g.PlayPhase = "PUNT";
  g.BallSpot = 60;
  s.call.OffensePlayType = "PUNTDEEP";
  p.PuntYardage = 45;
  p.PuntResult = PuntResultCodeC;
  p.ReturnerName = "Bench29";
  Prepared({
      {2, 3},  // no wind comment
      {5, 10},
      {2, 30},
      {50, 100},  // the snap; no trouble, no rush
      {4, 10},    // the kick line
      {2, 4},
      {1, 15},  // not a short punt
      {1, 7},
      {1, 7},  // a good kick, not a booming one
      {1, 10},
      {5, 10},  // the remark pair of a fair catch
      {1, 5},
      {2, 10},  // the fair-catch signal
      {1, 5},
      {2, 20},
      {1, 10},  // the catch, no bobble
  });
  DescribePunt();
  EXPECT_EQ(Lines(), (Text{"Bench26 back to punt", "the snap from Bench27", "Bench26 kicks it away",
                           "a good kick", "a high kick", "the coverage team closes in",
                           "Bench29 signals for a fair catch", "fair catch at the 15"}));
  EXPECT_EQ(p.SoundKinds[3], 5);
  EXPECT_EQ(p.TextLineBallSpot[3], 42);  // in flight: 40% of the punt
  for (long line : {3, 4, 5, 7, 8}) EXPECT_EQ(p.TextLineSpotFlags[line], 1) << line;
  EXPECT_EQ(p.TextLineBallSpot[8], 15);
  EXPECT_EQ(p.TextLineSpotFlags[2], 0);
  ExpectAllDrawsTaken();
}

TEST_F(SpecialTeamsTest, ABlockedFieldGoalEndsWithTheBlock) {
  LeagueState& s = State();
  PlayState& p = s.play;
  s.game.PlayKind = 4;
  s.game.PlayPhase = "FIELDGOAL";
  s.game.BallSpot = 23;
  s.call.OffensePlayType = "FIELDGOAL";
  p.KickResult = "BK";
  p.FieldGoalDistance = 40;
  Prepared({
      {2, 3},  // the holder is not named
      {1, 10},
      {5, 10},  // no wind comment
      {2, 2},   // no distance remark
      {3, 3},   // no snap line
      {1, 3},
      {1, 10},  // the snapper is named
      {2, 30},
      {2, 7},  // the exchange goes well
  });
  DescribeFieldGoal();
  EXPECT_EQ(Lines(), (Text{"40 yard attempt by Bench23", "this kick would take the lead",
                           "Bench27 over the ball", "the kick is blocked!"}));
  EXPECT_EQ(p.SoundKinds[3], 5);
  EXPECT_EQ(p.SecondsLeftInGame, 999);
  EXPECT_EQ(p.PositionMismatch, "N");
  ExpectAllDrawsTaken();
}

TEST_F(SpecialTeamsTest, AKickoffCaughtAtTheTenAndReturnedToTheThirtyThreeCallsThreeMarks) {
  LeagueState& s = State();
  s.game.PlayKind = 5;
  s.game.PlayPhase = "KICKRETURN";
  s.game.BallSpot = 90;
  s.play.PlayYards = 23;
  Tackler(15);
  Prepared({
      {1, 6},   {1, 7},  {1, 10},                                      // no return remark
      {2, 3},   {1, 2},  {1, 3},   {2, 2},  {1, 3},  {1, 2},  {2, 5},  // 20, 25, at the 30
      {2, 500},                                                        // no false alarm
      {2, 50},  {1, 20}, {2, 300}, {2, 30}, {2, 50}, {2, 10},          // the tackle
      {3, 3},   {1, 20},                                               // no pursuit lines
      {1, 20},  {1, 20}, {1, 3},                                       // the yards
  });
  DescribeKickoff();
  EXPECT_EQ(Lines(), (Text{"he starts from deep in his own territory", "to the 20", "to the 25", "at the 30",
                           "Def15 brings him down at the 33", "23 yard return"}));
  EXPECT_EQ(s.play.TextLineBallSpot[1], 85);
  EXPECT_EQ(s.play.TextLineBallSpot[2], 80);
  // The tackle puts the end spot on the two lines before its own.
  EXPECT_EQ(s.play.TextLineBallSpot[3], 67);
  EXPECT_EQ(s.play.TextLineBallSpot[4], 67);
  EXPECT_EQ(s.play.SoundKinds[5], 1);
  ExpectAllDrawsTaken();
}

}  // namespace
}  // namespace zentor
