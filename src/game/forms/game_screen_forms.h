// The game-screen services of the program: what the core asks of the game screen is done on
// GAMEFORM. A game nobody watches (NoShowFlag "Y") is served as the headless screen serves it,
// so unseen games play the same with or without windows. The dialogs whose windows are not yet
// built answer as the headless screen does, each from one method of its own.
#pragma once

#include <string>
#include <vector>

#include "game/game_screen_services.h"

namespace zentor {

class GAMEFORM;

class FormsGameScreen : public HeadlessGameScreen {
 public:
  // --- the game screen ---
  void RefreshGameDisplay() override;
  void DrawOffenseFormation() override;
  void DrawDefenseFormation() override;
  void RefreshFieldPicture() override;
  void RefreshPicture1() override;
  void RefreshGameForm() override;
  void ShowGameForm() override;
  void HideGameForm() override;
  void SetBusyPointer(bool busy) override;
  void Pause(double seconds) override;
  void SetClockLabel(const std::string& text) override;
  void SelectCoverageOption(int element) override;
  void SetFreeSafetyLabel(const std::string& text) override;
  void SetPlayListEnabled(bool enabled) override;
  void ClearPlayList() override;
  void SetFbPlayCallingBox() override;

  // --- messages ---
  void ShowMessage() override;
  void MessageBox(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool AskOvertime() override;

  // --- dialogs ---
  void ShowReferee() override;
  void LoadClockManagement() override;
  void ShowClockManagement() override;
  void ShowCoinToss() override;
  void SetCoinTossCaption(const std::string& caption) override;
  void ShowSecondHalf() override;
  void ShowTicker(const std::string& score, const std::string& last_score, const std::string& time) override;
  void ShowReplayChallenge() override;
  void ShowGameDone() override;
  void SetGameDoneHeight(long twips) override;
  void ShowGameSetup() override;
  void HideDialog(GameDialog dialog) override;

  // --- the call controls ---
  void SetOptionList(bool visible, const std::vector<std::string>& entries) override;
  void SetOptionCheck(OptionCheck box, bool checked) override;
  void SetRbWideCheck(int k, const std::string& caption, bool visible) override;
  void SelectCallListRow(CallList list, int row) override;
  void SelectCallOption(CallList group, int button) override;
  void SetQBSpyList(const std::vector<std::string>& rows, int selected) override;
  void SetBlitzList(const std::vector<std::string>& rows) override;
  void SetBlitzCheck(int k, const std::string& caption, bool visible) override;

  // --- around the play-calling box ---
  void SetFieldGoalButton(bool enabled, const std::string& caption) override;
  void SetDownDistancePicture(bool visible) override;
  void SetPlatoonListTip(PlatoonList list, const std::string& tip) override;
  void SetPlatoonListsEnabled(bool enabled) override;
  void SelectPlatoon(PlatoonList list, int platoon) override;
  void SetDefensePlatoonEntries(const std::vector<std::string>& entries) override;
  void SetPaceLabels(const std::string& defense, const std::string& offense) override;
  void SetPlayClockLabel(bool visible, const std::string& text) override;
  void SetChatMenuEnabled(bool enabled) override;
  void SetTurnIndicatorVisible(bool visible) override;
  void HideKeyboardPlayList() override;
  void ShowOptionFrame(OptionFrame frame, bool visible) override;
  void SetPlayList(const std::vector<std::string>& entries) override;
  void SetSecondPlayListEnabled(bool enabled) override;
  void SetSpecialFormationList(const std::vector<std::string>& entries, int selected) override;
  void ShowQuarterbackPhoto(const std::string& path) override;
  void ShowPlayBoxFrame(PlayBoxFrame frame) override;
  void FocusPlayList() override;
};

// The game screen of the program, loaded, for the services and the tests.
GAMEFORM& GameForm();
// Installs the game-screen services of the windows (at start-up).
void InstallFormsGameScreen();

}  // namespace zentor
