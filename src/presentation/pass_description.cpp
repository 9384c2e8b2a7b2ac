/*
 * Tells a pass play as lines of play text, choosing among wordings by random draws.
 * DescribePassPlay leads: route wording, play action, drop back, pressure and a possible scramble,
 * after which a sack ends the telling and anything else goes on to the throw and, if caught, the
 * run. The result is read from PlayState, while wording choices travel between the steps in the
 * shared Narrative, so the steps depend on their order. The telling also writes back: it clears
 * routes, trims air yards and in a rare case replaces the whole result with a tipped pass. Each
 * draw uses up a random number, so adding, dropping or moving one changes the draws that follow
 * it.
 */
#include "presentation/pass_description.h"

#include <cstdlib>
#include <string>

#include "engine/field_players.h"
#include "model/arith.h"
#include "presentation/narrative.h"
#include "presentation/pass_fragments.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using namespace narrative;

LeagueState& S() {
  return State();
}

const std::string& Thrower() {
  return S().net.ThrowerName;
}

const std::string& Route() {
  return S().call.PassModifier;
}

bool RouteIs(std::string_view route) {
  return S().call.PassModifier == route;
}

bool IsBattedCall() {
  return IsCallIn({BattedPassPlayCode, BattedPassQbCode});
}

// The spot where the ball was caught.
long CatchSpot() {
  // From 60 with 15 air yards the catch is at 45. The value turns negative when the ball is caught
  // beyond the goal line.
  return S().game.BallSpot - S().play.PassAirYards;
}

// --- the route and the target ---

void SetRouteWording() {
  LeagueState& s = S();
  Narrative& n = Narr();
  const std::string route = Route();
  std::string w;
  if (route == CornerFadeRoute) {
    w = OneIn(3) ? "to the corner of the end zone" : "on a fade";
  } else if (route == ShovelRoute) {
    w = "on a shovel pass";
  } else if (route == FlatRoute) {
    w = "in the flat";
  } else if (route == FlyRoute) {
    w = "on a fly pattern";
  } else if (route == PostRoute) {
    w = OneIn(3) ? "deep over the middle" : "on a post pattern";
  } else if (route == SlantRoute) {
    w = "on a slant";
  } else if (route == IsolateRoute) {
    w = "isolated on the outside";
  } else if (route == SeamRoute) {
    w = "up the seam";
  } else if (route == StraightRoute) {
    w = "straight downfield";
  } else if (route == "OUT" || route == HookAndLadderRoute) {
    w = By(D(10),
           {{2, "on an out"}, {4, "toward the sideline"}, {6, "on a quick out"}, {10, "to the sideline"}});
  } else if (route == CrossRoute || route == InsideSpreadCode) {
    w = By(D(10), {{3, "on a crossing route"},
                   {4, "over the middle"},
                   {5, "across the field"},
                   {10, "crossing the middle"}});
  } else if (route == HitchRoute) {
    // One draw serves both levels: up to 3 takes the phrase of group 169, 4 is the hitch, 5 the
    // curl, and anything higher the buttonhook.
    const long k = D(10);
    if (k <= 3) {
      w = G(169);
    } else {
      w = By(k, {{4, "on a hitch"}, {5, "on a curl"}, {10, "on a buttonhook"}});
    }
  }
  // The wording is stored before the route itself is altered. For quick passes, screens and the
  // fake field goal the route is then blank, so every later RouteIs test fails for them, including
  // the hook-and-ladder lateral in DescribePassThrow.
  n.RouteWording = w;
  if (IsQuickPass() || IsCallIn({"SCREEN", FakeFieldGoalPassCode})) s.call.PassModifier.clear();
  if (IsCall(FleaFlickerCode)) s.call.PassModifier = FleaFlickerRoute;
}

// The wording of where the ball is going, by the call and the route; a few take two lines.
void SetTargetWording() {
  Narrative& n = Narr();
  // An unknown route leaves this empty. The stray blank that results in the texts below is removed
  // when Line tidies them.
  const std::string& rw = n.RouteWording;
  std::string w, second;
  if (IsCall("SHORT")) {
    if (RouteIs(ShovelRoute)) {
      w = "shovel pass";
    } else if (RouteIs(FlatRoute)) {
      w = By(D(10),
             {{3, "dumps it in the flat"}, {5, "quick pass to the flat"}, {10, "short pass to the flat"}});
    } else if (RouteIs(CrossRoute)) {
      w = (D(10) <= 5 ? "short pass " : "quick throw ") + rw;
    } else {
      w = Lower(G(173)) + " " + rw;
    }
  } else if (IsCall("SCREEN")) {
    // The same draw decides for all three position classes, so a change to one branch does not
    // shift later draws.
    const bool first = D(10) <= 2;
    const std::string& pos = n.OffPosition;
    if (pos == "RB") {
      w = first ? "screen pass" : "swing pass";
    } else if (pos == "TE") {
      w = first ? "tight end screen" : "dump off";
    } else {
      w = first ? "bubble screen" : "quick screen";
    }
  } else if (IsCall("MEDIUM")) {
    if (RouteIs(CornerFadeRoute)) {
      const long k = D(10);
      w = k == 4 || k == 5 ? "lofts it to the corner" : k == 6 ? "fade pattern" : "throws to the back corner";
    } else if (RouteIs(CrossRoute)) {
      const long k = D(10);
      if (k <= 5) {
        w = "over the middle";
      } else if (k <= 7) {
        w = "looking " + rw;
      } else {
        w = "throwing " + rw;
      }
    } else {
      w = "throws " + rw;
      // The turned-round order replaces the line just built, about once in seven.
      if (OneIn(7)) w = rw + " he throws";
    }
  } else if (IsCall("LONG")) {
    if (RouteIs(CrossRoute)) {
      const long k = D(10);
      if (k <= 2) {
        w = "deep across the middle";
      } else if (k <= 4) {
        w = "goes long " + rw;
      } else if (k <= 6) {
        w = "a long pass over the middle";
      } else {
        w = "deep crossing pattern";
      }
    } else {
      w = G(174) + " " + rw;
    }
  } else if (IsCall("BOMB")) {
    if (RouteIs(PostRoute)) {
      w = By(D(10), {{1, "long bomb down the middle"}, {2, "deep post"}, {10, "goes deep on the post"}});
    } else {
      const long k = D(10);
      if (k == 1) {
        w = "the long bomb";
      } else if (k == 2) {
        w = "goes for it all";
      } else if (k == 3) {
        w = "he lets it fly";
        second = "it's a long one";
      } else {
        w = "goes deep";
      }
    }
  } else if (IsCall("HAILMARY")) {
    w = G(188);
  } else if (IsQuickPass()) {
    w = By(D(10), {{1, "dumps it off"},
                   {2, "checks down"},
                   {3, "quick toss"},
                   {7, "dumps it"},
                   {10, "a short dump off"}});
    // For a wide receiver a second draw replaces the wording chosen above; the first draw has been
    // used up all the same.
    if (n.OffPosition == "WR")
      w = By(D(10), {{2, "quick throw"}, {3, "a quick hitch"}, {10, "a quick pass"}});
  } else if (IsCallIn({TippedPassCode, FakeFieldGoalPassCode}) || IsBattedCall()) {
    // With no wording, ThrowLines still adds " to " and the receiver's name, and tidying drops the
    // leading blank, which leaves "to" and the name.
    w.clear();
  } else {
    w = "throws";
  }
  n.TargetWording = w;
  n.TargetSecondLine = second;
}

