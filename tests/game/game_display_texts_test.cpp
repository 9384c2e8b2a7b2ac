/*
 * Fills the shared league state with two sides and a situation, calls the functions that word the
 * game screen, and compares their texts blank for blank. The functions take little or nothing as
 * arguments, so a test sets the fields of State() first and calls afterwards. The weather tests
 * also look at what the call leaves behind in the state. Since the state outlives a test, it is
 * reset both before and after.
 */
#include "game/game_display_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_codes.h"
#include "model/league_state.h"

namespace zentor {
namespace {

class DisplayTextsTest : public ::testing::Test {
 protected:
  // The reset comes first because it would wipe the names and the situation set below it. Side 1
  // has the ball, so in the ball texts HAR is the offense's own half and STO the half it attacks.
  void SetUp() override {
    ResetLeagueState();
    auto& s = State();
    s.slots.TeamRec[1].Abbreviation = "HAR";
    s.slots.TeamRec[1].Nickname = "Mariners";
    s.slots.TeamRec[1].City = "Harbor";
    s.slots.TeamRec[2].Abbreviation = "STO";
    s.slots.TeamRec[2].Nickname = "Masons";
    s.slots.TeamRec[2].City = "Stoneham";
    s.game.OffenseTeam = 1;
    s.game.DefenseTeam = 2;
    s.game.Down = 1;
    s.game.YardsToGo = 10;
  }
  void TearDown() override { ResetLeagueState(); }
};

TEST_F(DisplayTextsTest, DownDistanceAndBallSpotReadTheSituation) {
  struct Case {
    Long down, to_go, spot;
    const char* down_label;
    const char* offense_down;
    const char* ball_on;
    bool red;
  };
  // BallSpot counts the yards to the goal the offense attacks. Above 50 the ball is in its own
  // half and the label shows 100 minus the spot: 51 gives HAR 49, 99 gives HAR 1. Midfield names
  // no side. First and 8 at the 8 reads "Goal" because the line to gain is the goal line, and 0
  // yards to go reads "Inches". The pair 20 and 21 fixes the edge of the red zone, with 20 still
  // inside.
  const Case cases[] = {
      {1, 10, 50, "1st and 10", "1st  10", "Ball On:  50", false},
      {1, 10, 51, "1st and 10", "1st  10", "Ball On: HAR 49", false},
      {2, 7, 49, "2nd and 7", "2nd  7", "Ball On: STO 49", false},
      {1, 8, 8, "1st and Goal", "1st  Goal", "Ball On: STO 8", true},
      {3, 0, 35, "3rd and Inches", "3rd & Inches", "Ball On: STO 35", false},
      {4, 1, 20, "4th and 1", "4th  1", "Ball On: STO 20", true},
      {4, 1, 21, "4th and 1", "4th  1", "Ball On: STO 21", false},
      {2, 10, 99, "2nd and 10", "2nd  10", "Ball On: HAR 1", false},
  };
  auto& g = State().game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.down_label + std::string(" at ") + std::to_string(c.spot));
    g.Down = c.down;
    g.YardsToGo = c.to_go;
    g.BallSpot = c.spot;
    const DownDistanceTexts t = DownDistanceText();
    EXPECT_EQ(t.down, c.down_label);
    EXPECT_EQ(t.offense_down, c.offense_down);
    EXPECT_EQ(t.ball_on, c.ball_on);
    EXPECT_EQ(t.red_zone, c.red);
  }
}

// The fallback word must name the right half of the field: spot 70 lies in the offense's own half,
// 100 - 70 = 30, while spot 30 is already the opponent's 30.
TEST_F(DisplayTextsTest, AnEmptyAbbreviationGivesWayToAFallbackWord) {
  auto& s = State();
  s.slots.TeamRec[1].Abbreviation = "";
  s.slots.TeamRec[2].Abbreviation = "";
  s.game.BallSpot = 70;
  EXPECT_EQ(DownDistanceText().ball_on_offense, "Own 30");
  s.game.BallSpot = 30;
  EXPECT_EQ(DownDistanceText().ball_on_offense, "Opp 30");
}

