/*
 * Checks what CheckEndOfPeriod does when a quarter, half, game or overtime ends, when an overtime
 * score settles the game and when the two-minute warning is due, and how UpdateTicker writes its
 * progress records. Each test sets the quarter, clock and score in the shared State() of a freshly
 * started game, makes one call and reads the state back. Questions, messages and network lines are
 * caught by Watchers objects, and random draws are scripted where the result depends on them. The
 * ticker tests use a real file in a temporary folder and end with a check that CheckEndOfPeriod
 * writes it too.
 */
#include "engine/periods.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "game_test_support.h"
#include "game_watchers.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

using testing_game::StartedGame;

class PeriodsTest : public ::testing::Test {
 protected:
  void SetUp() override { StartedGame(); }
  // Hands the generator back, so a script left by one test cannot feed the next.
  void TearDown() override { testing_random::Release(); }
};

TEST_F(PeriodsTest, QuarterEndsOpenTheNextQuarter) {
  // Only the quarters that lead straight into the next one; the ends of the 2nd and 4th follow
  // other paths, tested below.
  for (long quarter : {1, 3}) {
    StartedGame();
    LeagueState& s = State();
    s.game.Quarter = quarter;
    s.game.GameClock = 0;
    CheckEndOfPeriod();
    EXPECT_EQ(s.game.Quarter, quarter + 1);
    // The clock counts seconds down, and 900 is 15:00.
    EXPECT_EQ(s.game.GameClock, 900);
    // The new quarter is announced as a play log entry of its own, the second one in this game.
    EXPECT_EQ(s.game.PlayNumber, 2);
    EXPECT_EQ(s.game.PlayLog[2].PlayText.str(), quarter == 1 ? "2nd Quarter" : "4th Quarter");
    EXPECT_EQ(s.play.GameOver, "N");
  }
}

TEST_F(PeriodsTest, HalfTimeGivesTheOtherSideTheKickoff) {
  LeagueState& s = State();
  s.game.Quarter = 2;
  s.game.GameClock = 0;
  // Unequal timeouts show that both sides are set to 3, whatever was left.
  s.game.TimeoutsLeft[1] = 0;
  s.game.TimeoutsLeft[2] = 1;
  s.play.SidePace[1] = 2;
  CheckEndOfPeriod();
  EXPECT_EQ(s.game.Quarter, 3);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.play.SidePace[1], 0);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.DefenseTeam, 1);
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.call.OffensePlayType, "STARTHALF");
  // 65 yards from the goal ahead, the kicking side's own 35.
  EXPECT_EQ(s.game.BallSpot, 65);
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
  EXPECT_EQ(s.play.NewSeriesFlag, "Y");
  EXPECT_EQ(s.game.PlayLog[2].PlayText.str(), "3rd Quarter");
}

// A human who deferred is asked at half time in a shown game. The answer decides who kicks, in
// place of the automatic hand-over to the other side.
TEST_F(PeriodsTest, DeferringHumanChoosesForTheSecondHalf) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.game.NoShowFlag = "N";
  s.game.CoachTypes[2] = "H";
  s.game.Quarter = 2;
  s.game.GameClock = 0;
  CheckEndOfPeriod();
  EXPECT_EQ(watch.screen.second_half_dialogs, 1);
  // The stand-in kicks: the deferring side 2 is on defense.
  EXPECT_EQ(s.game.DefenseTeam, 2);
  EXPECT_EQ(s.game.OffenseTeam, 1);
  // Stops here when no message came, since reading the first element of an empty list is
  // undefined.
  ASSERT_FALSE(watch.screen.messages.empty());
  EXPECT_EQ(watch.screen.messages[0], "End Of The 1st Half.");
}

