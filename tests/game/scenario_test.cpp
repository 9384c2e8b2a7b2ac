/*
 * Tests how text typed into a situation form becomes the live game state, and how a random
 * situation is rolled. ApplyScenario takes a filled ScenarioEntries and either returns an empty
 * string and writes the global State(), or returns a message naming the bad entry and leaves the
 * game as it was. The RandomScenario tests run the other way: scripted die rolls go in and filled
 * entries come out. State() and the random script are both global, so the fixture resets the one
 * before each test and releases the other after it.
 */
#include "game/scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using testing_random::Face;

// The 15-minute quarter sets the upper limit of the clock in these tests, and the two city names
// turn up in the possession and score labels.
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    auto& s = State();
    s.settings.RulesRec.MinutesPerQuarter = 15;
    s.slots.TeamRec[1].City = "Bayport";
    s.slots.TeamRec[2].City = "Cedar Falls";
    // An accepted scenario overwrites this text and a refused one must leave it alone, so it needs
    // a known start.
    s.game.PlayLog[1].PlayText = "1st Quarter";
  }
  void TearDown() override { testing_random::Release(); }

  // The values are the raw text of the boxes, so a bad one such as "5a" can be passed too. Scores
  // and possession keep their defaults, which ApplyScenario accepts.
  static ScenarioEntries Entries(std::string quarter, std::string minutes, std::string seconds,
                                 std::string down, std::string to_go, std::string spot) {
    ScenarioEntries e;
    e.quarter = std::move(quarter);
    e.minutes = std::move(minutes);
    e.seconds = std::move(seconds);
    e.down = std::move(down);
    e.to_go = std::move(to_go);
    e.yards_to_goal = std::move(spot);
    return e;
  }
};

TEST_F(ScenarioTest, TheSituationIsTakenFromTheBoxes) {
  ScenarioEntries e = Entries("3", "7", "05", "3", "4", "35");
  e.visitor_score = "14";
  e.home_score = "10";
  e.possession = 1;
  ASSERT_EQ(ApplyScenario(e), "");
  const GameState& g = State().game;
  EXPECT_EQ(g.Quarter, 3);
  // 7 * 60 + 5 = 425: the clock is kept in seconds left in the quarter.
  EXPECT_EQ(g.GameClock, 425);
  EXPECT_EQ(g.Down, 3);
  EXPECT_EQ(g.YardsToGo, 4);
  EXPECT_EQ(g.BallSpot, 35);
  // Possession entries count from 0 and teams from 1, so entry 1 gives the ball to team 2, the
  // home side.
  EXPECT_EQ(g.OffenseTeam, 2);
  EXPECT_EQ(g.DefenseTeam, 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.Score[1], 14);
  EXPECT_EQ(g.Score[2], 10);
  // Only the first 11 characters are compared, the length of "3rd Quarter"; the text may go on
  // after them.
  EXPECT_EQ(g.PlayLog[1].PlayText.str().substr(0, 11), "3rd Quarter");
  EXPECT_FALSE(ScenarioIsWholeGame());
}

TEST_F(ScenarioTest, PossessionEntriesSetTheSidesAndThePhase) {
  const std::vector<std::string> entries = PossessionEntries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0], "Bayport has the ball");
  EXPECT_EQ(entries[3], "Cedar Falls kicks off");
  EXPECT_EQ(ScoreLabelText(2), "Cedar Falls points");
  // On a kickoff the offense is the side that receives: entry 3, "Cedar Falls kicks off", makes
  // team 1 the offense.
  struct Case {
    int entry;
    long offense;
    const char* phase;
  };
  for (const Case c :
       {Case{0, 1, "OFFENSE"}, Case{1, 2, "OFFENSE"}, Case{2, 2, "KICKOFF"}, Case{3, 1, "KICKOFF"}}) {
    ScenarioEntries e = Entries("2", "10", "0", "1", "10", "80");
    e.possession = c.entry;
    ASSERT_EQ(ApplyScenario(e), "");
    EXPECT_EQ(State().game.OffenseTeam, c.offense) << c.entry;
    EXPECT_EQ(State().game.DefenseTeam, 3 - c.offense) << c.entry;
    EXPECT_EQ(State().game.PlayPhase, c.phase) << c.entry;
  }
  // The random entry draws one of the four and says which.
  ScenarioEntries e = Entries("2", "10", "0", "1", "10", "80");
  e.possession = 4;
  testing_random::Script({Face(3, 4)}, true);
  ASSERT_EQ(ApplyScenario(e), "");
  // The choice is written back into the caller's entries: a 3 on the d4 is entry 2, counted from
  // 0.
  EXPECT_EQ(e.possession, 2);
  EXPECT_EQ(State().game.PlayPhase, "KICKOFF");
}

TEST_F(ScenarioTest, EdgesOfTheSituation) {
  // A distance beyond the goal line becomes goal to go.
  ScenarioEntries e = Entries("4", "3", "0", "1", "15", "8");
  ASSERT_EQ(ApplyScenario(e), "");
  EXPECT_EQ(State().game.YardsToGo, 8);
  // 3:00 is still above two minutes, so the warning of quarter 4 is yet to come.
  EXPECT_EQ(State().play.TwoMinuteWarningGiven[4], "");
  // 1:59 left: that quarter's two-minute warning is past.
  e = Entries("2", "1", "59", "2", "5", "40");
  ASSERT_EQ(ApplyScenario(e), "");
  EXPECT_EQ(State().play.TwoMinuteWarningGiven[2], "Y");
  // Overtime is a quarter too; the whole first quarter is the whole game.
  e = Entries("5", "10", "", "1", "10", "75");
  EXPECT_EQ(ApplyScenario(e), "");
  EXPECT_EQ(State().game.Quarter, 5);
  // A blank seconds box counts as 0, so this is the full 900 seconds of the quarter.
  e = Entries("1", "15", "", "1", "10", "80");
  ASSERT_EQ(ApplyScenario(e), "");
  EXPECT_TRUE(ScenarioIsWholeGame());
}