void TargetWordingLine() {
  const Narrative& n = Narr();
  Line(n.TargetWording);
  if (!n.TargetSecondLine.empty()) Line(n.TargetSecondLine);
}

// --- DescribePassThrow's steps ---

void DrawCloseness() {
  // Works by overriding: the pass result proposes a value, the type of call may wipe it, and the
  // later tests have the last word. A completed medium pass may start as 1, fall to 0 on a draw of
  // 5 or less, and still end as 4 if the target was doubled.
  LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  long c = 0;
  if (p.PassResult == "C") {
    c = OneIn(5) ? 2 : 1;
  } else if (p.PassResult == "X" || p.PassResult == "I") {
    c = OneIn(20) ? 1 : 2;
  }
  // The shorter the call, the more often closeness goes untold: nine draws in ten for screens and
  // short passes, five for medium and quick passes, two for long ones, three for the remaining
  // calls.
  if (IsCallIn({"SCREEN", "SHORT"})) {
    if (D(10) <= 9) c = 0;
  } else if (IsCall("MEDIUM") || IsQuickPass()) {
    if (D(10) <= 5) c = 0;
  } else if (IsCallIn({"LONG", "BOMB"})) {
    if (D(10) <= 2) c = 0;
  } else if (!IsBattedCall()) {
    if (D(10) <= 3) c = 0;
  }
  if (p.DroppedPass == "Y" && OneIn(5)) c = 1;
  // The zero test matters because an empty pick could otherwise equal a missing target. Doubling
  // is tested after the picks and so wins over them.
  const long target = p.BallCarrier;
  if (target != 0 && (p.DefenderPicks[1] == target || p.DefenderPicks[2] == target)) c = 3;
  if (target != 0 && s.call.DoubledReceiver == target) c = 4;
  // Comes last, so a sack or a batted ball never carries a coverage remark, whatever was set
  // above.
  if (p.PassResult == "K" || p.BattedPass == "Y") c = 0;
  n.CoverageCloseness = c;
}

// Needs CoverageCloseness, so DrawCloseness has to run first. A remark is likelier on a tightly
// covered catch, one in three against one in fifteen.
void DrawThrowRemark() {
  const PlayState& p = S().play;
  Narrative& n = Narr();
  bool remark = false;
  if (p.PassResult == "C") {
    remark = n.CoverageCloseness == 2 ? OneIn(3) : OneIn(15);
  } else if ((p.PassResult == "X" || p.PassResult == "I") && p.DroppedPass != "Y") {
    remark = OneIn(7);
  }
  // These tests can only take the remark away. Because && stops early, the draw is made only when
  // the call matches.
  if (IsCall("SCREEN")) remark = false;
  if (IsCall("SHORT") && D(20) <= 19) remark = false;
  if (IsCall("MEDIUM") && D(20) <= 12) remark = false;
  if (IsCall("LONG") && D(20) <= 6) remark = false;
  if (p.PassDeflected == 1 || p.BattedPass == "Y" || p.PositionMismatch == "Y") remark = false;
  n.ThrowRemark = remark;
}

void SetThrowLine() {
  Narrative& n = Narr();
  const long k = D(10);
  std::string t;
  if (k <= 4) {
    t = Thrower() + " " + G(74);
  } else if (k == 7) {
    t = G(75) + " " + Thrower();
  } else {
    t = Thrower() + " throws";
  }
  // Count is the number of lines told so far, so a play with five or fewer gets one of the two
  // short wordings in place of the one drawn above. The screen wording then overrides both.
  if (Count() <= 5) t = D(10) <= 3 ? Thrower() + " lets it go" : Thrower() + " passes";
  if (IsCall("SCREEN")) t = Thrower() + " sets up the screen";
  n.ThrowLineText = t;
}

void DrawReceiverRemark() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  Narrative& n = Narr();
  // The receiver's own record makes the remark likelier: with 60 receptions the third test passes
  // on a draw below 60. No carrier counts as zero receptions.
  const long receptions = p.BallCarrier > 0 ? StatsOf(p.BallCarrier, Offence(), 1).Receptions : 0;
  // The four draws are taken into variables so that all of them are made; inside one && expression
  // a failed test would skip the rest and shift every later draw.
  const bool a = D(3) == 1;
  const bool b = p.PassAirYards > D(20);
  const bool c = receptions > D(100);
  const bool d = D(10) == 1;
  n.ReceiverRemark = (a && b && c) || d ? 1 : 0;
  if (p.BattedPass == "Y") n.ReceiverRemark = 0;
  if (p.PositionMismatch == "Y" && D(10) <= 9) n.ReceiverRemark = 0;
  if (p.PassDeflected == 1 && D(10) <= 9) n.ReceiverRemark = 0;
  // Reads the flag left by DrawThrowRemark, so that function must come first. A play gets at most
  // one of the two remarks.
  if (n.ThrowRemark) n.ReceiverRemark = 0;
  if (p.DroppedPass == "Y") n.ReceiverRemark = 0;
  if (IsCall("SCREEN") && D(10) <= 9) n.ReceiverRemark = 0;
}

