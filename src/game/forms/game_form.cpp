/*
 * Runs the main game screen: it sets out the field and the play-calling box, starts or resumes the
 * game and turns a press into a called play. The constructor sets fixed art and event handlers,
 * Form_Load fits the controls to the preferences, and Form_Activate brings the shared league state
 * to the point where a call can be made. A play or platoon chosen by hand passes GuardPasses
 * before it touches that state. SetFbPlayCallingBox shows the frame that suits PlayPhase with
 * captions taken from List1, so List1 must be filled first.
 */
#include "game/forms/game_form.h"

#include <string>

#include "coach/defense_coach.h"
#include "coach/human_call.h"
#include "coach/lineups.h"
#include "coach/offense_coach.h"
#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/formation_roles.h"
#include "engine/new_game.h"
#include "engine/place_kick_play.h"
#include "engine/play_state.h"
#include "engine/scrimmage_setup.h"
#include "exchange/net_services.h"
#include "game/defence_calls.h"
#include "game/forms/game_form_art.h"
#include "game/game_display_texts.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/team_files.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {
namespace {

using platform::kClick;
using platform::kItemCheck;
using platform::kKeyPress;
using platform::kMouseDown;
using platform::kTimer;

constexpr Long kFormGrey = platform::Rgb(128, 128, 128);
// Form_Activate scales the lineup strips by this width in whole numbers: 2963 * 14715 / 14835 =
// 2939.
constexpr int kDesignWidth = 14715;
constexpr int kDesignHeight = 10710;

constexpr char kCloseQuestion[] = "End this game now? The saved game stays on disk and can be resumed.";
constexpr char kCloseTitle[] = "End Game";
// The quick buttons' tool tips.
constexpr const char* kQuickTips[6] = {"",
                                       "Computer Select An Inside Run",
                                       "Computer Select An Outside Run",
                                       "Computer Select A Short Pass",
                                       "Computer Select A Medium Pass",
                                       "Computer Select A Long Pass"};
// The parallel lists of the defence's option groups.
const std::vector<std::string> kStyleLines = {"00 Normal", "08 Aggressive", "09 Conservative"};
const std::vector<std::string> kDepthLines = {"03 Normal", "04 Tight", "05 Short", "06 Deep", "07 V.Deep"};
const std::vector<std::string> kCoverageLines = {"01 Zone", "02 Man"};
const std::vector<std::string> kDefLineLines = {"91 Normal", "92 Inside", "93 Outside", "94 Left (Run-R)",
                                                "95 Right (Run-L)"};
const std::vector<std::string> kPassSpreadLines = {"96 Normal", "97 Out", "98 Inside", "99 Swap CB's"};

LeagueState& S() {
  return State();
}

// A conversion try counts as offence here, so both phases get the same frame and the same platoon
// rule.
bool IsOffensePhase(const std::string& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}

bool IsDefensePhase(const std::string& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

bool BothComputer() {
  const GameState& g = S().game;
  return g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C";
}

// In seconds, as the game clock is: 15 minutes give 15 * 60 = 900. A clock equal to this in
// quarter 1 is taken as a game not yet begun.
Long FullQuarter() {
  return S().settings.RulesRec.MinutesPerQuarter * 60L;
}

template <class List>
void Fill(List& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const std::string& line : lines) list.AddItem(line);
}

}  // namespace

// One set of links for the whole program, made at the first call; callers share it through the
// reference.
GameFormLinks& GameFormWindows() {
  static GameFormLinks links;
  return links;
}

GAMEFORM::GAMEFORM()
    : Form(platform::row::Window("GAMEFORM", "Zentor", kDesignWidth, kDesignHeight).Back(kFormGrey).Sizable(),
           GameFormLayout()) {
  // The design-time pictures of the screen.
  Image1.SetPicture(CoverArt());
  FieldPicture.SetPicture(FieldArt());
  for (int k = 1; k <= 4; ++k) SmallLogoImage(k).SetPicture(DefaultLogoArt());
  for (int k = 1; k <= 2; ++k) EndZoneImage(k).SetPicture(EndZoneArt());
  VerticalEndZoneImage.SetPicture(VerticalEndZoneArt());
  QbImage.SetPicture(QuarterbackArt());
  Image3.SetPicture(QuarterbackArt());
  FieldGoalImage.SetPicture(KickerArt());
  PuntImage.SetPicture(PunterArt());
  FgCommand.SetPicture(GoalPostArt());
  BindEvents();
}

