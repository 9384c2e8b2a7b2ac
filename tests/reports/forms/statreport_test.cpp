// The report viewer opened offscreen on reports of the league, driven as a user would: what it
// shows and emphasises, scrolling, the ways out, the header dialog, saving as text and as a web
// page, and mailing to the league's members.
#include "reports/forms/statreport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextDocument>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "league/forms/main_menu.h"
#include "league/sample_season.h"
#include "league/season_results.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/mail.h"
#include "platform/printer.h"
#include "platform/screenshot.h"
#include "platform/shell.h"
#include "platform/smtp_sink.h"
#include "platform/text.h"
#include "platform/ui_test.h"
#include "reports/forms/report_header.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/report_viewer.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// Shows reports in the viewer and checks the screen, the report file, and what is saved, mailed or
// printed. Most tests pass their lines to View, which writes them to the report file, sets the
// kind and runs a callback while the viewer is up; the menu tests let the main menu produce the
// report instead. Kind, header and footer travel in the shared state, so the way a viewer is
// closed affects what the next one finds. Files are read in binary here so that line ends compare
// exactly.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StatReportTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    // The running test's name becomes part of its folder name, which keeps one test's report file
    // away from another's.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string("StatReport_") + info->name());
    fixture::UseFolder(folder_);
    // With an empty exit handler, a form that asks the program to end does not end the test run.
    SetProgramExit([] {});
  }
  void TearDown() override {
    UiTest::TearDown();
    // Switched off here as well, so that a mail test which stops early leaves no capture on for
    // the next.
    platform::CaptureMail(false);
    SetProgramExit(nullptr);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Hands the lines over as a producer does and shows the viewer; `check` runs while it is up.
  void View(const std::vector<std::string>& lines, std::string_view kind,
            std::function<void(STATREPORT&)> check) {
    // A failed assertion returns from View alone; the calling test carries on after it.
    ASSERT_TRUE(WriteReportFile(lines));
    State().play.ReportKind = std::string(kind);
    tp::AnswerModal<STATREPORT>([check](STATREPORT& viewer) {
      check(viewer);
      // The callback may have closed the viewer already. If not, it must be closed here, or the
      // modal call below would not return. Leaving through Exit also deletes the report file and
      // clears the header and footer.
      if (viewer.Visible()) viewer.EXITREPORT();
    });
    ShowStatReport();
  }

  fs::path folder_;
};

TEST_F(StatReportTest, TheStandingsOfTheSampleLeagueFromTheMainMenu) {
  // The sample season has to be in the folder before the menu is shown and asked for its
  // standings.
  testing_league::OpenSampleSeason(folder_);
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
    EXPECT_EQ(State().net.ReportWindowOpen, 1);
    EXPECT_EQ(viewer.Caption(), "Zentor Stat Report");
    EXPECT_EQ(viewer.LineLabel(1).Caption().substr(0, 24), " Sample League Standings");
    EXPECT_TRUE(viewer.LineLabel(1).FontBold());
    EXPECT_TRUE(viewer.LineLabel(4).FontBold()) << "a division heading";
    EXPECT_FALSE(viewer.LineLabel(5).FontBold()) << "a team";
    // Captions are padded with blanks to a fixed width, which is why other checks trim them before
    // comparing.
    EXPECT_EQ(viewer.LineLabel(1).Caption().size(), 111u);
    platform::Screenshot(viewer);
    tp::Click(viewer.LineLabel(7));  // a click on the report closes it
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("STANDINGS"));
  EXPECT_EQ(State().net.ReportWindowOpen, 0);
  EXPECT_TRUE(fs::exists(folder_ / "TEMPZOR.TXT")) << "only Exit deletes the report file";
  // The Standings button shows it too.
  tp::AnswerModal<STATREPORT>(
      [](STATREPORT& viewer) { tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EXITREPORT")); });
  // This time the viewer is left by its Exit item, so the file kept by the click above is gone
  // afterwards.
  tp::Click(menu.Label3);
  EXPECT_FALSE(fs::exists(folder_ / "TEMPZOR.TXT"));
}

TEST_F(StatReportTest, EachLeagueReportOfTheMenuReachesTheViewerWithItsKind) {
  fixture::WriteFixtureLeague(folder_);
  State().settings.SalaryCapSwitch = "YES";
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  const struct {
    const char* item;
    std::string_view kind;
    const char* first_line;
  } cases[] = {
      {"RECORDS", kRecordsReportKind, "                   League Records"},
      {"POWERRANKINGS", kPowerReportKind, "Power Rankings"},
      {"INJURYREPORT", kInjuriesReportKind, "Injury Report"},
      {"LEAGUEDIRECTORY", kDirectoryReportKind, "League Directory"},
  };
  // One menu serves all the cases; each viewer is closed through Exit, so no report file is left
  // for the next.
  for (const auto& c : cases) {
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, c.kind) << c.item;
      // Both sides are trimmed because the records title has leading blanks of its own and the
      // label is padded.
      EXPECT_EQ(Trim(viewer.LineLabel(1).Caption()), Trim(c.first_line)) << c.item;
      viewer.EXITREPORT();
    });
    tp::ChooseMenu(menu.Ctl<platform::MenuItem>(c.item));
  }
  // The fixture league plays without a salary cap: a message and no report.
  tp::AnswerMessage(platform::MsgResult::Ok, "Salary cap not in use!");
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("SALARYCAPREPORT"));
  EXPECT_EQ(tp::Shown().back().title, "Salary cap not in use");
}

