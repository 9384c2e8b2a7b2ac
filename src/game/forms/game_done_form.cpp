/*
 * Shows the result of a finished game and offers its reports, its film and its mail. Activation
 * fills the dialog from the shared league state. A report button builds lines, which ShowReport
 * writes to a file before it opens the viewer. The mail buttons load the address book first and
 * leave a mark in the play state, which later activations read to keep a used button off. Exit and
 * the close box both go through Command1_Click, where closing_ tells the unload handler to let go.
 */
#include "game/forms/game_done_form.h"

#include <filesystem>

#include "game/forms/setup_art.h"
#include "game/game_done.h"
#include "game/game_films.h"
#include "game/game_screen_services.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/colors.h"
#include "platform/mail.h"
#include "platform/mail_account.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "platform/zip.h"
#include "reports/box_score.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kTitle = "Game Over";
constexpr const char* kMailTitle = "E-mail";
constexpr const char* kFilmTitle = "Game Film";

// Controls with In() are measured from the corner of their frame, so Option2 ends at 660 + 300 =
// 960, inside the 1080 of Frame1. Form_Activate replaces the captions of the four score labels.
std::vector<ControlDef> Layout() {
  return {
      row::Shape("Shape1", {120, 120, 4560, 1020}).BorderLine(kBlack, 2),
      row::Label("Label1", {300, 210, 3000, 375}, "Visitor").Font(12, true).Transparent(),
      row::Label("Label3", {3360, 210, 1080, 375}, "0").Font(12, true).Aligned(Align::Right).Transparent(),
      row::Label("Label2", {300, 630, 3000, 375}, "Home").Font(12, true).Transparent(),
      row::Label("Label4", {3360, 630, 1080, 375}, "0").Font(12, true).Aligned(Align::Right).Transparent(),
      row::Image("Image1", {5520, 120, 1800, 1020}).Stretch(),
      row::Frame("Frame1", {120, 1320, 3240, 1080}, "Boxscore Type"),
      row::OptionButton("Option1", {240, 300, 2760, 300}, "&Traditional").In("Frame1").On(kClick),
      row::OptionButton("Option2", {240, 660, 2760, 300}, "&Expanded").In("Frame1").On(kClick),
      row::CommandButton("Command2", {120, 2520, 3240, 420}, "&Boxscore").On(kClick),
      row::CommandButton("Command3", {120, 3000, 3240, 420}, "&Play-By-Play").On(kClick),
      row::CommandButton("Command4", {120, 3480, 3240, 420}, "&View Both").On(kClick),
      row::CommandButton("Command5", {120, 3960, 3240, 420}, "&Save Game Film").On(kClick),
      row::Frame("EmailFrame", {3600, 1320, 3840, 1500}, "Email Options"),
      row::CommandButton("SendBoxScoreCommand", {120, 330, 3600, 450}, "Send Box To League Members")
          .In("EmailFrame")
          .On(kClick),
      row::CommandButton("StatisticianCommand", {120, 870, 3600, 450},
                         "Send Game Data To League Statistician")
          .In("EmailFrame")
          .On(kClick),
      row::CommandButton("Command1", {3600, 3960, 3840, 420}, "E&xit").Cancel().On(kClick),
  };
}

// Side 1 is the visitor and side 2 the home team, as in the score labels.
std::string City(long side) {
  return Trim(zentor::State().slots.TeamRec[side].City.str());
}

}  // namespace

GAMEDONEFORM::GAMEDONEFORM() : Form(row::Window("GAMEDONEFORM", kTitle, 7560, 4580), Layout()) {
  // The handler pointer is captured by value because it must outlast this call; the form's own
  // pointer is captured too, so the handlers are good only while the form lives.
  auto on = [this](Control& control, void (GAMEDONEFORM::*handler)()) {
    control.On(kClick, std::function<void()>([this, handler] { (this->*handler)(); }));
  };
  on(Command1, &GAMEDONEFORM::Command1_Click);
  on(Command2, &GAMEDONEFORM::Command2_Click);
  on(Command3, &GAMEDONEFORM::Command3_Click);
  on(Command4, &GAMEDONEFORM::Command4_Click);
  on(Command5, &GAMEDONEFORM::Command5_Click);
  on(Option1, &GAMEDONEFORM::Option1_Click);
  on(Option2, &GAMEDONEFORM::Option2_Click);
  on(SendBoxScoreCommand, &GAMEDONEFORM::SendBoxScoreCommand_Click);
  on(StatisticianCommand, &GAMEDONEFORM::StatisticianCommand_Click);
}

void GAMEDONEFORM::Form_Load() {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(FootballArt(120, 68));
}

void GAMEDONEFORM::Form_Activate() {
  LeagueState& s = zentor::State();
  if (wanted_height_ > 0 && Height() != wanted_height_)
    Move(Left(), Top(), Width(), static_cast<int>(wanted_height_));
  // Reset because Exit hides the form rather than destroying it, and the next showing must be able
  // to close again.
  closing_ = false;
  GameDoneActivated();
  s.game.NoShowFlag = s.game.QuickGame = "N";
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
  // Mail stays off on the internet client and for games of kind E. A sent mark other than zero
  // keeps its button off as well, so a second activation cannot offer the same mail again.
  const bool mail = s.net.InternetClient != "Y" && s.game.GameKind != "E";
  EmailFrame.SetEnabled(mail);
  SendBoxScoreCommand.SetEnabled(mail && s.play.BoxScoreSent == 0);
  StatisticianCommand.SetEnabled(mail && s.play.GameDataSent == 0);

  Label1.SetCaption(City(1));
  Label3.SetCaption(NumText(s.game.Score[1]));
  Label2.SetCaption(City(2));
  Label4.SetCaption(NumText(s.game.Score[2]));
  if (s.settings.BoxScoreStyle == kExpandedBoxScoreStyle) {
    Option2.SetValue(true);
  } else {
    Option1.SetValue(true);
  }
}

