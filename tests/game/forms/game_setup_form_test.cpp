// The game preferences offscreen: outside a game (only the display preferences are kept) and
// while a game is set up (stadium, month, weather, spread, toss and the coaches).
#include "game/forms/game_setup_form.h"

#include <gtest/gtest.h>

#include <string>

#include "game/forms/game_screen_forms.h"
#include "game/forms/setup_ui.h"
#include "game/game_setup.h"
#include "model/arith.h"
#include "platform/colors.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;

// Opens the game preferences offscreen and checks what the window shows, what it lets the user
// change and what remains once it closes. PrepareGame has to run before Open where a game is
// wanted, because showing the form fills its controls from State(). The same window is then tried
// outside a game, before the kickoff and in mid-game, which differ in the frames that are enabled.
// Results are read from State(), and saved preferences are also loaded back from disk.
class GameSetupFormTest : public testing_setup::SetupUiTest {
 protected:
  // A game between teams 1 and 17 as the team selection's Play prepares it.
  void PrepareGame(GameChoice choice = GameChoice::Exhibition) {
    // Only a league game starts as "L"; a scenario starts as "E" like an exhibition and is told
    // apart by the second argument.
    MenuStartsGame(choice == GameChoice::League ? "L" : "E", choice == GameChoice::Scenario);
    State().play.SelectedVisitorTeam = 1;
    State().play.SelectedHomeTeam = 17;
    // A failed ASSERT returns from this helper only; the calling test goes on, already marked as
    // failed.
    ASSERT_EQ(PrepareSelectedGame(choice), TeamChoiceProblem::None);
  }
  GAMESETUP& Open() {
    auto& f = platform::TheForm<GAMESETUP>();
    f.Show();
    return f;
  }
};

TEST_F(GameSetupFormTest, ListsAreFilledAndPositionedFromThePreferences) {
  auto& s = State();
  s.play.ZoomTarget = "360";
  PrefsRecord& p = s.settings.PrefsRec;
  // The setting is a position in the list, not a number of seconds. The list starts at 5 seconds,
  // so position 25 reads 5 + 25 = "30 seconds", and 5 to 180 makes 176 entries.
  p.OffensePlayClockSetting = 25;
  // Also a position counted from 0: 8 selects the ninth entry, " 9".
  p.ScreenTabFont = 8;
  SavePreferences();
  auto& f = Open();
  EXPECT_EQ(f.Caption(), "Zentor Game Preferences");
  EXPECT_EQ(f.OffenseList.ListCount(), 176);
  EXPECT_EQ(f.OffenseList.List(0), "5 seconds");
  EXPECT_EQ(f.OffenseList.List(175), "180 seconds");
  EXPECT_EQ(f.OffenseList.Text(), "30 seconds");
  EXPECT_EQ(f.ScreenTabFont.ListCount(), 14);
  // This list pads its numbers to two characters, while OpeningFontCheck below does not.
  EXPECT_EQ(f.ScreenTabFont.List(0), " 1");
  EXPECT_EQ(f.ScreenTabFont.Text(), " 9");
  EXPECT_EQ(f.FontList.List(19), "20");
  EXPECT_EQ(f.OpeningFontCheck.List(0), "1");
  EXPECT_EQ(f.PBPFontList.ListCount(), 5);
  EXPECT_EQ(f.DisplayList.List(1), "Horizontal Display");
  EXPECT_EQ(f.ZOOMCombo.ListCount(), 7);
  // ZoomTarget holds seconds as text: "360" is six minutes, "120" is two, and "N" selects "None".
  EXPECT_EQ(f.ZOOMCombo.Text(), "Six minutes 4th quarter");
  EXPECT_FALSE(f.TeamTdCheck.Visible());
  s.play.ZoomTarget = "120";
  // Hiding and showing again makes the form position its lists from the changed ZoomTarget.
  f.Hide();
  f.Show();
  EXPECT_EQ(f.ZOOMCombo.Text(), "Two minutes 4th quarter");
  s.play.ZoomTarget = "N";
  f.Hide();
  f.Show();
  EXPECT_EQ(f.ZOOMCombo.Text(), "None");
}

