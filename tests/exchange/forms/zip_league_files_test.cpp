// "Zip League Files" on the sample league three weeks into its season: groups and games chosen
// as a user would, the zip written into the league folder and mailed to the test's own mail
// server, and the attachment unpacked equal to the league's files.
#include "exchange/forms/zip_league_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/saved_game_file.h"
#include "league/forms/main_menu.h"
#include "league/sample_season.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/screenshot.h"
#include "platform/smtp_sink.h"
#include "platform/ui_test.h"
#include "platform/zip.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_mail::ReadAll;

// State() is shared by the whole process, so it is reset before the league is opened and again
// afterwards; otherwise one test's address book and mail settings would reach the next.
class ZipLeagueFilesTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    program_ = fixture::TempFolder("zip-league-files");
    league_ = testing_league::OpenSampleSeason(program_);
    // The exit hook does nothing while a test runs, and TearDown clears it again.
    SetProgramExit([] {});
  }
  void TearDown() override {
    UiTest::TearDown();
    SetProgramExit(nullptr);
    ResetLeagueState();
    // With an error_code, remove_all reports a failure instead of throwing, so a leftover folder
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(program_, ec);
  }

  fs::path program_;
  fs::path league_;
};

TEST_F(ZipLeagueFilesTest, ChosenFilesAreZippedAndMailedToTheMembers) {
  testing_mail::SmtpSink sink(program_ / "inbox");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  auto& prefs = State().settings.PrefsRec;
  prefs.MailServer = "127.0.0.1";
  prefs.MailPort = sink.Port();
  prefs.MailSender = "commissioner@league.test";
  auto& book = State().tables.AddressBook[1];
  book.AddressBookLeagueName = "Sample League";
  // Both members are in use and have an address, but only the first has MemberAutoReport set. The
  // envelope check below therefore expects pat alone.
  for (long k : {1L, 2L}) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = k == 1 ? "Pat Morgan" : "Lee Chen";
    book.MemberEmails[k] = k == 1 ? "pat@league.test" : "lee@league.test";
    book.MemberAutoReport[k] = k == 1 ? 1 : 0;
  }
  SaveAddressBook();
  // An old file of the name is replaced, not added to.
  std::ofstream(league_ / "Week3.zip") << "not a zip file";

  // Filled inside the window's script and read after it closes, to name the two box files that
  // must be in the zip.
  std::vector<long> marked;
  // The script is registered before the menu choice because it runs while ChooseMenu at the end
  // has the window open.
  tp::AnswerModal<FBZIPLEAGUEFILES>([&](FBZIPLEAGUEFILES& form) {
    const auto games = LeagueGames();
    // More than ten games keeps game 1 clear of the marked rows: with 11 games, rows 1 and 3 are
    // games 11 and 9.
    ASSERT_GT(games.size(), 10u);
    ASSERT_EQ(form.GameGrid.Rows(), static_cast<int>(games.size()) + 1);
    EXPECT_EQ(form.GameGrid.TextMatrix(1, 0), std::to_string(games.size())) << "newest game first";
    EXPECT_EQ(form.GameGrid.TextMatrix(1, 2), ScoredGameText(games.back().score));
    EXPECT_EQ(form.GameGrid.TextMatrix(1, 3), std::to_string(games.back().score.Week));
    EXPECT_EQ(form.ZipNameText.Text(), "LeagueFile.zip");

    tp::ClickCell(form.GameGrid, 1, 1);
    tp::ClickCell(form.GameGrid, 3, 1);
    tp::ClickCell(form.GameGrid, 2, 2);  // not the mark column
    EXPECT_EQ(form.GameGrid.TextMatrix(1, 1), "X");
    EXPECT_EQ(form.GameGrid.TextMatrix(2, 1), "");
    // The grid runs from newest to oldest, but the marked numbers come back ascending: with 40
    // games, rows 1 and 3 give 38 and 40.
    marked = form.MarkedGames();
    EXPECT_EQ(marked,
              (std::vector<long>{static_cast<long>(games.size()) - 2, static_cast<long>(games.size())}));
    tp::Click(form.SelectAllCommand);
    EXPECT_EQ(form.MarkedGames().size(), games.size());
    tp::Click(form.SelectNoneCommand);
    EXPECT_TRUE(form.MarkedGames().empty());
    // Select None cleared the marks, so the same two rows are clicked again and `marked` still
    // describes them.
    tp::ClickCell(form.GameGrid, 1, 1);
    tp::ClickCell(form.GameGrid, 3, 1);

    for (int g : {0, 1, 2, 4, 6}) tp::Click(form.GroupCheck(g));
    platform::Screenshot(form);

    // A name of blanks counts as no name. The window stays open, so the same form can be tried
    // again with its marks and groups kept.
    form.ZipNameText.SetText("   ");
    tp::AnswerMessage(MsgResult::Ok, "name for the zip file");
    tp::Click(form.ZipCommand);
    EXPECT_TRUE(form.Visible());

    // The blanks around the name are dropped and the extension is added, giving Week3.zip. Both
    // answers are set before the click because the click itself raises the messages.
    form.ZipNameText.SetText(" Week3 ");
    tp::AnswerMessage(MsgResult::Ok, "Week3.zip was written into the league folder");
    tp::AnswerMessage(MsgResult::Yes, "E-mail Week3.zip");
    tp::Click(form.ZipCommand);
    EXPECT_FALSE(form.Visible());
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("ZIPLEAGUEFILES"));

  EXPECT_EQ(ReadAll(sink.File("1.env")), "commissioner@league.test\npat@league.test\n");
  EXPECT_EQ(ReadAll(sink.File("1.subject")), "Sample League league files");
  const std::string body = ReadAll(sink.File("1.body"));
  EXPECT_NE(body.find("Schedule (SCHEDULE)"), std::string::npos) << body;
  EXPECT_EQ(body.find("FBADDRESSBOOK"), std::string::npos) << body;
  const fs::path attachment = sink.File("1-Week3.zip");
  ASSERT_TRUE(fs::exists(attachment));
  EXPECT_EQ(ReadAll(attachment), ReadAll(league_ / "Week3.zip"));

  const fs::path unpacked = program_ / "unpacked";
  fs::create_directories(unpacked);
  // Unpacking without an error also shows that the old text under this name is gone.
  const platform::ZipResult r = platform::UnzipFiles(attachment, unpacked);
  ASSERT_TRUE(r.ok) << r.error;
  // Finds the highest team number with a name, going down from 192 and stopping at 1 at the
  // latest. If the names end at team 32, the files of teams 1 and 32 are compared, the two ends of
  // the range.
  long lastTeam = 192;
  while (lastTeam > 1 && Trim(State().tables.TeamNames[lastTeam]).empty()) --lastTeam;
  for (const std::string& name :
       {PlayerFileName(1), PlayerFileName(lastTeam), std::string(kTeamsFile), std::string(kScoresFile),
        std::string(kScheduleFile), std::string(kCoachFile), std::string(kRecordsFile),
        GameBoxFile(marked[0]), GameBoxFile(marked[1])}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(unpacked / name));
    EXPECT_EQ(ReadAll(unpacked / name), ReadAll(league_ / name));
  }
  EXPECT_FALSE(fs::exists(unpacked / std::string(kRulesFile))) << "the rules were not chosen";
  EXPECT_FALSE(fs::exists(unpacked / GameBoxFile(1))) << "an unmarked game";
}

