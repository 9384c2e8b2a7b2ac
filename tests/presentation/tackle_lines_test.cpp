// The result and out-of-bounds lines against hand-worked draws.
#include <gtest/gtest.h>

#include "presentation/narrative_fixture.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using testing_narrative::Draw;
using testing_narrative::NarrativeTest;
using Text = std::vector<std::string>;

// These cases turn on small differences: one changed draw or flag picks another wording, so each
// script must follow the exact order in which the description draws.
class TackleLinesTest : public NarrativeTest {};

TEST_F(TackleLinesTest, TheResultLineTellsTheGainAndAShortFirstDown) {
  struct Case {
    const char* name;
    long down, toGo, gain;
    std::string fumble;
    std::vector<Draw> draws;
    Text lines;
    std::string downed;
  };
  const Case cases[] = {
      // A single yard never takes the plural wording.
      {"one yard",
       1,
       10,
       1,
       "N",
       {{5, 10}, {1, 30}, {5, 10}, {1, 3}, {1, 10}, {1, 3}, {3, 20}, {1, 50}},
       {"a yard"},
       "Y"},
      // 7 on 3rd and 6: the first-down line, then the yards.
      {"first down",
       3,
       6,
       7,
       "N",
       {{5, 10}, {1, 30}, {5, 10}, {1, 3}, {1, 10}, {1, 3}, {2, 10}, {3, 20}, {1, 50}},
       {"first down", "7 yards"},
       "N"},
      // A fumble before he was down stops the result lines.
      {"fumble", 1, 10, 4, "Y", {{5, 10}, {1, 30}, {10, 10}, {1, 3}}, {}, "N"},
      // Down before the ball came out: told as a plain gain.
      {"down first",
       1,
       10,
       4,
       "Y",
       {{1, 10}, {30, 30}, {10, 10}, {1, 3}, {1, 10}, {1, 3}, {6, 20}, {1, 50}},
       {"gain of 4"},
       "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest runs SetUp once per test, so it is called again here to clear the lines, marks and
    // downs of the case before.
    SetUp();
    GameState& g = State().game;
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    RunBy(1, DiveCode, c.gain);
    State().play.FumbleResult = c.fumble;
    Prepared(c.draws);
    DescribePlayResult();
    EXPECT_EQ(Lines(), c.lines);
    // The two fumble cases share the "Y" and the gain of 4, so the draws alone decide whether he
    // was down first. "Y" goes with the printed gain, "N" with no line at all.
    EXPECT_EQ(State().net.CarrierDowned, c.downed);
    EXPECT_EQ(State().play.TouchdownFlag, "N");
    // A case that returns early, such as the fumble with four draws, must also leave none over, so
    // this catches a branch that stops too soon.
    ExpectAllDrawsTaken();
  }
}

TEST_F(TackleLinesTest, AGainToTheGoalIsATouchdownWithTheHomeCrowdOnALongOne) {
  LeagueState& s = State();
  s.game.OffenseTeam = 2;
  s.game.DefenseTeam = 1;
  s.game.BallSpot = 35;
  RunBy(1, DiveCode, 35);
  s.play.TouchdownFlag = "N";  // the description settles it
  Prepared({{5, 10}, {1, 30}, {5, 10}, {1, 3}, {4, 10}});
  for (const char* line : {"to the 20", "10", "5"}) narrative::Line(line);
  DescribePlayResult();
  EXPECT_EQ(Lines(), (Text{"to the 20", "10", "5", "TOUCHDOWN!"}));
  EXPECT_EQ(s.play.TouchdownFlag, "Y");
  EXPECT_EQ(s.play.TextLineBallSpot[4], 0);
  EXPECT_EQ(s.play.SoundKinds[3], 7);  // more than 30 yards: the big cheer on the line before
  EXPECT_EQ(s.play.SoundKinds[4], 0);
  ExpectAllDrawsTaken();
}

TEST_F(TackleLinesTest, OutOfBoundsRewritesTheTackleLineAndMayBringALateHit) {
  struct Case {
    const char* name;
    std::string headOut;
    std::vector<Draw> draws;
    Text lines;
    std::string penalty;
    long penaltyLine;
  };
  const Case cases[] = {
      {"joined spot",
       "N",
       {{5, 10}, {3, 3}, {1, 10}, {1, 5}},
       {"Def15 pushes him out at the 38"},
       "DEF-LATEHIT",
       1},
      {"no flag", "N", {{5, 10}, {3, 3}, {1, 10}, {2, 5}}, {"Def15 pushes him out at the 38"}, "", 0},
      {"head out", "Y", {{5, 10}, {1, 3}}, {"he gets out of bounds at the 38"}, "", 0},
      {"phrase", "N", {{1, 10}}, {"forced out of bounds at the 38", "Def15 pushes him out"}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RunBy(1, "SWEEP", 12);
    Tackler(15);
    State().play.HeadOutOfBoundsOption = c.headOut;
    Prepared(c.draws);
    // The description works on a tackle line already in the text, so one is written first. None of
    // the four results keeps its "brought down" wording.
    narrative::Line("brought down by Def15");
    DescribeOutOfBounds();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(State().play.PenaltyCode, c.penalty);
    EXPECT_EQ(State().play.PenaltyTextLine, c.penaltyLine);
    ExpectAllDrawsTaken();
  }
}

}  // namespace
}  // namespace zentor
