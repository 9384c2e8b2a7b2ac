// The main menu opened offscreen on the fixture league and on the sample league, driven as a
// user would: its panels, its locked menus during a game, the items whose screens are not
// built yet, the internet items, and the exit.
#include "league/forms/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/forms/live_reports_form.h"
#include "exchange/net_live_reports.h"
#include "game/autoplay.h"
#include "league/league_reports.h"
#include "league/sample_league.h"
#include "league/sample_season.h"
#include "league/season_results.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/sockets.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// The texts painted on a picture box, in order.
std::vector<std::string> Painted(const platform::PictureBox& box) {
  // Only text items are kept. Other kinds of drawing are skipped, so an index into the result
  // counts texts and not drawing steps.
  std::vector<std::string> texts;
  for (const auto& item : box.Drawing()) {
    if (const auto* t = std::get_if<platform::PictureBox::TextItem>(&item)) texts.push_back(t->text);
  }
  return texts;
}

// Opening a league is left to each test, unlike in LeagueUiTest, because the sample league test
// has to start from a program folder without one.
class MainMenuTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    TakeFileProblems();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string("MainMenu_") + info->name());
    // Leaving the program is replaced by a counter, so a test can go on after an exit and check
    // how many times it was asked for.
    SetProgramExit([this] { ++exits_; });
  }
  void TearDown() override {
    UiTest::TearDown();
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    SetProgramExit(nullptr);
    testing_random::Release();
    // The error_code form does not throw, so a folder that cannot be removed does not turn into a
    // test failure.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // The fixture league a few weeks into its season.
  MAINMENU& OpenFixtureLeague() {
    fixture::WriteFixtureLeague(folder_);
    // The season is set before Show, because the standings and leaders are painted as the menu
    // appears.
    testing_league::SetFixtureSeason();
    auto& menu = TheForm<MAINMENU>();
    menu.Show();
    return menu;
  }

  // Shows the menu again, as when a modal screen over it closes.
  static void Reactivate(MAINMENU& menu) {
    menu.Hide();
    menu.Show();
  }

  // True only if every listed menu and label button is disabled. A single enabled one gives false,
  // so EXPECT_FALSE shows that the lock is off somewhere, not that each item is open.
  static bool MenusLocked(MAINMENU& menu) {
    bool locked = true;
    for (auto* item : {&menu.PLAYGAME, &menu.ORGANIZE, &menu.SETUPMENU, &menu.REPORTS, &menu.UTILITIES})
      locked = locked && !item->Enabled();
    for (auto* button : menu.LabelButtons) locked = locked && !button->Enabled();
    return locked;
  }

  fs::path folder_;
  int exits_ = 0;
};

TEST_F(MainMenuTest, OpensOnTheLeagueWithItsStandingsAndLeadersPainted) {
  auto& menu = OpenFixtureLeague();
  EXPECT_EQ(menu.Caption(), "Zentor");
  EXPECT_EQ(menu.CurrentLabel.Caption(), "Current League " + folder_.string());
  EXPECT_EQ(menu.MessageLabel.Caption(), "");
  // Showing the menu has rebuilt the standings, which clears the request for it.
  EXPECT_EQ(State().play.StandingsChanged, "N");

  const std::vector<std::string> standings = Painted(menu.Picture1);
  // One opening line and six lines for each of the two divisions, two above its four teams: 1 + 2
  // * 6 = 13. The first division's teams are therefore at 3 to 6 and the last team of the second
  // is at 12.
  ASSERT_EQ(standings.size(), 13u);
  EXPECT_EQ(standings[0], " ");
  EXPECT_EQ(standings[2], "  Harbor Div   W  L  T Pts Opp");
  EXPECT_EQ(standings[3], " Red Rock      6  1  0 200  90");
  EXPECT_EQ(standings[12], " Elmwood       0  0  0   0   0");
  const std::vector<std::string> leaders = Painted(menu.Picture2);
  ASSERT_EQ(leaders.size(), 25u);
  EXPECT_EQ(leaders[0], " ");
  EXPECT_EQ(leaders[1], " ");
  EXPECT_EQ(leaders[3], "  1 Red Rock        28.6  120.0  235.0  355.0    9   5.3");
  // The panels' font is the preference's size plus one.
  EXPECT_DOUBLE_EQ(menu.Picture1.FontSize(), State().settings.PrefsRec.OpeningFontSize + 1);

  // The photo and logo folders are there and named.
  EXPECT_TRUE(fs::is_directory(folder_ / "PlayerPhotos"));
  EXPECT_EQ(State().sel.LogoFolder, (folder_ / "TeamLogos").string());
}

