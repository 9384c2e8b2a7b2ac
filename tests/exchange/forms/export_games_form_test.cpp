// "Export Games" on the sample league three weeks into its season: games marked as a user
// would, their box files copied into the export folder under their score lines, a file already
// there replaced only when the user agrees.
#include "exchange/forms/export_games_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/game_export.h"
#include "league/forms/main_menu.h"
#include "league/sample_season.h"
#include "platform/screenshot.h"
#include "platform/smtp_sink.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_mail::ReadAll;

// The test opens the window from the main menu, and since that call returns only when the modal
// window closes, the steps inside it are queued beforehand as a function. SetUp opens the sample
// season in a temporary folder and puts the export folder inside it, so TearDown removes both at
// once. What was exported is judged from outside the window, by comparing the copies byte for byte
// with the league's own box files.
class ExportGamesFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    program_ = fixture::TempFolder("export-games");
    league_ = testing_league::OpenSampleSeason(program_);
    out_ = program_ / "Exported";
    fs::create_directories(out_);
    // The program's exit does nothing during the test; TearDown takes this replacement out again.
    SetProgramExit([] {});
  }
  void TearDown() override {
    UiTest::TearDown();
    SetProgramExit(nullptr);
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(program_, ec);
  }
  fs::path program_;
  fs::path league_;
  fs::path out_;
};

TEST_F(ExportGamesFormTest, MarkedGamesAreCopiedUnderTheirScoreLines) {
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  // Filled in by the queued function and used after the window has closed, so both names must
  // outlive it.
  std::string first;
  std::string third;
  tp::AnswerModal<EXPORTGAMESFORM>([&](EXPORTGAMESFORM& form) {
    const auto games = LeagueGames();
    ASSERT_EQ(form.GameList.ListCount(), static_cast<int>(games.size()));
    // An unmarked line starts with two blanks and a marked one with "* ", so row 0 reads as game 1
    // behind the blanks.
    EXPECT_EQ(form.GameList.List(0), "  " + ExportGameLine(games[0].score));
    tp::AnswerMessage(MsgResult::Ok, "No game is marked");
    tp::Click(form.ExportCommand);
    tp::DoubleClickItem(form.GameList, 0);
    tp::DoubleClickItem(form.GameList, 2);
    // The second double-click takes the mark off again. Rows 0 and 2 stay marked, which are games
    // 1 and 3, hence two files in the folder.
    tp::DoubleClickItem(form.GameList, 4);
    tp::DoubleClickItem(form.GameList, 4);
    EXPECT_EQ(form.GameList.List(2).substr(0, 2), "* ");
    EXPECT_EQ(form.GameList.ListIndex(), 4) << "the line last double-clicked stays chosen";
    ASSERT_TRUE(form.Dir1.SetPath(out_.string()));
    platform::Screenshot(form);
    first = ExportedGameName(1);
    third = ExportedGameName(3);
    ASSERT_FALSE(first.empty());
    tp::AnswerMessage(MsgResult::Ok, "were exported");
    tp::Click(form.ExportCommand);
    EXPECT_FALSE(form.Visible());
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("EXPORTGAMES"));
  EXPECT_EQ(first.substr(first.size() - 4), ".XBX");
  EXPECT_EQ(ReadAll(out_ / first), ReadAll(GameBoxPath(1)));
  EXPECT_EQ(ReadAll(out_ / third), ReadAll(GameBoxPath(3)));
  EXPECT_EQ(std::distance(fs::directory_iterator(out_), fs::directory_iterator()), 2);

  // Exported again: the file already there is kept when the user says No.
  std::ofstream(out_ / first) << "kept";
  tp::AnswerModal<EXPORTGAMESFORM>([&](EXPORTGAMESFORM& form) {
    tp::DoubleClickItem(form.GameList, 0);
    // The question about the existing file comes before the closing message, and the answers are
    // queued in that order.
    tp::AnswerMessage(MsgResult::No, first + " is already in the export folder");
    tp::AnswerMessage(MsgResult::Ok, "were exported");
    tp::Click(form.ExportCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("EXPORTGAMES"));
  EXPECT_EQ(ReadAll(out_ / first), "kept");
}

}  // namespace
}  // namespace zentor
