/*
 * Runs one finished play at a time through UpdatePlayStats and checks what it books: player
 * records, team totals, breakdowns by call, play log, scoring summary and live lines. A test
 * describes the play in the shared league state, makes the call and reads the same state back.
 * Side 1 has the ball and side 2 defends, so a result credited to index 2 belongs to the defence.
 * Bookings add to what is already there, so loops either run SetUp again for a fresh game or rely
 * on the running totals. Scripted draws are shared as well and are released around each test.
 */
#include "engine/play_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "coach/play_call.h"
#include "game_test_support.h"
#include "game_watchers.h"
#include "model/league_state.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

// Roster numbers of the test roster (both slots alike).
constexpr Long kQuarterback = 1, kRunner = 3, kWide = 6, kSecondWide = 7, kEnd = 20, kBacker = 26,
               kCorner = 30, kPunter = 37;

// Puts a started game with two filled rosters and a neutral play into the shared state. Tests
// override just the fields that matter to them, so a changed default here can alter many expected
// values.
class PlayStatisticsTest : public ::testing::Test {
 protected:
  // Also called directly by tests that loop over cases, since otherwise the previous case's
  // counters and score would carry over. It releases scripted draws first, so a script has to be
  // set after this call, not before it.
  void SetUp() override {
    testing_random::Release();
    testing_game::StartedGame();
    State().game.GameInProgress = "Y";
    testing_game::FillRoster(1);
    testing_game::FillRoster(2);
    LeagueState& s = State();
    // 545 seconds is 9 * 60 + 5, which the tests expect to see as 9:05 in the play stamp and in
    // the safety's summary line.
    s.game.GameClock = 545;
    // The passer is set for runs too; the bad pitch case depends on him being there.
    s.play.Passer = kQuarterback;
    s.play.PassResult = "";
    s.play.PenaltyOnPlay = "N";
    // These flags start at N so that a test has to switch on a hurry, drop, batted ball or bad
    // pitch before it can influence a booking.
    s.play.BadPitchFumble = s.play.BattedPass = s.play.HurryCredited = s.play.DroppedPass = "N";
    s.play.PositionMismatch = "N";
  }
  // Draws scripted by one test must not be left for the next one, even when the test did not use
  // them all.
  void TearDown() override { testing_random::Release(); }

  // Set 3 holds the current game; the usage tests fill set 1 with real-life figures and set 2 with
  // season figures. The result is a reference into the state, so tests can also preload counters
  // through it.
  static PlayerStatsRecord& Game(Long player, Long side) {
    return State().slots.PlayerStats(player, side, 3);
  }
  // Looks up the entry at the current play number, so it has to be read after the booking whose
  // text is wanted.
  static std::string PlayText() { return State().game.PlayLog[State().game.PlayNumber].PlayText.str(); }
  // A sweep by the runner for the yards, tackled by the linebacker, booked.
  static void BookSweep(Long yards) {
    // Leaves the pass result, penalty and flags as SetUp made them, so the play stays a plain run
    // unless the caller changes them first.
    LeagueState& s = State();
    s.game.PlayKind = 1;
    s.call.OffensePlayType = "SWEEP";
    s.play.BallCarrier = kRunner;
    s.play.PlayYards = yards;
    s.play.Tackler = kBacker;
    UpdatePlayStats();
  }
};

TEST_F(PlayStatisticsTest, RunIsBookedFieldByField) {
  LeagueState& s = State();
  BookSweep(12);

  const PlayerStatsRecord& runner = Game(kRunner, 1);
  EXPECT_EQ(runner.RushAttempts, 1);
  EXPECT_EQ(runner.RushYards, 12);
  // A single 12-yard run is at once the total, the longest run and a run of ten yards or more.
  EXPECT_EQ(runner.LongestRun, 12);
  EXPECT_EQ(runner.Runs10Plus, 1);
  EXPECT_EQ(runner.RushTouchdowns, 0);
  EXPECT_EQ(Game(kBacker, 2).Tackles, 1);
  EXPECT_EQ(Game(kBacker, 2).TacklesForLoss, 0);
  EXPECT_EQ(s.game.TeamRushAttempts[1], 1);
  EXPECT_EQ(s.game.TeamRushYards[1], 12);
  // Breakdowns are kept for the season (set 2) and the game (set 3), and one play must reach both.
  // A sweep is counted at run index 5, whereas the dive in the next run test lands at index 1.
  for (Long set = 2; set <= 3; ++set) {
    const PlayerAnalysisBRecord& b = s.slots.PlayerAnalysisB(kRunner, 1, set);
    EXPECT_EQ(b.RushesByCall[5], 1);
    EXPECT_EQ(b.RushYardsByCall[5], 12);
    EXPECT_EQ(b.GainingRunsByCall[5], 1);
  }
  // Everyone in the two lineups gets a game played, not just the runner and the tackler, so the
  // check walks all eleven places on both sides.
  for (Long place = 1; place <= 11; ++place) {
    EXPECT_EQ(Game(s.slots.OffenseLineups(1, place, 1), 1).GamesPlayed, 1);
    EXPECT_EQ(Game(s.slots.DefenseLineups(2, place, 1), 2).GamesPlayed, 1);
  }
  EXPECT_EQ(s.play.FirstDownMade, "Y");
  EXPECT_EQ(s.play.DrivePlays, 1);
  EXPECT_EQ(s.play.DriveYards, 12);
  EXPECT_EQ(s.settings.SeasonUsageRule, "YES");
  EXPECT_EQ(PlayText(), "BOS Runner 12");
  // The stamp is padded to five characters, hence the leading blank before a one-digit minute.
  EXPECT_EQ(s.play.PlayClockStamp, " 9:05");
}