TEST_F(GameSetupFormTest, OutsideAGameOkKeepsOnlyTheDisplayPreferences) {
  auto& s = State();
  // These values are set so that the end of the test can show them unchanged after OK.
  s.game.GameInProgress = "N";
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
  s.game.GameKind = "E";
  auto& f = Open();
  // Nothing that defines a game can be changed here.
  EXPECT_FALSE(f.Frame1.Enabled());
  EXPECT_FALSE(f.Frame3.Enabled());
  EXPECT_FALSE(f.Frame5.Enabled());
  EXPECT_FALSE(f.List1.Enabled());
  testing_setup::Settle();
  platform::Screenshot(f, "preferences");

  tp::Click(f.ShortPBPCheck);
  tp::ClickItem(f.FontList, 11);  // a list stores its choice at once
  EXPECT_EQ(s.settings.PrefsRec.PlayerFontSize, 11);
  // The answer for the colour dialog must be ready before the click that opens it.
  tp::AnswerColor(platform::kBlue);
  tp::Click(f.Command4);  // the background colour
  EXPECT_EQ(s.settings.PrefsRec.PbpBackColour, platform::kBlue);
  EXPECT_EQ(f.PBPlabel.BackColor(), platform::kBlue);
  tp::PressKey(f, 27);  // Escape presses OK
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(s.net.GameSetupOpen, 0);

  // On disk, and nothing of a game was touched.
  s.settings.PrefsRec = PrefsRecord{};
  // The record in memory was just reset, so the values checked below can only come from the file.
  LoadPreferences();
  EXPECT_EQ(s.settings.PrefsRec.ShortPlayByPlay, 1);
  EXPECT_EQ(s.settings.PrefsRec.PlayerFontSize, 11);
  EXPECT_EQ(s.settings.PrefsRec.PbpBackColour, platform::kBlue);
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.game.GameKind, "E");
  EXPECT_EQ(s.game.GameInProgress, "N");
}

TEST_F(GameSetupFormTest, ANewGameShowsItsStadiumMonthWeatherAndToss) {
  PrepareGame();
  auto& s = State();
  // No winner yet, so opening the form has to make the toss itself.
  s.play.CoinTossWinner = 0;
  auto& f = Open();
  EXPECT_TRUE(f.Frame1.Enabled());
  EXPECT_TRUE(f.List1.Enabled());
  // Frame1 belongs to the visitor, team 1, and Frame2 to the home side, team 17.
  EXPECT_EQ(f.Frame1.Caption(), s.tables.TeamNames[1]);
  EXPECT_EQ(f.Frame2.Caption(), s.tables.TeamNames[17]);
  EXPECT_EQ(f.List1.ListCount(), 3);
  EXPECT_EQ(f.List1.List(1), "Harbor Dome");
  EXPECT_EQ(f.Label1.Caption(), Trim(s.tables.Parks[1].ParkName.str()));
  EXPECT_TRUE(f.SEPTEMBEROPTION.Value());  // the home side has not played
  EXPECT_EQ(s.play.WeatherDrawn, 1);
  EXPECT_EQ(f.TEMPLABEL.Caption(), "Temp: " + NumText(s.play.GameTemperature));
  EXPECT_EQ(f.WINDLABEL.Caption(), "Wind: " + s.play.WindSetting);
  EXPECT_EQ(f.PRECIPLABEL.Caption(), "Precip: " + s.play.WeatherSetting);
  EXPECT_EQ(f.SPREADLABEL.Caption(), "No line for this game");
  EXPECT_EQ(f.HOMEFIELDLABEL.Caption(), HomeFieldText());
  // An ASSERT, because the winner is used as an index into TeamRec on the next line.
  ASSERT_TRUE(s.play.CoinTossWinner == 1 || s.play.CoinTossWinner == 2);
  EXPECT_EQ(f.Frame7.Caption(), Trim(s.slots.TeamRec[s.play.CoinTossWinner].City.str()) + " won the toss");
  EXPECT_TRUE(f.VISITORHUMAN.Value());
  EXPECT_TRUE(f.EXHIBITIONOPTION.Value());
  EXPECT_EQ(s.net.GameSetupOpen, 1);
  testing_setup::Settle();
  platform::Screenshot(f, "game");

  // A domed stadium: wind and precipitation read "Dome".
  tp::DoubleClickItem(f.List1, 1);
  // List rows count from 0 and parks from 1, so row 1 is park 2.
  EXPECT_EQ(s.tables.GameParkNumber, 2);
  EXPECT_EQ(f.Label1.Caption(), "Harbor Dome");
  EXPECT_EQ(f.WINDLABEL.Caption(), "Wind: Dome");
  EXPECT_EQ(f.PRECIPLABEL.Caption(), "Precip: Dome");
  EXPECT_EQ(f.HOMEFIELDLABEL.Caption(), "Homefield Advantage:ON(3)");
  // Another month draws the weather again.
  tp::DoubleClickItem(f.List1, 2);
  // Counted after the stadium has changed, so only the click on the month can raise the number of
  // draws.
  const long drawn_before = static_cast<long>(testing_random::DrawCount());
  tp::Click(f.DECEMBEROPTION);
  // The month is stored as the form's own number, 5 for December, not as the calendar's 12.
  EXPECT_EQ(s.play.GameMonth, 5);
  EXPECT_GT(static_cast<long>(testing_random::DrawCount()), drawn_before);
  EXPECT_EQ(f.TEMPLABEL.Caption(), "Temp: " + NumText(s.play.GameTemperature));

  // The close box does not end the set-up of a game; OK does.
  tp::CloseBox(f);
  EXPECT_TRUE(f.Visible());
  // Both sides are switched to the computer to show that leaving through Command1 still keeps the
  // choices made here.
  tp::Click(f.VISITORCOMPUTER);
  tp::Click(f.HOMECOMPUTER);
  tp::Click(f.KICKOFF1ST);
  tp::Click(f.BOTHDEFENSECheck);
  tp::ClickItem(f.ZOOMCombo, 3);
  tp::Click(f.Command1);  // Cancel before the game starts is OK
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(s.game.CoachTypes[1], "C");
  EXPECT_EQ(s.game.CoachTypes[2], "C");
  EXPECT_EQ(s.play.ComputerCallsDefense, "Y");
  // The fourth entry, row 3, stands for 1800 seconds, or thirty minutes.
  EXPECT_EQ(s.play.ZoomTarget, "1800");
  EXPECT_EQ(s.net.GameSetupOpen, 0);
  // Ending the set-up takes the game on to its kickoff; in mid-game the phase must stay as it is.
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
}

