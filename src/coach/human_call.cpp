/*
 * Carries out the play number a person has picked, according to the phase the game is in.
 * ApplyCalledPlay dispatches on PlayPhase to one handler, which records the call, then moves the
 * phase on for the next pick, runs the play, or refuses and leaves the caller able to pick again.
 * A scrimmage play takes three picks: the play, the player, and the defence's answer, which starts
 * it. On an internet client a finished call is sent away and the handler returns without running
 * the play.
 */
#include "coach/human_call.h"

#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/kickoff_play.h"
#include "engine/place_kick_play.h"
#include "engine/play_state.h"
#include "engine/punt_play.h"
#include "engine/scrimmage_setup.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

constexpr std::string_view kTitle = "Play Call";
constexpr std::string_view kCornerFadeRefused = "The corner fade can only be called inside the 20.";
constexpr std::string_view kSafetyRefused = "An intentional safety can only be taken inside your own 20.";
constexpr std::string_view kSafetyQuestion = "Take an intentional safety?";
constexpr std::string_view kPuntQuestion = "Punt before fourth down?";
constexpr std::string_view kShotgunRunRefused = "An inside run cannot be called from the shotgun.";
constexpr std::string_view kLongPassRefused = "A long pass cannot be called inside the 10.";
constexpr std::string_view kDeepPassRefused = "That pass cannot be called inside the 20.";
constexpr std::string_view kFieldGoalQuestion = "Try a field goal before fourth down?";
constexpr std::string_view kOutOfRangeBefore = " cannot kick that far: his range is ";
constexpr std::string_view kOutOfRangeAfter = " yards.";
// The defence's platoon refusals, by call.
constexpr std::string_view kNoRunDefense =
    "A run defense cannot be called from the nickel, dime or quarter platoon.";
constexpr std::string_view kNoPassDefense = "A pass defense cannot be called from a run platoon.";
constexpr std::string_view kNoGoalLine =
    "The goal-line defense cannot be called from the nickel, dime or quarter platoon.";
constexpr std::string_view kNoPrevent = "The prevent defense cannot be called from a run platoon.";

LeagueState& S() {
  return State();
}

bool InternetClient() {
  return S().net.InternetClient == "Y";
}

// A client counts as an internet game even when NetGameFlag is not set.
bool InternetGame() {
  return S().net.NetGameFlag == "Y" || InternetClient();
}

// Quarter 5 and later count as overtime, and only under college rules.
bool CollegeOvertime() {
  return CollegeRules() && S().game.Quarter > 4;
}

// Shows the message and nothing more; the caller has to put the phase and the play box back
// itself.
void Refuse(std::string_view text) {
  GameScreen().MessageBox(std::string(text), std::string(kTitle));
}

// --- the kicking phases ---

void FieldGoalPhase(Long n) {
  GameState& g = S().game;
  // A true result means that the pick leads back to the offence's play choice instead of on to the
  // returning side.
  const bool back = SetKickingCall("FIELDGOAL", n);
  // Picks 1 to 4 are sent; another number falls through and only changes the phase locally.
  if (InternetClient() && n >= 1 && n <= 4) {
    g.PlayPhase = "FIELDGOAL";
    Net().IntSendSpecialCall();
    return;
  }
  g.PlayPhase = back ? "OFFENSE" : "FIELDGOALRETURN";
  SetPlaybox();
}

void FieldGoalReturnPhase(Long n) {
  SetKickingCall("FIELDGOALRETURN", n);
  if (InternetClient()) {
    Net().IntSendSpecialCall();
    return;
  }
  const std::string& type = S().call.OffensePlayType;
  // A fake is played as a scrimmage play. The kick waits until this phase because the returning
  // side's call has to be recorded first.
  if (type == FakeFieldGoalPassCode || type == FakeFieldGoalRunACode || type == FakeFieldGoalRunBCode) {
    RunScrimmagePlay();
  } else {
    RunFieldGoal();
  }
  SetPlaybox();
}

void PuntPhase(Long n) {
  const bool back = SetKickingCall("PUNT", n);
  // Unlike the field goal, this branch does not set PlayPhase before sending.
  if (InternetClient() && n >= 1 && n <= 4) {
    Net().IntSendSpecialCall();
    return;
  }
  S().game.PlayPhase = back ? "OFFENSE" : "PUNTRETURN";
  SetPlaybox();
}

