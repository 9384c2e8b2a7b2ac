/*
 * Settles a foul from the draw to its effect on the down, the yards and the team totals.
 * CheckPenalty clears the last foul's marks, draws the candidate culprits and hands over to one
 * routine per category. Fouls after the snap pass through a fixed chain: draw, forced code,
 * half-the-distance cut, computer answer, rules from the play, dialog, enforcement. All steps talk
 * through the shared play state, above all PenaltyDecision, PenaltyAutoDecline and DeclineBlocked,
 * and a later step overwrites an earlier one, so their order is their priority. Fouls before the
 * snap skip the chain and move the ball at once.
 */
#include "engine/penalties.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

// A foul that will not fit the play is drawn again; past this many draws the last one stands.
constexpr long kMaxFoulDraws = 100000;

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

// Looks at the kind of play, while IsKickCall looks at what the offence called; the foul draws use
// both, so a change to one does not carry over to the other.
bool IsKickPlay() {
  return State().game.PlayKind > 2;
}

bool IsKickCall() {
  return IsOneOf(State().call.OffensePlayType, {"FIELDGOAL", "PUNTDEEP", "PUNTSIDELINE"});
}

bool IsPuntCall() {
  return IsOneOf(State().call.OffensePlayType, {"PUNTDEEP", "PUNTSIDELINE"});
}

// K counts as a pass result here, so defensive holding fits it, although DrawDefensiveFoul handles
// K in a branch apart from C, X and I.
bool IsPassResult() {
  return IsOneOf(State().play.PassResult, {"C", "K", "X", "I"});
}

// An empty decision is neither accepted nor declined, which is how ShowFoul knows that nobody has
// answered yet. Both letter cases count.
bool Accepted() {
  const std::string& d = State().play.PenaltyDecision;
  return IsMark(d, 'A') || IsMark(d, 'a');
}

bool Declined() {
  const std::string& d = State().play.PenaltyDecision;
  return IsMark(d, 'D') || IsMark(d, 'd');
}

// Writes both marks every time, so a foul laid over another does not inherit them. An added foul
// is walked off on top of the play's gain; one that is not added replaces the play.
void SetMarks(bool first_down, bool added) {
  auto& p = State().play;
  SetMark(p.PenaltyAutoFirstDown, first_down ? 'Y' : 'N');
  SetMark(p.PenaltyAddedToPlay, added ? 'Y' : 'N');
}

// --- culprit candidates ---

// A lineman, more often one a pass rusher beats.
Long DrawOffensiveLineman() {
  auto& s = State();
  const long off = s.game.OffenseTeam;
  const long def = s.game.DefenseTeam;
  long pos = 6 + RandomNumber(5);
  // Two draws in ten end the loop whoever was picked, so it cannot hang on a line of good
  // blockers. With draws counted from 1, a RunBlock of 10 meets every threshold (4 to 10) and is
  // passed over whenever the first test allows, while a RunBlock of 3 meets none and is taken at
  // once.
  while (true) {
    const bool again = RandomNumber(10) <= 8;
    const bool good_blocker = BioOf(OffensePlayerAt(pos), off).RunBlock >= 3 + RandomNumber(7);
    if (!(again && good_blocker)) break;
    pos = 6 + RandomNumber(5);
  }
  Long candidate = OffensePlayerAt(pos);
  // One time in three the first pick can be replaced by a lost matchup. All five rounds are played
  // and the last lost one stands. Position 9 is in none of the pairings, so that man can be named
  // only by the first pick.
  if (OneIn(3)) {
    for (int round = 0; round < 5; ++round) {
      long def_pos = 1;
      long off_pos = 11;
      switch (RandomNumber(5)) {
        case 1:
          def_pos = 1, off_pos = 11;
          break;
        case 2:
          def_pos = 3, off_pos = 10;
          break;
        case 3:
          def_pos = 2, off_pos = 8;
          break;
        case 4:
          def_pos = 4, off_pos = 7;
          break;
        default:
          def_pos = 1 + RandomNumber(2), off_pos = 8;
          break;
      }
      const auto& rusher = BioOf(DefensePlayerAt(def_pos), def);
      const Long blocker = OffensePlayerAt(off_pos);
      // For example, a rusher rated 6 and 5 totals 11 and beats a RunBlock of 8 on a draw of 2
      // (10), but not on a draw of 3 (11), because a tie goes to the blocker.
      if (rusher.RunDefense + rusher.PassRush > RandomNumber(4) + BioOf(blocker, off).RunBlock)
        candidate = blocker;
    }
  }
  return candidate;
}

Long DrawDefensiveLineman() {
  auto& s = State();
  const long def = s.game.DefenseTeam;
  long k = RandomNumber(4);
  // Leans towards the men with many sacks: 15 or more is never below the draw, so such a man is
  // kept at once, while a man with none is passed over on every second try on average.
  while (true) {
    const bool again = OneIn(2);
    const bool few_sacks = StatsOf(DefensePlayerAt(k), def, 1).Sacks < RandomNumber(15);
    if (!(again && few_sacks)) break;
    k = RandomNumber(4);
  }
  return DefensePlayerAt(k);
}

Long DrawLinebacker() {
  auto& s = State();
  const long def = s.game.DefenseTeam;
  long k = 3 + RandomNumber(4);
  // Leans towards the weaker men: ratings that add up to 10 or more pass every draw, so a good
  // linebacker is kept only when the coin toss ends the loop.
  while (true) {
    const bool again = OneIn(2);
    const auto& bio = BioOf(DefensePlayerAt(k), def);
    const bool rated = bio.PassRush + bio.RunDefense + bio.PassDefense >= RandomNumber(10);
    if (!(again && rated)) break;
    k = 3 + RandomNumber(4);
  }
  return DefensePlayerAt(k);
}

Long DrawDefensiveBack() {
  auto& s = State();
  const long def = s.game.DefenseTeam;
  auto draw = [&] {
    // Each range ends at position 11, and DefPlatoon sets where it starts: 7 for platoon 3, 6 for
    // 4, 5 for 5 and 8 otherwise. More backs on the field means more men who can be picked.
    switch (s.game.DefPlatoon) {
      case 3:
        return 6 + RandomNumber(5);
      case 4:
        return 5 + RandomNumber(6);
      case 5:
        return 4 + RandomNumber(7);
      default:
        return 7 + RandomNumber(4);
    }
  };
  long k = draw();
  // As with the linebackers, the better the coverage rating, the likelier another draw; a
  // PassDefense of 10 or more passes every threshold.
  while (true) {
    const bool again = OneIn(2);
    const bool covers = BioOf(DefensePlayerAt(k), def).PassDefense >= RandomNumber(10);
    if (!(again && covers)) break;
    k = draw();
  }
  return DefensePlayerAt(k);
}

// The defender covering the target, or a deep back when he went on the blitz.
Long CoveringDefender() {
  auto& s = State();
  const auto& blitz = s.call.PlayerDefenderPick;
  Long d = s.play.CoveringDefender[s.play.BallCarrier];
  // The blitz marks are indexed by player, not by position, so each position is first turned into
  // a player. If the men at 11 and 10 both blitz, the one at 11 stands.
  if (blitz[d] == 1) {
    d = DefensePlayerAt(11);
    if (blitz[DefensePlayerAt(11)] == 1 && blitz[DefensePlayerAt(10)] != 1) d = DefensePlayerAt(10);
  }
  return d;
}