TEST_F(StatReportTest, APlayByPlayOpensAtItsEndAndScrolls) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back("play " + std::to_string(i));
  View(lines, PlayByPlayReportKind, [](STATREPORT& viewer) {
    EXPECT_EQ(viewer.TopLine(), 80);
    EXPECT_EQ(Trim(viewer.LineLabel(1).Caption()), "play 80");
    EXPECT_EQ(viewer.VScroll1.Max(), 100);
    viewer.VScroll1.SetValue(3);
    EXPECT_EQ(Trim(viewer.LineLabel(1).Caption()), "play 3");
    EXPECT_EQ(Trim(viewer.LineLabel(2).Caption()), "play 4");
  });
  lines.resize(15);
  View(lines, PlayByPlayReportKind, [](STATREPORT& viewer) {
    EXPECT_EQ(viewer.TopLine(), 1);
    EXPECT_EQ(Trim(viewer.LineLabel(15).Caption()), "play 15");
    EXPECT_EQ(viewer.LineLabel(16).Caption(), "") << "past the last line: blank";
  });
}

TEST_F(StatReportTest, AVeryLongReportIsCutWithALineThatSaysSo) {
  std::vector<std::string> lines(10005, "x");
  View(lines, kPlainReportKind, [](STATREPORT& viewer) {
    // 10005 lines are cut to 10000, and the notice takes the last of those places. It names the
    // full count, so the reader knows how much there was.
    EXPECT_EQ(viewer.LineCount(), 10000);
    EXPECT_EQ(viewer.VScroll1.Max(), 10000);
    viewer.VScroll1.SetValue(10000);
    EXPECT_EQ(Trim(viewer.LineLabel(1).Caption()), TruncatedReportLine(10005));
  });
}

TEST_F(StatReportTest, ControlLinesAreNeverShownAndCanChangeTheKind) {
  View({"Title", "~", "Rushing", "~BOXSCORE", "Rushing"}, kPlainReportKind, [](STATREPORT& viewer) {
    // A control line keeps its place but shows blank, so the lines after it are not moved up: the
    // two headings stay at 3 and 5. The new kind applies from its own line onward, which is why
    // only the second heading is bold.
    EXPECT_EQ(viewer.LineLabel(2).Caption(), "");
    EXPECT_FALSE(viewer.LineLabel(3).FontBold()) << "a plain report's heading";
    EXPECT_EQ(viewer.LineLabel(4).Caption(), "");
    EXPECT_TRUE(viewer.LineLabel(5).FontBold()) << "a box score's heading, after the kind line";
    EXPECT_EQ(State().play.ReportKind, BoxScoreReportKind);
  });
}

TEST_F(StatReportTest, ATallWindowWritesTheRestOfTheRangeIntoTheLastPlace) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back("line " + std::to_string(i));
  View(lines, kPlainReportKind, [](STATREPORT& viewer) {
    // The minimum size is lifted first so that it cannot hold the window back from the size asked
    // for.
    viewer.Window()->setMinimumSize(0, 0);
    viewer.Window()->resize(900, 1000);
    // The resize has to be processed before LinesPerScreen is read.
    QApplication::processEvents();
    // The top line is 1, so the range shown ends at 1 + LinesPerScreen.
    const long last = 1 + State().rep.LinesPerScreen;
    // Label 50 is the last place; unless the range runs past it, the next check would not show
    // lines being written over one another there.
    ASSERT_GT(last, 50);
    EXPECT_EQ(Trim(viewer.LineLabel(50).Caption()), "line " + std::to_string(last));
  });
}

