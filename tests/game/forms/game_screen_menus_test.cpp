// The game screen's menus and side commands, and closing the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "coach/play_call.h"
#include "game/forms/game_screen_fixture.h"
#include "game/forms/game_setup_form.h"
#include "model/arith.h"
#include "model/settings_files.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor::testing_game {
namespace {

using platform::MsgResult;
using platform::testing_platform::AnswerMessage;
using platform::testing_platform::AnswerModal;
using platform::testing_platform::ChooseMenu;
using platform::testing_platform::Click;
using platform::testing_platform::ClickTab;
using platform::testing_platform::CloseBox;

// Works the game screen's menus and side buttons offscreen and checks the widgets together with
// the shared State() they write. Each test starts with OpenGame; where a later situation is
// needed, CallUntil plays on until a phase and play number are reached. Answers to messages and
// modal windows are given before the click that raises them, so that order must be kept. Reports
// are judged by the selection fields they leave in State() and by the lines this helper reads back
// from the report file, which come back empty if the file cannot be opened.
std::vector<std::string> ReportFileLines() {
  std::vector<std::string> lines;
  std::ifstream in(ReportFilePath());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class GameScreenMenusTest : public GameScreenTest {
 protected:
  // A game of two human sides at its opening kickoff.
  GAMEFORM& OpenGame() {
    SetUpShownGame("H", "H", 61);
    GAMEFORM& form = Screen();
    form.Show();
    return form;
  }
  // Static, so the lambdas handed to CallUntil can use it without capturing the test.
  static bool Phase(const char* phase) { return State().game.PlayPhase == phase; }
};

TEST_F(GameScreenMenusTest, TheBoxScoreWaitsForTheFirstSnapThenOpensBesideTheGame) {
  GAMEFORM& form = OpenGame();
  ChooseMenu(form.BoxScoreReport);
  // FormExists is asked first, so the short circuit keeps TheForm from being called when there is
  // no viewer yet.
  EXPECT_FALSE(platform::FormExists<STATREPORT>() && platform::TheForm<STATREPORT>().Visible());

  // Both conditions matter: the play number shows that plays have been run, and the phase stops
  // the game where a coach's call is awaited.
  ASSERT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 2; }));
  ChooseMenu(form.BoxScoreReport);
  EXPECT_TRUE(platform::TheForm<STATREPORT>().Visible());
  EXPECT_TRUE(form.Visible()) << "the viewer opens beside the game";
  EXPECT_EQ(State().play.ReportKind, BoxScoreReportKind);
  EXPECT_EQ(State().sel.StatSet, 3);
  EXPECT_FALSE(ReportFileLines().empty());
}

TEST_F(GameScreenMenusTest, ThePlayByPlayListsTheGamesLog) {
  GAMEFORM& form = OpenGame();
  ASSERT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 3; }));
  ChooseMenu(form.PbpReport);
  EXPECT_EQ(State().play.ReportKind, PlayByPlayReportKind);
  // The play number is a lower bound, so lines beyond one for each play do not fail the test. The
  // cast makes the comparison a signed one.
  EXPECT_GE(static_cast<long>(ReportFileLines().size()), State().game.PlayNumber);
}

TEST_F(GameScreenMenusTest, TheScoutReportDescribesTheOtherSide) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 2; }));
  ChooseMenu(form.ScoutReport);
  // The scouted side follows the side to call: on the offence's call the slot is the defence, and
  // after the switch below it is the offence.
  EXPECT_EQ(s.sel.TeamSlot, s.game.DefenseTeam);
  EXPECT_EQ(s.sel.StatSet, 2);
  EXPECT_EQ(s.play.ReportKind, ScoutingReportKind);
  // Calling a play and then its ball carrier hands the call to the defence without running the
  // play.
  Click(form.OffCommand(1));
  Click(form.OffPlayerCommand(1));
  ASSERT_TRUE(Phase("DEFENSE"));
  ChooseMenu(form.ScoutReport);
  EXPECT_EQ(s.sel.TeamSlot, s.game.OffenseTeam);
}

