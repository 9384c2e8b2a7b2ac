/*
 * Puts hand-set plays through the game clock and compares the seconds left, the stopped flag,
 * timeouts, log texts and statistics with figures worked out beforehand. A case rebuilds the
 * shared league state with StartedGame, overwrites the fields that matter, fixes the random draws
 * where the result depends on them, then calls RunGameClock and, where a period or warning is at
 * stake, CheckEndOfPeriod. The order counts: StartedGame resets the state, and the check works on
 * the clock that the play left behind. Tests that expect messages or dialogs install recording
 * watchers as well.
 */
#include "engine/game_clock.h"

#include <gtest/gtest.h>

#include "engine/game_notices.h"
#include "engine/periods.h"
#include "game_test_support.h"
#include "game_watchers.h"
#include "model/league_state.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

using testing_game::StartedGame;

// SetUp runs once per test, not once per case, so the tests that loop over cases call StartedGame
// again inside the loop to get rid of the previous case's clock, score and timeouts.
class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override { StartedGame(); }
  void TearDown() override { testing_random::Release(); }
};

// One play, every draw 1: the clock after the play, whether it stopped, and what the end of
// period check makes of it.
struct ClockCase {
  const char* name;
  long kind;
  const char* result;
  long yards, air_yards;
  // An input, copied to ClockStopped before the play is timed; the column "stopped" is the value
  // expected afterwards.
  const char* stopped_by_play;  // the play itself stopped the clock (incompletion, flag ...)
  const char* out_of_bounds;
  long quarter, clock_before;
  // A run costs 7 seconds, and 28 more pass if the clock keeps moving: 600 - 7 - 28 = 565, against
  // 593 when it stops.
  long clock_after_play;
  const char* stopped;
  // Differs from clock_after_play only where the check moves the clock: 95 goes back up to 120 for
  // the warning, and 0 becomes 900 for the next 15-minute quarter.
  long clock_after_check;
  const char* warning_given;
  // Sets what the columns cannot express, such as a score or a rules year; null when the row needs
  // nothing more.
  void (*extra)(LeagueState&);
};

// Several rows are pairs that differ in one condition. Out of bounds at 400 in the 2nd quarter,
// the clock runs on to 365 under the 2000 rules but stops at 393 under those of 1989. A flag with
// 5 seconds left keeps one second in the 2nd quarter and none in the 1st.
const ClockCase kClockCases[] = {
    {"run in bounds, first quarter", 1, "", 5, 0, "N", "N", 1, 600, 565, "N", 565, "N", nullptr},
    {"incomplete, 15 air yards", 2, "X", 0, 15, "Y", "N", 1, 600, 593, "Y", 593, "N", nullptr},
    {"incomplete, 25 air yards", 2, "X", 0, 25, "Y", "N", 1, 600, 595, "Y", 595, "N", nullptr},
    {"completion in bounds", 2, "C", 12, 8, "N", "N", 1, 600, 565, "N", 565, "N", nullptr},
    {"run out of bounds late in the 4th", 1, "", 5, 0, "N", "Y", 4, 250, 243, "Y", 243, "N", nullptr},
    {"run out of bounds early in the 2nd", 1, "", 5, 0, "N", "Y", 2, 400, 365, "N", 365, "N", nullptr},
    {"run out of bounds under the 1989 rules", 1, "", 5, 0, "N", "Y", 2, 400, 393, "Y", 393, "N",
     [](LeagueState& s) { s.settings.RulesYear = 1989; }},
    {"touchdown run leaves a second in the 4th", 1, "", 10, 0, "N", "N", 4, 3, 1, "Y", 1, "N",
     [](LeagueState& s) { s.play.TouchdownFlag = "Y"; }},
    {"flag on the last play of the 2nd", 1, "", 2, 0, "Y", "N", 2, 5, 1, "Y", 1, "N",
     [](LeagueState& s) { s.play.PenaltyYards = 5; }},
    {"flag on the last play of the 1st", 1, "", 2, 0, "Y", "N", 1, 5, 0, "Y", 900, "N",
     [](LeagueState& s) { s.play.PenaltyYards = 5; }},
    {"run into the two-minute warning", 1, "", 3, 0, "N", "N", 2, 130, 95, "N", 120, "Y", nullptr},
    {"trailing offense calls a timeout inside two minutes", 1, "", 3, 0, "N", "N", 4, 80, 73, "Y", 120, "Y",
     [](LeagueState& s) { s.game.Score[2] = 3; }},
    {"safety stops the clock", 1, "", -3, 0, "N", "N", 3, 700, 693, "Y", 693, "N",
     [](LeagueState& s) { s.play.SafetyFlag = "Y"; }},
};

