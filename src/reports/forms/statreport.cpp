/*
 * Activation reads the report file into lines_, copies it to the shared ReportLines and picks the
 * first line to show. ShowReport then maps a stretch of lines_ starting at top_ onto a fixed set
 * of labels, and the scroll bar works by changing top_ and drawing again. Printing and saving work
 * from lines_, while mailing reads the file afresh. There are two ways out: EXITREPORT wipes the
 * report and deletes its file, whereas a click on the page merely hides the viewer through
 * CommonClose, which both ways share.
 */
#include "reports/forms/statreport.h"

#include <filesystem>

#include "game/game_screen_services.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/colors.h"
#include "platform/mail_account.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "reports/forms/report_header.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/report_viewer.h"

namespace zentor {

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The labels are created once and reused for every screen. Fifty places of 225 units take 11250,
// which fits in the design height of 11400.
constexpr int kPlaces = 50;
constexpr int kPlaceHeight = 225;
constexpr int kDesignWidth = 12600;
constexpr int kDesignHeight = 11400;

std::vector<ControlDef> StatReportLayout() {
  std::vector<ControlDef> rows = {
      row::Menu("FILEMENU", "&File"),
      row::Menu("PRINTMENU", "&Print").In("FILEMENU").On(kClick),
      row::Menu("DISKMENU", "&Disk").In("FILEMENU").On(kClick),
      row::Menu("HTMLMENU", "&Html").In("FILEMENU").On(kClick),
      row::Menu("EMAILMENU", "&Email League Members").In("FILEMENU").On(kClick),
      row::Menu("HEADERMENU", "Report &Header").In("FILEMENU").On(kClick),
      row::Menu("EXITREPORT", "E&xit").In("FILEMENU").On(kClick),
      row::CommandButton("BackgroundCommand", {0, 0, kDesignWidth + 100, kDesignHeight + 100})
          .Graphical()
          .Back(kWhite)
          .On(kClick | kMouseDown),
  };
  // Places are numbered from 1 and stacked without gaps: place 1 starts at 0, place 2 at 225 and
  // place 50 at 11025. Their width stops 300 units short of the design width, which leaves room
  // for the scroll bar.
  for (int p = 1; p <= kPlaces; ++p) {
    rows.push_back(row::Label("LineLabel", p, {0, (p - 1) * kPlaceHeight, kDesignWidth - 300, kPlaceHeight})
                       .Colors(kBlack, kWhite)
                       .On(kClick));
  }
  rows.push_back(
      row::CommandButton("PrintCommand", {kDesignWidth - 1500, 60, 1140, 360}, "&Print").On(kClick));
  rows.push_back(
      row::CommandButton("DiskCommand", {kDesignWidth - 1500, 480, 1140, 360}, "&Disk").On(kClick));
  rows.push_back(row::VScrollBar("VScroll1", {kDesignWidth - 250, 0, 250, kDesignHeight - 275})
                     .Range(1, 1, 1, 20)
                     .On(kChange | kScroll));
  return rows;
}

}  // namespace

void ShowStatReport(bool modeless) {
  auto& viewer = TheForm<STATREPORT>();
  if (modeless) {
    // CommonClose leaves the form maximized when a game is in progress, so the state is set back
    // before the viewer is shown beside the game.
    viewer.SetState(WindowState::Normal);
    viewer.Show();
  } else {
    viewer.ShowModal();
  }
}

