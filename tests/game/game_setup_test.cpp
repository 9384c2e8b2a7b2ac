/*
 * Follows the set-up of a game from the team grids through the choice of two teams to the
 * confirmed game preferences. PrepareSelectedGame turns the selected teams into a loaded game, and
 * ConfirmGameSetup then applies the choices on coaches, zoom, speed and toss. Both work on the
 * shared league state, so the tests prepare its fields, make the call and read the result there.
 * The grid, caption and zoom list tests need no league; the others open the fixture league from a
 * folder.
 */
#include "game/game_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/end_of_game.h"
#include "game/league_game.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/table_records.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// Grids and tabs are not numbered alike: rows and tabs start at 0, grids at 1. On the first tab
// grids 1 to 6 hold 8 teams each, but grid 4 follows grid 1 in team order, so it starts at 9 and
// grid 2 at 17. Grids 7 to 9 hold 12 each and end at 84. The second tab goes straight on in
// twelves: grid 9, row 11 is 85 + 8 x 12 + 11 = 192.
TEST(TeamGridTest, RowsGiveTheTeamNumbersOfTheirGrids) {
  struct Case {
    long tab, grid, row, team;
  };
  const Case cases[] = {
      {0, 1, 0, 1},   {0, 4, 0, 9},  {0, 2, 0, 17}, {0, 6, 7, 48},   {0, 7, 0, 49},
      {0, 9, 11, 84}, {1, 1, 0, 85}, {1, 2, 0, 97}, {1, 9, 11, 192},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TeamOfGridRow(c.tab, c.grid, c.row), c.team) << c.tab << "/" << c.grid << "/" << c.row;
  EXPECT_EQ(TeamGridTeams(0, 1).size(), 8u);
  EXPECT_EQ(TeamGridTeams(0, 8).size(), 12u);
  EXPECT_EQ(TeamGridTeams(1, 3).size(), 12u);
}

// Three separate mappings have to agree here: the teams of a grid, the division of a team and the
// division of a grid. Renumbering one of them alone would put teams under the wrong caption.
TEST(TeamGridTest, EveryGridShowsTheDivisionItsCaptionNames) {
  // The caption over each grid (DivisionOfGrid) names the division of every team in the grid.
  for (long tab = 0; tab <= 1; ++tab) {
    for (long grid = 1; grid <= kTeamGrids; ++grid) {
      for (long team : TeamGridTeams(tab, grid))
        EXPECT_EQ(DivisionOfTeam(team), DivisionOfGrid(tab, grid)) << "tab " << tab << " grid " << grid;
    }
  }
}

// The blanks that pad the name are cut off. A single tie is enough to count as having played, so
// 0-0-1 is shown although wins and losses are both 0.
TEST(SideButtonTest, ATeamShowsItsRecordOnceItHasPlayed) {
  TeamRecord r;
  EXPECT_EQ(SideButtonCaption("Bayport        ", r), "Bayport");
  r.Wins = 7;
  r.Losses = 2;
  EXPECT_EQ(SideButtonCaption("Bayport", r), "Bayport 7-2");
  r.Ties = 1;
  EXPECT_EQ(SideButtonCaption("Bayport", r), "Bayport 7-2-1");
  r.Wins = 0;
  r.Losses = 0;
  EXPECT_EQ(SideButtonCaption("Bayport", r), "Bayport 0-0-1");
}

// The moments are texts giving the seconds left in the game. Position 0 is "N", no zoom, and an
// unlisted moment such as "500" also falls back to it.
TEST(ZoomTest, ListPositionsFollowTheZoomMoments) {
  EXPECT_EQ(ZoomIndexOf("N"), 0);
  EXPECT_EQ(ZoomIndexOf("2700"), 1);
  EXPECT_EQ(ZoomIndexOf("1800"), 3);
  EXPECT_EQ(ZoomIndexOf("360"), 5);
  EXPECT_EQ(ZoomIndexOf("120"), 6);
  EXPECT_EQ(ZoomIndexOf("500"), 0);
  EXPECT_EQ(ZoomIndexOf(""), 0);
}

class GameSetupTest : public fixture::LeagueFolderTest {
 protected:
  // The base class goes first because folder_ belongs to it, and the league has to be written
  // before it can be opened.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    testing_game::OpenFixtureLeague(folder_);
  }
  // Team records for the spread: games played, points for and against, team type.
  static void SetRecord(long slot, Byte wins, Byte losses, long points_for, long points_against) {
    TeamRecord& r = State().slots.TeamRec[slot];
    r.Wins = wins;
    r.Losses = losses;
    r.Ties = 0;
    r.SeasonTotals[season_total::kPointsFor] = static_cast<Integer>(points_for);
    r.SeasonTotals[season_total::kPointsAgainst] = static_cast<Integer>(points_against);
    // The type is set again on each call because "C" brings the schedule strength into the rating.
    // A test that wants a college team has to change it after this call.
    r.TeamType = "P";
  }
};