TEST_F(GameScreenMenusTest, TheInjuryReportNamesBothTeams) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  // One injury of each sort is planted, on different sides: player 5 of side 2 misses two games,
  // and player 7 of side 1 is hurt in this one.
  s.slots.PlayerBio(5, 2).InjuryGames = 2;
  s.slots.PlayerGameInjury(7, 1) = 1;
  ChooseMenu(form.GameInjuryReport);
  const auto lines = ReportFileLines();
  // A heading and one line for each planted injury: side 1 comes first, then side 2 with its "out
  // 2 more games". A third injured player would break the count.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Trim(s.slots.TeamRec[1].City.str()) + " @ " + Trim(s.slots.TeamRec[2].City.str()) +
                          " Injury Report");
  EXPECT_NE(lines[1].find("hurt in this game"), std::string::npos);
  EXPECT_NE(lines[2].find("out 2 more games"), std::string::npos);
  EXPECT_EQ(s.play.ReportKind, kPlainReportKind);
}

TEST_F(GameScreenMenusTest, TheLineupsOpenTheRosterScreenForTheChosenSide) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  // No roster window has been supplied by this test yet, so the menu only gives a message and the
  // open flag must read 0.
  AnswerMessage(MsgResult::Ok, "not available yet");
  ChooseMenu(form.VisitorLineup);
  EXPECT_EQ(s.net.RosterFormOpen, 0);

  Long slot = 0;
  std::string mode, side;
  Long open = 0;
  // Stands in for the roster window and copies the state at the moment it is opened.
  // RosterFormOpen is 1 only during this call, so reading it afterwards would miss it.
  GameFormWindows().ShowRosterForm = [&] {
    slot = s.sel.TeamSlot;
    mode = s.play.FormMode;
    side = s.play.LineupSide;
    open = s.net.RosterFormOpen;
  };
  ChooseMenu(form.HomeLineup);
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(mode.substr(0, 4), "GAME");
  // The home side is slot 2, so its letter is "O" when team 2 has the ball and "D" otherwise.
  EXPECT_EQ(side, s.game.OffenseTeam == 2 ? "O" : "D");
  EXPECT_EQ(open, 1);
  EXPECT_EQ(s.net.RosterFormOpen, 0);
  // Cleared so that the 1 below can only come from the click on the visitor's label, which opens
  // the lineup as the menu does.
  slot = 0;
  Click(form.VISITORLABEL);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(form.VisitorLineup.Caption(), Trim(s.slots.TeamRec[1].City.str()) + " Lineup");
}

TEST_F(GameScreenMenusTest, TheAudiblesNeedTheRulesAndTheOffencesCall) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 1; }));
  // With the rule off the menu must stop at the message; the same menu is chosen again with the
  // rule on.
  s.settings.RulesRec.AllowAudibles = 0;
  AnswerMessage(MsgResult::Ok, "do not allow audibles");
  ChooseMenu(form.AudibleOptions);
  s.settings.RulesRec.AllowAudibles = 1;
  bool shown = false;
  // The flag and the disabled play list last only while the window is open, so they are checked
  // inside the call. The shown variable proves that the call took place, since otherwise these
  // checks would be skipped unnoticed.
  GameFormWindows().ShowAudibles = [&] {
    shown = true;
    EXPECT_EQ(s.net.AudibleOpen, 1);
    EXPECT_FALSE(form.List1.Enabled());
  };
  ChooseMenu(form.AudibleOptions);
  EXPECT_TRUE(shown);
  EXPECT_EQ(s.net.AudibleOpen, 0);
  EXPECT_TRUE(form.List1.Enabled());
}

TEST_F(GameScreenMenusTest, TheGamePreferencesDuringTheDefencesCallReturnToTheOffence) {
  GAMEFORM& form = OpenGame();
  ASSERT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 1; }));
  Click(form.OffCommand(13));
  Click(form.OffPlayerCommand(1));
  ASSERT_TRUE(Phase("DEFENSE"));
  // Presses the window's button from inside the modal call; the handler has to be in place before
  // the menu opens the window.
  AnswerModal<GAMESETUP>([](GAMESETUP& setup) { setup.Ctl<platform::CommandButton>("Command1").Press(); });
  ChooseMenu(form.GamePrefCommand);
  // The play already called is not kept waiting for the defence: the offence has to call again.
  EXPECT_TRUE(Phase("OFFENSE"));
  EXPECT_TRUE(form.OffenseFrame.Visible());
  EXPECT_EQ(State().net.GameSetupOpen, 0);
}