TEST_F(StatReportTest, TheWaysOutOfTheViewer) {
  const std::vector<std::string> report = {"Title", "line"};
  // The close box deletes the report file, as Exit does.
  View(report, kPlainReportKind, [](STATREPORT& viewer) { tp::CloseBox(viewer); });
  EXPECT_FALSE(fs::exists(folder_ / "TEMPZOR.TXT"));
  // The right mouse button on the window closes and keeps it.
  View(report, kPlainReportKind,
       [](STATREPORT& viewer) { tp::MouseClick(viewer.BackgroundCommand, 2, 12000, 11000); });
  // The file must still exist at this point, because the modeless viewer opened next reads it.
  EXPECT_TRUE(fs::exists(folder_ / "TEMPZOR.TXT"));
  EXPECT_EQ(State().net.ReportWindowOpen, 0);
  // Beside the game screen it is modeless and stays open.
  ShowStatReport(true);
  auto& viewer = TheForm<STATREPORT>();
  EXPECT_TRUE(viewer.Visible());
  EXPECT_FALSE(viewer.ShownModally());
  // No modal answer is waiting to close this viewer, so the test closes it itself.
  viewer.EXITREPORT();
}

TEST_F(StatReportTest, TheHeaderDialogSetsOrClearsTheHeaderAndFooter) {
  auto& rep = State().rep;
  View({"Title"}, kPlainReportKind, [&](STATREPORT& viewer) {
    tp::AnswerModal<FBREPORTHEADER>([](FBREPORTHEADER& dialog) {
      EXPECT_EQ(dialog.Caption(), "Enter Header For This Report");
      EXPECT_EQ(dialog.HeaderText.Text(), "");
      // The trailing blanks are typed on purpose: the stored header comes back without them.
      tp::TypeText(dialog.HeaderText, "Week 3 Standings   ");
      tp::TypeText(dialog.FooterText, "Sample League");
      platform::Screenshot(dialog);
      tp::Click(dialog.OkCommand);
    });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("HEADERMENU"));
    EXPECT_EQ(rep.ReportHeader, "Week 3 Standings");
    EXPECT_EQ(rep.ReportFooter, "Sample League");
    tp::AnswerModal<FBREPORTHEADER>([](FBREPORTHEADER& dialog) {
      EXPECT_EQ(dialog.FooterText.Text(), "") << "emptied on every activation";
      tp::Click(dialog.CancelCommand);
    });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("HEADERMENU"));
    // Cancel empties both texts; it does not leave the earlier ones standing.
    EXPECT_EQ(rep.ReportHeader, "");
    EXPECT_EQ(rep.ReportFooter, "");
    rep.ReportHeader = "kept until Exit";
    // A click on a line closes the viewer without Exit, so the header outlives it. The next View
    // ends through Exit, which clears it.
    viewer.LineLabel_Click(1);
  });
  EXPECT_EQ(rep.ReportHeader, "kept until Exit");
  View({"Title"}, kPlainReportKind, [](STATREPORT&) {});
  EXPECT_EQ(rep.ReportHeader, "");
}

