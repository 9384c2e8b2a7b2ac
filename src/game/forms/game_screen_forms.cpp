/*
 * Carries out the game's screen requests on the real windows. InstallFormsGameScreen hands one
 * shared object to the game, and its methods reach the game form through GameForm and the dialogs
 * through TheForm. Drawing, pausing and several dialogs test NoShowFlag first: at "Y" the drawing
 * and the waits are skipped and those dialogs fall back to HeadlessGameScreen. Many setters that
 * fill lists or set checks and options hold a Quietly object during the change. A dialog opened
 * with ShowModal holds up its caller until it closes, so what it is to show must be set
 * beforehand.
 */
#include "game/forms/game_screen_forms.h"

#include "game/forms/clock_management_form.h"
#include "game/forms/coin_toss_forms.h"
#include "game/forms/game_done_form.h"
#include "game/forms/game_form.h"
#include "game/forms/game_setup_form.h"
#include "game/forms/game_windows.h"
#include "game/forms/quick_sub_form.h"
#include "game/forms/referee_form.h"
#include "game/forms/replay_challenge_form.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"

namespace zentor {
namespace {

// InstallGameScreen is given this object's address, so it has static lifetime rather than living
// inside a function.
FormsGameScreen g_screen;

bool Unseen() {
  return State().game.NoShowFlag == "Y";
}

GAMEFORM& Form() {
  return GameForm();
}

}  // namespace

GAMEFORM& GameForm() {
  GAMEFORM& form = platform::TheForm<GAMEFORM>();
  // Loading on every call means that callers may touch the controls before the form has ever been
  // shown.
  form.Load();
  return form;
}

void InstallFormsGameScreen() {
  InstallGameScreen(&g_screen);
}

// --- the game screen ---

void FormsGameScreen::RefreshGameDisplay() {
  // The flag is tested before Form() is called, so an unseen game does not load the game form just
  // for drawing.
  if (!Unseen()) Form().RefreshGameDisplay();
}

void FormsGameScreen::DrawOffenseFormation() {
  if (!Unseen()) Form().DrawOffenseFormation();
}

void FormsGameScreen::DrawDefenseFormation() {
  if (!Unseen()) Form().DrawDefenseFormation();
}

void FormsGameScreen::RefreshFieldPicture() {
  if (!Unseen()) Form().FieldPicture.Refresh();
}

void FormsGameScreen::RefreshPicture1() {
  if (!Unseen()) Form().Picture1.Refresh();
}

void FormsGameScreen::RefreshGameForm() {
  // repaint draws at once instead of queueing the work, so it is asked only of a form that is on
  // screen.
  if (!Unseen() && Form().Visible()) Form().Client()->repaint();
}

void FormsGameScreen::ShowGameForm() {
  Form().Show();
}

void FormsGameScreen::HideGameForm() {
  Form().Hide();
}

void FormsGameScreen::SetBusyPointer(bool busy) {
  const int pointer = busy ? platform::kBusyPointer : platform::kDefaultPointer;
  // The form and the screen get the same pointer, so a call with true must be followed by one with
  // false to restore both.
  Form().SetMousePointer(pointer);
  platform::SetScreenPointer(pointer);
}

void FormsGameScreen::Pause(double seconds) {
  // An unseen game runs on without waiting.
  if (!Unseen()) platform::Pause(seconds);
}

void FormsGameScreen::SetClockLabel(const std::string& text) {
  Form().ClockLabel.SetCaption(text);
}

void FormsGameScreen::SelectCoverageOption(int element) {
  GAMEFORM& form = Form();
  // Quietly must be a named object: it lasts to the end of the function and so covers the
  // SetValue, where an unnamed one would end on this line.
  GAMEFORM::Quietly quietly(form);
  form.CoverageOption(element).SetValue(true);
}

void FormsGameScreen::SetFreeSafetyLabel(const std::string& text) {
  Form().FreeSafetyLabel.SetCaption(text);
}

void FormsGameScreen::SetPlayListEnabled(bool enabled) {
  Form().List1.SetEnabled(enabled);
}

void FormsGameScreen::ClearPlayList() {
  Form().List1.Clear();
}

void FormsGameScreen::SetFbPlayCallingBox() {
  Form().SetFbPlayCallingBox();
}

// --- messages ---

// The in-game message window.
void FormsGameScreen::ShowMessage() {
  // The qualified name runs the base class's version; a plain ShowMessage call would come back
  // here without end.
  if (Unseen()) return HeadlessGameScreen::ShowMessage();
  platform::TheForm<MSGVORN>().ShowModal();
}

void FormsGameScreen::MessageBox(const std::string& text, const std::string& title) {
  platform::Message(text, title);
}

bool FormsGameScreen::AskYesNo(const std::string& text, const std::string& title) {
  return platform::AskYesNo(text, title);
}

bool FormsGameScreen::AskOvertime() {
  return platform::AskYesNo("Overtime?", "OVERTIME");
}

// --- dialogs: a game nobody watches is answered as the headless screen answers it ---

void FormsGameScreen::ShowReferee() {
  if (Unseen()) return HeadlessGameScreen::ShowReferee();
  platform::TheForm<REFEREE>().ShowModal();
}

void FormsGameScreen::LoadClockManagement() {
  // Loads the form without showing it, so it is ready before ShowClockManagement opens it.
  platform::TheForm<CLOCKMANAGEMENT>().Load();
}

void FormsGameScreen::ShowClockManagement() {
  if (Unseen()) return HeadlessGameScreen::ShowClockManagement();
  platform::TheForm<CLOCKMANAGEMENT>().ShowModal();
}

void FormsGameScreen::ShowCoinToss() {
  if (Unseen()) return HeadlessGameScreen::ShowCoinToss();
  platform::TheForm<COINTOSS>().ShowModal();
}

void FormsGameScreen::SetCoinTossCaption(const std::string& caption) {
  // To be there when the window opens, the caption must be set before ShowCoinToss, whose modal
  // call returns only once the window is closed.
  platform::TheForm<COINTOSS>().SetCaption(caption);
}

void FormsGameScreen::ShowSecondHalf() {
  if (Unseen()) return HeadlessGameScreen::ShowSecondHalf();
  platform::TheForm<SECONDHALF>().ShowModal();
}

void FormsGameScreen::ShowTicker(const std::string& score, const std::string& last_score,
                                 const std::string& time) {
  TICKERFORM& ticker = platform::TheForm<TICKERFORM>();
  ticker.SCORELABEL.SetCaption(score);
  ticker.LASTSCORELABEL.SetCaption(last_score);
  ticker.TIMELABEL.SetCaption(time);
  ticker.ShowModal();
}

void FormsGameScreen::ShowReplayChallenge() {
  if (Unseen()) return HeadlessGameScreen::ShowReplayChallenge();
  platform::TheForm<FBReplayChallenge>().ShowModal();
}

void FormsGameScreen::ShowGameDone() {
  // The game's film gets a name of its own when it is saved.
  State().after.FilmFileName.clear();
  platform::TheForm<GAMEDONEFORM>().ShowModal();
}

void FormsGameScreen::SetGameDoneHeight(long twips) {
  platform::TheForm<GAMEDONEFORM>().SetWantedHeight(twips);
}

void FormsGameScreen::ShowGameSetup() {
  // GAMEFORM::SetupCommand relies on this being modal: it enables its play list again as soon as
  // the call returns.
  platform::TheForm<GAMESETUP>().ShowModal();
}

void FormsGameScreen::HideDialog(GameDialog dialog) {
  if (dialog == GameDialog::StatReport) {
    // TheForm would create a window that is not there yet, so each dialog is hidden only when it
    // already exists.
    if (platform::FormExists<STATREPORT>()) platform::TheForm<STATREPORT>().Hide();
  } else if (dialog == GameDialog::GameSetup) {
    if (platform::FormExists<GAMESETUP>()) platform::TheForm<GAMESETUP>().Hide();
  } else if (dialog == GameDialog::QuickSub) {
    if (platform::FormExists<QUICKSUB>()) platform::TheForm<QUICKSUB>().Hide();
  } else if (dialog == GameDialog::Audible) {
    if (platform::FormExists<FBAUDIBLE>()) platform::TheForm<FBAUDIBLE>().Hide();
  } else if (dialog == GameDialog::PaceForm) {
    if (platform::FormExists<PACEFORM>()) platform::TheForm<PACEFORM>().Hide();
  }
  // Windows other screens own are hidden through their link; it also hears of the others.
  if (GameFormWindows().HideDialog) GameFormWindows().HideDialog(dialog);
}

// --- the call controls ---

void FormsGameScreen::SetOptionList(bool visible, const std::vector<std::string>& entries) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  // The old entries go first, whether the list is to be shown or hidden, so they do not pile up
  // from call to call.
  form.List2.Clear();
  for (const std::string& entry : entries) form.List2.AddItem(entry);
  form.List2.SetVisible(visible);
}