// Control arrays hand their handler the index of the element pressed, so one handler serves a
// whole row of buttons. The lambdas keep a pointer to this form and must not outlive it.
void GAMEFORM::BindEvents() {
  Timer1.On(kTimer, [this] { Timer1_Timer(); });
  InternetDummyTimer.On(kTimer, [this] { InternetDummyTimer_Timer(); });
  // The play-calling box.
  OffCommand.On(kClick, [this](int i) { OffCommand_Click(i); });
  OffPlayerCommand.On(kClick, [this](int i) { OffPlayerCommand_Click(i); });
  SpecialCommand.On(kClick, [this](int i) { SpecialCommand_Click(i); });
  QuickCommand.On(kClick, [this](int i) { QuickCommand_Click(i); });
  TrickCommand.On(kClick, [this](int i) { TrickCommand_Click(i); });
  PuntCommand.On(kClick, [this] { PuntCommand_Click(); });
  FgCommand.On(kClick, [this] { FgCommand_Click(); });
  OffenseComputerCommand.On(kClick, [this] { OffenseComputerCommand_Click(); });
  DefenseComputerCommand.On(kClick, [this] { DefenseComputerCommand_Click(); });
  OffensePlatoonList.On(kClick, [this] { OffensePlatoonList_Click(); });
  DefensePlatoonList.On(kClick, [this] { DefensePlatoonList_Click(); });
  DefCommand.On(kClick, [this](int i) { DefCommand_Click(i); });
  KeyDoubleCommand.On(kClick, [this](int i) { KeyDoubleCommand_Click(i); });
  BackToDefenseCommand.On(kClick, [this] { BackToDefenseCommand_Click(); });
  CancelOffPlayer.On(kClick, [this] { CancelOffPlayer_Click(); });
  SpecialOffenseCommand.On(kClick, [this](int i) { SpecialOffenseCommand_Click(i); });
  CancellSpecialCommand.On(kClick, [this] { CancellSpecialCommand_Click(); });
  // The eleven boxes share a handler that is told which box changed. The box pointer is captured
  // by value, since the loop variable is gone by the time of a click.
  for (CheckBox* box :
       {&MotionCheck, &PlayActionCheck, &RolloutCheck, &ShotgunCheck, &CounterCheck, &NoScrambleCheck,
        &HeadOBCheck, &StayInBoundsCheck, &MaxProtectCheck, &RunSafeCheck, &NoDumpOffCheck})
    box->On(kClick, [this, box] { OptionCheck_Click(*box); });
  StrongCommand.On(kClick, [this] { StrongCommand_Click(); });
  SpecialFormationsList.On(kClick, [this] { SpecialFormationsList_Click(); });
  RbWideCheck.On(kClick, [this](int i) { RbWideCheck_Click(i); });
  CoverageOption.On(kClick, [this](int i) { CoverageOption_Click(i); });
  SpreadOption.On(kClick, [this](int i) { SpreadOption_Click(i); });
  DepthOption.On(kClick, [this](int i) { DepthOption_Click(i); });
  DefLineOption.On(kClick, [this](int i) { DefLineOption_Click(i); });
  StyleOption.On(kClick, [this](int i) { StyleOption_Click(i); });
  BlitzCheck.On(kClick, [this](int i) { BlitzCheck_Click(i); });
  BlitzList.On(kItemCheck, [this](platform::EventArgs& e) { BlitzList_ItemCheck(e.item); });
  List2.On(kItemCheck, [this](platform::EventArgs& e) { List2_ItemCheck(e.item); });
  SwapCommand.On(kClick, [this] { SwapCommand_Click(); });
  QBspyList.On(kClick, [this] { QBspyList_Click(); });
  DepthList.On(kClick, [this] { DepthList_Click(); });
  PassSpreadList.On(kClick, [this] { PassSpreadList_Click(); });
  List1.On(kKeyPress, [this](platform::EventArgs& e) { List1_KeyPress(e.key); });
  ToggleCommand.On(kClick, [this] { ToggleCommand_Click(); });
  PaceLabel.On(kClick, [this](int i) { PaceLabel_Click(i); });
  // Scoreboard, play-by-play, team panels and field.
  TimeoutLabel.On(kClick, [this](int i) { TimeoutLabel_Click(i); });
  VISITORLABEL.On(kClick, [this] { VISITORLABEL_Click(); });
  HOMELABEL.On(kClick, [this] { HOMELABEL_Click(); });
  LiveUpdateLabel.On(kClick, [this] { LiveUpdateLabel_Click(); });
  HidePbpCommand.On(kClick, [this] { HidePbpCommand_Click(); });
  PreviousCommand.On(kClick, [this] { PreviousCommand_Click(); });
  NextCommand.On(kClick, [this] { NextCommand_Click(); });
  PbpPrevCommand.On(kClick, [this](int i) { PbpPrevCommand_Click(i); });
  PbpNextCommand.On(kClick, [this](int i) { PbpNextCommand_Click(i); });
  LineupTab.On(kClick, [this](int i) { LineupTab_Click(i); });
  LineupGrid.On(kClick, [this](int i) { LineupGrid_Click(i); });
  LineupPbpPicture.On(kClick, [this](int i) { LineupPbpPicture_Click(i); });
  OlabVideo.On(kClick, [this](int i) { OlabVideo_Click(i); });
  DlabVideo.On(kClick, [this](int i) { DlabVideo_Click(i); });
  OlabText.On(kMouseDown, [this](int i) { OlabText_MouseDown(i); });
  DlabText.On(kMouseDown, [this](int i) { DlabText_MouseDown(i); });
  // Menus.
  VisitorLineup.On(kClick, [this] { VisitorLineup_Click(); });
  HomeLineup.On(kClick, [this] { HomeLineup_Click(); });
  BoxScoreReport.On(kClick, [this] { BoxScoreView(); });
  PbpReport.On(kClick, [this] { PbpView(); });
  ScoutReport.On(kClick, [this] { ScoutCommand(); });
  GameInjuryReport.On(kClick, [this] { GameInjuryReport_Click(); });
  GamePrefCommand.On(kClick, [this] { SetupCommand(); });
  AudibleOptions.On(kClick, [this] { AudibleCommand(); });
  MatchupOption.On(kClick, [this] { MatchCommand(); });
  PlayClockOff.On(kClick, [this] { PlayClockOff_Click(); });
  ResetDisplayOption.On(kClick, [this] { ScreenResetCommand(); });
  ChatDuringGame.On(kClick, [this] { ChatDuringGame_Click(); });
  LiveGamereportsMenu.On(kClick, [this] { LiveGamereportsMenu_Click(); });
  InternetSetup.On(kClick, [this] { InternetSetup_Click(); });
  LeagueAddressBookGameForm.On(kClick, [this] { LeagueAddressBookGameForm_Click(); });
  VerifyTeamData.On(kClick, [this] { VerifyTeamData_Click(); });
}