// Every candidate is drawn for every foul, though one at most is named. This must run before the
// foul is drawn, because the draws copy these texts into PenaltyText.
void DrawCulpritCandidates() {
  auto& s = State();
  auto& p = s.play;
  // The names are written over the last foul's in place.
  const long off = s.game.OffenseTeam, def = s.game.DefenseTeam;
  SetShortName(p.OffLinemanText, DrawOffensiveLineman(), off);
  SetShortName(p.ReceiverText, OffensePlayerAt(RandomNumber(5)), off);
  SetShortName(p.CarrierName, OffensePlayerAt(s.call.SpecialPlayFlag == 5 ? 1 : 6), off);
  SetShortName(p.DefLinemanText, DrawDefensiveLineman(), def);
  SetShortName(p.LinebackerText, DrawLinebacker(), def);
  SetShortName(p.DefBackText, DrawDefensiveBack(), def);
  SetShortName(p.DefenderName, CoveringDefender(), def);
  // Without a tackler the gain picks the level of the defence. A gain of 0 or a loss goes to the
  // lineman, since the draw is at least 1; a gain of 3 goes to him on a draw of 4 or 5 and
  // otherwise to the linebacker; a gain of 12 goes to the back.
  if (p.Tackler != 0) {
    SetShortName(p.CulpritName, p.Tackler, def);
  } else if (p.PlayYards < RandomNumber(5)) {
    p.CulpritName = p.DefLinemanText;
  } else if (p.PlayYards < 10) {
    p.CulpritName = p.LinebackerText;
  } else {
    p.CulpritName = p.DefBackText;
  }
  // Offsetting fouls name nobody. Clearing every candidate here means that whatever the later draw
  // copies from them is empty as well.
  if (IsMark(p.OffsettingFlag, 'Y')) {
    p.OffLinemanText.clear();
    p.ReceiverText.clear();
    p.CarrierName.clear();
    p.DefLinemanText.clear();
    p.LinebackerText.clear();
    p.DefBackText.clear();
    p.DefenderName.clear();
    p.CulpritName.clear();
  }
}

// --- showing the foul and the answer ---

// Hides the game dialogs that are up and puts the foul before the side that gains. An unseen
// foul, or one whose answer nobody gave, is answered as the dialog answers by itself: accept,
// unless the marks force the answer.
void ShowFoul() {
  auto& s = State();
  if (Shown()) {
    auto& n = s.net;
    // The mark is taken by reference and reset even when the dialog was not open, so each mark
    // ends at 0.
    auto hide = [](Long& open_mark, GameDialog dialog) {
      if (open_mark == 1) GameScreen().HideDialog(dialog);
      open_mark = 0;
    };
    hide(n.ReportWindowOpen, GameDialog::StatReport);
    hide(n.QuickSubOpen, GameDialog::QuickSub);
    hide(n.GameSetupOpen, GameDialog::GameSetup);
    hide(n.AudibleOpen, GameDialog::Audible);
    hide(n.PaceFormOpen, GameDialog::PaceForm);
    hide(n.RosterFormOpen, GameDialog::RosterForm);
    GameScreen().SetPlayListEnabled(false);
    // A pending mark of 1 skips the dialog for this one foul; it is reset below, so the next foul
    // is shown again.
    if (n.NetRefereePending != 1) GameScreen().ShowReferee();
    GameScreen().SetPlayListEnabled(true);
    n.NetRefereePending = 0;
  }
  // A decision the computer coach has already written counts as an answer, so this fallback runs
  // only when the decision is still open.
  if (!Accepted() && !Declined()) AnswerReferee(true);
}

// The bare name is kept in PenaltyCalled before the culprit is added, as in "Offense 12 Men On
// Field - Team". Code that compares PenaltyName with a fixed foul name has to run before this, or
// it no longer matches.
void AppendCulprit() {
  auto& p = State().play;
  p.PenaltyCalled = p.PenaltyName;
  if (!IsMark(p.OffsettingFlag, 'Y')) p.PenaltyName = p.PenaltyName + " - " + p.PenaltyText;
}

// Both sides fouled: nothing is enforced and the down is played again.
void MakeOffsetting() {
  auto& p = State().play;
  p.PenaltyName = std::string(kOffsettingPenalties);
  // With 0 yards an accepted offsetting foul still adds one to the team's foul count but nothing
  // to its penalty yards.
  p.PenaltyYards = 0;
  SetMark(p.TouchdownFlag, 'N');
  SetMark(p.DeclineBlocked, 'Y');
  SetMark(p.PenaltyAutoDecline, 'N');
  SetMark(p.PenaltyEnforced, 'N');
  SetMark(p.PenaltyLossOfDown, 'N');
  SetMark(p.PenaltyAutoFirstDown, 'N');
  SetMark(p.PenaltyAddedToPlay, 'N');
  SetMark(p.PlayStands, 'N');
}

// --- offensive fouls ---

long EraYards(long modern, long before_year, long older) {
  // The change year itself already has the modern yardage: with 1974 as the limit, a 1973 rule set
  // gives 15 yards and a 1974 one gives 10. Callers negate the result for offensive fouls.
  return State().settings.RulesYear < before_year ? older : modern;
}

// One draw of the offensive foul; false when it has to be drawn again.
bool DrawOffensiveFoul() {
  auto& s = State();
  auto& p = s.play;
  // One draw is split into bands. Holding takes 701 of the 1000 values and five other fouls take
  // 25 each; the remaining 174 (726 to 750 and 801 to 949) fall through to the fouls that depend
  // on the play. These are the odds of a single draw, since a refused one is repeated.
  const long r = RandomNumber(1000);
  auto set = [&](const char* name, long yards, const std::string& culprit) {
    p.PenaltyName = name;
    p.PenaltyYards = yards;
    p.PenaltyText = culprit;
  };
  if ((r >= 1 && r <= 650) || (r >= 950 && r <= 1000)) {
    set("Offense Holding", -EraYards(10, 1974, 15), p.OffLinemanText);
    // The draw is made before the kick test rather than inside it, so the same count of random
    // numbers is used on every kind of play. The same pattern recurs below.
    const bool drawn = OneIn(2);
    if (IsKickPlay() && drawn) p.PenaltyName = "Offense-Illegal Block";
    return true;
  }
  if (r >= 651 && r <= 675) {
    set("Offense Illegal Formation", -5, p.OffLinemanText);
    if (OneIn(3)) p.PenaltyText = p.ReceiverText;
    return true;
  }
  if (r >= 676 && r <= 700) {
    set("Offense Illegal Motion", -5, p.OffLinemanText);
    // Later draws overwrite earlier ones: the receiver four times in five, then on plays of kind 1
    // or 2 the carrier one time in twenty, then the receiver again one time in ten, even over the
    // carrier.
    if (RandomNumber(5) < 5) p.PenaltyText = p.ReceiverText;
    {
      const bool drawn = OneIn(20);
      if (s.game.PlayKind <= 2 && drawn) p.PenaltyText = p.CarrierName;
    }
    if (OneIn(10)) p.PenaltyText = p.ReceiverText;
    return true;
  }
  if (r >= 701 && r <= 725) {
    set("Offense Offside", -5, p.OffLinemanText);
    // Offside on a kick is refused nine times in ten, which makes it rare there without ruling it
    // out.
    const bool drawn = RandomNumber(10) <= 9;
    return !(IsKickPlay() && drawn);
  }
  if (r >= 751 && r <= 775) {
    set("Offense Tripping", -EraYards(10, 1974, 15), p.OffLinemanText);
    if (OneIn(10)) p.PenaltyText = p.ReceiverText;
    return true;
  }
  if (r >= 776 && r <= 800) {
    set("Offense 12 Men On Field", -5, "Team");
    return true;
  }
  // The rest depends on what the play was.
  const std::string& result = p.PassResult;
  if (IsMark(result, 'R') || IsMark(result, 'K')) return false;
  if (IsOneOf(result, {"X", "C", "I"})) {
    const long d = RandomNumber(100);
    if (d <= 40) {
      // Grounding needs an incompletion that nobody batted, dropped or deflected, thrown at most
      // 15 yards by the man at position 6. If it does not fit, the whole foul is drawn again
      // rather than another one tried from this band.
      const bool grounded = IsMark(result, 'X') && !IsMark(p.BattedPass, 'Y') &&
                            !IsMark(p.DroppedPass, 'Y') && p.PassDeflected == 0 && p.PassAirYards <= 15 &&
                            p.Passer == OffensePlayerAt(6);
      if (!grounded) return false;
      set("Intentional Grounding", -EraYards(10, 1978, 15), p.CarrierName);
      // Loss of down changes the enforcement: OffensivePenalty then keeps the pass result and lets
      // the down count instead of wiping the play. DeclineBlocked takes the choice away from the
      // defence.
      SetMark(p.PenaltyLossOfDown, 'Y');
      SetMark(p.DeclineBlocked, 'Y');
      return true;
    }
    if (d <= 75) {
      set("Offense Pass Interference", -EraYards(10, 1975, 15), s.net.PasserName);
      // A completion for less than 5 yards does not fit interference by the offence, so it asks
      // for another draw.
      return !(IsMark(result, 'C') && p.PlayYards < 5);
    }
    if (d <= 98) {
      set("Offense Ineligible Man Downfield", -10, p.OffLinemanText);
      return true;
    }
    set("Offense Passer Over The Line", -5, p.CarrierName);
    SetMark(p.PenaltyLossOfDown, 'Y');
    return true;
  }
  if (IsPuntCall()) {
    set("Offense Ineligble Downfield", -5, p.OffLinemanText);
    return true;
  }
  // Reached when the play has no pass result and is not one of the listed punts; such plays can
  // take their foul only from the fixed bands at the top.
  return false;
}

