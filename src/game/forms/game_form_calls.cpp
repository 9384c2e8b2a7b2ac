// The controls of the play-calling box that make a human call: the play buttons, the quick
// buttons, the kicking and player choices, the computer's call, the special plays, the
// defensive calls with their key/double sub-box, and the options of the call.
#include <string>

#include "coach/human_call.h"
#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "engine/play_state.h"
#include "exchange/net_services.h"
#include "game/forms/game_form.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor {
namespace {

constexpr char kPuntQuestion[] = "Punt before fourth down?";
constexpr char kRunKeyRefused[] = "A run key is not possible with this platoon.";
constexpr char kTooManyBlitzers[] = "There are too many blitzers for double coverage.";
constexpr char kKeyDoubleTitle[] = "Key / Double";
constexpr char kEveryoneText[] = " 7 Everyone";
constexpr char kRunKeyText[] = " 8 Run Key";
constexpr char kLeadBlockerSuffix[] = " (Lead)";
constexpr char kKeyText[] = "Key On This Player";
constexpr char kDoubleOneText[] = "Double Cover One";
constexpr char kDoubleTwoText[] = "Double Two Receivers";
constexpr char kBracketText[] = "Bracket Coverage";

LeagueState& S() {
  return State();
}

// Tells the two uses of the key/double box apart: true when the choice names a keyed player, false
// when it names doubled receivers. It reads the alignment, so OpenKeyDoubleBox has to set that
// first.
bool KeyCall() {
  const std::string& alignment = S().call.DefenseAlignment;
  return alignment == BasicKeyDefenseCode || alignment == RunDefenseCode;
}

// The offensive player at lineup position k of the current platoon.
Long OffencePlayer(long k) {
  const LeagueState& s = S();
  return s.slots.OffenseLineups(s.game.OffenseTeam, k, s.game.OffPlatoon);
}

}  // namespace

// --- calls submitted through the box ---

void GAMEFORM::OffCommand_Click(int index) {
  // FbPlayCallingBoxCommand takes no argument, so the play number has to be stored before it is
  // called.
  S().call.CalledPlay = index;
  FbPlayCallingBoxCommand();
  FocusRule();
}

void GAMEFORM::OffPlayerCommand_Click(int index) {
  S().call.CalledPlay = index;
  FbPlayCallingBoxCommand();
  FocusRule();
}

void GAMEFORM::SpecialCommand_Click(int index) {
  S().call.CalledPlay = index;
  FbPlayCallingBoxCommand();
  FocusRule();
}

void GAMEFORM::QuickCommand_Click(int index) {
  // The guard comes before the assignment, so a refused click leaves the earlier CalledPlay in
  // place. The button index is not itself a play number and is translated first.
  if (!GuardPasses(Guard::Quick)) return;
  S().call.CalledPlay = PlayNumberOfQuickButton(index);
  ApplyCalledPlay();
  FocusRule();
}

void GAMEFORM::OffenseComputerCommand_Click() {
  ComputerCall();
}

void GAMEFORM::DefenseComputerCommand_Click() {
  ComputerCall();
}

void GAMEFORM::FgCommand_Click() {
  if (!GuardPasses(Guard::Turn)) return;
  FIELDGOALCALLED();
}

void GAMEFORM::PuntCommand_Click() {
  LeagueState& s = S();
  if (!GuardPasses(Guard::Turn)) return;
  // The question appears on downs one to three; on fourth down the test stops at the first half.
  // Answering no leaves the phase and the formations untouched.
  if (s.game.Down < 4 && !platform::AskYesNo(kPuntQuestion, kPuntQuestion)) return;
  s.game.PlayPhase = "PUNT";
  DrawOffenseFormation();
  DrawDefenseFormation();
  SetPlaybox();
}

// --- the special plays and the way back ---

void GAMEFORM::TrickCommand_Click(int) {
  if (!GuardPasses(Guard::Turn)) return;
  OffenseFrame.SetVisible(false);
  SpecialOffenseFrame.SetVisible(true);
}