void PuntReturnPhase(Long n) {
  SetKickingCall("PUNTRETURN", n);
  if (InternetClient()) {
    Net().IntSendSpecialCall();
    return;
  }
  // The punt is run here and not in PuntPhase, since both sides' calls are known only now.
  RunPunt();
  SetPlaybox();
}

void ExtraPointPhase() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  // Replaces the pick before it is tested, so a chosen 1 turns into a 2 when the rules force the
  // two-point try.
  if (ForcedTwoPointTry()) call.CalledPlay = 2;
  if (call.CalledPlay == 1) {
    if (InternetClient()) {
      s.net.NetPlayRec.PlayTag = "EXTRAPOINT";
      Net().IntSendSpecialCall();
      return;
    }
    call.TryType = "TRYONE";
    RunConversionTry();
    // The next series is prepared after the try has been run, so the try still sees its own down
    // and spot. A KickoffLine of 35 gives a BallSpot of 65.
    g.Down = 1;
    // The kickoff is set up on the rules' line, as after a computer's kick.
    g.BallSpot = 100 - s.settings.KickoffLine;
    g.YardsToGo = 10;
    g.PlayPhase = "KICKOFF";
    // Comes after the kickoff values, so that what the overtime series sets is not overwritten by
    // them.
    if (CollegeOvertime()) CollegeOvertimeSeries();
    SetPlaybox();
  } else if (call.CalledPlay == 2) {
    // Nothing is run or sent yet: the ball goes to the 2 and the new phase makes the next pick an
    // offensive play.
    call.TryType = "TRYTWO";
    g.PlayPhase = "EXTRAPOINTOFFENSE";
    g.BallSpot = 2;
    g.YardsToGo = 2;
    g.Down = 1;
    GameScreen().RefreshGameDisplay();
    SetPlaybox();
  }
}

void KickoffPhase(Long n) {
  SetKickingCall("KICKOFF", n);
  if (InternetClient()) {
    Net().IntSendSpecialCall();
    return;
  }
  S().game.PlayPhase = "KICKRETURN";
  SetPlaybox();
}

void KickReturnPhase(Long n) {
  // Pick 2 raises the alert; any other number clears it, so an alert from an earlier kickoff
  // cannot linger.
  S().call.OnsideAlert = n == 2 ? "Y" : "N";
  if (InternetClient()) {
    Net().IntSendSpecialCall();
    S().call.TryType.clear();
    return;
  }
  RunKickoff();
  SetPlaybox();
}

// --- the offence ---

void ShowOffenseFrame() {
  GameScreen().ShowPlayBoxFrame(PlayBoxFrame::Offense);
}

// A sweep is not in this list, so it may still be called from the shotgun.
bool InsideRun(const std::string& type) {
  return type == "TRAP" || type == DiveCode || type == "OFFTACKLE" || type == OverTheTopCode;
}

void HumanPunt() {
  LeagueState& s = S();
  GameState& g = s.game;
  // Called before NetLocalCalls is read, so the test below sees whatever it sets.
  if (InternetGame()) Net().IntSetCallTurn();
  if (s.net.NetLocalCalls == "N" || g.PlayPhase != "OFFENSE" || CollegeOvertime()) return;
  // On fourth down the first test is enough and no question is asked.
  const bool yes = g.Down == 4 || GameScreen().AskYesNo(std::string(kPuntQuestion), std::string(kTitle));
  if (yes) {
    g.PlayPhase = "PUNT";
    s.play.NewSeriesFlag = "Y";
    s.play.LineupChanged = "Y";
    SetPlaybox();
  } else {
    SetPlaybox();
    GameScreen().FocusPlayList();
  }
}

