// What the league model, the engine and the coaches use of the game screen and its dialogs.
//
// The core never reaches a window directly: it calls the installed implementation of this
// interface. The headless one (installed at start, used by unseen games and tests) draws
// nothing and answers every dialog the way a computer coach or an unseen game answers it; the
// game screen installs its own at start-up, and a test may install a fake (derive it from
// HeadlessGameScreen and override what the test watches).
//
// To add an operation: declare it here, give HeadlessGameScreen its unseen behaviour, and let
// the windows implement it when they come.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// The game dialogs that the engine may hide while they are up, each with its open mark.
enum class GameDialog {
  StatReport,  // ReportWindowOpen
  QuickSub,    // QuickSubOpen
  GameSetup,   // GameSetupOpen
  Audible,     // AudibleOpen
  PaceForm,    // PaceFormOpen
  RosterForm,  // RosterFormOpen
};

// The offence's option check boxes.
enum class OptionCheck {
  Shotgun,
  PlayFake,
  MaxProtect,
  NoScramble,
  HeadOB,
  StayInBounds,
  Motion,
  Counter,
  Rollout,
  NoDumpOff,
  RunSafe,
};

// The defence's call lists (CoverageList, DepthList, PassspreadList, DefLineList, StyleList),
// rows from 0, each with its option group (CoverageOption ... StyleOption), buttons from 1.
enum class CallList { Coverage, Depth, Passspread, DefLine, Style };

enum class PlatoonList { Offense, Defense };

// The frames of the offence's options, the defence's options and the blitz boxes.
enum class OptionFrame { OffenseOptions, DefenseOptions, Blitz };

// Frames of the play-calling box that a refused call shows again.
enum class PlayBoxFrame { Offense, Defense };

class GameScreenServices {
 public:
  virtual ~GameScreenServices() = default;

  // --- the game screen ---
  // Redraws scoreboard, clock, down and distance, ball spot and possession marks.
  virtual void RefreshGameDisplay() = 0;
  // Places the players of the current platoons on the field display.
  virtual void DrawOffenseFormation() = 0;
  virtual void DrawDefenseFormation() = 0;
  // The field picture box, the second picture box, and the whole game screen.
  virtual void RefreshFieldPicture() = 0;
  virtual void RefreshPicture1() = 0;
  virtual void RefreshGameForm() = 0;
  // Shows the game screen modeless (when a zoom ends).
  virtual void ShowGameForm() = 0;
  // The busy pointer over the game screen, or the default pointer.
  virtual void SetBusyPointer(bool busy) = 0;
  // A short wait while the game is shown (the busy pointer of an internet play, the pause
  // before a special-teams result goes to the peer).
  virtual void Pause(double seconds) = 0;
  virtual void SetClockLabel(const std::string& text) = 0;
  // Selects coverage option 1 (zone) or 2 (man) without running its click behaviour.
  virtual void SelectCoverageOption(int element) = 0;
  virtual void SetFreeSafetyLabel(const std::string& text) = 0;
  // The play list (List1): enabled or disabled, and emptied.
  virtual void SetPlayListEnabled(bool enabled) = 0;
  virtual void ClearPlayList() = 0;
  // Shows the play-calling box for the current PlayPhase.
  virtual void SetFbPlayCallingBox() = 0;

  // --- messages ---
  // MSGVORN: shows MessageText modally.
  virtual void ShowMessage() = 0;
  // A message box with an OK button.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  // A yes/no question; true for yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // "Overtime?" (title "OVERTIME") after a tied fourth quarter; true to play overtime.
  virtual bool AskOvertime() = 0;

