/*
 * Turns a settled pass result into lines of commentary, choosing each wording by dice roll and by
 * the result already stored in the play state. The functions cover the coverage, the throw, a tip
 * or batted ball, and the catch, miss or interception, and they talk to each other through flags
 * in the narrative and league state. A flag set by one fragment silences or rewords later ones, so
 * the order of calls shapes the text. Coverage comes early because it stores the defender's name
 * that the outcome functions reuse. Some functions also leave a penalty code and line number in
 * the play state.
 */
#include "presentation/pass_fragments.h"

#include <string>

#include "engine/field_players.h"
#include "model/arith.h"
#include "presentation/narrative.h"

namespace zentor {
namespace {

using namespace narrative;

LeagueState& S() {
  return State();
}

// The intended receiver is held in the ball carrier's name for incomplete and intercepted passes
// too, so this is valid whatever the result.
const std::string& Target() {
  return Narr().BallCarrierName;
}

const std::string& Thrower() {
  return S().net.ThrowerName;
}

const std::string& Interceptor() {
  return S().play.PassDefenderName;
}

const std::string& Deflector() {
  return S().play.DeflectorName;
}

// The ball spot falls as the offence advances, so air yards are subtracted: from spot 30 a 12-yard
// throw is caught at 18. A throw longer than the spot gives a negative value, the same case
// InEndZone tests for.
long CatchSpot() {
  return S().game.BallSpot - S().play.PassAirYards;
}

void FlagAtCatch() {
  FlaggedSpot(CatchSpot());
}

bool Deflected() {
  return S().play.PassDeflected == 1;
}

bool Mismatch() {
  return S().play.PositionMismatch == "Y";
}

// Strictly greater: from spot 8 a throw of 9 air yards counts as in the end zone, one of exactly 8
// does not.
bool InEndZone() {
  return S().play.PassAirYards > S().game.BallSpot;
}

bool HomeDefends() {
  return Defence() == 2;
}

// A remark, contact or deep fragment has been told this play.
bool AnyFragment() {
  // These three flags are set by DescribeCoverageRemark, DescribeContactFragment and
  // DescribeDeepFragment. The outcome functions check them so that a rare extra remark is not
  // piled on top of one of those.
  const PlayState& p = S().play;
  return Narr().CoverageRemarkShown == 1 || S().net.PenaltyFragmentShown == 1 || p.DeepPassFragmentShown == 1;
}

// There is one slot for the code and one for its line, so each call overwrites the candidate
// before it. The order of the calls therefore decides which penalty survives.
void SetPenaltyCandidate(std::string_view code, long line) {
  PlayState& p = S().play;
  p.PenaltyCode = std::string(code);
  p.PenaltyTextLine = line;
}

// The interceptor's line of the batted-pass and interception fragments, by d10 (1..4) or d3.
void InterceptorLines(long k) {
  // Only the second wording depends on this: "and runs" is added when the return gained yards.
  // DescribeBattedPass passes 1 or 2, while DescribeInterception passes a d3 and can also reach
  // the last wording.
  const bool returned = S().play.InterceptionReturnYardage > 0;
  const std::string& man = Interceptor();
  if (k == 1) {
    Line(man + " makes the interception");
    Line("what a play");
  } else if (k == 2) {
    Line(man + (returned ? " picks it off and runs" : " picks it off"));
    Line("a turnover");
  } else {
    Line("intercepted by " + man + "!");
  }
}

}  // namespace

// Tells how closely the target is covered, by CoverageCloseness from 1 (open) to 4; other values
// add no coverage line. The defender's name is stored for later fragments, and CoverageTold stops
// DescribeTargetRemark from describing the coverage again. A fake field goal pass leaves before
// any of this is set.
void DescribeCoverage() {
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  if (IsCall(FakeFieldGoalPassCode)) return;
  n.CoverageTold = true;
  const long covering = p.CoveringDefender[p.BallCarrier];
  n.DefenderName = DefName(covering);
  const std::string& defender = n.DefenderName;

  switch (n.CoverageCloseness) {
    case 1: {
      const bool early = OneIn(30);
      if (early) {
        Line(defender + " is late getting there");
        FlagAtCatch();
      }
      Line(G(79));
      FlagAtCatch();
      // Compares the yards gained after the catch with 11 to 20. A 30-yard gain with 12 in the air
      // leaves 18, which passes when the d10 shows 7 or less.
      const bool runs = p.PlayYards - p.PassAirYards > 10 + D(10);
      if (runs) {
        if (early || n.TargetNamed) {
          Replace(Target() + " is all alone");
          // TargetNamed being true lets later fragments use the target's name. It is cleared here
          // because the name has just been spoken, so DescribeCompletion then says only "complete"
          // or "it's caught".
          n.TargetNamed = false;
        } else {
          Replace(D(5) == 1 ? G(80) : std::string("nobody near him"));
        }
      }
      // Tested after the long-run wording, so for a catch in the end zone this replacement comes
      // last.
      if (InEndZone()) {
        if (early) {
          Replace(Target() + " is all alone");
        } else {
          Replace(By(D(10), {{2, "open in the end zone"},
                             {3, "nobody covering him in the end zone"},
                             {10, "wide open in the end zone"}}));
        }
      }
      break;
    }
    case 2: {
      Line(D(10) <= 2 ? "good coverage by " + defender : G(149) + " " + defender);
      if (s.call.CoverageScheme == ManCoverageCode) {
        // Both dice are rolled before the test, so neither depends on the defender. The rating
        // needed is 5 to 10: a PassDefense of 7 is enough when the d6 shows 3 or less. The check
        // on covering keeps the lookup from running when no defender is assigned.
        const bool chance = OneIn(2);
        const long needed = 4 + D(6);
        const bool good = covering > 0 && BioOf(covering, Defence()).PassDefense >= needed;
        if (chance && good) {
          Replace(G(81));
          if (OneIn(2)) Replace("step for step with " + defender);
        }
      }
      // A blitzing defender was not with his man, so this follows the man-coverage praise and
      // replaces it. The end-zone wording comes after both.
      if (covering > 0 && s.call.PlayerDefenderPick[covering] == 1) Replace("his man blitzed");
      if (InEndZone()) Replace(D(10) <= 5 ? "tight coverage in the end zone" : "covered in the end zone");
      FlagAtCatch();
      break;
    }
    case 3:
      Line(D(10) == 1 ? std::string("they've got a man on him") : G(82));
      if (InEndZone())
        Replace(D(10) <= 5 ? "shadowed into the end zone" : "covered man to man in the end zone");
      FlagAtCatch();
      break;
    case 4:
      Line(G(175));
      FlagAtCatch();
      break;
    default:
      break;
  }
  // Stands outside the switch, so these deep calls get the line at any closeness, including values
  // with no coverage text.
  if (IsCallIn({"BOMB", "HAILMARY", FleaFlickerCode})) Line("the ball is coming down");
}

void DescribeMismatch() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const long k = D(10);
  if (k == 1) {
    Line(G(83) + " " + Thrower());
  } else if (k == 2) {
    Line(G(7));
  } else {
    Line("he was looking for someone else");
  }
  // Interceptions skip both the roll and the remark. Otherwise the route excuse needs a 1 in 5
  // roll, an OUT modifier, a down other than fourth and a pass that is not a quick one.
  if (p.PassResult != "I") {
    const bool chance = OneIn(5);
    if (chance && s.game.Down != 4 && !IsQuickPass() && s.call.PassModifier == "OUT") {
      Replace(D(10) <= 5 ? "the receiver broke it off" : "they weren't on the same page");
    }
  }
  FlagAtCatch();
}

