// The play clock of a human call, the time-out requests and the internet host's keep-alive.
#include <string>

#include "coach/human_call.h"
#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "exchange/net_services.h"
#include "game/forms/game_form.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"

namespace zentor {
namespace {

constexpr char kTimeoutTitle[] = "Time-Out";
constexpr char kNoTimeoutsLeft[] = " has no time-outs left.";
constexpr char kTimeoutQuestion[] = "Call a time-out for ";

LeagueState& S() {
  return State();
}

// The mark is the only record that the dialog is open. Clearing it here makes a second call do
// nothing, so the timer can ask on tick after tick.
void HideOpenDialog(GameDialog dialog, Long& open_mark) {
  if (open_mark != 1) return;
  GameScreen().HideDialog(dialog);
  open_mark = 0;
}

}  // namespace

void GAMEFORM::Timer1_Timer() {
  LeagueState& s = S();
  PlayState& p = s.play;
  NetState& n = s.net;
  // A tick that fails one of these tests leaves the count where it stands; the clock pauses and
  // later goes on from the same second.
  if (!List1.Enabled() || List1.ListCount() < 1 || !PlayClockLabel.Visible()) return;
  if (n.NetRefereePending == 1 || p.PlayClockOn != "Y" || n.NetLocalCalls == "N") return;

  // 1. to 3. The count, and the windows that close as it runs out.
  --p.PlayClockSeconds;
  const std::string text = PlayClockText(p.PlayClockSeconds);
  PlayClockLabel.SetCaption(text);
  GameFormLinks& links = GameFormWindows();
  if (n.MatchFormOpen == 1 && links.ShowMatchupPlayClock) links.ShowMatchupPlayClock(text);
  // The mark drops to 0 even when no hide link is set, so later ticks skip both the caption update
  // and this step.
  if (p.PlayClockSeconds <= 10 && n.MatchFormOpen == 1) {
    if (links.HideMatchups) links.HideMatchups();
    n.MatchFormOpen = 0;
  }
  // This first holds at 4 seconds, six counted ticks after the matchup window went at 10.
  if (p.PlayClockSeconds < 5) HideOpenDialog(GameDialog::QuickSub, n.QuickSubOpen);

  // 4. Time is up: the offence is charged a delay of game, the defence gets the basic defence.
  if (p.PlayClockSeconds > 0) return;
  // In a phase that neither branch names, the count runs on below zero, and the first tick that
  // finds a named phase acts at once. The branches form one chain, so the switch to DEFENSE below
  // does not also run the defence's branch in this tick.
  const std::string& phase = s.game.PlayPhase;
  if (phase == "OFFENSE" || phase == OffenseCalledPhase) {
    s.call.CalledPlay = 1;
    s.call.OffensePlayType = "DELAY";
    s.call.DefenseAlignment = "DELAY";
    s.game.PlayPhase = "DEFENSE";
    ApplyCalledPlay();
  } else if (phase == "DEFENSE") {
    if (DefPlayerFrame.Visible()) {
      DefPlayerFrame.SetVisible(false);
      DefenseFrame.SetVisible(true);
    }
    HideOpenDialog(GameDialog::QuickSub, n.QuickSubOpen);
    HideOpenDialog(GameDialog::StatReport, n.ReportWindowOpen);
    HideOpenDialog(GameDialog::Audible, n.AudibleOpen);
    HideOpenDialog(GameDialog::GameSetup, n.GameSetupOpen);
    HideOpenDialog(GameDialog::PaceForm, n.PaceFormOpen);
    HideOpenDialog(GameDialog::RosterForm, n.RosterFormOpen);
    s.call.CalledPlay = 1;
    ApplyCalledPlay();
  }
}

void GAMEFORM::InternetDummyTimer_Timer() {
  if (S().net.NetGameFlag == "Y") Net().HostSend(" ");
}

// Returns false only when the coach answers no to the question. True covers a granted time-out as
// well as a request that was ignored or refused for lack of time-outs.
bool GAMEFORM::TimeoutRequest(Long side) {
  LeagueState& s = S();
  GameState& g = s.game;
  const NetState& n = s.net;
  const bool on_call = (g.PlayPhase == "OFFENSE" && side == g.OffenseTeam) ||
                       (g.PlayPhase == "DEFENSE" && side == g.DefenseTeam);
  if (!on_call) return true;
  // 1. On the internet only the side coached at this machine.
  if (n.NetGameFlag == "Y" && side != n.NetRemoteSide) return true;
  if (n.InternetClient == "Y" && side != n.NetLocalSide) return true;
  const std::string city = Trim(s.slots.TeamRec[side].City.str());
  // 2.
  if (g.TimeoutsLeft[side] <= 0) {
    platform::Message(city + kNoTimeoutsLeft, kTimeoutTitle);
    return true;
  }
  // 3.
  if (!platform::AskYesNo(std::string(kTimeoutQuestion) + city + "?", kTimeoutTitle)) return false;
  // 4. The offence calls again with a full play clock.
  --g.TimeoutsLeft[side];
  s.play.KeepFormationFlag = "N";
  s.play.SubstitutionLocked = "N";
  RefreshGameDisplay();
  // Timer1_Timer takes one off per counted tick, so 999 puts the next delay of game 999 ticks
  // away. The phase returns to OFFENSE even when the defence asked, and it is set before the play
  // box is filled.
  s.play.PlayClockSeconds = 999;
  g.PlayPhase = "OFFENSE";
  SetPlaybox();
  if (n.InternetClient == "Y") Net().IntSendTimeout();
  return true;
}

void GAMEFORM::TimeoutLabel_Click(int index) {
  TimeoutRequest(index);
}

void GAMEFORM::PlayClockOff_Click() {
  // Hiding the label also stops the count, because Timer1_Timer returns early while it is not
  // visible.
  PlayClockLabel.SetVisible(false);
}

}  // namespace zentor