  // --- dialogs ---
  // REFEREE: the penalty dialog; leaves the answer in PenaltyDecision.
  virtual void ShowReferee() = 0;
  // CLOCKMANAGEMENT: loaded (not shown) before every game; shown, it leaves ClockChoice.
  virtual void LoadClockManagement() = 0;
  virtual void ShowClockManagement() = 0;
  // COINTOSS for TossChoiceSide; sets the kickoff sides.
  virtual void ShowCoinToss() = 0;
  // The coin-toss dialog's caption in an internet game: "visitor @ home".
  virtual void SetCoinTossCaption(const std::string&) {}
  // SECONDHALF for DeferringTeam; sets the sides of the second-half kickoff.
  virtual void ShowSecondHalf() = 0;
  // TICKERFORM with its three labels filled.
  virtual void ShowTicker(const std::string& score, const std::string& last_score,
                          const std::string& time) = 0;
  // FBReplayChallenge for the pending ChallengeKind; ends with ChallengeRuling set.
  virtual void ShowReplayChallenge() = 0;
  // GAMEDONEFORM: the end-of-game dialog.
  virtual void ShowGameDone() = 0;
  // Sets the end-of-game dialog's height (twips) before it is shown.
  virtual void SetGameDoneHeight(long twips) = 0;
  // GAMESETUP shown modally during a game (when a zoom ends).
  virtual void ShowGameSetup() = 0;
  // Hides a dialog that is up; the caller resets its open mark.
  virtual void HideDialog(GameDialog dialog) = 0;

  // --- the call controls ---
  // List2, the offence's option list: shown with these entries, or hidden and empty.
  virtual void SetOptionList(bool visible, const std::vector<std::string>& entries) = 0;
  virtual void SetOptionCheck(OptionCheck box, bool checked) = 0;
  // RbWideCheck(k), k = 1..2: unchecked, with its caption, shown or hidden.
  virtual void SetRbWideCheck(int k, const std::string& caption, bool visible) = 0;
  // Selects a row of a defence list, or a button of its option group (the coverage group
  // through SelectCoverageOption).
  virtual void SelectCallListRow(CallList list, int row) = 0;
  virtual void SelectCallOption(CallList group, int button) = 0;
  // QBspyList: its rows from row 0 and the selected row.
  virtual void SetQBSpyList(const std::vector<std::string>& rows, int selected) = 0;
  // BlitzList's rows; BlitzCheck(k), k = 1..8: unchecked, with its caption, shown or hidden.
  virtual void SetBlitzList(const std::vector<std::string>& rows) = 0;
  virtual void SetBlitzCheck(int k, const std::string& caption, bool visible) = 0;

  // --- around the play-calling box ---
  virtual void SetFieldGoalButton(bool enabled, const std::string& caption) = 0;
  virtual void SetDownDistancePicture(bool visible) = 0;
  virtual void SetPlatoonListTip(PlatoonList list, const std::string& tip) = 0;
  virtual void SetPlatoonListsEnabled(bool enabled) = 0;
  virtual void SelectPlatoon(PlatoonList list, int platoon) = 0;
  // The defensive platoon list rebuilt with its seven entries.
  virtual void SetDefensePlatoonEntries(const std::vector<std::string>& entries) = 0;
  // The two pace labels, the defence's first.
  virtual void SetPaceLabels(const std::string& defense, const std::string& offense) = 0;
  virtual void SetPlayClockLabel(bool visible, const std::string& text) = 0;
  virtual void SetChatMenuEnabled(bool enabled) = 0;
  virtual void SetTurnIndicatorVisible(bool visible) = 0;
  // The keyboard play list moved out of sight.
  virtual void HideKeyboardPlayList() = 0;
  virtual void ShowOptionFrame(OptionFrame frame, bool visible) = 0;
  // The play list's (List1) entries, which become the captions of the phase's buttons.
  virtual void SetPlayList(const std::vector<std::string>& entries) = 0;
  virtual void SetSecondPlayListEnabled(bool enabled) = 0;
  virtual void SetSpecialFormationList(const std::vector<std::string>& entries, int selected) = 0;
  // The quarterback's photo loaded from a file; an empty path clears and hides it.
  virtual void ShowQuarterbackPhoto(const std::string& path) = 0;
  virtual void ShowPlayBoxFrame(PlayBoxFrame frame) = 0;
  virtual void FocusPlayList() = 0;
  virtual void HideGameForm() = 0;

  // --- files written through the game screen's modules ---
  // Rewrites the saved game named by SavedGameFile (and the game's box score).
  virtual void SaveGameAndBoxScore() = 0;
};

