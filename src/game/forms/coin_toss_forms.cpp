/*
 * Runs two kickoff dialogs: the opening coin toss and the second-half choice of the team that
 * deferred. In the toss, PressCounts decides whether a press is applied on this machine; the host
 * and offline games apply it, while a client only sends it to the host. Deferring passes the
 * choice to the loser in the same window and records DeferringTeam, which the second dialog later
 * reads to know who chooses. Both dialogs keep sel.TeamSlot on the choosing side.
 */
#include "game/forms/coin_toss_forms.h"

#include <QApplication>
#include <string>
#include <vector>

#include "exchange/net_services.h"
#include "game/dialog_pictures.h"
#include "game/forms/dialog_art.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/picture.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kWinnerPrompt[] = " won the toss. Make your choice:";
constexpr char kLoserPrompt[] = " chooses. Kick or receive?";
constexpr char kSecondHalfPrompt[] = " chooses for the second half:";
constexpr char kHostStatus[] = "The choice is made. Please wait...";
constexpr double kHostWait = 5;
constexpr double kClientCatchUp = 1.5;
constexpr Long kGreenGrass = Rgb(34, 110, 40);

enum Choice { kKick, kReceive, kDefer };

std::vector<ControlDef> TossLayout() {
  const auto button = [](const char* name, int top, const char* caption) {
    return row::CommandButton(name, {240, top, 2640, 540}, caption)
        .Graphical()
        .Back(Rgb(250, 246, 230))
        .Font(11, true)
        .On(kClick);
  };
  return {
      row::Label("Label1", {120, 120, 4800, 600}, "Label1").Font(11, true).Aligned(Align::Center),
      button("RECEIVECommand", 900, "&Receive 1st Half"),
      button("KICKCommand", 1560, "&Kick 1st Half"),
      button("DEFERCommand", 2220, "&Defer To 2nd Half"),
      row::Shape("CoinShape", {3060, 840, 1800, 1980}, ShapeKind::RoundedRectangle)
          .Fill(kGreenGrass)
          .BorderLine(kGreen, 4),
      row::Image("CoinImage", {3150, 1080, 1620, 1500}).Stretch(),
      row::Label("Label2", {120, 3000, 4800, 300}, "Coin Toss").Font(9).Aligned(Align::Center),
  };
}

std::vector<ControlDef> SecondHalfLayout() {
  // Receive is both the default and the cancel button, so Enter and Escape alike choose to
  // receive.
  return {
      row::Label("Label1", {120, 120, 4560, 600}, "Label1").Font(11, true).Aligned(Align::Center),
      row::CommandButton("RECEIVECommand", {360, 960, 2280, 540}, "&Receive")
          .Default()
          .Cancel()
          .Font(11, true)
          .On(kClick),
      row::CommandButton("KICKCommand", {360, 1680, 2280, 540}, "&Kickoff").Font(11, true).On(kClick),
      row::Image("LOGOImage", {3000, 840, 1440, 1440}).Stretch(),
  };
}

LeagueState& S() {
  return State();
}

bool InternetGame() {
  return S().net.NetGameFlag == "Y" || S().net.InternetClient == "Y";
}

// A side's city in its home colours.
void ShowSide(Label& label, Long side, const char* prompt) {
  const TeamMiscRecord& misc = S().slots.TeamMiscRec[side];
  label.SetCaption(Trim(S().slots.TeamRec[side].City.str()) + prompt);
  label.SetForeColor(misc.HomeFore);
  label.SetBackColor(misc.HomeBack);
  // A transparent label would not show the background colour just set.
  label.SetOpaque(true);
}

}  // namespace

COINTOSS::COINTOSS() : Form(row::Window("COINTOSS", "Zentor Coin Toss", 5040, 3420), TossLayout()) {
  CoinImage.SetPicture(CoinArt());
  RECEIVECommand.On(kClick, [this] { RECEIVECommand_Click(); });
  KICKCommand.On(kClick, [this] { KICKCommand_Click(); });
  DEFERCommand.On(kClick, [this] { DEFERCommand_Click(); });
}

void COINTOSS::Form_Activate() {
  LeagueState& s = S();
  PlayState& p = s.play;
  // The ready flag lives in the play state, not in the form, so activating the window again during
  // a toss does not reset its button and captions.
  const bool client = s.net.InternetClient == "Y";
  // Prepared once per game; the client prepares it whenever the host asks.
  if (p.CoinTossReady == 1 && !client) return;
  p.CoinTossReady = 1;
  // 1. The light: red while the winner chooses at the other machine.
  bool other_machine = false;
  // NetRemoteSide on the host is the host's own side. If the host plays side 1, the client side 2,
  // and side 2 won, the host shows red and the client green.
  if (s.net.NetGameFlag == "Y") other_machine = s.net.NetRemoteSide != p.CoinTossWinner;
  if (client) other_machine = s.net.NetLocalSide != p.CoinTossWinner;
  CoinShape.SetBorderColor(other_machine ? kRed : kGreen);
  // 2. Deferring is a college choice.
  const std::string& level = s.settings.RulesLevel;
  DEFERCommand.SetEnabled(level != "PRO" && level != "DRAFT");
  // 3.
  s.sel.TeamSlot = p.TossChoiceSide;
  ShowChooser();
  // 4.
  SetCaption(Trim(s.slots.TeamRec[1].City.str()) + " @ " + Trim(s.slots.TeamRec[2].City.str()));
  Label2.SetCaption("");
}