// The half-the-distance rule near the offence's own goal line.
void HalveOffensiveYards() {
  auto& s = State();
  auto& p = s.play;
  // BallSpot counts the yards to the opponent's goal line, so this is the distance to the
  // offence's own. With the ball at 85, g is 15, and a 10-yard foul becomes -8, half of 15 rounded
  // up.
  const long g = 100 - s.game.BallSpot;
  const long yards = std::labs(p.PenaltyYards);
  if ((yards == 15 && g < 30) || (yards == 10 && g < 20) || (yards == 5 && g < 10) || g <= yards)
    p.PenaltyYards = -Int(g / 2.0 + 0.5);
  // On the offence's own 1 there is nothing left to halve, so the foul costs no yards.
  if (s.game.BallSpot >= 99) p.PenaltyYards = 0;
}

// The rules run in order of rising priority: each later answer overwrites the earlier one, so
// moving a block changes the outcome. DeclineBlocked has the last word, since OffensivePenalty
// enforces the foul whenever it is Y.
void ComputerAnswersOffensiveFoul() {
  auto& s = State();
  auto& p = s.play;
  auto answer = [&](const char* decision, const char* auto_decline) {
    p.PenaltyDecision = decision;
    p.PenaltyAutoDecline = auto_decline;
  };
  const bool no_fumble = IsMark(p.FumbleResult, 'N');
  const bool touchdown = IsMark(p.TouchdownFlag, 'Y');
  if (!p.PuntResult.empty()) {
    if (p.PuntYardage - p.FumbleReturnYards > 35 + RandomNumber(5)) SetMark(p.PenaltyDecision, 'A');
    if (touchdown && p.FumbleReturnYards > 20 && no_fumble) SetMark(p.PenaltyDecision, 'D');
  }
  if (IsMark(p.PenaltyLossOfDown, 'Y')) answer("A", "Y");
  if (IsMark(p.KickResult, 'M')) answer("D", "Y");
  if (IsMark(p.KickResult, 'G')) {
    SetMark(p.PenaltyDecision, 'A');
    SetMark(p.DeclineBlocked, 'Y');
  }
  if (IsMark(p.SafetyFlag, 'Y')) answer("D", "Y");
  if (IsMark(p.DeclineBlocked, 'Y')) answer("A", "Y");
  // The defence takes the foul unless the play went its way.
  if (p.PlayYards < -2)
    answer("D", "Y");
  else if (p.PlayYards >= s.game.YardsToGo)
    answer("A", "N");
  else
    answer("A", "Y");
  // On a late down that fell short, declining makes the down count. A gain of 4 on third and 8
  // leaves fourth and 4, where accepting would replay third down.
  if (s.game.Down >= 3 && p.PlayYards < s.game.YardsToGo) answer("D", "Y");
  // Pushed back out of field-goal range.
  if (IsMark(p.PenaltyAutoDecline, 'Y')) {
    // Length of the kick from where the play ended: with the ball at 30, a gain of 3 and posts
    // behind the end zone, 30 + 17 - 3 = 44 yards. If that is below the kicker's longest and a
    // down remains before fourth, the foul is taken to push him back.
    const long kick = s.game.BallSpot + (s.settings.GoalPostRule == "GOALLINE"sv ? 7 : 17) - p.PlayYards;
    const long kicker = s.slots.SpecialSlot1[s.game.OffenseTeam];
    if (kick < StatsOf(kicker, s.game.OffenseTeam, 1).LongestFieldGoal && s.game.Down <= 3) {
      SetMark(p.DeclineBlocked, 'Y');
      answer("A", "N");
    }
  }
  // Turns an accept into a forced one, so the enforcement in OffensivePenalty no longer depends on
  // the dialog.
  if (IsMark(p.PenaltyDecision, 'A')) SetMark(p.DeclineBlocked, 'Y');
  if (s.game.PlayKind == 3 && touchdown && no_fumble) {
    SetMark(p.PenaltyAutoDecline, 'Y');
    SetMark(p.DeclineBlocked, 'N');
  }
}

// Rules that hold whoever coaches the side that gains from an offensive foul.
void SettleOffensiveFoulByPlay() {
  auto& p = State().play;
  // Joins two marks into one key: FumbleResult first, TouchdownFlag second, so "DY" is a fumble
  // marked D with a touchdown and "NY" a touchdown without a fumble.
  const std::string fumble_td = p.FumbleResult + p.TouchdownFlag;
  if (fumble_td == "DN"sv || fumble_td == "DY"sv) {
    SetMark(p.PenaltyDecision, 'D');
    SetMark(p.PenaltyAutoDecline, 'Y');
    SetMark(p.DeclineBlocked, 'N');
  }
  // A touchdown that still belongs to the offence is taken off: DeclineBlocked forces acceptance,
  // and acceptance clears the touchdown mark.
  if (fumble_td == "OY"sv || fumble_td == "NY"sv) {
    SetMark(p.DeclineBlocked, 'Y');
    SetMark(p.PenaltyAutoDecline, 'N');
  }
  // Must follow the touchdown rules: an interception run back for a score also reads "NY", and
  // this undoes the forced acceptance so that the defence keeps the ball.
  if (IsMark(p.PassResult, 'I')) {
    SetMark(p.PenaltyDecision, 'D');
    SetMark(p.PenaltyAutoDecline, 'Y');
    SetMark(p.DeclineBlocked, 'N');
  }
  if (IsMark(p.KickResult, 'G')) SetMark(p.DeclineBlocked, 'Y');
  // Also undoes the "NY" rule above, here for a punt that ended in a touchdown; the decline is
  // open again and is the default answer.
  if (!p.PuntResult.empty() && IsMark(p.TouchdownFlag, 'Y') && IsMark(p.FumbleResult, 'N')) {
    SetMark(p.PenaltyAutoDecline, 'Y');
    SetMark(p.DeclineBlocked, 'N');
  }
}

// --- defensive fouls ---

// Pass interference yardage: by the depth of the call, then the league's and the play's limits.
long InterferenceYards(long by_call) {
  auto& s = State();
  auto& p = s.play;
  // The limits apply in this order: rule level, depth of the throw, minimum of 5, goal line. A
  // draw of 48 on a 30-yard throw from the 20 goes to 30 and then to 19, which puts the ball on
  // the 1. A completion takes the full depth of the throw even when the draw was smaller.
  long yards = by_call;
  if (s.settings.RulesLevel == "COLLEGE"sv) yards = 15;
  if (yards > p.PassAirYards) yards = p.PassAirYards;
  if (IsMark(p.PassResult, 'C') && p.PassAirYards != 0) yards = p.PassAirYards;
  if (yards < 5) yards = 5;
  if (s.game.BallSpot < yards) yards = s.game.BallSpot - 1;
  // Reached from the 1, where the line above gives 0. HalveDefensiveYards later sets the yards to
  // 0 at that spot anyway.
  if (yards < 1) yards = RandomNumber(5);
  return yards;
}