TEST_F(MainMenuTest, MenusLockWhileAGameIsInProgressAndUnlockWhenItEnds) {
  auto& menu = OpenFixtureLeague();
  EXPECT_FALSE(MenusLocked(menu));
  const auto before = Painted(menu.Picture1);

  auto& s = State();
  s.game.GameInProgress = "Y";
  s.play.StandingsChanged = "Y";
  // At 7-0 this team passes Red Rock's 6-1, so a rebuilt panel would differ from the one saved in
  // before. Without such a change the repaint check below would prove nothing.
  testing_league::SetTeamSeason(3, 7, 0, 0, {300}, {10});  // Pinecrest would lead now
  Reactivate(menu);
  EXPECT_TRUE(MenusLocked(menu));
  EXPECT_TRUE(menu.InternetTools.Enabled());
  EXPECT_TRUE(menu.ABOUTMENU.Enabled());
  EXPECT_EQ(Painted(menu.Picture1), before) << "the old texts are repainted, not rebuilt";
  // The request stays pending during the game, which is what lets the menu rebuild the panel once
  // the game has ended.
  EXPECT_EQ(s.play.StandingsChanged, "Y");

  // GameInProgress is still Y here. It is the menu that sees GameOver on being shown, sets
  // GameInProgress to N, unlocks and rebuilds the standings.
  s.play.GameOver = "Y";
  Reactivate(menu);
  EXPECT_FALSE(MenusLocked(menu));
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(s.play.StandingsChanged, "N");
  EXPECT_EQ(Painted(menu.Picture1)[3], " Pinecrest     7  0  0 300  10");

  // A game set up and cancelled leaves the menus open.
  s.play.GameOver = "N";
  s.game.GameInProgress = "N";
  Reactivate(menu);
  EXPECT_FALSE(MenusLocked(menu));
}

TEST_F(MainMenuTest, AnUnseenGameLeavesTheMenuAlone) {
  auto& menu = OpenFixtureLeague();
  auto& s = State();
  // GameInProgress at Y would lock the menus, as in the test above, but NoShowFlag takes
  // precedence. AutoplayNextFlag must also survive the visit.
  s.game.NoShowFlag = "Y";
  s.game.GameInProgress = "Y";
  s.play.AutoplayNextFlag = "Y";
  Reactivate(menu);
  EXPECT_FALSE(MenusLocked(menu));
  EXPECT_EQ(s.play.AutoplayNextFlag, "Y");
}

TEST_F(MainMenuTest, LiveGameReportsSwitchReceivingOnAndOpenWithoutBlocking) {
  auto& menu = OpenFixtureLeague();
  auto& s = State();
  // The listener is kept on this machine, and port 0 asks the system for a free port, so the test
  // does not depend on the usual port being unused. Both are set before the item is chosen,
  // because the form starts listening as it opens.
  platform::SetListenAddress("127.0.0.1");
  LiveScorePort() = 0;
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("InternetGameReports"));
  EXPECT_EQ(s.net.ReceiveLiveScoreUpdates, 1);
  EXPECT_TRUE(TheForm<FBInternetLiveUpdates>().Visible());
  // Port 0 was only the request. A nonzero value here is the port the system gave, which shows
  // that listening has started.
  EXPECT_NE(TheForm<FBInternetLiveUpdates>().ScoreListeningPort(), 0);
  EXPECT_EQ(s.game.GameInProgress, "N");
  // The form goes first, then the port and the address are put back, since both settings outlive
  // the test.
  platform::ReleaseForm<FBInternetLiveUpdates>();
  LiveScorePort() = net::kLiveScorePort;
  platform::SetListenAddress("");
}

TEST_F(MainMenuTest, ExportGamesWithoutPlayedGamesSaysThereAreNone) {
  auto& menu = OpenFixtureLeague();
  // The standings show wins and losses, but the export looks for played games and finds none in
  // this league.
  tp::AnswerMessage(platform::MsgResult::Ok, "There are no games to export!");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("EXPORTGAMES"));
  EXPECT_EQ(tp::Shown().back().title, "No games available!");
}