// The line must already include the game just ended: 5-2 becomes 6-2 with the win, and 3-4-1
// becomes 3-5-1 with the loss. Ties are printed only for the side that has one.
TEST_F(PeriodsTest, GameDecidedInRegulationSendsTheRecords) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.slots.TeamRec[1].Wins = 5;
  s.slots.TeamRec[1].Losses = 2;
  s.slots.TeamRec[2].Wins = 3;
  s.slots.TeamRec[2].Losses = 4;
  s.slots.TeamRec[2].Ties = 1;
  s.game.Quarter = 4;
  s.game.GameClock = 0;
  s.game.Score[1] = 21;
  s.game.Score[2] = 14;
  CheckEndOfPeriod();
  EXPECT_EQ(s.play.GameOver, "Y");
  ASSERT_EQ(watch.net.live_lines.size(), 1u);
  EXPECT_EQ(watch.net.live_lines[0], "Game Over: Boston 6-2, Denver 3-5-1");

  // An overtime period that ends with the scores apart sends no such line.
  StartedGame();
  // The watcher outlives the restarted game, so the line from the first part has to be removed
  // before an empty list can mean anything.
  watch.net.live_lines.clear();
  State().game.Quarter = 5;
  State().game.GameClock = 0;
  State().game.Score[1] = 24;
  State().game.Score[2] = 21;
  CheckEndOfPeriod();
  EXPECT_EQ(State().play.GameOver, "Y");
  EXPECT_TRUE(watch.net.live_lines.empty());
}

// A tie after the fourth quarter: who is asked, whether overtime is played and where it starts.
struct OvertimeCase {
  const char* name;
  const char* kind;
  // Copied to NoShowFlag: "Y" is a game played without being shown.
  const char* unseen;
  const char* playoff;
  Byte play_overtime;
  const char* rules_level;
  Byte high_school;
  // What the screen replies if it is asked; it has no effect in rows that expect no question.
  bool answer;
  int questions;
  const char* game_over;
  const char* phase;
  // 50 in the rows where the game ends, as nothing places the ball again.
  long ball_spot;
};

// A shown game asks whatever the overtime switch says, and so does an unseen exhibition. An unseen
// league game asks nothing: it plays overtime for a playoff or with the switch on, and otherwise
// ends. Pro rules start with a kickoff from 65, college with a series from 25, and high-school
// rules from 10 even when the level says college.
const OvertimeCase kOvertimeCases[] = {
    {"unseen league game", "L", "Y", "N", 0, "PRO", 0, true, 0, "Y", "KICKOFF", 50},
    {"unseen playoff game", "L", "Y", "Y", 0, "PRO", 0, true, 0, "N", "KICKOFF", 65},
    {"unseen game, overtime switch on", "L", "Y", "N", 1, "PRO", 0, true, 0, "N", "KICKOFF", 65},
    {"unseen exhibition asks", "E", "Y", "N", 0, "PRO", 0, true, 1, "N", "KICKOFF", 65},
    {"shown league game, answer no", "L", "N", "N", 1, "PRO", 0, false, 1, "Y", "KICKOFF", 50},
    {"shown college game", "L", "N", "N", 0, "COLLEGE", 0, true, 1, "N", "OFFENSE", 25},
    {"high-school rules win over college", "L", "N", "N", 0, "COLLEGE", 1, true, 1, "N", "OFFENSE", 10},
};