void GAMEFORM::SpecialOffenseCommand_Click(int index) {
  // The special frame closes before the call is applied, and the normal offense frame is not
  // reopened here, unlike in the cancel handler.
  SpecialOffenseFrame.SetVisible(false);
  S().call.CalledPlay = PlayNumberOfSpecialButton(index);
  ApplyCalledPlay();
}

void GAMEFORM::CancellSpecialCommand_Click() {
  SpecialOffenseFrame.SetVisible(false);
  OffenseFrame.SetVisible(true);
}

void GAMEFORM::CancelOffPlayer_Click() {
  GameState& g = S().game;
  OffPlayerFrame.SetVisible(false);
  OffenseFrame.SetVisible(true);
  // Takes back a call that was waiting for a player, returning to the phase before it. A normal
  // down and a try after a touchdown have separate phases; other phases stay as they are.
  if (g.PlayPhase == OffenseCalledPhase) g.PlayPhase = "OFFENSE";
  if (g.PlayPhase == TryOffenseCalledPhase) g.PlayPhase = "EXTRAPOINTOFFENSE";
}

// --- the defence's calls and the key/double sub-box ---

void GAMEFORM::DefCommand_Click(int index) {
  LeagueState& s = S();
  PlayCall& call = s.call;
  PlayState& p = s.play;
  if (!GuardPasses(Guard::All)) return;
  if (InternetGame()) MessageShape.SetBorderColor(platform::kRed);
  // Picks left from an earlier call must go first. If a two-receiver choice was abandoned after
  // one click, DoublePickCount would still be 1 and the next first pick would be taken as the
  // second.
  call.DoublePickCount = 0;
  p.KeyedPlayer = 0;
  p.DefenderPicks.clear();
  call.DoubledReceiver = 0;
  call.TwoReceiversDoubled = "N";
  List1.Clear();
  Option1.SetValue(true);
  call.CalledPlay = index;
  // When the box opens, the call is not submitted yet: KeyDoubleCalled finishes it after the
  // player choice. Other calls go straight on.
  if (!OpenKeyDoubleBox(index)) FbPlayCallingBoxCommand();
}

// Returns true when the call needs a player choice: calls 2, 3 and 4, and call 5 under man
// coverage. Call 5 under zone returns false with the alignment unchanged.
bool GAMEFORM::OpenKeyDoubleBox(int call_number) {
  PlayCall& call = S().call;
  if (call_number == 2) {
    call.DefenseAlignment = BasicKeyDefenseCode;
  } else if (call_number == 3) {
    // This double call works with man coverage, so the scheme is switched here and option 2 is set
    // to show the same.
    call.DefenseAlignment = BasicDoubleDefenseCode;
    call.CoverageScheme = ManCoverageCode;
    CoverageOption(2).SetValue(true);
  } else if (call_number == 4) {
    call.DefenseAlignment = RunDefenseCode;
  } else if (call_number == 5 && call.CoverageScheme == ManCoverageCode) {
    call.DefenseAlignment = PassDefenseCode;
  } else {
    return false;
  }
  // The captions depend on KeyCall, so they are filled after the alignment is set and before the
  // frame is shown.
  SetKeyDoubleOptions();
  DefenseFrame.SetVisible(false);
  DefPlayerFrame.SetVisible(true);
  return true;
}