// The log line opens with the offence's abbreviation as its record holds it: trailing blanks and
// zero bytes dropped, a zero byte inside read as a blank.
TEST_F(PlayStatisticsTest, LogLineReadsTheAbbreviationAsItsRecordHoldsIt) {
  // The bytes are a bare three-character field without a terminator, so they must not be handled
  // as a C string.
  struct Case {
    const char bytes[3];
    const char* line;
  };
  const Case cases[] = {
      {{'B', 'O', 'S'}, "BOS Runner 12"},
      {{'N', 'Y', ' '}, "NY Runner 12"},
      {{'N', 'Y', '\0'}, "NY Runner 12"},
      {{'N', '\0', 'Y'}, "N Y Runner 12"},
  };
  for (const Case& c : cases) {
    SetUp();
    LeagueState& s = State();
    // Copying by count carries a zero byte in the middle or at the end into the record; a string
    // copy would stop at it.
    std::copy(c.bytes, c.bytes + 3, s.slots.TeamRec[1].Abbreviation.bytes);
    BookSweep(12);
    EXPECT_EQ(PlayText(), c.line) << c.line;
  }
}

// The sign differs by owner: the runner's yards fall by 3 while the tackler is credited with a
// positive 3. The carry still counts in the breakdown, but not as a gaining run.
TEST_F(PlayStatisticsTest, LossOnARunIsTheTacklersAndCountsAgainstTheRunner) {
  LeagueState& s = State();
  s.game.PlayKind = 1;
  s.call.OffensePlayType = DiveCode;
  s.play.BallCarrier = kRunner;
  s.play.PlayYards = -3;
  s.play.Tackler = kEnd;
  UpdatePlayStats();
  EXPECT_EQ(Game(kEnd, 2).TacklesForLoss, 1);
  EXPECT_EQ(Game(kEnd, 2).TackleForLossYards, 3);
  EXPECT_EQ(Game(kRunner, 1).RushYards, -3);
  EXPECT_EQ(s.slots.PlayerAnalysisB(kRunner, 1, 3).GainingRunsByCall[1], 0);
  EXPECT_EQ(s.slots.PlayerAnalysisB(kRunner, 1, 3).RushesByCall[1], 1);
}