void COINTOSS::ShowChooser() {
  const PlayState& p = S().play;
  // After a defer the choosing side is no longer the toss winner, so the same call switches to the
  // loser's prompt.
  ShowSide(Label1, p.TossChoiceSide, p.TossChoiceSide == p.CoinTossWinner ? kWinnerPrompt : kLoserPrompt);
}

// Returns true only where the caller should apply the choice itself. Offline that is always so.
// Online the chooser must be this machine's side, or the press just beeps; the host then applies
// it, while the client sends it and gets false, so its handler ends without touching the game or
// hiding the window.
bool COINTOSS::PressCounts(int choice) {
  const LeagueState& s = S();
  if (!InternetGame()) return true;
  const Long chooser = s.play.TossChoiceSide;
  const bool host = s.net.NetGameFlag == "Y";
  if ((host && chooser != s.net.NetRemoteSide) || (!host && chooser != s.net.NetLocalSide)) {
    QApplication::beep();
    return false;
  }
  if (host) return true;
  // The client's press goes to the host, which applies it.
  Net().IntSendTossChoice(choice == kKick      ? TossChoice::Kick
                          : choice == kReceive ? TossChoice::Receive
                                               : TossChoice::Defer);
  return false;
}

void COINTOSS::HostStatus() {
  Label2.SetCaption(kHostStatus);
  // Paints at once, so that the status text is on screen before the pause begins.
  Client()->repaint();
  BusyPointer busy;
  Pause(kHostWait);
}

void COINTOSS::KICKCommand_Click() {
  if (!PressCounts(kKick)) return;
  // The choice is applied before anything is sent. Here the host's wait comes before the done
  // message, and a further short pause separates that from the playbox; receiving sends both
  // messages first and waits afterwards.
  CoinTossKick();
  if (S().net.NetGameFlag == "Y") {
    HostStatus();
    Net().IntSendTossDone();
    Pause(kClientCatchUp);
    Net().IntSendPlaybox();
  }
  Hide();
}

void COINTOSS::RECEIVECommand_Click() {
  if (!PressCounts(kReceive)) return;
  CoinTossReceive();
  if (S().net.NetGameFlag == "Y") {
    Net().IntSendTossDone();
    Net().IntSendPlaybox();
    HostStatus();
  }
  Hide();
}

void COINTOSS::DEFERCommand_Click() {
  LeagueState& s = S();
  PlayState& p = s.play;
  if (!PressCounts(kDefer)) return;
  if (s.net.NetGameFlag == "Y") HostStatus();
  // Kept for the second half, when SECONDHALF gives this team its choice.
  p.DeferringTeam = p.CoinTossWinner;
  // The loser may only kick or receive, so the choice cannot be deferred back.
  DEFERCommand.SetEnabled(false);
  // With winner 2 and loser 1, DeferringTeam is 2 and the choice moves to side 1. The window stays
  // open for side 1 unless the computer coaches it in an offline game.
  s.sel.TeamSlot = p.TossChoiceSide = p.CoinTossLoser;
  // A computer coach makes its choice at once: it receives.
  if (!InternetGame() && s.game.CoachTypes[p.CoinTossLoser] == "C") {
    CoinTossReceive();
    Hide();
    return;
  }
  ShowChooser();
}

SECONDHALF::SECONDHALF()
    : Form(row::Window("SECONDHALF", "Second Half Choice", 4800, 2520), SecondHalfLayout()) {
  RECEIVECommand.On(kClick, [this] { RECEIVECommand_Click(); });
  KICKCommand.On(kClick, [this] { KICKCommand_Click(); });
}

void SECONDHALF::Form_Activate() {
  LeagueState& s = S();
  const Long side = s.play.DeferringTeam;
  s.sel.TeamSlot = side;
  ShowSide(Label1, side, kSecondHalfPrompt);
  const auto logo = TeamLogoPath(side);
  // An empty path sets an empty picture, which clears a logo left from an earlier showing.
  LOGOImage.SetPicture(logo.empty() ? Picture() : LoadPicture(logo));
}

void SECONDHALF::RECEIVECommand_Click() {
  SecondHalfReceive();
  Hide();
}

void SECONDHALF::KICKCommand_Click() {
  SecondHalfKick();
  Hide();
}

}  // namespace zentor