void FormsGameScreen::SetOptionCheck(OptionCheck box, bool checked) {
  GAMEFORM& form = Form();
  // Starts as null and is used after the switch, so a new OptionCheck value needs its own case
  // here.
  platform::CheckBox* target = nullptr;
  switch (box) {
    case OptionCheck::Shotgun:
      target = &form.ShotgunCheck;
      break;
    case OptionCheck::PlayFake:
      target = &form.PlayActionCheck;
      break;
    case OptionCheck::MaxProtect:
      target = &form.MaxProtectCheck;
      break;
    case OptionCheck::NoScramble:
      target = &form.NoScrambleCheck;
      break;
    case OptionCheck::HeadOB:
      target = &form.HeadOBCheck;
      break;
    case OptionCheck::StayInBounds:
      target = &form.StayInBoundsCheck;
      break;
    case OptionCheck::Motion:
      target = &form.MotionCheck;
      break;
    case OptionCheck::Counter:
      target = &form.CounterCheck;
      break;
    case OptionCheck::Rollout:
      target = &form.RolloutCheck;
      break;
    case OptionCheck::NoDumpOff:
      target = &form.NoDumpOffCheck;
      break;
    case OptionCheck::RunSafe:
      target = &form.RunSafeCheck;
      break;
  }
  GAMEFORM::Quietly quietly(form);
  target->SetValue(checked ? 1 : 0);
}