// One pass is booked at the index of its call and again for third down and for the fourth quarter.
// Breakdown entries therefore overlap and must not be added up to get a passer's total.
TEST_F(PlayStatisticsTest, CompletionOnThirdDownInTheFourthIsAnalysedThreeTimes) {
  LeagueState& s = State();
  s.game.PlayKind = 2;
  s.game.Down = 3;
  s.game.Quarter = 4;
  s.call.OffensePlayType = "LONG";
  s.play.PassResult = "C";
  s.play.BallCarrier = kWide;
  s.play.PlayYards = 25;
  // Of the 25 yards, 15 are in the air, which leaves 25 - 15 = 10 yards after the catch.
  s.play.PassAirYards = 15;
  s.play.Tackler = kCorner;
  UpdatePlayStats();

  const PlayerStatsRecord& passer = Game(kQuarterback, 1);
  EXPECT_EQ(passer.PassAttempts, 1);
  EXPECT_EQ(passer.PassCompletions, 1);
  EXPECT_EQ(passer.PassingYards, 25);
  EXPECT_EQ(passer.LongestPass, 25);
  EXPECT_EQ(passer.Completions25Plus, 1);
  const PlayerStatsRecord& target = Game(kWide, 1);
  EXPECT_EQ(target.PassTargets, 1);
  EXPECT_EQ(target.Receptions, 1);
  EXPECT_EQ(target.ReceivingYards, 25);
  EXPECT_EQ(target.YardsAfterCatch, 10);
  EXPECT_EQ(target.LongestReception, 25);
  EXPECT_EQ(target.Receptions25Plus, 1);
  EXPECT_EQ(Game(kCorner, 2).Tackles, 1);
  EXPECT_EQ(s.game.TeamPassAttempts[1], 1);
  EXPECT_EQ(s.game.TeamPassCompletions[1], 1);
  EXPECT_EQ(s.game.TeamPassYards[1], 25);
  EXPECT_EQ(PlayText(), "BOS Starter-Wide1 25");
  // Index 4 belongs to the LONG call; 7 and 8 are the two extra bookings for the down and the
  // quarter. Passer and receiver use the same indexes.
  for (long index : {4, 7, 8}) {
    SCOPED_TRACE(index);
    const PlayerAnalysisARecord& a = s.slots.PlayerAnalysisA(kQuarterback, 1, 3);
    EXPECT_EQ(a.PassAttemptsByCall[index], 1);
    EXPECT_EQ(a.CompletionsByCall[index], 1);
    EXPECT_EQ(a.PassYardsByCall[index], 25);
    const PlayerAnalysisBRecord& b = s.slots.PlayerAnalysisB(kWide, 1, 3);
    EXPECT_EQ(b.TargetsByCall[index], 1);
    EXPECT_EQ(b.ReceptionsByCall[index], 1);
    EXPECT_EQ(b.ReceivingYardsByCall[index], 25);
  }
  EXPECT_EQ(s.slots.PlayerAnalysisA(kQuarterback, 1, 2).PassAttemptsByCall[4], 1);
  // Index 3 is where a MEDIUM pass goes, so it has to stay empty here.
  EXPECT_EQ(s.slots.PlayerAnalysisA(kQuarterback, 1, 3).PassAttemptsByCall[3], 0);
}

// A pass whose passer ran is booked like every pass, at each of its indexes, and each booking
// is his run at run index 7 ("any other run and a pass play with result R").
TEST_F(PlayStatisticsTest, PasserWhoRanIsBookedForEachBreakdownAtRunIndexSeven) {
  // The expected bookings are 1, plus 1 on third down, plus 1 in the fourth quarter. Third down in
  // the second quarter gives 2, and third down in the fourth gives 3.
  struct Case {
    long down, quarter, bookings;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{3, 2, 2}, Case{2, 4, 2}, Case{3, 4, 3}}) {
    SetUp();
    LeagueState& s = State();
    s.game.PlayKind = 2;
    s.game.Down = c.down;
    s.game.Quarter = c.quarter;
    s.call.OffensePlayType = "SHORT";
    s.play.PassResult = "R";
    s.play.BallCarrier = kQuarterback;
    s.play.PlayYards = 6;
    UpdatePlayStats();
    for (long set = 2; set <= 3; ++set) {
      const PlayerAnalysisBRecord& b = s.slots.PlayerAnalysisB(kQuarterback, 1, set);
      EXPECT_EQ(b.RushesByCall[7], c.bookings) << c.down << " " << c.quarter;
      // The yards repeat with every booking: with three bookings the 6-yard run shows as 18 at
      // this index.
      EXPECT_EQ(b.RushYardsByCall[7], 6 * c.bookings) << c.down << " " << c.quarter;
      // Index 2 is the SHORT call's pass index and 8 one of the extra pass indexes; neither may be
      // used for the run.
      EXPECT_EQ(b.RushesByCall[2] + b.RushesByCall[8], 0);
    }
  }
}

// The first receiver keeps the 12 air yards and the second gets the remaining 30 - 12 = 18. The
// passer is credited with all 30, so his yards still equal the receivers' sum.
TEST_F(PlayStatisticsTest, HookAndLadderSplitsTheYardsWithTheSecondReceiver) {
  LeagueState& s = State();
  s.game.PlayKind = 2;
  s.call.OffensePlayType = "MEDIUM";
  s.call.PassModifier = HookAndLadderRoute;
  s.play.PassResult = "C";
  s.play.BallCarrier = kWide;
  s.play.SecondReceiver = kSecondWide;
  s.play.PlayYards = 30;
  s.play.PassAirYards = 12;
  UpdatePlayStats();
  EXPECT_EQ(Game(kWide, 1).ReceivingYards, 12);
  EXPECT_EQ(Game(kSecondWide, 1).ReceivingYards, 18);
  EXPECT_EQ(Game(kQuarterback, 1).PassingYards, 30);
}