void GAMEFORM::SetKeyDoubleOptions() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const Long side = s.game.OffenseTeam;
  for (int k = 1; k <= 6; ++k) {
    const Long player = OffencePlayer(k);
    const PlayerBioRecord& bio = s.slots.PlayerBio(player, side);
    std::string caption = Str(static_cast<long>(k)) + " " + Trim(bio.ShortName.str()) + "  ";
    // The lead mark takes the place of the position code. The test against 0 keeps an empty lineup
    // slot from matching an unset lead blocker.
    const bool lead = p.LeadBlockerSlot > 0 && player == p.LeadBlocker && player != 0;
    caption += lead ? std::string(kLeadBlockerSuffix) : Trim(bio.OffPositionCode.str());
    KeyDoubleCommand(k).SetCaption(caption);
  }
  KeyDoubleCommand(7).SetCaption(kEveryoneText);
  // Button 8 is the run key and is enabled again just for key calls.
  KeyDoubleCommand(8).SetEnabled(false);
  if (KeyCall()) {
    Option1.SetCaption(kKeyText);
    Option2.SetVisible(false);
    Option3.SetVisible(false);
    KeyDoubleCommand(8).SetCaption(kRunKeyText);
    KeyDoubleCommand(8).SetEnabled(true);
  } else {
    Option1.SetCaption(kDoubleOneText);
    Option2.SetCaption(kDoubleTwoText);
    Option3.SetCaption(kBracketText);
    // With defensive platoon 6, the two-receiver and bracket choices are hidden, leaving the
    // single double cover.
    const bool run_platoon = s.game.DefPlatoon == 6;
    Option2.SetVisible(!run_platoon);
    Option3.SetVisible(!run_platoon);
  }
}

void GAMEFORM::KeyDoubleCommand_Click(int index) {
  S().call.KeyDoubleChoice = index;
  KeyDoubleCalled();
}

// Turns the button pressed in the box into keyed or doubled players and then applies the call. A
// refusal returns with the box still open, so the coach can choose again. Doubling two receivers
// takes two passes through here.
void GAMEFORM::KeyDoubleCalled() {
  LeagueState& s = S();
  PlayCall& call = s.call;
  PlayState& p = s.play;
  const Long k = call.KeyDoubleChoice;
  // Buttons 1 to 6 give the player in that lineup slot, 7 gives the marker 999 for everyone, and
  // other values give 0.
  const Long picked = k == 7 ? 999 : (k >= 1 && k <= 6 ? OffencePlayer(k) : 0);
  if (KeyCall()) {
    // The call number is worked out again from the alignment that OpenKeyDoubleBox stored for it.
    call.CalledPlay = call.DefenseAlignment == BasicKeyDefenseCode ? 2 : 4;
    if (k == 8) {
      const Long platoon = s.game.DefPlatoon;
      // Platoons 3 to 5 refuse the run key before anything about the key is stored.
      if (platoon >= 3 && platoon <= 5) {
        platform::Message(kRunKeyRefused, kKeyDoubleTitle);
        return;
      }
      // The run key and "Everyone" both store 999 as the keyed player; the changed alignment is
      // what tells them apart.
      call.DefenseAlignment = RunDefenseVariantCode;
      p.KeyedPlayer = 999;
    } else {
      p.KeyedPlayer = picked;
    }
    DefPlayerFrame.SetVisible(false);
    ApplyCalledPlay();
    return;
  }
  call.CalledPlay = call.DefenseAlignment == BasicDoubleDefenseCode ? 3 : 5;
  // Three or more blitzers rule out doubling a named player, while button 7 still passes.
  if (call.BlitzCount >= 3 && k < 7) {
    platform::Message(kTooManyBlitzers, kKeyDoubleTitle);
    return;
  }
  // Options 1 and 3 need a single pick. A bracket goes into DoubledReceiver and a plain double
  // into DefenderPicks[1].
  if (!Option2.Value()) {
    if (Option3.Value()) {
      call.DoubledReceiver = picked;
    } else {
      p.DefenderPicks[1] = picked;
    }
    DefPlayerFrame.SetVisible(false);
    ApplyCalledPlay();
    return;
  }
  // The first click stores its player and returns with the box open; the second completes the
  // call. Pressing 2 and then 4 puts the player of slot 2 in pick 1 and that of slot 4 in pick 2.
  ++call.DoublePickCount;
  if (call.DoublePickCount == 1) {
    p.DefenderPicks[1] = picked;
    return;
  }
  // "Everyone" as the second choice adds no second pick, but the call still counts as a
  // two-receiver double.
  if (k != 7) p.DefenderPicks[2] = picked;
  call.TwoReceiversDoubled = "Y";
  DefPlayerFrame.SetVisible(false);
  ApplyCalledPlay();
}