// --- creation, once ---

void GAMEFORM::Form_Load() {
  const PrefsRecord& prefs = S().settings.PrefsRec;
  // 1. Empty status lines, the statistic labels of every player on the field, the tab captions
  // that the repaint fills.
  DownLabel.SetCaption("");
  OnLabel.SetCaption("");
  Ostat(1).SetCaption("");
  Ostat(1).SetFontSize(8);
  Dstat(1).SetCaption("");
  Dstat(1).SetFontSize(8);
  for (int i = 2; i <= 6; ++i) Ostat.Load(i).SetVisible(true);
  for (int i = 2; i <= 11; ++i) Dstat.Load(i).SetVisible(true);
  for (int k = 1; k <= 2; ++k) LineupTab(k).SetTabCaption(0, "");

  // 2. The elements of the chosen field display.
  ShowDisplayKind();
  InsetFieldPicture.SetVisible(prefs.DisplayStyle == 0 && prefs.DisplayInset == 1);
  if (prefs.DisplayStyle == 1) {
    for (int k = 1; k <= 3; ++k) {
      OldYardline(k).SetVisible(false);
      LeftYardmarker(k).SetVisible(false);
      RightYardmarker(k).SetVisible(false);
    }
  }

  // 3. Captions of the call summary; the offence's option list out of sight; the summary grids'
  // first column over the whole grid until a play fills them.
  for (int k = 1; k <= 2; ++k) {
    OffenseLabel(k).SetCaption("Offense");
    DefenseLabel(k).SetCaption("Defense");
    Grid(k).SetColWidth(0, 9999);
  }
  OptionList.SetLeft(-99999);

  // 4. The six frames fill the box, one at a time; the play-by-play panel over the play area.
  for (Picture* frame : {&OffenseFrame, &DefenseFrame, &SpecialTeamsFrame, &OffPlayerFrame, &DefPlayerFrame,
                         &SpecialOffenseFrame}) {
    // The six frames lie on top of one another at the box's origin, so no more than one should be
    // visible at a time.
    frame->Move(0, 0, MainPlayBox.Width(), MainPlayBox.Height());
    frame->SetBorderStyle(0);
    frame->SetVisible(false);
  }
  // Starting 50 further left and 100 wider, the panel overhangs its shape by 50 on both sides. Its
  // height is left as it is.
  MainPbpPicture.Move(MainPbpShape.Left() - 50, MainPbpShape.Top() - 30, MainPbpShape.Width() + 100,
                      MainPbpPicture.Height());

  // 5. The play-by-play lines, stacked under the header.
  Label& first = PBPlabel(1);
  first.Move(PbpTextShape.Left() + 100, PbpTextShape.Top() + 25, first.Width(), first.Height());
  for (int i = 1; i <= 27; ++i) {
    Label& line = PBPlabel(i);
    if (i > 1) {
      const Label& above = PBPlabel(i - 1);
      line.Move(above.Left(), above.Top() + above.Height(), above.Width(), above.Height());
    }
    line.SetCaption("");
    line.SetFontBold(prefs.PbpFontBold != 0);
    line.SetVisible(true);
    if (i <= 24) {
      line.SetForeColor(prefs.PbpForeColour);
      line.SetBackColor(prefs.PbpBackColour);
    }
  }
  PbpTextShape.SetBackColor(prefs.PbpBackColour);

  // 6. Tool tips of the quick buttons, the parallel option lists, the blitz boxes hidden.
  for (int i = 1; i <= 5; ++i) QuickCommand(i).SetToolTipText(kQuickTips[i]);
  Fill(StyleList, kStyleLines);
  Fill(DepthList, kDepthLines);
  Fill(CoverageList, kCoverageLines);
  Fill(DefLineList, kDefLineLines);
  Fill(PassSpreadList, kPassSpreadLines);
  for (int k = 1; k <= 8; ++k) BlitzCheck(k).SetVisible(false);

  // 7. The hash marks of the thirteen yard rows of the vertical display.
  const int row = FieldPicture.Height() / 13;
  // The marks sit 130 above the foot of their row. For a field 6500 high a row is 500: mark 0 lies
  // at 370 and mark 12 at 370 + 12 * 500 = 6370. Mark 0 also gives its horizontal ends to the
  // others.
  LeftHash(0).SetEnds(LeftHash(0).X1(), row - 130, LeftHash(0).X2(), row - 130);
  RightHash(0).SetEnds(RightHash(0).X1(), row - 130, RightHash(0).X2(), row - 130);
  for (int k = 1; k <= 12; ++k) {
    const int y = row - 130 + k * row;
    LeftHash(k).SetEnds(LeftHash(0).X1(), y, LeftHash(0).X2(), y);
    RightHash(k).SetEnds(RightHash(0).X1(), y, RightHash(0).X2(), y);
  }
  // The end zone's area is ten yards deep, so that every row beyond the goal line lies in it.
  VerticalEndZoneShape.Move(VerticalEndZoneShape.Left(), VerticalEndZoneShape.Top(),
                            VerticalEndZoneShape.Width(), 10 * row);

  // 8. The player marks in the preferred style, their labels empty; the box shown.
  ResetPlayerLabels();
  // Label 1 gets the preferred weight first and is then the pattern for the other labels of both
  // teams.
  OlabText(1).SetFontBold(prefs.PlayerFontBold != 0);
  for (int i = 1; i <= 11; ++i) {
    for (Label* label : {&OlabText(i), &DlabText(i)}) {
      label->SetCaption("");
      label->SetFontBold(OlabText(1).FontBold());
      label->SetFontSize(OlabText(1).FontSize());
    }
  }
  MainPlayBox.SetVisible(true);
  FitOffenseOptions();
}

