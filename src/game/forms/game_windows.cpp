/*
 * Implements four small game windows: the audible setup, the offensive pace, the ticker and a
 * message box. They work on the shared league state, reading it on activation and writing choices
 * back from their handlers. The two windows with lists raise filling_ while they load them, so
 * that changes made by the code are not stored as the user's choices. The message box waits for
 * its button when a person is coaching locally, but closes itself after a delay in a computer or
 * network game.
 */
#include "game/forms/game_windows.h"

#include <vector>

#include "coach/snap_loop.h"
#include "game/clock_dialog.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

// Returns a reference, so assignments made through it change the shared league state itself and
// not a copy.
LeagueState& S() {
  return State();
}

// --- the audible setup ---

// The audible kinds 0..8 of the computer coach: none, then the plays it may change to.
const std::vector<std::string> kAudibleKindNames = {"(No Audible)", "Draw",      "Inside Run",
                                                    "Outside Run",  "Screen",    "Short Pass",
                                                    "Medium Pass",  "Long Pass", "Bomb"};
constexpr char kAudibleRating[] = "'s audible rating: ";

std::vector<ControlDef> AudibleLayout() {
  // Entry 0 is blank because the loop below counts the defensive looks from 1 to 8.
  const char* looks[9] = {"",      "Nickel", "Dime",           "Quarter",      "Run-1",
                          "Run-2", "Blitz",  "Tight Coverage", "Deep Coverage"};
  std::vector<ControlDef> rows = {
      row::Label("AUDIBLELabel", {120, 120, 5160, 300}, "Label1").Font(10, true),
      row::Frame("Frame1", {120, 540, 5160, 3480}, "Attempt to call audible if defense shows:"),
  };
  for (int k = 1; k <= 8; ++k) {
    // Rows are 390 apart. The eighth starts at 330 + 7 * 390 = 3060 and its list ends at 3390,
    // inside the frame's height of 3480.
    const int top = 330 + (k - 1) * 390;
    // The eighth label has index 0 while its list has index 8. The other seven share their number
    // with their list, so do not use a label's index to find its list.
    rows.push_back(
        row::Label("PlayLabel", k == 8 ? 0 : k, {240, top + 30, 1920, 300}, looks[k]).In("Frame1"));
    rows.push_back(
        row::ComboBox("AudibleList", k, {2280, top, 2640, 330}, "Combo1").Style(2).In("Frame1").On(kClick));
  }
  rows.push_back(row::CommandButton("Command2", {1080, 4200, 1320, 420}, "&Clear").On(kClick));
  rows.push_back(row::CommandButton("Command1", {3000, 4200, 1320, 420}, "&Ok").On(kClick));
  return rows;
}

// --- the pace window ---

std::vector<ControlDef> PaceLayout() {
  // The two halves mirror each other, and the index of ShowClockCheck is the side, 1 or 2, which
  // the handlers rely on.
  return {
      row::Frame("Frame1", {120, 120, 2760, 2700}, "Frame1"),
      row::ListBox("List1", {120, 300, 2520, 1620}).In("Frame1").On(kClick),
      row::CheckBox("ShowClockCheck", 1, {120, 2100, 2400, 300}, "Show Clock").In("Frame1"),
      row::Frame("Frame2", {3000, 120, 2760, 2700}, "Frame2"),
      row::ListBox("List2", {120, 300, 2520, 1620}).In("Frame2").On(kClick),
      row::CheckBox("ShowClockCheck", 2, {120, 2100, 2400, 300}, "Show Clock").In("Frame2"),
      row::CommandButton("CANCELCommand", {2220, 3000, 1440, 420}, "&Ok").Cancel().On(kClick),
  };
}

}  // namespace

FBAUDIBLE::FBAUDIBLE() : Form(row::Window("FBAUDIBLE", "Audible Setup", 5400, 4800), AudibleLayout()) {
  AudibleList.On(kClick, [this](int i) { AudibleList_Click(i); });
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
}

