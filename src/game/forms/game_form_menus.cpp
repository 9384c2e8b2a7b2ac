// The game screen's menus and side commands: reports, lineups, the player card, game
// preferences, match-ups, audibles, pace, the play-by-play panel, the lineup tabs and the
// internet windows.
#include <QApplication>
#include <string>
#include <vector>

#include "coach/lineups.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "engine/play_state.h"
#include "exchange/net_services.h"
#include "game/forms/game_form.h"
#include "game/game_display_texts.h"
#include "game/quick_sub.h"

#include "model/league_state.h"

#include "model/settings_files.h"
#include "platform/messages.h"
#include "presentation/presentation_services.h"
#include "reports/box_score.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "reports/scouting_report.h"

namespace zentor {
namespace {

// The mode word of the roster screen opened for a game's lineups.
constexpr char kGameLineupMode[] = "GAMELINEUP";
constexpr char kNotAvailable[] = " is not available yet.";
constexpr char kNoAudibles[] = "The league rules do not allow audibles.";
constexpr char kAudiblesTitle[] = "Audibles";
constexpr char kReviewHeading[] = "Play-By-Play Review";

LeagueState& S() {
  return State();
}

}  // namespace

// --- refusals and hand-overs ---

bool GAMEFORM::FirstSnap() const {
  // GameClock is compared in seconds: with 15 minutes per quarter the test is 15 * 60 = 900. It
  // therefore stays true after a play in quarter 1 that left the clock untouched.
  const GameState& g = S().game;
  return g.Quarter == 1 && g.GameClock == S().settings.RulesRec.MinutesPerQuarter * 60L;
}

// Only a play clock that is on refuses: at 9 seconds the command is dropped, at 10 it still goes
// through. No message is shown, so callers simply return.
bool GAMEFORM::ClockRefuses() const {
  const PlayState& p = S().play;
  return p.PlayClockOn == "Y" && p.PlayClockSeconds < 10;
}

// An empty std::function would throw when called, so a window that has no link gets a message
// instead, with `what` as its title and as the start of its text.
void GAMEFORM::OpenLinked(const std::function<void()>& open, const char* what) {
  if (open) {
    open();
  } else {
    platform::Message(std::string(what) + kNotAvailable, what);
  }
}

// The report file is written and ReportKind set before the report window is opened; a new report
// should keep that order.
void GAMEFORM::ShowReport(const std::vector<std::string>& lines, std::string_view kind) {
  WriteReportFile(lines);
  S().play.ReportKind = std::string(kind);
  ShowStatReport(true);
}

// --- reports ---

void GAMEFORM::BoxScoreView() {
  LeagueState& s = S();
  if (FirstSnap() || !GuardPasses(Guard::Turn) || ClockRefuses()) return;
  // StatSet is shared with ScoutCommand, which leaves 2 in it, so it is set anew before the text
  // is built.
  s.sel.StatSet = 3;
  ReportText out;
  DiskPrintBoxScore(out);
  ShowReport(out.TakeLines(), BoxScoreReportKind);
}

void GAMEFORM::PbpView() {
  if (FirstSnap() || !GuardPasses(Guard::Turn) || ClockRefuses()) return;
  ReportText out;
  DiskPrintGameLog(out);
  ShowReport(out.TakeLines(), PlayByPlayReportKind);
}

void GAMEFORM::ScoutCommand() {
  LeagueState& s = S();
  if (FirstSnap() || !GuardPasses(Guard::Turn) || ClockRefuses()) return;
  s.sel.StatSet = 2;
  // Picks the opponent of the side making the call: in "DEFENSE" the team with the ball, in every
  // other phase, "PUNT" included, the defending team.
  s.sel.TeamSlot = s.game.PlayPhase == "DEFENSE" ? s.game.OffenseTeam : s.game.DefenseTeam;
  s.play.ReportKind = std::string(ScoutingReportKind);
  ScoutingReport();
  ShowStatReport(true);
}

// Asks neither the guard nor the play clock, so this report opens at any time, the first snap
// included.
void GAMEFORM::GameInjuryReport_Click() {
  ShowReport(::zentor::GameInjuryReport(), kPlainReportKind);
}

// --- lineups and players ---

void GAMEFORM::LineupCommand(Long side) {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn)) return;
  s.play.FormMode = kGameLineupMode;
  s.sel.TeamSlot = side;
  // With OffenseTeam at 2, the visitors' command (side 1) gives "D" and the home command gives
  // "O".
  s.play.LineupSide = s.game.OffenseTeam == side ? "O" : "D";
  s.net.RosterFormOpen = 1;
  OpenLinked(GameFormWindows().ShowRosterForm, "The roster screen");
  s.net.RosterFormOpen = 0;
  DrawOffenseFormation();
  DrawDefenseFormation();
  RefreshGameDisplay();
}