// DisplayStyle 0 is the vertical field. The controls of one display are shown as those of the
// other are hidden, so calling this again after a change of preference swaps them.
void GAMEFORM::ShowDisplayKind() {
  const bool vertical = S().settings.PrefsRec.DisplayStyle == 0;
  for (int i = 1; i <= 11; ++i) {
    Olab(i).SetVisible(vertical);
    Dlab(i).SetVisible(vertical);
    OlabVideo(i).SetVisible(!vertical);
    DlabVideo(i).SetVisible(!vertical);
  }
  VerticalEndZoneImage.SetVisible(vertical);
  OldFB.SetVisible(vertical);
  for (int k = 1; k <= 12; ++k) {
    LeftHash(k).SetVisible(vertical);
    RightHash(k).SetVisible(vertical);
  }
  Image1.SetVisible(!vertical);
  const bool end_zones = !vertical && S().settings.PrefsRec.EndZoneLogosShown == 1;
  for (int k = 1; k <= 2; ++k) EndZoneImage(k).SetVisible(end_zones);
  Fball.SetVisible(!vertical);
  FirstDownLine.SetVisible(!vertical);
  DownMarker.SetVisible(!vertical);
}

// --- activation, each time ---

void GAMEFORM::Form_Activate() {
  // May run many times in a game, so one-time work is tied to flags such as GameStarted and
  // ResumedGame. The client leaves after step 6; the later steps, which decide pace, visibility
  // and start, run on the host or in a local game.
  LeagueState& s = S();
  GameState& g = s.game;
  PlayState& p = s.play;
  const bool client = s.net.InternetClient == "Y";

  // 1. A playoff game at its very start takes its teams fresh from the files.
  if (s.tables.PlayoffGame == "Y" && g.Quarter == 1 && g.GameClock == FullQuarter()) {
    // TeamSlot and TeamNumber tell the loading calls which team to work on, so they are set before
    // LoadTeam. Step 1 asks for quarter 1 with a full clock, so a game whose clock has moved keeps
    // its statistics.
    for (Long slot = 1; slot <= 2; ++slot) {
      s.sel.TeamSlot = slot;
      s.sel.TeamNumber = s.sel.SlotTeam[slot];
      LoadTeam();
      for (long player = 0; player <= 76; ++player)
        s.slots.PlayerStats(player, slot, 3) = PlayerStatsRecord{};
      s.slots.GameSlotMarker[slot] = 0;
      RebuildTeamLineups();
      FillTeamLineups();
    }
  }

  // 2. The lineup strips' width as a share of the screen.
  for (int k = 1; k <= 2; ++k) LineupTab(k).SetWidth(2963 * kDesignWidth / 14835);

  // 3. The computer's call buttons, not in internet games; the team-data check only on the client.
  OffenseComputerCommand.SetVisible(!InternetGame());
  DefenseComputerCommand.SetVisible(!InternetGame());
  VerifyTeamData.SetEnabled(client);

  // 4. The end zone of the vertical display in the home colours; the lineup menu captions.
  const bool vertical = s.settings.PrefsRec.DisplayStyle == 0;
  const TeamMiscRecord& home = s.slots.TeamMiscRec[2];
  VerticalEndZoneShape.Move(0, VerticalEndZoneShape.Top(), FieldPicture.Width(),
                            VerticalEndZoneShape.Height());
  VerticalEndZoneImage.Move(0, VerticalEndZoneImage.Top(), FieldPicture.Width(),
                            VerticalEndZoneImage.Height());
  VerticalEndZoneShape.SetFillColor(home.HomeBack);
  VerticalEndZoneShape.SetBorderColor(home.HomeFore);
  VerticalEndZoneShape.SetVisible(vertical);
  VerticalEndZoneImage.SetVisible(vertical);
  Image1.SetVisible(!vertical);
  VisitorLineup.SetCaption(LineupMenuText(1));
  HomeLineup.SetCaption(LineupMenuText(2));

  // 5.
  s.net.GameSetupOpen = 0;
  s.call.CallKeyCount = 0;

  // 6. The internet client shows what the host sends.
  if (client) {
    DrawOffenseFormation();
    DrawDefenseFormation();
    RefreshGameDisplay();
    RepaintGameScreen();
    // The box is set up only when the list is usable and empty; calls already on offer stay
    // untouched.
    if (List1.Enabled() && List1.ListCount() == 0) SetPlaybox();
    return;
  }

  // 7. Two computer coaches in instant mode play unseen.
  if (g.CoachTypes[g.OffenseTeam] == "C" && g.CoachTypes[g.DefenseTeam] == "C" &&
      s.settings.CompSpeed == "INSTANT")
    g.NoShowFlag = "Y";

  // 8. A zoom runs unseen until its moment of the game.
  p.SecondsLeftInGame = g.Quarter < 4 ? FullQuarter() * (4 - g.Quarter) + g.GameClock : g.GameClock;
  // With 15-minute quarters and 600 seconds left in quarter 2, the seconds left are 900 * 2 + 600
  // = 2400. A target of 1920 is still ahead, so play runs unseen; a target of 2700 is past and
  // changes nothing. From quarter 4 on, the clock alone counts.
  for (const char* target : {"2700", "1920", "1800", "900", "360", "120"}) {
    if (p.ZoomTarget == target && p.SecondsLeftInGame > std::stol(target)) {
      // Both sides go to the computer, so no call waits for a player while the screen is hidden.
      g.CoachTypes[1] = g.CoachTypes[2] = "C";
      p.PlayPace = 0;
      g.NoShowFlag = "Y";
    }
  }

  // 9. A resumed game goes on from its saved state.
  if (g.ResumedGame == "Y") {
    // Cleared at once, so the next activation does not resume again. GameStarted is set to Y
    // below, which keeps step 10 from choosing a new pace and step 11 from calling ResetPlayState
    // on the restored game.
    g.ResumedGame = "N";
    DrawOffenseFormation();
    DrawDefenseFormation();
    RefreshGameDisplay();
    p.GameStarted = "Y";
    p.GameFormStarted = "Y";
    SetUpUnitDisplay();
    SetPlaybox();
  }

  // 10. A game of automatic play that has not begun: its pace and whether it is shown.
  if (g.AutoplayOn + p.GameStarted == "YN") {
    // Reached when AutoplayOn is Y and GameStarted is N, tested as one joined text. QuickGame
    // starts as N and becomes Y only for two computer coaches at instant speed.
    p.GameOver = p.GameDoneRun = "N";
    g.QuickGame = "N";
    if (BothComputer() && s.settings.CompSpeed == "INSTANT") {
      g.NoShowFlag = "Y";
      g.QuickGame = "Y";
      p.PlayPace = 0;
    }
    if (BothComputer()) {
      if (g.NoShowFlag != "Y") {
        DrawOffenseFormation();
        DrawDefenseFormation();
        RepaintGameScreen();
      }
      RefreshGameDisplay();
    } else {
      g.NoShowFlag = "N";
      g.QuickGame = "N";
      DrawOffenseFormation();
      DrawDefenseFormation();
      RefreshGameDisplay();
      p.PlayPace = s.settings.GameSpeed;
    }
  }

  // 11. The game begins with the first activation.
  g.GameInProgress = "Y";
  // GameStarted is set after this test, so ResetPlayState runs when the game starts and not at a
  // later activation, where it would reset a play under way.
  if (p.GameStarted != "Y") {
    ResetPlayState();
    SetPlaybox();
  }
  p.GameStarted = "Y";

  // 12. The status lines wait for the next refresh.
  if (!(client && g.Quarter == 1 && g.GameClock == FullQuarter())) {
    BallOnOffenseLabel.SetCaption("");
    DownLabel.SetCaption("");
    OffenseDownLabel.SetCaption("");
    OnLabel.SetCaption("");
  }
}

