// The game screen: scoreboard, field, play-by-play panel, the two team panels, the menus and
// the play-calling box through which a human coach calls each play. The snap loop drives it
// through the game-screen services; the screen itself never runs the game.
//
// Its behaviour is split by file: game_form.cpp (creation, activation, the play-calling box and
// its hand-over operations), game_form_display.cpp (scoreboard, status and team panels),
// game_form_clock.cpp (play clock, time-outs, timers), game_form_menus.cpp (menus and side
// commands), game_form_calls.cpp (the buttons, options and typed codes of the box) and
// game_form_field.cpp (the drawing of the field).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_screen_services.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/tab_control.h"

namespace zentor {

// The layout table of the game screen.
std::vector<platform::ControlDef> GameFormLayout();

// Windows of other screens that the game screen opens. Each stays empty until the screen that
// owns it is built and installs it; until then the command says that the window is not
// available. Modal ones return when the window has been closed.
struct GameFormLinks {
  std::function<void()> ShowRosterForm;  // ROSTERFORM, modal, in the game's lineup mode
  std::function<void()> ShowPlayerCard;  // modeless, player SelectedRosterRow of TeamSlot
  std::function<void()> ShowMatchups;    // FBMATCH, modal
  std::function<void()> ShowAudibles;    // FBAUDIBLE, modal
  std::function<void()> ShowPace;        // PACEFORM, modal, for PaceFormSide
  // QUICKSUB, modal, for an offensive (or defensive) lineup position 1..11.
  std::function<void(bool offence, int position)> ShowQuickSub;
  std::function<void()> ShowChat;           // modeless
  std::function<void()> ShowLiveReports;    // modeless
  std::function<void()> ShowInternetSetup;  // modeless
  std::function<void()> ShowAddressBook;    // modeless
  std::function<void()> ShowTeamDataCheck;  // modal
  // Hides an open game dialog (the caller resets its open mark).
  std::function<void(GameDialog)> HideDialog;
  // Hides the match-up analysis, and shows the play clock's text on its own label.
  std::function<void()> HideMatchups;
  std::function<void(const std::string&)> ShowMatchupPlayClock;
};
GameFormLinks& GameFormWindows();

class GAMEFORM : public platform::Form {
 public:
  GAMEFORM();

  // --- what the snap loop and the engine call (through the game-screen services) ---
  void RefreshGameDisplay();
  void RepaintGameScreen();
  // Fits the coverage grid's font, columns and lines to the grid as it is on screen.
  void FitCoverGrid();
  // The field goal button's caption at the layout's font size, or smaller when the caption
  // would not fit beside the button's picture.
  void FitFieldGoalButton();
  // The offence's option captions at the layout's font size, or one size smaller for all of
  // them when a caption would not fit beside its mark.
  void FitOffenseOptions();
  // The special-formation list at the layout's font size, or smaller when its longest entry
  // would not show whole beside the drop-down arrow.
  void FitSpecialFormations();
  // Fits a team panel's lineup columns and lines to the grid as it is on screen.
  void FitLineupGrid(int side);
  void DisplayLineupGrid();
  void DisplayGameStats();
  void DisplayTeamStatPicture();
  void ResetPlayerLabels();
  void LoadTeamPictures();
  void DrawOffenseFormation();
  void DrawDefenseFormation();
  void SetFbPlayCallingBox();
  void FbPlayCallingBoxCommand();
  void ComputerCall();
  void FIELDGOALCALLED();
  void Timer1_Timer();
  void InternetDummyTimer_Timer();
  // The play list, List1: its lines, enabled state and selection.
  void SetPlayList(const std::vector<std::string>& entries);
  // Gives the play list the focus when it takes input.
  void FocusRule();
  void HideFrames();

  // While one lives, the box's controls set from code (check boxes, option buttons, lists) do
  // not run what a person's click on them does.
  class Quietly {
   public:
    explicit Quietly(GAMEFORM& form) : form_(form) { ++form_.quiet_; }
    ~Quietly() { --form_.quiet_; }
    Quietly(const Quietly&) = delete;
    Quietly& operator=(const Quietly&) = delete;