// Seconds are padded to two digits and minutes are not: 545 is 9 x 60 + 5, so "9:05", and less
// than a minute still shows a leading 0.
TEST_F(DisplayTextsTest, ClockTextsHaveTwoDigitSeconds) {
  EXPECT_EQ(ClockText(545), "9:05");
  EXPECT_EQ(ClockText(600), "10:00");
  EXPECT_EQ(ClockText(9), "0:09");
  EXPECT_EQ(ClockText(0), "0:00");
}

// The same rating earns different grades on different ladders: 15 is an A for PassRush but a D+
// for RunDefense. Neighbouring values, 16 and 15 or 13 and 12, pin the exact step between two
// grades, so moving a limit by one fails here.
TEST_F(DisplayTextsTest, GradesFollowTheirLadders) {
  EXPECT_EQ(Grade(GradeLadder::PassRush, 16), "A+");
  EXPECT_EQ(Grade(GradeLadder::PassRush, 15), "A");
  EXPECT_EQ(Grade(GradeLadder::PassRush, 1), "F");
  EXPECT_EQ(Grade(GradeLadder::RunBlock, 13), "D-");
  EXPECT_EQ(Grade(GradeLadder::RunBlock, 12), "F");
  EXPECT_EQ(Grade(GradeLadder::RunDefense, 15), "D+");
  EXPECT_EQ(Grade(GradeLadder::RunDefense, 12), "D");
  EXPECT_EQ(Grade(GradeLadder::PassDefense, 45), "A+");
  EXPECT_EQ(Grade(GradeLadder::PassBlock, 33), "B");
}

TEST_F(DisplayTextsTest, TheWindMarkChangesWithTheQuartersAndTheToss) {
  auto& s = State();
  s.play.CoinTossWinner = 1;
  s.play.WindSetting = "10-20";
  s.play.WeatherSetting = "NONE";
  s.play.GameTemperature = 55;
  struct Case {
    Long quarter, offence;
    const char* mark;
  };
  // The toss winner, side 1, starts without the wind code and side 2 with it. The mark turns over
  // after the first quarter, stays as it is from the second to the third, and turns again for the
  // fourth. Side 2 has the wind in the fourth quarter and loses it in the fifth.
  const Case cases[] = {{1, 1, "-"}, {2, 1, WithWindCode}, {3, 1, WithWindCode}, {4, 1, "-"},
                        {1, 2, WithWindCode}, {2, 2, "-"}, {4, 2, WithWindCode}, {5, 2, "-"}};
  for (const Case& c : cases) {
    s.game.Quarter = c.quarter;
    s.game.OffenseTeam = c.offence;
    // This call has to come before the check of WindDirection, because it works out the mark and
    // stores it there as well as putting it in the text.
    const std::string text = WeatherText();
    EXPECT_EQ(s.play.WindDirection, c.mark) << "quarter " << c.quarter << " offence " << c.offence;
    EXPECT_EQ(text, std::string("55") + static_cast<char>(176) + " Fair  10-20" + c.mark + " ");
  }
}

TEST_F(DisplayTextsTest, ADomeLeavesNoWeatherOrWind) {
  auto& s = State();
  s.play.WindSetting = "Dome";
  s.play.WeatherSetting = " Dome";
  s.play.GameTemperature = 70;
  // The returned text is ignored; what counts is that the call clears both settings. The weather
  // value carries a leading blank and the wind value does not, and both must be recognised.
  WeatherText();
  EXPECT_EQ(s.play.WindSetting, "");
  EXPECT_EQ(s.play.WeatherSetting, "");
}