// --- closing ---

void GAMEFORM::Form_QueryUnload(bool& cancel, int) {
  if (!platform::AskYesNo(kCloseQuestion, kCloseTitle, false)) {
    cancel = true;
    return;
  }
  // The game is abandoned; the saved game stays on disk.
  LeagueState& s = S();
  // The rosters and statistics in memory are emptied, so teams must be loaded again before
  // anything reads them. With both network flags at N, InternetGame is false from here on.
  s.slots.PlayerFlagsRec.clear();
  s.slots.PlayerStats.clear();
  s.slots.PlayerBio.clear();
  s.slots.TeamRec.clear();
  s.play.StandingsChanged = "Y";
  s.game.AutoplayOn = "N";
  s.net.InternetClient = s.net.NetGameFlag = "N";
  s.net.NetRemoteSide = s.net.NetLocalSide = 0;
  s.game.GameInProgress = "N";
}

// --- the input guard ---

bool GAMEFORM::InternetGame() const {
  // NetGameFlag marks the host and InternetClient the client, so either one makes it an internet
  // game.
  const NetState& n = S().net;
  return n.NetGameFlag == "Y" || n.InternetClient == "Y";
}

// Turn asks just whether this machine may call. TurnAndSetUp also wants the game with the remote
// side to be live. The other guards refuse first while the pointer is busy or a play is showing,
// and Quick further refuses while the play-by-play is busy or a referee decision is pending.
bool GAMEFORM::GuardPasses(Guard guard) {
  const LeagueState& s = S();
  if (guard != Guard::Turn && guard != Guard::TurnAndSetUp) {
    if (MousePointer() == platform::kBusyPointer || platform::ScreenPointer() == platform::kBusyPointer)
      return false;
    if (s.net.PlayShowing == 1) return false;
    if (guard == Guard::Quick && (s.net.PbpBusy == 1 || s.net.NetRefereePending == 1)) return false;
  }
  // Must come before NetLocalCalls is read, so that the answer fits the current turn.
  if (InternetGame()) Net().IntSetCallTurn();
  if (s.net.NetLocalCalls == "N") {
    // The selection is taken back, so the refused press leaves no row marked.
    List1.SetListIndex(-1);
    return false;
  }
  // NetRemoteSide 0 means there is no remote side to wait for, so a local game passes.
  if (guard != Guard::Turn && s.net.NetGameLive != "Y" && s.net.NetRemoteSide != 0) return false;
  return true;
}