void GAMEFORM::VisitorLineup_Click() {
  LineupCommand(1);
}

void GAMEFORM::HomeLineup_Click() {
  LineupCommand(2);
}

void GAMEFORM::VISITORLABEL_Click() {
  LineupCommand(1);
}

void GAMEFORM::HOMELABEL_Click() {
  LineupCommand(2);
}

void GAMEFORM::LineupGrid_Click(int index) {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn) || ClockRefuses()) return;
  const Long side = index;
  // A negative MouseRow gives no row to use, so the grid's current row stands in for it.
  const int row = LineupGrid(index).MouseRow() >= 0 ? LineupGrid(index).MouseRow() : LineupGrid(index).Row();
  // Rows 0 to 10 are the eleven lineup places; a click elsewhere does nothing.
  if (row < 0 || row > 10) return;
  s.game.GameInProgress = "Y";
  s.sel.TeamSlot = side;
  s.sel.TeamNumber = s.sel.SlotTeam[side];
  const GameState& g = s.game;
  // Rows count from 0 and lineup places from 1, so row 4 reads place 5. The side decides which
  // platoon applies.
  s.net.SelectedRosterRow = side == g.OffenseTeam ? s.slots.OffenseLineups(side, row + 1, g.OffPlatoon)
                                                  : s.slots.DefenseLineups(side, row + 1, g.DefPlatoon);
  GameFormLinks& links = GameFormWindows();
  // The card re-enables the play list when it closes.
  List1.SetEnabled(false);
  OpenLinked(links.ShowPlayerCard, "The player card");
  // With no card linked nothing would close to enable the list again, so it is done here.
  if (!links.ShowPlayerCard) List1.SetEnabled(true);
}

void GAMEFORM::OlabVideo_Click(int index) {
  QuickSubstitution(true, index);
}

void GAMEFORM::DlabVideo_Click(int index) {
  QuickSubstitution(false, index);
}

void GAMEFORM::OlabText_MouseDown(int index) {
  QuickSubstitution(true, index);
}

void GAMEFORM::DlabText_MouseDown(int index) {
  QuickSubstitution(false, index);
}

// Shared by the picture and the text clicks of both lineups. It asks for Guard::All, where the
// other commands here ask for Guard::Turn.
void GAMEFORM::QuickSubstitution(bool offence, int position) {
  LeagueState& s = S();
  if (!GuardPasses(Guard::All)) return;
  const auto& open = GameFormWindows().ShowQuickSub;
  if (!open) {
    OpenLinked({}, "Quick substitution");
    return;
  }
  GameState& g = s.game;
  const QuickSubRefusal refusal = QuickSubRefused(offence);
  if (!refusal.text.empty()) {
    platform::Message(refusal.text, refusal.title);
    // A refusal with `computer` set goes on to the redraw below; any other ends here with the
    // screen left as it is.
    if (!refusal.computer) return;
  } else {
    const Long side = offence ? g.OffenseTeam : g.DefenseTeam;
    // `position` is used as the lineup place as it stands, without the + 1 that LineupGrid_Click
    // needs for its rows.
    s.net.SelectedRosterRow = offence ? s.slots.OffenseLineups(side, position, g.OffPlatoon)
                                      : s.slots.DefenseLineups(side, position, g.DefPlatoon);
    s.net.SelectedTeam = side;
    s.net.QuickSubLineupIndex = s.net.QuickSubPosition = position;
    if (offence) List1.SetEnabled(false);
    s.net.QuickSubOpen = 1;
    open(offence, position);
    s.net.QuickSubOpen = 0;
    if (offence) List1.SetEnabled(true);
    // A place the substitution left empty is filled, and the field follows the new lineup.
    if (!offence && g.PlayPhase == "DEFENSE") {
      CountDefensiveFront();
      SetUpQBSpyList();
    }
    s.sel.TeamSlot = side;
    FillTeamLineups();
    AssignFieldPersonnel();
    if (InternetGame()) Net().IntSendLineup();
  }
  RefreshGameDisplay();
  DrawOffenseFormation();
  DrawDefenseFormation();
}