TEST_F(StatReportTest, SavingAsTextKeepsTheTypedNameAndAsksBeforeTouchingAFile) {
  const std::vector<std::string> report = {"Power Rankings", "~", "  1 Red Rock"};
  auto& rep = State().rep;
  View(report, kPowerReportKind, [&](STATREPORT& viewer) {
    rep.ReportHeader = "Head";
    rep.ReportFooter = "Foot";
    // A name typed in lower case without its extension keeps its case.
    tp::AnswerSaveFile((folder_ / "weekThree").string());
    tp::Click(viewer.DiskCommand);
    // The header comes first and the footer last, and the control line between title and team is
    // left out.
    EXPECT_EQ(ReadText(folder_ / "weekThree.txt"), "Head\nPower Rankings\n  1 Red Rock\nFoot\n");
    EXPECT_FALSE(fs::exists(folder_ / "WEEKTHREE.TXT"));

    // A file of 19 bytes is overwritten without a question; one of 20 asks.
    std::ofstream(folder_ / "small.txt") << std::string(19, 'a');
    tp::AnswerSaveFile((folder_ / "small.txt").string());
    // The D key starts the same save as the Disk button.
    tp::PressKey(viewer, 'd');
    EXPECT_EQ(ReadText(folder_ / "small.txt").substr(0, 4), "Head");
    // The temporary stream closes at the end of the statement, so all 20 bytes are on disk before
    // the viewer looks at the file.
    std::ofstream(folder_ / "kept.txt") << std::string(20, 'a');
    tp::AnswerSaveFile((folder_ / "kept.txt").string());
    tp::AnswerModal<DISKCHOICE>([](DISKCHOICE& dialog) {
      EXPECT_EQ(dialog.Caption(), "File already exits");
      EXPECT_EQ(dialog.Label1.Caption(), "Warning , this file already exists!");
      platform::Screenshot(dialog);
      tp::Click(dialog.CancelCommand);
    });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("DISKMENU"));
    EXPECT_EQ(ReadText(folder_ / "kept.txt"), std::string(20, 'a'));
    tp::AnswerSaveFile((folder_ / "kept.txt").string());
    tp::AnswerModal<DISKCHOICE>([](DISKCHOICE& dialog) { tp::CloseBox(dialog); });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("DISKMENU"));
    EXPECT_EQ(ReadText(folder_ / "kept.txt"), std::string(20, 'a')) << "closing the question cancels";
    tp::AnswerSaveFile((folder_ / "kept.txt").string());
    tp::AnswerModal<DISKCHOICE>([](DISKCHOICE& dialog) { tp::Click(dialog.AddCommand); });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("DISKMENU"));
    // Add keeps the old text and sets the report off with two line breaks, header and footer
    // included.
    EXPECT_EQ(ReadText(folder_ / "kept.txt"),
              std::string(20, 'a') + "\n\nHead\nPower Rankings\n  1 Red Rock\nFoot\n");
    tp::AnswerSaveFile((folder_ / "kept.txt").string());
    tp::AnswerModal<DISKCHOICE>([](DISKCHOICE& dialog) { tp::Click(dialog.OverwriteCommand); });
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("DISKMENU"));
    EXPECT_EQ(ReadText(folder_ / "kept.txt"), "Head\nPower Rankings\n  1 Red Rock\nFoot\n");

    // No name, no file.
    tp::AnswerSaveFile("");
    tp::AnswerMessage(platform::MsgResult::Ok, "No file name");
    tp::Click(viewer.DiskCommand);
    EXPECT_EQ(Trim(viewer.LineLabel(1).Caption()), "Power Rankings") << "drawn again";
  });
}

TEST_F(StatReportTest, TheWebPageShowsTheReportEscapedInAFixedPitchBlock) {
  const std::vector<std::string> report = {"Report <&> \"quoted\"", "~BOXSCORE", "  a < b && c > d"};
  View(report, kPlainReportKind, [&](STATREPORT& viewer) {
    // Angle brackets in the name make the page title need escaping as well as the report lines.
    tp::AnswerSaveFile((folder_ / "Week<3>").string());
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("HTMLMENU"));
  });
  const fs::path page = folder_ / "Week<3>.htm";
  ASSERT_TRUE(fs::exists(page));
  const std::string html = ReadText(page);
  EXPECT_EQ(html.find("<&>"), std::string::npos);
  QTextDocument document;
  // Qt parses the page back to text, so the test checks what a reader sees and not the exact
  // markup. The two leading blanks survive only in a block that keeps white space.
  document.setHtml(platform::ToQString(html));
  const std::string shown = platform::FromQString(document.toPlainText());
  EXPECT_NE(shown.find("Report <&> \"quoted\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("  a < b && c > d"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("BOXSCORE"), std::string::npos);
  EXPECT_EQ(platform::FromQString(document.metaInformation(QTextDocument::DocumentTitle)), "Week<3>.htm");
}

TEST_F(StatReportTest, MailGoesToTheMembersAndSaysSentOnlyWhenItWasSent) {
  auto& book = State().tables.AddressBook[1];
  // Fills one slot of the in-memory book; SaveAddressBook must follow for the file to hold the
  // member too.
  auto member = [&](long k, const char* name, const char* email) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = name;
    book.MemberEmails[k] = email;
    book.MemberAutoReport[k] = 1;
  };
  SaveAddressBook();
  const std::vector<std::string> report = {"Power Rankings", "  1 Red Rock"};
  View(report, kPowerReportKind, [&](STATREPORT& viewer) {
    tp::AnswerMessage(platform::MsgResult::Ok, "There are no league members to e-mail.");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));

    member(2, "Al", "al@example.com");  // a short name: not enough alone
    SaveAddressBook();
    tp::AnswerMessage(platform::MsgResult::Ok, "There are no league members to e-mail.");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));

    member(7, "Pat Morgan", "pat@example.com");
    SaveAddressBook();
    platform::CaptureMail(true);
    tp::AnswerMessage(platform::MsgResult::Ok, "was sent");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));
    ASSERT_EQ(platform::CapturedMails().size(), 1u);
    const auto& mail = platform::CapturedMails()[0].message;
    // The short name counts once a longer one is present: both addresses are used, in slot order 2
    // and 7.
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"al@example.com", "pat@example.com"}));
    // Mail text uses carriage return and line feed, unlike the saved text file.
    EXPECT_NE(mail.text.find("\r\nPower Rankings\r\n  1 Red Rock"), std::string::npos);
    EXPECT_NE(mail.subject.find("POWER"), std::string::npos);
    EXPECT_EQ(State().rep.MailRecipientCount, 2);

    // The second argument makes the captured send fail with that text, and the notice must repeat
    // it.
    platform::CaptureMail(true, "the server refused the login");
    tp::AnswerMessage(platform::MsgResult::Ok, "not sent: the server refused the login");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));
  });
}

