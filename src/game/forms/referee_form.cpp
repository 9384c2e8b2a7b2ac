/*
 * Runs the penalty decision, from showing the call to recording an accept or decline. Activation
 * fills the dialog from the play state, hides the call for a moment if a pause is wanted, then
 * enables the buttons. Buttons and keys lead to Answer, which either closes a waiting client's
 * window, ignores a coach who has no say here, or records the choice. In an internet game the
 * border colour tells whether this machine answers, and that same test steers the keys and the
 * close box.
 */
#include "game/forms/referee_form.h"

#include <string>
#include <vector>

#include "exchange/net_services.h"
#include "game/forms/dialog_art.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/colors.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

constexpr int kWidth = 8300;
constexpr int kHeight = 3600;
// The signal picture's place is shared by the layout and Form_Activate. Its backing shape reaches
// 60 units further on each side, so the picture at 540 has a frame starting at 480.
constexpr int kSignalLeft = 540;
constexpr int kSignalTop = 420;
constexpr int kSignalWidth = 1800;
constexpr int kSignalHeight = 2400;
constexpr double kRevealPause = 1.75;

// The names of the stored signal pictures, in the order of RefereeSignal from Decline on.
constexpr const char* kSignalNames[kRefereeSignalCount] = {
    "ImageDecline",        "ImagePasserOverLine",  "ImageIntentionalGrounding",
    "ImageRoughingPasser", "ImageUnsportsmanlike", "ImageTouchdown",
    "ImageFirstDown",      "ImageFacemask",        "ImageIneligibleReceiver",
    "ImagePersonalFoul",   "ImageIllegalShift",    "ImageDelay",
    "ImageFalsStart",      "ImageOffside",         "ImageInterference",
    "ImageHolding",        "ImageTripping"};

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Shape("Shape1", {60, 60, kWidth - 120, kHeight - 120}).BorderLine(kGreen, 4).Hidden(),
      row::Shape("Shape3", {kSignalLeft - 60, kSignalTop - 60, kSignalWidth + 120, kSignalHeight + 120})
          .Fill(Rgb(46, 125, 50))
          .BorderLine(kBlack, 1),
      row::Image("RefereeImage", {kSignalLeft, kSignalTop, kSignalWidth, kSignalHeight}).Stretch(),
      row::Label("Label1", {2640, 120, 5400, 600}, "PENALTY")
          .Font(22, true)
          .Colors(kRed)
          .Aligned(Align::Center)
          .Transparent(),
      row::Shape("Shape2", {2580, 780, 5520, 1740}).Fill(Rgb(255, 255, 224)).BorderLine(kBlack, 1),
      row::Label("Label2", {2700, 870, 5280, 300}, "Situation").Font(9).Transparent(),
      row::Label("Label3", {2700, 1230, 5280, 420}, "Label3").Font(12, true).Transparent(),
      row::Label("Label4", {2700, 1680, 5280, 300}, "Label4").Font(10).Transparent(),
      row::Label("SpecialLabel", {2700, 2040, 5280, 420}, "SPECIAL").Font(9, true).Colors(kRed).Transparent(),
      row::CommandButton("ACCEPT", {2940, 2700, 2100, 495}, "&Accept")
          .Tip("Accept penalty")
          .Font(10, true)
          .On(kClick),
      row::CommandButton("DECLINE", {5640, 2700, 2100, 495}, "&Decline")
          .Tip("Decline penalty")
          .Font(10, true)
          .On(kClick),
      row::Label("INTlabel", {2700, 3240, 5280, 255}, "Press any key to continue...").Font(8).Hidden(),
      row::CommandButton("DUMMYCommand", {120, 3240, 900, 300}, "DUMMY").Default().Cancel().On(kClick),
  };
  // Each signal gets a hidden image that only stores its picture; the visible RefereeImage later
  // copies from it.
  for (int k = 0; k < kRefereeSignalCount; ++k)
    rows.push_back(row::Image(kSignalNames[k], {0, 0, kSignalWidth, kSignalHeight}).Stretch().Hidden());
  return rows;
}

LeagueState& S() {
  return State();
}