TEST_F(GameSetupFormTest, DuringAGameOnlyPreferencesZoomAndComputerCallsChange) {
  PrepareGame(GameChoice::League);
  auto& s = State();
  // Puts the game in its second quarter with 300 seconds left, so a restart or a reset clock would
  // show in the checks at the end.
  s.play.GameStarted = "Y";
  s.game.Quarter = 2;
  s.game.GameClock = 300;
  s.game.PlayPhase = "OFFENSE";
  s.game.CoachTypes[1] = "H";
  s.game.CoachTypes[2] = "C";
  // Weather, month and toss are given as already settled, as they would be once a game is under
  // way.
  s.play.WeatherDrawn = 1;
  s.play.GameMonth = 3;
  s.play.CoinTossWinner = 1;
  auto& f = Open();
  EXPECT_FALSE(f.Frame3.Enabled());
  EXPECT_FALSE(f.Frame5.Enabled());
  EXPECT_FALSE(f.Frame7.Enabled());
  EXPECT_FALSE(f.List1.Enabled());
  EXPECT_TRUE(f.LEAGUEOPTION.Value());
  EXPECT_TRUE(f.HOMECOMPUTER.Value());
  // The computer's play calling can still be changed in mid-game, although the frames checked
  // above are locked.
  tp::Click(f.BOTHOFFENSECheck);
  tp::PressKey(f, 27);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(s.play.ComputerCallsOffense, "Y");
  EXPECT_EQ(s.game.Quarter, 2);  // the game goes on where it was
  EXPECT_EQ(s.game.GameClock, 300);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
}

TEST_F(GameSetupFormTest, TheGameScreenShowsAndHidesThePreferencesDuringAGame) {
  PrepareGame(GameChoice::League);
  auto& s = State();
  s.play.GameStarted = "Y";
  s.play.WeatherDrawn = 1;
  // Replaces the fixture's own screen with the one that opens real forms, so that GameScreen()
  // reaches GAMESETUP.
  InstallFormsGameScreen();
  // ShowGameSetup returns only after the window closes, so the open flag has to be checked from
  // inside this handler.
  tp::AnswerModal<GAMESETUP>([](GAMESETUP& f) {
    EXPECT_EQ(State().net.GameSetupOpen, 1);
    tp::Click(f.Command1);  // Cancel during a game only closes the window
  });
  GameScreen().ShowGameSetup();
  EXPECT_EQ(s.net.GameSetupOpen, 0);
  auto& f = platform::TheForm<GAMESETUP>();
  // Shown directly this time, not as a modal window, so the test keeps control and can call
  // HideDialog itself.
  f.Show();
  GameScreen().HideDialog(GameDialog::GameSetup);
  EXPECT_FALSE(f.Visible());
  // Puts the fixture's screen back, since the installed screen is shared and would otherwise stay
  // in place after this test.
  InstallGameScreen(&screen_);
}

}  // namespace
}  // namespace zentor