void FormsGameScreen::SetRbWideCheck(int k, const std::string& caption, bool visible) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  platform::CheckBox& box = form.RbWideCheck(k);
  // The box is reused under different captions, so a tick set under the former one is removed.
  box.SetValue(0);
  box.SetCaption(caption);
  box.SetVisible(visible);
}

namespace {

// Style leaves the switch and shares the last return, which gives every path a result. CallGroupOf
// has the same cases for the option buttons, so a new CallList value must be added to both.
platform::ListControl& CallListOf(GAMEFORM& form, CallList list) {
  switch (list) {
    case CallList::Coverage:
      return form.CoverageList;
    case CallList::Depth:
      return form.DepthList;
    case CallList::Passspread:
      return form.PassSpreadList;
    case CallList::DefLine:
      return form.DefLineList;
    case CallList::Style:
      break;
  }
  return form.StyleList;
}

GAMEFORM::Array<GAMEFORM::Option>& CallGroupOf(GAMEFORM& form, CallList group) {
  switch (group) {
    case CallList::Coverage:
      return form.CoverageOption;
    case CallList::Depth:
      return form.DepthOption;
    case CallList::Passspread:
      return form.SpreadOption;
    case CallList::DefLine:
      return form.DefLineOption;
    case CallList::Style:
      break;
  }
  return form.StyleOption;
}

}  // namespace

// `row` is a list index. The option button for the same call is not touched here; SelectCallOption
// does that.
void FormsGameScreen::SelectCallListRow(CallList list, int row) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  CallListOf(form, list).SetListIndex(row);
}

void FormsGameScreen::SelectCallOption(CallList group, int button) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  // The first brackets pick the button array, the second the button in it.
  CallGroupOf(form, group)(button).SetValue(true);
}

void FormsGameScreen::SetQBSpyList(const std::vector<std::string>& rows, int selected) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  form.QBspyList.Clear();
  for (const std::string& row : rows) form.QBspyList.AddItem(row);
  // The row is selected after the list is filled, since Clear has dropped the earlier rows; -1
  // would leave none selected.
  form.QBspyList.SetListIndex(selected);
}

void FormsGameScreen::SetBlitzList(const std::vector<std::string>& rows) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  form.BlitzList.Clear();
  for (const std::string& row : rows) form.BlitzList.AddItem(row);
}

void FormsGameScreen::SetBlitzCheck(int k, const std::string& caption, bool visible) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  platform::CheckBox& box = form.BlitzCheck(k);
  box.SetValue(0);
  box.SetCaption(caption);
  box.SetVisible(visible);
}

// --- around the play-calling box ---

void FormsGameScreen::SetFieldGoalButton(bool enabled, const std::string& caption) {
  GAMEFORM& form = Form();
  form.FgCommand.SetEnabled(enabled);
  form.FgCommand.SetCaption(caption);
  // Comes after the caption, so that the button is fitted to the text it now shows.
  form.FitFieldGoalButton();
}

void FormsGameScreen::SetDownDistancePicture(bool visible) {
  Form().DownAndBallOnPicture.SetVisible(visible);
}

