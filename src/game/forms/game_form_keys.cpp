// The keyboard of the play list: single keys for the screen's commands, and the short codes a
// coach types to call a play, set an option, send a blitzer or change a platoon.
#include <string>

#include "coach/human_call.h"
#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "game/forms/game_form.h"
#include "game/typed_codes.h"
#include "model/league_state.h"
#include "platform/messages.h"

namespace zentor {
namespace {

constexpr char kInvalidChoice[] = "Invalid choice!";
constexpr char kLineupLocked[] = "Lineup changes are not allowed now.";

LeagueState& S() {
  return State();
}

// The try after a touchdown counts as the same side of the ball, so the typed codes work there
// too. The phases with a called play are not included and take the one-key branch of TypedKey.
bool OffencePhase(const std::string& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}

bool DefencePhase(const std::string& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// Code and count are reset together. An empty code with a count of 1 would make the next key be
// read as the second of a pair.
void ClearTyping() {
  S().call.TypedPlayCode.clear();
  S().call.CallKeyCount = 0;
}

}  // namespace

// Keys are tried in a fixed order: open key/double box, platoon keys, timeout keys, screen
// commands, digits. Each stage returns once it has claimed a key.
void GAMEFORM::List1_KeyPress(int& key) {
  if (!List1.Enabled() || List1.ListCount() == 0) return;
  if (!GuardPasses(Guard::Quick)) return;
  LeagueState& s = S();
  const std::string phase = s.game.PlayPhase;
  // Lower case is folded to upper by code, 'b' (98) becoming 'B' (66), so the cases below need
  // capitals only.
  const char c = static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key);

  // 1. The key/double sub-box takes the key as its button number.
  // A key that names no button there is dropped rather than read as choice 0.
  if (DefPlayerFrame.Visible()) {
    const int k = c - '0';
    // The range test must come before KeyDoubleCommand(k) is indexed: Enter gives 13 - 48 = -35.
    if (k < 1 || k > 8 || !KeyDoubleCommand(k).Enabled()) return;
    s.call.KeyDoubleChoice = k;
    KeyDoubleCalled();
    return;
  }