TEST_F(ZipLeagueFilesTest, NobodyToMailToAndAFailedSendAreSaid) {
  auto& form = TheForm<FBZIPLEAGUEFILES>();
  // Nothing chosen: nothing to zip.
  form.Show();
  tp::AnswerMessage(MsgResult::Ok, "None of the chosen league files");
  tp::Click(form.ZipCommand);
  EXPECT_TRUE(form.Visible());

  // This choice stays on for the second Zip click further down, which needs something to zip too.
  tp::Click(form.GroupCheck(4));
  tp::AnswerMessage(MsgResult::Ok, "was written");
  tp::AnswerMessage(MsgResult::Yes, "E-mail");
  tp::AnswerMessage(MsgResult::Ok, "nobody in the address book");
  tp::Click(form.ZipCommand);
  // The zip is there although nobody could be mailed: writing it does not depend on the e-mail.
  EXPECT_TRUE(fs::exists(league_ / "LeagueFile.zip"));

  auto& book = State().tables.AddressBook[1];
  book.MemberInUse[3] = 1;
  book.MemberNames[3] = "Kim Novak";
  book.MemberEmails[3] = "kim@league.test";
  book.MemberAutoReport[3] = 1;
  SaveAddressBook();
  auto& prefs = State().settings.PrefsRec;
  prefs.MailServer = "127.0.0.1";
  prefs.MailPort = testing_mail::FreePort();  // nothing listens there
  prefs.MailSender = "commissioner@league.test";
  tp::AnswerMessage(MsgResult::Ok, "was written");
  tp::AnswerMessage(MsgResult::Yes, "E-mail");
  tp::AnswerMessage(MsgResult::Ok, "The e-mail failed");
  tp::Click(form.ZipCommand);
  // A failed send still closes the window, whereas an empty choice leaves it open.
  EXPECT_FALSE(form.Visible());
}

}  // namespace
}  // namespace zentor