void OffensePhase(Long n) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  // A copy, because PlayPhase is changed further down and a refused pass has to restore the old
  // value.
  const std::string phase = g.PlayPhase;
  // Has to come before the checks, which read the play type and the shotgun option it leaves in
  // the call.
  SetOffensiveCall(n);

  // BallSpot counts the yards to the goal being attacked: the fade is allowed at 19 and refused at
  // 20.
  if (n == kCornerFadePlay && g.BallSpot >= 20) {
    Refuse(kCornerFadeRefused);
    SetPlaybox();
    ShowOffenseFrame();
    return;
  }
  if (n == kTakeSafetyPlay) {
    // The team's own 20 is BallSpot 80, so 80 passes and 79 is refused.
    if (g.BallSpot < 80) {
      Refuse(kSafetyRefused);
      ShowOffenseFrame();
      return;
    }
    if (!GameScreen().AskYesNo(std::string(kSafetyQuestion), std::string(kTitle))) {
      ShowOffenseFrame();
      return;
    }
  }
  if (n == kPuntPlay) {
    HumanPunt();
    return;
  }
  if (n == kFieldGoalPlay) {
    // During a two-point try this pick does nothing.
    if (phase == "OFFENSE") FieldGoalCalled();
    return;
  }
  if (call.CoachOptionA == "Y" && InsideRun(call.OffensePlayType)) {
    Refuse(kShotgunRunRefused);
    ShowOffenseFrame();
    return;
  }

  g.PlayPhase = phase == "EXTRAPOINTOFFENSE" ? TryOffenseCalledPhase : OffenseCalledPhase;
  SetPlaybox();

  const std::string& type = call.OffensePlayType;
  // The limits differ by type: at BallSpot 15 a LONG pass stands but a BOMB is refused; at 9 both
  // are refused. The phase has already moved on by now, which is why the refusal sets it back.
  const bool too_long = g.BallSpot < 10 && type == "LONG";
  const bool too_deep = g.BallSpot < 20 && (type == "BOMB" || type == FleaFlickerCode || type == "HAILMARY");
  if (too_long || too_deep) {
    Refuse(too_long ? kLongPassRefused : kDeepPassRefused);
    g.PlayPhase = phase;
    SetPlaybox();
    ShowOffenseFrame();
  }
}

// The trick pass's target: a player at positions 1..5 other than the thrower.
Long TrickPassTarget(Long passer) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  auto player_at = [&](long k) -> Long { return s.slots.OffenseLineups(g.OffenseTeam, k, g.OffPlatoon); };
  bool any = false;
  // Checked before drawing, so that a lineup without an eligible target returns 0 at once instead
  // of using up the draws.
  for (long k = 1; k <= 5; ++k) any = any || (player_at(k) != 0 && player_at(k) != passer);
  if (!any) return 0;  // nobody to throw to: the combination check refuses the call
  constexpr long kMaxDraws = 1000;
  for (long draw = 1; draw <= kMaxDraws; ++draw) {
    const Long candidate = player_at(RandomNumber(5));
    if (candidate != 0 && candidate != passer) return candidate;
  }
  // If the draws never hit an eligible player, the first one in position order is taken, so the
  // result does not depend on luck alone and the search ends.
  for (long k = 1; k <= 5; ++k)
    if (player_at(k) != 0 && player_at(k) != passer) return player_at(k);
  return 0;
}

void PlayerChoicePhase(Long k) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  PlayState& p = s.play;
  // A number outside 1 to 6 is ignored and the phase stays, so the player can be picked again.
  if (k < 1 || k > 6) return;
  const bool try_call = g.PlayPhase == TryOffenseCalledPhase;
  const std::string& type = call.OffensePlayType;
  const bool quarterback_runs =
      type == QbBootlegCode || type == QbKneelCode || (type == "SWEEP" && call.QBRunPlay == "Y");
  // On the quarterback's own runs the pick is overridden with position 6, whichever player was
  // chosen.
  p.BallCarrier = s.slots.OffenseLineups(g.OffenseTeam, quarterback_runs ? 6 : k, g.OffPlatoon);
  if (type == TrickPassCode) {
    p.Passer = s.slots.OffenseLineups(g.OffenseTeam, k, g.OffPlatoon);
    // For this play the picked player throws, and the carrier set above is replaced by a drawn
    // target. The passer must be set first, since he is excluded from the draw.
    p.BallCarrier = TrickPassTarget(p.Passer);
  }
  // Runs once carrier and passer are final. An invalid combination sends the offence back to
  // choosing a play, not just another player.
  CheckPlayCallCombination();
  if (p.InvalidPlayCall == "Y") {
    g.PlayPhase = try_call ? "EXTRAPOINTOFFENSE" : "OFFENSE";
  } else {
    g.PlayPhase = try_call ? "EXTRAPOINTDEFENSE" : "DEFENSE";
    if (InternetClient()) {
      Net().IntSendOffenseCall();
      return;
    }
  }
  SetPlaybox();
}

// --- the defence ---

std::string_view PlatoonRefusal(Long n) {
  switch (n) {
    case 4:
    case 14:
    case 15:
      return kNoRunDefense;
    case 6:
      return kNoGoalLine;
    case 7:
      return kNoPrevent;
    default:
      return kNoPassDefense;
  }
}