// Names the player who touched the ball. The d20 weights the wordings: 12 to 18 gives "deflected
// by", seven chances in twenty, while 1 gives the false call below.
void DescribeDeflection() {
  const PlayState& p = S().play;
  const std::string& man = Deflector();
  const long k = D(20);
  if (k == 1) {
    if (p.PassResult == "C") {
      Line("off the hands of " + man);
    } else {
      // A false call: "complete" is announced, then taken back and the deflection told. It is used
      // only when the pass was not caught, since otherwise the retraction would contradict the
      // result.
      Line("complete");
      Line(By(D(10), {{1, "no wait"}, {2, "hold on"}, {10, "wait a second"}}));
      const long m = D(3);
      if (m == 1) {
        Line(man + " knocks it loose");
      } else if (m == 2) {
        Line(man + " breaks it up");
      } else {
        Line("knocked away by " + man + "!");
      }
      // The retraction already tells the whole incompletion, so the extra tip remark is skipped.
      // An interception carries on to it.
      if (p.PassResult == "X") return;
    }
  } else if (k <= 5) {
    Line(man + " " + G(85));
  } else if (k <= 9) {
    Line(G(19) + " " + man);
  } else if (k <= 11) {
    Line("tipped by " + man);
  } else if (k <= 18) {
    Line("deflected by " + man);
  } else {
    Line("batted by " + man);
  }
  // The chance of a second tip remark depends on the result: 1 in 100 for a catch, 1 in 5 for an
  // interception and 1 in 30 for an incompletion. Half of these add a line and half replace one.
  long odds = 100;
  if (p.PassResult == "I") odds = 5;
  if (p.PassResult == "X") odds = 30;
  if (OneIn(odds)) {
    if (D(2) == 1) {
      Line(By(D(10), {{2, "it's up in the air"}, {3, "the ball is loose"}, {10, "it flutters"}}));
    } else {
      const long m = D(4);
      if (m == 1) {
        Replace(man + " gets a finger on it");
      } else if (m == 2) {
        Replace(man + " tips it");
      } else if (m == 3) {
        Replace("it's tipped by " + man);
      } else {
        Replace(man + " got a hand in there");
      }
    }
  }
}