// The rules level decides where the lost yards go. COLLEGE makes the sack a rush of -7 for the
// passer and the team; PRO leaves rushing alone and adds 7 to the team's sack yards. Under both it
// is a sack taken and no pass attempt.
TEST_F(PlayStatisticsTest, SackByRules) {
  for (const char* level : {"PRO", "COLLEGE"}) {
    SCOPED_TRACE(level);
    SetUp();
    LeagueState& s = State();
    s.settings.RulesLevel = level;
    s.game.PlayKind = 2;
    s.call.OffensePlayType = "SHORT";
    s.play.PassResult = "K";
    // A receiver is named on purpose: on a sack he must not be charged with a target.
    s.play.BallCarrier = kWide;
    s.play.PickedDefender = kEnd;
    s.play.PlayYards = -7;
    // The hurry is credited to the same end who gets the sack, so the check on his hurries below
    // shows that the sack takes precedence.
    s.play.HurryCredited = "Y";
    s.play.PassRusher = kEnd;
    UpdatePlayStats();
    const bool college = std::string(level) == "COLLEGE";
    const PlayerStatsRecord& passer = Game(kQuarterback, 1);
    EXPECT_EQ(passer.TimesSacked, 1);
    EXPECT_EQ(passer.PassAttempts, 0);
    EXPECT_EQ(passer.RushAttempts, college ? 1 : 0);
    EXPECT_EQ(passer.RushYards, college ? -7 : 0);
    EXPECT_EQ(s.game.TeamSackYardsLost[1], college ? 0 : 7);
    EXPECT_EQ(s.game.TeamRushYards[1], college ? -7 : 0);
    EXPECT_EQ(s.game.TeamTimesSacked[1], 1);
    const PlayerStatsRecord& sacker = Game(kEnd, 2);
    EXPECT_EQ(sacker.Sacks, 1);
    EXPECT_EQ(sacker.Tackles, 1);
    EXPECT_EQ(sacker.SackYardsTotal, 7);
    EXPECT_EQ(sacker.Hurries, 0);  // a sack is no hurry
    EXPECT_EQ(Game(kWide, 1).PassTargets, 0);
    EXPECT_EQ(s.slots.PlayerAnalysisA(kQuarterback, 1, 3).SacksByCall[2], 1);
    EXPECT_EQ(PlayText(), "BOS sacked by End1 -7");
  }
}

TEST_F(PlayStatisticsTest, InterceptionIsATurnoverAndTheThirdSendsANote) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  // The state is kept between rounds, so the totals build up: returns of 10, 20 and 30 yards give
  // 60 in all with a longest of 30.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    s.game.PlayKind = 2;
    s.call.OffensePlayType = "MEDIUM";
    s.play.PassResult = "I";
    s.play.BallCarrier = kWide;
    s.play.PassDefender = kCorner;
    s.play.InterceptionReturnYardage = 10 * n;
    s.play.PlayYards = 0;
    // Set again in every round so that the zero expected afterwards proves that the turnover ended
    // the drive.
    s.play.DrivePlays = 4;
    UpdatePlayStats();
    EXPECT_EQ(Game(kQuarterback, 1).InterceptionsThrown, n);
    EXPECT_EQ(Game(kQuarterback, 1).PassAttempts, n);
    EXPECT_EQ(Game(kCorner, 2).Interceptions, n);
    EXPECT_EQ(s.game.TeamTurnovers[1], n);
    EXPECT_EQ(s.game.TeamInterceptionsThrown[1], n);
    EXPECT_EQ(s.play.DrivePlays, 0);
    EXPECT_EQ(s.play.LineupChanged, "Y");
    // The note goes out exactly when the count reaches three, not after the first or second
    // interception.
    EXPECT_EQ(watch.net.live_lines.size(), n == 3 ? 1u : 0u);
  }
  EXPECT_EQ(Game(kCorner, 2).InterceptionReturnYardsTotal, 60);
  EXPECT_EQ(Game(kCorner, 2).LongestInterceptionReturn, 30);
  EXPECT_EQ(s.game.TeamInterceptionReturnYards[2], 60);
  EXPECT_EQ(Game(kWide, 1).PassTargets, 3);
  EXPECT_EQ(s.slots.PlayerAnalysisA(kQuarterback, 1, 3).InterceptionsByCall[3], 3);
  EXPECT_EQ(PlayText(), "BOS Starter int Corner1");
  EXPECT_EQ(watch.net.live_lines[0], "BOS Starter 3 interceptions");
}