TEST_F(MainMenuTest, ChatAndDisconnectFollowTheInternetSession) {
  auto& menu = OpenFixtureLeague();
  EXPECT_FALSE(menu.InternetChat.Enabled());
  auto& net = State().net;

  // Without a session there is nothing to confirm, so the item gives a notice and not the Yes/No
  // question.
  tp::AnswerMessage(platform::MsgResult::Ok, "You are not connected to an internet opponent!");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("InternetDisconnect"));

  // The session is made up of state alone; no connection is opened. Local side 1 and remote side 2
  // are nonzero so that their return to 0 can be seen.
  net.NetGameFlag = "Y";
  net.NetRemoteSide = 2;
  net.NetLocalSide = 1;
  tp::AnswerMessage(platform::MsgResult::No, "Disconnect from the internet?");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("InternetDisconnect"));
  EXPECT_EQ(net.NetGameFlag, "Y");

  tp::AnswerMessage(platform::MsgResult::Yes, "Disconnect from the internet?");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("InternetDisconnect"));
  // Yes puts the whole session back to its offline values, sides included. No, just before, had to
  // leave the flag at Y.
  EXPECT_EQ(net.NetGameFlag, "N");
  EXPECT_EQ(net.InternetClient, "N");
  EXPECT_EQ(net.NetLocalCalls, "Y");
  EXPECT_EQ(net.NetRemoteSide, 0);
  EXPECT_EQ(net.NetLocalSide, 0);
  Reactivate(menu);
  EXPECT_FALSE(menu.InternetChat.Enabled());

  // Only the start of the text is given, because the address after it depends on the machine.
  tp::AnswerMessage(platform::MsgResult::Ok, "Your current IP address is ");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("FindIpAddress2006"));
  EXPECT_EQ(tp::Shown().back().title, "Current IP Address");
}

TEST_F(MainMenuTest, ExitEndsTheProgramFromTheButtonEscapeAndTheCloseBox) {
  auto& menu = OpenFixtureLeague();
  tp::Click(menu.ExitLabel);
  EXPECT_EQ(exits_, 1);
  EXPECT_FALSE(menu.Visible());
  // An exit hides the menu, and the test's handler lets the program live on, so the menu is shown
  // again before the next way out is tried.
  menu.Show();
  // 27 is the key code of Escape.
  tp::PressKey(menu, 27);
  EXPECT_EQ(exits_, 2);
  menu.Show();
  tp::CloseBox(menu);
  EXPECT_EQ(exits_, 3);
}

TEST_F(MainMenuTest, AFreshProgramFolderGetsTheSampleLeagueAndTheMenuOpensOnIt) {
  State().sel.ProgramFolder = folder_.string();
  ASSERT_TRUE(OpenSampleLeagueWhenNoneConfigured());
  const fs::path sample = folder_ / "SampleLeague";
  EXPECT_TRUE(FolderHoldsLeague(sample));
  EXPECT_FALSE(FolderHoldsLeague(folder_));
  // The preferences point at it, so the next start opens it as it stands.
  ResetLeagueState();
  // The reset stands in for a restart, so the program folder has to be given again. The league
  // folder is deliberately not given: it must come from the stored preferences.
  State().sel.ProgramFolder = folder_.string();
  EXPECT_FALSE(OpenSampleLeagueWhenNoneConfigured());
  EXPECT_EQ(State().sel.LeagueFolder, sample.string());

  testing_league::PlayFirstWeeks(3);
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  EXPECT_EQ(menu.CurrentLabel.Caption(), "Current League " + sample.string());
  const auto& rep = State().rep;
  EXPECT_EQ(rep.StandingsNewsCount, 36);  // six divisions of four
  EXPECT_FALSE(rep.LeaderNewsLines[2].empty());

  // Past the 20th line, the next division starts the second column at the top.
  const int column = menu.Picture1.TextWidth(std::string(32, ' '));
  std::vector<std::string> second;
  for (const auto& item : menu.Picture1.Drawing()) {
    if (const auto* t = std::get_if<platform::PictureBox::TextItem>(&item); t != nullptr && t->x == column)
      second.push_back(t->text);
  }
  // Three divisions take 18 lines, so the fourth still starts in the first column. After four, 24
  // lines are past the limit and the fifth moves over. Two divisions of six lines and the opening
  // line make 13.
  ASSERT_EQ(second.size(), 13u);  // an empty line, then divisions 5 and 6
  EXPECT_EQ(second[2], "  Southern     W  L  T Pts Opp");
  platform::Screenshot(menu);
}

}  // namespace
}  // namespace zentor