TEST_F(GameClockTest, ClockByPlayAndSituation) {
  for (const ClockCase& c : kClockCases) {
    SCOPED_TRACE(c.name);
    StartedGame();
    LeagueState& s = State();
    s.game.PlayKind = c.kind;
    s.play.PassResult = c.result;
    s.play.PlayYards = c.yards;
    s.play.PassAirYards = c.air_yards;
    s.play.ClockStopped = c.stopped_by_play;
    s.play.WentOutOfBounds = c.out_of_bounds;
    s.game.Quarter = c.quarter;
    s.game.GameClock = c.clock_before;
    // Comes after the common columns, so a row can override them, and before the clock runs.
    if (c.extra) c.extra(s);
    testing_draws::AllOnes();
    RunGameClock();
    EXPECT_EQ(s.game.GameClock, c.clock_after_play);
    EXPECT_EQ(s.play.ClockStopped, c.stopped);
    CheckEndOfPeriod();
    EXPECT_EQ(s.game.GameClock, c.clock_after_check);
    // Indexed by the row's own quarter, because the check may already have moved the game on to
    // the next one. Both sides are reduced to true or false, so an entry that is merely unset
    // counts as not given.
    EXPECT_EQ(s.play.TwoMinuteWarningGiven[c.quarter] == "Y", c.warning_given == std::string("Y"));
  }
}

// Trailing 0-3 with 80 seconds left in the 4th, the offense calls a timeout right after its run.
// That stops the clock at 73, so just the run's 7 seconds go to the drive and to the time of
// possession.
TEST_F(GameClockTest, PossessionTimeAndTimeoutsAreBooked) {
  LeagueState& s = State();
  s.game.PlayKind = 1;
  s.play.PlayYards = 3;
  s.play.DrivePlays = 2;
  s.game.Quarter = 4;
  s.game.GameClock = 80;
  s.game.Score[2] = 3;
  s.game.PlayLog[1].OffenseCallText = "Dive";
  testing_draws::AllOnes();
  RunGameClock();
  EXPECT_EQ(s.game.TimeoutsLeft[1], 2);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
  // The timeout is noted on the entry of the play it followed; it gets no entry of its own.
  EXPECT_EQ(s.game.PlayLog[1].OffenseCallText.str(), "Dive/to");
  EXPECT_DOUBLE_EQ(s.slots.TeamMiscRec[1].TimeOfPossession[3], 7);
  EXPECT_EQ(s.play.DriveSeconds, 7);
}

// The timeout is spent in RunGameClock, taking side 1 from 3 to 2. CheckEndOfPeriod then finds the
// clock at 73 with the warning still due, and gives the timeout back in a shown game, but not in
// an unseen one.
TEST_F(GameClockTest, WarningReturnsATimeoutOnlyWhenShown) {
  for (const char* unseen : {"Y", "N"}) {
    SCOPED_TRACE(unseen);
    StartedGame();
    // Lives for one pass of the loop, so the second case starts with empty message lists.
    testing_watch::Watchers watch;
    LeagueState& s = State();
    s.game.NoShowFlag = unseen;
    s.game.PlayKind = 1;
    s.play.PlayYards = 3;
    s.game.Quarter = 4;
    s.game.GameClock = 80;
    s.game.Score[2] = 3;
    testing_draws::AllOnes();
    RunGameClock();
    CheckEndOfPeriod();
    EXPECT_EQ(s.game.TimeoutsLeft[1], unseen == std::string("Y") ? 2 : 3);
    if (unseen == std::string("N")) {
      ASSERT_EQ(watch.screen.messages.size(), 2u);
      EXPECT_EQ(watch.screen.messages[0], "Boston timeout");
      EXPECT_EQ(watch.screen.messages[1], "Two Minute Warning!");
    }
  }
}