TEST_F(GameSetupTest, PointSpreadComparesTheTeamsRatings) {
  auto& s = State();
  s.slots.TeamRec[1].Nickname = "Gulls";
  s.slots.TeamRec[2].Nickname = "Owls";
  s.settings.RulesRec.HomeAdvantageOverride = 3;

  SetRecord(1, 0, 0, 0, 0);
  SetRecord(2, 5, 0, 200, 20);
  // One side without a game is enough to give no line, even though the other is 5-0.
  EXPECT_EQ(PointSpreadText(), "No line for this game");

  // Visitor 50 + (60 / 4.25) / 3 = 54.71; home 50 + 3 = 53: visitor by Int(1.71 + 0.5) = 2.
  SetRecord(1, 2, 2, 100, 40);
  SetRecord(2, 2, 2, 40, 40);
  EXPECT_EQ(PointSpreadText(), "Gulls favored by 2");

  // Equal ratings once the home side's points are added.
  SetRecord(1, 2, 2, 40, 40);
  SetRecord(2, 2, 2, 40, 40);
  s.settings.RulesRec.HomeAdvantageOverride = 0;
  // With the override at 0 the advantage comes from the stadium, found through the home team's
  // HomePark as an index into Parks. Setting that entry to 0 leaves nothing between the sides.
  s.slots.TeamRec[2].HomePark = 1;
  s.tables.Parks[1].ParkHomeAdvantage = 0;
  EXPECT_EQ(PointSpreadText(), "Even Matchup");

  // The stadium's own advantage counts when the rules leave it to the stadium.
  s.tables.Parks[1].ParkHomeAdvantage = 4;
  EXPECT_EQ(PointSpreadText(), "Owls favored by 4");

  // A college team's schedule strength moves its rating: 2 x 2 - 16 = -12.
  s.slots.TeamRec[2].TeamType = "C";
  s.slots.TeamRec[2].CollegeLevel = 2;
  // The home side now stands at 50 + 4 - 12 = 42 against the visitor's 50, so the favorite changes
  // sides and the line is 8.
  EXPECT_EQ(PointSpreadText(), "Gulls favored by 8");
}

// The label reads the loaded GamePark, not the Parks table. An override above 0 replaces the
// stadium's level, so 2 is shown instead of 4. Both spellings of yes and no are understood, and
// with "NO" or "N" the override still set to 2 has no effect.
TEST_F(GameSetupTest, HomefieldLabelNamesTheRulesOrTheStadiumsLevel) {
  auto& s = State();
  s.tables.GameParkNumber = 1;
  s.tables.GamePark.ParkHomeAdvantage = 4;
  s.settings.RulesRec.HomeAdvantageOverride = 0;
  s.settings.HomeFieldRule = "YES";
  EXPECT_EQ(HomeFieldText(), "Homefield Advantage:ON(4)");
  s.settings.HomeFieldRule = "Y";
  s.settings.RulesRec.HomeAdvantageOverride = 2;
  EXPECT_EQ(HomeFieldText(), "Homefield Advantage:ON(2)");
  s.settings.HomeFieldRule = "NO";
  EXPECT_EQ(HomeFieldText(), "Homefield Advantage:OFF");
  s.settings.HomeFieldRule = "N";
  EXPECT_EQ(HomeFieldText(), "Homefield Advantage:OFF");
}

TEST_F(GameSetupTest, PlayRefusesAMissingOrRepeatedTeam) {
  auto& p = State().play;
  struct Case {
    long visitor, home;
    TeamChoiceProblem problem;
  };
  // Team 5 is an empty place in the fixture league's team list.
  const Case cases[] = {{0, 17, TeamChoiceProblem::TwoTeams},
                        {1, 0, TeamChoiceProblem::TwoTeams},
                        {5, 17, TeamChoiceProblem::TwoTeams},
                        {17, 17, TeamChoiceProblem::SameTeam},
                        {1, 17, TeamChoiceProblem::None}};
  // The accepted pair has to stay last in the list, because the checks after the loop read the
  // game it loaded.
  for (const Case& c : cases) {
    p.SelectedVisitorTeam = c.visitor;
    p.SelectedHomeTeam = c.home;
    EXPECT_EQ(PrepareSelectedGame(GameChoice::Exhibition), c.problem) << c.visitor << " @ " << c.home;
  }
  // The good choice: both teams loaded with their lineups, the home stadium read.
  const auto& s = State();
  // Slot 1 is the visitor and slot 2 the home side. Code that indexes lineups, scores or coaches
  // by slot relies on this order.
  EXPECT_EQ(s.sel.SlotTeam[1], 1);
  EXPECT_EQ(s.sel.SlotTeam[2], 17);
  EXPECT_GT(s.slots.RosterSize[1], 40);
  EXPECT_GT(s.slots.OffenseLineups(2, 6, 1), 0);  // a quarterback in the home side's lineup
  EXPECT_EQ(s.tables.GamePark.ParkName.str().substr(0, 3), s.tables.Parks[1].ParkName.str().substr(0, 3));
  EXPECT_EQ(s.game.GameInProgress, "Y");
  EXPECT_EQ(s.game.GameKind, "E");
  EXPECT_EQ(s.sel.TeamSlot, 1);
}