// Decides whether ThrowLines leaves the receiver's name out: with TargetNamed set the throw is
// told without it. One draw in three sets the flag, and a pass whose air yards beat a D(30) draw
// gets a second chance of one in two.
void DrawTargetNamed() {
  const PlayState& p = S().play;
  Narrative& n = Narr();
  const bool third = OneIn(3);
  bool deep = p.PassAirYards > D(30);
  if (deep) deep = OneIn(2);
  n.TargetNamed = third || deep;
  // Closeness 3 and 4 clear the flag, so DrawCloseness has to come before. Quick passes, trick
  // passes and the short form always give the name at once.
  if (n.CoverageCloseness >= 3 || IsQuickPass() ||
      IsCallIn({ReceiverPassCode, HalfbackPassCode, "HAILMARY", FleaFlickerCode, TippedPassCode,
                FakeFieldGoalPassCode}) ||
      ShortForm()) {
    n.TargetNamed = false;
  }
}

void ThrowLines() {
  const Narrative& n = Narr();
  const std::string& carrier = n.BallCarrierName;
  const bool screen = IsCall("SCREEN");
  // With the flag set, the throw line and the target wording stand on separate lines or are joined
  // by a comma, and the name is missing. Without it the line ends in "to" and the carrier.
  if (n.TargetNamed) {
    if (D(10) <= 2) {
      if (screen) {
        Line(OneIn(2) ? n.TargetWording : n.ThrowLineText);
      } else {
        Line(n.ThrowLineText);
        TargetWordingLine();
      }
    } else if (IsQuickPass() || screen) {
      TargetWordingLine();
    } else {
      Line(n.ThrowLineText + ", " + n.TargetWording);
      if (!n.TargetSecondLine.empty()) Line(n.TargetSecondLine);
    }
  } else if (screen) {
    if (D(10) <= 3) {
      Line(Trim(G(172)) + " " + carrier);
    } else {
      Line(n.TargetWording + " to " + carrier);
    }
  } else {
    Line(n.TargetWording + " to " + carrier);
    if (!n.TargetSecondLine.empty()) Line(n.TargetSecondLine);
  }
}

// The short form's whole ending. A sack never gets here, because DescribePassPlay returns after
// DescribeSack.
void ShortFormOutcome() {
  const PlayState& p = S().play;
  if (p.PassResult == "C") {
    Line("complete");
  } else if (p.PassResult == "X") {
    Line("incomplete");
  } else if (p.PassResult == "I") {
    Line("intercepted by " + p.PassDefenderName);
    if (p.TouchdownFlag == "Y") {
      Line("and he runs it back for a touchdown");
    } else {
      Line("returned " + Num(p.InterceptionReturnYardage) + " yards");
    }
  }
}

void ScreenRead() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const Narrative& n = Narr();
  const long target = p.BallCarrier;
  const bool screen = IsCall("SCREEN");
  // These draws are made for every call that reaches this point, screen or not, which keeps the
  // random sequence independent of the call.
  const bool shortGain = p.PlayYards < D(3);
  const bool read = target != 0 &&
                    (p.KeyedPlayer == target || p.DefenderPicks[1] == target || p.DefenderPicks[2] == target);
  const bool chance = D(2) == 1;
  // A screen counts as read when it gains next to nothing and its target was keyed on or picked.
  // If closeness 1 was told, only half of those cases get the line, since the receiver was said to
  // be open.
  if (screen && shortGain && read && (chance || n.CoverageCloseness != 1)) {
    Line(D(10) <= 2 ? "they sniffed out the screen" : "the defense read the screen");
  }
}

// A rare pass tipped at the line into another receiver's hands.
void TippedPass() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  Narrative& n = Narr();
  // From here the play is a different one: the call is renamed and the old touchdown, fumble and
  // pass result are overwritten. DescribePassPlay tests PassResult again afterwards, so a ball
  // caught here goes on to DescribeRunAfterCatch.
  s.call.OffensePlayType = std::string(TippedPassCode);
  p.TouchdownFlag = "N";
  p.FumbleResult = "N";
  p.PassResult = OneIn(5) ? "C" : "X";
  Line("it's tipped at the line intended for " + n.BallCarrierName);
  const bool shortAir = p.PassAirYards < D(5);
  long slot = 0;
  if (shortAir) {
    // A D(6) draw from 1 to 6 lands in lineup slots 6 to 11. The other branch uses slots 1 to 4
    // and moves to slot 5 if the draw hits the intended receiver.
    slot = 5 + D(6);
  } else {
    slot = D(4);
    if (OffensePlayerAt(slot) == p.BallCarrier) slot = 5;
  }
  p.BallCarrier = OffensePlayerAt(slot);
  // The name has to follow the new carrier, because the lines after this take it from the
  // Narrative.
  n.BallCarrierName = OffName(p.BallCarrier);
  s.net.PasserName = n.BallCarrierName;
  Line(n.BallCarrierName + " grabs the deflection");
  Line(p.PassResult == "C" ? "and he's got it!" : "but he can't hold on");
  if (p.PassResult != "C") return;
  // Twelve air yards with a draw of 2 become 7, and a run of 3 then makes the gain 10. Short
  // throws can end up negative.
  p.PassAirYards = p.PassAirYards - 3 - D(6);
  p.PlayYards = p.PassAirYards;
  p.PlayYards += D(5);
  // Only slots up to 6 can break a longer run, and one time in a hundred such a run goes all the
  // way.
  if (slot >= 1 && slot <= 6) {
    if (OneIn(10)) p.PlayYards += D(5);
    if (OneIn(100)) p.PlayYards += D(25);
    if (OneIn(100)) p.PlayYards = g.BallSpot;
  }
  // Caps the gain at the goal line, so a computed 30 yards from the 22 is stored as 22 with the
  // touchdown flag set.
  if (p.PlayYards >= g.BallSpot) {
    p.PlayYards = g.BallSpot;
    p.TouchdownFlag = "Y";
  }
}

// --- the run after the catch ---

// Whether the catch and run end quietly here (short gains of the short calls).
bool StopsHere() {
  // True makes DescribeRunAfterCatch return at once, tackle line included. Each limit carries a
  // draw, so equal gains do not always end alike: a short pass for 8 stops with a draw of 4, since
  // 8 < 9, but not with a draw of 2. Calls that are not listed never stop here.
  const PlayState& p = S().play;
  const long gain = p.PlayYards;
  if (IsCall("SHORT")) {
    if (RouteIs(FlatRoute) || RouteIs(ShovelRoute)) return gain < D(3);
    return gain < 5 + D(5);
  }
  if (IsCall("MEDIUM")) {
    if (RouteIs(CornerFadeRoute)) return true;
    if (RouteIs("OUT")) return gain < 7 + D(3);
    return gain < 8 + D(5);
  }
  if (IsCall("LONG")) return gain < 18 + D(8);
  if (IsCallIn({"BOMB", FleaFlickerCode, "HAILMARY"})) return gain < 30 + D(15);
  return false;
}