// The draws span 36 to 60 yards for the deepest calls, 21 to 35 for LONG, 1 to 10 for SHORT and 11
// to 20 otherwise, before InterferenceYards limits them; a SHORT draw below 5 is first raised to
// 5.
long DrawnInterferenceYards() {
  const std::string& play = State().call.OffensePlayType;
  if (play == "BOMB"sv || play == "HAILMARY"sv) return InterferenceYards(35 + RandomNumber(25));
  if (play == "LONG"sv) return InterferenceYards(20 + RandomNumber(15));
  if (play == "SHORT"sv) return InterferenceYards(RandomNumber(10));
  return InterferenceYards(10 + RandomNumber(10));
}

// Narrower ranges than the general draw, and the two deepest calls are kept apart: 36 to 50 for
// BOMB and 46 to 60 for HAILMARY. SHORT gives 6 to 10.
long BeatenManInterferenceYards() {
  const std::string& play = State().call.OffensePlayType;
  if (play == "BOMB"sv) return InterferenceYards(35 + RandomNumber(15));
  if (play == "HAILMARY"sv) return InterferenceYards(45 + RandomNumber(15));
  if (play == "LONG"sv) return InterferenceYards(20 + RandomNumber(10));
  if (play == "SHORT"sv) return InterferenceYards(5 + RandomNumber(5));
  return InterferenceYards(8 + RandomNumber(8));
}

// Leaves PenaltyText, DeclineBlocked and PenaltyLossOfDown as they were. A caller that sets no
// culprit keeps the one already there, which at the start of each draw is the defensive lineman.
void SetDefensiveFoul(const char* name, long yards, bool first_down, bool added) {
  auto& p = State().play;
  p.PenaltyName = name;
  p.PenaltyYards = yards;
  SetMarks(first_down, added);
}

void InterferenceCulprit() {
  auto& p = State().play;
  // The covering defender takes 88 of 100 cases, another back 8 and a linebacker 4.
  const long d = RandomNumber(100);
  if (d <= 4)
    p.PenaltyText = p.LinebackerText;
  else if (d <= 12)
    p.PenaltyText = p.DefBackText;
  else
    p.PenaltyText = p.DefenderName;
}

// One draw of the defensive foul; false when it has to be drawn again.
bool DrawDefensiveFoul(bool& piling_on) {
  auto& s = State();
  auto& p = s.play;
  // The fixed bands use few of the values: 12 to 50 is holding, for instance. The gaps at 51 to 55
  // and 61 to 125 and all values above 152 go on to the fouls that depend on the play. A refused
  // draw may leave its name and yards behind; DefensivePenalty resets them before the next one.
  const long r = RandomNumber(1000);
  if (r <= 10) {
    SetDefensiveFoul("Defense Encroachment", 5, false, false);
    p.PenaltyText = p.DefLinemanText;
    const bool drawn = RandomNumber(10) <= 9;
    return !(IsKickPlay() && drawn);
  }
  if (r == 11) {
    SetDefensiveFoul("Defense 12 Men On Field", 5, false, false);
    p.PenaltyText = "Team";
    return true;
  }
  if (r <= 50) {
    SetDefensiveFoul("Defense Holding", 5, true, false);
    p.PenaltyText = p.DefenderName;
    return IsPassResult();
  }
  if (r >= 56 && r <= 60) {
    SetDefensiveFoul("Defense Unsportsmanlike", 15, true, true);
    p.PenaltyText = p.DefLinemanText;
    return true;
  }
  if (r >= 126 && r <= 150) {
    SetDefensiveFoul("Defense Twisting Facemask", 15, true, true);
    p.PenaltyText = p.CulpritName;
    return !(s.slots.TeamRec[s.game.OffenseTeam].BaseYear < 1950 || IsKickCall());
  }
  if (r >= 151 && r <= 152) {
    SetDefensiveFoul("Defense Tripping", 10, true, true);
    p.PenaltyText = p.DefLinemanText;
    return true;
  }
  // The rest depends on what the play was.
  const std::string& play = s.call.OffensePlayType;
  const std::string& result = p.PassResult;
  if (IsOneOf(play, {"FIELDGOAL", "PUNTSIDELINE", "PUNTANGLE", "PUNTDEEP"})) {
    // Fouls on the kicker need a BLOCK return call, and the listed kick results rule them out, so
    // another foul is drawn.
    if (p.PuntResult == "BK"sv || IsMark(p.KickResult, 'F') || IsMark(p.KickResult, 'K') ||
        s.call.ReturnType != "BLOCK"sv)
      return false;
    if (RandomNumber(10) <= 2)
      SetDefensiveFoul("Defense Roughing Kicker", 15, true, false);
    else
      SetDefensiveFoul("Defense Running Into Kicker", 5, false, false);
    return true;
  }
  // On a run, or on a play with no pass result, only the fixed bands above can fit, so the caller
  // keeps drawing until one of them comes up.
  if (IsMark(result, ' ') || IsMark(result, 'R') || result.empty()) return false;
  if (IsMark(result, 'K')) {
    if (RandomNumber(100) <= 7) return false;
    if (RandomNumber(10) == 1) {
      SetDefensiveFoul("Defense Piling On", 15, true, true);
      // May stay set even though the next test refuses the foul; DefensivePenalty sets it back to
      // false at the start of each draw.
      piling_on = true;
      p.PenaltyText = p.DefLinemanText;
      if (p.LinebackerText == p.PickedDefenderName) p.PenaltyText = p.LinebackerText;
      return !IsMark(p.FumbleResult, 'D');
    }
    ClearPenaltyFlags();
    SetDefensiveFoul("Defense Holding", 5, true, false);
    p.PenaltyText = p.DefenderName;
    return true;
  }
  if (IsOneOf(result, {"C", "X", "I"})) {
    if (RandomNumber(100) <= 95) {
      // More blitzers make interference less likely: a count of 1 never exceeds the draw, 2 does
      // so one time in three, and 4 or more every time.
      const bool blitz = s.call.BlitzCount > RandomNumber(3);
      if (p.PassDeflected != 0 || IsMark(p.BattedPass, 'Y') || blitz) return false;
      SetDefensiveFoul("Defense Pass Interference", DrawnInterferenceYards(), true, false);
      InterferenceCulprit();
      // On a completion three in ten of these fouls turn into roughing the passer, which is added
      // to the catch instead of replacing it.
      const bool drawn = RandomNumber(10) <= 3;
      if (IsMark(result, 'C') && drawn) {
        SetDefensiveFoul("Defense Roughing The Passer", 15, true, true);
        p.PenaltyText = p.DefLinemanText;
      }
      return true;
    }
    SetDefensiveFoul("Defense Roughing The Passer", 15, true, true);
    p.PenaltyText = p.DefLinemanText;
  }
  return true;
}

// A receiver far better than his man draws the foul on him; false when it has to be drawn again.
bool ReceiverBeatsHisMan() {
  // Runs only after DrawDefensiveFoul has accepted a foul, and may write another over it.
  // Returning true early keeps the drawn foul.
  auto& s = State();
  auto& p = s.play;
  if (s.game.PlayKind != 2 || !IsPassResult()) return true;
  // Guards the division below; without a scale the drawn foul stands.
  if (p.EraReceptionScale == 0) return true;
  const long off = s.game.OffenseTeam;
  const long def = s.game.DefenseTeam;
  // With 80 catches and a scale of 40 the target is 11. A defender rated 7 is beaten on a draw of
  // 3 (10) but not on a draw of 4 (11).
  const double target = StatsOf(p.BallCarrier, off, 1).Receptions / p.EraReceptionScale * 5.5;
  const Long cover = p.CoveringDefender[p.BallCarrier];
  const bool beaten = target > BioOf(cover, def).PassDefense + RandomNumber(5);
  const bool zone_draw = OneIn(2);
  const bool zone_help = s.call.CoverageScheme == "ZONE"sv && zone_draw;
  const bool short_throw = p.PassAirYards < RandomNumber(9);
  // Any one of these spares the defender. A throw of 9 or more air yards is never short enough for
  // the excuse, and zone coverage helps on half the draws.
  const bool excused = zone_help || p.PassDeflected != 0 || short_throw || IsMark(p.PositionMismatch, 'Y') ||
                       p.ShortOutcomeFragmentShown == 1;
  if (!beaten || excused) return true;
  ClearPenaltyFlags();
  if (RandomNumber(10) <= 3) {
    SetDefensiveFoul("Defense Holding", 5, true, false);
    p.PenaltyText = p.DefenderName;
    return true;
  }
  if (IsMark(p.PassResult, 'K') || IsMark(p.PassResult, 'I')) return false;
  SetDefensiveFoul("Defense Pass Interference", BeatenManInterferenceYards(), true, false);
  p.PenaltyText = p.DefenderName;
  return true;
}

