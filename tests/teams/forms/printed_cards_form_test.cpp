// The printed-card screen on a fixture team: the list of the roster grid's players, the stored
// card size, the selection buttons, and small and large cards printed to PDF and read back.
#include "teams/forms/printed_cards_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/forms/game_form.h"
#include "model/arith.h"
#include "model/settings_files.h"
#include "platform/printer.h"
#include "platform/screenshot.h"
#include "platform/shell.h"
#include "platform/testing_platform.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/forms/verify_team_data_form.h"
#include "teams/player_lists.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_shell::Quoted;
using testing_shell::Shell;

// Prints real cards and judges them by the text of the resulting PDF. The fixture saves the window
// links, fills the roster grid's list from team 1 in slot 1 and points the printer at a file in
// the test folder. A test then queues a lambda holding its clicks and checks, and calls the
// ShowPrintedCards link, which runs that lambda on the modal form. When the link returns, the PDF
// is read back page by page. The lambda must be queued before the link is called, and stored
// preferences must be saved before the form opens.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PrintedCardsFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    // The links are the program's; the other tests find them as they were.
    kept_roster_links_ = RosterWindows();
    kept_game_links_ = GameFormWindows();
    // Comes after the two copies above; installed first, the new links would be what TearDown puts
    // back.
    InstallTeamWindows();
    auto& s = State();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = 1;
    s.game.GameInProgress = "N";
    players_ = TeamPlayersByName(1, 1);
    s.teams.RosterGridCount = static_cast<Long>(players_.size());
    // The grid's list counts from 1 and players_ from 0, so players_[0] becomes entry 1 and
    // players_[11] entry 12.
    for (std::size_t i = 0; i < players_.size(); ++i)
      s.teams.RosterGridPlayers[static_cast<long>(i) + 1] = players_[i];
    pdf_ = folder_ / "cards.pdf";
    platform::SetPrinterPdfFile(pdf_);
  }
  void TearDown() override {
    // The printer's target is kept outside the fixture, so it is reset here or the next test would
    // inherit it.
    platform::SetPrinterPdfFile("");
    TeamsUiTest::TearDown();
    RosterWindows() = kept_roster_links_;
    GameFormWindows() = kept_game_links_;
  }
  RosterLinks kept_roster_links_;
  GameFormLinks kept_game_links_;

  // The name a card prints: first names and short name.
  std::string ShortName(long player) const {
    // The parts are trimmed one by one before joining, so padding in the record cannot come
    // between them. Empty first names would leave a blank in front.
    return Trim(State().slots.PlayerFirstNames(player, 1)) + " " +
           Trim(State().slots.PlayerShortNames(player, 1));
  }
  std::string PageText(int page) const {
    // The same number for -f and -l limits the text to one page, and "-" sends it to standard
    // output. The row checks depend on -layout, which keeps cards printed side by side on the same
    // lines.
    return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                 Quoted(pdf_) + " -");
  }
  int Pages() const {
    const std::string info = Shell("pdfinfo " + Quoted(pdf_));
    const auto at = info.find("Pages:");
    // "Pages:" is six characters long, so the number is read from just past it; stoi skips the
    // blanks before it. Without that word the result is 0, which fails the caller's comparison
    // instead of throwing.
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
  }
  // A picture of the first page for people to look at.
  void PagePicture(const std::string& state) const {
    const char* dir = std::getenv("ZENTOR_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    // With -singlefile the name gets no page number, so the state "small" gives
    // FBPrintPlayerCards-small.png.
    Shell("pdftoppm -f 1 -l 1 -r 60 -png -singlefile " + Quoted(pdf_) + " " +
          Quoted(fs::path(dir) / ("FBPrintPlayerCards-" + state)));
  }

  std::vector<long> players_;
  fs::path pdf_;
};