void GAMEFORM::FocusRule() {
  // Key presses for a call are handled by this list, so it takes the focus, but only when it has
  // lines, is enabled and the form is visible.
  if (List1.ListCount() >= 1 && List1.Enabled() && Visible()) List1.SetFocus();
}

void GAMEFORM::SetPlayList(const std::vector<std::string>& entries) {
  List1.Clear();
  for (const std::string& entry : entries) List1.AddItem(entry);
}

// --- the play-calling box ---

void GAMEFORM::HideFrames() {
  for (Picture* frame : {&OffenseFrame, &DefenseFrame, &SpecialTeamsFrame, &OffPlayerFrame, &DefPlayerFrame,
                         &SpecialOffenseFrame})
    frame->SetVisible(false);
}

// Hides the six frames and picks the one for the phase. List row i feeds button i + 1, because the
// list counts from 0 and the buttons from 1.
void GAMEFORM::SetFbPlayCallingBox() {
  const LeagueState& s = S();
  const std::string& phase = s.game.PlayPhase;
  HideFrames();
  // The play-by-play panel stays while a play is showing, or when ClickToHidePbp is set.
  if (s.net.PlayShowing != 1 && s.settings.PrefsRec.ClickToHidePbp == 0) MainPbpPicture.SetVisible(false);
  MainPlayBox.SetVisible(true);
  const int lines = List1.ListCount();
  if (IsOffensePhase(phase)) {
    OffenseFrame.SetVisible(true);
  } else if (phase == OffenseCalledPhase || phase == TryOffenseCalledPhase) {
    OffPlayerFrame.SetVisible(true);
    for (int i = 0; i < lines; ++i) OffPlayerCommand(i + 1).SetCaption(List1.List(i));
  } else if (IsDefensePhase(phase)) {
    DefenseFrame.SetVisible(true);
    for (int i = 0; i < lines; ++i) DefCommand(i + 1).SetCaption(List1.List(i));
    const Long offence = s.game.OffenseTeam;
    if (s.net.NetGameFlag == "Y" && s.net.NetRemoteSide == offence) DefenseFrame.SetVisible(false);
    if (s.net.InternetClient == "Y" && s.net.NetLocalSide == offence) DefenseFrame.SetVisible(false);
  } else {
    // The remaining phases share seven buttons. They are switched off first so that none left from
    // a longer list stays usable: three lines leave buttons 1 to 3 on. Lines past the seventh get
    // no button.
    for (int i = 1; i <= 7; ++i) {
      SpecialCommand(i).SetEnabled(false);
      SpecialCommand(i).SetVisible(false);
    }
    for (int i = 0; i < lines && i < 7; ++i) {
      SpecialCommand(i + 1).SetCaption(List1.List(i));
      SpecialCommand(i + 1).SetEnabled(true);
      SpecialCommand(i + 1).SetVisible(true);
    }
    const bool punt = phase == "PUNT" || phase == "PUNTRETURN";
    PuntImage.SetVisible(punt);
    FieldGoalImage.SetVisible(!punt);
    SpecialTeamsFrame.SetVisible(true);
  }
  if (s.net.NetGameFlag == "Y") Net().IntSetCallTurn();
}

