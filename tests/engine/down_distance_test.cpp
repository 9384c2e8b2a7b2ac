/*
 * Checks how UpdateDownAndDistance moves the chains after a play. Each test puts a situation and
 * the outcome of a play into the shared game state, calls the function and reads back the down,
 * the distance, the spot, the side with the ball and the tallies. The spot is the distance to the
 * goal line the offence attacks, so a gain lowers it and a change of possession turns it into 100
 * minus the spot. State left by one play would affect the next, so tests that run several plays
 * call SetUp again between them.
 */
#include "engine/down_distance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/play_state.h"
#include "engine/snap_fixture.h"

namespace zentor {
namespace {

using testing_game::SnapTest;

struct Chains {
  long down, to_go, spot;
};

// One row of the table: the chains before the snap, a function that writes the play's outcome into
// the state, and what must hold afterwards. An empty first_down means that no first down is
// credited.
struct DownCase {
  const char* label;
  Chains before;
  std::function<void()> play;
  Chains after;
  long offence;  // side with the ball afterwards
  const char* first_down;
};

// Sets up a plain run and clears the pass result. Cases that need a pass or another outcome
// therefore call this first and set their own fields after it.
void Gain(long yards) {
  auto& s = State();
  s.game.PlayKind = 1;
  s.play.PassResult = "";
  s.play.PlayYards = yards;
}

class DownDistanceTest : public SnapTest {};

TEST_F(DownDistanceTest, ChainsAfterThePlay) {
  const DownCase cases[] = {
      {"short gain", {1, 10, 50}, [] { Gain(3); }, {2, 7, 47}, 1, ""},
      {"past the line", {2, 7, 47}, [] { Gain(8); }, {1, 10, 39}, 1, "Y"},
      {"exactly the distance, measured short",
       {3, 4, 30},
       [] {
         // A gain of exactly the distance is left to the measurement. Short gives fourth down with
         // 0 to go, not a new series.
         Gain(4);
         State().play.MeasurementResult = "SHORT";
       },
       {4, 0, 26},
       1,
       ""},
      {"exactly the distance, measured good",
       {3, 4, 30},
       [] {
         // The same four yards measured good: a new series from the 26.
         Gain(4);
         State().play.MeasurementResult = "GOOD";
       },
       {1, 10, 26},
       1,
       "Y"},
      {"goal to go", {1, 10, 8}, [] { Gain(3); }, {2, 5, 5}, 1, ""},
      {"first down inside the 10 is goal to go", {2, 5, 12}, [] { Gain(6); }, {1, 6, 6}, 1, "Y"},
      {"loss backs up the distance", {2, 10, 50}, [] { Gain(-4); }, {3, 14, 54}, 1, ""},
      {"incomplete pass",
       {2, 10, 50},
       [] {
         Gain(0);
         State().game.PlayKind = 2;
         State().play.PassResult = "X";
       },
       {3, 10, 50},
       1,
       ""},
      {"failed fourth down turns the ball over", {4, 2, 30}, [] { Gain(0); }, {1, 10, 70}, 2, ""},
      {"failed fourth down at the goal line", {4, 1, 1}, [] { Gain(0); }, {1, 10, 99}, 2, ""},
      {"interception returned",
       {2, 10, 40},
       [] {
         // Picked off 10 yards beyond the 40, at the 30. That is 70 from the other goal line, and
         // the return of 5 makes it 65.
         auto& p = State().play;
         State().game.PlayKind = 2;
         p.PassResult = "I";
         p.InterceptionDepth = 10;
         p.InterceptionReturnYardage = 5;
       },
       {1, 10, 65},
       2,
       ""},
      {"interception in the end zone is a touchback",
       {1, 10, 5},
       [] {
         // 8 yards deep from the 5 is beyond the goal line, so the new offence starts 80 yards out
         // and not at 103.
         auto& p = State().play;
         State().game.PlayKind = 2;
         p.PassResult = "I";
         p.InterceptionDepth = 8;
       },
       {1, 10, 80},
       2,
       ""},
      {"fumble recovered by the defence",
       {1, 10, 50},
       [] {
         // The gain counts up to the fumble: 50 - 5 = 45, and 100 - 45 = 55 for the side that
         // recovered.
         Gain(5);
         State().play.FumbleResult = "D";
       },
       {1, 10, 55},
       2,
       ""},
      {"fumble recovered in the defence's own end zone",
       {1, 10, 5},
       [] {
         // 5 - 6 is past the goal line, so the same touchback spot of 80 applies.
         Gain(6);
         State().play.FumbleResult = "D";
       },
       {1, 10, 80},
       2,
       ""},
      {"fumble kept by the offence",
       {1, 10, 50},
       [] {
         Gain(3);
         State().play.FumbleResult = "O";
       },
       {2, 7, 47},
       1,
       ""},
      {"accepted foul repeats the down",
       {2, 6, 40},
       [] {
         // Penalty yards are signed from the offence's side: -10 moves the spot from 40 to 50 and
         // the distance from 6 to 16, while the down stays at 2.
         Gain(0);
         State().play.PenaltyEnforced = "Y";
         State().play.PenaltyYards = -10;
       },
       {2, 16, 50},
       1,
       ""},
      {"accepted foul with loss of down",
       {2, 10, 50},
       [] {
         // Yards are marked off as before, but the down moves on to 3 as well.
         Gain(0);
         auto& p = State().play;
         p.PenaltyEnforced = "Y";
         p.PenaltyLossOfDown = "Y";
         p.PenaltyYards = -10;
       },
       {3, 20, 60},
       1,
       ""},
      {"foul with an automatic first down",
       {3, 12, 50},
       [] {
         // Five yards do not cover the 12 needed; the automatic first down gives the new series,
         // which starts after the yards are marked off, at the 45.
         Gain(0);
         auto& p = State().play;
         p.PenaltyEnforced = "Y";
         p.PenaltyAutoFirstDown = "Y";
         p.PenaltyYards = 5;
       },
       {1, 10, 45},
       1,
       "Y"},
      {"a scramble for the ball gives a new series",
       {3, 9, 50},
       [] {
         // Two yards of nine would normally bring fourth down. The ball changing hands twice
         // starts a new series, but no first down is credited.
         Gain(2);
         State().play.FumbleResult = "O";
         State().play.LooseBallChangedHands = "Y";
       },
       {1, 10, 48},
       1,
       ""},
      {"touchdown",
       {2, 10, 12},
       [] {
         // The scoring side keeps the ball with spot and distance at 0, and the touchdown counts
         // as a first down too.
         Gain(12);
         State().play.TouchdownFlag = "Y";
       },
       {1, 0, 0},
       1,
       "Y"},
  };
  for (const DownCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The framework has called SetUp once for the whole test. Calling it again for each row clears
    // flags such as a fumble or a penalty left by the row before.
    SetUp();
    auto& g = State().game;
    g.Down = c.before.down;
    g.YardsToGo = c.before.to_go;
    g.BallSpot = c.before.spot;
    c.play();
    UpdateDownAndDistance();
    EXPECT_EQ(g.Down, c.after.down);
    EXPECT_EQ(g.YardsToGo, c.after.to_go);
    EXPECT_EQ(g.BallSpot, c.after.spot);
    EXPECT_EQ(g.OffenseTeam, c.offence);
    // The sides are numbered 1 and 2, so 3 minus one of them is the other.
    EXPECT_EQ(g.DefenseTeam, 3 - c.offence);
    EXPECT_EQ(State().play.FirstDownMade, c.first_down);
  }
}

TEST_F(DownDistanceTest, FumbleReturnedPastTheGoalLineScores) {
  auto& s = State();
  Gain(2);
  s.play.FumbleResult = "D";
  // The side that recovers at the 48 has 52 yards to go, so a return of 60 goes over the line.
  s.play.FumbleReturnYards = 60;  // recovered at the defence's 48, run back 60
  UpdateDownAndDistance();
  EXPECT_EQ(s.play.TouchdownFlag, "Y");
  EXPECT_EQ(s.game.BallSpot, 0);
  EXPECT_EQ(s.game.OffenseTeam, 1) << "the scoring side is not swapped here";
  EXPECT_EQ(s.play.ClockStopped, "Y");
}

// A lost fumble run back for a score still ends the drive as any change of possession does,
// but swaps no sides and, in college overtime, starts no new series at the 25.
TEST_F(DownDistanceTest, FumbleReturnTouchdownEndsTheDriveWithoutSwapping) {
  for (const char* level : {"PRO", "COLLEGE"}) {
    SCOPED_TRACE(level);
    SetUp();
    auto& s = State();
    s.settings.RulesLevel = level;
    s.game.Quarter = 5;
    // Platoons, drive counters, coverage and the special play flag start away from their resting
    // values, so the checks below can see each of them being reset.
    s.game.OffPlatoon = 4;
    s.game.DefPlatoon = 3;
    s.play.DrivePlays = 6;
    s.play.DriveYards = 22;
    s.call.CoverageScheme = ManCoverageCode;
    s.call.SpecialPlayFlag = 2;
    Gain(2);
    s.play.FumbleResult = "D";
    s.play.FumbleReturnYards = 60;
    // Must survive the call: the phase for the extra point may not be replaced by that of a new
    // series.
    s.game.PlayPhase = "EXTRAPOINT";
    UpdateDownAndDistance();
    EXPECT_EQ(s.play.TouchdownFlag, "Y");
    EXPECT_EQ(s.game.OffenseTeam, 1);
    EXPECT_EQ(s.game.BallSpot, 0);
    EXPECT_EQ(s.game.PlayPhase, "EXTRAPOINT");
    EXPECT_EQ(s.game.OffPlatoon, 1);
    EXPECT_EQ(s.game.DefPlatoon, 1);
    EXPECT_EQ(s.play.DrivePlays, 0);
    EXPECT_EQ(s.play.DriveYards, 0);
    EXPECT_EQ(s.call.SpecialPlayFlag, 0);
    EXPECT_EQ(s.call.CoverageScheme, "ZONE");
    EXPECT_EQ(s.play.DriveStartedFlag, "Y");
  }
}

TEST_F(DownDistanceTest, ChangeOfPossessionResetsTheDrive) {
  auto& s = State();
  // No gain on fourth down hands the ball over, this time without a score, so the sides do change.
  s.game.Down = 4;
  s.game.OffPlatoon = 4;
  s.game.DefPlatoon = 3;
  s.play.DrivePlays = 9;
  s.play.DriveYards = 40;
  s.call.CoverageScheme = ManCoverageCode;
  Gain(0);
  UpdateDownAndDistance();
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.OffPlatoon, 1);
  EXPECT_EQ(s.game.DefPlatoon, 1);
  EXPECT_EQ(s.play.DrivePlays, 0);
  EXPECT_EQ(s.play.DriveYards, 0);
  EXPECT_EQ(s.call.CoverageScheme, "ZONE");
  EXPECT_EQ(s.play.DriveStartedFlag, "Y");
  EXPECT_EQ(s.play.ClockStopped, "Y");
}

// A conversion is counted once, however the line was reached.
TEST_F(DownDistanceTest, ThirdAndFourthDownTallies) {
  auto& s = State();
  auto& g = s.game;
  // Three ways to make the line on third and 4: well past it, exactly with a good measurement, and
  // exactly with a touchdown. Each must add one attempt and one conversion, not two.
  const std::function<void()> conversions[] = {
      [] { Gain(9); },
      [] {
        Gain(4);
        State().play.MeasurementResult = "GOOD";
      },
      [] {
        Gain(4);
        State().play.TouchdownFlag = "Y";
      },
  };
  for (const auto& play : conversions) {
    SetUp();
    g.Down = 3;
    g.YardsToGo = 4;
    g.BallSpot = 40;
    play();
    UpdateDownAndDistance();
    EXPECT_EQ(g.TeamThirdDownAttempts[1], 1);
    EXPECT_EQ(g.TeamThirdDownConversions[1], 1);
  }
  SetUp();
  g.Down = 4;
  g.YardsToGo = 2;
  Gain(1);
  UpdateDownAndDistance();
  EXPECT_EQ(g.TeamFourthDownAttempts[1], 1);
  EXPECT_EQ(g.TeamFourthDownConversions[1], 0);
  // Clears the tallies of the failed try, so the counts below belong to this second play alone.
  SetUp();
  g.Down = 4;
  g.YardsToGo = 2;
  Gain(5);
  UpdateDownAndDistance();
  EXPECT_EQ(g.TeamFourthDownConversions[1], 1);
  // The same conversion is booked in the game totals and in the team's record. As the play was a
  // run, the first down also goes to the rushing counts of the team and the ball carrier.
  EXPECT_EQ(s.slots.TeamMiscRec[1].FourthDownConversions[3], 1);
  EXPECT_EQ(g.TeamFirstDowns[1], 1);
  EXPECT_EQ(s.slots.TeamMiscRec[1].RunFirstDowns[3], 1);
  EXPECT_EQ(s.slots.PlayerStats(s.play.BallCarrier, 1, 3).RushFirstDowns, 1);
}

// In college overtime every new possession starts at the 25, and each is counted.
TEST_F(DownDistanceTest, CollegeOvertimePossessions) {
  auto& s = State();
  auto& g = s.game;
  // A failed fourth down at the 11 would put the other side 89 yards out under the ordinary rule;
  // here it must start at the 25. The possession is counted for the side that just lost the ball.
  s.settings.RulesLevel = "COLLEGE";
  g.Quarter = 5;
  g.Down = 4;
  g.YardsToGo = 3;
  g.BallSpot = 12;
  Gain(1);
  UpdateDownAndDistance();
  EXPECT_EQ(g.OffenseTeam, 2);
  EXPECT_EQ(g.BallSpot, 25);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(s.play.OvertimePossessions[1], 1);

  SetUp();
  // Set again because SetUp has started the state afresh. An interception must lead to the same
  // 25, not to the place where the ball was caught.
  s.settings.RulesLevel = "COLLEGE";
  g.Quarter = 5;
  g.BallSpot = 20;
  g.PlayKind = 2;
  s.play.PassResult = "I";
  s.play.InterceptionDepth = 5;
  UpdateDownAndDistance();
  EXPECT_EQ(g.OffenseTeam, 2);
  EXPECT_EQ(g.BallSpot, 25);
  EXPECT_EQ(s.play.OvertimePossessions[1], 1);
}

// The mark of a scramble for the ball lasts one play: the next short gain is no new series.
TEST_F(DownDistanceTest, ScrambleMarkLastsOnePlay) {
  auto& s = State();
  s.play.LooseBallChangedHands = "Y";
  // This clears the mark. If it stayed, the gain of 3 would bring first and 10 in place of third
  // and 7.
  ResetPlayState();
  s.game.Down = 2;
  Gain(3);
  UpdateDownAndDistance();
  EXPECT_EQ(s.game.Down, 3);
  EXPECT_EQ(s.game.YardsToGo, 7);
}

}  // namespace
}  // namespace zentor