   private:
    GAMEFORM& form_;
  };
  bool Quiet() const { return quiet_ > 0; }

  // --- the key/double sub-box of the defence ---
  void KeyDoubleCalled();
  void SetKeyDoubleOptions();

  // --- menus and keys ---
  void BoxScoreView();
  void PbpView();
  void ScoutCommand();
  void SetupCommand();
  void MatchCommand();
  void AudibleCommand();
  void GamePaceCommand();
  void ScreenResetCommand();
  // The time-out request of a side; false when its question was answered No.
  bool TimeoutRequest(Long side);

  // --- the field displays (vertical and horizontal) ---
  void PlaceOffenseVertical();
  void PlaceDefenseVertical();
  void PlaceOffenseHorizontal();
  void PlaceDefenseHorizontal();

  // --- controls ---
  using Label = platform::Label;
  using Button = platform::CommandButton;
  using Picture = platform::PictureBox;
  using Shape = platform::Shape;
  using Line = platform::Line;
  using Image = platform::Image;
  using ListBox = platform::ListBox;
  using ComboBox = platform::ComboBox;
  using CheckBox = platform::CheckBox;
  using Option = platform::OptionButton;
  using Frame = platform::Frame;
  using Menu = platform::MenuItem;
  template <class T>
  using Array = platform::ControlArray<T>;

  platform::Timer& Timer1{Ctl<platform::Timer>("Timer1")};
  Shape& MainPbpShape{Ctl<Shape>("MainPbpShape")};
  Label& LiveUpdateLabel{Ctl<Label>("LiveUpdateLabel")};
  platform::Grid& CoverGrid{Ctl<platform::Grid>("CoverGrid")};

  // Scoreboard.
  Picture& Picture1{Ctl<Picture>("Picture1")};
  Label& VISITORLABEL{Ctl<Label>("VISITORLABEL")};
  Label& HOMELABEL{Ctl<Label>("HOMELABEL")};
  Array<Label>& ScoreBoardStatLabel{Arr<Label>("ScoreBoardStatLabel")};
  Array<Label>& TimeoutLabel{Arr<Label>("TimeoutLabel")};
  Label& DownLabel{Ctl<Label>("DownLabel")};
  Label& DriveLabel{Ctl<Label>("DriveLabel")};
  Label& QUARTERLABEL{Ctl<Label>("QUARTERLABEL")};
  Label& ClockLabel{Ctl<Label>("ClockLabel")};
  Label& PlayClockLabel{Ctl<Label>("PlayClockLabel")};
  Label& OnLabel{Ctl<Label>("OnLabel")};
  Shape& MessageShape{Ctl<Shape>("MessageShape")};
  Shape& ScoreboardFB{Ctl<Shape>("ScoreboardFB")};

  // Field.
  Picture& FieldPicture{Ctl<Picture>("FieldPicture")};
  Image& Image1{Ctl<Image>("Image1")};
  Shape& VerticalEndZoneShape{Ctl<Shape>("VerticalEndZoneShape")};
  Image& VerticalEndZoneImage{Ctl<Image>("VerticalEndZoneImage")};
  Array<Image>& EndZoneImage{Arr<Image>("EndZoneImage")};
  Shape& GoalPostLeft{Ctl<Shape>("GoalPostLeft")};
  Shape& GoalPostRight{Ctl<Shape>("GoalPostRight")};
  Line& FirstDownLine{Ctl<Line>("FirstDownLine")};
  Array<Line>& OldYardline{Arr<Line>("OldYardline")};
  Array<Line>& LeftHash{Arr<Line>("LeftHash")};
  Array<Line>& RightHash{Arr<Line>("RightHash")};
  Array<Label>& LeftYardmarker{Arr<Label>("LeftYardmarker")};
  Array<Label>& RightYardmarker{Arr<Label>("RightYardmarker")};
  Shape& Fball{Ctl<Shape>("Fball")};
  Shape& OldFB{Ctl<Shape>("OldFB")};
  Label& DownMarker{Ctl<Label>("DownMarker")};
  Array<Shape>& Olab{Arr<Shape>("Olab")};
  Array<Label>& OlabText{Arr<Label>("OlabText")};
  Array<Picture>& OlabVideo{Arr<Picture>("OlabVideo")};
  Array<Shape>& Dlab{Arr<Shape>("Dlab")};
  Array<Label>& DlabText{Arr<Label>("DlabText")};
  Array<Picture>& DlabVideo{Arr<Picture>("DlabVideo")};
  Array<Label>& Ostat{Arr<Label>("Ostat")};
  Array<Label>& Dstat{Arr<Label>("Dstat")};
  Picture& InsetFieldPicture{Ctl<Picture>("InsetFieldPicture")};
  Shape& FieldInsetShape{Ctl<Shape>("FieldInsetShape")};
  Shape& InsetFb{Ctl<Shape>("InsetFb")};
  Array<Label>& Label1{Arr<Label>("Label1")};