TEST_F(PeriodsTest, OvertimeByGameKindAndRules) {
  for (const OvertimeCase& c : kOvertimeCases) {
    SCOPED_TRACE(c.name);
    StartedGame();
    // Built anew for each row, so questions and lines are counted from zero.
    testing_watch::Watchers watch;
    watch.screen.overtime_answer = c.answer;
    LeagueState& s = State();
    s.game.GameKind = c.kind;
    s.game.NoShowFlag = c.unseen;
    s.tables.PlayoffGame = c.playoff;
    s.settings.RulesRec.PlayOvertime = c.play_overtime;
    s.settings.RulesLevel = c.rules_level;
    s.settings.RulesRec.HighSchoolRules = c.high_school;
    s.game.Quarter = 4;
    s.game.GameClock = 0;
    s.game.Score[1] = s.game.Score[2] = 17;
    // Fixes the draw for the receiving side, which makes side 1 the offense in the rows that go
    // on.
    testing_draws::AllOnes();
    CheckEndOfPeriod();
    EXPECT_EQ(watch.screen.overtime_questions, c.questions);
    EXPECT_EQ(s.play.GameOver, c.game_over);
    EXPECT_EQ(s.game.PlayPhase, c.phase);
    EXPECT_EQ(s.game.BallSpot, c.ball_spot);
    // The quarter moves to 5 even when the game ends in a tie.
    EXPECT_EQ(s.game.Quarter, 5);
    if (std::string(c.game_over) == "N") {
      // Overtime gives 2 timeouts, not the 3 of a half.
      EXPECT_EQ(s.game.TimeoutsLeft[1], 2);
      EXPECT_EQ(s.game.OffenseTeam, 1);  // d2 = 1
      EXPECT_EQ(s.game.DefenseTeam, 2);
      EXPECT_EQ(s.play.OvertimeStartFlag, "Y");
      EXPECT_EQ(s.game.PlayLog[s.game.PlayNumber].PlayText.str(), "Overtime");
      ASSERT_FALSE(watch.net.live_lines.empty());
      EXPECT_EQ(watch.net.live_lines.back(), "Overtime");
    }
  }
}

TEST_F(PeriodsTest, UnseenTieThatEndsAddsAnEmptyScoringLine) {
  LeagueState& s = State();
  s.game.Quarter = 4;
  s.game.GameClock = 0;
  // The scores are left level, so this is a tie that ends unseen, and the scoring count must grow
  // by one.
  s.game.ScoringCount = 3;
  CheckEndOfPeriod();
  EXPECT_EQ(s.play.GameOver, "Y");
  EXPECT_EQ(s.game.ScoringCount, 4);
}

TEST_F(PeriodsTest, SecondOvertimeAsksAgainWithoutDrawingAReceiver) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.game.NoShowFlag = "N";
  s.game.Quarter = 5;
  s.game.GameClock = 0;
  // The draw of a receiver belongs to the first overtime only. Starting with side 2 on offense and
  // an empty script, the sides and the phase must come through unchanged.
  s.game.OffenseTeam = 2;
  s.game.DefenseTeam = 1;
  s.game.PlayPhase = "OFFENSE";
  testing_draws::Script({});
  CheckEndOfPeriod();
  EXPECT_EQ(watch.screen.overtime_questions, 1);
  EXPECT_EQ(s.game.Quarter, 6);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.play.OvertimeStartFlag, "Y");
}