  // 2. Single keys.
  if (IsPlatoonKey(c)) {
    if (OffencePhase(phase) || DefencePhase(phase)) TypedKey(c);
    return;
  }
  if (c == 'T' || c == kSecondTimeoutKey) {
    const Long side = DefencePhase(phase) ? s.game.DefenseTeam : s.game.OffenseTeam;
    // When the request returns false, the key is still handed on as a possible part of a typed
    // code.
    if (!TimeoutRequest(side)) TypedKey(c);
    return;
  }
  switch (c) {
    case 'R':
      FlagLabel.SetVisible(false);
      MainPbpPicture.SetVisible(true);
      return;
    case 'G':
      SetupCommand();
      return;
    case 'B':
      BoxScoreView();
      return;
    case 'M':
      MatchCommand();
      return;
    case 'S':
      PbpView();
      return;
    case 'A':
      AudibleCommand();
      return;
    case 'C':
      ComputerCall();
      return;
    case 13:
      return;
    case 27:
      if (phase == OffenseCalledPhase || phase == "PUNT") {
        // With SafetyFlag "Y", Escape leaves a punt a punt; from the other phases admitted here it
        // goes back to OFFENSE.
        s.game.PlayPhase = s.play.SafetyFlag == "Y" && phase == "PUNT" ? "PUNT" : "OFFENSE";
        SetPlaybox();
      }
      return;
    default:
      break;
  }
  // A stray letter ends here without reaching TypedKey, so a half-typed code survives it.
  if (!Digit(c)) return;
  // A digit in the defence's box opens the key/double choice of calls 2 to 5; as the second
  // key of a code ("02".."05") it finishes the code instead.
  if (DefenseFrame.Visible() && s.call.CallKeyCount == 0 && c >= '2' && c <= '5' && OpenKeyDoubleBox(c - '0'))
    return;
  TypedKey(c);
}

// 3. A key of a typed code, by phase.
void GAMEFORM::TypedKey(char key) {
  LeagueState& s = S();
  PlayCall& call = s.call;
  const std::string phase = s.game.PlayPhase;
  // Counted before the dispatch, so the handlers see 1 for a first key and 2 for a second.
  ++call.CallKeyCount;
  if (OffencePhase(phase)) {
    TypedOffenceKey(key);
  } else if (DefencePhase(phase)) {
    TypedDefenceKey(key);
  } else if (phase == OffenseCalledPhase || phase == TryOffenseCalledPhase) {
    if (key >= '1' && key <= '6') {
      call.CalledPlay = key - '0';
      ApplyCalledPlay();
    } else {
      // A refused key must not stay counted, or the next one would pass for a second key.
      call.CallKeyCount = 0;
    }
  } else {
    const Long choices = KickingChoices(phase);
    if (Digit(key) && key - '0' >= 1 && key - '0' <= choices) {
      call.CalledPlay = key - '0';
      ApplyCalledPlay();
    } else {
      call.CallKeyCount = 0;
    }
  }
}

// The first key is kept if it can start a code, otherwise dropped. The second completes the pair,
// "0" then "1" giving "01", which OffenseTypedCode sorts into a kind and a number.
void GAMEFORM::TypedOffenceKey(char key) {
  LeagueState& s = S();
  PlayCall& call = s.call;
  if (call.CallKeyCount <= 1) {
    if (StartsTypedCode(key)) {
      call.TypedPlayCode = std::string(1, key);
    } else {
      ClearTyping();
    }
    return;
  }
  const std::string code = call.TypedPlayCode + key;
  const TypedCode typed = OffenseTypedCode(code);
  const bool offence = s.game.PlayPhase == "OFFENSE";
  // Cleared before acting, so an unknown pair also leaves nothing behind.
  ClearTyping();
  switch (typed.kind) {
    case TypedKind::Play:
      call.CalledPlay = typed.number;
      ApplyCalledPlay();
      FocusRule();
      break;
    case TypedKind::Option:
      call.CalledPlay = typed.number;
      TogglePlayOptions();
      break;
    case TypedKind::Platoon:
      TypedPlatoon(true, typed.number);
      break;
    case TypedKind::Punt:
      if (!offence) break;
      s.game.PlayPhase = "PUNT";
      DrawOffenseFormation();
      DrawDefenseFormation();
      SetPlaybox();
      break;
    case TypedKind::FieldGoal:
      // As the field-goal button: confirmed off fourth down, within the kicker's range.
      if (offence) FIELDGOALCALLED();
      break;
    default:
      break;
  }
}

void GAMEFORM::TypedDefenceKey(char key) {
  LeagueState& s = S();
  PlayCall& call = s.call;
  if (call.CallKeyCount <= 1) {
    // Under man coverage 5 does not call a play by itself.
    const bool man = call.CoverageScheme == ManCoverageCode;
    if (key == '1' || key == '6' || key == '7' || (key == '5' && !man)) {
      call.TypedPlayCode.clear();
      call.CalledPlay = key - '0';
      ApplyCalledPlay();
      FocusRule();
    } else if (key == '0' || key == '8' || key == '9' || IsPlatoonKey(key)) {
      call.TypedPlayCode = std::string(1, key);
    } else {
      ClearTyping();
    }
    return;
  }
  const std::string code = call.TypedPlayCode + key;
  const TypedCode typed = DefenseTypedCode(code);
  ClearTyping();
  switch (typed.kind) {
    case TypedKind::Option:
      call.CalledPlay = typed.number;
      TogglePlayOptions();
      break;
    case TypedKind::Blitz: {
      const int k = static_cast<int>(typed.number);
      // The box's list row must exist and the box must be showing, otherwise the code does
      // nothing.
      if (BlitzList.ListCount() < k || !BlitzCheck(k).Visible()) break;
      {
        // The inner braces end this object before the check box is toggled, so it covers the list
        // selection alone.
        Quietly quietly(*this);
        BlitzList.SetListIndex(k - 1);
      }
      BlitzCheck(k).SetValue(BlitzCheck(k).Value() == 1 ? 0 : 1);
      break;
    }
    case TypedKind::Platoon:
      TypedPlatoon(false, typed.number);
      break;
    default:
      break;
  }
}

// The lock is tested before anything changes. List rows count from 0, so platoon 3 selects row 2.
bool GAMEFORM::TypedPlatoon(bool offence, Long platoon) {
  if (S().play.SubstitutionLocked == "Y") {
    platform::Message(kLineupLocked, kInvalidChoice);
    return false;
  }
  ChangePlatoon(offence, platoon);
  Quietly quietly(*this);
  (offence ? OffensePlatoonList : DefensePlatoonList).SetListIndex(static_cast<int>(platoon) - 1);
  return true;
}

}  // namespace zentor