void DefensePhase(Long n) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  PlayState& p = s.play;
  // A false result means that the platoon on the field cannot play this call; the phase is left
  // alone so the defence can choose again.
  if (!SetDefensiveCall(n)) {
    Refuse(PlatoonRefusal(n));
    SetPlaybox();
    if (n >= 4 && n <= 7) GameScreen().ShowPlayBoxFrame(PlayBoxFrame::Defense);
    return;
  }
  // Overrides the alignment chosen just before, whatever the defence picked.
  if (call.OffensePlayType == "DELAY") call.DefenseAlignment = "DELAY";
  // A 999 in these fields must not reach the play, so it becomes 0 before the call is sent or run.
  // The first defender pick decides for both.
  if (p.KeyedPlayer == 999) p.KeyedPlayer = 0;
  if (p.DefenderPicks[1] == 999) p.DefenderPicks[1] = p.DefenderPicks[2] = 0;
  if (call.DoubledReceiver == 999) call.DoubledReceiver = 0;

  if (g.PlayPhase == "EXTRAPOINTDEFENSE") {
    call.TryType = "TRYTWO";
    if (InternetClient()) {
      Net().IntSendDefenseCall();
      call.TryType.clear();
      return;
    }
    RunConversionTry();
    g.PlayPhase = "KICKOFF";
    if (CollegeOvertime()) CollegeOvertimeSeries();
  } else {
    if (InternetClient()) {
      Net().IntSendDefenseCall();
      return;
    }
    RunScrimmagePlay();
  }
  // Reached only after a play has been run here; the client's branches return earlier and keep
  // their play state.
  ResetPlayState();
  SetPlaybox();
}

}  // namespace

void ApplyCalledPlay() {
  LeagueState& s = S();
  const Long n = s.call.CalledPlay;
  // Returns before the key count is cleared, so a missing call leaves the state untouched.
  if (n < 1) return;
  s.call.CallKeyCount = 0;
  // The loop runs once, after the call has been applied.
  SnapLoopHold hold;
  const std::string phase = s.game.PlayPhase;
  if (phase == "FIELDGOAL") {
    FieldGoalPhase(n);
  } else if (phase == "FIELDGOALRETURN") {
    FieldGoalReturnPhase(n);
  } else if (phase == "PUNT") {
    PuntPhase(n);
  } else if (phase == "PUNTRETURN") {
    PuntReturnPhase(n);
  } else if (phase == "EXTRAPOINT") {
    ExtraPointPhase();
  } else if (phase == "KICKOFF") {
    KickoffPhase(n);
  } else if (phase == "KICKRETURN") {
    KickReturnPhase(n);
  } else if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") {
    OffensePhase(n);
  } else if (phase == OffenseCalledPhase || phase == TryOffenseCalledPhase) {
    PlayerChoicePhase(n);
  } else if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") {
    DefensePhase(n);
  }
}

void FieldGoalCalled() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayState& p = s.play;
  if (InternetGame()) Net().IntSetCallTurn();
  // Tests the phase again although OffensePhase has done so, because this function is also
  // callable from outside this file.
  if (s.net.NetLocalCalls == "N" || g.PlayPhase != "OFFENSE") return;
  if (g.Down != 4 && !GameScreen().AskYesNo(std::string(kFieldGoalQuestion), std::string(kTitle))) return;
  // Has to run before the comparison, which reads the distance and the kicker's range from the
  // play state.
  SetFieldGoalRange();
  const Long kicker = s.slots.SpecialSlot1[g.OffenseTeam];
  // A kick of exactly the maximum is allowed: with a range of 50, 50 passes and 51 is refused.
  // After a refusal the phase is still OFFENSE, so another play can be called.
  if (p.FieldGoalDistance > p.KickerMaxRange) {
    const std::string name = s.slots.PlayerBio(kicker, g.OffenseTeam).ShortName.str();
    GameScreen().MessageBox(name + std::string(kOutOfRangeBefore) + std::to_string(p.KickerMaxRange) +
                                std::string(kOutOfRangeAfter),
                            std::string(kTitle));
    return;
  }
  g.PlayPhase = "FIELDGOAL";
  if (!InternetClient()) p.LineupChanged = "Y";
  SetPlaybox();
}

}  // namespace zentor