bool BothComputer() {
  const GameState& g = S().game;
  return g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C";
}

}  // namespace

REFEREE::REFEREE() : Form(row::Window("REFEREE", "Penalty!", kWidth, kHeight).KeyPreview(), Layout()) {
  // The loop starts at 1 because None has no stored image. Its standing referee goes straight into
  // RefereeImage below.
  for (int k = 1; k <= kRefereeSignalCount; ++k) {
    const auto signal = static_cast<RefereeSignal>(k);
    SignalImage(signal).SetPicture(RefereeSignalArt(signal));
  }
  RefereeImage.SetPicture(RefereeSignalArt(RefereeSignal::None));
  ACCEPT.On(kClick, [this] { ACCEPT_Click(); });
  DECLINE.On(kClick, [this] { DECLINE_Click(); });
  DUMMYCommand.On(kClick, [this] { DUMMYCommand_Click(); });
}

// Signal values start at 1 and the name table at 0, so signal 1 uses entry 0. A value outside the
// range, None included, also falls back to entry 0 instead of reading past the table.
Image& REFEREE::SignalImage(RefereeSignal signal) {
  const int k = static_cast<int>(signal);
  return Ctl<Image>(kSignalNames[k >= 1 && k <= kRefereeSignalCount ? k - 1 : 0]);
}

// True on either end of an internet game: NetGameFlag marks the host and InternetClient the
// client.
bool REFEREE::InternetGame() const {
  return S().net.NetGameFlag == "Y" || S().net.InternetClient == "Y";
}

bool REFEREE::OtherMachineAnswers() const {
  return InternetGame() && !RefereeAnswersHere();
}

void REFEREE::Form_Load() {
  const PrefsRecord& prefs = S().settings.PrefsRec;
  // One positive coordinate is enough to restore the saved place. With both at zero or below, the
  // window stays where it was put.
  if (prefs.RefereeWindowLeft > 0 || prefs.RefereeWindowTop > 0)
    Move(prefs.RefereeWindowLeft, prefs.RefereeWindowTop, Width(), Height());
}

void REFEREE::Form_Activate() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const bool client = s.net.InternetClient == "Y";

  // 1. The play-by-play stays in view behind the dialog; the call's texts wait.
  GameForm().MainPbpPicture.SetVisible(true);
  for (Control* c : std::vector<Control*>{&RefereeImage, &Label3, &Label4, &SpecialLabel})
    c->SetVisible(false);
  // The button is moved far off to the left but stays visible, so it can remain the default and
  // cancel button. Enter and Escape then reach its empty handler and do not answer the penalty.
  DUMMYCommand.Move(-99999, DUMMYCommand.Top());
  INTlabel.SetVisible(false);

  // 2. The host tells the client; the play clock waits while the answer is pending.
  if (s.net.NetGameFlag == "Y") Net().IntSendReferee();
  if (InternetGame()) s.net.NetRefereePending = 1;

  // 3. The turn light.
  Shape1.SetVisible(InternetGame());
  Shape1.SetBorderColor(OtherMachineAnswers() ? kRed : kGreen);

  // 4. The signal of the call; a call without one keeps the picture shown.
  const RefereeSignal signal = SignalOfFoul(p.PenaltyCalled);
  if (signal != RefereeSignal::None) {
    // shown_ changes only with a real signal, so after a call without one it still names the
    // picture left in RefereeImage.
    shown_ = signal;
    RefereeImage.SetPicture(SignalImage(signal).GetPicture());
    // The unsportsmanlike picture starts at the window's left edge and its frame moves to 0 with
    // it. Any other signal puts them back at 540 and 480, which undoes an earlier shift.
    const int left = signal == RefereeSignal::Unsportsmanlike ? 0 : kSignalLeft;
    RefereeImage.Move(left, kSignalTop);
    Shape3.Move(left == 0 ? 0 : kSignalLeft - 60, Shape3.Top());
  }

  // 5. The texts.
  Label2.SetCaption(RefereeSituationText());
  Label3.SetCaption(p.PenaltyName);
  Label4.SetCaption(RefereeYardageText());
  SpecialLabel.SetCaption(RefereeNoteText());

  // 6.
  if (client) s.net.RefereeShownTime = TimeOfDay();

  // 7. With a person watching, the call shows after a moment and only then may be answered.
  const bool human = s.game.CoachTypes[1] == "H" || s.game.CoachTypes[2] == "H";
  // The pause needs both the preference and at least one human coach, so two computer coaches do
  // not wait for it.
  const bool pause = s.settings.PrefsRec.PenaltyDisplayPause == 1 && human;
  // Disabled buttons also block the A and D keys, since Form_KeyPress checks them, so no answer
  // can come before the call is visible.
  ACCEPT.SetEnabled(!pause);
  DECLINE.SetEnabled(!pause);
  // Paint now, so that the window appears with the call still hidden before the pause begins.
  Client()->repaint();
  if (pause) Pause(kRevealPause);
  for (Control* c : std::vector<Control*>{&RefereeImage, &Label3, &Label4, &SpecialLabel})
    c->SetVisible(true);
  ACCEPT.SetEnabled(true);
  DECLINE.SetEnabled(true);
  INTlabel.SetVisible(client && OtherMachineAnswers());

  // 8. Two computer coaches accept at once.
  if (BothComputer()) ACCEPT_Click();
}