// Each case spoils one part of an otherwise valid situation, so the message can only be about that
// part; says is a fragment it must contain.
TEST_F(ScenarioTest, AWrongEntryIsNamedAndChangesNothing) {
  struct Case {
    ScenarioEntries entries;
    const char* says;
  };
  auto with_scores = [](ScenarioEntries e, std::string visitor, std::string home) {
    e.visitor_score = std::move(visitor);
    e.home_score = std::move(home);
    return e;
  };
  // Quarters run from 1 to 5 and the clock from 1 to 900 seconds. 15:01 makes 901 and 0:00 makes
  // 0, so both fail on the total though each box alone is in range. A letter after a digit, as in
  // "5a" or "1o", is refused and not read as 5 or 1.
  const Case cases[] = {
      {Entries("", "5", "0", "1", "10", "50"), "quarter"},
      {Entries("0", "5", "0", "1", "10", "50"), "quarter"},
      {Entries("6", "5", "0", "1", "10", "50"), "quarter"},
      {Entries("x", "5", "0", "1", "10", "50"), "quarter"},
      {Entries("2", "16", "0", "1", "10", "50"), "0:01 to 15:00"},
      {Entries("2", "15", "1", "1", "10", "50"), "0:01 to 15:00"},
      {Entries("2", "0", "0", "1", "10", "50"), "0:01 to 15:00"},
      {Entries("2", "5", "75", "1", "10", "50"), "0 to 59 seconds"},
      {Entries("2", "5a", "0", "1", "10", "50"), "time left"},
      {Entries("2", "5", "0", "5", "10", "50"), "down"},
      {Entries("2", "5", "0", "1", "0", "50"), "distance"},
      {Entries("2", "5", "0", "1", "-1", "50"), "distance"},
      {Entries("2", "5", "0", "1", "10", "0"), "yards to goal"},
      {Entries("2", "5", "0", "1", "10", "1o"), "yards to goal"},
      {with_scores(Entries("2", "5", "0", "1", "10", "50"), "7", "x"), "scores"},
  };
  for (const Case& c : cases) {
    // A copy, because ApplyScenario can write to its argument and the table is const.
    ScenarioEntries e = c.entries;
    const GameState before = State().game;
    const std::string message = ApplyScenario(e);
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(State().game.Quarter, before.Quarter) << c.says;
    EXPECT_EQ(State().game.GameClock, before.GameClock) << c.says;
    EXPECT_EQ(State().game.BallSpot, before.BallSpot) << c.says;
    EXPECT_EQ(State().game.PlayLog[1].PlayText.str(), before.PlayLog[1].PlayText.str()) << c.says;
  }
}

// Face(k, n) scripts a draw that makes an n-sided roll come up k. The faces must stand in the
// order in which RandomScenario rolls.
TEST_F(ScenarioTest, ARandomSituationWithTheWholeGameLeftIsScoreless) {
  // Quarter 1, 15 minutes (the seconds box then stays empty), second down, a short distance.
  testing_random::Script({Face(1, 4), Face(15, 15), Face(30, 60), Face(2, 4), Face(2, 10), Face(3, 10),
                          Face(50, 99), Face(5, 5), Face(2, 4)},
                         true);
  const ScenarioEntries e = RandomScenario();
  // Nine faces and no more: with no time gone by, no chance of a score is rolled.
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(e.quarter, "1");
  EXPECT_EQ(e.minutes, "15");
  EXPECT_EQ(e.seconds, "");
  EXPECT_EQ(e.down, "2");
  // A 2 on the first d10 does not give the usual 10 to go, so the second d10 sets the distance, 3.
  EXPECT_EQ(e.to_go, "3");
  EXPECT_EQ(e.yards_to_goal, "50");  // the 5 on the d5 keeps the first draw
  EXPECT_EQ(e.possession, 1);
  EXPECT_EQ(e.visitor_score, "0");
  EXPECT_EQ(e.home_score, "0");
}

TEST_F(ScenarioTest, ARandomSituationLateInTheGameHasScores) {
  // Fourth quarter, 1:00 left: 3,540 seconds gone, 39 chances of a score.
  std::vector<double> draws = {Face(4, 4),   Face(1, 15), Face(1, 60),  Face(4, 4),
                               Face(7, 10),                                           // the usual 10 to go
                               Face(10, 99), Face(1, 5),  Face(40, 60), Face(1, 4)};  // 60 yards to goal
  // Every chance: the visitor scores a touchdown, the last one missing its kick.
  for (int i = 0; i < 39; ++i) {
    // Three draws a chance: which side, what it scores, and the kick after it, where a 1 on the
    // d30 misses.
    draws.push_back(Face(1, 2));
    draws.push_back(Face(5, 100));
    draws.push_back(Face(i == 38 ? 1 : 2, 30));
  }
  testing_random::Script(draws, true);
  const ScenarioEntries e = RandomScenario();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  // The 7 on the d10 settles the distance without a second roll. For the spot, the 1 on the d5
  // drops the 10 just drawn and calls for a d60 instead.
  EXPECT_EQ(e.to_go, "10");
  EXPECT_EQ(e.yards_to_goal, "60");
  // 38 touchdowns with their kick make 266, and the last one without it adds 6: 272.
  EXPECT_EQ(e.visitor_score, std::to_string(39 * 7 - 1));
  EXPECT_EQ(e.home_score, "0");
}

}  // namespace
}  // namespace zentor