// --- options ---

void GAMEFORM::SetupCommand() {
  LeagueState& s = S();
  const std::string& phase = s.game.PlayPhase;
  if (phase != "OFFENSE" && phase != "DEFENSE" && phase != "EXTRAPOINT" && phase != "PUNT" &&
      phase != "KICKOFF")
    return;
  if (!GuardPasses(Guard::Turn)) return;
  List1.SetEnabled(false);
  // On the forms screen this window is modal, so the list stays disabled until it closes and the
  // lines below act on the settings it leaves.
  GameScreen().ShowGameSetup();
  List1.SetEnabled(true);
  s.net.GameSetupOpen = 0;
  FocusRule();
  // Outside internet games a "DEFENSE" phase goes back to "OFFENSE" before SetPlaybox, so the box
  // is set with the phase already changed.
  if (!InternetGame() && s.game.PlayPhase == "DEFENSE") s.game.PlayPhase = "OFFENSE";
  SetPlaybox();
  ResetPlayerLabels();
  DrawOffenseFormation();
  DrawDefenseFormation();
  RefreshGameDisplay();
}

void GAMEFORM::MatchCommand() {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn) || ClockRefuses()) return;
  s.net.MatchFormOpen = 1;
  List1.SetEnabled(false);
  OpenLinked(GameFormWindows().ShowMatchups, "The match-up analysis");
  List1.SetEnabled(true);
  s.net.MatchFormOpen = 0;
}

void GAMEFORM::AudibleCommand() {
  LeagueState& s = S();
  if (FirstSnap() || s.game.PlayPhase != "OFFENSE") return;
  if (!GuardPasses(Guard::Turn) || ClockRefuses()) return;
  if (s.settings.RulesRec.AllowAudibles == 0) {
    platform::Message(kNoAudibles, kAudiblesTitle);
    return;
  }
  s.net.AudibleOpen = 1;
  List1.SetEnabled(false);
  OpenLinked(GameFormWindows().ShowAudibles, "The audible setup");
  List1.SetEnabled(true);
  s.net.AudibleOpen = 0;
}

void GAMEFORM::GamePaceCommand() {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn)) return;
  List1.SetEnabled(false);
  OpenLinked(GameFormWindows().ShowPace, "The pace window");
  List1.SetEnabled(true);
  s.net.PaceFormOpen = 0;
  FocusRule();
}

void GAMEFORM::PaceLabel_Click(int index) {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn)) return;
  // Label 2 belongs to the offence and label 1 to the defence, as in the captions set below.
  s.net.PaceFormSide = index == 2 ? s.game.OffenseTeam : s.game.DefenseTeam;
  List1.SetEnabled(false);
  OpenLinked(GameFormWindows().ShowPace, "The pace window");
  List1.SetEnabled(true);
  s.net.PaceFormOpen = 0;
  PaceLabel(1).SetCaption(PaceLabelText(s.game.DefenseTeam));
  PaceLabel(2).SetCaption(PaceLabelText(s.game.OffenseTeam));
  FocusRule();
}

void GAMEFORM::ScreenResetCommand() {
  FocusRule();
  DrawOffenseFormation();
  DrawDefenseFormation();
  RepaintGameScreen();
  RefreshGameDisplay();
  // The two flags are tested apart: with both at "Y" this machine sends its own box and then asks
  // for the host's.
  if (S().net.NetGameFlag == "Y") Net().IntSendPlaybox();
  // The client's screen is put right by the host's box as it stands.
  if (S().net.InternetClient == "Y") Net().IntSendPlayBoxRequest();
}

// --- the internet windows ---