void SpeedRemark() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const Narrative& n = Narr();
  const long after = p.PlayYards - p.PassAirYards;
  const bool chance = OneIn(2);
  const bool running = after > D(5);
  bool routeVeto = false;
  // Crossing, out, hitch and flat routes lose the remark on two draws in three. The draw is made
  // for those routes only.
  if (RouteIs(CrossRoute) || RouteIs("OUT") || RouteIs(HitchRoute) || RouteIs(FlatRoute))
    routeVeto = D(3) <= 2;
  const PlayerStatsRecord& real = StatsOf(p.BallCarrier, Offence(), 1);
  // Without receptions the average is 0, which avoids a division by zero and always counts as
  // slow.
  const double perCatch =
      real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
  long base = 10;
  if (n.OffPosition == "WR") base = 13;
  if (n.OffPosition == "RB") base = 9;
  // A receiver with 800 yards on 50 catches averages 16. As a "WR" with a draw of 2 he is measured
  // against 15 and is not slow.
  const bool slow = perCatch < base + D(3);
  if (chance && running && !routeVeto && !slow) {
    Line(D(10) == 1 ? "he has great speed" : "he turns on the jets");
  }
}

void RoomLine() {
  const PlayState& p = S().play;
  const Narrative& n = Narr();
  const long gain = p.PlayYards;
  // Room means the gain beats the air yards by more than the draw: 12 yards on a 6-yard throw
  // passes with a draw of 4. When it fails, a line about close defence follows, unless the play
  // scored.
  const bool room = gain > p.PassAirYards + D(5);
  if (room && gain >= 5) {
    const long k = D(10);
    std::string text;
    if (k == 1) {
      text = n.BallCarrierName + " has room to run";
    } else if (k == 2) {
      text = n.BallCarrierName + " turns upfield";
    } else if (k == 3) {
      text = G(144);
    } else {
      text = By(k, {{5, "he's got some room"},
                    {7, "he turns it upfield"},
                    {9, "he's in the open"},
                    {10, "lots of room"}});
    }
    // Reuses k, so about six screens in ten swap the general line for one about the blockers
    // without a further draw.
    if (IsCall("SCREEN") && k <= 6) {
      text = By(k, {{1, "the blockers are out in front"},
                    {2, "the screen is set up"},
                    {3, "he's got a convoy"},
                    {4, "nice blocking"},
                    {6, "he follows his blockers"}});
    }
    Line(text);
    // Places this line a few yards past the catch: caught at 45 with a draw of 2, the spot is 40.
    Spot(CatchSpot() - 3 - D(3));
  } else if (!Touchdown()) {
    const long k = D(10);
    if (k == 1) {
      Line(G(9));
    } else if (k == 2) {
      Line("not much room to run");
    } else {
      Line(By(k, {{4, "he's wrapped up quickly"},
                  {5, "no room"},
                  {7, "they close fast"},
                  {10, "the defense swarms"}}));
    }
  }
}

void StillOnHisFeet() {
  const PlayState& p = S().play;
  const long gain = p.PlayYards;
  // Stays at -1 for calls without a limit, which then never get the line.
  long needed = -1;
  if (IsCall("SCREEN")) {
    needed = 10 + D(10);
  } else if (IsCall("SHORT")) {
    needed = 15 + D(7);
  } else if (IsCall("MEDIUM")) {
    needed = 20 + D(7);
  } else if (IsCall("LONG")) {
    needed = 40 + D(15);
  } else if (IsCallIn({"BOMB", FleaFlickerCode, "HAILMARY"})) {
    needed = 50 + D(20);
  }
  const bool far = gain > 25 + D(10);
  if (needed >= 0 && gain > needed && far && D(3) <= 2) {
    // Must be read before Line moves the count on, because the run continues from the spot of the
    // line now current. 999 and 0 both count as no spot, and the catch spot stands in.
    long before = Count() >= 0 && Count() <= 25 ? S().play.TextLineBallSpot[Count()] : 999;
    if (before == 999 || before == 0) before = CatchSpot();
    Line("still on his feet");
    Spot(before - 3 - D(5));
  }
}

void FieldCalls() {
  const GameState& g = S().game;
  const PlayState& p = S().play;
  const long gain = p.PlayYards;
  // Yards left to the goal when the play ends. A spot of 60 is the offence's own 40 and a spot of
  // 40 the opponent's, which is why the same words appear twice below with different spots.
  const long end = g.BallSpot - gain;
  const bool shortCalls =
      IsCall("SCREEN") || IsQuickPass() || (IsCall("SHORT") && gain > 20) || (IsCall("MEDIUM") && gain > 30);
  // The play must start well behind the mark and finish at or past it. A short pass for 25 from 80
  // ends at 55: it passes the own 40 and gets this line, but not the midfield one. The blocks run
  // downfield so that the spots come in the order the runner passes them.
  if (g.BallSpot >= 75 && shortCalls && end <= 60) {
    Line(By(D(5), {{1, "he's at the 40"},
                   {2, "past the 40"},
                   {3, "crossing the 40"},
                   {4, "out to the 40"},
                   {5, "up to the 40"}}));
    Spot(60);
  }
  if (g.BallSpot >= 65 && (shortCalls || (IsCall("LONG") && gain > 50)) && end <= 50) {
    Line(By(D(6), {{1, "midfield"},
                   {2, "he's at midfield"},
                   {3, "across midfield"},
                   {4, "past the 50"},
                   {5, "the 50"},
                   {6, "into enemy territory"}}));
    Spot(50);
  }
  if (g.BallSpot >= 55 && IsCallIn({"MEDIUM", TippedPassCode}) && gain > 30 && end <= 40) {
    Line(By(D(5), {{1, "he's at the 40"},
                   {2, "past the 40"},
                   {3, "crossing the 40"},
                   {4, "out to the 40"},
                   {5, "up to the 40"}}));
    Spot(40);
  }
}