// Pro rules end the game on any lead. College rules wait for a pending try and for equal
// possessions: 1 and 1 ends it, 2 and 1 does not. With none counted yet the game goes on and the
// ball is placed at 25. A spot still at 40 means the ball was not touched.
TEST_F(PeriodsTest, FirstScoreEndsOvertime) {
  struct Case {
    const char* name;
    const char* rules_level;
    const char* phase;
    long visitor_possessions, home_possessions;
    const char* game_over;
    long ball_spot;
  } cases[] = {
      {"pro rules", "PRO", "OFFENSE", 0, 0, "Y", 40},
      {"college, try pending", "COLLEGE", "EXTRAPOINT", 1, 0, "N", 40},
      {"college, no possession counted", "COLLEGE", "OFFENSE", 0, 0, "N", 25},
      {"college, equal possessions", "COLLEGE", "OFFENSE", 1, 1, "Y", 40},
      {"college, the other side still to come", "COLLEGE", "OFFENSE", 2, 1, "N", 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartedGame();
    LeagueState& s = State();
    s.settings.RulesLevel = c.rules_level;
    s.game.Quarter = 5;
    // Time is left on the clock, so only the score can end the game here.
    s.game.GameClock = 500;
    s.game.BallSpot = 40;
    s.game.PlayPhase = c.phase;
    s.play.OvertimePossessions[1] = c.visitor_possessions;
    s.play.OvertimePossessions[2] = c.home_possessions;
    s.game.Score[1] = 24;
    s.game.Score[2] = 17;
    CheckEndOfPeriod();
    EXPECT_EQ(s.play.GameOver, c.game_over);
    EXPECT_EQ(s.game.BallSpot, c.ball_spot);
  }
}

TEST_F(PeriodsTest, TwoMinuteWarningFallsBackToTheDialogClock) {
  struct Case {
    const char* name;
    // All in seconds. The clock goes back up to the warning clock: 105 returns to 110. A warning
    // clock of 95 still gives 100, and one never set gives 119.
    long warning_clock, clock, expected;
  } cases[] = {
      {"dialog opened at 1:50, play ended at 1:45", 110, 105, 110},
      {"dialog opened at 1:35, play ended at 1:30", 95, 90, 100},
      {"no dialog, play ended at 1:30", 120, 90, 120},
      {"warning clock never set", 0, 90, 119},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartedGame();
    LeagueState& s = State();
    s.game.Quarter = 2;
    s.game.GameClock = c.clock;
    s.play.TwoMinuteWarningClock = c.warning_clock;
    testing_draws::AllOnes();
    CheckEndOfPeriod();
    EXPECT_EQ(s.game.GameClock, c.expected);
    // Indexed by quarter.
    EXPECT_EQ(s.play.TwoMinuteWarningGiven[2], "Y");
    // Seconds handed back are taken off the offense's possession: 105 less 110 books -5.
    EXPECT_DOUBLE_EQ(s.slots.TeamMiscRec[1].TimeOfPossession[3], c.clock - c.expected);
  }
}

TEST_F(PeriodsTest, NoTwoMinuteWarningUnderCollegeRulesOrTwice) {
  for (const char* level : {"COLLEGE", "PRO"}) {
    StartedGame();
    LeagueState& s = State();
    s.settings.RulesLevel = level;
    s.game.Quarter = 4;
    s.game.GameClock = 100;
    // The pro pass marks the warning of quarter 4 as already given, while the college pass needs
    // no mark. In both the clock must stay at 100.
    if (std::string(level) == "PRO") s.play.TwoMinuteWarningGiven[4] = "Y";
    CheckEndOfPeriod();
    EXPECT_EQ(s.play.TwoMinuteWarning, "N");
    EXPECT_EQ(s.game.GameClock, 100);
  }
}

// Adds a league folder on disk and every field a ticker record is built from, on top of the
// started game.
class TickerTest : public PeriodsTest {
 protected:
  void SetUp() override {
    PeriodsTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("zentor_ticker_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    LeagueState& s = State();
    s.sel.LeagueFolder = folder_.string();
    s.game.AutoplayOn = "Y";
    s.settings.TickerOn = "YES";
    // Slot 1 holds the visitors and slot 2 the home team, as the HomeTeam and VisitorTeam checks
    // below show.
    s.sel.SlotTeam[1] = 40;
    s.sel.SlotTeam[2] = 12;
    s.play.ScheduleIndex = 7;
    s.tables.ScheduleGames[7].GameWeek = 3;
    s.game.Quarter = 2;
    s.game.Score[1] = 10;
    s.game.Score[2] = 7;
    s.game.ScoringCount = 2;
    // Entry 2 matches ScoringCount, so this is the latest score and the text the record must
    // carry.
    s.game.ScoringSummary[2] = "2 BOS FG";
  }
  void TearDown() override {
    PeriodsTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path TickerPath() const { return folder_ / "TICKER"; }
  std::filesystem::path folder_;
};

TEST_F(TickerTest, RecordsTheThreeMomentsOfAQuarter) {
  LeagueState& s = State();
  // The clock runs down through one quarter. 700 and 450 lie outside the windows and must add
  // nothing; the other three each add one record.
  struct Step {
    long clock;
    Byte moment;  // 0: nothing written
  } steps[] = {{700, 0}, {605, 1}, {450, 0}, {331, 2}, {29, 3}};
  long written = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.clock);
    s.game.GameClock = step.clock;
    testing_draws::AllOnes();
    UpdateTicker();
    // Opened again for each step, so the count comes from the file and not from memory.
    RecordFile file(TickerPath(), kTickerRecordLength);
    if (step.moment == 0) {
      EXPECT_EQ(file.RecordCount(), written);
      continue;
    }
    ++written;
    EXPECT_EQ(s.play.TickerCount, written);
    // Records are numbered from 1, so the count is also the number of the newest one.
    const auto r = file.Read<TickerRecord>(written);
    EXPECT_EQ(r.Moment, step.moment);
    EXPECT_EQ(r.MomentCopy, step.moment);
    EXPECT_EQ(r.Quarter, 2);
    EXPECT_EQ(r.Week, 3);
    EXPECT_EQ(r.HomeTeam, 12);
    EXPECT_EQ(r.VisitorTeam, 40);
    EXPECT_EQ(r.ScheduleEntry, 7);
    EXPECT_EQ(r.ScoreLine.str(), "Boston 10 Denver 7");
    EXPECT_EQ(r.ScoringText.str(), "2 BOS FG");
  }
  RecordFile file(TickerPath(), kTickerRecordLength);
  // 605 seconds is 10:05, and 29 is 0:29 with the seconds kept at two digits.
  EXPECT_EQ(file.Read<TickerRecord>(1).ClockText.str(), "10:05");
  EXPECT_EQ(file.Read<TickerRecord>(3).ClockText.str(), "0:29");
}

// A window's upper bound is drawn each time the window is tested, also when the clock is
// below the window: the draws that follow in the game depend on it.
TEST_F(TickerTest, DrawsEveryUpperBoundItTests) {
  // 650 falls in the first window after one draw. 660 misses it and costs a second draw for the
  // next window. 29 also takes two, so the last window draws nothing, and 100 misses all three.
  struct Case {
    long clock;
    std::size_t draws;
    Byte moment;
    long count;
  } cases[] = {{650, 1, 1, 1}, {660, 2, 0, 0}, {320, 2, 2, 1}, {29, 2, 3, 1}, {100, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    std::filesystem::remove(TickerPath());
    // Clears the file and the marks between cases, so no earlier moment affects the result.
    State().play.TickerMark = State().play.TickerMarkCopy = 0;
    State().game.GameClock = c.clock;
    testing_draws::ScriptThenFree({{20, 45}, {1, 45}});
    UpdateTicker();
    // Counts the scripted draws used; a skipped draw would shift the ones that follow in a game.
    EXPECT_EQ(testing_random::ScriptConsumed(), c.draws);
    EXPECT_EQ(State().play.TickerMark, c.moment);
    EXPECT_EQ(State().play.TickerMarkCopy, c.moment);
    RecordFile file(TickerPath(), kTickerRecordLength);
    EXPECT_EQ(file.RecordCount(), c.count);
  }
}

TEST_F(TickerTest, WrittenOnlyDuringAutomaticPlay) {
  State().game.AutoplayOn = "N";
  State().game.GameClock = 605;
  UpdateTicker();
  // Without autoplay the file is not even created.
  EXPECT_FALSE(std::filesystem::exists(TickerPath()));
}

TEST_F(TickerTest, FullTickerOverwritesItsLastRecord) {
  { std::ofstream create(TickerPath(), std::ios::binary); }
  // Extends the empty file to its full length with zero bytes, which makes the ticker full without
  // writing the records one by one.
  std::filesystem::resize_file(TickerPath(), kTickerMaxRecords * kTickerRecordLength);
  State().game.GameClock = 20;
  UpdateTicker();
  EXPECT_EQ(State().play.TickerCount, kTickerMaxRecords);
  // The size must not grow: the new moment replaces the last record.
  EXPECT_EQ(std::filesystem::file_size(TickerPath()), kTickerMaxRecords * kTickerRecordLength);
  RecordFile file(TickerPath(), kTickerRecordLength);
  EXPECT_EQ(file.Read<TickerRecord>(kTickerMaxRecords).Moment, 3);
}

TEST_F(TickerTest, EndOfPeriodCheckWritesTheTicker) {
  State().game.GameClock = 25;
  CheckEndOfPeriod();
  RecordFile file(TickerPath(), kTickerRecordLength);
  EXPECT_EQ(file.RecordCount(), 1);
}

}  // namespace
}  // namespace zentor