  // Play-by-play panel.
  Picture& MainPbpPicture{Ctl<Picture>("MainPbpPicture")};
  platform::Timer& InternetDummyTimer{Ctl<platform::Timer>("InternetDummyTimer")};
  Picture& PbpPicture{Ctl<Picture>("PbpPicture")};
  Label& PBPheaderLabel{Ctl<Label>("PBPheaderLabel")};
  Label& FlagLabel{Ctl<Label>("FlagLabel")};
  Array<Label>& PBPlabel{Arr<Label>("PBPlabel")};
  Shape& PbpTextShape{Ctl<Shape>("PbpTextShape")};
  Button& PreviousCommand{Ctl<Button>("PreviousCommand")};
  Button& NextCommand{Ctl<Button>("NextCommand")};
  Button& HidePbpCommand{Ctl<Button>("HidePbpCommand")};

  // Team panels: elements k and k + 2 belong to side k.
  Array<platform::TabControl>& LineupTab{Arr<platform::TabControl>("LineupTab")};
  Array<Shape>& TeamShape{Arr<Shape>("TeamShape")};
  Array<Image>& SmallLogoImage{Arr<Image>("SmallLogoImage")};
  Array<Label>& LineupTeamLabel{Arr<Label>("LineupTeamLabel")};
  Array<Picture>& TeamStatPicture{Arr<Picture>("TeamStatPicture")};
  Array<Picture>& RatingPicture{Arr<Picture>("RatingPicture")};
  Array<platform::Grid>& LineupGrid{Arr<platform::Grid>("LineupGrid")};
  Array<Picture>& GameStatsPicture{Arr<Picture>("GameStatsPicture")};
  Array<Label>& WeatherLabel{Arr<Label>("WeatherLabel")};
  Array<Picture>& AnalysisPicture{Arr<Picture>("AnalysisPicture")};
  Array<Label>& OffenseLabel{Arr<Label>("OffenseLabel")};
  Array<Label>& DefenseLabel{Arr<Label>("DefenseLabel")};
  Array<platform::Grid>& Grid{Arr<platform::Grid>("Grid")};
  Array<Picture>& LineupPbpPicture{Arr<Picture>("LineupPbpPicture")};
  Array<Button>& PbpPrevCommand{Arr<Button>("PbpPrevCommand")};
  Array<Button>& PbpNextCommand{Arr<Button>("PbpNextCommand")};

  // Down-and-distance box.
  Picture& DownAndBallOnPicture{Ctl<Picture>("DownAndBallOnPicture")};
  Label& OffenseDownLabel{Ctl<Label>("OffenseDownLabel")};
  Label& BallOnOffenseLabel{Ctl<Label>("BallOnOffenseLabel")};