void REFEREE::ACCEPT_Click() {
  Answer(true);
}

void REFEREE::DECLINE_Click() {
  Answer(false);
}

// Both buttons, the keys and the automatic accept of two computer coaches end up here. The order
// of the tests matters: a waiting client must be able to close its window before the check that
// turns away coaches without a say.
void REFEREE::Answer(bool accept) {
  LeagueState& s = S();
  const bool client = s.net.InternetClient == "Y";
  // 1. The client waits for the host's ruling.
  if (client && OtherMachineAnswers()) {
    {
      BusyPointer busy;
      Pause(0.2);
    }
    // This path records no answer and sends none, whichever button was used. It also leaves the
    // saved window position as it was.
    Hide();
    return;
  }
  // 2. Only the coach of the side that gains answers.
  if (!RefereeAnswersHere()) return;
  // 3.
  AnswerReferee(accept);
  // 4.
  if (client) {
    // Only the client sends a reply, after the answer is recorded. The window then stays for 1.25
    // seconds on an accept and 0.2 on a decline.
    Net().IntSendRefereeReply();
    BusyPointer busy;
    Pause(accept ? 1.25 : 0.2);
  }
  // 5.
  SavePositionAndHide();
}

void REFEREE::INTACCEPT() {
  AnswerReferee(true);
  ACCEPT_Click();
}

void REFEREE::INTDECLINE() {
  AnswerReferee(false);
  DECLINE_Click();
}

// The position is read while the window is still shown and written to the preferences, where
// Form_Load finds it next time.
void REFEREE::SavePositionAndHide() {
  PrefsRecord& prefs = S().settings.PrefsRec;
  prefs.RefereeWindowLeft = Left();
  prefs.RefereeWindowTop = Top();
  SavePreferences();
  Hide();
}

void REFEREE::Form_KeyPress(int& key) {
  // Lower case letters are folded to upper case by subtracting 32, so 'a' (97) becomes 'A' (65).
  const int upper = key >= 'a' && key <= 'z' ? key - 32 : key;
  if (upper == 'A') {
    key = 0;
    if (ACCEPT.Enabled()) ACCEPT_Click();
  } else if (upper == 'D') {
    key = 0;
    if (DECLINE.Enabled()) DECLINE_Click();
  } else if (S().net.InternetClient == "Y" && OtherMachineAnswers() && key != 0) {
    // Any other key only dismisses the notice on a waiting client. Answer sees that the other
    // machine decides and hides the window, so no decline is recorded.
    key = 0;
    DECLINE_Click();
  }
}

// Only the close box is intercepted; other reasons to unload go through. The box cannot be used to
// dodge a decision: it hides the window for a waiting client and otherwise does nothing.
void REFEREE::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != kUnloadFromCloseBox) return;
  cancel = true;
  if (S().net.InternetClient == "Y" && OtherMachineAnswers()) SavePositionAndHide();
}

}  // namespace zentor