// A dropped ball is still an attempt for the passer and a target for the receiver. The drop and
// the defender's deflection are booked side by side; one does not cancel the other.
TEST_F(PlayStatisticsTest, IncompletionAndDrop) {
  LeagueState& s = State();
  s.game.PlayKind = 2;
  s.call.OffensePlayType = "SCREEN";
  s.play.PassResult = "X";
  s.play.BallCarrier = kWide;
  s.play.DroppedPass = "Y";
  s.play.PassDeflected = 1;
  s.play.Deflector = kCorner;
  UpdatePlayStats();
  EXPECT_EQ(Game(kQuarterback, 1).PassAttempts, 1);
  EXPECT_EQ(Game(kQuarterback, 1).PassCompletions, 0);
  EXPECT_EQ(Game(kWide, 1).Drops, 1);
  EXPECT_EQ(Game(kWide, 1).PassTargets, 1);
  EXPECT_EQ(Game(kCorner, 2).PassesDefensed, 1);
  EXPECT_EQ(s.game.TeamPassAttempts[1], 1);
  EXPECT_EQ(s.slots.PlayerAnalysisB(kWide, 1, 3).TargetsByCall[1], 1);
  EXPECT_EQ(PlayText(), "BOS Starter-Wide1 inc");
}

// A touchdown books its six points at once, but its live line is only stored in LiveUpdateLine and
// nothing goes out yet. The summary entry likewise has no clock or score at this point, unlike the
// entry of a safety.
TEST_F(PlayStatisticsTest, TouchdownsScoreAndWaitForTheTryToBeSent) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.game.Quarter = 2;
  s.game.PlayKind = 2;
  // The ball spot counts the yards to the goal line, so a gain of 18 from 18 just reaches it.
  s.game.BallSpot = 18;
  s.call.OffensePlayType = "MEDIUM";
  s.play.PassResult = "C";
  s.play.BallCarrier = kWide;
  s.play.PlayYards = 18;
  s.play.PassAirYards = 18;
  s.play.TouchdownFlag = "Y";
  s.play.FumbleResult = "Y";  // drawn, but the ball crossed the goal line first
  s.play.Tackler = kCorner;
  UpdatePlayStats();
  EXPECT_EQ(s.play.FumbleResult, "N");
  EXPECT_EQ(Game(kQuarterback, 1).Fumbles, 0);
  EXPECT_EQ(s.game.Score[1], 6);
  // Period points are addressed by quarter first and side second.
  EXPECT_EQ(s.game.PeriodPoints(2, 1), 6);
  EXPECT_EQ(s.game.ScoringCount, 1);
  EXPECT_EQ(s.game.ScoringSummary[1], "2 BOS Starter 18 yd pass to Wide1");
  EXPECT_EQ(Game(kQuarterback, 1).PassingTouchdowns, 1);
  EXPECT_EQ(Game(kWide, 1).ReceivingTouchdowns, 1);
  EXPECT_EQ(s.game.TeamPassTouchdowns[1], 1);
  // Nobody stopped the play, so the named tackler gets no tackle.
  EXPECT_EQ(Game(kCorner, 2).Tackles, 0);
  EXPECT_EQ(s.slots.PlayerAnalysisA(kQuarterback, 1, 3).PassTouchdownsByCall[3], 1);
  EXPECT_EQ(s.net.LiveUpdateLine, "BOS Starter 18 yd pass to Wide1");
  EXPECT_TRUE(watch.net.live_lines.empty());
  EXPECT_EQ(PlayText(), "BOS Starter-Wide1 18 TD");
}

// No try follows a safety, so its line is sent at once and its summary entry is already complete
// with clock and score. The points and the credit both go to side 2, although side 1 had the ball.
TEST_F(PlayStatisticsTest, SafetyScoresTwoForTheDefense) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  s.game.PlayKind = 1;
  // From 98 yards out, a loss of 3 puts the ball at 101, behind the offence's own goal line at
  // 100.
  s.game.BallSpot = 98;
  s.call.OffensePlayType = DiveCode;
  s.play.BallCarrier = kRunner;
  s.play.PlayYards = -3;
  s.play.SafetyFlag = "Y";
  s.play.Tackler = kBacker;
  UpdatePlayStats();
  EXPECT_EQ(s.game.Score[2], 2);
  EXPECT_EQ(s.game.PeriodPoints(1, 2), 2);
  EXPECT_EQ(Game(kBacker, 2).Safeties, 1);
  ASSERT_EQ(s.game.ScoringCount, 1);
  const std::string& line = s.game.ScoringSummary[1];
  // The text with its clock fills the first 28 characters (23 + 5), blanks follow, and the score
  // ends the line: two blanks and 0-2 occupy positions 74 to 78, which makes 79 in all.
  ASSERT_EQ(line.size(), 75u + 4u);
  EXPECT_EQ(line.substr(0, 28), "1 DEN safety by Backer1 9:05");
  EXPECT_EQ(line.substr(74), "  0-2");
  EXPECT_EQ(s.game.PlayLog[1].ScoreAfterPlay.str(), "0-2");
  ASSERT_EQ(watch.net.live_lines.size(), 1u);
  EXPECT_EQ(watch.net.live_lines[0], "DEN safety by Backer1");
}

