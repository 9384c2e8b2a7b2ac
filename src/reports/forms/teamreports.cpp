/*
 * Fills a screen with one team's season and turns its choices into reports for the viewer. Picking
 * a row in the team list loads that team, after which the game list, the heading and the table of
 * the current tab are drawn again, in that order. listed_ and games_ translate a clicked row back
 * into a team or a game, so each has to be rebuilt together with its list. Reports travel as plain
 * lines: they are built, written to the report file, and then the viewer is opened.
 */
#include "reports/forms/teamreports.h"

#include <string>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/team_box_view.h"
#include "reports/team_stats_tabs.h"

namespace zentor {

using namespace platform;

namespace {

// Sections are numbered from 1, so section k has its caption at index k - 1 and the order here has
// to follow the section numbers.
constexpr const char* kSectionCaptions[kTeamReportSections] = {"Team Stats",   "Player Stats", "Roster",
                                                               "Depth Chart",  "Salaries",     "QB Analysis",
                                                               "Rec Analysis", "Run Analysis"};

// Positions of controls placed with In() count from their container, which is why the option
// buttons of both frames share the same coordinates.
std::vector<ControlDef> Layout() {
  std::vector<std::string> tabs(std::begin(kTeamStatTabCaptions), std::end(kTeamStatTabCaptions));
  std::vector<ControlDef> rows = {
      row::ListBox("TeamList", {120, 120, 1800, 8160}).On(kClick),
      row::Label("TeamLabel", {2040, 120, 7800, 480}).Font(12, true).Aligned(Align::Center).Framed(),
      row::Image("LogoImage", {10080, 120, 1680, 1080}).Stretch(),
      row::TabControl("SSTab1", {2040, 720, 9780, 4440}, tabs).On(kClick),
      row::Grid("StatGrid", {60, 360, 9660, 4020}).In("SSTab1").Cells(1, 1, 0, 0),
      row::Label("GamesLabel", {2040, 5280, 3900, 255}, "Games"),
      row::ListBox("GameList", {2040, 5535, 3900, 2745}).Tip("Double click to view box score.").On(kClick),
      row::Frame("ReportFrame", {6060, 5280, 3420, 2100}, "Team Report"),
      row::Frame("ViewFrame", {9600, 5280, 2220, 960}, "View"),
      row::OptionButton("AllTeamsOption", {150, 270, 1950, 270}, "All Teams").In("ViewFrame"),
      row::OptionButton("OneTeamOption", {150, 570, 1950, 270}, "One Team").In("ViewFrame"),
      row::Frame("StatsFrame", {9600, 6420, 2220, 960}, "Player Stats"),
      row::OptionButton("RealOption", {150, 270, 1950, 270}, "Real").In("StatsFrame"),
      row::OptionButton("ComputerOption", {150, 570, 1950, 270}, "Computer").In("StatsFrame"),
      row::CommandButton("BuildCommand", {6060, 7620, 3420, 420}, "Build/View &Report").Default().On(kClick),
      row::CommandButton("ExitCommand", {9600, 7620, 2220, 420}, "E&xit").Cancel().On(kClick),
  };

  for (int k = 1; k <= kTeamReportSections; ++k) {
    const int column = (k - 1) / 4, line = (k - 1) % 4;
    rows.push_back(row::CheckBox("SectionCheck", k, {150 + 1650 * column, 300 + 420 * line, 1560, 300},
                                 kSectionCaptions[k - 1])
                       .In("ReportFrame"));
  }
  return rows;
}

}  // namespace

TEAMREPORTS::TEAMREPORTS() : Form(row::Window("TEAMREPORTS", "Team Reports", 11940, 8520), Layout()) {
  SetIcon(MainMenuIcon());
  // The tables line up in a fixed-pitch face.
  StatGrid.SetFontName(FromQString(FixedPitchFont().family()));
  StatGrid.SetFontSize(9);
  GameList.SetFontName(FromQString(FixedPitchFont().family()));
  GameList.SetFontSize(9);
  // Ten tabs share the width evenly.
  SSTab1.SetTabMaxWidth(970);
  SSTab1.SetFontSize(7.5);
  // These starting choices need no handlers of their own; Choice() and BuildCommand_Click read the
  // controls when the report is built.
  ComputerOption.SetValue(true);
  OneTeamOption.SetValue(true);
  SectionCheck(kTeamStatsSection).SetValue(1);
  TeamList.On(kClick, [this] { TeamList_Click(); });
  SSTab1.On(kClick, [this] { SSTab1_Click(); });
  GameList.On(kClick, [this] { GameList_Click(); });
  BuildCommand.On(kClick, [this] { BuildCommand_Click(); });
  ExitCommand.On(kClick, [this] { ExitCommand_Click(); });
}

// Rebuilds the whole screen from TeamNumber and FormMode on each activation, so whoever opens it
// sets both beforehand.
void TEAMREPORTS::Form_Activate() {
  auto& st = zentor::State();
  SetIcon(MainMenuIcon());
  filling_ = true;
  GameList.Clear();
  games_.clear();
  // In any mode but the menu's, the screen stays with the one team it was opened for: the team
  // list and the View frame are hidden and the choice goes back to One Team.
  const bool from_menu = st.play.FormMode == kTeamReportMode;
  TeamList.SetVisible(from_menu);
  ViewFrame.SetVisible(from_menu);
  if (!from_menu) {
    LoadGameScores();
    OneTeamOption.SetValue(true);
  }
  TeamList.Clear();
  // Row i of the list is listed_[i]; both are filled in one pass from the same order, which
  // TeamList_Click relies on.
  listed_ = TeamListOrder();
  for (long team : listed_) TeamList.AddItem(st.tables.TeamNames[team]);
  // The team shown stays the list's current row, so that the list taking the focus back from
  // the viewer does not choose another.
  for (std::size_t row = 0; row < listed_.size(); ++row)
    if (listed_[row] == st.sel.TeamNumber) TeamList.SetListIndex(static_cast<int>(row));
  filling_ = false;
  if (st.sel.TeamNumber != 0) {
    LoadGameScores();
    LOADTEAMDATA();
    DisplayTeam();
  } else {
    // With no team chosen the heading, the logo and the table are blanked, so nothing of an
    // earlier team stays on view.
    TeamLabel.SetCaption("");
    LogoImage.SetPicture(Picture{});
    StatGrid.SetRows(1);
    StatGrid.SetTextMatrix(0, 0, "");
  }
  SetMousePointer(kDefaultPointer);
}

// The team is loaded before the rest because the heading and the table are made from the record in
// slot 1.
void TEAMREPORTS::TeamList_Click() {
  if (filling_) return;
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  LoadReportTeam(listed_[static_cast<std::size_t>(row)]);
  LoadGameScores();
  LOADTEAMDATA();
  DisplayTeam();
}

void TEAMREPORTS::SSTab1_Click() {
  DisplayTeam();
}

void TEAMREPORTS::LOADTEAMDATA() {
  auto& st = zentor::State();
  const TeamRecord& team = st.slots.TeamRec[1];
  const TeamMiscRecord& misc = st.slots.TeamMiscRec[1];
  // Ties appear only when there are some: 9 wins and 5 losses read 9-5, and with one tie 9-5-1.
  std::string text = team.City.str() + " " + NumText(team.Wins) + "-" + NumText(team.Losses);
  if (team.Ties > 0) text += "-" + NumText(team.Ties);
  TeamLabel.SetCaption(text);
  TeamLabel.SetForeColor(misc.HomeFore);
  TeamLabel.SetBackColor(misc.HomeBack);
  // A missing logo leaves the picture empty.
  LogoImage.SetPicture(LoadPicture(st.sel.LogoFolder, misc.LogoFile.str()));
}

void TEAMREPORTS::LoadGameScores() {
  games_ = zentor::LoadGameScores();
  // While the flag is up GameList_Click returns at once, so a click raised by refilling the list
  // opens no box score.
  filling_ = true;
  GameList.Clear();
  for (const std::string& line : GameListLines(games_)) GameList.AddItem(line);
  filling_ = false;
}

void TEAMREPORTS::DisplayTeam() {
  const std::vector<std::string> lines = TeamStatTabLines(SSTab1.Tab());
  // The table also goes to the report file, as every table the screen shows.
  WriteReportFile(lines);
  // Each line fills one row of a single wide column. The columns of the table exist only as spaces
  // in the text, hence the fixed-pitch font set in the constructor.
  StatGrid.SetCols(1);
  StatGrid.SetColWidth(0, 10000);
  StatGrid.SetRows(static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) StatGrid.SetTextMatrix(static_cast<int>(i), 0, lines[i]);
}

TeamReportChoice TEAMREPORTS::Choice() {
  TeamReportChoice c;
  for (int k = 1; k <= kTeamReportSections; ++k) c.section[k] = SectionCheck(k).Value() == 1;
  // Computer statistics are simply the case where Real is not chosen; ComputerOption itself is not
  // read.
  c.real_stats = RealOption.Value();
  return c;
}

void TEAMREPORTS::BuildCommand_Click() {
  auto& st = zentor::State();
  std::vector<std::string> lines;
  {
    // The inner block ends the busy pointer's life before the viewer is opened.
    BusyPointer busy;
    st.play.ReportLines.clear();
    // All Teams counts only while its frame is visible, that is in the menu's mode; otherwise an
    // empty team list is passed for the one-team report.
    const bool all = AllTeamsOption.Value() && ViewFrame.Visible();
    lines = BuildTeamReports(Choice(), all ? listed_ : std::vector<long>{});
    WriteReportFile(lines);
  }
  ShowStatReport();
}

void TEAMREPORTS::GameList_Click() {
  if (filling_) return;
  const int row = GameList.ListIndex();
  if (row < 0 || row >= static_cast<int>(games_.size())) return;
  // The row is used directly as an index, so GameListLines has to give one line per game in the
  // order of games_.
  const TeamGame& game = games_[static_cast<std::size_t>(row)];
  auto& st = zentor::State();
  st.play.ReportLines.clear();
  std::vector<std::string> lines;
  // On failure the method leaves after the message, before the report file is written or the
  // viewer opened.
  if (!BoxScoreViewLines(game.game_number, game.score.BoxLayout, lines)) {
    Message(std::string(kBoxScoreMissingMessage), std::string(kBoxScoreMissingTitle));
    return;
  }
  WriteReportFile(lines);
  st.play.ReportKind = BoxScoreReportKind;
  ShowStatReport();
}

void TEAMREPORTS::ExitCommand_Click() {
  auto& st = zentor::State();
  // Clearing the team makes the next activation start with an empty screen unless the opener sets
  // a team again.
  st.sel.TeamNumber = 0;
  st.play.FormMode = "";
  Hide();
}

}  // namespace zentor