void GAMEFORM::BackToDefenseCommand_Click() {
  LeagueState& s = S();
  // Drops the picks made so far, so that they do not carry over into another call. DoublePickCount
  // is reset by the next DefCommand_Click.
  s.play.KeyedPlayer = 0;
  s.play.DefenderPicks.clear();
  s.call.DoubledReceiver = 0;
  s.call.TwoReceiversDoubled = "N";
  DefPlayerFrame.SetVisible(false);
  DefenseFrame.SetVisible(true);
}

// --- the options of a call ---
// A control set from code (Quietly) carries the value the core gave it and calls nothing.

void GAMEFORM::OptionCheck_Click(CheckBox& box) {
  if (Quiet()) return;
  LeagueState& s = S();
  PlayCall& call = s.call;
  const bool ticked = box.Value() == 1;
  const std::string flag = ticked ? "Y" : "N";
  // Unticks the box that excludes this one, as its own click would.
  auto untick = [this](CheckBox& other) {
    // The quiet scope lasts until the lambda ends, so the handler for the other box returns early
    // and does not write its flag. Callers therefore set that flag to "N" themselves.
    Quietly quietly(*this);
    other.SetValue(0);
  };
  // The box is recognised by its address, since one handler serves the whole group of options.
  if (&box == &RunSafeCheck) {
    call.RunSafeOption = flag;
  } else if (&box == &MotionCheck) {
    call.CoachOptionB = flag;
  } else if (&box == &PlayActionCheck || &box == &RolloutCheck) {
    (&box == &PlayActionCheck ? call.CoachOptionC : call.RolloutOption) = flag;
    if (ticked) {
      call.CoachOptionD = "N";
      untick(CounterCheck);
    }
  } else if (&box == &ShotgunCheck) {
    call.CoachOptionA = flag;
    // The shotgun and special formation 1 exclude each other. SpecialFormationsList_Click enforces
    // the same rule from the other side, so a change to one needs the other.
    if (ticked && call.SpecialPlayFlag == 1) {
      call.SpecialPlayFlag = 0;
      Quietly quietly(*this);
      SpecialFormationsList.SetListIndex(0);
    }
    DrawOffenseFormation();
    RefreshGameDisplay();
  } else if (&box == &CounterCheck) {
    call.CoachOptionD = flag;
    if (ticked) {
      call.CoachOptionC = "N";
      untick(PlayActionCheck);
    }
  } else if (&box == &NoScrambleCheck) {
    call.NoScramble = flag;
  } else if (&box == &HeadOBCheck) {
    s.play.HeadOutOfBoundsOption = flag;
    // Heading out of bounds and staying in bounds contradict each other, so ticking one clears the
    // other's flag and box. Both may be off.
    if (ticked) {
      call.StayInBoundsOption = "N";
      untick(StayInBoundsCheck);
    }
  } else if (&box == &StayInBoundsCheck) {
    call.StayInBoundsOption = flag;
    if (ticked) {
      s.play.HeadOutOfBoundsOption = "N";
      untick(HeadOBCheck);
    }
  } else if (&box == &MaxProtectCheck) {
    call.MaxProtect = flag;
  } else if (&box == &NoDumpOffCheck) {
    call.NoDumpOffOption = flag;
  }
}

void GAMEFORM::StrongCommand_Click() {
  if (!GuardPasses(Guard::Turn)) return;
  std::string& strong = S().call.StrongSide;
  // A value other than "L", even an empty one, becomes "L".
  strong = strong == "L" ? "R" : "L";
  DrawOffenseFormation();
  RefreshGameDisplay();
}