  // Play-calling box.
  Picture& MainPlayBox{Ctl<Picture>("MainPlayBox")};
  Button& ToggleCommand{Ctl<Button>("ToggleCommand")};
  ListBox& List1{Ctl<ListBox>("List1")};
  ListBox& List2{Ctl<ListBox>("List2")};
  Picture& OffenseFrame{Ctl<Picture>("OffenseFrame")};
  Picture& DefenseFrame{Ctl<Picture>("DefenseFrame")};
  Picture& SpecialTeamsFrame{Ctl<Picture>("SpecialTeamsFrame")};
  Picture& OffPlayerFrame{Ctl<Picture>("OffPlayerFrame")};
  Picture& DefPlayerFrame{Ctl<Picture>("DefPlayerFrame")};
  Picture& SpecialOffenseFrame{Ctl<Picture>("SpecialOffenseFrame")};

  // Offence.
  ListBox& OffensePlatoonList{Ctl<ListBox>("OffensePlatoonList")};
  Button& OffenseComputerCommand{Ctl<Button>("OffenseComputerCommand")};
  Array<Button>& QuickCommand{Arr<Button>("QuickCommand")};
  Array<Button>& OffCommand{Arr<Button>("OffCommand")};
  Array<Button>& TrickCommand{Arr<Button>("TrickCommand")};
  Button& PuntCommand{Ctl<Button>("PuntCommand")};
  Button& FgCommand{Ctl<Button>("FgCommand")};
  Frame& OffenseOptionsFrame{Ctl<Frame>("OffenseOptionsFrame")};
  CheckBox& MotionCheck{Ctl<CheckBox>("MotionCheck")};
  CheckBox& PlayActionCheck{Ctl<CheckBox>("PlayActionCheck")};
  CheckBox& RolloutCheck{Ctl<CheckBox>("RolloutCheck")};
  CheckBox& ShotgunCheck{Ctl<CheckBox>("ShotgunCheck")};
  CheckBox& CounterCheck{Ctl<CheckBox>("CounterCheck")};
  CheckBox& NoScrambleCheck{Ctl<CheckBox>("NoScrambleCheck")};
  CheckBox& HeadOBCheck{Ctl<CheckBox>("HeadOBCheck")};
  CheckBox& StayInBoundsCheck{Ctl<CheckBox>("StayInBoundsCheck")};
  CheckBox& MaxProtectCheck{Ctl<CheckBox>("MaxProtectCheck")};
  CheckBox& RunSafeCheck{Ctl<CheckBox>("RunSafeCheck")};
  CheckBox& NoDumpOffCheck{Ctl<CheckBox>("NoDumpOffCheck")};
  Button& StrongCommand{Ctl<Button>("StrongCommand")};
  ComboBox& SpecialFormationsList{Ctl<ComboBox>("SpecialFormationsList")};
  Array<CheckBox>& RbWideCheck{Arr<CheckBox>("RbWideCheck")};
  ListBox& OptionList{Ctl<ListBox>("OptionList")};
  Image& QbImage{Ctl<Image>("QbImage")};
  Array<Label>& PaceLabel{Arr<Label>("PaceLabel")};

  // Defence.
  ListBox& DefensePlatoonList{Ctl<ListBox>("DefensePlatoonList")};
  Button& DefenseComputerCommand{Ctl<Button>("DefenseComputerCommand")};
  Array<Button>& DefCommand{Arr<Button>("DefCommand")};
  Frame& BlitzFrame{Ctl<Frame>("BlitzFrame")};
  Array<CheckBox>& BlitzCheck{Arr<CheckBox>("BlitzCheck")};
  Array<Option>& CoverageOption{Arr<Option>("CoverageOption")};
  Array<Option>& SpreadOption{Arr<Option>("SpreadOption")};
  Array<Option>& DepthOption{Arr<Option>("DepthOption")};
  Array<Option>& DefLineOption{Arr<Option>("DefLineOption")};
  Array<Option>& StyleOption{Arr<Option>("StyleOption")};
  Button& SwapCommand{Ctl<Button>("SwapCommand")};
  ComboBox& QBspyList{Ctl<ComboBox>("QBspyList")};
  Label& FreeSafetyLabel{Ctl<Label>("FreeSafetyLabel")};
  ListBox& CoverageList{Ctl<ListBox>("CoverageList")};
  ListBox& PassSpreadList{Ctl<ListBox>("PassSpreadList")};
  ListBox& DepthList{Ctl<ListBox>("DepthList")};
  ListBox& BlitzList{Ctl<ListBox>("BlitzList")};
  ComboBox& DefLineList{Ctl<ComboBox>("DefLineList")};
  ComboBox& StyleList{Ctl<ComboBox>("StyleList")};

