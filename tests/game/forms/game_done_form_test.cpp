// The windows after a game, driven as a person would at the end of a game watched on the screen:
// the "Game Over" dialog with its reports, film and mail, then the films list and the film
// replayed play by play.
#include "game/forms/game_done_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/forms/game_films_form.h"
#include "game/forms/game_screen_fixture.h"
#include "game/game_done.h"
#include "game/game_films.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_table_files.h"
#include "platform/mail.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/smtp_sink.h"
#include "platform/zip.h"
#include "presentation/presentation_services.h"
#include "reports/forms/statreport.h"

namespace zentor::testing_game {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// The play show keeps every shown play for the game's film: its text lines, trimmed.
class KeepingPresentation : public NarrativePresentation {
 public:
  KeepingPresentation() { InstallPresentation(this); }
  ~KeepingPresentation() override { InstallPresentation(nullptr); }
  KeepingPresentation(const KeepingPresentation&) = delete;
  KeepingPresentation& operator=(const KeepingPresentation&) = delete;
  void ShowPlayByPlay() override {
    LeagueState& s = State();
    const long k = ++s.play.KeptPlayCount;
    for (long i = 1; i <= s.text.PlayTextCount && i <= kFilmLinesPerPlay; ++i)
      s.play.FilmLines(k, i) = Trim(s.text.PlayTextLines[i]);
  }
};

class GameDoneTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadPlayByPlayText();
  }
  void TearDown() override {
    platform::CaptureMail(false);
    GameScreenTest::TearDown();
  }

  KeepingPresentation presentation_;

  // Watches a game of two computer coaches to its end; `in_dialog` then drives the dialog,
  // which it must leave by Exit.
  void PlayToTheGameOverDialog(std::function<void(GAMEDONEFORM&)> in_dialog) {
    SetUpShownGame("C", "C", 21);
    State().game.AutoplayOn = "Y";
    screen_.game_done = std::move(in_dialog);
    Screen().Show();
    ASSERT_EQ(State().play.GameDoneRun, "Y");
  }
};

TEST_F(GameDoneTest, TheDialogShowsTheFinalScoreAndTheReportsOfTheGame) {
  long visitor = -1, home = -1;
  PlayToTheGameOverDialog([&](GAMEDONEFORM& d) {
    const auto& s = State();
    visitor = s.game.Score[1];
    home = s.game.Score[2];
    EXPECT_EQ(d.Caption(), "Game Over");
    EXPECT_EQ(d.Label1.Caption(), Trim(s.slots.TeamRec[1].City.str()));
    EXPECT_EQ(d.Label2.Caption(), Trim(s.slots.TeamRec[2].City.str()));
    EXPECT_EQ(d.Label3.Caption(), std::to_string(visitor));
    EXPECT_EQ(d.Label4.Caption(), std::to_string(home));
    EXPECT_TRUE(d.EmailFrame.Enabled());  // a league game
    EXPECT_TRUE(d.SendBoxScoreCommand.Enabled());
    EXPECT_EQ(s.game.CoachTypes[1], "H");
    TakePicture(d, "");

    // The box score in the viewer, in the style chosen.
    tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, "BOXSCORE");
      EXPECT_GT(viewer.LineCount(), 30);
      viewer.Hide();
    });
    tp::Click(d.Command2);
    EXPECT_EQ(State().settings.BoxScoreStyle, kTraditionalBoxScoreStyle);
    long traditional = 0, expanded = 0, both = 0, log = 0;
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      traditional = viewer.LineCount();
      viewer.Hide();
    });
    tp::Click(d.Command2);
    tp::Click(d.Option2);
    EXPECT_EQ(State().settings.BoxScoreStyle, "EXPANDED");
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      expanded = viewer.LineCount();
      viewer.Hide();
    });
    tp::Click(d.Command2);
    EXPECT_GT(expanded, traditional);
    // The play-by-play opens at its end; both together are the box score, two lines and the log.
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, "PLAYBYPLAY");
      log = viewer.LineCount();
      EXPECT_GT(viewer.TopLine(), 1);
      viewer.Hide();
    });
    tp::Click(d.Command3);
    tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
      EXPECT_EQ(State().play.ReportKind, "BOXSCORE");
      both = viewer.LineCount();
      viewer.Hide();
    });
    tp::Click(d.Command4);
    EXPECT_EQ(both, expanded + 2 + log);

    // The film of the game.
    tp::AnswerMessage(platform::MsgResult::Ok, "The game film was saved as");
    tp::Click(d.Command5);
    tp::Click(d.Command1);
    const auto& after = State();
    EXPECT_EQ(after.game.GameInProgress, "N");
    EXPECT_EQ(after.game.AutoplayOn, "N");
    EXPECT_EQ(after.play.StandingsChanged, "Y");
    EXPECT_TRUE(after.slots.TeamRec[1].City.empty());
  });
  EXPECT_FALSE(TheForm<GAMEDONEFORM>().Visible());
  const auto& s = State();
  EXPECT_GE(visitor + home, 0);
  EXPECT_FALSE(s.after.FilmFileName.empty());
  EXPECT_TRUE(fs::exists(folder_ / s.after.FilmFileName));
}