void DescribeThrowRemark() {
  const long k = D(5);
  if (k == 1) {
    Line("a great throw by " + Thrower());
  } else if (k == 2) {
    Line(G(86));
  } else {
    Line("right on target");
  }
  // Praise for the throw clears the mismatch for the rest of the play. DescribeCompletion and
  // DescribeIncompletion read that flag for penalties and contact, so calling this after them
  // would change their results.
  S().play.PositionMismatch = "N";
}

// Tells a pass hit near the line from start to finish: the stored throw line, the defender's hand,
// then the interception, catch or fall. It covers the outcome itself and calls none of the
// separate outcome functions.
void DescribeBattedPass() {
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  const std::string& defender = p.PassTextDefender;
  Line(n.ThrowLineText);
  const long k = D(10);
  if (k == 1 || k >= 7) {
    Line(defender + " " + G(76));
  } else if (k == 2) {
    Line(G(77) + " " + defender);
  } else if (k == 3 || k == 6) {
    Line("batted down by " + defender);
  } else {
    Line(defender + " knocks it down at the line");
  }
  // The flagged spot lies 3 to 10 yards ahead of the ball, not at the catch: from spot 40 it falls
  // between 37 and 30.
  FlaggedSpot(s.game.BallSpot - (2 + D(8)));
  const bool loose = p.PassResult != "C" && p.PassResult != "I";
  // The roll is made only for a ball neither caught nor intercepted. The two batted-pass calls
  // take the alternative wording whatever the result.
  const bool chance = loose && OneIn(3);
  if (chance || IsCallIn({BattedPassPlayCode, BattedPassQbCode})) {
    Replace(By(D(6), {{1, "it's batted up in the air by " + defender},
                      {2, defender + " gets a hand up"},
                      {3, "knocked up by " + defender},
                      {4, defender + " tips it at the line"},
                      {5, "it bounces off " + defender},
                      {6, "swatted by " + defender}}));
  }
  if (p.PassResult == "I") {
    const long m = D(10);
    if (m == 1) {
      Line(Interceptor() + " " + G(89) + "!");
    } else if (m == 2) {
      Line(G(15) + " " + Interceptor() + "!");
    } else if (m <= 4) {
      // Rolls 3 and 4 become 1 and 2, the first two wordings of InterceptorLines.
      InterceptorLines(m - 2);
    } else {
      Line("caught by " + Interceptor() + "!");
    }
    if (HomeDefends()) Sound(6);
    if (OneIn(20)) {
      Replace(Target() + " and " + n.DefenderName + " both go for it");
      Line("it's caught by " + Interceptor());
    }
    FlagAtCatch();
  } else if (p.PassResult == "C") {
    const long m = D(10);
    if (m == 1) {
      Line(G(8) + " " + Target());
    } else if (m == 2) {
      Line("caught by " + Target() + "!");
    } else if (m <= 6) {
      Line("it comes down to " + Target());
    } else {
      Line(Target() + " grabs it");
    }
    // When the carom was the called play, its own wording replaces the general catch line. With
    // the passer call, the target is the passer himself.
    if (IsCall(BattedPassPlayCode)) {
      Replace(Target() + " catches the carom");
      Line("what luck");
    } else if (IsCall(BattedPassQbCode)) {
      Replace("it's caught by the passer " + Target() + "!");
    }
  } else {
    Line("it falls incomplete");
    if (IsCallIn({BattedPassPlayCode, BattedPassQbCode})) {
      Line("nobody could get to it");
      Line("the pass falls to the turf");
    }
    FlagAtCatch();
  }
}