// The fumble is charged to whoever held the ball: the runner, the quarterback on a bad pitch or
// with pass result K, and the receiver once the pass is complete. Who recovers it decides whether
// it is also a turnover.
TEST_F(PlayStatisticsTest, FumblesByWhoHadTheBall) {
  struct Case {
    const char* name;
    long kind;
    const char* result;
    const char* bad_pitch;
    const char* recovery;
    Long fumbler;
  } cases[] = {
      {"runner fumbles, own side recovers", 1, "", "N", "O", kRunner},
      {"bad pitch is the quarterback's", 1, "", "Y", "D", kQuarterback},
      {"incompletion: the passer's", 2, "K", "N", "D", kQuarterback},
      {"after a catch: the receiver's", 2, "C", "N", "D", kWide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LeagueState& s = State();
    s.game.PlayKind = c.kind;
    s.call.OffensePlayType = c.kind == 1 ? "PITCH" : "SHORT";
    s.play.PassResult = c.result;
    s.play.BallCarrier = c.kind == 1 ? kRunner : kWide;
    s.play.PickedDefender = kEnd;
    s.play.PlayYards = 4;
    s.play.PassAirYards = 4;
    s.play.BadPitchFumble = c.bad_pitch;
    s.play.FumbleResult = c.recovery;
    const Long recovering_side = std::string(c.recovery) == "O" ? 1 : 2;
    // The recoverer has to come from the side that gets the ball, because his record is looked up
    // on that side.
    s.play.FumbleRecoverer = recovering_side == 1 ? kSecondWide : kBacker;
    s.play.DrivePlays = 5;
    s.slots.OffenseLineups(1, 6, 1) = kQuarterback;
    // Has to follow SetUp, which releases whatever was scripted for the previous case.
    testing_draws::Script({{4, 4}});  // the second-receiver test
    UpdatePlayStats();
    EXPECT_EQ(Game(c.fumbler, 1).Fumbles, 1);
    EXPECT_EQ(s.game.TeamFumbles[1], 1);
    EXPECT_EQ(Game(s.play.FumbleRecoverer, recovering_side).FumblesRecovered, 1);
    EXPECT_EQ(s.game.TeamTurnovers[1], recovering_side == 2 ? 1 : 0);
    // If the offence keeps the ball, the play itself counts and 5 becomes 6; if it loses the ball,
    // the drive count goes back to 0. The lineup is marked as changed either way.
    EXPECT_EQ(s.play.DrivePlays, recovering_side == 2 ? 0 : 6);
    EXPECT_EQ(s.play.LineupChanged, "Y");
  }
}

// With a recovery by D, the touchdown flag means the defence scored: the runner gets no rushing
// touchdown and the recoverer gets a fumble touchdown. Offence and defence then change places, so
// code running after this booking must read the sides anew.
TEST_F(PlayStatisticsTest, FumbleReturnedForATouchdownSwapsTheSides) {
  LeagueState& s = State();
  s.game.PlayKind = 1;
  s.call.OffensePlayType = "SWEEP";
  s.play.BallCarrier = kRunner;
  s.play.PlayYards = 2;
  s.play.FumbleResult = "D";
  s.play.FumbleRecoverer = kBacker;
  s.play.FumbleReturnYards = 45;
  s.play.TouchdownFlag = "Y";
  testing_draws::Script({{1, 4}});
  UpdatePlayStats();
  EXPECT_EQ(s.game.Score[2], 6);
  EXPECT_EQ(Game(kBacker, 2).FumbleTouchdowns, 1);
  EXPECT_EQ(Game(kRunner, 1).RushTouchdowns, 0);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.DefenseTeam, 1);
  EXPECT_EQ(s.game.ScoringSummary[1], "1 DEN Backer1 45 yd fumble return fumble recovery");
}

