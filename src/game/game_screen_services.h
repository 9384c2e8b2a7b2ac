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
