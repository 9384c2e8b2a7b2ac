/*
 * Lets the user pick groups of league files and single games, packs them into one zip file in the
 * league folder and, if wanted, e-mails it to the members. Activating the window refills the game
 * list; clicks then change marks_, which is indexed by game number, and ShowMark copies a mark to
 * the grid. ZipCommand_Click checks the file name before ZipAndMail collects the files, writes the
 * archive and sends it.
 */
#include "exchange/forms/zip_league_files.h"

#include <system_error>

#include "exchange/address_book.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/mail_account.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "platform/zip.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Zip League Files";
constexpr const char* kMarkText = "X";
constexpr int kMarkColumn = 1;

// The position is the group number: caption g belongs to check box g, whose value ZipAndMail
// stores in groups[g]. Reordering the captions alone would make boxes choose the wrong files.
const char* const kGroupCaptions[kLeagueFileGroups] = {
    "Player and Team files",      "Schedule", "Coaches", "League Rules", "League Records", "Address Book",
    "Boxscores (listed at left)",
};

std::vector<ControlDef> ZipLayout() {
  std::vector<ControlDef> rows = {
      row::Label("FolderLabel", {240, 120, 9000, 270}),
      row::Label("GamesLabel", {240, 480, 4500, 270}, "Games:"),
      row::Grid("GameGrid", {240, 750, 4710, 4410}).Cells(2, 4, 1, 0).On(kClick),
      row::Frame("FilesFrame", {5280, 480, 3960, 3000}, "Files To Zip"),
  };
  for (int g = 0; g < kLeagueFileGroups; ++g) {
    // The boxes stand 375 apart: box 0 is at 300 and box 6 at 300 + 6 * 375 = 2550, ending at 2850
    // inside the frame's height of 3000.
    rows.push_back(
        row::CheckBox("GroupCheck", g, {180, 300 + g * 375, 3600, 300}, kGroupCaptions[g]).In("FilesFrame"));
  }
  rows.push_back(row::Label("ZipNameLabel", {5280, 3660, 3960, 270}, "Zip File Name:"));
  rows.push_back(row::TextBox("ZipNameText", {5280, 3930, 3960, 330}));
  rows.push_back(row::CommandButton("SelectAllCommand", {240, 5340, 1560, 420}, "Select &All").On(kClick));
  rows.push_back(row::CommandButton("SelectNoneCommand", {1920, 5340, 1560, 420}, "Select &None").On(kClick));
  rows.push_back(row::CommandButton("ZipCommand", {5280, 5340, 1860, 420}, "Begin &Zip").On(kClick));
  rows.push_back(row::CommandButton("CancelCommand", {7380, 5340, 1860, 420}, "&Cancel").Cancel().On(kClick));
  return rows;
}

}  // namespace