// A scenario is an exhibition with a flag, not a kind of its own: GameKind stays "E" and
// ScenarioGame tells the two apart. The flag starts at "Y" so that the exhibition choice has to
// clear it, and the scenario choice then has to set it again.
TEST_F(GameSetupTest, TheGameKindFollowsTheChoiceMade) {
  auto& s = State();
  s.play.SelectedVisitorTeam = 2;
  s.play.SelectedHomeTeam = 18;
  s.game.ScenarioGame = "Y";  // as the scenario menu item leaves it
  PrepareSelectedGame(GameChoice::Exhibition);
  EXPECT_EQ(s.game.GameKind, "E");
  EXPECT_EQ(s.game.ScenarioGame, "N");
  PrepareSelectedGame(GameChoice::Scenario);
  EXPECT_EQ(s.game.GameKind, "E");
  EXPECT_EQ(s.game.ScenarioGame, "Y");
  PrepareSelectedGame(GameChoice::League);
  EXPECT_EQ(s.game.GameKind, "L");
}

TEST_F(GameSetupTest, AZoomAheadHandsBothSidesToTheComputer) {
  auto& s = State();
  s.play.SelectedVisitorTeam = 1;
  s.play.SelectedHomeTeam = 17;
  ASSERT_EQ(PrepareSelectedGame(GameChoice::Exhibition), TeamChoiceProblem::None);
  GameSetupChoices c;
  c.zoom_index = ZoomIndexOf("1800");  // the end of the first half
  ConfirmGameSetup(c);                 // at the kick-off: 3,600 seconds left
  // The target of 1800 seconds lies ahead of the 3,600 left, so the zoom is taken. Both coaches
  // become "C" for the stretch to be skipped, while the "H" chosen for each side is kept in
  // SavedCoachTypes.
  EXPECT_EQ(s.play.ZoomTarget, "1800");
  EXPECT_EQ(s.game.CoachTypes[1], "C");
  EXPECT_EQ(s.game.CoachTypes[2], "C");
  EXPECT_EQ(s.game.SavedCoachTypes[1], "H");
  EXPECT_EQ(s.game.SavedCoachTypes[2], "H");
  EXPECT_EQ(s.play.PlayPace, 0);

  // In the third quarter with 900 seconds on its clock, 1,800 are left: nothing to zoom to.
  s.play.GameStarted = "Y";
  // The seconds left in the game are the 900 on this clock plus 900 for the fourth quarter. That
  // equals the target, so the moment has been reached and is no longer ahead.
  s.game.Quarter = 3;
  s.game.GameClock = 900;
  // Emptied so that the "H" saved by the first call cannot pass for a result of the second.
  s.game.SavedCoachTypes[1] = s.game.SavedCoachTypes[2] = "";
  ConfirmGameSetup(c);
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.game.SavedCoachTypes[1], "");
}

TEST_F(GameSetupTest, OkSetsTheKickoffOfANewGameFromTheToss) {
  auto& s = State();
  s.play.SelectedVisitorTeam = 1;
  s.play.SelectedHomeTeam = 17;
  ASSERT_EQ(PrepareSelectedGame(GameChoice::League), TeamChoiceProblem::None);
  s.play.CoinTossWinner = 2;
  GameSetupChoices c;
  c.visitor_computer = c.home_computer = true;
  c.receive_first = false;  // the winner kicks
  c.both_offenses = true;
  c.game_speed = 7;
  s.settings.CompSpeed = "INSTANT";
  ConfirmGameSetup(c);
  // The side in OffenseTeam at a kick-off is the one that receives. Side 2 won the toss and chose
  // to kick, so side 1 gets the ball and side 2 is the opening defense.
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.play.OpeningOffense, 1);
  EXPECT_EQ(s.play.OpeningDefense, 2);
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.call.OffensePlayType, "KICKOFF");
  // The spot is the distance to the far goal line: 100 - 30 = 70.
  EXPECT_EQ(s.game.BallSpot, 70);  // the fixture kicks off from the 30
  EXPECT_EQ(s.game.GameClock, s.settings.RulesRec.MinutesPerQuarter * 60L);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  // Two computer coaches with the speed at "INSTANT" give a game that is played without being
  // shown.
  EXPECT_EQ(s.game.NoShowFlag, "Y");
  // The both_offenses choice hands over the calls on offense alone, so the defense flag has to
  // stay "N".
  EXPECT_EQ(s.play.ComputerCallsOffense, "Y");
  EXPECT_EQ(s.play.ComputerCallsDefense, "N");
  EXPECT_EQ(s.settings.GameSpeed, 7);
}