void GAMEFORM::ChatDuringGame_Click() {
  OpenLinked(GameFormWindows().ShowChat, "The chat window");
}

void GAMEFORM::LiveGamereportsMenu_Click() {
  S().net.ReceiveLiveScoreUpdates = 1;
  OpenLinked(GameFormWindows().ShowLiveReports, "The live game reports");
}

void GAMEFORM::LiveUpdateLabel_Click() {
  LiveGamereportsMenu_Click();
}

void GAMEFORM::InternetSetup_Click() {
  OpenLinked(GameFormWindows().ShowInternetSetup, "The internet settings");
}

void GAMEFORM::LeagueAddressBookGameForm_Click() {
  OpenLinked(GameFormWindows().ShowAddressBook, "The league address book");
}

void GAMEFORM::VerifyTeamData_Click() {
  // In an internet game this call comes before NetLocalCalls is read; at "N" the chosen play is
  // cleared with -1 and a beep refuses the command.
  if (InternetGame()) Net().IntSetCallTurn();
  if (S().net.NetLocalCalls == "N") {
    List1.SetListIndex(-1);
    QApplication::beep();
    return;
  }
  OpenLinked(GameFormWindows().ShowTeamDataCheck, "The team data check");
}

// --- the play-by-play panel and the lineup tabs ---

void GAMEFORM::HidePbpCommand_Click() {
  S().net.PlayShowing = 0;
  MainPbpPicture.SetVisible(false);
  DownAndBallOnPicture.SetVisible(true);
}

void GAMEFORM::ToggleCommand_Click() {
  PBPheaderLabel.SetCaption(kReviewHeading);
  S().net.PbpReviewMode = "Y";
  PreviousCommand.SetEnabled(true);
  NextCommand.SetEnabled(true);
  FlagLabel.SetVisible(false);
  MainPbpPicture.SetVisible(true);
  DownAndBallOnPicture.SetVisible(false);
}

void GAMEFORM::PreviousCommand_Click() {
  ReviewPlay(-1);
}

void GAMEFORM::NextCommand_Click() {
  ReviewPlay(1);
}

void GAMEFORM::ReviewPlay(int step) {
  LeagueState& s = S();
  FlagLabel.SetVisible(false);
  s.net.PbpReviewMode = "Y";
  // Emptied first so that a play with fewer lines leaves no text of the one before.
  for (int i = 1; i <= 24; ++i) PBPlabel(i).SetCaption("");
  MoveShownPlay(step);
  Presentation().ShowPlayByPlay();
  s.net.PbpReviewMode = "N";
}

void GAMEFORM::MoveShownPlay(int step) {
  NetState& n = S().net;
  const Long kept = S().play.KeptPlayCount;
  n.ShownPlayIndex += step;
  // The upper limit comes first and the lower one last: with 40 kept plays a step on from 40 stays
  // at 40, and with none kept the index ends at 1, not 0.
  if (n.ShownPlayIndex > kept) n.ShownPlayIndex = kept;
  if (n.ShownPlayIndex < 1) n.ShownPlayIndex = 1;
}

// A step of 0 shows the same play again. PbpRedisplay is "Y" just for the length of the drawing,
// so it must be put back to "N" afterwards.
void GAMEFORM::RedisplayPlay(int step) {
  NetState& n = S().net;
  n.PbpRedisplay = "Y";
  MoveShownPlay(step);
  Presentation().ShowPlayByPlay();
  n.PbpRedisplay = "N";
}

void GAMEFORM::PbpPrevCommand_Click(int) {
  RedisplayPlay(-1);
}

void GAMEFORM::PbpNextCommand_Click(int) {
  RedisplayPlay(1);
}

void GAMEFORM::LineupPbpPicture_Click(int) {
  RedisplayPlay(0);
}

void GAMEFORM::LineupTab_Click(int index) {
  // A tab changed by the form's own repaint must not be taken for a user's choice and saved.
  if (repainting_) return;
  LeagueState& s = S();
  s.settings.PrefsRec.LineupTabShown[index] = static_cast<Byte>(LineupTab(index).Tab());
  SavePreferences();
  RefreshGameDisplay();
  RedisplayPlay(1);
}

}  // namespace zentor