STATREPORT::STATREPORT()
    : Form(row::Window("STATREPORT", "Zentor Stat Report", kDesignWidth, kDesignHeight)
               .Sizable()
               .KeyPreview()
               .Back(kWhite),
           StatReportLayout()) {
  SetIcon(MainMenuIcon());
  const std::string fixed = FromQString(FixedPitchFont().family());
  for (int p = 1; p <= kPlaces; ++p) {
    LineLabel(p).SetFontName(fixed);
    LineLabel(p).SetFontSize(9);
  }
  // The line places lie over the blank background button that closes the viewer.
  BackgroundCommand.ZOrder(1);
  // Ties a control to a member handler by name. The result of Find is used unchecked, so each name
  // passed here must exist in StatReportLayout.
  auto on = [this](const char* name, void (STATREPORT::*handler)()) {
    Find(name)->On(kClick, std::function<void()>([this, handler] { (this->*handler)(); }));
  };
  on("PRINTMENU", &STATREPORT::PRINTMENU_Click);
  on("DISKMENU", &STATREPORT::DISKMENU_Click);
  on("HTMLMENU", &STATREPORT::HTMLMENU_Click);
  on("EMAILMENU", &STATREPORT::EMAILMENU_Click);
  on("HEADERMENU", &STATREPORT::HEADERMENU_Click);
  on("EXITREPORT", &STATREPORT::EXITREPORT_Click);
  on("PrintCommand", &STATREPORT::PrintCommand_Click);
  on("DiskCommand", &STATREPORT::DiskCommand_Click);
  on("BackgroundCommand", &STATREPORT::BackgroundCommand_Click);
  // Wired apart from the others because its handler needs to know which mouse button was pressed.
  BackgroundCommand.On(kMouseDown, [this](EventArgs& e) { BackgroundCommand_MouseDown(e.button); });
  LineLabel.On(kClick, [this](int index) { LineLabel_Click(index); });
  VScroll1.On(kChange, [this] { VScroll1_Change(); });
  // Scrolling shares the change handler, so the report also moves on scroll events and not just on
  // a finished change.
  VScroll1.On(kScroll, [this] { VScroll1_Change(); });
}

// ---------------------------------------------------------------- showing

void STATREPORT::Form_Activate() {
  auto& s = zentor::State();
  // CommonClose sets this back to 0, so every way of closing the viewer has to pass through it.
  s.net.ReportWindowOpen = 1;
  BackgroundCommand.Move(0, 0, ScaleWidth() + 100, ScaleHeight() + 100);
  ClearPlaces();
  drawing_ = true;  // no drawing while the scroll bar is set up
  // Position 1 fits a report of any length, so the position left by a longer report cannot lie
  // beyond the new maximum.
  VScroll1.SetValue(1);
  for (auto& line : s.play.ReportLines) line.clear();
  lines_ = ReadReportFile();
  // lines_ counts from 0 and ReportLines from 1, so lines_[0] becomes ReportLines[1]. The old
  // entries were cleared first, or a shorter report would keep the tail of the one before.
  for (std::size_t i = 0; i < lines_.size(); ++i) s.play.ReportLines[static_cast<long>(i) + 1] = lines_[i];
  top_ = FirstShownLine(s.play.ReportKind, LineCount());
  // An empty report still gets a maximum of 1, which keeps the scroll range valid.
  VScroll1.SetMax(std::max(LineCount(), 1L));
  VScroll1.SetValue(static_cast<int>(top_));
  VScroll1.Move(ScaleWidth() - 250, 0, 250, std::max(ScaleHeight() - 275, 300));
  drawing_ = false;
  ShowReport();
}

void STATREPORT::ClearPlaces() {
  for (int p = 1; p <= kPlaces; ++p) {
    LineLabel(p).SetCaption("");
    LineLabel(p).SetFontBold(false);
  }
}

void STATREPORT::ShowReport() {
  auto& s = zentor::State();
  // The line count follows the window height: 7200 units give 29 and 11400 give 45. The loop below
  // includes both ends, so it visits one line more than this number.
  s.rep.LinesPerScreen = static_cast<Long>(Int(29.0 * (Height() + 1) / 7200));
  ClearPlaces();
  int place = 0;
  for (long i = top_; i <= top_ + s.rep.LinesPerScreen; ++i) {
    // The cap keeps the index within the labels that exist when a tall window asks for more than
    // 50 lines.
    place = std::min(place + 1, kPlaces);
    if (i > LineCount()) continue;  // past the end: blank
    const std::string& line = lines_[static_cast<std::size_t>(i - 1)];
    // A report can change its kind part way through. The kind must be taken before EmphasisOf
    // runs, because the lines that follow are emphasised by it.
    if (IsKindLine(line)) s.play.ReportKind = KindOfLine(line);
    // A control line still uses up its place and appears as a blank row, so places and line
    // numbers stay in step.
    if (IsControlLine(line)) {
      LineLabel(place).SetCaption("");
      continue;
    }
    // The whole report and the line's number, counted from 1, are passed along instead of the text
    // alone.
    const LineEmphasis e = EmphasisOf(s.play.ReportKind, lines_, i, false);
    LineLabel(place).SetFontBold(e.bold);
    LineLabel(place).SetForeColor(kBlack);
    LineLabel(place).SetCaption(ScreenLineText(line));
  }
}