TEST_F(GameClockTest, PaceOfAnOldTeamBetweenSnaps) {
  EXPECT_DOUBLE_EQ(PaceEraFactor(1926), 2.7);
  EXPECT_DOUBLE_EQ(PaceEraFactor(1928), 2.2);
  EXPECT_DOUBLE_EQ(PaceEraFactor(1962), 1.16);
  EXPECT_DOUBLE_EQ(PaceEraFactor(2005), 1.007);
  EXPECT_DOUBLE_EQ(PaceEraFactor(2006), 1);
  LeagueState& s = State();
  s.game.NoShowFlag = "N";
  s.slots.TeamRec[1].BaseYear = 1926;
  s.play.SidePace[1] = 2;
  s.game.PlayKind = 1;
  s.play.PlayYards = 2;
  s.game.GameClock = 607;  // 600 once the run's own seven seconds are off
  // Each pair is the value drawn and the size of the die. The order must match the order in which
  // the clock code draws, and the check for zero remaining shows that the whole script was used.
  testing_draws::Script({{1, 3}, {1, 3}, {1, 20}, {1, 2}, {5, 9}, {2, 2}});
  RunGameClock();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  // 600 - 7 * 2.7 - 5 = 576.1, rounded, then two more seconds in a shown game.
  EXPECT_EQ(s.game.GameClock, 574);
  // The hurry-up pace keeps the formation into the next snap.
  EXPECT_EQ(s.play.KeepFormationFlag, "Y");
  EXPECT_EQ(s.play.SubstitutionLocked, "Y");
}

// Down 0-3 with 50 seconds left, the computer's offense faces 3rd and 6 with none, one or two
// timeouts in hand. The spike is handled inside RunGameClock as a play of its own: it uses up a
// down, counts as a pass attempt and opens a new log entry.
TEST_F(GameClockTest, ComputerOffenseSpikesOnlyWithFewTimeouts) {
  for (long timeouts : {0, 1, 2}) {
    SCOPED_TRACE(timeouts);
    StartedGame();
    LeagueState& s = State();
    s.game.Quarter = 4;
    s.game.GameClock = 50;
    s.game.Down = 3;
    s.game.YardsToGo = 6;
    s.game.Score[2] = 3;
    s.game.TimeoutsLeft[1] = timeouts;
    s.game.PlayKind = 1;
    s.play.PlayYards = 3;
    // Place 6 of the lineup is the quarterback; the spike is credited to him and his short name
    // appears in the log text.
    s.slots.OffenseLineups(1, 6, 1) = 12;
    s.slots.PlayerShortNames(12, 1) = "Brady";
    s.game.PlayLog[1].SpotText = "own 40";
    // Every draw 1: d2 - 1 = 0, so only a side without timeouts spikes.
    testing_draws::AllOnes();
    RunGameClock();
    if (timeouts == 0) {
      EXPECT_EQ(s.game.Down, 4);
      EXPECT_EQ(s.game.YardsToGo, 6);
      // The run takes 7 seconds and the spike another 6, which leaves the 37 seen in the log's
      // clock text.
      EXPECT_EQ(s.game.GameClock, 50 - 7 - 6);
      EXPECT_EQ(s.play.ClockStopped, "Y");
      EXPECT_EQ(s.slots.PlayerStats(12, 1, 3).PassAttempts, 1);
      EXPECT_EQ(s.game.TeamPassAttempts[1], 1);
      ASSERT_EQ(s.game.PlayNumber, 2);
      const PlayLogRecord& entry = s.game.PlayLog[2];
      EXPECT_EQ(entry.OffenseCallText.str(), "Spike Ball");
      EXPECT_EQ(entry.PlayText.str(), "BOS Brady spikes the ball");
      EXPECT_EQ(entry.DownText.str(), "4  6");
      EXPECT_EQ(entry.ClockText.padded(), " 0:37 ");
      // The ball has not moved, so the spike repeats the spot of the entry before it.
      EXPECT_EQ(entry.SpotText.str(), "own 40");
    } else {
      EXPECT_EQ(s.game.Down, 3);
      EXPECT_EQ(s.game.PlayNumber, 1);
    }
  }
}

// The dialog needs both a human coach on offense and a shown game, neither of which StartedGame
// provides. The recording screen answers in place of the user, and its answer costs 34 seconds on
// top of the run's 7.
TEST_F(GameClockTest, HumanSideManagesTheClockLateInTheGame) {
  testing_watch::Watchers watch;
  watch.screen.clock_answer = "5";  // slow down
  LeagueState& s = State();
  s.game.NoShowFlag = "N";
  s.game.CoachTypes[1] = "H";
  s.game.Quarter = 4;
  s.game.GameClock = 170;
  s.game.PlayKind = 1;
  s.play.PlayYards = 3;
  testing_draws::AllOnes();
  RunGameClock();
  EXPECT_EQ(watch.screen.clock_dialogs, 1);
  EXPECT_EQ(s.play.ClockManagementShown, 1);
  EXPECT_EQ(s.play.ClockTurnColour, 255);
  EXPECT_EQ(s.game.GameClock, 170 - 7 - 34);
}

