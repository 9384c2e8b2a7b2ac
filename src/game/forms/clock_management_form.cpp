/*
 * Runs the clock dialog: each activation resets the choice to "N" and refills the captions and
 * buttons from the game state. A button then stores its code in ClockChoice and goes through
 * ExitClock, which informs the other machine in a network game and closes the dialog. Cancel takes
 * its own path online, because the two machines answer in turn. Whose turn it is lives in the
 * border colour of Shape1, which SetTurnLight sets and LightRed reads.
 */
#include "game/forms/clock_management_form.h"

#include <vector>

#include "exchange/net_services.h"
#include "game/clock_dialog.h"
#include "game/forms/dialog_art.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

constexpr int kWidth = 5400;
constexpr Long kPanel = Rgb(0, 64, 0);
constexpr Long kClockButton = Rgb(222, 230, 240);
constexpr Long kOffenceButton = Rgb(240, 232, 200);

constexpr char kTimeoutNote[] =
    "Calling timeout will leave the above time remaining on the clock. Hurry-up and spike-ball will start "
    "the "
    "next play in 10-17 seconds. Slow-down will start the next play in 35-40 seconds.";
constexpr char kPaceNote[] =
    "Note: You may also call 'slow down' by selecting 'slow' from the Pace Menu. Also, 'hurry-up' may be "
    "called by selecting 'very fast\" from the Pace Menu.";

std::vector<ControlDef> Layout() {
  const auto button = [](const char* name, Twips at, const char* caption, Long back) {
    return row::CommandButton(name, at, caption).Graphical().Back(back).Font(10, true).On(kClick);
  };
  return {
      row::Shape("Shape1", {60, 60, kWidth - 120, 1020}).Fill(kPanel).BorderLine(kGreen, 4),
      row::Image("Image1", {240, 180, 720, 840}).Stretch(),
      row::Label("QUARTERLabel", {1140, 180, 1800, 300}, "Label1")
          .Font(11, true)
          .Colors(kWhite)
          .Transparent(),
      row::Label("DOWNLabel", {1140, 570, 2400, 300}, "Label1").Font(11, true).Colors(kWhite).Transparent(),
      row::Label("CLOCKLABEL", {3360, 180, 1800, 690}, "Label1")
          .Font(24, true)
          .Colors(Rgb(255, 200, 0))
          .Aligned(Align::Right)
          .Transparent(),
      button("Command1", {240, 1200, 4920, 495}, "Command1", kClockButton),
      button("Command2", {240, 1770, 4920, 495}, "Command2", kClockButton),
      button("HURRYCOMMAND", {240, 2340, 2400, 495}, "&Hurry Up", kOffenceButton),
      button("SLOWCommand", {2760, 2340, 2400, 495}, "Slow &Down", kOffenceButton),
      button("SPIKECommand", {240, 2910, 2400, 495}, "&Spike Ball", kOffenceButton),
      button("CANCELCommand", {2760, 2910, 2400, 495}, "&Cancel", kButtonFace).Cancel(),
      row::Label("Label1", {240, 3540, 4920, 900}, kTimeoutNote).Font(8),
      row::Label("Label2", {240, 4500, 4920, 660}, kPaceNote).Font(8, false).Colors(Rgb(0, 0, 128)),
  };
}

LeagueState& S() {
  return State();
}

}  // namespace