void GAMEFORM::SpecialFormationsList_Click() {
  if (Quiet() || !GuardPasses(Guard::Turn)) return;
  LeagueState& s = S();
  PlayCall& call = s.call;
  // The row number is stored directly as the special formation flag, with row 0 meaning none. A
  // negative row means no selection and is ignored.
  const int line = SpecialFormationsList.ListIndex();
  if (line < 0) return;
  call.SpecialPlayFlag = line;
  if (line == 1) {
    // The first special formation needs two backs in the backfield.
    if (s.play.FormationRBCount - call.RbWide[1] - call.RbWide[2] != 2) {
      // Backs split wide are subtracted from the formation's count: three backs with one wide
      // leave 2 and pass, two with one wide leave 1 and fail. On failure the flag and list return
      // to none without another click being handled.
      call.SpecialPlayFlag = 0;
      Quietly quietly(*this);
      SpecialFormationsList.SetListIndex(0);
      return;
    }
    call.CoachOptionA = "N";
    Quietly quietly(*this);
    ShotgunCheck.SetValue(0);
  }
  DrawOffenseFormation();
  RefreshGameDisplay();
}

void GAMEFORM::RbWideCheck_Click(int index) {
  if (Quiet() || !GuardPasses(Guard::Turn)) return;
  PlayCall& call = S().call;
  // Splitting a back wide drops whatever special formation was chosen. Bringing one back in drops
  // just formations 1 and 2, so a higher one survives.
  if (RbWideCheck(index).Value() == 1) {
    call.RbWide[index] = 1;
    call.SpecialPlayFlag = 0;
  } else {
    call.RbWide[index] = 0;
  }
  if (call.SpecialPlayFlag == 1 || call.SpecialPlayFlag == 2) call.SpecialPlayFlag = 0;
  if (call.SpecialPlayFlag == 0) {
    Quietly quietly(*this);
    SpecialFormationsList.SetListIndex(0);
  }
  DrawOffenseFormation();
  RefreshGameDisplay();
}

namespace {

// Option buttons count from 1, so entry 0 in these tables is an unused filler. The handlers check
// the index against the table before reading it.
constexpr const char* kLineValues[] = {"",           "NORMAL",     InsideLineCode, OutsideLineCode,
                                       LeftLineCode, RightLineCode};
constexpr const char* kStyleValues[] = {"", "NORMAL", AggressiveStyleCode, ConservativeStyleCode};
constexpr const char* kDepthValues[] = {"",      "NORMAL", TightCoverageCode,
                                        "SHORT", "DEEP",   VeryDeepCoverageCode};
constexpr const char* kSpreadValues[] = {"", "NORMAL", "OUT", InsideSpreadCode};

}  // namespace

void GAMEFORM::DefLineOption_Click(int index) {
  if (Quiet() || index < 1 || index > 5) return;
  S().call.DefenseOption = kLineValues[index];
  // List rows count from 0: button 3 stores OutsideLineCode and selects row 2.
  GameScreen().SelectCallListRow(CallList::DefLine, index - 1);
}

void GAMEFORM::StyleOption_Click(int index) {
  // Clicks caused by code and indexes outside the table are dropped first, so the guard is asked
  // just about clicks that could take effect.
  if (Quiet() || index < 1 || index > 3 || !GuardPasses(Guard::All)) return;
  S().call.DefenderPickCode = kStyleValues[index];
  GameScreen().SelectCallListRow(CallList::Style, index - 1);
}

void GAMEFORM::DepthOption_Click(int index) {
  if (Quiet() || index < 1 || index > 5 || !GuardPasses(Guard::All)) return;
  S().call.CoverageDepth = kDepthValues[index];
  GameScreen().SelectCallListRow(CallList::Depth, index - 1);
  DrawDefenseFormation();
}

void GAMEFORM::CoverageOption_Click(int index) {
  if (Quiet() || !GuardPasses(Guard::All)) return;
  // Button 2 is man coverage and other indexes mean zone; the list shows zone in row 0 and man in
  // row 1. Personnel are assigned again once the new scheme is stored.
  S().call.CoverageScheme = index == 2 ? ManCoverageCode : "ZONE";
  GameScreen().SelectCallListRow(CallList::Coverage, index == 2 ? 1 : 0);
  AssignFieldPersonnel();
}

void GAMEFORM::SpreadOption_Click(int index) {
  if (Quiet() || index < 1 || index > 3 || !GuardPasses(Guard::All)) return;
  S().call.CoverSpread = kSpreadValues[index];
  GameScreen().SelectCallListRow(CallList::Passspread, index - 1);
  DrawDefenseFormation();
}