// The punter takes the blocked punt in his record, while the score goes through the same path as a
// fumble return, including the change of sides.
TEST_F(PlayStatisticsTest, BlockedPuntReturnedForATouchdownKeepsTheDriveCounters) {
  LeagueState& s = State();
  s.game.PlayKind = 3;
  s.call.OffensePlayType = "PUNTDEEP";
  s.slots.SpecialSlot2[1] = kPunter;
  s.play.BallCarrier = kPunter;
  s.play.PuntResult = "BK";
  s.play.FumbleResult = "D";
  s.play.FumbleRecoverer = kBacker;
  s.play.TouchdownFlag = "Y";
  s.play.DrivePlays = 3;
  testing_draws::Script({{1, 4}});
  UpdatePlayStats();
  EXPECT_EQ(Game(kPunter, 1).PuntsBlocked, 1);
  EXPECT_EQ(Game(kBacker, 2).FumbleTouchdowns, 1);
  EXPECT_EQ(s.game.Score[2], 6);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  // The recovery itself is a turnover that clears the drive; the touchdown does not again.
  EXPECT_EQ(s.play.DrivePlays, 0);
  // No return yards were set, so the entry names just the recovery, without the yardage part that
  // the 45-yard return has.
  EXPECT_EQ(s.game.ScoringSummary[1], "1 DEN Backer1 fumble recovery");
}

// The three passes run on one state, so the passer's line grows from play to play and an already
// announced mark can be told from a new one.
TEST_F(PlayStatisticsTest, MilestonesAreSentOnceAndNeverOnATouchdown) {
  testing_watch::Watchers watch;
  LeagueState& s = State();
  Game(kQuarterback, 1).PassingYards = 190;
  Game(kQuarterback, 1).PassAttempts = 15;
  Game(kQuarterback, 1).PassCompletions = 10;
  Game(kQuarterback, 1).PassingTouchdowns = 1;
  auto complete = [&](long yards, const char* touchdown) {
    s.game.PlayKind = 2;
    s.game.BallSpot = 60;
    s.call.OffensePlayType = "SHORT";
    s.play.PassResult = "C";
    s.play.BallCarrier = kWide;
    s.play.PlayYards = yards;
    s.play.PassAirYards = yards;
    s.play.TouchdownFlag = touchdown;
    UpdatePlayStats();
  };
  complete(12, "N");
  // 190 + 12 takes the passer to 202, past 200. The line counts this pass too: 15 + 1 attempts, 10
  // + 1 completions.
  ASSERT_EQ(watch.net.live_lines.size(), 1u);
  EXPECT_EQ(watch.net.live_lines[0], "BOS Starter 16-11-202 1 TD");
  complete(5, "N");
  // 207 yards is still past 200, but that mark has already been announced.
  EXPECT_EQ(watch.net.live_lines.size(), 1u);
  s.game.BallSpot = 10;
  // The next 10 yards bring him to 300, but they come on a touchdown, so the number of sent lines
  // must stay at one.
  Game(kQuarterback, 1).PassingYards = 290;
  complete(10, "Y");
  EXPECT_EQ(watch.net.live_lines.size(), 1u);
}

TEST_F(PlayStatisticsTest, PenaltyAddedToThePlayIsWrittenIntoItsText) {
  LeagueState& s = State();
  s.game.PlayKind = 1;
  s.call.OffensePlayType = "SWEEP";
  s.play.BallCarrier = kRunner;
  s.play.PlayYards = 6;
  s.play.PenaltyOnPlay = "Y";
  s.play.PenaltyAddedToPlay = "Y";
  s.play.PenaltyYards = 15;
  s.play.PenaltyText = "Face mask";
  UpdatePlayStats();
  // The run's 6 yards and the 15 penalty yards stay separate in the text. The penalty's name is
  // cut after its first four letters, and the line ends at 24 characters.
  EXPECT_EQ(PlayText(), "BOS Runner 6 pen 15(Face");
}

// Counters stop at a limit instead of wrapping. Tackles stop at 250, below what a byte can hold,
// and long runs at 255. Rushing yards would become 32760 + 40 = 32800 and are held at 32767, the
// largest signed 16-bit value.
TEST_F(PlayStatisticsTest, CountersSaturateAtTheirLimits) {
  Game(kBacker, 2).Tackles = 250;
  Game(kRunner, 1).Runs10Plus = 255;
  Game(kRunner, 1).RushYards = 32760;
  BookSweep(40);
  EXPECT_EQ(Game(kBacker, 2).Tackles, 250);
  EXPECT_EQ(Game(kRunner, 1).Runs10Plus, 255);
  EXPECT_EQ(Game(kRunner, 1).RushYards, 32767);
}