void TouchdownOrLongGain() {
  const GameState& g = S().game;
  const PlayState& p = S().play;
  const Narrative& n = Narr();
  const long gain = p.PlayYards;
  // A score always gets one line here and leaves at once, so the near-miss wording below is for
  // plays that stop short.
  if (Touchdown()) {
    const long k = D(10);
    if (k == 1) {
      Line("he's gone");
    } else if (k == 2) {
      Line(G(12));
    } else if (k == 3) {
      Line("nobody is going to catch him");
    } else if (k == 4) {
      Line(G(139) + " " + n.BallCarrierName);
    } else if (k == 5) {
      Line(G(41));
    } else {
      Line("he could go all the way");
    }
    return;
  }
  long needed = -1;
  if (IsCallIn({"SCREEN", "SHORT", "MEDIUM"})) needed = 35;
  if (IsCallIn({"LONG", FleaFlickerCode})) needed = 45;
  if (IsCallIn({"BOMB", "HAILMARY"})) needed = 55;
  // The fewer yards remain, the surer this is: 10 yards short passes only when the draw is 11 or
  // more.
  const bool close = g.BallSpot - gain < D(20);
  if (needed >= 0 && gain > needed && close && OneIn(2)) {
    Line(By(D(10), {{1, G(12)}, {2, "he might score"}, {10, "he could go all the way"}}));
  }
}

}  // namespace

// Tells the whole pass play. The result in PlayState and the names in the Narrative must be set
// beforehand, and the steps below have to stay in this order because each reads what earlier ones
// left.
void DescribePassPlay() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  Narrative& n = Narr();

  // 1.
  if (RouteIs(HookAndLadderRoute)) {
    long second = 0;
    // Looks for a partner in slots 1 to 5 who is not the first receiver. The limit keeps the loop
    // from running forever when the lineup has no such player; the last one drawn is then kept.
    for (long tries = 0; tries < 1000; ++tries) {
      second = OffensePlayerAt(D(5));
      if (second != 0 && second != p.BallCarrier) break;
    }
    p.SecondReceiver = second;
  }
  n.DefenderName = DefName(p.CoveringDefender[p.BallCarrier]);
  if (p.PassResult == "X") p.FumbleResult = "N";
  // Keeps the run after the catch from being negative: a completion for 6 with 9 air yards is
  // stored with 6. It must precede every use of PassAirYards below.
  if (p.PassResult == "C" && p.PlayYards < p.PassAirYards) p.PassAirYards = p.PlayYards;
  n.EndYardLine = Fold(g.BallSpot - p.PlayYards);
  // Cleared before any fragment is told, since later steps act on them. CoverageRemarkShown, for
  // one, decides whether DescribeRunAfterCatch replaces a line or adds one.
  p.ShortOutcomeFragmentShown = 0;
  p.DeepPassFragmentShown = 0;
  s.net.PenaltyFragmentShown = 0;
  n.CoverageRemarkShown = 0;
  n.CoverageTold = n.CatchRemarkTold = n.ExclamationTold = false;
  s.net.QbScrambled = "N";

  // 2, 3.
  SetRouteWording();
  // No pass line has been written yet, so the sound goes to the line that was already current when
  // this function began.
  Sound(OneIn(5) ? 3 : 2);

  // 4. Play action.
  if (s.call.CoachOptionC == "Y") Line(D(10) <= 3 ? G(170) : std::string("play action"));
  {
    const bool fake =
        (s.call.CoachOptionC == "Y" && !IsQuickPass() && s.call.DefenseAlignment == RunDefenseCode) ||
        s.call.DefenseAlignment == RunDefenseVariantCode;
    // Drawn whether or not the pass fell incomplete, to keep the sequence steady. The defence is
    // said to bite when the pass was caught, or on one incompletion in ten.
    const bool chance = D(10) == 1;
    const bool result = p.PassResult == "C" || (p.PassResult == "X" && chance);
    if (fake && result) {
      Line(D(10) <= 4 ? "the defense bit on the fake by " + n.QuarterbackName : "they bought the fake");
    }
  }

  // 5, 6.
  if (!ShortForm()) DescribeDropBack();
  if (p.PasserPressured == "Y" && !ShortForm()) {
    const bool early = D(10) == 1;
    if (early && !IsCallIn({"SCREEN", "SHORT"})) {
      const long k = D(10);
      if (k <= 2) {
        Line("here comes " + Trim(s.slots.TeamRec[Defence()].City.str()));
      } else if (k == 3) {
        Line("they're coming!");
      } else {
        Line("the pocket is collapsing");
      }
    }
    const std::string& rusher = p.PassRusherName;
    // The rusher is named only when a hurry was credited to him; otherwise the pressure stays
    // general.
    if (p.HurryCredited != "Y") {
      const long k = D(10);
      Line(k <= 2 ? std::string("heavy rush") : k == 3 ? std::string("pressure up the middle") : G(27));
    } else {
      const long k = D(10);
      Line(k <= 3 ? G(27) : k <= 5 ? std::string("pressure!") : std::string("heavy rush"));
      const bool newLine = D(3) <= 2;
      const long m = D(10);
      std::string text;
      if (m == 1) {
        text = G(141) + " " + rusher;
      } else if (m == 2) {
        text = rusher + " is closing in on " + Thrower();
      } else if (m == 3 || m == 4) {
        text = rusher + " gets through";
      } else if (m == 5) {
        text = rusher + " has a shot at " + Thrower();
      } else if (m == 6) {
        text = Thrower() + " feels " + rusher;
      } else {
        text = rusher + " " + G(140);
      }
      // On one draw in three the named line overwrites the general one just written, so the
      // pressure takes a single line.
      if (newLine) {
        Line(text);
      } else {
        Replace(text);
      }
      const long attempts = p.Passer > 0 ? StatsOf(p.Passer, Offence(), 1).RushAttempts : 0;
      const bool chance = D(10) == 1;
      const bool runner = attempts > D(100);
      if (chance && runner) {
        Line(G(2) + " " + rusher);
        // The joined strings are temporaries and By returns only a view of one. They last until
        // this statement ends, so Line has to take the text here; storing the view first would
        // leave it dangling.
        Line(By(D(10), {{2, Thrower() + " spins away from " + rusher},
                        {4, Thrower() + " ducks under " + rusher},
                        {6, rusher + " just misses " + Thrower()},
                        {8, Thrower() + " slips out of " + rusher + "'s grasp"},
                        {10, rusher + " can't bring " + Thrower() + " down"}}));
      }
    }
  }

  // 7. Waiting.
  if (p.PasserPressured != "Y") {
    // The figure is "one in odds". Zero, as for a sack or a completed screen or short pass, means
    // no waiting lines and no draw.
    long odds = 0;
    if (p.PassResult == "C") {
      odds = 10;
      if (IsCallIn({"SCREEN", "SHORT"})) odds = 0;
      if (IsCallIn({"LONG", "BOMB"})) odds = 5;
    } else if (p.PassResult == "X") {
      odds = 20;
    } else if (p.PassResult == "I") {
      odds = 50;
    }
    if (odds > 0 && OneIn(odds)) DescribePassWaiting();
  }

  // 8. Scramble.
  {
    double x = 0;
    if (!IsCallIn({HalfbackPassCode, ReceiverPassCode}) && p.Passer > 0) {
      const PlayerStatsRecord& real = StatsOf(p.Passer, Offence(), 1);
      // A measure of how often the passer runs or is caught: 30 sacks and 50 runs against 399
      // attempts give 80 / 400 * 500 = 100, which beats a D(200) draw below 100. The 1 added to
      // the attempts avoids a division by zero.
      x = static_cast<double>(real.TimesSacked + real.RushAttempts) / (1 + real.PassAttempts) * 500;
    }
    bool scrambles = false;
    if (x > D(200)) {
      if (IsQuickPass()) {
        scrambles = OneIn(2);
      } else if (p.PassResult == "K") {
        scrambles = OneIn(3);
      } else if (p.PassResult == "I") {
        scrambles = OneIn(5);
      } else if (p.PassResult == "X") {
        scrambles = OneIn(10);
      } else if (p.PassResult == "C") {
        scrambles = OneIn(15);
      }
    }
    // Any passer may scramble one time in two hundred, including a back or receiver, for whom x
    // stays 0.
    if (OneIn(200)) scrambles = true;
    if (scrambles) {
      s.net.QbScrambled = "Y";
      DescribeScramble();
    }
  }

  // 9.
  if (p.PassResult == "K") {
    DescribeSack();
    return;
  }
  DescribePassThrow();
  // PassResult is read again here because DescribePassThrow may have changed it through
  // TippedPass.
  if (p.PassResult == "C") DescribeRunAfterCatch();
}