// Order matters here: penalty candidates record the current line count before any catch line is
// added, contact may set flags, and the coverage remark reads those flags. The catch wording then
// reacts to whatever was told.
void DescribeCompletion() {
  LeagueState& s = S();
  PlayState& p = s.play;
  Narrative& n = Narr();

  // 1. Penalty candidates, the last that applies counts.
  {
    const bool a = D(5) == 1;
    // Longer throws are likelier to qualify: 7 air yards beat a d12 on rolls 1 to 6, and 13 or
    // more beat it every time. Both dice are rolled even if the other conditions fail.
    const bool b = p.PassAirYards > D(12);
    if (a && !Deflected() && b && !Mismatch() && p.ShortOutcomeFragmentShown != 1) {
      SetPenaltyCandidate("DEF-INTERFERENCE", Count());
    }
    const bool c = D(10) == 1;
    if (c && !Mismatch()) {
      long line = Count();
      // Offensive interference may point to an earlier line: with a count of 8, the candidate
      // lands on 8, 7 or 6.
      if (OneIn(2)) line = Count() - D(2);
      SetPenaltyCandidate("OFF-INTERFERENCE", line);
    }
    const bool d = D(5) == 1;
    const bool e = p.PassAirYards > D(15);
    if (d && e) SetPenaltyCandidate("OFF-INTERFERENCE", Count() - D(2));
  }

  // 2. Contact.
  {
    // Starts at 1 in 50. A receiver remark forces contact, and a mismatch or deflection adds
    // another chance. A throw remark is checked last because it overrules them all.
    bool contact = OneIn(50);
    if (n.ReceiverRemark == 1) contact = true;
    if (Mismatch() && OneIn(20)) contact = true;
    if (Deflected() && OneIn(10)) contact = true;
    if (n.ThrowRemark) contact = false;
    if (contact) {
      const bool a = D(4) == 1;
      // Contact still needs a 1 in 4 roll or yards after the catch above a d3. With 4 or more such
      // yards it goes through every time.
      const bool b = p.PlayYards - p.PassAirYards > D(3);
      if (a || b) DescribeContactFragment();
    }
  }

  // 3, 4.
  DescribeCoverageRemark();
  if (n.TargetNamed) {
    const long k = D(10);
    if (k <= 2) {
      Line("complete to " + Target());
    } else if (k <= 4) {
      Line(Target() + " makes the catch");
    } else {
      Line("caught by " + Target());
    }
  } else {
    Line(D(10) == 1 ? std::string("it's caught") : std::string("complete"));
  }
  // The catch is reworded to answer what came before: "caught anyway" after a coverage remark, "he
  // holds on!" and the like after contact or a deep reach.
  if (n.CoverageRemarkShown == 1) {
    Replace(D(10) <= 5 ? "but he makes the catch" : "caught anyway");
  } else if (s.net.PenaltyFragmentShown == 1 || p.DeepPassFragmentShown == 1) {
    const long k = D(10);
    if (k <= 4) {
      Replace(By(
          k,
          {{1, "he holds on!"}, {2, "he hangs on"}, {3, "and he's got it"}, {4, "he comes down with it"}}));
    } else if (k == 5) {
      Replace(Target() + " " + G(87));
    } else if (k == 6) {
      Replace(G(8) + " " + Target() + "!");
    } else {
      Replace("what a catch");
    }
  }
  if (Deflected() || Mismatch()) Append("!");

  // 5. An exclamation, or else a catch remark.
  const bool quiet = n.CoverageCloseness > 1 && !AnyFragment();
  // The roll stands before the quiet test, so it is made on every completion. The two flags set
  // below differ in effect: ExclamationTold is read by DescribeInterception, CatchRemarkTold also
  // by DescribeTargetRemark.
  if (OneIn(50) && quiet) {
    Replace(Target() + " and " + n.DefenderName + " go up for it");
    Line(OneIn(2) ? Target() + " comes down with it" : "and it's caught by " + Target());
    n.ExclamationTold = true;
  } else if (OneIn(50) && quiet) {
    Replace(D(10) <= 3 ? Target() + " bobbles it" : G(88));
    Line("and hangs on");
    n.CatchRemarkTold = true;
  }
}