// The unseen game: draws nothing, answers as a computer coach would.
class HeadlessGameScreen : public GameScreenServices {
 public:
  void RefreshGameDisplay() override {}
  void DrawOffenseFormation() override {}
  void DrawDefenseFormation() override {}
  void RefreshFieldPicture() override {}
  void RefreshPicture1() override {}
  void RefreshGameForm() override {}
  void ShowGameForm() override {}
  void SetBusyPointer(bool) override {}
  // Nobody watches: no wait.
  void Pause(double) override {}
  void SetClockLabel(const std::string&) override {}
  void SelectCoverageOption(int) override {}
  void SetFreeSafetyLabel(const std::string&) override {}
  void SetPlayListEnabled(bool) override {}
  void ClearPlayList() override {}
  void SetFbPlayCallingBox() override {}
  void ShowMessage() override {}
  void MessageBox(const std::string&, const std::string&) override {}
  // Nobody is asked: yes, so a confirmation never blocks a computer's decision.
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  // As an unseen league game: overtime only in the playoffs or when the rules say so.
  bool AskOvertime() override;
  // A computer answers Accept.
  void ShowReferee() override;
  void LoadClockManagement() override {}
  // Nobody manages the clock: the choice is cancel.
  void ShowClockManagement() override;
  // A computer winner receives.
  void ShowCoinToss() override;
  // A computer side that deferred receives.
  void ShowSecondHalf() override;
  void ShowTicker(const std::string&, const std::string&, const std::string&) override {}
  // The review is settled by the draw, as with a computer challenger.
  void ShowReplayChallenge() override;
  // Closing the dialog: the game ends and the standings are marked changed.
  void ShowGameDone() override;
  void SetGameDoneHeight(long) override {}
  void ShowGameSetup() override {}
  void HideDialog(GameDialog) override {}
  void SetOptionList(bool, const std::vector<std::string>&) override {}
  void SetOptionCheck(OptionCheck, bool) override {}
  void SetRbWideCheck(int, const std::string&, bool) override {}
  void SelectCallListRow(CallList, int) override {}
  void SelectCallOption(CallList, int) override {}
  void SetQBSpyList(const std::vector<std::string>&, int) override {}
  void SetBlitzList(const std::vector<std::string>&) override {}
  void SetBlitzCheck(int, const std::string&, bool) override {}
  void SetFieldGoalButton(bool, const std::string&) override {}
  void SetDownDistancePicture(bool) override {}
  void SetPlatoonListTip(PlatoonList, const std::string&) override {}
  void SetPlatoonListsEnabled(bool) override {}
  void SelectPlatoon(PlatoonList, int) override {}
  void SetDefensePlatoonEntries(const std::vector<std::string>&) override {}
  void SetPaceLabels(const std::string&, const std::string&) override {}
  void SetPlayClockLabel(bool, const std::string&) override {}
  void SetChatMenuEnabled(bool) override {}
  void SetTurnIndicatorVisible(bool) override {}
  void HideKeyboardPlayList() override {}
  void ShowOptionFrame(OptionFrame, bool) override {}
  void SetPlayList(const std::vector<std::string>&) override {}
  void SetSecondPlayListEnabled(bool) override {}
  void SetSpecialFormationList(const std::vector<std::string>&, int) override {}
  void ShowQuarterbackPhoto(const std::string&) override {}
  void ShowPlayBoxFrame(PlayBoxFrame) override {}
  void FocusPlayList() override {}
  void HideGameForm() override {}
  // The file is written as by the windows: it is no drawing.
  void SaveGameAndBoxScore() override;
};

// The implementation in use (the headless one until another is installed).
GameScreenServices& GameScreen();
// Installs an implementation that outlives its use; nullptr puts the headless one back.
void InstallGameScreen(GameScreenServices* services);

// The answers of the dialogs, shared by the headless implementation and the windows.

// REFEREE: Accept writes "A" unless the penalty is declined automatically; Decline writes "D"
// unless declining is blocked.
void AnswerReferee(bool accept);
// COINTOSS: the side in TeamSlot kicks or receives (OpeningOffense/OpeningDefense set too).
void CoinTossKick();
void CoinTossReceive();
// SECONDHALF: the deferring side kicks or receives.
void SecondHalfKick();
void SecondHalfReceive();
// GAMEDONEFORM: activating it ends automatic play; closing it ends the game.
void GameDoneActivated();
void GameDoneClosed();
// "Overtime?" in a game nobody watches: yes in a playoff game or with the rules' switch on.
bool UnseenOvertimeAnswer();

}  // namespace zentor