// One blitzer in or out: the box and the list's line k share the mark.
void GAMEFORM::ToggleBlitzer(int k, bool blitzes) {
  LeagueState& s = S();
  PlayState& p = s.play;
  // Leaving when the mark already matches keeps BlitzCount in step with the marks: a repeated
  // request cannot count the same blitzer twice.
  if (k < 1 || k > 8 || (p.BlitzChecked[k] == 1) == blitzes) return;
  p.BlitzChecked[k] = blitzes ? 1 : 0;
  s.call.BlitzCount += blitzes ? 1 : -1;
  // Box k counts from the first blitz position. If that is 4, box 3 stands for lineup position 6.
  // The mark is then also kept by player, not just by box.
  const Long player =
      s.slots.DefenseLineups(s.game.DefenseTeam, k + p.FirstBlitzPosition - 1, s.game.DefPlatoon);
  s.call.PlayerDefenderPick[player] = blitzes ? 1 : 0;
  Quietly quietly(*this);
  BlitzCheck(k).SetValue(blitzes ? 1 : 0);
}

void GAMEFORM::BlitzCheck_Click(int index) {
  if (Quiet() || !GuardPasses(Guard::Turn)) return;
  ToggleBlitzer(index, BlitzCheck(index).Value() == 1);
  FocusRule();
}

void GAMEFORM::BlitzList_ItemCheck(int item) {
  if (Quiet() || !GuardPasses(Guard::Turn)) return;
  // List items count from 0 and blitzers from 1. The new state is the opposite of the stored mark,
  // whereas BlitzCheck_Click reads it from the box.
  ToggleBlitzer(item + 1, S().play.BlitzChecked[item + 1] != 1);
  FocusRule();
}

void GAMEFORM::List2_ItemCheck(int item) {
  if (Quiet() || !GuardPasses(Guard::TurnAndSetUp)) return;
  // CalledPlay serves here as the option number that TogglePlayOptions works on, so it must be set
  // before that call.
  S().call.CalledPlay = item + 1;
  TogglePlayOptions();
  FocusRule();
}

void GAMEFORM::SwapCommand_Click() {
  if (!GuardPasses(Guard::All)) return;
  LeagueState& s = S();
  // A reference to the defending team's own entry, so the swap is kept per team. The personnel are
  // assigned again before both formations are drawn.
  Byte& swap = s.play.CornerSwapSides[s.game.DefenseTeam];
  swap = swap == 1 ? 0 : 1;
  AssignFieldPersonnel();
  DrawOffenseFormation();
  DrawDefenseFormation();
}

void GAMEFORM::QBspyList_Click() {
  if (Quiet() || !GuardPasses(Guard::All)) return;
  LeagueState& s = S();
  const Long side = s.game.DefenseTeam;
  const int row = QBspyList.ListIndex();
  if (row < 0 || row > 11) return;
  // Row 0 means no spy; rows 1 to 11 look up the defender in that row for the defending team.
  s.play.QBSpy[side] = row == 0 ? 0 : s.play.FrontDefenderRows(row, side);
}

void GAMEFORM::DepthList_Click() {
  if (Quiet() || !GuardPasses(Guard::Turn) || DepthList.ListIndex() < 0) return;
  // Depth rows map to option numbers from 3 upwards, so row 0 gives 3 and row 2 gives 5.
  S().call.CalledPlay = DepthList.ListIndex() + 3;
  TogglePlayOptions();
}

void GAMEFORM::PassSpreadList_Click() {
  if (Quiet() || !GuardPasses(Guard::Turn) || PassSpreadList.ListIndex() < 0) return;
  // Spread rows start at option number 196, so row 2 gives 198. The defense is drawn after the
  // option has been toggled.
  S().call.CalledPlay = PassSpreadList.ListIndex() + 196;
  TogglePlayOptions();
  FocusRule();
  DrawDefenseFormation();
}

}  // namespace zentor