// The film saved at the end of the game, found in the films list and replayed play by play.
TEST_F(GameDoneTest, AFilmSavedAtTheEndIsReplayedPlayByPlay) {
  long kept = 0;
  std::string first_line;
  PlayToTheGameOverDialog([&](GAMEDONEFORM& d) {
    kept = State().play.KeptPlayCount;
    first_line = State().play.FilmLines(1, 1);
    tp::AnswerMessage(platform::MsgResult::Ok, "saved");
    tp::Click(d.Command5);
    tp::Click(d.Command1);
  });
  ASSERT_GE(kept, kShortestFilm);
  const std::string film = State().after.FilmFileName;
  // Another file of the folder is not listed.
  ASSERT_TRUE(WriteFileAtomically(folder_ / "notes.txt", std::string("x")));

  auto& films = TheForm<FBGAMEFILMS>();
  tp::AnswerModal<FBGAMEFILMS>([&](FBGAMEFILMS& f) {
    ASSERT_EQ(f.File1.ListCount(), 1);
    EXPECT_EQ(f.File1.List(0), film);
    TakePicture(f, "");
    f.File1.SetListIndex(-1);
    tp::AnswerMessage(platform::MsgResult::Ok, "Choose a game film");
    tp::Click(f.ViewCommand);

    tp::ClickItem(f.File1, 0);
    tp::AnswerModal<FBFILM>([&](FBFILM& v) {
      const std::string count = Str(std::min<long>(kept, 250));
      EXPECT_EQ(v.PlayLabel.Caption(), " 1 of" + count);
      EXPECT_EQ(v.CurrentPlay(), 1);
      tp::Click(v.NextPlayCommand);
      tp::Click(v.NextPlayCommand);
      EXPECT_EQ(v.PlayLabel.Caption(), " 3 of" + count);
      EXPECT_EQ(v.HScroll.Value(), 3);
      TakePicture(v, "play-3");
      tp::Click(v.PreviousPlayCommand);
      EXPECT_EQ(v.CurrentPlay(), 2);
      tp::Click(v.LastPlayCommand);
      tp::Click(v.NextPlayCommand);  // the last play stays
      EXPECT_EQ(v.PlayLabel.Caption(), " " + count.substr(1) + " of" + count);
      tp::Click(v.FirstPlayCommand);
      tp::Click(v.PreviousPlayCommand);  // and so does the first
      EXPECT_EQ(v.CurrentPlay(), 1);
      v.HScroll.SetValue(5);
      EXPECT_EQ(v.CurrentPlay(), 5);
      tp::Click(v.Command1);
    });
    tp::Click(f.ViewCommand);
    EXPECT_EQ(State().after.FilmViewLines(1, 1), Trim(first_line));

    // Back from the film the list is read again.
    EXPECT_EQ(f.File1.ListIndex(), -1);
    tp::ClickItem(f.File1, 0);
    tp::Click(f.Command2);
    EXPECT_EQ(f.File1.ListCount(), 0);
    tp::Click(f.Command1);
  });
  films.ShowModal();
  EXPECT_FALSE(fs::exists(folder_ / film));
}

TEST_F(GameDoneTest, AFilmFileThatIsNoFilmIsReportedAndNotShown) {
  ASSERT_TRUE(WriteFileAtomically(folder_ / "broken.VID", std::string("\x01\x02", 2)));
  tp::AnswerModal<FBGAMEFILMS>([](FBGAMEFILMS& f) {
    ASSERT_EQ(f.File1.ListCount(), 1);
    tp::ClickItem(f.File1, 0);
    tp::AnswerMessage(platform::MsgResult::Ok, "The game file broken.VID is corrupt!");
    tp::Click(f.ViewCommand);
    tp::Click(f.Command1);
  });
  TheForm<FBGAMEFILMS>().ShowModal();
}