// The choices ask for two computer coaches and are overruled: with the network flag set both sides
// end as "H", whatever was ticked.
TEST_F(GameSetupTest, AnInternetGameIsCoachedByHumansOnBothSides) {
  auto& s = State();
  s.net.NetGameFlag = "Y";
  GameSetupChoices c;
  c.visitor_computer = c.home_computer = true;
  ConfirmGameSetup(c);
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.game.CoachTypes[2], "H");
}

// Two computer coaches are turned into "H" in a scenario. GameStarted has to stay "N", as
// confirming the preferences must not count as starting the game while the situation is still to
// be set.
TEST_F(GameSetupTest, AComputerScenarioIsWatchedAndStillSetUp) {
  auto& s = State();
  s.game.ScenarioGame = "Y";
  s.game.GameKind = "E";
  s.play.GameStarted = "N";
  GameSetupChoices c;
  c.visitor_computer = c.home_computer = true;
  ConfirmGameSetup(c);
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.game.CoachTypes[2], "H");
  EXPECT_EQ(s.play.GameStarted, "N");
}

// A value outside its list is replaced by a fixed default, not moved to the nearest end: 176
// becomes 15, not 175, and a VideoSpeed of 11 becomes 3. The defaults differ from field to field,
// even between the two play clocks, where the defense gets 15 and the offense 30.
TEST_F(GameSetupTest, PreferencesOutsideTheirListsAreCorrected) {
  PrefsRecord& p = State().settings.PrefsRec;
  p.UsePlayClock = 2;
  p.DefensePlayClockSetting = 176;  // no such entry: the list ends at 180 seconds (entry 175)
  p.OffensePlayClockSetting = -1;
  p.VideoSpeed = 11;
  p.DisplayStyle = 2;
  p.PlayerFontBold = 3;
  p.DisplayInset = 4;
  CorrectGamePreferences();
  EXPECT_EQ(p.UsePlayClock, 0);
  EXPECT_EQ(p.DefensePlayClockSetting, 15);
  EXPECT_EQ(p.OffensePlayClockSetting, 30);
  EXPECT_EQ(p.VideoSpeed, 3);
  EXPECT_EQ(p.DisplayStyle, 0);
  EXPECT_EQ(p.PlayerFontBold, 1);
  EXPECT_EQ(p.DisplayInset, 1);
  // The last entry of the list is still valid and must come through unchanged, which fixes the
  // upper limit at exactly 175.
  p.DefensePlayClockSetting = 175;
  CorrectGamePreferences();
  EXPECT_EQ(p.DefensePlayClockSetting, 175);
}

TEST_F(GameSetupTest, TheTossPreviewDrawsOnceAndNamesItsWinner) {
  auto& s = State();
  s.slots.TeamRec[1].City = "Bayport";
  s.slots.TeamRec[2].City = "Cedar Falls";
  s.play.CoinTossWinner = 0;
  // The draw is scripted to give 2 out of 2, which makes side 2 the winner. CoinTossWinner at 0
  // means that no toss has been made, and only then does the preview draw.
  testing_random::Script({testing_random::Face(2, 2)});
  DrawTossPreview();
  EXPECT_EQ(s.play.CoinTossWinner, 2);
  EXPECT_EQ(s.play.CoinTossLoser, 1);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(TossCaption(), "Cedar Falls won the toss");
  // A winner already known is kept.
  testing_random::Script({testing_random::Face(1, 2)});
  // Had this call drawn again, the scripted 1 would have made side 1 the winner. Opening the
  // preview twice therefore cannot change a toss already shown.
  DrawTossPreview();
  EXPECT_EQ(s.play.CoinTossWinner, 2);
  // No preview in an internet game.
  s.play.CoinTossWinner = 0;
  s.net.InternetClient = "Y";
  DrawTossPreview();
  EXPECT_EQ(s.play.CoinTossWinner, 0);
}

}  // namespace
}  // namespace zentor