void DescribeDropBack() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const Narrative& n = Narr();
  const std::string& snap = p.SnapPlayType;
  const std::string& qb = n.QuarterbackName;
  // Set on every drop back, though only the fake field goal reads it here. From 25 it gives 42.
  p.FieldGoalDistance = s.game.BallSpot + 17;

  if (snap == "FAKEPASS") {
    Line(p.PunterName + " takes the snap");
    Line("it's a fake!");
  } else if (snap == FakeFieldGoalPassCode) {
    Line(Num(p.FieldGoalDistance) + " " + G(106) + " " + p.KickerName);
    Line(n.SpecialName6 + " sets up to hold");
    Line("the snap from " + n.SpecialName5);
    if (OneIn(2)) Line("wait...");
    Line(n.SpecialName6 + " jumps up to pass!");
  } else if (snap == FleaFlickerCode) {
    Line("handoff to " + n.SkillSlot1Name);
    Line("he pitches it back to " + qb);
    if (OneIn(3)) Line("it's a flea flicker!");
  } else if (snap == HalfbackPassCode) {
    Line(G(43) + " " + Thrower());
    if (OneIn(2)) {
      Line("he's running to the outside");
    } else {
      Line("he heads for the sideline");
    }
    Line(G(171));
  } else if (snap == ReceiverPassCode) {
    Line(qb + " " + G(23));
    // When the thrower is the man in slot 6, the play is told as a pass out to slot 1 and back to
    // him. Otherwise the ball stays with the thrower named.
    if (p.Passer != 0 && p.Passer == OffensePlayerAt(6)) {
      Line("he throws to " + OffName(OffensePlayerAt(1)));
      Line("complete");
      Line("but wait");
      Line("he throws it back to " + qb + "!");
    } else {
      Line("a lateral to " + Thrower());
      Line("complete");
      Line("but wait");
    }
    Line(G(171));
  } else if (snap == QbTrickPassCode) {
    Line(qb + " " + G(23));
    Line("a lateral to " + n.SkillSlot1Name);
    Line("complete");
    Line("but wait");
    Line("he throws it back to " + qb + "!");
  } else {
    const std::string& t = Thrower();
    // Starts with a plain line that the branches below overwrite with Replace, so the usual drop
    // back takes one line however often it is reworded.
    Line(t + " " + G(23));
    // Adding yards places the passer behind the line of scrimmage: from 60 with a draw of 2 he
    // stands at 65.
    Spot(s.game.BallSpot + 3 + D(6));
    if (s.call.RolloutOption == "Y") {
      Replace(t + " " + G(68));
    } else {
      if (OneIn(3)) {
        if (IsCall("SHORT")) {
          const long k = D(7);
          if (k <= 6) {
            Replace(t + std::string(By(k, {{1, " takes a three step drop"},
                                           {2, " takes a quick drop"},
                                           {3, " drops back quickly"},
                                           {4, " steps back"},
                                           {5, " with a short drop"},
                                           {6, " takes the snap and sets"}})));
          } else {
            Replace(t + " " + G(69));
          }
          Spot(s.game.BallSpot + 2 + D(3));
        } else if (IsCallIn({"LONG", "BOMB", "SCREEN"})) {
          const long k = D(4);
          if (k <= 3) {
            Replace(t + std::string(By(k, {{1, " drops back deep"},
                                           {2, " takes a seven step drop"},
                                           {3, " drops way back"}})));
          } else {
            Replace(t + " " + G(70));
          }
          Spot(s.game.BallSpot + 5 + D(7));
        } else {
          Replace(t + " " + G(23));
        }
      }
      // A separate chance that can overwrite the wording chosen just above. The spot set there
      // stays, so the depth still fits the type of call.
      if (OneIn(3)) {
        const long k = D(5);
        if (k <= 4) {
          Replace(t + std::string(By(k, {{1, " drops back"},
                                         {2, " sets up to pass"},
                                         {3, " looks downfield"},
                                         {4, " back to pass"}})));
        } else {
          Replace(t + " " + G(23));
        }
      }
    }
    // Comes last, so a corner fade wins over any drop or rollout wording.
    if (RouteIs(CornerFadeRoute)) Replace(t + " " + G(69));
  }
}