// The box score goes to the members who want reports, once.
TEST_F(GameDoneTest, TheBoxScoreIsMailedOnce) {
  auto& book = State().tables.AddressBook[1];
  book.MemberInUse[1] = book.MemberAutoReport[1] = 1;
  book.MemberNames[1] = "Al Jones";
  book.MemberEmails[1] = "al@example.org";
  book.MemberInUse[2] = 1;
  book.MemberNames[2] = "Stat Person";
  book.MemberEmails[2] = "stats@example.org";
  book.StatisticianMember = 2;
  SaveAddressBook();
  platform::CaptureMail(true);
  PlayToTheGameOverDialog([&](GAMEDONEFORM& d) {
    tp::AnswerMessage(platform::MsgResult::Ok, "sent to the league members");
    tp::Click(d.SendBoxScoreCommand);
    EXPECT_FALSE(d.SendBoxScoreCommand.Enabled());
    EXPECT_TRUE(d.StatisticianCommand.Enabled());
    tp::Click(d.Command1);
  });
  const auto& mails = platform::CapturedMails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].message.recipients, (std::vector<std::string>{"al@example.org"}));
  EXPECT_NE(mails[0].message.text.find("Rushing"), std::string::npos);
  EXPECT_TRUE(mails[0].message.attachment.empty());
  // Shown again for the same game, the dialog keeps the button off.
  tp::AnswerModal<GAMEDONEFORM>([](GAMEDONEFORM& d) {
    EXPECT_FALSE(d.SendBoxScoreCommand.Enabled());
    tp::Click(d.Command1);
  });
  TheForm<GAMEDONEFORM>().ShowModal();
}

// Through the league's mail server: the box score to the members, and the game data, zipped, to
// the statistician.
TEST_F(GameDoneTest, TheMailReachesTheMembersAndTheStatisticianThroughTheMailServer) {
  testing_mail::SmtpSink sink(folder_ / "inbox");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  auto& prefs = State().settings.PrefsRec;
  prefs.MailServer = "127.0.0.1";
  prefs.MailPort = sink.Port();
  prefs.MailSender = "commissioner@league.test";
  auto& book = State().tables.AddressBook[1];
  book.MemberInUse[3] = book.MemberAutoReport[3] = 1;
  book.MemberNames[3] = "Pat Morgan";
  book.MemberEmails[3] = "pat@league.test";
  book.MemberInUse[7] = 1;
  book.MemberNames[7] = "Lee Chen";
  book.MemberEmails[7] = "stats@league.test";
  book.StatisticianMember = 7;
  SaveAddressBook();
  std::string subject, data_file, zip;
  PlayToTheGameOverDialog([&](GAMEDONEFORM& d) {
    subject = GameMailSubject();
    data_file = GameDataFileName();
    zip = GameDataZipName();
    tp::AnswerMessage(platform::MsgResult::Ok, "sent to the league members");
    tp::Click(d.SendBoxScoreCommand);
    tp::AnswerMessage(platform::MsgResult::Ok, "sent to the league statistician");
    tp::Click(d.StatisticianCommand);
    tp::Click(d.Command1);
  });
  EXPECT_EQ(testing_mail::ReadAll(sink.File("1.env")), "commissioner@league.test\npat@league.test\n");
  EXPECT_EQ(testing_mail::ReadAll(sink.File("1.subject")), subject);
  EXPECT_NE(testing_mail::ReadAll(sink.File("1.body")).find("Rushing"), std::string::npos);
  EXPECT_EQ(testing_mail::ReadAll(sink.File("2.env")), "commissioner@league.test\nstats@league.test\n");
  // The attachment is the zip of the game data file, which reads back as a saved game.
  const fs::path attachment = sink.File("2-" + zip);
  ASSERT_TRUE(fs::exists(attachment));
  const platform::ZipResult listed = platform::ListZip(attachment);
  ASSERT_TRUE(listed.ok) << listed.error;
  EXPECT_EQ(listed.names, (std::vector<std::string>{data_file}));
  EXPECT_EQ(fs::file_size(folder_ / data_file), kSavedGameLayoutLength);
}

// The box score printed from the viewer the dialog opens.
TEST_F(GameDoneTest, TheBoxScorePrintsFromTheViewer) {
  const fs::path pdf = folder_ / "box.pdf";
  platform::SetPrinterPdfFile(pdf);
  PlayToTheGameOverDialog([](GAMEDONEFORM& d) {
    tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
      tp::Click(viewer.PrintCommand);
      viewer.Hide();
    });
    tp::Click(d.Command2);
    tp::Click(d.Command1);
  });
  platform::SetPrinterPdfFile("");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = testing_shell::Shell("pdftotext -layout " + testing_shell::Quoted(pdf) + " -");
  for (const char* expected : {"Rushing", "Injuries:"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(GameDoneTest, AnExhibitionOffersNoMail) {
  SetUpShownGame("C", "C", 12);
  auto& s = State();
  s.game.GameKind = "E";
  tp::AnswerModal<GAMEDONEFORM>([](GAMEDONEFORM& d) {
    EXPECT_FALSE(d.EmailFrame.Enabled());
    EXPECT_FALSE(d.SendBoxScoreCommand.Enabled());
    EXPECT_FALSE(d.StatisticianCommand.Enabled());
    tp::Click(d.Command1);
  });
  TheForm<GAMEDONEFORM>().ShowModal();
}

}  // namespace
}  // namespace zentor::testing_game