CLOCKMANAGEMENT::CLOCKMANAGEMENT()
    : Form(row::Window("CLOCKMANAGEMENT", "Clock Management", kWidth, 5280).KeyPreview(), Layout()) {
  Image1.SetPicture(StopwatchArt());
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  HURRYCOMMAND.On(kClick, [this] { HURRYCOMMAND_Click(); });
  SLOWCommand.On(kClick, [this] { SLOWCommand_Click(); });
  SPIKECommand.On(kClick, [this] { SPIKECommand_Click(); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

// NetGameFlag marks the host and InternetClient the client, so either one means a second machine
// takes part.
bool CLOCKMANAGEMENT::InternetGame() const {
  return S().net.NetGameFlag == "Y" || S().net.InternetClient == "Y";
}

// The border colour is the turn state itself, not just a display of it: recolouring Shape1
// elsewhere would change which presses count. Offline the colour is ignored.
bool CLOCKMANAGEMENT::LightRed() const {
  return InternetGame() && Shape1.BorderColor() == kRed;
}

void CLOCKMANAGEMENT::SetTurnLight(bool green) {
  Shape1.SetBorderColor(green ? kGreen : kRed);
}

void CLOCKMANAGEMENT::Form_Activate() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  // 1.
  p.ClockManagementShown = 1;
  p.ClockChoice = "N";
  // Any stored colour other than red, including an unset one, starts the dialog green.
  SetTurnLight(p.ClockTurnColour != kRed);
  // With no side in NetRemoteSide the light is drawn with no width, though its colour is still
  // set.
  Shape1.SetBorderWidth(s.net.NetRemoteSide > 0 ? 4 : 0);
  p.ClockManagementOpen = 1;
  p.TwoMinuteWarningClock = g.GameClock;
  // 2.
  DOWNLabel.SetCaption(ClockDownText());
  QUARTERLabel.SetCaption(ClockQuarterText());
  CLOCKLABEL.SetCaption(ClockTimeText());
  // 3.
  CommandButton* timeouts[3] = {nullptr, &Command1, &Command2};
  for (long side = 1; side <= 2; ++side) {
    timeouts[side]->SetCaption(ClockTimeoutCaption(side));
    timeouts[side]->SetVisible(ClockTimeoutShown(side));
  }
  // 4.
  const bool offence = ClockOffenceButtonsShown();
  HURRYCOMMAND.SetVisible(offence);
  SPIKECommand.SetVisible(offence);
  SLOWCommand.SetVisible(offence);
  // 5.
  CANCELCommand.SetVisible(true);
  // Sent by the client only when its own side has the ball, since the offence answers first.
  if (s.net.InternetClient == "Y" && s.net.NetLocalSide == g.OffenseTeam) Net().IntSendClockOpen();
}

// On the host, NetRemoteSide holds the side played at the host itself, despite its name; the coin
// toss tests it the same way. The host therefore waits when its own side defends and the client's
// reply has not arrived. A true result means the message has been shown and the caller must drop
// the press.
bool CLOCKMANAGEMENT::HostMustWait() {
  const LeagueState& s = S();
  if (s.net.NetGameFlag != "Y" || s.net.NetRemoteSide != s.game.DefenseTeam ||
      s.net.RemoteClockReplyIn == "Y")
    return false;
  Message(kClockWaitText, kClockTitle);
  return true;
}

void CLOCKMANAGEMENT::Timeout(long side) {
  PlayState& p = S().play;
  if (HostMustWait()) return;
  // The choice for a plain timeout is stored first and replaced only if the coach is asked and
  // answers yes.
  p.ClockChoice = ClockTimeoutChoice(side, false);
  p.KeepFormationFlag = "N";
  if (ClockTimeoutAsks(side) && AskYesNo(kClockStopQuestion, kClockTitle))
    p.ClockChoice = ClockTimeoutChoice(side, true);
  ExitClock();
}

void CLOCKMANAGEMENT::Command1_Click() {
  Timeout(1);
}

void CLOCKMANAGEMENT::Command2_Click() {
  Timeout(2);
}

void CLOCKMANAGEMENT::HURRYCOMMAND_Click() {
  S().play.ClockChoice = "3";
  ExitClock();
}

void CLOCKMANAGEMENT::SLOWCommand_Click() {
  S().play.ClockChoice = "5";
  ExitClock();
}

void CLOCKMANAGEMENT::SPIKECommand_Click() {
  // A spike uses up a down, so on fourth down it is refused and the dialog stays open for another
  // choice.
  if (S().game.Down == 4) {
    Message(kSpikeRefused, kSpikeTitle);
    return;
  }
  S().play.ClockChoice = "4";
  ExitClock();
}

void CLOCKMANAGEMENT::CANCELCommand_Click() {
  LeagueState& s = S();
  const GameState& g = s.game;
  // 1.
  if (HostMustWait()) return;
  // 2.
  if (LightRed()) return;
  // Turning the light red makes a second press stop at the LightRed test above. It would also stop
  // ExitClock, which is why the network branches below send their messages and close the dialog
  // themselves.
  if (InternetGame()) SetTurnLight(false);
  // 3. The host: its side on defence leaves the exchange open; with the ball it closes it.
  if (s.net.NetGameFlag == "Y") {
    // The host's own side defends here: the dialog stays open with a red light after the cancel is
    // sent.
    if (s.net.NetRemoteSide == g.DefenseTeam) {
      Net().IntSendClockCancel();
    } else {
      Net().IntSendClockClose();
      Close(true);
    }
    return;
  }
  // 4. The client.
  if (s.net.InternetClient == "Y") {
    // A defending client sends a cancel and clears PlayPhase; with the ball it sends ClockChoice
    // as its answer instead.
    if (s.net.NetLocalSide == g.DefenseTeam) {
      Net().IntSendClockCancel();
      s.game.PlayPhase.clear();
    } else {
      Net().IntSendClockChoice();
    }
    Close(true);
    return;
  }
  // 5.
  s.play.ClockChoice = "N";
  ExitClock();
}

// Online, a red light makes this return with the dialog still open, so an outside caller must turn
// the light green first. A choice of "N" from the side with the ball goes out as a cancel;
// otherwise the client sends its choice and the host sends a close. For example, a client on
// offence that presses Hurry Up has stored "3", so IntSendClockChoice is used.
void CLOCKMANAGEMENT::ExitClock() {
  LeagueState& s = S();
  const GameState& g = s.game;
  const bool none = s.play.ClockChoice == "N";
  // 1.
  if (LightRed()) return;
  // 2. and 3. The peer learns the answer.
  if (s.net.InternetClient == "Y") {
    if (none && s.net.NetLocalSide == g.OffenseTeam) {
      Net().IntSendClockCancel();
    } else {
      Net().IntSendClockChoice();
    }
  } else if (s.net.NetGameFlag == "Y") {
    if (none && s.net.NetRemoteSide == g.OffenseTeam) {
      Net().IntSendClockCancel();
    } else {
      Net().IntSendClockClose();
    }
  }
  // 4.
  Close(true);
}

void CLOCKMANAGEMENT::Close(bool hide) {
  // The open flag is cleared even when the window is to stay visible.
  S().play.ClockManagementOpen = 0;
  if (hide) Hide();
}

// Relies on the window's KeyPreview to see keys before the focused button does. Lower case is
// folded by subtracting 32, so 'h' (104) becomes 'H' (72). Slow Down answers to D because S
// belongs to Spike Ball.
void CLOCKMANAGEMENT::Form_KeyPress(int& key) {
  const int upper = key >= 'a' && key <= 'z' ? key - 32 : key;
  CommandButton* button = upper == 'H'   ? &HURRYCOMMAND
                          : upper == 'S' ? &SPIKECommand
                          : upper == 'D' ? &SLOWCommand
                          : upper == 'C' ? &CANCELCommand
                                         : nullptr;
  if (button == nullptr) return;
  // The key is consumed even if its button turns out to be hidden or disabled.
  key = 0;
  // A key does what its button does, and only while the button is offered.
  if (button->Visible() && button->Enabled()) button->Press();
}

void CLOCKMANAGEMENT::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Closing from the title bar would skip ExitClock, leaving ClockManagementOpen at 1 and the
  // other machine without an answer.
  if (unloadMode == kUnloadFromCloseBox) cancel = true;
}

}  // namespace zentor