TEST_F(PrintedCardsFormTest, TwelveSmallCardsFillAPageAndTwoCardsOfTheNext) {
  auto& s = State();
  s.settings.PrefsRec.CardSizeChoice = 0;
  SavePreferences();
  tp::AnswerModal<FBPrintPlayerCards>([&](FBPrintPlayerCards& f) {
    EXPECT_EQ(f.Caption(), "Print Player Cards - " + Trim(s.slots.TeamRec[1].City.str()));
    // Inside the lambda a failed ASSERT leaves the lambda but not the test, so the checks after
    // ShowPrintedCards still run.
    ASSERT_EQ(f.PlayerList.ListCount(), static_cast<int>(players_.size()));
    for (std::size_t i = 0; i < players_.size(); ++i) {
      EXPECT_EQ(f.PlayerList.List(static_cast<int>(i)),
                Trim(s.slots.PlayerBio(players_[i], 1).FullName.str()));
      // List row i belongs to CardPlayers entry i + 1: row 0 is entry 1.
      EXPECT_EQ(s.teams.CardPlayers[static_cast<long>(i) + 1], players_[i]);
    }
    EXPECT_TRUE(f.CardOption(0).Value());
    EXPECT_EQ(f.Zlist.ListIndex(), 0);

    // Nothing chosen: a message and no printout.
    tp::AnswerMessage(MsgResult::Ok, "No players are selected");
    // The reply is queued before the click because the box comes up while the click is being
    // handled.
    tp::Click(f.PrintCommand);
    EXPECT_FALSE(fs::exists(pdf_));

    tp::Click(f.SelectAllCommand);
    // Inverting a full selection leaves nobody chosen, so the loop below picks exactly the first
    // twelve. If one of the two buttons failed alone, the whole roster would stay selected.
    tp::Click(f.InvertCommand);
    for (int i = 0; i < 12; ++i) f.PlayerList.SetSelected(i, true);
    EXPECT_EQ(f.PlayerList.SelCount(), 12);
    platform::Screenshot(f);
    // No to the question prints nothing.
    tp::AnswerMessage(MsgResult::No, "Print 12 small player cards?");
    tp::Click(f.PrintCommand);
    EXPECT_FALSE(fs::exists(pdf_));
    tp::AnswerMessage(MsgResult::Yes, "Print 12 small player cards?");
    // A confirmed printout raises two boxes, and the replies are queued in that order: first the
    // question, then the notice that it is done.
    tp::AnswerMessage(MsgResult::Ok, "printed");
    tp::Click(f.PrintCommand);
    tp::Click(f.Command1);
  });
  RosterWindows().ShowPrintedCards();
  EXPECT_TRUE(tp::Failures().empty());
  ASSERT_TRUE(fs::exists(pdf_));
  // Ten small cards go on a page, so 12 cards make one full page and a second with 2.
  EXPECT_EQ(Pages(), 2);
  const std::string first = PageText(1);
  const std::string second = PageText(2);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Contains(first, ShortName(players_[i]))) << i;
  for (int i = 10; i < 12; ++i) EXPECT_TRUE(Contains(second, ShortName(players_[i]))) << i;
  EXPECT_TRUE(Contains(first, Trim(s.slots.TeamRec[1].City.str())));
  // Card 1 heads the first row, card 6 the second: its name comes on a later line.
  EXPECT_LT(first.find(ShortName(players_[0])), first.find(ShortName(players_[5])));
  // Cuts the page where card 6 begins; what is left must name cards 1 to 5. Were card 6 missing,
  // the cut would be the whole page, but the loop over the first ten has already checked for it.
  const std::string first_row = first.substr(0, first.find(ShortName(players_[5])));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Contains(first_row, ShortName(players_[i]))) << i;
  PagePicture("small");
}

TEST_F(PrintedCardsFormTest, LargeCardsPrintFourToAPageAndTheSizeIsStoredAtOnce) {
  auto& s = State();
  s.settings.PrefsRec.CardSizeChoice = 2;
  SavePreferences();
  tp::AnswerModal<FBPrintPlayerCards>([&](FBPrintPlayerCards& f) {
    // A stored 2 opens with large cards.
    EXPECT_TRUE(f.CardOption(1).Value());
    tp::Click(f.CardOption(0));
    // Reading the preferences again replaces the value in memory, so the check sees what the click
    // put on file, before the form is closed.
    LoadPreferences();
    EXPECT_EQ(State().settings.PrefsRec.CardSizeChoice, 0);
    tp::Click(f.CardOption(1));
    LoadPreferences();
    EXPECT_EQ(State().settings.PrefsRec.CardSizeChoice, 1);
    tp::ClickItem(f.Zlist, 1);
    for (int i = 0; i < 5; ++i) f.PlayerList.SetSelected(i, true);
    tp::AnswerMessage(MsgResult::Yes, "Print 5 large player cards?");
    tp::AnswerMessage(MsgResult::Ok);
    tp::Click(f.PrintCommand);
    f.PlayerList.SetSelected(0, false);
    tp::Click(f.UnselectCommand);
    EXPECT_EQ(f.PlayerList.SelCount(), 0);
    tp::Click(f.Command1);
  });
  RosterWindows().ShowPrintedCards();
  EXPECT_TRUE(tp::Failures().empty());
  // Five cards at four to a page give 4 + 1, so players_[4] is the one looked for on page 2.
  EXPECT_EQ(Pages(), 2);
  const std::string first = PageText(1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Contains(first, ShortName(players_[i]))) << i;
  EXPECT_TRUE(Contains(PageText(2), ShortName(players_[4])));
  PagePicture("large");
}

}  // namespace
}  // namespace zentor