void DescribeIncompletion() {
  LeagueState& s = S();
  PlayState& p = s.play;
  Narrative& n = Narr();

  // 1. Penalty candidates.
  {
    const bool a = D(3) == 1;
    const bool b = p.PassAirYards > D(7);
    // Holding points 1 to 3 lines back, before the ball arrived. The interference test below runs
    // later and overwrites it when both apply.
    if (a && b) SetPenaltyCandidate("DEF-HOLDING", Count() - D(3));
    const bool c = D(3) <= 2;
    const bool d = p.PassAirYards > D(12);
    if (c && !Deflected() && d && !Mismatch() && p.ShortOutcomeFragmentShown != 1) {
      SetPenaltyCandidate("DEF-INTERFERENCE", Count());
    }
  }

  // 2. Contact.
  {
    bool contact = OneIn(5);
    if (n.ReceiverRemark != 1 && OneIn(10)) contact = true;
    if ((Mismatch() || Deflected()) && OneIn(10)) contact = true;
    // Checked last so that it cancels every earlier chance: a drop is the receiver's own doing and
    // gets no contact story.
    if (p.ShortOutcomeFragmentShown == 1 || p.DroppedPass == "Y") contact = false;
    if (contact) {
      if (D(2) == 2) {
        DescribeDeepFragment();
      } else {
        DescribeContactFragment();
      }
      Line(By(D(6), {{1, "no call"},
                     {2, "they let them play"},
                     {3, "no flag"},
                     {4, "the officials say nothing"},
                     {5, "clean play"},
                     {6, "nothing called"}}));
    }
  }

  // 3, 4.
  DescribeCoverageRemark();
  // A drop is told by name or as "he", depending on TargetNamed. The juggling and bobbling
  // wordings set CatchRemarkTold, which calls for a closing line saying the ball got away.
  if (p.DroppedPass == "Y") {
    if (n.TargetNamed) {
      const long k = D(10);
      if (k == 1) {
        Line(Target() + " " + G(90));
      } else if (k == 2) {
        Line("it goes right through the hands of " + Target());
      } else if (k <= 4) {
        Line("dropped by " + Target());
      } else if (k == 5) {
        Line("it bounces off " + Target());
      } else if (k <= 7) {
        Line(Target() + " juggles it");
        n.CatchRemarkTold = true;
      } else {
        Line(Target() + " drops it");
      }
    } else {
      const long k = D(10);
      if (k <= 2) {
        Line("he drops it");
      } else if (k == 3) {
        Line("it slips through his hands");
      } else if (k <= 6) {
        Line(G(88));
        n.CatchRemarkTold = true;
      } else {
        Line(G(18));
      }
    }
    // Cleared on either branch, so fragments after the drop do not use the name again.
    n.TargetNamed = false;
    if (n.CatchRemarkTold) {
      Line(By(D(6), {{1, "and he can't hold it"},
                     {2, "it's on the ground"},
                     {3, "he couldn't control it"},
                     {4, "the ball pops loose"},
                     {5, "it falls away"},
                     {6, "and it's dropped"}}));
    }
  }

  // 5.
  {
    const long k = D(10);
    if (k == 1) {
      Line("no good");
    } else if (k <= 3) {
      Line(G(176));
    } else if (k == 4) {
      Line("the pass falls incomplete");
    } else {
      Line("incomplete");
    }
  }

  // 6.
  if (OneIn(100) && n.CoverageCloseness > 1 && !AnyFragment() && p.DroppedPass != "Y") {
    // This takes the place of the "incomplete" wording just told, so the closing line has to state
    // the incompletion again.
    Replace(Target() + " and " + n.DefenderName + " tangle");
    Line(OneIn(2) ? n.DefenderName + " was all over him" : "good defense by " + n.DefenderName);
    Line("the pass falls incomplete");
  }
}

