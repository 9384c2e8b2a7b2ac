/*
 * Builds the program's main window from a table of control rows, ties each clickable control to a
 * handler by name, and paints the standings and leader panels between games. Most handlers put
 * their choices into the shared State() and then open another form, so the state must be written
 * before the form is shown. Form_Activate() is the hub: it works out from State() which menus are
 * usable, repaints the panels and reloads the league settings. The lines in the panels are rebuilt
 * only when StandingsChanged is "Y"; otherwise the kept lines are painted again. Leaving by the
 * Exit button or the close box ends in one replaceable exit function.
 */
#include "league/forms/main_menu.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <utility>
#include <vector>

#include "career/forms/fbcareertools.h"
#include "career/forms/fbdatabase.h"
#include "career/forms/fbencyclopedia.h"
#include "career/forms/searchform.h"
#include "career/season_rollover.h"
#include "coach/forms/analysis_forms.h"
#include "coach/forms/matchup_board_form.h"
#include "draft/forms/fbdraft.h"
#include "draft/forms/fbdraftorder.h"
#include "exchange/forms/address_book_form.h"
#include "exchange/forms/coach_exchange_forms.h"
#include "exchange/forms/export_games_form.h"
#include "exchange/forms/import_games_form.h"
#include "exchange/forms/internet_forms.h"
#include "exchange/forms/live_reports_form.h"
#include "exchange/forms/zip_league_files.h"
#include "game/forms/autoplay_sked.h"
#include "game/forms/big_game_form.h"
#include "game/forms/game_films_form.h"
#include "game/forms/game_log_form.h"
#include "game/forms/game_setup_form.h"
#include "game/forms/game_teams.h"
#include "league/forms/about.h"
#include "league/forms/copy_database_form.h"
#include "league/forms/league_folder_forms.h"
#include "league/forms/league_tools_form.h"
#include "league/forms/league_tools_forms_dev.h"
#include "league/forms/notebook_form.h"
#include "league/forms/park_form.h"
#include "league/forms/playoffs.h"
#include "league/forms/resume_choices.h"
#include "league/forms/rules_menu.h"
#include "league/forms/schedule_menu.h"
#include "league/league_reports.h"
#include "league/league_stats_check.h"
#include "league/main_menu_logic.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/sockets.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "presentation/forms/descrip.h"
#include "reports/awards.h"
#include "reports/forms/fbcreatewebsite.h"
#include "reports/forms/fbeditrecords.h"
#include "reports/forms/fbweekreports.h"
#include "reports/forms/leaderform.h"
#include "reports/forms/report_scope_form.h"
#include "reports/forms/statreport.h"
#include "reports/forms/teamcompareform.h"
#include "reports/forms/teamreports.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "teams/forms/team_menu.h"