void GAMEFORM::FbPlayCallingBoxCommand() {
  LeagueState& s = S();
  if (!GuardPasses(Guard::All)) return;
  const std::string phase = s.game.PlayPhase;
  // The host gives the client's screen time to catch up with a kick.
  if (s.net.NetGameFlag == "Y" && (phase == "KICKOFF" || phase == "EXTRAPOINT" || phase == "PUNT")) {
    // While the busy pointer shows, GuardPasses refuses further presses. The pause is longer for
    // an extra point, 6 against 3.
    platform::BusyPointer busy;
    platform::Pause(phase == "EXTRAPOINT" ? 6 : 3);
  }
  // For the offence CalledPlay arrives as a list position and leaves as a play number; zero and
  // below are no position and stay as they are. Doing this twice would translate a play number as
  // if it were a position.
  if (IsOffensePhase(phase) && s.call.CalledPlay > 0)
    s.call.CalledPlay = PlayNumberOfListPosition(s.call.CalledPlay);
  if (s.net.NetLocalSide > 0) MessageShape.SetBorderColor(platform::kRed);
  if (s.net.NetGameFlag == "Y") {
    for (int i = 1; i <= 27; ++i) PBPlabel(i).SetCaption("");
    FlagLabel.SetVisible(false);
    MainPbpPicture.SetVisible(true);
  }
  List1.SetListIndex(-1);
  ApplyCalledPlay();
}