// Ties join the record only when there are some: 3-2 first, then 3-2-1. In the caption Stoneham
// has played no game and so gets no brackets.
TEST_F(DisplayTextsTest, RecordsShowOnlyOnceATeamHasPlayed) {
  auto& s = State();
  EXPECT_EQ(LineupTeamText(1), "Mariners");
  s.slots.TeamRec[1].Wins = 3;
  s.slots.TeamRec[1].Losses = 2;
  EXPECT_EQ(LineupTeamText(1), "Mariners 3-2");
  s.slots.TeamRec[1].Ties = 1;
  EXPECT_EQ(LineupTeamText(1), "Mariners 3-2-1");
  s.tables.GamePark.ParkName = "Harbor Field";
  s.tables.GamePark.ParkCity = "Harbor";
  EXPECT_EQ(GameCaption("W"), "Harbor(3-2-1) at Stoneham - Harbor Field  W");
  s.tables.GamePark.ParkName = "";
  s.tables.GamePark.ParkCity = "";
  // Without a stadium name the caption ends after the home city, and the "W" passed in is dropped
  // too.
  EXPECT_EQ(GameCaption("W"), "Harbor(3-2-1) at Stoneham");
}

// Two blanks part the nickname from the score for one digit as for two, and the label of side 2
// also opens with a blank.
TEST_F(DisplayTextsTest, ScoreLabelsKeepTheLeadingBlankOfTheScore) {
  auto& s = State();
  s.game.Score[1] = 14;
  s.game.Score[2] = 7;
  EXPECT_EQ(ScoreLabelText(1), "Mariners  14");
  EXPECT_EQ(ScoreLabelText(2), " Masons  7");
}

TEST_F(DisplayTextsTest, TheDriveLineWaitsForTheDrivesFirstPlay) {
  auto& p = State().play;
  EXPECT_EQ(DriveText(), "");
  p.DrivePlays = 6;
  p.DriveYards = 34;
  p.DriveSeconds = 221;
  // Plays, yards and time of the drive: 221 seconds are 3 x 60 + 41, hence 3:41.
  EXPECT_EQ(DriveText(), "Drive: 6-34  3:41");
}

TEST_F(DisplayTextsTest, TimeOutTipsNameChallengesOnlyWhenTheRulesHaveThem) {
  auto& s = State();
  s.game.TimeoutsLeft[1] = 2;
  s.game.ChallengesLeft[1] = 1;
  EXPECT_EQ(TimeoutText(1), "TO: 2");
  EXPECT_EQ(TimeoutTip(1), "  2 time-outs left   ");
  // ChallengesLeft was already 1 when the first tip left it out; the allowance in the rules
  // decides whether it is named.
  s.settings.RulesRec.ChallengesPerTeam = 2;
  EXPECT_EQ(TimeoutTip(1), "  2 time-outs left 1 challenges left  ");
}

TEST_F(DisplayTextsTest, EveryBoxScoreLineEndsInTheSameColumn) {
  auto& g = State().game;
  g.TeamPenalties[1] = 7;
  g.TeamPenaltyYards[1] = 65;
  g.TeamThirdDownConversions[2] = 11;
  g.TeamThirdDownAttempts[2] = 16;
  State().slots.TeamMiscRec[1].TimeOfPossession[3] = 1805;
  const auto lines = GameStatsLines();
  // A shorter list must stop the test here, as the checks below index up to lines[9].
  ASSERT_EQ(lines.size(), 10u);
  // The first side's figures end at column 17 and the second side's at column 23, whatever their
  // length: "7-65" and "0-0" are padded on the left. The possession figure of 1805 seconds becomes
  // 30:05.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 23u) << "'" << line << "'";
  EXPECT_EQ(lines[0], "              HAR   STO");
  EXPECT_EQ(lines[5], "Penalties    7-65   0-0");
  EXPECT_EQ(lines[7], "3rd Downs     0-0 11-16");
  EXPECT_EQ(lines[9], "Possession  30:05  0:00");
}

}  // namespace
}  // namespace zentor