void STATREPORT::SETSIZE() {
  // The lower limit of 300 keeps the bar usable in a very low window: a scale height of 200 would
  // otherwise give a height of -75.
  VScroll1.Move(ScaleWidth() - 300, 0, 250, std::max(ScaleHeight() - 275, 300));
}

void STATREPORT::Form_Resize() {
  SETSIZE();
  // A hidden form needs no drawing here, since activation loads the report and draws it.
  if (Visible()) ShowReport();
}

void STATREPORT::VScroll1_Change() {
  // Activation moves the bar itself while top_ and the range are being set up; without this guard
  // those moves would overwrite top_ and draw too early.
  if (drawing_) return;
  top_ = VScroll1.Value();
  ShowReport();
}

void STATREPORT::Form_KeyPress(int& key) {
  if (key == 'P' || key == 'p') {
    // Zeroing the key marks it as used, so the control with the focus does not act on it as well.
    key = 0;
    PrintReport();
  } else if (key == 'D' || key == 'd') {
    key = 0;
    SaveReportText();
  }
}

// ---------------------------------------------------------------- printing

void STATREPORT::PrintReport() {
  auto& s = zentor::State();
  Printer& printer = ThePrinter();
  const std::string face = FromQString(FixedPitchFont().family());
  // The report may split into several printouts, and each is closed with its own EndDoc, which
  // makes it a separate document. Font settings are repeated for each line because the style can
  // change from one line to the next.
  for (const Printout& printout :
       ReportPrintouts(lines_, s.play.ReportKind, s.rep.ReportHeader, s.rep.ReportFooter)) {
    for (const PrintedLine& line : printout) {
      printer.SetFontName(face);
      printer.SetFontSize(line.style.large ? 14 : 10);
      printer.SetFontBold(line.style.bold);
      printer.SetFontUnderline(line.style.underline);
      printer.PrintLine(line.text);
    }
    printer.EndDoc();
  }
  ShowReport();
}

// ---------------------------------------------------------------- saving

void STATREPORT::SaveAs(const std::string& extension, bool web_page) {
  auto& s = zentor::State();
  const std::string typed = ChooseSaveFile(s.sel.LeagueFolder, extension, "Save Report");
  if (Trim(typed).empty()) {
    Message("No file name was given: the report was not saved.", "Save Report");
    ShowReport();
    return;
  }
  s.rep.TempFileName = SaveFileName(typed, extension);
  fs::path file(s.rep.TempFileName);
  // A bare name such as "week3.txt" is placed in the league folder instead of the program's
  // current directory.
  if (file.is_relative()) file = LeagueFolderPath() / file;
  // This answer stands when no question is needed. If the dialog does open, its activation changes
  // the answer to Cancel until a button is pressed.
  s.rep.DiskChoiceAnswer = std::string(OverwriteAnswer);
  if (SaveMustAsk(file)) TheForm<DISKCHOICE>().ShowModal();
  if (s.rep.DiskChoiceAnswer == CancelAnswer) {
    ShowReport();
    return;
  }
  const auto lines =
      web_page ? ReportWebPageLines(lines_, s.rep.ReportHeader, s.rep.ReportFooter, file.filename().string())
               : ReportTextLines(lines_, s.rep.ReportHeader, s.rep.ReportFooter);
  // The last argument is true for the Add answer and makes the write append; in the other case
  // left here, Overwrite, it is false.
  if (!WriteSavedReport(file, lines, s.rep.DiskChoiceAnswer == AddAnswer))
    Message("The report could not be written to " + file.string() + ".", "Save Report");
  ShowReport();
}