TEST_F(StatReportTest, PrintingAReportWritesItsPagesToThePdfPrinter) {
  const fs::path pdf = folder_ / "report.pdf";
  platform::SetPrinterPdfFile(pdf);
  std::vector<std::string> lines = {"Sample League Standings", ""};
  for (int i = 1; i <= 150; ++i) lines.push_back("Team " + std::to_string(i) + "  3  1  0");
  // Set before View, since closing the viewer through Exit clears both.
  State().rep.ReportHeader = "Week 3";
  State().rep.ReportFooter = "Commissioner";
  View(lines, kStandingsReportKind, [](STATREPORT& viewer) { tp::Click(viewer.PrintCommand); });
  // Reset before the assertions, so that a failed one cannot leave the printer pointing at this
  // file.
  platform::SetPrinterPdfFile("");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = testing_shell::Shell("pdfinfo " + testing_shell::Quoted(pdf));
  const auto pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  // "Pages:" is six characters long, and stoi skips the blanks that follow it.
  EXPECT_GE(std::stoi(info.substr(pages + 6)), 2) << "150 lines do not fit one page";
  const std::string text = testing_shell::Shell("pdftotext -layout " + testing_shell::Quoted(pdf) + " -");
  // Team 150 is on the last report line, so finding it shows that printing went on to the end.
  for (const char* expected : {"Week 3", "Sample League Standings", "Team 150", "Commissioner"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

TEST_F(StatReportTest, MailReachesTheMembersThroughTheLeagueMailServer) {
  testing_mail::SmtpSink sink(folder_ / "inbox");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  auto& prefs = State().settings.PrefsRec;
  prefs.MailServer = "127.0.0.1";
  // The sink picks its own port, so the preferences take it from there.
  prefs.MailPort = sink.Port();
  prefs.MailSender = "commissioner@league.test";
  auto& book = State().tables.AddressBook[1];
  for (long k : {3L, 9L}) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = k == 3 ? "Pat Morgan" : "Lee Chen";
    book.MemberEmails[k] = k == 3 ? "pat@league.test" : "lee@league.test";
    book.MemberAutoReport[k] = 1;
  }
  SaveAddressBook();
  View({"Power Rankings", "  1 Red Rock"}, kPowerReportKind, [&](STATREPORT& viewer) {
    tp::AnswerMessage(platform::MsgResult::Ok, "was sent");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));
    // A server that has gone away: the notice says the report was not sent.
    prefs.MailPort = testing_mail::FreePort();
    tp::AnswerMessage(platform::MsgResult::Ok, "not sent");
    tp::ChooseMenu(viewer.Ctl<platform::MenuItem>("EMAILMENU"));
  });
  // One message carries both recipients: the envelope lists the sender first, then the members in
  // slot order 3 and 9.
  EXPECT_EQ(testing_mail::ReadAll(sink.File("1.env")),
            "commissioner@league.test\npat@league.test\nlee@league.test\n");
  EXPECT_NE(testing_mail::ReadAll(sink.File("1.body")).find("Power Rankings\n  1 Red Rock"),
            std::string::npos);
  EXPECT_NE(testing_mail::ReadAll(sink.File("1.subject")).find("POWER"), std::string::npos);
  // The second attempt went to a port where the sink does not listen, so no second message may
  // appear.
  EXPECT_FALSE(fs::exists(sink.File("2.eml")));
}

}  // namespace
}  // namespace zentor