FBZIPLEAGUEFILES::FBZIPLEAGUEFILES()
    : Form(row::Window("FBZIPLEAGUEFILES", "Zip League Files", 9480, 6000), ZipLayout()) {
  SetIcon(MainMenuIcon());
  GameGrid.On(kClick, [this] { GameGrid_Click(); });
  SelectAllCommand.On(kClick, [this] { SelectAllCommand_Click(); });
  SelectNoneCommand.On(kClick, [this] { SelectNoneCommand_Click(); });
  ZipCommand.On(kClick, [this] { ZipCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
  // Width 0 hides the game number, which the click and mark code reads back to find the game of a
  // row.
  const int widths[4] = {0, 500, 3200, 700};
  const char* const headings[4] = {"Game", "Mark", "Teams and Scores", "Week"};
  for (int c = 0; c < 4; ++c) {
    GameGrid.SetColWidth(c, widths[c]);
    GameGrid.SetTextMatrix(0, c, headings[c]);
  }
  GameGrid.SetColAlignment(kMarkColumn, kAlignCenterCenter);
}

// Runs at each activation, so earlier marks and a typed zip name are replaced by an empty
// selection and the default name.
void FBZIPLEAGUEFILES::Form_Activate() {
  LoadAddressBook();
  ListGames();
  FolderLabel.SetCaption("League folder: " + zentor::State().sel.LeagueFolder);
  ZipNameText.SetText(std::string(kDefaultLeagueZipName));
}

void FBZIPLEAGUEFILES::ListGames() {
  games_ = LeagueGames();
  // One slot more than there are games, since slot 0 is unused: three games give slots 0 to 3, and
  // mark n belongs to game number n.
  marks_.assign(games_.size() + 1, 0);
  GameGrid.SetRows(static_cast<int>(games_.size()) + 1);
  // Newest game first.
  int row = 1;
  for (auto game = games_.rbegin(); game != games_.rend(); ++game, ++row) {
    GameGrid.SetTextMatrix(row, 0, std::to_string(game->number));
    GameGrid.SetTextMatrix(row, 1, "");
    GameGrid.SetTextMatrix(row, 2, ScoredGameText(game->score));
    GameGrid.SetTextMatrix(row, 3, NumText(game->score.Week));
  }
}

void FBZIPLEAGUEFILES::ShowMark(int row) {
  // The leading "0" turns an empty cell into 0, where std::stol would throw on an empty text; "12"
  // becomes "012" and still reads as 12. The range check below then refuses 0.
  const long game = std::stol("0" + GameGrid.TextMatrix(row, 0));
  if (game < 1 || game >= static_cast<long>(marks_.size())) return;
  GameGrid.SetTextMatrix(row, kMarkColumn, marks_[game] == 1 ? kMarkText : "");
}

void FBZIPLEAGUEFILES::GameGrid_Click() {
  const int row = GameGrid.MouseRow();
  // Clicks on the headings or outside the mark column change nothing.
  if (GameGrid.MouseCol() != kMarkColumn || row < 1 || row >= GameGrid.Rows()) return;
  const long game = std::stol("0" + GameGrid.TextMatrix(row, 0));
  if (game < 1 || game >= static_cast<long>(marks_.size())) return;
  marks_[game] = marks_[game] == 1 ? 0 : 1;
  ShowMark(row);
}

void FBZIPLEAGUEFILES::SelectAllCommand_Click() {
  // The marks are set first, because ShowMark only copies them to the grid.
  for (std::size_t g = 1; g < marks_.size(); ++g) marks_[g] = 1;
  for (int row = 1; row < GameGrid.Rows(); ++row) ShowMark(row);
}

void FBZIPLEAGUEFILES::SelectNoneCommand_Click() {
  for (std::size_t g = 1; g < marks_.size(); ++g) marks_[g] = 0;
  for (int row = 1; row < GameGrid.Rows(); ++row) ShowMark(row);
}

// Game numbers come out in ascending order, although the grid lists the newest game first.
std::vector<long> FBZIPLEAGUEFILES::MarkedGames() const {
  std::vector<long> games;
  for (std::size_t g = 1; g < marks_.size(); ++g) {
    if (marks_[g] == 1) games.push_back(static_cast<long>(g));
  }
  return games;
}

void FBZIPLEAGUEFILES::ZipCommand_Click() {
  const std::string name = LeagueZipName(ZipNameText.Text());
  if (name.empty()) {
    Message("Please enter a name for the zip file.", kTitle);
    return;
  }
  // ZipAndMail joins the name to the league folder, so a name with a path in it could put the
  // archive, and the removal of an old one, somewhere else.
  if (!IsPlainFileName(name)) {
    Message("\"" + name + "\" is not a file name: the zip file is written into the league folder.", kTitle);
    return;
  }
  // The window stays open when there was nothing to zip or nobody to mail to, so the choice can be
  // changed; after a failed write or mailing ZipAndMail hides it itself.
  if (ZipAndMail()) Hide();
}

// Returns true when the work is finished, which includes the user declining the e-mail.
bool FBZIPLEAGUEFILES::ZipAndMail() {
  LeagueFileGroups groups{};
  for (int g = 0; g < kLeagueFileGroups; ++g) groups[g] = GroupCheck(g).Value() == 1;
  const std::string name = LeagueZipName(ZipNameText.Text());
  const fs::path archive = LeagueFolderPath() / name;
  const std::vector<fs::path> files = LeagueZipFiles(groups, MarkedGames());
  if (files.empty()) {
    Message("None of the chosen league files is there to zip.", kTitle);
    return false;
  }
  ZipResult zipped;
  {
    // The inner block ends the busy pointer before any message is shown.
    BusyPointer busy;
    // The archive is made anew, never added to.
    std::error_code ec;
    // With an error code the call does not throw, and a missing file is no error. The result is
    // not looked at here; what counts is whether ZipFiles succeeds.
    fs::remove(archive, ec);
    zipped = ZipFiles(archive, files);
  }
  if (!zipped.ok) {
    Message("The zip file could not be written: " + zipped.error, kTitle);
    Hide();
    return false;
  }
  Message("The zip file " + name + " was written into the league folder.", kTitle);
  if (!AskYesNo("E-mail " + name + " to the league members?", kTitle)) return true;
  LoadAddressBook();
  const AddressBookRecord& book = zentor::State().tables.AddressBook[1];
  bool anyone = false;
  // One reachable member is enough; once found, the rest are no longer tested.
  for (long k = 1; k <= kAddressBookMembers; ++k) anyone = anyone || MemberReachable(book, k);
  if (!anyone) {
    Message("There is nobody in the address book to e-mail the zip file to.", kTitle);
    // The archive already written stays in the league folder, as it does when the mailing fails
    // below.
    return false;
  }
  MailMessage message;
  message.subject = LeagueZipSubject(book.AddressBookLeagueName.str());
  message.text = LeagueZipMessageText(groups) + std::string(kLeagueZipClosing);
  message.attachment = archive;
  // The recipients come from the book just reloaded, the same one tested above for somebody
  // reachable.
  message.recipients = AutoReportRecipients(book);
  MailResult sent;
  {
    BusyPointer busy;
    sent = SendLeagueMail(message);
  }
  if (!sent.sent) {
    Message("The e-mail failed: " + sent.error, kTitle);
    Hide();
    return false;
  }
  return true;
}

void FBZIPLEAGUEFILES::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