void FormsGameScreen::SetPlatoonListTip(PlatoonList list, const std::string& tip) {
  GAMEFORM& form = Form();
  (list == PlatoonList::Offense ? form.OffensePlatoonList : form.DefensePlatoonList).SetToolTipText(tip);
}

void FormsGameScreen::SetPlatoonListsEnabled(bool enabled) {
  GAMEFORM& form = Form();
  form.OffensePlatoonList.SetEnabled(enabled);
  form.DefensePlatoonList.SetEnabled(enabled);
}

// Platoons count from 1 and list rows from 0, so platoon 3 selects row 2.
void FormsGameScreen::SelectPlatoon(PlatoonList list, int platoon) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  (list == PlatoonList::Offense ? form.OffensePlatoonList : form.DefensePlatoonList)
      .SetListIndex(platoon - 1);
}

void FormsGameScreen::SetDefensePlatoonEntries(const std::vector<std::string>& entries) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  // Filling does not choose a row; SelectPlatoon does, and has to come after this because Clear
  // empties the list.
  form.DefensePlatoonList.Clear();
  for (const std::string& entry : entries) form.DefensePlatoonList.AddItem(entry);
}

void FormsGameScreen::SetPaceLabels(const std::string& defense, const std::string& offense) {
  GAMEFORM& form = Form();
  // Label 1 is the defence and label 2 the offence, the order PaceLabel_Click counts on.
  form.PaceLabel(1).SetCaption(defense);
  form.PaceLabel(2).SetCaption(offense);
}

void FormsGameScreen::SetPlayClockLabel(bool visible, const std::string& text) {
  GAMEFORM& form = Form();
  // The text is set before the label is made visible, so it does not appear with an old time.
  form.PlayClockLabel.SetCaption(text);
  form.PlayClockLabel.SetVisible(visible);
}

void FormsGameScreen::SetChatMenuEnabled(bool enabled) {
  Form().ChatDuringGame.SetEnabled(enabled);
}

void FormsGameScreen::SetTurnIndicatorVisible(bool visible) {
  Form().MessageShape.SetVisible(visible);
}

void FormsGameScreen::HideKeyboardPlayList() {
  // Moved far out of view rather than made invisible, since an invisible control cannot hold the
  // keyboard focus.
  Form().List1.SetLeft(-99999);
}

void FormsGameScreen::ShowOptionFrame(OptionFrame frame, bool visible) {
  GAMEFORM& form = Form();
  switch (frame) {
    case OptionFrame::OffenseOptions:
      form.OffenseOptionsFrame.SetVisible(visible);
      break;
    case OptionFrame::DefenseOptions:
      for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
        form.Ctl<GAMEFORM::Frame>(name).SetVisible(visible);
      break;
    case OptionFrame::Blitz:
      form.BlitzFrame.SetVisible(visible);
      break;
  }
}

void FormsGameScreen::SetPlayList(const std::vector<std::string>& entries) {
  Form().SetPlayList(entries);
}

void FormsGameScreen::SetSecondPlayListEnabled(bool enabled) {
  Form().List2.SetEnabled(enabled);
}

void FormsGameScreen::SetSpecialFormationList(const std::vector<std::string>& entries, int selected) {
  GAMEFORM& form = Form();
  GAMEFORM::Quietly quietly(form);
  form.SpecialFormationsList.Clear();
  for (const std::string& entry : entries) form.SpecialFormationsList.AddItem(entry);
  // Selecting needs the rows in place, and the list is fitted only once its final entries are in.
  form.SpecialFormationsList.SetListIndex(selected);
  form.FitSpecialFormations();
}

void FormsGameScreen::ShowQuarterbackPhoto(const std::string& path) {
  GAMEFORM& form = Form();
  // An empty path removes the picture as well as hiding the box, so the earlier photo is not kept
  // behind it.
  if (path.empty()) {
    form.QbImage.SetPicture(platform::Picture());
    form.QbImage.SetVisible(false);
    return;
  }
  form.QbImage.SetPicture(platform::LoadPicture(path));
  form.QbImage.SetVisible(true);
}

void FormsGameScreen::ShowPlayBoxFrame(PlayBoxFrame frame) {
  GAMEFORM& form = Form();
  // The frames are hidden first, so that the box shown before does not stay up beside the new one.
  form.HideFrames();
  (frame == PlayBoxFrame::Offense ? form.OffenseFrame : form.DefenseFrame).SetVisible(true);
}

void FormsGameScreen::FocusPlayList() {
  Form().FocusRule();
}

}  // namespace zentor