void DescribeInterception() {
  Narrative& n = Narr();
  // Worked out once, before anything is told here, and used for both rare remarks. The first sets
  // CatchRemarkTold, which rules out the second, so at most one of them appears.
  const bool quiet = n.CoverageCloseness > 1 && !AnyFragment();
  if (OneIn(100) && n.ReceiverRemark != 1 && quiet && !n.ExclamationTold) {
    Line(Target() + " can't get to it");
    n.CatchRemarkTold = true;
  }
  const long k = D(10);
  if (k == 1) {
    Line("picked off by " + Interceptor() + "!");
  } else if (k == 2) {
    Line(Interceptor() + " " + G(89) + "!");
  } else if (k == 3) {
    Line(G(15) + " " + Interceptor() + "!");
  } else if (k == 4) {
    InterceptorLines(D(3));
  } else {
    // Rolls 5 to 10, six in ten, use this plain wording.
    Line("intercepted by " + Interceptor() + "!");
  }
  if (OneIn(20) && quiet && !n.CatchRemarkTold) {
    Replace(Target() + " and " + Interceptor() + " both go for it");
    Line(OneIn(2) ? Interceptor() + " comes down with it" : "it's caught by " + Interceptor());
    Line("a turnover");
  }
}

void DescribeContactFragment() {
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  // Leaves before the flag is set, so a suppressed fragment does not silence the coverage or
  // target remarks.
  if (n.ThrowRemark || p.ShortOutcomeFragmentShown == 1) return;
  s.net.PenaltyFragmentShown = 1;
  const bool chance = D(2) == 1;
  if (chance || Deflected()) Line(D(10) == 1 ? "there's contact" : "they're both going for the ball");
  // A deflection brings the name back even if it was already spoken, since the text has meanwhile
  // turned to the defender.
  if (Deflected()) n.TargetNamed = true;
  const long k = D(10);
  if (n.TargetNamed) {
    Line(Target() +
         std::string(
             By(k, {{1, " gets bumped"}, {2, " is held"}, {3, " gets tangled up"}, {10, " fights for it"}})));
  } else {
    Line(By(k, {{1, "he's hit as the ball arrives"},
                {2, "a collision"},
                {3, "hand fighting"},
                {10, "a lot of contact"}}));
  }
}

void DescribeDeepFragment() {
  LeagueState& s = S();
  PlayState& p = s.play;
  Narrative& n = Narr();
  if (n.ThrowRemark || p.ShortOutcomeFragmentShown == 1) return;
  // Silences DescribeCoverageRemark and DescribeTargetRemark, and makes DescribeCompletion choose
  // an excited catch wording.
  p.DeepPassFragmentShown = 1;
  const bool chance = D(2) == 1;
  if (chance || Deflected()) {
    Line(D(10) <= 5 ? "it's a long throw" : "he's racing for it");
    // Only these long calls can get the jump ball or the step on the defender. If the name is used
    // for the reach, it is cleared so that the final line says "he", unless a deflection turns it
    // back on.
    if (IsCallIn({"LONG", "BOMB", "HAILMARY"})) {
      if (OneIn(5)) Replace("it's a jump ball");
      if (OneIn(2)) {
        Replace("he's got a step");
        if (n.TargetNamed) {
          Line(Target() + " reaches for it");
          n.TargetNamed = false;
        } else {
          Line("he reaches for it");
        }
      }
    }
  }
  if (Deflected()) n.TargetNamed = true;
  const long k = D(10);
  if (n.TargetNamed) {
    Line(Target() + (k <= 2 ? " stretches out" : " dives for it"));
  } else {
    Line(k <= 2 ? "he stretches out" : "he dives for it");
  }
}