TEST_F(GameScreenMenusTest, WindowsNotYetBuiltSaySoAndTheLiveReportsAreAskedFor) {
  GAMEFORM& form = OpenGame();
  for (platform::MenuItem* item : {&form.MatchupOption, &form.LiveGamereportsMenu, &form.InternetSetup,
                                   &form.LeagueAddressBookGameForm}) {
    // Each of the four items raises its own message, so an answer is given on every pass.
    AnswerMessage(MsgResult::Ok, "not available yet");
    ChooseMenu(*item);
  }
  // The request for live reports is recorded even though its window only gives the message.
  EXPECT_EQ(State().net.ReceiveLiveScoreUpdates, 1);
  EXPECT_EQ(State().net.MatchFormOpen, 0);
  EXPECT_FALSE(form.VerifyTeamData.Enabled()) << "only on the internet client";
  EXPECT_FALSE(form.ChatDuringGame.Enabled()) << "only in an internet game";
}

TEST_F(GameScreenMenusTest, ThePlayByPlayPanelOpensForReviewAndCloses) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_FALSE(form.MainPbpPicture.Visible());
  Click(form.ToggleCommand);
  EXPECT_TRUE(form.MainPbpPicture.Visible());
  EXPECT_FALSE(form.DownAndBallOnPicture.Visible());
  EXPECT_EQ(s.net.PbpReviewMode, "Y");
  EXPECT_EQ(form.PBPheaderLabel.Caption(), "Play-By-Play Review");
  // Three kept plays with the last one showing: Next has nowhere to go and stays at 3, then
  // Previous steps back to 2 and ends the review mode.
  s.play.KeptPlayCount = 3;
  s.net.ShownPlayIndex = 3;
  Click(form.NextCommand);
  EXPECT_EQ(s.net.ShownPlayIndex, 3) << "the last kept play shows again";
  Click(form.PreviousCommand);
  EXPECT_EQ(s.net.ShownPlayIndex, 2);
  EXPECT_EQ(s.net.PbpReviewMode, "N");
  // Set by hand so that hiding the panel has a showing play to clear.
  s.net.PlayShowing = 1;
  Click(form.HidePbpCommand);
  EXPECT_EQ(s.net.PlayShowing, 0);
  EXPECT_FALSE(form.MainPbpPicture.Visible());
  EXPECT_TRUE(form.DownAndBallOnPicture.Visible());
}

TEST_F(GameScreenMenusTest, ALineupTabChosenIsKeptInThePreferences) {
  GAMEFORM& form = OpenGame();
  ClickTab(form.LineupTab(2), 2);
  EXPECT_EQ(State().settings.PrefsRec.LineupTabShown[2], 2);
  // Wiping the value in memory before loading proves that the click itself wrote the tab to disk.
  State().settings.PrefsRec.LineupTabShown[2] = 0;
  LoadPreferences();
  EXPECT_EQ(State().settings.PrefsRec.LineupTabShown[2], 2);
}

TEST_F(GameScreenMenusTest, ClosingTheScreenAbandonsTheGameOnlyOnYes) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  // Kept for comparison, because abandoning the game blanks the team records and a No must leave
  // them whole.
  const std::string nickname = s.slots.TeamRec[1].Nickname.str();
  AnswerMessage(MsgResult::No, "End this game");
  CloseBox(form);
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(s.game.GameInProgress, "Y");
  EXPECT_EQ(s.slots.TeamRec[1].Nickname.str(), nickname);

  // Turned on first, so the "N" below shows that closing the screen ends autoplay too.
  s.game.AutoplayOn = "Y";
  AnswerMessage(MsgResult::Yes, "End this game");
  CloseBox(form);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(s.game.AutoplayOn, "N");
  EXPECT_EQ(s.play.StandingsChanged, "Y");
  // Trimmed, so a field filled with blanks counts as empty.
  EXPECT_EQ(Trim(s.slots.TeamRec[1].Nickname.str()), "");
}

}  // namespace
}  // namespace zentor::testing_game