void DescribeScramble() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  // Only the lines are skipped in the short form; QbScrambled was already set by the caller.
  if (ShortForm()) return;
  const std::string& t = Thrower();
  const bool realQb = p.Passer != 0 && p.Passer == OffensePlayerAt(6);
  const long k = D(10);
  if (k == 1) {
    Line(t + " " + G(73));
  } else if (k == 3) {
    Line(G(29));
  } else if (k == 5) {
    Line("scrambling");
  } else if (k == 6) {
    Line(realQb ? std::string("he's out of the pocket") : t + " is out of the pocket");
  } else if (k == 4) {
    Line(realQb ? t + " rolls out" : t + " is on the move");
  } else {
    Line(t + " is running around");
  }
  if (OneIn(25)) Line(D(10) <= 3 ? G(46) : std::string("he might take off"));
  if (OneIn(3)) Line(D(10) <= 3 ? G(30) : std::string("still on his feet"));
  if (OneIn(3)) Line(D(10) <= 3 ? G(47) : std::string("he has to get rid of it"));
  if (OneIn(10)) {
    const std::string& second = p.SecondDefenderName;
    // Overwrites the scramble line told last, rather than adding to it.
    Replace(OneIn(2) ? second + " " + G(49) : G(48) + " " + second);
    if (OneIn(2)) Line(G(30));
  }
  if (p.Passer > 0) {
    const PlayerStatsRecord& real = StatsOf(p.Passer, Offence(), 1);
    const double perRun = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    // Two draws set the bar. A passer with 330 yards on 60 runs averages 5.5 and, with draws of 1
    // and 25, passes both 5 and 45; even then the remark comes one time in three.
    const bool quick = perRun > 4 + D(2);
    const bool runs = real.RushAttempts > 20 + D(30);
    const bool chance = OneIn(3);
    if (quick && runs && chance) {
      Line(By(D(10), {{1, "he can run"}, {2, "he's dangerous on the run"}, {10, "he loves to run"}}));
    }
  }
}

void DescribeSack() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const Narrative& n = Narr();
  const std::string& defender = p.PassTextDefender;
  if (ShortForm()) {
    Line("sacked by " + defender);
    return;
  }
  // PlayYards is negative on a sack, so -16 is a loss of 16 and brings the lines about running
  // backward.
  const long loss = -p.PlayYards;
  if (loss > 14) {
    Line(By(D(10),
            {{2, "he's running backward"}, {5, "he's in big trouble"}, {10, "he's losing a lot of ground"}}));
    Spot(s.game.BallSpot + 11 + D(3));
    if (D(10) <= 3) {
      Line("they're chasing him");
      Line("he can't get away");
    } else {
      Line("nowhere to go");
    }
  }
  const long k = D(100);
  if (k <= 10) {
    if (p.WeatherEffect < 0) {
      Line(G(4));
      Line(defender + " falls on him");
    } else {
      Line(G(14) + " " + defender);
    }
  } else if (k <= 25) {
    Line(Thrower() + " " + (OneIn(2) ? G(178) : G(177)));
    Line(G(14) + " " + defender);
  } else {
    const long m = D(10);
    if (m <= 4) {
      Line(By(m, {{1, "dropped by " + defender},
                  {2, defender + " gets him"},
                  {3, "brought down by " + defender},
                  {4, defender + " with the sack"}}));
    } else {
      Line(G(14) + " " + defender);
      if (OneIn(10)) {
        const std::string_view ending = By(D(7), {{1, " for a big loss"},
                                                  {2, " in the backfield"},
                                                  {3, " from the blind side"},
                                                  {4, " hard"},
                                                  {5, " with authority"},
                                                  {6, " behind the line"},
                                                  {7, " before he can throw"}});
        // Replaces the line written just before, so the defender is not credited twice.
        Replace(defender + " buries him" + std::string(ending));
      }
    }
  }
  // The mark is put on a sack told within the first five lines. Append rewrites the last line, so
  // this must come before the remarks below.
  if (Count() <= 5) Append("!");
  if (OneIn(30)) Line(defender + " " + G(96));
  if (OneIn(30)) Line(n.OffenseCoachName + " " + G(137));
}

void DescribePassThrow() {
  LeagueState& s = S();
  PlayState& p = s.play;
  Narrative& n = Narr();

  // The order is fixed: the throw remark reads the closeness, and the receiver remark reads the
  // throw remark. All four steps come before the batted-ball exit, so their draws are used up
  // there too.
  DrawCloseness();
  DrawThrowRemark();
  SetThrowLine();
  DrawReceiverRemark();
  if (p.BattedPass == "Y") {
    DescribeBattedPass();
    return;
  }
  SetTargetWording();
  DrawTargetNamed();
  ThrowLines();
  if (ShortForm()) {
    ShortFormOutcome();
    return;
  }

  // 10. Coverage.
  {
    const bool deep = p.PassAirYards > D(30);
    const bool chance = D(5) == 1;
    // Coverage is told for a deep throw whose receiver was already named, on one draw in five, or
    // whenever closeness 3 or 4 says something about the target.
    if ((!n.TargetNamed && deep) || chance || n.CoverageCloseness >= 3) {
      DescribeCoverage();
      if (IsCall("LONG")) Line("the ball is in the air");
      if (IsCall("BOMB")) {
        Line("the ball is in the air");
        Line("it's a long way downfield");
      }
    }
  }

  // 11. The outcome.
  if (p.PositionMismatch == "Y") DescribeMismatch();
  if (p.PassDeflected == 1 && !IsCall(FakeFieldGoalPassCode)) DescribeDeflection();
  if (n.ThrowRemark) DescribeThrowRemark();
  if (p.PassResult == "C") {
    DescribeCompletion();
  } else if (p.PassResult == "X") {
    DescribeIncompletion();
  } else if (p.PassResult == "I") {
    DescribeInterception();
  }
  // A quick pass ends here, before the screen remark, the tipped ball and the interception return.
  if (IsQuickPass()) return;

  // 12 to 15.
  ScreenRead();
  // Tested after the outcome has been told, so the tip adds to those lines. The return skips the
  // lateral, the interception return and the target remark, which belong to the replaced result.
  if (OneIn(1500)) {
    TippedPass();
    return;
  }
  if (RouteIs(HookAndLadderRoute) && p.PassResult == "C") {
    const std::string second = OffName(p.SecondReceiver);
    Line("he laterals to " + second + "!");
    // Later lines name the second man because they read this value. BallCarrier itself keeps the
    // first receiver.
    n.BallCarrierName = second;
    Spot(CatchSpot() - D(5));
  }
  if (p.PassResult == "I") DescribeInterceptionReturn();
  // A completion has told its receiver by now, so the closing remark on the target is left for the
  // other results.
  if (p.PassResult == "C") n.TargetNamed = false;
  if (n.TargetNamed) DescribeTargetRemark();
}