TEST_F(PlayStatisticsTest, RushingUsageOnlyRises) {
  LeagueState& s = State();
  s.settings.SeasonUsageRule = "YES";
  // A stored level n stands for 1 + n * 0.05, so 2, 4 and 8 are read as the ratios noted beside
  // them.
  s.settings.RulesRec.SeasonUsageLevels[1] = 2;  // 1.10
  s.settings.RulesRec.SeasonUsageLevels[2] = 4;  // 1.20
  s.settings.RulesRec.SeasonUsageLevels[3] = 8;  // 1.40
  s.slots.RealLifeScale[1] = 1;
  s.slots.PlayerStats(kRunner, 1, 1).RushAttempts = 100;
  s.slots.PlayerStats(kRunner, 1, 2).RushAttempts = 105;
  // The play is booked before usage is worked out, so the ratio already uses 11 carries.
  Game(kRunner, 1).RushAttempts = 10;
  s.game.PlayKind = 1;
  s.call.OffensePlayType = "SWEEP";
  s.play.BallCarrier = kRunner;
  s.play.PlayYards = 3;
  UpdatePlayStats();
  // 1.0001 * (11 + 105) / 101 = 1.149: above 1.10, below 1.20.
  EXPECT_EQ(s.slots.PlayerFatigue2(kRunner, 1), 1);
  // The ratio is now about 1.16 and still earns level 1 only; the higher level already set has to
  // survive.
  s.slots.PlayerFatigue2(kRunner, 1) = 2;
  UpdatePlayStats();
  EXPECT_EQ(s.slots.PlayerFatigue2(kRunner, 1), 2);
  // A runner with almost no real-life carries is worn out at once.
  s.slots.PlayerStats(kRunner, 1, 1).RushAttempts = 9;
  UpdatePlayStats();
  EXPECT_EQ(s.slots.PlayerFatigue2(kRunner, 1), 3);
  // Exhibition games never apply the season rule.
  s.game.GameKind = "E";
  // The real-life carries are still 9, which gave level 3 just before, so a result of 0 can only
  // come from the game kind.
  s.slots.PlayerFatigue2(kRunner, 1) = 0;
  UpdatePlayStats();
  EXPECT_EQ(s.slots.PlayerFatigue2(kRunner, 1), 0);
}

// Both rules on: the game rule's level replaces the season rule's, and only the level the
// runner had before the play is kept as a floor.
TEST_F(PlayStatisticsTest, GameUsageRuleOverwritesTheSeasonRule) {
  // Starting from 0 shows that the season's level 3 does not survive; starting from 2 shows that
  // the game rule's level 1 does not lower what the runner already had.
  struct Case {
    Byte before;
    Byte expected;
  } cases[] = {{0, 1}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    LeagueState& s = State();
    s.settings.SeasonUsageRule = "YES";
    s.settings.GameUsageRule = "YES";
    s.settings.RulesRec.SeasonUsageLevels[1] = s.settings.RulesRec.SeasonUsageLevels[2] =
        s.settings.RulesRec.SeasonUsageLevels[3] = 0;  // season level 3 above 1.00
    // Game levels use another base than season levels: a stored n stands for 0.10 + n * 0.05. The
    // ratio of 0.109 therefore passes the first level but not the second.
    s.settings.RulesRec.GameUsageLevels[1] = 0;        // 0.10
    s.settings.RulesRec.GameUsageLevels[2] = 1;        // 0.15
    s.settings.RulesRec.GameUsageLevels[3] = 2;        // 0.20
    s.slots.RealLifeScale[1] = 1;
    s.slots.PlayerStats(kRunner, 1, 1).RushAttempts = 100;
    s.slots.PlayerStats(kRunner, 1, 1).GamesPlayed = 16;
    s.slots.PlayerStats(kRunner, 1, 2).RushAttempts = 105;
    // SetUp is not run between these cases, so the carries and the fatigue level that the previous
    // booking changed are put back by hand.
    Game(kRunner, 1).RushAttempts = 10;
    s.slots.PlayerFatigue2(kRunner, 1) = c.before;
    s.game.PlayKind = 1;
    s.call.OffensePlayType = "SWEEP";
    s.play.BallCarrier = kRunner;
    s.play.PlayYards = 3;
    UpdatePlayStats();
    // Season: 1.0001 * 116 / 101 = 1.149, level 3; game: 11 / 101 = 0.109, level 1.
    EXPECT_EQ(s.slots.PlayerFatigue2(kRunner, 1), c.expected);
  }
}

}  // namespace
}  // namespace zentor
