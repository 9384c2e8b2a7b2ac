// "Import Games" between two copies of the sample league: games played three weeks into the
// season in one copy are exported, chosen as a user would in the other, which has played
// nothing, and booked there; a file that is no game is said by name and the rest go in.
#include "exchange/forms/import_games_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/game_export.h"
#include "exchange/game_import.h"
#include "league/forms/main_menu.h"
#include "league/sample_season.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

long ScoreRecords() {
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  return file.ok() ? file.RecordCount() : 0;
}

class ImportGamesFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    sender_ = fixture::TempFolder("import-games-sender");
    receiver_ = fixture::TempFolder("import-games-receiver");
    mail_ = sender_ / "Mail";
    fs::create_directories(mail_);
    // The sender plays three weeks and exports its first three games.
    testing_league::OpenSampleSeason(sender_);
    for (long game = 1; game <= 3; ++game) {
      fs::copy_file(GameBoxPath(game), mail_ / ExportedGameName(game));
    }
    std::ofstream(mail_ / "Not a game.XBX") << "nothing";
    // The receiver holds the same league, nothing played.
    ResetLeagueState();
    State().sel.ProgramFolder = receiver_.string();
    OpenSampleLeagueWhenNoneConfigured();
    testing_league::PlayFirstWeeks(0);
    SetProgramExit([] {});
  }
  void TearDown() override {
    UiTest::TearDown();
    SetProgramExit(nullptr);
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(sender_, ec);
    fs::remove_all(receiver_, ec);
  }
  fs::path sender_, receiver_, mail_;
};

TEST_F(ImportGamesFormTest, ChosenGamesAreBookedAndAFileThatIsNoGameIsSaid) {
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  ASSERT_EQ(ScoreRecords(), 0);
  tp::AnswerModal<IMPORTGAMESFORM>([&](IMPORTGAMESFORM& form) {
    EXPECT_EQ(form.ChosenList.ListCount(), 0);
    tp::AnswerMessage(MsgResult::Ok, "No game is chosen");
    tp::Click(form.ImportCommand);
    ASSERT_TRUE(form.Dir1.SetPath(mail_.string()));
    ASSERT_EQ(form.File1.ListCount(), 4);
    tp::DoubleClickItem(form.File1, 0);
    tp::DoubleClickItem(form.File1, 0);
    EXPECT_EQ(form.ChosenList.ListCount(), 1) << "a file is chosen once";
    EXPECT_EQ(form.ChosenList.List(0), form.File1.List(0));
    tp::Click(form.AllCommand);
    EXPECT_EQ(form.ChosenList.ListCount(), 4);
    platform::Screenshot(form);
    tp::AnswerMessage(MsgResult::Ok, "Not a game.XBX: the file is too short");
    tp::AnswerMessage(MsgResult::Ok, "3 games were imported");
    tp::Click(form.ImportCommand);
    EXPECT_FALSE(form.Visible());
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("IMPORTGAMES"));
  EXPECT_EQ(ScoreRecords(), 6);
  for (long game = 1; game <= 3; ++game) EXPECT_TRUE(fs::exists(GameBoxPath(game)));
  EXPECT_EQ(std::distance(fs::directory_iterator(mail_), fs::directory_iterator()), 4)
      << "the imported files stay where they were";
  // Games played from the schedule are marked played in it.
  LoadSchedule();
  long played = 0;
  for (long i = 1; i <= State().tables.ScheduleCount; ++i) played += State().tables.ScheduleGames[i].GameStatus.str() == "P";
  EXPECT_EQ(played, 3);
  EXPECT_TRUE(fs::exists(LeagueFile(kImportedGamesFile)));
}

}  // namespace
}  // namespace zentor