void FBAUDIBLE::Form_Activate() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long side = g.OffenseTeam;
  // Lineup slot 6 of the side on offense, in its current platoon, gives the player whose name and
  // audible rating are shown. Reading it at every activation keeps the heading in step with
  // changes of possession or platoon.
  const Long qb = s.slots.OffenseLineups(side, 6, g.OffPlatoon);
  const PlayerBioRecord& bio = s.slots.PlayerBio(qb, side);
  AUDIBLELabel.SetCaption(Trim(bio.ShortName.str()) + kAudibleRating + NumText(bio.QbAudible));
  // Keeps AudibleList_Click from writing to the stored choices while the lists are being emptied
  // and refilled.
  filling_ = true;
  for (int k = 1; k <= 8; ++k) {
    ComboBox& list = AudibleList(k);
    list.Clear();
    for (const std::string& name : kAudibleKindNames) list.AddItem(name);
    const long bias = s.play.CoachBiases(k, side);
    // The stored number is also the position in the name list, so 5 selects "Short Pass". A value
    // outside 0 to 8 shows as "(No Audible)" but stays stored until the user picks something or
    // presses Clear.
    list.SetListIndex(bias >= 0 && bias <= 8 ? static_cast<int>(bias) : 0);
  }
  filling_ = false;
}

void FBAUDIBLE::AudibleList_Click(int index) {
  if (filling_ || AudibleList(index).ListIndex() < 0) return;
  LeagueState& s = S();
  // The choice is stored as soon as it is made, which leaves the Ok button nothing to do but hide
  // the window.
  s.play.CoachBiases(index, s.game.OffenseTeam) = AudibleList(index).ListIndex();
}

void FBAUDIBLE::Command2_Click() {
  LeagueState& s = S();
  // With filling_ raised the list handler ignores these changes, so the loop has to zero the
  // stored values itself as well as the lists.
  filling_ = true;
  for (int k = 1; k <= 8; ++k) {
    s.play.CoachBiases(k, s.game.OffenseTeam) = 0;
    AudibleList(k).SetListIndex(0);
  }
  filling_ = false;
}

void FBAUDIBLE::Command1_Click() {
  Hide();
}