void STATREPORT::SaveReportText() {
  SaveAs(".txt", false);
}

void STATREPORT::HtmlStatReport() {
  SaveAs(".htm", true);
}

// ---------------------------------------------------------------- mail

void STATREPORT::MailReportToMembers() {
  auto& s = zentor::State();
  const std::vector<std::string> file_lines = ReadReportFile();
  // The address book has to be loaded before its record is examined below.
  LoadAddressBook();
  const AddressBookRecord& book = s.tables.AddressBook[1];
  bool any = false;
  // One qualifying member among the 50 slots is enough to go on; with none, the user is told and
  // no mail is attempted.
  for (long k = 1; k <= 50; ++k) any = any || MemberQualifies(book, k);
  if (!any) {
    Message("There are no league members to e-mail.", "E-mail League Members");
    return;
  }
  // Declared outside the block so that it outlives the busy pointer, which ends with the block and
  // is gone before the notice appears.
  MailResult result;
  {
    BusyPointer busy;
    MailMessage message;
    message.subject = ReportMailSubject(s.play.ReportKind);
    message.text = ReportMailBody(file_lines);
    message.recipients = ReportMailRecipients(book);
    s.rep.MailRecipientCount = static_cast<Long>(message.recipients.size());
    result = SendLeagueMail(message);
  }
  // The notice says sent only when the mail went out.
  if (result.sent) {
    Message("The report was sent to the league members.", "The report was sent to the league members.");
  } else {
    Message("The report was not sent: " + result.error, "The report was not sent");
  }
}

// ---------------------------------------------------------------- commands

void STATREPORT::PRINTMENU_Click() {
  PrintReport();
}
void STATREPORT::DISKMENU_Click() {
  SaveReportText();
}
void STATREPORT::HTMLMENU_Click() {
  HtmlStatReport();
}
void STATREPORT::EMAILMENU_Click() {
  MailReportToMembers();
}
void STATREPORT::HEADERMENU_Click() {
  // The lines entered here stay in the shared state, where later printing and saving pick them up
  // until EXITREPORT clears them.
  TheForm<FBREPORTHEADER>().ShowModal();
}
void STATREPORT::EXITREPORT_Click() {
  EXITREPORT();
}
void STATREPORT::PrintCommand_Click() {
  PrintReport();
}
void STATREPORT::DiskCommand_Click() {
  SaveReportText();
}

// ---------------------------------------------------------------- closing

void STATREPORT::EXITREPORT() {
  // Everything that holds the report is emptied, lines_ as well as the shared copy, and the file
  // is deleted before the viewer hides. A later activation therefore finds nothing of this report
  // unless a new file has been written.
  auto& s = zentor::State();
  s.rep.ReportHeader.clear();
  s.rep.ReportFooter.clear();
  ClearPlaces();
  lines_.clear();
  top_ = 1;
  for (auto& line : s.play.ReportLines) line.clear();
  DeleteReportFile();
  CommonClose();
}

void STATREPORT::CommonClose() {
  auto& s = zentor::State();
  s.net.ReportWindowOpen = 0;
  Hide();
  // During a game the window underneath is brought up to date: the display first, then both
  // formations.
  if (s.game.GameInProgress == "Y") {
    GameScreen().RefreshGameDisplay();
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    SetState(WindowState::Maximized);
  }
}

void STATREPORT::BackgroundCommand_Click() {
  // Clears the shared copy but leaves the report file, header and footer alone, so the same report
  // can be read again at the next activation.
  for (auto& line : zentor::State().play.ReportLines) line.clear();
  CommonClose();
}

void STATREPORT::BackgroundCommand_MouseDown(int button) {
  if (button == 2) CommonClose();
}

void STATREPORT::LineLabel_Click(int) {
  CommonClose();
}

void STATREPORT::Form_MouseDown(int button, int, int, int) {
  if (button == 2) CommonClose();
}

void STATREPORT::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Closing is never refused. The close box counts as a full exit and deletes the report file,
  // while other unload reasons skip that cleanup.
  cancel = false;
  if (unloadMode == kUnloadFromCloseBox) EXITREPORT();
}

}  // namespace zentor