// Calls for the side whose phase it is: the offence's call picks the play and moves the phase on,
// the defence's call runs it. Internet games are left alone, matching the computer buttons hidden
// at activation.
void GAMEFORM::ComputerCall() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  if (InternetGame()) return;
  // The snap loop runs once, after the call.
  {
    // Holds to the closing brace of this block, so the phase changes and SetPlaybox calls inside
    // do not set off the loop half way.
    SnapLoopHold hold;
    if (g.PlayPhase == "OFFENSE") {
      Long counter = 0;
      CallOffensivePlay(counter);
      DrawOffenseFormation();
      DrawDefenseFormation();
      RefreshGameDisplay();
      s.play.LineupChanged = "N";
      if (call.OffensePlayType == FieldGoalDecisionCode || call.OffensePlayType == "FIELDGOAL") {
        // Kicked as the snap loop kicks a computer's field goal.
        call.OffensePlayType = "FIELDGOAL";
        if (g.NoShowFlag != "Y") {
          DrawOffenseFormation();
          DrawDefenseFormation();
        }
        g.PlayPhase = "FIELDGOALRETURN";
      } else if (call.OffensePlayType == PuntDecisionCode) {
        // If the draw lies within 0 to 15, a ball spot of 38 is under any limit and gives the
        // sideline punt, and one of 60 is over it and gives the deep punt. Between 40 and 55 the
        // draw decides.
        call.OffensePlayType = g.BallSpot < 40 + RandomNumber(15) ? "PUNTSIDELINE" : "PUNTDEEP";
        g.PlayPhase = "PUNTRETURN";
      } else {
        g.PlayPhase = "DEFENSE";
      }
      SetPlaybox();
    } else if (g.PlayPhase == "DEFENSE" || g.PlayPhase == "EXTRAPOINTDEFENSE") {
      const Long saved_platoon = g.DefPlatoon;
      Long unused = 0;
      CallDefensivePlay(unused);
      if (g.DefPlatoon != saved_platoon) {
        DrawDefenseFormation();
        RefreshGameDisplay();
        FieldPicture.Refresh();
      }
      if (g.PlayPhase == "EXTRAPOINTDEFENSE") {
        RunConversionTry();
        g.PlayPhase = "KICKOFF";
        // Comes after the phase is set to KICKOFF, so a phase chosen by the overtime series would
        // stand.
        if (s.settings.RulesLevel == "COLLEGE" && g.Quarter > 4) CollegeOvertimeSeries();
      } else {
        RunScrimmagePlay();
      }
      SetPlaybox();
    }
  }
  if (s.play.GameOver != "Y") FocusRule();
}

void GAMEFORM::FIELDGOALCALLED() {
  FieldGoalCalled();
}

// --- the platoon lists ---

void GAMEFORM::OffensePlatoonList_Click() {
  PlatoonChange(true);
}

void GAMEFORM::DefensePlatoonList_Click() {
  PlatoonChange(false);
}

// Shared by both platoon lists. It changes nothing while Quiet() holds, before any time has run
// off the first quarter, or when the phase does not belong to the side whose list was used.
void GAMEFORM::PlatoonChange(bool offence_list) {
  if (Quiet()) return;
  const GameState& g = S().game;
  if (!GuardPasses(Guard::TurnAndSetUp)) return;
  if (g.Quarter == 1 && g.GameClock == FullQuarter()) return;
  ListBox& list = offence_list ? OffensePlatoonList : DefensePlatoonList;
  // List rows count from 0 and platoons from 1. With no row selected ListIndex is -1, which gives
  // 0 and is refused.
  const Long platoon = list.ListIndex() + 1;
  if (platoon < 1 || platoon > 7) return;
  if (offence_list ? IsOffensePhase(g.PlayPhase) : IsDefensePhase(g.PlayPhase))
    ChangePlatoon(offence_list, platoon);
  FocusRule();
}

void GAMEFORM::ChangePlatoon(bool offence, Long platoon) {
  LeagueState& s = S();
  GameState& g = s.game;
  if (offence) {
    // Compared before OffPlatoon is overwritten; choosing the same platoon costs no redraw.
    const bool changed = platoon != g.OffPlatoon;
    g.OffPlatoon = platoon;
    if (changed) {
      // TeamSlot names the team whose lineups are filled next. The personnel is assigned before
      // the drawing, which would otherwise show the old platoon.
      s.sel.TeamSlot = g.OffenseTeam;
      FillTeamLineups();
      AssignFieldPersonnel();
      FindOffensivePlayer();
      DrawOffenseFormation();
      DrawDefenseFormation();
      SetUpUnitDisplay();
      RepaintGameScreen();
      RefreshGameDisplay();
    }
    return;
  }
  // For the defence the front count, blitz captions and spy list are renewed even if the platoon
  // is the same; the lineups and the drawing wait for a change.
  const bool changed = platoon != g.DefPlatoon;
  g.DefPlatoon = platoon;
  CountDefensiveFront();
  // The blitz calls name the new platoon's best rushers; the spy list offers its players.
  ChooseBlitzersOfPlatoon();
  DefCommand(8).SetCaption(BlitzCallCaption(8));
  DefCommand(9).SetCaption(BlitzCallCaption(9));
  SetUpQBSpyList();
  if (changed) {
    s.sel.TeamSlot = g.DefenseTeam;
    FillTeamLineups();
    AssignFieldPersonnel();
    DrawDefenseFormation();
    RefreshGameDisplay();
  }
}

}  // namespace zentor