// A foul the play's description forced. Returns false when it does not fit the play; the
// drawn foul then stands, since the forced code would only be refused again.
bool ApplyForcedFoul() {
  auto& s = State();
  auto& p = s.play;
  // Every refusal below comes before anything is written, so the drawn foul stays whole. An empty
  // or unlisted code also leaves it alone, and a code that sets no PenaltyText keeps the drawn
  // culprit.
  const std::string& code = p.PenaltyCode;
  const bool old_team = s.slots.TeamRec[s.game.OffenseTeam].BaseYear < 1950;
  if (code.empty()) return true;
  if (code == "ROUGHING KICKER"sv) {
    if (RandomNumber(10) <= 3)
      SetDefensiveFoul("Defense Roughing Kicker", 15, true, false);
    else
      SetDefensiveFoul("Defense Running Into Kicker", 5, false, false);
    return true;
  }
  if (code == kGraspingFacemaskFoul) {
    if (old_team || IsKickCall()) return false;
    SetDefensiveFoul("Defense Grasping Facemask", 5, false, false);
    p.PenaltyText = p.CulpritName;
    return true;
  }
  if (code == kUnsportsmanlikeFoul) {
    SetDefensiveFoul("Defense Unsportsmanlike", 15, true, true);
    return true;
  }
  if (code == kRoughnessFoul) {
    if (IsPuntCall()) return false;
    SetDefensiveFoul("Defense Roughness", 15, true, true);
    return true;
  }
  if (code == kTwistingFacemaskFoul) {
    if (old_team || IsKickCall()) return false;
    SetDefensiveFoul("Defense Twisting Facemask", 15, true, true);
    p.PenaltyText = p.CulpritName;
    return true;
  }
  if (code == kSpearingFoul) {
    // Unlike the other 15-yard fouls in this routine, this one gives no automatic first down,
    // though its yards are still added to the play.
    SetDefensiveFoul("Defense Spearing", 15, false, true);
    p.PenaltyText = p.CulpritName;
    return true;
  }
  if (code == kRoughingPasserFoul) {
    SetDefensiveFoul("Defense Roughing The Passer", 15, true, true);
    return true;
  }
  if (code == "DEF-ENCROACHMENT"sv) {
    const bool drawn = RandomNumber(10) <= 9;
    if (IsKickPlay() && drawn) return false;
    ClearPenaltyFlags();
    SetDefensiveFoul("Defense Encroachment", 5, false, false);
    p.PenaltyText = p.DefLinemanText;
    return true;
  }
  if (code == "DEF-LATEHIT"sv) {
    if (IsPuntCall()) return false;
    ClearPenaltyFlags();
    SetDefensiveFoul("Defense Late Hit", 15, true, true);
    p.PenaltyText = p.TacklerName;
    return true;
  }
  if (code == "DEF-HOLDING"sv) {
    if (!IsPassResult()) return false;
    ClearPenaltyFlags();
    SetDefensiveFoul("Defense Holding", 5, true, false);
    p.PenaltyText = p.DefenderName;
    return true;
  }
  if (code == "DEF-INTERFERENCE"sv) {
    ClearPenaltyFlags();
    SetDefensiveFoul("Defense Pass Interference", DrawnInterferenceYards(), true, false);
    InterferenceCulprit();
    return true;
  }
  return true;
}

// The half-the-distance rule near the defence's goal line.
void HalveDefensiveYards(bool piling_on) {
  auto& s = State();
  auto& p = s.play;
  const long spot = s.game.BallSpot;
  Long& y = p.PenaltyYards;
  auto halved = [&](long base) {
    return (y == 15 && base < 30) || (y == 10 && base < 20) || (y == 5 && base < 10);
  };
  // A foul that replaces the play is measured from the snap. With the ball at 21, 15 yards become
  // 11, half of 21 rounded up. A foul that would still reach the goal line shrinks to 1 yard.
  if (!IsMark(p.PenaltyAddedToPlay, 'Y')) {
    if (halved(spot)) y = Int(spot / 2.0 + 0.5);
    if (spot - y < 1) y = 1;
  } else {
    // An added foul is measured from the end of the gain: from the 40, a gain of 19 leaves 21, so
    // 15 yards become 11. After a loss the snap spot is used, because enforcement then wipes the
    // loss.
    const long base = p.PlayYards >= 0 ? spot - p.PlayYards : spot;
    if (halved(base)) y = Int(base / 2.0 + 0.5);
    if (base - y < 1) y = 0;
  }
  if (piling_on && spot - p.PlayYards - y <= 0) y = Int((spot - p.PlayYards) / 2.0 + 0.5);
  if (spot == 1) y = 0;
}

// Has to follow the halving, since it compares the final yards with the gain, and precede
// AppendCulprit, since it matches bare foul names.
void MarksFromThePlay() {
  auto& s = State();
  auto& p = s.play;
  const long y = p.PenaltyYards;
  const long to_go = s.game.YardsToGo;
  if (p.PenaltyName == "Defense Pass Interference"sv) {
    if (p.PlayYards < y) SetMark(p.DeclineBlocked, 'Y');
    // A catch past the line to gain that is worth at least the foul is better kept, so the default
    // answer becomes decline and the automatic first down is dropped.
    if (IsMark(p.PassResult, 'C') && p.PlayYards > to_go && p.PlayYards >= y) {
      SetMark(p.PenaltyAutoFirstDown, 'N');
      SetMark(p.DeclineBlocked, 'N');
      SetMark(p.PenaltyAutoDecline, 'Y');
    }
  }
  if (p.PenaltyName == "Defense Holding"sv && (y > p.PlayYards || p.PlayYards < to_go))
    SetMark(p.DeclineBlocked, 'Y');
  // Added yards cost the offence nothing, so there is no choice to offer. A good field goal is the
  // exception, because accepting would take the points off.
  if (IsMark(p.PenaltyAddedToPlay, 'Y') && !IsMark(p.KickResult, 'G')) SetMark(p.DeclineBlocked, 'Y');
}