void DescribeRunAfterCatch() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  if (ShortForm()) return;
  // A ball caught in or next to the end zone leaves nothing to run. From 20 with a draw of 2, a
  // throw of 19 air yards or more ends here.
  if (p.PassAirYards > g.BallSpot - D(3)) return;

  // 1, 2.
  SpeedRemark();
  // Screens that gain almost nothing have their own ending and never reach the general lines, not
  // even when the draw leaves them without one.
  if (IsCall("SCREEN") && p.PlayYards < D(4)) {
    if (OneIn(3)) {
      if (Touchdown()) {
        Line("he'll score");
        // A negative spot lies beyond the goal line.
        Spot(-D(5));
      } else {
        const long k = D(10);
        Line(k == 1 ? "nowhere to go" : k <= 3 ? "not much room to run" : "they were waiting for it");
        Spot(CatchSpot() - D(3));
      }
    }
    return;
  }
  if (StopsHere()) return;

  // 3, 4.
  if (s.call.RunSafeOption == "Y") {
    Line(By(D(10), {{2, "he tucks it away"}, {4, "he protects the ball"}, {10, "he secures the catch"}}));
  }
  if (IsCallIn({"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "HAILMARY", TippedPassCode}) && OneIn(15)) {
    const long k = D(10);
    // A draw of 2 takes the table entry itself, while higher draws take the phrase that
    // PhraseTable holds for the same number.
    const std::string text = k == 1   ? std::string("he's hit right away")
                             : k == 2 ? s.tables.PbpDescriptions[142].str()
                                      : G(142);
    // If a coverage remark was told, the hit takes the place of the last line instead of following
    // it.
    if (Narr().CoverageRemarkShown == 1) {
      Replace(text);
    } else {
      Line(text);
    }
    Spot(CatchSpot());
    const long m = D(10);
    Line(m <= 2 ? G(17) : m <= 6 ? std::string("he spins away") : std::string("he stays on his feet"));
    Spot(CatchSpot() - D(3));
  }

  // 5 to 8.
  RoomLine();
  StillOnHisFeet();
  FieldCalls();
  TouchdownOrLongGain();

  // 9.
  if (p.PlayYards >= g.BallSpot) {
    p.TouchdownFlag = "Y";
    Spot(-D(5));
  }
  if (p.TouchdownFlag != "Y") DescribeTackle();
}

void DescribeInterceptionReturn() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  const Narrative& n = Narr();
  // Fold leaves end-zone spots negative, which the last branch relies on. From 70 with a depth of
  // 15 the ball is at 55, told as 45; from 10 with a depth of 12 it is at -2.
  const long spot = Fold(g.BallSpot - p.InterceptionDepth);
  if (spot > 0) {
    Line("picked off at the " + Num(spot));
  } else if (spot == 0) {
    Line("picked off at the goal line");
  } else {
    Line("picked off in the end zone");
  }

  long r = p.InterceptionReturnYardage;
  const bool td = p.TouchdownFlag == "Y";
  // The long-return lines shared by touchdowns and long returns.
  const auto longLines = [&](bool scoring) {
    const long k = D(100);
    if (k <= 30) {
      Line(G(10));
      Line(G(12));
    } else if (k <= 50) {
      Line(G(11));
      Line(G(10));
      Line(G(12));
    } else {
      // The length draw is made only for returns that do not score, since a scoring return stops
      // at the first test.
      Line(!scoring && r < 20 + D(20) ? G(10) : G(12));
    }
  };
  if (td) {
    if (r < 30 + D(10)) {
      const long k = D(100);
      if (k <= 20) {
        Line(G(12));
        Line(G(13));
      } else if (k <= 50) {
        Line(G(10));
        Line(G(13));
      } else if (k <= 55) {
        Line(G(30));
        Line(G(13));
      } else if (k <= 60) {
        Line(G(92));
      } else if (k <= 70) {
        Line(G(41));
      } else if (k <= 75) {
        Line("he's got blockers");
        Line(G(13));
      } else {
        Line(G(13));
      }
    } else {
      longLines(true);
      if (D(3) <= 2) Line(G(13));
    }
    if (r > 40 && OneIn(10)) Line(G(93));
    if (r > 40 && OneIn(2)) {
      Line("20");
      Line("the 10");
      Line("5");
      if (OneIn(3)) Line(G(93));
    }
  } else {
    // A return shorter than the draw gets no running line at all, so 3 yards are passed over on a
    // draw of 4 or more.
    const bool none = r < D(10);
    if (!none) {
      if (r >= 1 && r <= 10) {
        Line(D(10) <= 3 ? G(11) : G(9));
      } else if (r >= 11 && r <= 30) {
        Line(G(10));
        const bool longer = r > 10 + D(10);
        if (longer && D(3) <= 2) Line(G(11));
      } else if (r > 30) {
        longLines(false);
      }
    }
  }

  if (td) {
    Line("touchdown on the interception return!");
    if (Defence() == 2) Sound(6);
  } else {
    const bool shortReturn = r < 10 + D(10);
    if (shortReturn) {
      Line(By(D(10), {{3, "he's brought down"}, {6, "they get him"}, {10, "he's stopped"}}));
    } else {
      Line(G(186));
    }
    std::string text = G(189) + " " + Num(r) + " yards";
    const bool bang = r > 20 + D(20);
    if (bang) text += "!";
    // Overrides the sentence with the yardage, so a return of nothing is never told as "0 yards".
    if (r == 0)
      text = By(D(10), {{2, "no return"}, {6, "he goes down right there"}, {10, "he's down with it"}});
    Line(text);
  }
  // The left side is the distance from the catch to the intercepting side's far goal, less the
  // return. Caught 5 yards deep, it is 105: a return of 4 leaves 101 and is a touchback, while 6
  // leaves 99 and is not. The stored return is then set to 0.
  if (100 - (g.BallSpot - p.InterceptionDepth) - r > 99) {
    p.InterceptionReturnYardage = 0;
    r = 0;
    Line("it's a touchback");
  }
  if (OneIn(20)) Line(n.OffenseCoachName + " " + G(137));
}

}  // namespace zentor