// An unload during the exit passes. Otherwise it is refused and the form is hidden through
// Command1_Click, so the exit steps run once and the form object survives the close box.
void GAMEDONEFORM::Form_QueryUnload(bool& cancel, int) {
  // The close box ends the game as Exit does.
  if (closing_) return;
  cancel = true;
  Command1_Click();
}

// The file is written before the viewer opens; a failed write leaves the previous ReportKind in
// place and opens nothing. ReportKind is set ahead of ShowStatReport so the viewer can tell what
// it shows.
void GAMEDONEFORM::ShowReport(const std::vector<std::string>& lines, std::string_view kind) {
  if (!WriteReportFile(lines)) {
    Message("The report could not be written.", kTitle);
    return;
  }
  zentor::State().play.ReportKind = std::string(kind);
  ShowStatReport();
}

void GAMEDONEFORM::Option1_Click() {
  zentor::State().settings.BoxScoreStyle = std::string(kTraditionalBoxScoreStyle);
}

void GAMEDONEFORM::Option2_Click() {
  zentor::State().settings.BoxScoreStyle = std::string(kExpandedBoxScoreStyle);
}

void GAMEDONEFORM::Command2_Click() {
  ShowReport(GameBoxScoreLines(), BoxScoreReportKind);
}

void GAMEDONEFORM::Command3_Click() {
  ShowReport(GamePlayByPlayLines(), PlayByPlayReportKind);
}

void GAMEDONEFORM::Command4_Click() {
  ShowReport(GameBoxScoreAndPlayByPlayLines(), BoxScoreReportKind);
}

void GAMEDONEFORM::Command5_Click() {
  switch (SaveGameFilm()) {
    case FilmSaveResult::TooShort:
      Message("This game is too short to be saved as a game film.", kFilmTitle);
      break;
    case FilmSaveResult::Saved:
      Message("The game film was saved as " + zentor::State().after.FilmFileName + ".", kFilmTitle);
      break;
    case FilmSaveResult::NotWritten:
      Message("The game film could not be written.", kFilmTitle);
      break;
  }
}

// The address book is loaded before the recipients are taken from its entry 1. With no recipients
// the handler leaves before the mark is set, so the button stays usable.
void GAMEDONEFORM::SendBoxScoreCommand_Click() {
  LeagueState& s = zentor::State();
  LoadAddressBook();
  MailMessage message;
  message.recipients = BoxScoreMailRecipients(s.tables.AddressBook[1]);
  if (message.recipients.empty()) {
    Message("There are no league members to e-mail.", kMailTitle);
    return;
  }
  // Marked before the send, so an activation during the mailing cannot enable the button again.
  s.play.BoxScoreSent = 1;
  message.subject = GameMailSubject();
  message.text = BoxScoreMailText(GameBoxScoreAndPlayByPlayLines());
  MailResult result;
  {
    BusyPointer busy;
    result = SendLeagueMail(message);
  }
  SendBoxScoreCommand.SetEnabled(false);
  if (result.sent) {
    Message("The box score was sent to the league members.", kMailTitle);
  } else {
    Message("The e-mail was not sent: " + result.error, kMailTitle);
  }
}

void GAMEDONEFORM::StatisticianCommand_Click() {
  LeagueState& s = zentor::State();
  LoadAddressBook();
  const std::string address = StatisticianAddress(s.tables.AddressBook[1]);
  if (address.empty()) {
    Message("The address book names no league statistician with an e-mail address.", kMailTitle);
    return;
  }
  // Set after the address check, so a missing statistician leaves the button in use; the button
  // goes off before the slow work starts.
  s.play.GameDataSent = 1;
  StatisticianCommand.SetEnabled(false);
  std::string problem;
  MailResult result;
  {
    // Three steps, each tried only if the one before it worked: write the data file, zip it, mail
    // the zip. The first failure puts its reason in result.error; the message below then relies on
    // a fresh MailResult not counting as sent.
    BusyPointer busy;
    const std::filesystem::path folder = LeagueFolderPath();
    if (!WriteGameDataFile(&problem)) {
      result.error = problem;
    } else {
      const std::filesystem::path zip = folder / GameDataZipName();
      const ZipResult zipped = ZipFiles(zip, {folder / GameDataFileName()});
      if (!zipped.ok) {
        result.error = "the game data could not be zipped: " + zipped.error;
      } else {
        MailMessage message;
        message.subject = GameDataMailSubject();
        message.text = GameDataMailText();
        message.recipients = {address};
        message.attachment = zip;
        result = SendLeagueMail(message);
      }
    }
  }
  if (result.sent) {
    Message("The game data was sent to the league statistician.", kMailTitle);
  } else {
    Message("The e-mail was not sent: " + result.error, kMailTitle);
  }
}

// An empty text means there is no playoff winner to name. The message comes before EndGameDone, so
// it has been shown when the game is ended.
void GAMEDONEFORM::ExitDialog() {
  closing_ = true;
  const std::string winner = PlayoffResultMessage();
  if (!winner.empty()) Message(winner, std::string(kPlayoffResultTitle));
  EndGameDone();
}

// closing_ is set ahead of Hide, so an unload raised while hiding passes Form_QueryUnload instead
// of coming back here.
void GAMEDONEFORM::Command1_Click() {
  // Hidden first: the game screen under the dialog is activated again as it hides, and must not
  // find the game still running.
  closing_ = true;
  Hide();
  ExitDialog();
}

}  // namespace zentor