PACEFORM::PACEFORM() : Form(row::Window("PACEFORM", "Offensive Pace", 5880, 3540), PaceLayout()) {
  // Both lists share one handler, which is told the side because the event itself does not carry
  // it.
  List1.On(kClick, [this] { PaceList_Click(1); });
  List2.On(kClick, [this] { PaceList_Click(2); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

void PACEFORM::Form_Load() {
  ShowClockCheck(1).SetValue(0);
  ShowClockCheck(2).SetValue(0);
}

void PACEFORM::Form_Activate() {
  LeagueState& s = S();
  s.net.PaceFormOpen = 1;
  // Either flag makes this a network game, in which the side coached at this machine decides what
  // may be edited.
  const bool internet = s.net.NetGameFlag == "Y" || s.net.InternetClient == "Y";
  Frame* frames[3] = {nullptr, &Frame1, &Frame2};
  ListBox* lists[3] = {nullptr, &List1, &List2};
  filling_ = true;
  for (Long side = 1; side <= 2; ++side) {
    frames[side]->SetCaption(Trim(s.slots.TeamRec[side].City.str()));
    // Outside a network game only the side named by PaceFormSide can be edited, and not if its
    // coach is "C", the computer. If PaceFormSide is 1, the second frame is disabled whoever
    // coaches it.
    bool enabled = side == s.net.PaceFormSide && s.game.CoachTypes[side] != "C";
    if (internet) enabled = side == SideCoachedHere() && s.game.CoachTypes[side] != "C";
    frames[side]->SetEnabled(enabled);
    ShowClockCheck(static_cast<int>(side)).SetEnabled(enabled);
    ShowClockCheck(static_cast<int>(side)).SetValue(s.play.ShowClock[side] == "Y" ? 1 : 0);
    ListBox& list = *lists[side];
    list.Clear();
    for (std::string_view name : kPaceNames) list.AddItem(std::string(name));
    const Long pace = s.play.SidePace[side];
    // A pace outside 0 to 4 is shown as the first entry, and the stored value is left as it was.
    list.SetListIndex(pace >= 0 && pace <= 4 ? static_cast<int>(pace) : 0);
  }
  filling_ = false;
}

void PACEFORM::PaceList_Click(long side) {
  if (filling_) return;
  LeagueState& s = S();
  const ListBox& list = side == 1 ? List1 : List2;
  // Stores the pace only for the side the window was opened for, and only when an entry is really
  // selected; a negative index means none.
  if (side != s.net.PaceFormSide || list.ListIndex() < 0) return;
  s.play.SidePace[side] = list.ListIndex();
}

void PACEFORM::CANCELCommand_Click() {
  LeagueState& s = S();
  // Despite its name, this button saves. Both sides are written, but a disabled box still holds
  // the value loaded on activation, so "Y" stays "Y" and anything else becomes "N".
  for (int side = 1; side <= 2; ++side)
    s.play.ShowClock[side] = ShowClockCheck(side).Value() == 1 ? "Y" : "N";
  Hide();
}

TICKERFORM::TICKERFORM()
    : Form(row::Window("TICKERFORM", "Ten Minute Ticker", 6600, 2100),
           {
               row::Label("SCORELABEL", {240, 180, 6120, 360}, "SCORELABEL").Font(12, true),
               row::Label("TIMELABEL", {240, 600, 6120, 300}, "TIMELABEL").Font(10).Colors(Rgb(0, 0, 160)),
               row::Label("LASTSCORELABEL", {240, 1020, 6120, 300}, "LASTSCORELABEL").Font(9),
               row::CommandButton("Command1", {2640, 1500, 1320, 420}, "&Ok").On(kClick),
           }) {
  Command1.On(kClick, [this] { Hide(); });
}

// Gives the delay in seconds. Speed 0 waits 1 second and every step adds 0.16, so speed 5 gives
// (5,000,000 + 4,000,000) / 5,000,000 = 1.8.
double MessageWindowDelay(long game_speed) {
  // The old counting loop: 5,000,000 turns and 800,000 more per step of speed, a second per
  // 5,000,000 turns.
  return (5000000.0 + static_cast<double>(game_speed) * 800000.0) / 5000000.0;
}

MSGVORN::MSGVORN()
    : Form(row::Window("MSGVORN", "Message Box", 5400, 1920).KeyPreview(),
           {
               row::Label("Label1", {240, 240, 4920, 900}, "Label1").Font(11, true).Aligned(Align::Center),
               row::CommandButton("Command1", {2040, 1320, 1320, 420}, "&Ok").Default().Cancel().On(kClick),
           }) {
  Command1.On(kClick, [this] { Command1_Click(); });
}

void MSGVORN::Form_Activate() {
  LeagueState& s = S();
  s.net.MessageBoxOpen = 1;
  const GameState& g = s.game;
  // True when nobody may be here to press the button: both coaches are the computer, or the game
  // runs over the network. One human coach in a local game is enough to make the box wait.
  const bool automatic = (g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C") || s.net.NetGameFlag == "Y" ||
                         s.net.InternetClient == "Y";
  Command1.SetEnabled(!automatic);
  SetCaption(ToUpper(s.play.MessageText));
  Label1.SetCaption(s.play.MessageText);
  if (!automatic) return;
  // Paints the text at once, because the pause follows inside this same handler and the message
  // would otherwise not be sure to appear before it.
  Client()->repaint();
  Pause(MessageWindowDelay(s.settings.GameSpeed));
  // Both ways of closing, this one and the button, clear the flag before hiding, so the box is not
  // taken for open once it has gone.
  s.net.MessageBoxOpen = 0;
  Hide();
}

void MSGVORN::Command1_Click() {
  S().net.MessageBoxOpen = 0;
  Hide();
}

void MSGVORN::Form_KeyPress(int& key) {
  if (key != 'O' && key != 'o') return;
  // Uses the key up even when the button is disabled. In an automatic game the letter O therefore
  // does nothing and the timed close still decides.
  key = 0;
  if (Command1.Enabled()) Command1_Click();
}

}  // namespace zentor