void ComputerAnswersDefensiveFoul() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  const long y = p.PenaltyYards;
  const bool added = IsMark(p.PenaltyAddedToPlay, 'Y');
  const bool short_of_line = p.PlayYards < g.YardsToGo;
  // Each test may overwrite the one before. A 5-yard encroachment on an 8-yard gain with 10 to go
  // ends as a decline on first down; on third down DeclineBlocked is set as well and the foul is
  // enforced.
  if (short_of_line) {
    SetMark(p.PenaltyDecision, 'A');
    if (added) SetMark(p.DeclineBlocked, 'Y');
  }
  if (y < p.PlayYards) {
    SetMark(p.PenaltyAutoDecline, 'Y');
    if (g.Down == 3 && short_of_line) SetMark(p.DeclineBlocked, 'Y');
  }
  if (short_of_line && p.PlayYards - y <= 2) SetMark(p.DeclineBlocked, 'Y');
  if (y >= p.PlayYards) SetMark(p.DeclineBlocked, 'Y');
  if (y < p.PlayYards && !added) SetMark(p.PenaltyDecision, 'D');
  if (p.PenaltyName == "Defense Pass Interference"sv && IsMark(p.PassResult, 'C') &&
      p.PlayYards > g.YardsToGo) {
    SetMark(p.PenaltyAutoFirstDown, 'N');
    SetMark(p.DeclineBlocked, 'N');
    SetMark(p.PenaltyAutoDecline, 'Y');
  }
  // After a good field goal: the points, or a fresh set of downs and maybe a touchdown.
  if (IsMark(p.KickResult, 'G')) {
    // Before the fourth quarter a whole quarter's seconds stand in for the time left, so with
    // 15-minute quarters (900 seconds) the three-minute test can pass only from the fourth quarter
    // on.
    const long t = g.Quarter < 4 ? s.settings.RulesRec.MinutesPerQuarter * 60 : g.GameClock;
    p.ScoreDifference = g.Score[g.OffenseTeam] - g.Score[g.DefenseTeam];
    auto decide = [&](const char* decision) {
      p.PenaltyDecision = decision;
      SetMark(p.PenaltyAutoDecline, 'Y');
      SetMark(p.DeclineBlocked, 'N');
    };
    const bool first_down = IsMark(p.PenaltyAutoFirstDown, 'Y');
    // With three minutes or less, only a first-down foul with more than 30 seconds left changes
    // the decision here; otherwise the one made above remains.
    if (t <= 180) {
      if (first_down && t > 30) SetMark(p.PenaltyDecision, 'A');
    } else {
      // Decline is the starting point, and the last rule that applies wins. In the first half's
      // final 30 seconds that is decline again, since too little time is left to use new downs.
      decide("D");
      {
        const bool drawn = OneIn(2);
        if (drawn && g.BallSpot < 10 && y > g.YardsToGo) decide("A");
      }
      if (g.Quarter < 4 || (g.GameClock > 90 && y > g.YardsToGo)) decide("A");
      if (g.Quarter < 4 || (g.GameClock > 90 && first_down)) decide("A");
      if (g.Quarter == 2 && g.GameClock < 30) decide("D");
    }
    // Tied or behind by up to three, the side keeps the points, whatever the clock rules decided.
    if (p.ScoreDifference >= -3 && p.ScoreDifference <= 0) {
      SetMark(p.PenaltyDecision, 'D');
      SetMark(p.PenaltyAutoDecline, 'Y');
    }
    if (IsMark(p.PenaltyDecision, 'A')) SetMark(p.DeclineBlocked, 'Y');
    if (g.Quarter >= 5) {
      SetMark(p.PenaltyDecision, 'D');
      SetMark(p.PenaltyAutoDecline, 'Y');
    }
  }
}

// Rules that hold whoever coaches the side that gains from a defensive foul.
void SettleDefensiveFoulByPlay() {
  auto& p = State().play;
  const bool intercepted = IsMark(p.PassResult, 'I');
  if (intercepted) SetMark(p.DeclineBlocked, 'Y');
  const std::string fumble_td = p.FumbleResult + p.TouchdownFlag;
  // The order matters: an interception first forces the foul, then a touchdown after an O fumble
  // reopens the decline so that the score is kept.
  if (fumble_td == "OY"sv) {
    SetMark(p.PenaltyDecision, 'D');
    SetMark(p.PenaltyAutoDecline, 'Y');
    SetMark(p.DeclineBlocked, 'N');
  }
  if (fumble_td == "NY"sv) {
    // A touchdown on an interception belongs to the defence, so the offence must take the foul to
    // wipe it.
    if (intercepted) {
      SetMark(p.DeclineBlocked, 'Y');
      SetMark(p.PenaltyAutoDecline, 'N');
    } else {
      // The score stands: a foul that only adds yards must not be forced on it.
      SetMark(p.PenaltyDecision, 'D');
      SetMark(p.PenaltyAutoDecline, 'Y');
      SetMark(p.DeclineBlocked, 'N');
    }
  }
  // FumbleResult D forces the foul, and its enforcement then clears the fumble, so the offence
  // keeps the ball.
  if (fumble_td == "DN"sv || fumble_td == "DY"sv) {
    SetMark(p.DeclineBlocked, 'Y');
    SetMark(p.PenaltyAutoDecline, 'N');
  }
}

// --- fouls before the snap ---

long PreSnapOffenceYards(long spot) {
  // From the 95, 5 yards are left to the own goal line and the foul costs 3, half rounded up. At
  // 99 it costs nothing.
  if (spot == 99) return 0;
  if (spot >= 91 && spot <= 98) return Int((100 - spot) / 2.0 + 0.5);
  return 5;
}

// Mirror image of the offence's rule: from the 7 the foul gives 4 yards, and from the 1 none.
long PreSnapDefenceYards(long spot) {
  if (spot == 1) return 0;
  if (spot >= 2 && spot <= 9) return Int(spot / 2.0 + 0.5);
  return 5;
}

}  // namespace

// Used when one foul is written over another. Name, yards, culprit and decision are left for the
// caller to set.
void ClearPenaltyFlags() {
  auto& p = State().play;
  SetMark(p.PenaltyAutoDecline, 'N');
  SetMark(p.PenaltyEnforced, 'N');
  SetMark(p.PenaltyAddedToPlay, 'N');
  SetMark(p.PenaltyLossOfDown, 'N');
  SetMark(p.PenaltyAutoFirstDown, 'N');
  SetMark(p.DeclineBlocked, 'N');
  SetMark(p.PlayStands, 'Y');
}

void CheckPenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  // Every foul is answered afresh: an answer left from an earlier foul must not stand.
  SetMark(p.ClockStopped, 'Y');
  SetMark(p.SubstitutionLocked, 'N');
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.PenaltyLossOfDown, 'N');
  SetMark(p.PenaltyAutoFirstDown, 'N');
  SetMark(p.PenaltyAddedToPlay, 'N');
  SetMark(p.DeclineBlocked, 'N');
  SetMark(p.PenaltyAutoDecline, 'N');
  SetMark(p.PenaltyEnforced, 'N');
  p.PenaltyName.clear();
  p.PenaltyDecision.clear();
  p.PenaltyYards = 10;
  // Must come before the category is handled, because each of those routines picks its culprit
  // from these names.
  DrawCulpritCandidates();
  p.PenaltyText = "Team";
  p.PenaltyCalled = p.PenaltyCategory;
  const std::string& category = p.PenaltyCategory;
  if (category == "OFF"sv) {
    p.PenaltyGainTeam = g.DefenseTeam;
    OffensivePenalty();
  } else if (category == "DEFPRE"sv) {
    p.PenaltyGainTeam = g.OffenseTeam;
    DefensePreSnapPenalty();
  } else if (category == "OFFPRE"sv) {
    p.PenaltyGainTeam = g.DefenseTeam;
    OffensePreSnapPenalty();
  } else if (category == "KICKOB"sv) {
    p.PenaltyGainTeam = g.OffenseTeam;
    KickOutOfBoundsPenalty();
  } else if (category == "CLIP"sv) {
    // On kind 3 the kicking side is still the offence; otherwise the receiving side already counts
    // as the offence. The side that gains is the kicking side both times.
    p.PenaltyGainTeam = g.PlayKind == 3 ? g.OffenseTeam : g.DefenseTeam;
    ReturnTeamPenalty();
  } else {
    p.PenaltyGainTeam = g.OffenseTeam;
    DefensivePenalty();
  }
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.SubstitutionLocked, 'N');
  if (IsMark(p.PenaltyEnforced, 'Y')) SetMark(p.TouchdownFlag, 'N');
  // Written after the foul is settled, so the line holds the culprit and the final yards without
  // their sign. A declined foul after the snap is stored with 0.
  p.FilmLines(p.KeptPlayCount, s.text.PlayTextCount + 2) = p.PenaltyName + Str(std::labs(p.PenaltyYards));
  if (Shown()) GameScreen().RefreshGameDisplay();
}

void OffensivePenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  // The foul (drawn again until it fits the play).
  for (long t = 0;; ++t) {
    // Reset on every pass, so nothing from a refused draw reaches the next one.
    SetMark(p.PenaltyAutoDecline, 'N');
    SetMark(p.PenaltyEnforced, 'N');
    SetMark(p.PenaltyLossOfDown, 'N');
    SetMark(p.PenaltyAutoFirstDown, 'N');
    SetMark(p.DeclineBlocked, 'N');
    SetMark(p.PenaltyAddedToPlay, 'N');
    SetMark(p.PlayStands, 'Y');
    p.PenaltyName = "Offense Holding";
    p.PenaltyYards = -10;
    p.PenaltyText = p.OffLinemanText;
    if (DrawOffensiveFoul() || t >= kMaxFoulDraws) break;
  }
  const bool offsetting = IsMark(p.OffsettingFlag, 'Y');
  if (offsetting) MakeOffsetting();
  // Written over the drawn foul before the halving, so the forced yards are cut near the goal line
  // too.
  if (p.PenaltyCode == "OFF-INTERFERENCE"sv) {
    p.PenaltyName = "Offense Pass Interference";
    p.PenaltyYards = -EraYards(10, 1975, 15);
    p.PenaltyText = s.net.PasserName;
  }
  HalveOffensiveYards();

  if (IsMark(g.CoachTypes[g.DefenseTeam], 'C')) ComputerAnswersOffensiveFoul();
  SettleOffensiveFoulByPlay();

  AppendCulprit();
  ShowFoul();
  // Overrides any answer given in the dialog, including a decline.
  if (IsMark(p.DeclineBlocked, 'Y')) {
    SetMark(p.PenaltyEnforced, 'Y');
    SetMark(p.PlayStands, 'N');
    p.PlayYards = 0;
    SetMark(p.PenaltyDecision, 'A');
  }

  if (Accepted()) {
    // Together with the kick result below, this removes the field goal from the play, so a kick
    // that was good no longer counts as one.
    if (s.call.OffensePlayType == "FIELDGOAL"sv) SetMark(s.call.OffensePlayType, ' ');
    SetMark(p.KickResult, 'N');
    if (IsMark(p.FumbleResult, 'O')) p.FumbleReturnYards = 0;
    SetMark(p.PenaltyEnforced, 'Y');
    SetMark(p.SafetyFlag, 'N');
    SetMark(p.TouchdownFlag, 'N');
    g.TeamPenalties[g.OffenseTeam] += 1;
    g.TeamPenaltyYards[g.OffenseTeam] += std::labs(p.PenaltyYards);
    p.DrivePlays += 1;
    // The yards are negative here, so the drive gets shorter, while the team's penalty total above
    // takes them without the sign.
    p.DriveYards += p.PenaltyYards;
    p.PuntYardage = 0;
    p.PuntReturnYardage = 0;
    if (!IsMark(p.PenaltyLossOfDown, 'Y')) {
      SetMark(p.PlayStands, 'N');
      p.PlayYards = 0;
      SetMark(p.PassResult, ' ');
      SetMark(p.FumbleResult, 'N');
    } else {
      // The down counts: the play stands unless it had gained.
      p.PlayStands = p.PlayYards > 0 ? "N" : "Y";
      p.PlayYards = 0;
    }
  } else if (Declined()) {
    // The play itself is left untouched; only the foul's own effects are removed.
    SetMark(p.PenaltyLossOfDown, 'N');
    p.PenaltyYards = 0;
  }
}

void DefensivePenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  // Fouls forced by the description come only with a description.
  if (IsMark(g.NoShowFlag, 'Y')) p.PenaltyCode.clear();
  bool piling_on = false;
  for (long t = 0;; ++t) {
    SetMark(p.PenaltyAutoDecline, 'N');
    SetMark(p.PenaltyEnforced, 'N');
    piling_on = false;
    SetMark(p.PenaltyAddedToPlay, 'N');
    SetMark(p.PenaltyLossOfDown, 'N');
    SetMark(p.PenaltyAutoFirstDown, 'N');
    SetMark(p.DeclineBlocked, 'N');
    SetMark(p.PlayStands, 'Y');
    p.PenaltyName = "Defense Offside";
    p.PenaltyYards = 5;
    p.PenaltyText = p.DefLinemanText;
    // The second check runs only when the drawn foul fits, and it may refuse the pair, which
    // starts both again.
    const bool fits = DrawDefensiveFoul(piling_on) && ReceiverBeatsHisMan();
    if (fits || t >= kMaxFoulDraws) break;
  }
  ApplyForcedFoul();
  const bool offsetting = IsMark(p.OffsettingFlag, 'Y');
  if (offsetting) MakeOffsetting();

  // Comes after the forced foul, so that its yards are cut as well, and before the answers, which
  // weigh the final yards against the gain.
  HalveDefensiveYards(piling_on);
  MarksFromThePlay();
  if (IsMark(g.CoachTypes[g.OffenseTeam], 'C')) ComputerAnswersDefensiveFoul();
  SettleDefensiveFoulByPlay();

  // After offsetting fouls this stays empty, since all names were cleared; AppendCulprit then
  // leaves the name without a culprit.
  if (p.PenaltyText.empty()) p.PenaltyText = p.CulpritName;
  AppendCulprit();
  ShowFoul();
  const bool added = IsMark(p.PenaltyAddedToPlay, 'Y');
  if (IsMark(p.DeclineBlocked, 'Y')) {
    SetMark(p.PenaltyDecision, 'A');
    // A forced foul that is added keeps a play that did not lose ground; any other forced foul
    // wipes the play.
    if (added && p.PlayYards >= 0) {
      SetMark(p.PlayStands, 'Y');
    } else {
      SetMark(p.PlayStands, 'N');
      p.PlayYards = 0;
    }
  }

  if (Accepted()) {
    g.TeamPenalties[g.DefenseTeam] += 1;
    g.TeamPenaltyYards[g.DefenseTeam] += std::labs(p.PenaltyYards);
    p.DrivePlays += 1;
    p.DriveYards += p.PenaltyYards;
    p.PuntReturnYardage = 0;
    p.PuntYardage = 0;
    SetMark(p.PenaltyEnforced, 'Y');
    SetMark(p.SafetyFlag, 'N');
    SetMark(p.TouchdownFlag, 'N');
    // The accepted foul cancels the fumble and the gain with it, so the offence keeps the ball.
    if (IsMark(p.FumbleResult, 'D')) {
      SetMark(p.FumbleResult, 'N');
      p.FumbleReturnYards = 0;
      p.PlayYards = 0;
    }
    if (IsMark(p.PassResult, 'I')) {
      SetMark(p.PlayStands, 'N');
      SetMark(p.PassResult, ' ');
    }
    // The play stands and the yards go on top, so the resets below must not touch its result.
    if (piling_on) return;
    if (!added) {
      p.PlayYards = 0;
      SetMark(p.PlayStands, 'N');
      SetMark(p.PassResult, ' ');
      SetMark(p.FumbleResult, 'N');
    } else if (p.PlayYards < 0) {
      // An added foul on a losing play is walked off from the snap, which matches the base used in
      // HalveDefensiveYards. The drive's play count goes back down by the one added above. When
      // DeclineBlocked was set, the loss is already 0 and this branch is not taken.
      SetMark(p.PlayStands, 'N');
      p.PlayYards = 0;
      SetMark(p.PassResult, 'N');
      SetMark(p.FumbleResult, 'N');
      p.DrivePlays -= 1;
    }
  } else if (Declined()) {
    SetMark(p.PenaltyAutoFirstDown, 'N');
    p.PenaltyYards = 0;
  }
}

void ReturnTeamPenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  const bool kickoff = p.PuntResult.empty();
  SetMark(p.DeclineBlocked, 'Y');
  SetMark(p.ReturnFoulFlag, 'Y');
  p.ReturnFoulSpot = 0;
  SetMark(p.PenaltyEnforced, 'N');
  SetMark(p.PlayStands, 'Y');
  p.PenaltyText = g.PlayKind == 5 ? p.OffLinemanText : p.DefLinemanText;
  // Where the foul happened.
  if (kickoff) {
    // Yards from the receiving side's own goal line. With the ball at 98, no play yards and a draw
    // of 3 this gives 5, which stays; anything above 10 is drawn afresh between 11 and 20.
    p.ReturnFoulSpot = p.PlayYards - g.BallSpot + 100 + RandomNumber(5);
    if (p.ReturnFoulSpot > 10) p.ReturnFoulSpot = 10 + RandomNumber(10);
  } else {
    // Places the foul somewhere along the return, and the return is cut back to that point.
    p.ReturnFoulSpot = Int(UniformDraw() * p.PuntReturnYardage);
    if (p.PuntReturnYardage > 0) p.PuntReturnYardage = p.ReturnFoulSpot;
  }
  if (p.ReturnFoulSpot < 0) p.ReturnFoulSpot = 0;
  p.PenaltyName = RandomNumber(10) <= 3 ? "Holding-Receiving Team" : "Illegal Block-Receiving Team";
  if (kickoff) {
    // Half the distance to the goal line, ties to the even number: a spot of 5 costs 2 yards and a
    // spot of 7 costs 4.
    p.PenaltyYards = -RoundHalfEven(p.ReturnFoulSpot / 2.0);
    g.BallSpot = 80 + RandomNumber(10);
  } else {
    p.PenaltyYards = 15;
    // Distance of the foul from the kicking side's goal line. From the 60, a 45-yard punt and a
    // foul 4 yards into the return give 40 + 45 - 4 = 81, so 19 yards are left and the foul costs
    // 10 instead of 15.
    const long v = 100 - g.BallSpot + p.PuntYardage - p.ReturnFoulSpot;
    if (v > 71) p.PenaltyYards = Int((100 - v) / 2.0 + 0.5);
  }
  // The receiving side is charged; the kicking side takes the foul unless it has the ball.
  AppendCulprit();
  ShowFoul();
  // Overwrites whatever the dialog answered. The decline applies when the fumble mark shows that
  // the kicking side came up with the ball: O on a punt, D on a kickoff.
  SetMark(p.PenaltyDecision, 'A');
  if (!kickoff && IsMark(p.FumbleResult, 'O')) SetMark(p.PenaltyDecision, 'D');
  if (kickoff && IsMark(p.FumbleResult, 'D')) SetMark(p.PenaltyDecision, 'D');
  // On a kickoff the receiving side already counts as the offence; on a punt it is still the
  // defence.
  const long charged = kickoff ? g.OffenseTeam : g.DefenseTeam;
  if (Accepted()) {
    if (kickoff) {
      p.PlayYards = RandomNumber(p.PlayYards);
      // The return is drawn again at no more than its old length, and anything above 5 is replaced
      // by 6 to 10.
      if (p.PlayYards > 5) p.PlayYards = 5 + RandomNumber(5);
      p.ReturnFoulSpot = 0;
    } else {
      p.PuntReturnYardage = p.ReturnFoulSpot;
    }
    SetMark(p.PenaltyEnforced, 'Y');
    SetMark(p.TouchdownFlag, 'N');
    g.TeamPenalties[charged] += 1;
    g.TeamPenaltyYards[charged] += std::labs(p.PenaltyYards);
    SetMark(p.FumbleResult, 'N');
    p.FumbleReturnYards = 0;
  } else {
    SetMark(p.PenaltyAutoFirstDown, 'N');
    p.PenaltyYards = 0;
  }
  if (g.BallSpot > 99) g.BallSpot = 99;
}

void DefensePreSnapPenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  SetMark(p.DeclineBlocked, 'Y');
  p.PenaltyText = RandomNumber(100) <= 5 ? p.LinebackerText : p.DefLinemanText;
  p.PenaltyName = "Defense Encroachment";
  p.PenaltyYards = PreSnapDefenceYards(g.BallSpot);
  AppendCulprit();
  ShowFoul();
  // Enforced at once: the ball moves before the snap.
  const long y = p.PenaltyYards;
  g.TeamPenalties[g.DefenseTeam] += 1;
  g.TeamPenaltyYards[g.DefenseTeam] += y;
  g.BallSpot -= y;
  if (g.BallSpot < 0) g.BallSpot = 0;
  g.YardsToGo -= y;
  // On third and 4 from the 40, 5 yards leave -1 to go, so it becomes first and 10 from the 35 and
  // counts as a first down by penalty.
  if (g.YardsToGo < 1) {
    g.Down = 1;
    g.YardsToGo = 10;
    g.TeamFirstDowns[g.OffenseTeam] += 1;
    s.slots.TeamMiscRec[g.OffenseTeam].PenaltyFirstDowns[3] =
        ClampInteger(static_cast<long>(s.slots.TeamMiscRec[g.OffenseTeam].PenaltyFirstDowns[3]) + 1);
  }
  // Goal to go: a fresh set of downs from the 6 needs 6 yards, not 10.
  if (g.YardsToGo > g.BallSpot) g.YardsToGo = g.BallSpot;
  p.DriveYards += y;
}

void OffensePreSnapPenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  const bool play_clock = s.settings.PrefsRec.UsePlayClock == 1;
  SetMark(p.DeclineBlocked, 'Y');
  {
    const long d = RandomNumber(100);
    if (d == 1)
      p.PenaltyText = p.CarrierName;
    else if (d <= 20)
      p.PenaltyText = p.ReceiverText;
    else
      p.PenaltyText = p.OffLinemanText;
  }
  auto false_start = [&](bool receiver_may_move) {
    p.PenaltyName = "Offense False Start";
    p.PenaltyText = p.OffLinemanText;
    if (receiver_may_move && OneIn(3)) p.PenaltyText = p.ReceiverText;
  };
  auto delay_of_game = [&] {
    p.PenaltyName = "Offense Delay Of Game";
    p.PenaltyText = "Team";
  };
  if (RandomNumber(10) <= 3) {
    if (IsMark(p.KeepFormationFlag, 'Y')) {
      false_start(true);
    } else {
      delay_of_game();
      // With the play clock in use, a drawn delay of game becomes a false start. The DELAY call
      // further down is tested later and has no such switch, so it can still give a delay.
      if (play_clock) false_start(false);
      const bool drawn = OneIn(20);
      if (s.slots.TeamRec[g.OffenseTeam].BaseYear >= 2006 && drawn) {
        p.PenaltyName = "Offense Snap Infraction";
        p.PenaltyText = ShortNameOf(OffensePlayerAt(9), g.OffenseTeam);
      }
    }
  } else {
    false_start(true);
  }
  // The pace rules overwrite the random pick above, including a snap infraction.
  const long pace = p.SidePace[g.OffenseTeam];
  if (pace == 1 || pace == 2) false_start(true);
  if (pace == 3 || pace == 4) {
    delay_of_game();
    if (play_clock) false_start(false);
  }
  if (s.call.OffensePlayType == "DELAY"sv) delay_of_game();
  if (IsMark(p.KeepFormationFlag, 'Y')) false_start(false);

  AppendCulprit();
  p.PenaltyYards = PreSnapOffenceYards(g.BallSpot);
  ShowFoul();
  // Enforced at once: the ball moves back before the snap.
  const long y = p.PenaltyYards;
  g.TeamPenalties[g.OffenseTeam] += 1;
  g.TeamPenaltyYards[g.OffenseTeam] += y;
  // The down is not touched: third and 4 from the 40 becomes third and 9 from the 45.
  g.BallSpot += y;
  g.YardsToGo += y;
  p.DriveYards -= y;
  SetMark(p.PenaltyOnPlay, 'N');
}

void KickOutOfBoundsPenalty() {
  auto& s = State();
  auto& p = s.play;
  auto& g = s.game;
  SetMark(p.DeclineBlocked, 'Y');
  p.PenaltyText = p.KickerName;
  p.PenaltyName = "Kick out of bounds";
  // No yards are walked off and BallSpot is left as it is; the kicking side is charged with the
  // foul and the receiving side starts a new series at first and 10.
  p.PenaltyYards = 0;
  AppendCulprit();
  ShowFoul();
  g.TeamPenalties[g.DefenseTeam] += 1;
  g.Down = 1;
  g.YardsToGo = 10;
  p.DriveYards = 0;
  SetMark(p.PenaltyOnPlay, 'N');
}

}  // namespace zentor