void DescribeCoverageRemark() {
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  const bool complete = p.PassResult == "C";
  // With no target the count stays 0, which avoids a lookup for player 0.
  const long receptions = p.BallCarrier > 0 ? StatsOf(p.BallCarrier, Offence(), 1).Receptions : 0;
  const bool missQuiet = D(10) <= 7;
  const bool catchQuiet = D(10) <= 9;
  const bool runs = p.PlayYards - p.PassAirYards > 3 + D(3);
  // Makes praise of the defender likelier against a proven receiver: 50 receptions pass on half of
  // the rolls. With 0 receptions this is true every time, so a completion to him never gets the
  // remark.
  const bool fewCatches = receptions < D(100);
  const bool third = D(3) <= 2;
  bool silent = false;
  if ((p.PassResult == "X" || p.PassResult == "I") && missQuiet) silent = true;
  // A completion must escape all four tests. With 50 receptions and no yards after the catch that
  // is 1/10 times 1/2 times 1/3, or 1 in 60, before the other silencers; an incompletion has 3 in
  // 10.
  if (complete && (catchQuiet || runs || fewCatches || third)) silent = true;
  if (n.TargetNamed || Deflected() || p.DeepPassFragmentShown == 1 || s.net.PenaltyFragmentShown == 1)
    silent = true;
  if (Mismatch() || p.PassResult == "I") silent = true;
  if (silent) return;

  const std::string& defender = n.DefenderName;
  const long k = D(10);
  if (k == 1) {
    Line("tight coverage by " + defender);
  } else if (k == 2) {
    Line(defender + " is right there");
  } else {
    Line("good coverage from " + defender);
  }
  // DescribeCompletion calls this function just before its catch line and reads the flag to say
  // "but he makes the catch".
  n.CoverageRemarkShown = 1;
  if (p.PassResult == "X") {
    const bool a = D(3) <= 2;
    const bool b = p.PassAirYards > D(7);
    // Count() is read after the remark was added, so the candidate belongs to that line. It
    // overwrites one chosen earlier in the outcome function.
    if (a && b) SetPenaltyCandidate("DEF-INTERFERENCE", Count());
  } else if (complete && OneIn(5)) {
    SetPenaltyCandidate("DEF-INTERFERENCE", Count());
  }
}

void DescribeTargetRemark() {
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  // Stays silent when the target has already figured in a contact, reach, bobble or drop, or when
  // the ball was intercepted.
  if (s.net.PenaltyFragmentShown == 1 || p.DeepPassFragmentShown == 1 || n.CatchRemarkTold ||
      p.DroppedPass == "Y" || p.PassResult == "I") {
    return;
  }
  const long k = D(10);
  if (k == 1) {
    Line(Target() + " was the target");
  } else if (k == 2) {
    Line("intended for " + Target());
  } else if (k == 3) {
    Line("it was meant for " + Target());
  } else if (k == 4) {
    Line(Target() + " was open");
  } else {
    Line("the pass was for " + Target());
  }
  const long covering = p.CoveringDefender[p.BallCarrier];
  // Nothing about coverage is added if DescribeCoverage already spoke or the assigned defender was
  // sent on a blitz.
  if (n.CoverageTold || (covering > 0 && s.call.PlayerDefenderPick[covering] == 1)) return;
  const std::string& defender = n.DefenderName;
  Line(D(10) <= 2 ? "covered by " + defender : defender + " was with him");
  // Needs a rating of 6 to 10: a PassDefense of 8 earns "great coverage" when the d5 shows 3 or
  // less.
  const long needed = 5 + D(5);
  if (covering > 0 && BioOf(covering, Defence()).PassDefense >= needed)
    Replace("great coverage by " + defender);
}

void DescribePassWaiting() {
  const PlayState& p = S().play;
  const long k = D(10);
  if (k == 1) {
    Line("he's waiting");
  } else if (k == 2) {
    Line("looking for a receiver");
  } else if (k == 3) {
    Line(Thrower() + " looks downfield");
  } else if (k == 4) {
    Line(Thrower() + " is taking his time");
  } else if (k == 5) {
    Line(Thrower() + " surveys the field");
  } else {
    Line(G(28));
  }
  // A second waiting line is likelier before a completion, 1 in 15 against 1 in 50. Only the roll
  // for the actual result is made.
  const bool chance = p.PassResult == "C" ? OneIn(15) : OneIn(50);
  if (chance) {
    const long m = D(10);
    Line(m <= 3 ? G(72) : m == 4 ? std::string("still waiting") : std::string("waiting"));
  }
}

}  // namespace zentor