TEST_F(GameClockTest, ZoomEndsAtItsTarget) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.game.SavedCoachTypes[1] = "H";
  s.game.SavedCoachTypes[2] = "C";
  // The target is in seconds left in the whole game. After the run, 53 seconds of the 2nd quarter
  // and two full quarters remain, 1853 in all, which is already below 1920, so the zoom ends on
  // this play.
  s.play.ZoomTarget = "1920";
  s.game.Quarter = 2;
  s.game.GameClock = 60;
  s.game.PlayKind = 1;
  s.play.PlayYards = 1;
  s.play.ClockStopped = "Y";
  testing_draws::AllOnes();
  RunGameClock();
  EXPECT_EQ(s.play.SecondsLeftInGame, 2 * 900 + 53);
  EXPECT_EQ(s.game.NoShowFlag, "N");
  EXPECT_EQ(s.play.ZoomTarget, "N");
  // The coach types saved before the zoom are put back, so side 1 is human again.
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.play.PlayPace, 5);
  ASSERT_EQ(watch.screen.boxes.size(), 1u);
  EXPECT_EQ(watch.screen.boxes[0], "Zoom complete!");
}

// The clock stays at 300 and no possession time is booked. With one possession each, a lead of 7
// ends the game, while leads of 6 and 1 and a tie leave it open.
TEST_F(GameClockTest, CollegeOvertimeIsUntimed) {
  struct Case {
    long visitor, home;
    const char* over;
  } cases[] = {{21, 14, "Y"}, {20, 14, "N"}, {15, 14, "N"}, {14, 14, "N"}};
  for (const Case& c : cases) {
    StartedGame();
    LeagueState& s = State();
    s.settings.RulesLevel = "COLLEGE";
    s.game.Quarter = 5;
    s.game.GameClock = 300;
    s.play.OvertimePossessions[1] = s.play.OvertimePossessions[2] = 1;
    s.game.Score[1] = c.visitor;
    s.game.Score[2] = c.home;
    s.game.PlayKind = 1;
    s.play.PlayYards = 8;
    RunGameClock();
    EXPECT_EQ(s.game.GameClock, 300);
    EXPECT_EQ(s.play.GameOver, c.over) << c.visitor << "-" << c.home;
    EXPECT_DOUBLE_EQ(s.slots.TeamMiscRec[1].TimeOfPossession[3], 0);
  }
}

// The texts of the play log and the statistics: the stamp keeps its leading blank, the log's
// clock text is five wide unless the minutes need more, and a negative clock is written as the
// number texts make it.
TEST(GameClockTexts, StampsClockAndDownTexts) {
  // Minutes and seconds both keep the sign of a negative clock: -65 splits into -1 and -5, and as
  // -5 is below 10 it still gets its zero, giving "-1:0-5".
  struct Case {
    long seconds;
    const char* stamp;
    const char* clock;
  } cases[] = {{0, " 0:00", " 0:00"},     {9, " 0:09", " 0:09"},       {59, " 0:59", " 0:59"},
               {60, " 1:00", " 1:00"},    {599, " 9:59", " 9:59"},     {600, " 10:00", "10:00"},
               {905, " 15:05", "15:05"},  {6000, " 100:00", "100:00"}, {-5, " 0:0-5", "0:0-5"},
               {-65, "-1:0-5", "-1:0-5"}, {-600, "-10:00", "-10:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClockStamp(c.seconds), c.stamp) << c.seconds;
    EXPECT_EQ(ClockTextOf(c.seconds), c.clock) << c.seconds;
  }
  // Yards below 10 get one extra blank in front. The test is on the value, not the width, so -3
  // gets it too and the text grows to five characters.
  struct Down {
    long down, yards;
    const char* text;
  } downs[] = {{1, 10, "1 10"}, {3, 9, "3  9"}, {4, 0, "4  0"}, {2, 25, "2 25"}, {1, -3, "1  -3"}};
  for (const Down& d : downs) EXPECT_EQ(DownTextOf(d.down, d.yards), d.text) << d.down << " " << d.yards;
}

}  // namespace
}  // namespace zentor