  // Kicking, player choice, key/double and special plays.
  Label& SpecialTeamsLabel{Ctl<Label>("SpecialTeamsLabel")};
  Array<Button>& SpecialCommand{Arr<Button>("SpecialCommand")};
  Image& FieldGoalImage{Ctl<Image>("FieldGoalImage")};
  Image& PuntImage{Ctl<Image>("PuntImage")};
  Array<Button>& OffPlayerCommand{Arr<Button>("OffPlayerCommand")};
  Button& CancelOffPlayer{Ctl<Button>("CancelOffPlayer")};
  Image& Image3{Ctl<Image>("Image3")};
  Array<Button>& KeyDoubleCommand{Arr<Button>("KeyDoubleCommand")};
  Option& Option1{Ctl<Option>("Option1")};
  Option& Option2{Ctl<Option>("Option2")};
  Option& Option3{Ctl<Option>("Option3")};
  Button& BackToDefenseCommand{Ctl<Button>("BackToDefenseCommand")};
  Array<Button>& SpecialOffenseCommand{Arr<Button>("SpecialOffenseCommand")};
  Button& CancellSpecialCommand{Ctl<Button>("CancellSpecialCommand")};

  // Menus.
  Menu& VisitorLineup{Ctl<Menu>("VisitorLineup")};
  Menu& HomeLineup{Ctl<Menu>("HomeLineup")};
  Menu& BoxScoreReport{Ctl<Menu>("BoxScoreReport")};
  Menu& PbpReport{Ctl<Menu>("PbpReport")};
  Menu& ScoutReport{Ctl<Menu>("ScoutReport")};
  Menu& GameInjuryReport{Ctl<Menu>("GameInjuryReport")};
  Menu& GamePrefCommand{Ctl<Menu>("GamePrefCommand")};
  Menu& AudibleOptions{Ctl<Menu>("AudibleOptions")};
  Menu& MatchupOption{Ctl<Menu>("MatchupOption")};
  Menu& PlayClockOff{Ctl<Menu>("PlayClockOff")};
  Menu& ResetDisplayOption{Ctl<Menu>("ResetDisplayOption")};
  Menu& ChatDuringGame{Ctl<Menu>("ChatDuringGame")};
  Menu& LiveGamereportsMenu{Ctl<Menu>("LiveGamereportsMenu")};
  Menu& InternetSetup{Ctl<Menu>("InternetSetup")};
  Menu& LeagueAddressBookGameForm{Ctl<Menu>("LeagueAddressBookGameForm")};
  Menu& VerifyTeamData{Ctl<Menu>("VerifyTeamData")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  // Texts fitted to their controls' size on screen, which the window's size sets.
  void Form_Resize() override {
    FitCoverGrid();
    FitFieldGoalButton();
    FitOffenseOptions();
    FitSpecialFormations();
    for (int side = 1; side <= 2; ++side) FitLineupGrid(side);
  }

 private:
  void BindEvents();

  // --- the input guard of play calls, options and lineup changes ---
  enum class Guard {
    All,           // busy pointer, play showing, turn, set-up
    Quick,         // as All, and the play show's lines or a pending referee answer
    Turn,          // the turn only
    TurnAndSetUp,  // the turn, and an internet game's set-up finished
  };
  bool GuardPasses(Guard guard);
  bool InternetGame() const;
  int quiet_ = 0;

  // --- display steps ---
  void ShowDisplayKind();
  void LoadLogos();
  void ShowFieldStatistics();
  void ShowRatingPictures();
  void LoadEndZoneArt();
  void PlaceInsetBall();
  // The field displays' drawing (game_form_field.cpp).
  void ShowMarks(bool offence);
  void PlaceHorizontalBall(int rise);
  void ShowBoxes(bool offence);
  void PrintLines(Picture& picture, const std::vector<std::string>& lines, int left, int top);
  bool repainting_ = false;

  // --- handlers ---
  void OffCommand_Click(int index);
  void OffPlayerCommand_Click(int index);
  void SpecialCommand_Click(int index);
  void QuickCommand_Click(int index);
  void TrickCommand_Click(int index);
  void PuntCommand_Click();
  void FgCommand_Click();
  void OffenseComputerCommand_Click();
  void DefenseComputerCommand_Click();
  void OffensePlatoonList_Click();
  void DefensePlatoonList_Click();
  void PlatoonChange(bool offence_list);
  // Puts the side on call in `platoon`, as choosing it in its platoon list does.
  void ChangePlatoon(bool offence, Long platoon);
  void DefCommand_Click(int index);
  void KeyDoubleCommand_Click(int index);
  void BackToDefenseCommand_Click();
  void CancelOffPlayer_Click();
  void SpecialOffenseCommand_Click(int index);
  void CancellSpecialCommand_Click();
  void OptionCheck_Click(CheckBox& box);
  void StrongCommand_Click();
  void SpecialFormationsList_Click();
  void RbWideCheck_Click(int index);
  void CoverageOption_Click(int index);
  void SpreadOption_Click(int index);
  void DepthOption_Click(int index);
  void DefLineOption_Click(int index);
  void StyleOption_Click(int index);
  void BlitzCheck_Click(int index);
  void BlitzList_ItemCheck(int item);
  void ToggleBlitzer(int k, bool blitzes);
  void List2_ItemCheck(int item);
  void SwapCommand_Click();
  void QBspyList_Click();
  void DepthList_Click();
  void PassSpreadList_Click();
  void List1_KeyPress(int& key);
  // The typed codes of List1 (game_form_keys.cpp): a key that may be part of a code.
  void TypedKey(char key);
  void TypedOffenceKey(char key);
  void TypedDefenceKey(char key);
  bool TypedPlatoon(bool offence, Long platoon);
  // Opens the key/double sub-box for defensive call 2..5 (DefCommand or its typed digit).
  bool OpenKeyDoubleBox(int call);
  void ToggleCommand_Click();
  void PaceLabel_Click(int index);
  void TimeoutLabel_Click(int index);
  void VISITORLABEL_Click();
  void HOMELABEL_Click();
  void LiveUpdateLabel_Click();
  void HidePbpCommand_Click();
  void PreviousCommand_Click();
  void NextCommand_Click();
  void PbpPrevCommand_Click(int index);
  void PbpNextCommand_Click(int index);
  void LineupTab_Click(int index);
  void LineupGrid_Click(int index);
  void LineupPbpPicture_Click(int index);
  void OlabVideo_Click(int index);
  void DlabVideo_Click(int index);
  void OlabText_MouseDown(int index);
  void DlabText_MouseDown(int index);
  void QuickSubstitution(bool offence, int position);
  void VisitorLineup_Click();
  void HomeLineup_Click();
  void LineupCommand(Long side);
  void GameInjuryReport_Click();
  void PlayClockOff_Click();
  void ChatDuringGame_Click();
  void LiveGamereportsMenu_Click();
  void InternetSetup_Click();
  void LeagueAddressBookGameForm_Click();
  void VerifyTeamData_Click();
  // Refusals of the side commands: at the first snap, on the other machine's turn, in the
  // play clock's last ten seconds.
  bool FirstSnap() const;
  bool ClockRefuses() const;
  // Opens a window of another screen, or says that it is not available yet.
  void OpenLinked(const std::function<void()>& open, const char* what);
  // Writes the report file and shows it in the report viewer beside the screen.
  void ShowReport(const std::vector<std::string>& lines, std::string_view kind);
  // The kept plays shown again: reviewed on the panel, or redisplayed on the lineup tabs.
  void MoveShownPlay(int step);
  void ReviewPlay(int step);
  void RedisplayPlay(int step);
};

}  // namespace zentor