namespace zentor {

using namespace platform;

namespace {

// Where the league-stat-check button is kept: out of the window's sight.
constexpr int kOutOfSight = -20000;

// Returns a reference to a function-local static, so SetProgramExit() can replace the function and
// ExitProgram() calls whatever is there at that moment. The static is built on first use with the
// default quit, which means a caller needs no set-up beforehand.
std::function<void()>& ProgramExit() {
  static std::function<void()> exit = [] { QCoreApplication::quit(); };
  return exit;
}

// The name is the key that Bind() later uses to attach the handler, so it must be spelled the same
// in both places. The menu argument names the title or submenu row the item hangs under.
ControlDef Item(const char* name, const char* caption, const char* menu) {
  return row::Menu(name, caption).In(menu).On(kClick);
}

// A label that keeps its text on one line (a long folder is cut, not wrapped).
ControlDef OneLine(ControlDef def) {
  // The row was taken by value, so only this copy loses its word wrap before it is handed back.
  def.wordWrap = false;
  return def;
}

// Buttons are 1680 wide on a pitch of 1770, which leaves a gap of 90. Place 0 starts at 120; place
// 7 starts at 120 + 7 * 1770 = 12510 and ends at 14190, inside the window's width of 14400. A
// ninth button at place 8 would start at 14280 and run over the right edge.
ControlDef LabelButton(const char* name, int place, const char* caption) {
  return row::CommandButton(name, {120 + place * 1770, 60, 1680, 450}, caption)
      .Graphical()
      .Back(kGreen)
      .Font(10, true)
      .On(kClick);
}

// Rows that are clickable need both On(kClick) here and a line in Bind(). The two panels sit side
// by side: Picture1 covers 120 to 7680 and Picture2 covers 7800 to 14280, each under a heading
// label of the same width. Submenus such as DraftPlayersMenu are menus placed in another menu, and
// items then name the submenu instead of the title.
std::vector<ControlDef> MainMenuLayout() {
  return {
      row::Resizer("ReSize1"),
      // Play
      row::Menu("PLAYGAME", "&Play"),
      Item("EXHIBITION", "&Exhibition Game", "PLAYGAME"),
      Item("SCENARIOGAME", "&Scenario Game", "PLAYGAME"),
      Item("RESUME", "&Resume Game", "PLAYGAME"),
      Item("PLAYOFFMENU", "&Playoffs", "PLAYGAME"),
      Item("League", "&Unscheduled League Game", "PLAYGAME"),
      Item("AUTOPLAYGAME", "Scheduled &League Game(s)", "PLAYGAME"),
      // Organize
      row::Menu("ORGANIZE", "&Organize"),
      Item("TEAMS", "&Teams ", "ORGANIZE"),
      Item("LEAGUETOOLS", "&League Tools", "ORGANIZE"),
      Item("SCHEDULELEAGUE", "&Schedule", "ORGANIZE"),
      Item("RULES", "&Rules", "ORGANIZE"),
      row::Menu("DraftPlayersMenu", "&Draft").In("ORGANIZE"),
      Item("DraftPlayers", "Draft Players", "DraftPlayersMenu"),
      Item("ModifyDraftOrder", "Modify Draft Order", "DraftPlayersMenu"),
      Item("ModifyGeneralManagersMenu", "Modify General Managers", "DraftPlayersMenu"),
      Item("ENCYCLOPEDIA", "&Encyclopedia", "ORGANIZE"),
      Item("PLAYERSEARCH", "Pla&yer Search", "ORGANIZE"),
      Item("EDITRECORDS", "Edit Records", "ORGANIZE"),
      Item("CAREERTOOLS", "&Career Tools", "ORGANIZE"),
      Item("MODELLEAGUE", "&Model League", "ORGANIZE"),
      Item("LEAGUENOTEBOOK", "League Notebook", "ORGANIZE"),
      // Setup
      row::Menu("SETUPMENU", "&Setup"),
      Item("GAMEPREFERENCES", "&Game Preferences", "SETUPMENU"),
      Item("INSTALLSEASON", "&Install Season", "SETUPMENU"),
      Item("ACTIVESEASON", "&Active Season", "SETUPMENU"),
      Item("PLAYBYPLAY", "Play-&By-Play", "SETUPMENU"),
      Item("PARKS", "Stadiums", "SETUPMENU"),
      // Reports
      row::Menu("REPORTS", "&Reports"),
      row::Menu("LEAGUESTATS", "&League").In("REPORTS"),
      Item("STANDINGS", "&Standings", "LEAGUESTATS"),
      Item("POWERRANKINGS", "&Power Rankings", "LEAGUESTATS"),
      Item("RECORDS", "&Records", "LEAGUESTATS"),
      Item("BIGGAMES", "&Big Games", "LEAGUESTATS"),
      Item("TEAMCOMPARE", "&Team Compare", "LEAGUESTATS"),
      Item("INJURYREPORT", "&Injuries", "LEAGUESTATS"),
      Item("SALARYCAPREPORT", "Salary &Cap", "LEAGUESTATS"),
      Item("AWARDS", "&Awards", "LEAGUESTATS"),
      Item("LEAGUEDIRECTORY", "&Directory", "LEAGUESTATS"),
      Item("TEAMSTATS", "&Team", "REPORTS"),
      Item("LEAGUELEADERS", "L&eaders", "REPORTS"),
      Item("WEEKREPORTS", "&Week Reports", "REPORTS"),
      Item("PLAYERGAMELOGS", "Player &Game Logs", "REPORTS"),
      row::Menu("TEAMRATINGPOINTS", "&Team Rating Analysis").In("REPORTS"),
      Item("OFFENSIVEANAL", "&Offense", "TEAMRATINGPOINTS"),
      Item("DEFENSIVEANAL", "&Defense", "TEAMRATINGPOINTS"),
      Item("VIEWDATABASE", "&Database", "REPORTS"),
      Item("GAMEBOARDANAL", "Play Analysis", "REPORTS"),
      Item("GAMEFILMS", "Game &Films", "REPORTS"),
      // Internet
      row::Menu("InternetTools", "&Internet"),
      Item("InternetSetup", "&Internet Setup", "InternetTools"),
      Item("HostGameSession", "&Host Game Session", "InternetTools"),
      Item("JoinGameSession", "&Join Game Session", "InternetTools"),
      Item("InternetDisconnect", "Disconnect From Internet Opponent", "InternetTools"),
      Item("InternetChat", "&Chat", "InternetTools"),
      Item("InternetGameReports", "&Live Game Reports", "InternetTools"),
      Item("FindIpAddress2006", "&Find IP Address", "InternetTools"),
      Item("LeagueAddressBook", "League &Address Book", "InternetTools"),
      Item("CREATEWEBSITEMENU", "Create Website", "InternetTools"),
      // Utilities
      row::Menu("UTILITIES", "&Utilities"),
      Item("BACKUPLEAGUE", "&Backup League", "UTILITIES"),
      Item("EXPORTGAMES", "&Export Games", "UTILITIES"),
      Item("IMPORTGAMES", "&Import Games", "UTILITIES"),
      Item("EXPORTCOACHES", "E&xport Coaches", "UTILITIES"),
      Item("IMPORTCOACHES", "I&mport Coaches", "UTILITIES"),
      Item("CREATEBLANKLEAGUE", "Create B&lank League", "UTILITIES"),
      Item("COPYDATABASEMENU", "Copy Data Base", "UTILITIES"),
      Item("ZIPLEAGUEFILES", "&Zip League Files", "UTILITIES"),
      // About: a title without items, chosen itself.
      row::Menu("ABOUTMENU", "About").On(kClick),

      LabelButton("Label5", 0, "Play"),
      LabelButton("RosterLabel", 1, "Rosters"),
      LabelButton("DataBaseLabel", 2, "Database"),
      LabelButton("TeamStatsLabel", 3, "Team Stats"),
      LabelButton("Label3", 4, "Standings"),
      LabelButton("LeagueToolsLabel", 5, "League Tools"),
      LabelButton("SetupLabel", 6, "Active Season"),
      LabelButton("ExitLabel", 7, "Exit").Cancel(),

      row::Label("Label1", {120, 600, 7560, 285}, "Standings").Font(10, true).Transparent().On(kClick),
      row::Label("Label6", {7800, 600, 6480, 285}, "Leaders").Font(10, true).Transparent().On(kClick),
      row::PictureBox("Picture1", {120, 900, 7560, 6840}).Colors(kBlack, kWhite).On(kClick),
      row::PictureBox("Picture2", {7800, 900, 6480, 6840}).Colors(kBlack, kWhite).On(kClick),
      OneLine(row::Label("CurrentLabel", {120, 7830, 9000, 285}).Transparent()),
      row::Label("EditionLabel", {9240, 7830, 4440, 285}, "Zentor League Edition")
          .Aligned(Align::Right)
          .Transparent(),
      row::Image("Image1", {13800, 7770, 480, 480}).Stretch(),
      row::Label("MessageLabel", {120, 8160, 13560, 285}).Transparent(),
      row::Image("DummyImage", {0, 0, 15, 15}).Hidden(),
      row::Image("Image2", {0, 0, 15, 15}).Hidden(),
      row::FileList("File1", {0, 0, 15, 15}).Hidden(),

      // Developer tools: never in sight in the delivered screen.
      row::CommandButton("LeagueStatCheckCommand", {kOutOfSight, 7770, 2400, 420}, "&League Stat Check")
          .On(kClick),
      row::CommandButton("StarterListCommand", {120, 7770, 2400, 420}, "STARTER LIST BY TEAM")
          .Hidden()
          .On(kClick),
      row::CommandButton("ProjectionImportCommand", {2640, 7770, 2400, 420}, "Projection Import")
          .Hidden()
          .On(kClick),
      row::CommandButton("ProjectionYearCommand", {5160, 7770, 2400, 420}, "Projection Year Advancement")
          .Hidden()
          .On(kClick),
      row::CommandButton("StatsConversionCommand", {7680, 7770, 2400, 420}, "Stats Conversion")
          .Hidden()
          .On(kClick),
  };
}

// Builds a league report with the busy pointer up and shows it in the viewer.
void ShowLeagueReport(std::vector<std::string> (*build)(), std::string_view kind) {
  {
    // The inner block ends the busy pointer's life before the viewer opens; without it the pointer
    // would stay busy for as long as ShowStatReport() runs.
    BusyPointer busy;
    // The returned lines are not used here. The viewer gets no arguments either, only the kind set
    // below in State().
    build();
  }
  // The kind has to be in place before ShowStatReport() is called. It is copied into a string of
  // its own, since the parameter is only a view.
  zentor::State().play.ReportKind = std::string(kind);
  ShowStatReport();
}

}  // namespace

// Draws the icon in code, so no picture file is needed: a green rounded square, a brown ball and
// its white laces. The constructor uses the result twice, as the window's icon and as the picture
// in Image1.
QIcon MainMenuIcon() {
  QPixmap pixmap(64, 64);
  // A new QPixmap holds undefined pixels, so it is cleared first; the corners outside the rounded
  // square stay transparent.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 120, 40));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  p.setBrush(QColor(139, 69, 19));
  p.setPen(QPen(QColor(80, 40, 10), 2));
  p.drawEllipse(QRectF(8, 18, 48, 28));
  p.setPen(QPen(Qt::white, 2.5));
  p.drawLine(QPointF(22, 32), QPointF(42, 32));
  // Cross stitches at x = 25, 29, 33 and 37; the next step, 41, is past the limit. All four lie on
  // the seam drawn from 22 to 42.
  for (int x = 25; x <= 39; x += 4) p.drawLine(QPointF(x, 28), QPointF(x, 36));
  return QIcon(pixmap);
}

// An empty function puts the default quit back instead of being stored, so ExitProgram() can call
// the result without testing it.
void SetProgramExit(std::function<void()> exit) {
  ProgramExit() = exit ? std::move(exit) : [] { QCoreApplication::quit(); };
}

// The base class receives the window row and the layout first, because the control references and
// Bind() look the controls up by name. Only then can the body set pictures and fonts and attach
// the handlers.
MAINMENU::MAINMENU() : Form(row::Window("MAINMENU", "Zentor", 14400, 8520).Sizable(), MainMenuLayout()) {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(Picture(MainMenuIcon().pixmap(64, 64).toImage()));
  const QFont fixed = FixedPitchFont();
  // The news lines are laid out in character columns, and PaintNews() measures 32 blanks to place
  // the second column. Both need a font in which a blank is as wide as any other character.
  Picture1.SetFontName(FromQString(fixed.family()));
  Picture2.SetFontName(FromQString(fixed.family()));
  Bind();
  MainMenuCreated();
}

// Attaches the click handlers by control name. The result of Find() is used without a test, so
// every name listed must exist in MainMenuLayout(). A clickable row that is missing from this list
// would simply have no handler from here.
void MAINMENU::Bind() {
  auto on = [this](const char* name, void (MAINMENU::*handler)()) {
    // The closure keeps copies of this and of the member pointer, so nothing in it refers to the
    // helper's own parameters after the helper returns.
    Find(name)->On(kClick, std::function<void()>([this, handler] { (this->*handler)(); }));
  };
  on("EXHIBITION", &MAINMENU::EXHIBITION_Click);
  on("SCENARIOGAME", &MAINMENU::SCENARIOGAME_Click);
  on("RESUME", &MAINMENU::RESUME_Click);
  on("PLAYOFFMENU", &MAINMENU::PLAYOFFMENU_Click);
  on("League", &MAINMENU::League_Click);
  on("AUTOPLAYGAME", &MAINMENU::AUTOPLAYGAME_Click);
  on("TEAMS", &MAINMENU::TEAMS_Click);
  on("LEAGUETOOLS", &MAINMENU::LEAGUETOOLS_Click);
  on("SCHEDULELEAGUE", &MAINMENU::SCHEDULELEAGUE_Click);
  on("RULES", &MAINMENU::RULES_Click);
  on("DraftPlayers", &MAINMENU::DraftPlayers_Click);
  on("ModifyDraftOrder", &MAINMENU::ModifyDraftOrder_Click);
  on("ModifyGeneralManagersMenu", &MAINMENU::ModifyGeneralManagersMenu_Click);
  on("ENCYCLOPEDIA", &MAINMENU::ENCYCLOPEDIA_Click);
  on("PLAYERSEARCH", &MAINMENU::PLAYERSEARCH_Click);
  on("EDITRECORDS", &MAINMENU::EDITRECORDS_Click);
  on("CAREERTOOLS", &MAINMENU::CAREERTOOLS_Click);
  on("MODELLEAGUE", &MAINMENU::MODELLEAGUE_Click);
  on("LEAGUENOTEBOOK", &MAINMENU::LEAGUENOTEBOOK_Click);
  on("GAMEPREFERENCES", &MAINMENU::GAMEPREFERENCES_Click);
  on("INSTALLSEASON", &MAINMENU::INSTALLSEASON_Click);
  on("ACTIVESEASON", &MAINMENU::ACTIVESEASON_Click);
  on("PLAYBYPLAY", &MAINMENU::PLAYBYPLAY_Click);
  on("PARKS", &MAINMENU::PARKS_Click);
  on("STANDINGS", &MAINMENU::STANDINGS_Click);
  on("POWERRANKINGS", &MAINMENU::POWERRANKINGS_Click);
  on("RECORDS", &MAINMENU::RECORDS_Click);
  on("BIGGAMES", &MAINMENU::BIGGAMES_Click);
  on("TEAMCOMPARE", &MAINMENU::TEAMCOMPARE_Click);
  on("INJURYREPORT", &MAINMENU::INJURYREPORT_Click);
  on("SALARYCAPREPORT", &MAINMENU::SALARYCAPREPORT_Click);
  on("AWARDS", &MAINMENU::AWARDS_Click);
  on("LEAGUEDIRECTORY", &MAINMENU::LEAGUEDIRECTORY_Click);
  on("TEAMSTATS", &MAINMENU::TEAMSTATS_Click);
  on("LEAGUELEADERS", &MAINMENU::LEAGUELEADERS_Click);
  on("WEEKREPORTS", &MAINMENU::WEEKREPORTS_Click);
  on("PLAYERGAMELOGS", &MAINMENU::PLAYERGAMELOGS_Click);
  on("OFFENSIVEANAL", &MAINMENU::OFFENSIVEANAL_Click);
  on("DEFENSIVEANAL", &MAINMENU::DEFENSIVEANAL_Click);
  on("VIEWDATABASE", &MAINMENU::VIEWDATABASE_Click);
  on("GAMEBOARDANAL", &MAINMENU::GAMEBOARDANAL_Click);
  on("GAMEFILMS", &MAINMENU::GAMEFILMS_Click);
  on("InternetSetup", &MAINMENU::InternetSetup_Click);
  on("HostGameSession", &MAINMENU::HostGameSession_Click);
  on("JoinGameSession", &MAINMENU::JoinGameSession_Click);
  on("InternetDisconnect", &MAINMENU::InternetDisconnect_Click);
  on("InternetChat", &MAINMENU::InternetChat_Click);
  on("InternetGameReports", &MAINMENU::InternetGameReports_Click);
  on("FindIpAddress2006", &MAINMENU::FindIpAddress2006_Click);
  on("LeagueAddressBook", &MAINMENU::LeagueAddressBook_Click);
  on("CREATEWEBSITEMENU", &MAINMENU::CREATEWEBSITEMENU_Click);
  on("BACKUPLEAGUE", &MAINMENU::BACKUPLEAGUE_Click);
  on("EXPORTGAMES", &MAINMENU::EXPORTGAMES_Click);
  on("IMPORTGAMES", &MAINMENU::IMPORTGAMES_Click);
  on("EXPORTCOACHES", &MAINMENU::EXPORTCOACHES_Click);
  on("IMPORTCOACHES", &MAINMENU::IMPORTCOACHES_Click);
  on("CREATEBLANKLEAGUE", &MAINMENU::CREATEBLANKLEAGUE_Click);
  on("COPYDATABASEMENU", &MAINMENU::COPYDATABASEMENU_Click);
  on("ZIPLEAGUEFILES", &MAINMENU::ZIPLEAGUEFILES_Click);
  on("ABOUTMENU", &MAINMENU::ABOUTMENU_Click);
  // From here on the names are the large buttons, the panel headings and the panels themselves.
  // Several of these handlers only pass the click on to a menu handler.
  on("Label5", &MAINMENU::Label5_Click);
  on("RosterLabel", &MAINMENU::RosterLabel_Click);
  on("DataBaseLabel", &MAINMENU::DataBaseLabel_Click);
  on("TeamStatsLabel", &MAINMENU::TeamStatsLabel_Click);
  on("Label3", &MAINMENU::Label3_Click);
  on("LeagueToolsLabel", &MAINMENU::LeagueToolsLabel_Click);
  on("SetupLabel", &MAINMENU::SetupLabel_Click);
  on("ExitLabel", &MAINMENU::ExitLabel_Click);
  on("Label1", &MAINMENU::Label1_Click);
  on("Label6", &MAINMENU::Label6_Click);
  on("Picture1", &MAINMENU::Picture1_Click);
  on("Picture2", &MAINMENU::Picture2_Click);
  on("LeagueStatCheckCommand", &MAINMENU::LeagueStatCheckCommand_Click);
  on("StarterListCommand", &MAINMENU::StarterListCommand_Click);
  on("ProjectionImportCommand", &MAINMENU::ProjectionImportCommand_Click);
  on("ProjectionYearCommand", &MAINMENU::ProjectionYearCommand_Click);
  on("StatsConversionCommand", &MAINMENU::StatsConversionCommand_Click);
}

// ---------------------------------------------------------------- life cycle

void MAINMENU::Form_Load() {
  MessageLabel.SetCaption("");
  // The picture stays hidden until an activation gets as far as showing it again.
  ShowDecorations(false);
  // This button is not hidden like the other developer buttons, only moved away: from -20000 its
  // width of 2400 ends at -17600, well left of the window. Form_Activate() sets the same position
  // again.
  LeagueStatCheckCommand.SetLeft(kOutOfSight);
  MainMenuLoaded();
  // With the preference set to 1 the live updates window opens along with the menu, modeless, so
  // the menu stays usable.
  if (zentor::State().settings.PrefsRec.ShowLiveUpdates == 1) TheForm<FBInternetLiveUpdates>().Show();
}

// Brings the window in line with State() at each activation. The steps on the menus build on one
// another: first the running game decides, then a finished game frees the menus, and last the
// internet client's lock overrides both.
void MAINMENU::Form_Activate() {
  auto& s = zentor::State();
  // Automatic play runs its unseen games between activations: leave it alone.
  if (s.game.NoShowFlag == "Y") return;
  // Activation only ever turns chat off; InternetConnected() is what turns it on.
  if (!InternetSessionActive()) InternetChat.SetEnabled(false);
  EnableMenus(s.game.GameInProgress != "Y");
  // A finished game is closed here, before the later steps ask about it. With GameInProgress and
  // GameOver both "Y", the line above locks the menus, this block frees them, and the same pass
  // goes on to rebuild the news and reload the settings. GameOver is only read here, not cleared.
  if (s.play.GameOver == "Y") {
    s.game.GameInProgress = "N";
    EnableMenus(true);
  }
  // Otherwise the next activation would undo the lock taken when the call was accepted.
  if (s.net.InternetClient == "Y") LockForInternetClient();
  // The button's visibility serves as the switch. The layout creates it hidden, so the flag is "N"
  // unless other code has made the button visible.
  s.rep.ProjectionsOn = ProjectionImportCommand.Visible() ? "Y" : "N";
  ShowDecorations(true);
  // Must come after the finished-game step above, because SetNews() does not rebuild while
  // GameInProgress is "Y".
  SetNews();
  LeagueStatCheckCommand.SetLeft(kOutOfSight);
  s.play.AutoplayNextFlag = "N";
  // While a game is running its settings stay as they are; the reload waits for an activation
  // without a game.
  if (s.game.GameInProgress != "Y") ReloadLeagueSettings();
  // A roll-over killed half-way left its league whole; say which step is still to be run.
  if (const std::string unfinished = TakeUnfinishedRollOverMessage(); !unfinished.empty()) {
    Message(unfinished, "Career Tools");
  }
  CurrentLabel.SetCaption("Current League " + s.sel.LeagueFolder);
  RandomizeFromClock();
}

// Never refuses the unloading. The arrays are cleared whatever the reason, but only the close box
// ends the whole program; an unload for another reason just lets the form go.
void MAINMENU::Form_QueryUnload(bool& cancel, int unloadMode) {
  cancel = false;
  ClearArraysAtExit();
  if (unloadMode == kUnloadFromCloseBox) ExitProgram();
}

// The Internet and About menus are not in the list, so the connection can still be managed while
// the rest is locked. The panels and their headings are not touched either.
void MAINMENU::EnableMenus(bool enabled) {
  for (MenuItem* menu : {&PLAYGAME, &ORGANIZE, &SETUPMENU, &REPORTS, &UTILITIES}) menu->SetEnabled(enabled);
  for (CommandButton* button : LabelButtons) button->SetEnabled(enabled);
}

// The order matters: EnableMenus() works through the label buttons as a group, so Exit has to be
// switched on again after it. The client is then left with Exit and the menus that EnableMenus()
// does not cover.
void MAINMENU::LockForInternetClient() {
  EnableMenus(false);
  ExitLabel.SetEnabled(true);
}

// The two sides are treated differently. A client is locked out of the main menus; a host keeps
// them and loses only the two items that would start another session.
void MAINMENU::InternetConnected(bool client) {
  MessageLabel.SetCaption(kConnectedText);
  InternetChat.SetEnabled(true);
  if (client) {
    LockForInternetClient();
  } else {
    Ctl<MenuItem>("HostGameSession").SetEnabled(false);
    Ctl<MenuItem>("JoinGameSession").SetEnabled(false);
  }
}

// Undoes both branches of InternetConnected() without asking which side this was; enabling an item
// that is already enabled does no harm. The main menus stay locked if a game is still in progress.
void MAINMENU::InternetDisconnected() {
  MessageLabel.SetCaption("");
  InternetChat.SetEnabled(false);
  Ctl<MenuItem>("HostGameSession").SetEnabled(true);
  Ctl<MenuItem>("JoinGameSession").SetEnabled(true);
  if (zentor::State().game.GameInProgress != "Y") EnableMenus(true);
}

void MAINMENU::ShowDecorations(bool visible) {
  Image1.SetVisible(visible);
}

// Hides the window before calling the exit function, so it is gone from the screen while the
// program winds down. The first pair of parentheses fetches the function, the second calls it. The
// default quit() only tells the event loop to end, so control does come back to the caller. Both
// callers run ClearArraysAtExit() first.
void MAINMENU::ExitProgram() {
  Hide();
  ProgramExit()();
}

// ---------------------------------------------------------------- standings and leaders

void MAINMENU::SetNews() {
  auto& s = zentor::State();
  // The kept lines are painted at once, so the panels are filled while a rebuild runs and also
  // when none is needed.
  PaintNews();
  // A running game puts the rebuild off, and the flag stays "Y", so the first activation after the
  // game catches up.
  if (s.game.GameInProgress == "Y" || s.play.StandingsChanged != "Y") return;
  BuildMainMenuStandings();
  BuildLeaders();
  PaintNews();
  // Cleared only after both builds and the repaint. If one of them throws, the flag is still "Y"
  // and the next activation tries again.
  s.play.StandingsChanged = "N";
}

void MAINMENU::BuildMainMenuStandings() {
  // The namespace prefix is essential: the bare name would find this member first and call itself
  // without end. The same holds for the three wrappers that follow.
  zentor::BuildMainMenuStandings();
}

void MAINMENU::BuildLeaders() {
  zentor::BuildLeaders();
}

void MAINMENU::BuildStandings() {
  zentor::BuildStandings();
}

void MAINMENU::BuildRecords() {
  zentor::BuildRecords();
}

// Paints from the kept lines alone and builds nothing, so it is cheap enough to run on a click.
// The news lines are counted from 1, and a count of 0 leaves just the blank lines at the top.
void MAINMENU::PaintNews() {
  const auto& rep = zentor::State().rep;
  // The panels are drawn one size above the preference: a setting of 8 gives 9.
  const double size = zentor::State().settings.PrefsRec.OpeningFontSize + 1;

  // Set before TextWidth() is asked below, so that the second column is measured in the size the
  // lines are printed in.
  Picture1.SetFontSize(size);
  Picture1.Cls();
  Picture1.Print(" ");
  // Past the 20th line the standings go on in a second column, from the next division on.
  const int second_column = Picture1.TextWidth(std::string(32, ' '));
  bool second = false;
  for (long i = 1; i <= rep.StandingsNewsCount; ++i) {
    const std::string& line = rep.StandingsNewsLines[i];
    if (!second && i > 20 && Trim(line).empty()) {
      second = true;
      // Back to the top, then one empty line, to match the blank line printed above the first
      // column. The blank news line itself is still printed after this block. Since second stays
      // true, a later blank line does not start a third column.
      Picture1.SetCurrentY(0);
      Picture1.SetCurrentX(second_column);
      Picture1.Print("");
    }
    // Printing a line returns to the left edge, so the column has to be set again before each
    // line.
    if (second) Picture1.SetCurrentX(second_column);
    Picture1.Print(" " + line);
  }

  Picture2.SetFontSize(size);
  Picture2.Cls();
  Picture2.Print(" ");
  Picture2.Print(" ");
  for (long i = 1; i <= rep.LeaderNewsCount; ++i) Picture2.Print(rep.LeaderNewsLines[i]);
}

// ---------------------------------------------------------------- Play

void MAINMENU::EXHIBITION_Click() {
  // GAMETEAMS also serves the scenario and the unscheduled league game; the Prepare call made
  // before it opens is what tells them apart.
  PrepareExhibitionGame();
  TheForm<GAMETEAMS>().ShowModal();
}

void MAINMENU::SCENARIOGAME_Click() {
  PrepareScenarioGame();
  TheForm<GAMETEAMS>().ShowModal();
}

void MAINMENU::RESUME_Click() {
  ResumeSavedGameFromMenu();
}

void MAINMENU::PLAYOFFMENU_Click() {
  PreparePlayoffGame();
  TheForm<FBPLAYOFFS>().ShowModal();
}

void MAINMENU::League_Click() {
  PrepareUnscheduledLeagueGame();
  TheForm<GAMETEAMS>().ShowModal();
}

void MAINMENU::AUTOPLAYGAME_Click() {
  PrepareScheduledGames();
  TheForm<AUTOPLAYSKED>().ShowModal();
}

// ---------------------------------------------------------------- Organize

void MAINMENU::TEAMS_Click() {
  zentor::State().play.FormMode = "TEAMMENU";
  TheForm<TEAMMENU>().ShowModal();
}

void MAINMENU::LEAGUETOOLS_Click() {
  TheForm<FBLEAGUETOOLS>().ShowModal();
}

void MAINMENU::SCHEDULELEAGUE_Click() {
  // Set before loading, so the schedule opens at week 1 whatever week was looked at last.
  zentor::State().play.ScheduleWeek = 1;
  LoadSchedule();
  TheForm<SCHEDULEMENU>().ShowModal();
}

void MAINMENU::RULES_Click() {
  LoadLeagueRules();
  TheForm<RULESMENU>().ShowModal();
}

void MAINMENU::DraftPlayers_Click() {
  ShowDraftFromMainMenu();
}

void MAINMENU::ModifyDraftOrder_Click() {
  // The draft files are read before the form opens; the general managers' form below depends on
  // the same step.
  LoadDraftFiles();
  TheForm<FBDRAFTORDER>().ShowModal();
}

void MAINMENU::ModifyGeneralManagersMenu_Click() {
  LoadDraftFiles();
  TheForm<FBDRAFTGENERALMANAGERS>().ShowModal();
}

void MAINMENU::ENCYCLOPEDIA_Click() {
  TheForm<FBENCYCLOPEDIA>().ShowModal();
}

void MAINMENU::PLAYERSEARCH_Click() {
  TheForm<searchform>().ShowModal();
}

void MAINMENU::EDITRECORDS_Click() {
  TheForm<FBEDITRECORDS>().ShowModal();
}

void MAINMENU::CAREERTOOLS_Click() {
  TheForm<FBCAREERTOOLS>().ShowModal();
}

void MAINMENU::MODELLEAGUE_Click() {
  TheForm<FBMODEL>().ShowModal();
}

void MAINMENU::LEAGUENOTEBOOK_Click() {
  TheForm<FBLEAGUENOTEBOOK>().ShowModal();
}

// ---------------------------------------------------------------- Setup

void MAINMENU::GAMEPREFERENCES_Click() {
  TheForm<GAMESETUP>().ShowModal();
}

void MAINMENU::INSTALLSEASON_Click() {
  TheForm<INSTALLSEASONForm>().ShowModal();
}

void MAINMENU::ACTIVESEASON_Click() {
  TheForm<SETUPFORM>().ShowModal();
}

void MAINMENU::PLAYBYPLAY_Click() {
  platform::TheForm<DESCRIP>().ShowModal();
}

void MAINMENU::PARKS_Click() {
  TheForm<PARKFORM>().ShowModal();
  // ShowModal() returns only when the window has been closed, so the form is no longer in use when
  // it is released. LEADERFORM is handled the same way.
  ReleaseForm<PARKFORM>();
}

// ---------------------------------------------------------------- Reports

void MAINMENU::STANDINGS_Click() {
  zentor::BuildStandings();
  ShowStatReport();
}

void MAINMENU::POWERRANKINGS_Click() {
  ShowLeagueReport(BuildPowerRankings, kPowerReportKind);
}

void MAINMENU::RECORDS_Click() {
  // The prefix picks the free function; inside the class the bare name means the member, which
  // does not fit a plain function pointer.
  ShowLeagueReport(zentor::BuildRecords, kRecordsReportKind);
}

void MAINMENU::BIGGAMES_Click() {
  // The big-games list, modeless.
  TheForm<BIGGAMEFORM>().Show();
}

void MAINMENU::TEAMCOMPARE_Click() {
  TheForm<FBREPORTVALID>().ShowModal();
  // The comparison unloads itself when it closes, so the next showing reads the teams anew.
  TheForm<TEAMCOMPAREFORM>().ShowModal();
}

void MAINMENU::INJURYREPORT_Click() {
  ShowLeagueReport(BuildInjuryReport, kInjuriesReportKind);
}

void MAINMENU::SALARYCAPREPORT_Click() {
  // Only the exact text "YES" counts as switched on. With any other value the report is neither
  // built nor shown.
  if (zentor::State().settings.SalaryCapSwitch != "YES") {
    Message("Salary cap not in use!", "Salary cap not in use");
    return;
  }
  ShowLeagueReport(BuildSalaryCapReport, kSalaryReportKind);
}

void MAINMENU::AWARDS_Click() {
  // Modal, so it has been closed before the awards are built.
  TheForm<FBREPORTVALID>().ShowModal();
  {
    BusyPointer busy;
    // BuildAwards() only hands back its lines, so they are written to the report file here, which
    // is why this does not go through ShowLeagueReport(). The block again ends the busy pointer
    // before the viewer opens.
    WriteReportFile(BuildAwards());
  }
  ShowStatReport();
}

void MAINMENU::LEAGUEDIRECTORY_Click() {
  ShowLeagueReport(BuildLeagueDirectory, kDirectoryReportKind);
}

void MAINMENU::TEAMSTATS_Click() {
  auto& st = zentor::State();
  // Slot, team number and mode are all set afresh, so a selection left by another form does not
  // carry over into the team reports.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 0;
  st.play.FormMode = std::string(kTeamReportMode);
  TheForm<TEAMREPORTS>().ShowModal();
}

void MAINMENU::LEAGUELEADERS_Click() {
  TheForm<LEADERFORM>().ShowModal();
  ReleaseForm<LEADERFORM>();
}

void MAINMENU::WEEKREPORTS_Click() {
  zentor::State().play.AutoplayNextFlag = "N";
  TheForm<FBWEEKREPORTS>().ShowModal();
}

void MAINMENU::PLAYERGAMELOGS_Click() {
  TheForm<FBGAMELOG>().ShowModal();
}

void MAINMENU::OFFENSIVEANAL_Click() {
  TheForm<FBREPORTVALID>().ShowModal();
  // Shown modeless, unlike the form before it: the menu can be used while the analysis stays open.
  TheForm<OFFENSIVEANALYSIS>().Show();
}

void MAINMENU::DEFENSIVEANAL_Click() {
  TheForm<FBREPORTVALID>().ShowModal();
  TheForm<DEFENSIVEANALYSIS>().Show();
}

void MAINMENU::VIEWDATABASE_Click() {
  auto& database = TheForm<FBDATABASE>();
  // Runs at each opening, so the list reflects the players as they are now and not as they were at
  // the last showing.
  database.LoadPlayers();
  database.ShowModal();
}

void MAINMENU::GAMEBOARDANAL_Click() {
  // The board loads its own teams into both slots: never over a game that is being played.
  if (zentor::State().game.GameInProgress == "Y") {
    Message("Play Analysis is not available while a game is in progress.", "Play Analysis");
    return;
  }
  TheForm<FBGAMEBOARD>().ShowModal();
}

void MAINMENU::GAMEFILMS_Click() {
  TheForm<FBGAMEFILMS>().ShowModal();
}

// ---------------------------------------------------------------- Internet

void MAINMENU::InternetSetup_Click() {
  TheForm<FBInternetSettings>().Show();
}

void MAINMENU::HostGameSession_Click() {
  TheForm<FbInternetHost>().Show();
}

void MAINMENU::JoinGameSession_Click() {
  TheForm<FbInternetClient>().Show();
}

void MAINMENU::InternetDisconnect_Click() {
  if (!InternetSessionActive()) {
    Message("You are not connected to an internet opponent!",
            "You are not connected to an internet opponent!");
    return;
  }
  if (!AskYesNo("Disconnect from the internet?", "Disconnect from the internet?")) return;
  // The flags go first: an InternetClient still at "Y" would make the next activation lock the
  // menus again.
  DisconnectInternetFlags();
  // Frees the menus even if a game is in progress. InternetDisconnected() below does so only
  // without one, so this call cannot be left to it.
  EnableMenus(true);
  TheInternetPlay().Disconnect();
  // Called whichever side this was, so a host also stops waiting for a new opponent.
  TheInternetPlay().StopListening();
  InternetDisconnected();
  PaintNews();
}

void MAINMENU::InternetChat_Click() {
  TheForm<FbInternetChat>().Show();
}

void MAINMENU::InternetGameReports_Click() {
  auto& s = zentor::State();
  // Set before the window opens. Form_Load() shows the same window on the strength of the
  // preference and leaves this flag alone.
  s.net.ReceiveLiveScoreUpdates = 1;
  TheForm<FBInternetLiveUpdates>().Show();
}

void MAINMENU::FindIpAddress2006_Click() {
  Message("Your current IP address is " + LocalAddress(), "Current IP Address");
}

void MAINMENU::LeagueAddressBook_Click() {
  TheForm<FBADDRESSBOOK>().Show();
}

void MAINMENU::CREATEWEBSITEMENU_Click() {
  TheForm<FBCREATEWEBSITE>().ShowModal();
}

// ---------------------------------------------------------------- Utilities

void MAINMENU::BACKUPLEAGUE_Click() {
  TheForm<BACKUPLEAGUEFORM>().Show();
}

void MAINMENU::EXPORTGAMES_Click() {
  // Checked before the form opens, so the export form never appears from here for a league without
  // played games.
  if (!LeagueHasPlayedGames()) {
    Message("There are no games to export!", "No games available!");
    return;
  }
  TheForm<EXPORTGAMESFORM>().ShowModal();
}

void MAINMENU::IMPORTGAMES_Click() {
  TheForm<IMPORTGAMESFORM>().ShowModal();
}

void MAINMENU::EXPORTCOACHES_Click() {
  TheForm<EXPORTCOACHESFORM>().ShowModal();
}

void MAINMENU::IMPORTCOACHES_Click() {
  TheForm<IMPORTCOACHESFORM>().ShowModal();
}

void MAINMENU::CREATEBLANKLEAGUE_Click() {
  TheForm<BLANKLEAGUE>().ShowModal();
}

void MAINMENU::COPYDATABASEMENU_Click() {
  TheForm<FBCOPYDATABASE>().ShowModal();
}

void MAINMENU::ZIPLEAGUEFILES_Click() {
  // Makes sure the choices file is there before the form that works with it opens.
  EnsureZipChoicesFile();
  TheForm<FBZIPLEAGUEFILES>().ShowModal();
}

// ---------------------------------------------------------------- About

void MAINMENU::ABOUTMENU_Click() {
  TheForm<FBabout>().ShowModal();
}

// ---------------------------------------------------------------- label-buttons and panels

void MAINMENU::Label5_Click() {
  // The buttons call the menu handlers and hold no steps of their own, so a change to a menu
  // action reaches its button too. Play leads to the scheduled games, not to an exhibition.
  AUTOPLAYGAME_Click();
}

void MAINMENU::RosterLabel_Click() {
  TEAMS_Click();
}

void MAINMENU::DataBaseLabel_Click() {
  VIEWDATABASE_Click();
}

void MAINMENU::TeamStatsLabel_Click() {
  TEAMSTATS_Click();
}

void MAINMENU::Label3_Click() {
  STANDINGS_Click();
}

void MAINMENU::LeagueToolsLabel_Click() {
  LEAGUETOOLS_Click();
}

void MAINMENU::SetupLabel_Click() {
  ACTIVESEASON_Click();
}

void MAINMENU::ExitLabel_Click() {
  // The same two steps, in the same order, as closing the window by its close box.
  ClearArraysAtExit();
  ExitProgram();
}

void MAINMENU::Label1_Click() {
  // The font size and the leader order of this screen are chosen there.
  zentor::State().play.StandingsChanged = "Y";
  // With the flag already "Y", the next activation rebuilds both panels even if nothing was
  // changed in the form. During a game the rebuild waits until the game is over.
  TheForm<GAMESETUP>().ShowModal();
}

void MAINMENU::Label6_Click() {
  Label1_Click();
}

void MAINMENU::Picture1_Click() {
  // Only repaints the kept lines; it does not make the standings or leaders count as changed.
  PaintNews();
}

void MAINMENU::Picture2_Click() {
  PaintNews();
}

// ---------------------------------------------------------------- developer tools

void MAINMENU::LeagueStatCheckCommand_Click() {
  // Starts as false, so the check has to report success explicitly before the viewer is opened.
  bool written = false;
  {
    BusyPointer busy;
    LeagueStatsCheck(&written);
  }
  if (!written) {
    Message("The report file could not be written.", "League Stat Check");
    return;
  }
  zentor::State().play.ReportKind = std::string(kPlainReportKind);
  ShowStatReport();
}

void MAINMENU::StarterListCommand_Click() {
  // The list's third column is each player's real-life games started, a figure no player
  // record of the league keeps.
  Message(
      "The starter list needs each player's real-life games started, which no player record holds. "
      "Nothing was printed.",
      "STARTER LIST BY TEAM");
}

void MAINMENU::ProjectionImportCommand_Click() {
  TheForm<FBDEVTOOLS>().Run(DevTool::kProjectionImport);
}

void MAINMENU::ProjectionYearCommand_Click() {
  // Run() returns true when the league was found already advanced; the button is then switched off
  // so the step is not offered again. The results of the other two tools are not needed here.
  if (TheForm<FBDEVTOOLS>().Run(DevTool::kProjectionYear)) ProjectionYearCommand.SetEnabled(false);
}

void MAINMENU::StatsConversionCommand_Click() {
  TheForm<FBDEVTOOLS>().Run(DevTool::kStatsConversion);
}

}  // namespace zentor
