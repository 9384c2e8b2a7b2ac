/*
 * Turns a completed pass into the yards it gains. An average gain is bent by the call, the
 * players, the era and the defence into a mean, a breakaway length and a breakaway chance are
 * built beside it, and one gain is drawn from the three. That gain is then adjusted in turn for
 * the first-down marker, the goal line and the limits of the pass type before it is rounded and
 * split into air yards and run after catch. The stages share one short-lived object whose mean is
 * a live reference into the play state, so they depend on running in this order. Touchdown marks,
 * air yards and sometimes a changed play type are left in the global state as side effects.
 */
#include "engine/pass_yardage_formula.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/formula_terms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using formula::Bio;
using formula::D;
using formula::IsAny;
using formula::IsAnyCode;
using formula::IsCode;
using formula::Real;
using formula::Scatter;
using formula::U;
using formula::UniformProduct;

// How the coverage depth stretches or shrinks the expected length of a screen, short, long and
// bomb: yards x factor + shift.
struct DepthTerm {
  double factor, shift;
};
// Columns follow depthColumn: screen, short, long, bomb. Under tight coverage a screen mean of 8
// falls to 0.8 * 8 - 2 = 4.4, while a long mean of 20 grows to 24.
constexpr DepthTerm kTightDepth[] = {{0.8, -2}, {0.9, -2}, {1.2, 0}, {1.3, 0}};
constexpr DepthTerm kShortDepth[] = {{0.9, -1}, {0.95, -1}, {1.05, 0}, {1.1, 0}};
constexpr DepthTerm kDeepDepth[] = {{1.1, 0}, {1.05, 0}, {0.95, 1}, {0.9, 1}};
constexpr DepthTerm kVeryDeepDepth[] = {{1.3, 2}, {1.2, 2}, {0.9, 0}, {0.8, 0}};

// What a receiver not taken out by double coverage gains, by the defence's platoon 1..7.
constexpr double kOtherReceiverGain[] = {1, 1.07, 1.07, 1.11, 1.06, 1.03, 1.25, 1.25};

// Yards per catch scaled to the league's middle era, by the offence's season.
double EraCatchScale(long year) {
  // Single seasons are tested ahead of the ranges that would swallow them: 2002 must come before
  // the test for 2000 and later. 1986 matches no test and falls through to 1. A season before 1966
  // scales by about 0.88, so 16 yards per catch count as about 14.
  if (year == 2002) return 12.51 / 11.27;
  if (year == 1997) return 12.51 / 11.95;
  if (year < 1966) return 12.51 / 14.25;
  if (year < 1973) return 12.51 / 13.3;
  if (year <= 1985) return 1;
  if (year == 1992) return 12.51 / 11.94;
  if (year == 1993 || year == 1994) return 12.51 / 11.55;
  if (year == 1998) return 12.51 / 12.4;
  if (year == 1999 || year >= 2000) return 12.51 / 11.81;
  if (year > 1986) return 12.51 / 12.01;
  return 1;
}

bool InRange(long g, long lo, long hi) {
  return g >= lo && g <= hi;
}

// Built afresh for each completion. Members initialise in declaration order, so st must stay first
// and off must precede offYear. The receiver is copied once, but type and route are references and
// follow later changes to the call.
struct Completion {
  LeagueState& st = State();
  GameState& game = st.game;
  PlayCall& call = st.call;
  PlayState& play = st.play;
  const std::string& type = st.call.OffensePlayType;
  const std::string& route = st.call.PassModifier;
  const std::string& align = st.call.DefenseAlignment;
  double& mean = st.play.PassYardsMean;

  long off = game.OffenseTeam;
  long def = game.DefenseTeam;
  long receiver = play.BallCarrier;
  long offYear = st.slots.TeamRec(off).BaseYear;
  double breakaway = 0;  // percent
  double length = 0;     // breakaway length

  const PlayerStatsRecord& rec() const { return Real(receiver, off); }
  const PlayerStatsRecord& passer() const { return Real(play.Passer, off); }
  // Zero means no pick, so the tests above zero keep an empty pick from matching a receiver
  // numbered 0.
  bool doubled() const {
    return (play.DefenderPicks(1) > 0 && play.DefenderPicks(1) == receiver) ||
           (play.DefenderPicks(2) > 0 && play.DefenderPicks(2) == receiver);
  }
  bool anyPicked() const { return play.DefenderPicks(1) > 0 || play.DefenderPicks(2) > 0; }
  bool man() const { return call.CoverageScheme == CodeView(ManCoverageCode); }
  bool aggressive() const { return call.DefenderPickCode == CodeView(AggressiveStyleCode); }
  bool conservative() const { return call.DefenderPickCode == CodeView(ConservativeStyleCode); }
  double passDefense() const { return play.PlatoonPassDefense(def, game.DefPlatoon); }
  // 0 screen, 1 short, 2 long, 3 bomb; -1 for the others.
  int depthColumn() const {
    if (type == "SCREEN"sv) return 0;
    if (type == "SHORT"sv) return 1;
    if (type == "LONG"sv) return 2;
    if (type == "BOMB"sv) return 3;
    return -1;
  }
  // The added 1.0 avoids division by zero, forces real division and damps tiny samples: one
  // touchdown on one catch rates 0.5, not 1.
  double touchdownRate() const { return rec().ReceivingTouchdowns / (rec().Receptions + 1.0); }
  double passerTouchdownRate() const { return passer().PassingTouchdowns / (passer().PassAttempts + 1.0); }

  void expectedLength(double averageGain);
  void breakawayTerms();
  double draw();
  double marker(double yards);
  double goalLine(double yards);
  double limits(double yards);
  Long finish(double yards);
};

// Terms added before the pass-type formulas are scaled by them: the aggressive bonus of 5 is worth
// 3.25 yards on a short pass but 20.75 on a bomb. Moving a term across that step changes its
// weight.
void Completion::expectedLength(double averageGain) {
  double m = averageGain;
  if (IsMark(call.RunSafeOption, 'Y')) m -= 3;
  m -= 0.13;
  // These tests stack: 1970 gains 0.5, 1960 gains 1.2 and 1965 gains 1.4.
  if (offYear < 1980) m += 0.5;
  if (offYear <= 1965) m += 0.7;
  if (offYear == 1965) m += 0.2;
  mean = m;

  // Stored in the play state because breakawayTerms reads it again for its blitz adjustments.
  play.BlitzWeight = formula::BlitzWeightOf(call.BlitzCount, 0.1);

  const double era = play.EraReceptionScale;
  if (IsAny(type, {"SCREEN", "SHORT"}) && era != 0) {
    const double x = rec().Receptions / era;
    if (align == CodeView(RunDefenseCode))
      mean += x;
    else if (IsAny(align, {RunDefenseVariantCode, "GOALLINE"}))
      mean += 2 * x;
  }

  if (aggressive())
    mean += 5;
  else if (conservative())
    mean -= 1;
  if (route == CodeView(ShovelRoute)) mean -= 3;

  // A quarterback with under 30 attempts gets a floor of 8. Fatigue is applied afterwards and can
  // still take him below it, to 5.6 at level 3.
  if (IsCode(Bio(play.Passer, off).OffPositionCode, "QB") && passer().PassAttempts < 30)
    mean = std::max(mean, 8.0);

  const long passerTired = st.slots.PlayerFatigue3(play.Passer, off);
  if (passerTired >= 1 && passerTired <= 3) mean *= 1 - 0.1 * passerTired;
  const long receiverTired = st.slots.PlayerFatigue1(receiver, off);
  if (receiverTired == 2)
    mean *= 0.9;
  else if (receiverTired == 3)
    mean *= 0.7;

  if (IsAny(type, {ReceiverPassCode, QbTrickPassCode})) mean += 3;
  if (type == "SCREEN"sv) {
    play.OffPosition = Bio(receiver, off).OffPositionCode.str();
    mean += play.OffPosition == "RB"sv ? -0.5 : 0.5;
  }

  if (IsMark(call.CoachOptionC, 'Y')) {
    if (align == CodeView(RunDefenseCode))
      mean *= 1.1;
    else if (align == CodeView(RunDefenseVariantCode))
      mean *= 1.2;
    else if (IsAny(align, {PassDefenseCode, "PREVENT"}))
      mean *= 0.9;
    else
      mean *= 0.95;
  }

  // Capped before the pass-type multiplier, so a bomb can still leave this function far above 50;
  // breakawayTerms later limits the mean to the field left.
  mean = std::min(mean, 50.0);
  // passer() looks up play.Passer on each call, so the longest pass and touchdown figures read
  // later belong to the player chosen here.
  if (play.Passer == 0) play.Passer = formula::OffensePlayerAt(6);

  // Yards per catch, with 7 for a receiver without catches; the cast prevents integer division.
  // The formulas below compare it with a norm for the pass type, so a deep receiver lifts the mean
  // and a short one lowers it.
  double a = rec().Receptions > 0 ? static_cast<double>(rec().ReceivingYards) / rec().Receptions : 7;
  a *= EraCatchScale(offYear);

  // With a mean of 10 and 12 yards per catch, a screen gives about 5.0, a short pass 6.9, a long
  // one 21.6, a bomb 37.5 and the final branch 10.6.
  if (type == "SCREEN"sv) {
    mean = std::max(0.47 * mean + (a - 9) / 10.5, 3.0);
  } else if (type == "SHORT"sv) {
    mean = 0.65 * mean + (a - 9) / 8.5;
  } else if (type == "LONG"sv) {
    mean = 2.41 * mean + (a - 14.5);
  } else if (type == CodeView(FleaFlickerCode)) {
    mean = 2.45 * mean + (a - 14.5) + 5;
  } else if (type == "BOMB"sv) {
    mean = 4.15 * mean + (a - 15) / 0.75;
  } else if (type == "HAILMARY"sv) {
    mean = 4.3 * mean + (a - 15) / 0.75;
  } else if (type == CodeView(DumpOffCode)) {
    mean = 0.5 * mean + (a - 11) / 6;
    play.OffPosition = Bio(receiver, off).OffPositionCode.str();
    if (IsAny(play.OffPosition, {"RB", "HB"}))
      mean -= 0.5;
    else if (play.OffPosition == "WR"sv)
      mean += 3.5;
  } else {
    mean = 1.09 * mean + (a - 13) / 3;
  }

  if (IsMark(call.RolloutOption, 'Y')) mean -= 2.5;
  if (IsMark(call.CoachOptionA, 'Y')) mean -= 2.5;
  if (game.DefPlatoon == 4)
    mean *= 0.97;
  else if (game.DefPlatoon == 5)
    mean *= 0.95;
  else if (game.DefPlatoon == 6 || game.DefPlatoon == 7)
    mean *= 1.1;

  // Medium passes and other types without a column skip the depth adjustment, as does a depth
  // setting that matches none of the four tables.
  const int column = depthColumn();
  const std::string& depth = call.CoverageDepth;
  const DepthTerm* terms = depth == CodeView(TightCoverageCode)      ? kTightDepth
                           : depth == "SHORT"sv                      ? kShortDepth
                           : depth == "DEEP"sv                       ? kDeepDepth
                           : depth == CodeView(VeryDeepCoverageCode) ? kVeryDeepDepth
                                                                     : nullptr;
  if (terms && column >= 0) mean = mean * terms[column].factor + terms[column].shift;

  if (IsAny(align, {PassDefenseCode, "PREVENT"}))
    mean *= 0.95;
  else if (align == "GOALLINE"sv)
    mean *= 4.5;
  else if (align == CodeView(RunDefenseCode))
    mean *= 1.15;
  else if (align == CodeView(RunDefenseVariantCode))
    mean *= 1.25;
  if (type == "SCREEN"sv && play.KeyedPlayer == receiver) mean -= 1;

  // Double coverage costs the receiver 15 percent. If the picks went to somebody else he gains by
  // platoon instead, and the range test keeps the platoon inside the table.
  if (doubled())
    mean *= 0.85;
  else if (anyPicked() && game.DefPlatoon >= 1 && game.DefPlatoon <= 7)
    mean *= kOtherReceiverGain[game.DefPlatoon];
  // Applies whoever is keyed, the receiver included: a keyed screen receiver at 5 yards drops to 4
  // and then rises to 4.44.
  if (play.KeyedPlayer > 0) mean *= 1.11;

  // Defenders spread outside open the inside routes and squeeze the outside ones; an inside spread
  // does the reverse. Routes in neither group are left alone.
  const bool inside = IsAny(route, {SlantRoute, CrossRoute});
  const bool outside = IsAny(route, {"OUT", FlyRoute, FlatRoute});
  if (call.CoverSpread == "OUT"sv) {
    if (inside)
      mean *= 1.15;
    else if (outside)
      mean *= 0.85;
  } else if (call.CoverSpread == CodeView(InsideSpreadCode)) {
    if (inside)
      mean *= 0.85;
    else if (outside)
      mean *= 1.15;
  }
}

// The breakaway length from the longest gains, and its chance from the touchdown rates.
void Completion::breakawayTerms() {
  // The shorter of the two players' longest gains wins. Without a recorded longest pass the mean
  // stands in: 10 gives 60 yards, 6 gives 19. A receiver with no longest catch brings this to 0,
  // which the final step of this function lifts back to the mean.
  length = passer().LongestPass;
  if (length <= 0) length = mean > 8 ? 5 * mean + 10 : 1.5 * mean + 10;
  if (rec().LongestReception < length) length = rec().LongestReception;
  if (length > 60 + D(10)) {
    length += D(20);
  } else {
    // The first roll is stored because C++ does not fix the order in which the operands of a
    // subtraction are evaluated; this keeps the sequence of random draws the same everywhere.
    const long up = D(5);
    length += up - D(5);
  }
  if (doubled()) length *= UniformProduct(3);
  // BallSpot is the distance to the goal line, so no breakaway needs to be longer.
  length = std::min(length, static_cast<double>(game.BallSpot));

  // 25 touchdowns on 500 attempts give 6.5 percent. Starting the product with 1.3 keeps the
  // arithmetic in doubles, and a passer without attempts gets 1.
  breakaway = passer().PassAttempts > 0 ? 1.3 * 100 * passer().PassingTouchdowns / passer().PassAttempts : 1;
  if (IsMark(call.RunSafeOption, 'Y')) breakaway *= 0.1;
  // Replaces the passer's rate instead of scaling it; the receiver, style and defence factors
  // below still act on this 1.
  if (doubled()) breakaway = 1;
  // Rates above 0.04 and up to 0.1 leave the chance alone. Ten touchdowns on 59 catches rate about
  // 0.167, which turns 6.5 percent into about 11.4.
  const double t = rec().ReceivingTouchdowns / (1.0 + rec().Receptions);
  if (t > 0.2)
    breakaway *= 2.5;
  else if (t > 0.15)
    breakaway *= 1.75;
  else if (t > 0.1)
    breakaway *= 1.5;
  else if (t <= 0.04)
    breakaway *= 0.5;
  if (aggressive())
    breakaway *= 1.3;
  else if (conservative())
    breakaway *= 0.7;
  // A platoon rating of 30 is neutral, 40 cuts the chance by a fifth and 25 raises it by a tenth.
  // Very high ratings can push it below zero, which the clamp in draw brings back to 1.
  breakaway *= 1 - 0.02 * (passDefense() - 30);

  if (type == CodeView(FleaFlickerCode)) {
    if (IsAny(align, {RunDefenseCode, RunDefenseVariantCode}))
      mean *= 1.28;
    else if (IsAny(align, {PassDefenseCode, "PREVENT"}))
      mean *= 0.81;
    else
      mean *= 0.9;
  }

  if (IsCode(Bio(receiver, off).OffPositionCode, "RB")) {
    if (call.SpecialPlayFlag == 2) mean *= 1.1;
    for (long k = 1; k <= 2; ++k)
      if (call.RbWide(k) == 1 && call.RbWidePlayer(k) == receiver) mean *= 1.1;
  }

  if (call.SpecialPlayFlag == 3 || call.SpecialPlayFlag == 4) {
    breakaway *= 0.5;
    mean *= 0.9;
  }

  // Prevents division by zero below, and the change stays in the game state.
  if (game.Quarter == 0) game.Quarter = 1;
  // Damps long gains in high-scoring games. 60 points in the third quarter average 20, which
  // exceeds the limit when D(10) rolls 4 or less; length and chance are then halved on separate
  // coin flips.
  if (static_cast<double>(game.Score(1) + game.Score(2)) / game.Quarter > 15 + D(10)) {
    if (D(2) == 1) length *= 0.5;
    if (D(2) == 1) breakaway *= 0.5;
  }

  // On half the plays a small mean may shrink the breakaway up to three times. A mean of 40 is
  // above all three rolls and leaves it untouched.
  if (D(10) <= 5) {
    if (mean < D(15)) length *= U();
    if (mean < D(25)) length *= U();
    if (mean < D(35)) length *= U();
  }

  // The blitz leaves receivers open behind it.
  if (call.BlitzCount > 0) {
    const double w = play.BlitzWeight;
    mean += 0.5;
    breakaway *= 1 + 0.05 * w;
    // Each blitzing defensive back in these positions adds two percentage points to the breakaway
    // chance.
    for (long pos = 4; pos <= 11; ++pos) {
      const long d = formula::DefensePlayerAt(pos);
      if (formula::Blitzes(d) && IsAnyCode(Bio(d, def).DefPositionCode, {"DB", "S", "CB"})) breakaway += 2;
    }
    // The receiver's own defender has left him: a mean of 10 becomes 15.5, or about 19.4 in man
    // coverage.
    if (formula::Blitzes(play.CoveringDefender(receiver))) {
      mean = 1.25 * mean + 3;
      breakaway *= 1.5;
      if (man()) mean *= 1.25;
    }
    // Both marks can apply together: a medium pass then grows by 1.2 * 1.3 = 1.56 and a long one
    // by 1.82.
    const bool corner = IsMark(play.DefenseHasCorner, 'Y');
    const bool safety = IsMark(play.DefenseHasSafety, 'Y');
    if (IsAny(type, {"SCREEN", "SHORT"})) {
      if (!corner && !safety) mean *= 1 + 0.25 * w;
      if (type == "SCREEN"sv) mean += 1.25 * w;
    } else if (type == "MEDIUM"sv) {
      if (corner) mean *= 1.2;
      if (safety) mean *= 1.3;
    } else if (IsAny(type, {"LONG", "BOMB"})) {
      if (corner) mean *= 1.3;
      if (safety) mean *= 1.4;
    }
  }

  // The goal-line and run-defence bonuses come after this cap, so the mean may pass the goal line
  // again; finish limits the actual gain.
  mean = std::min(mean, static_cast<double>(game.BallSpot));
  if (align == "GOALLINE"sv)
    mean += 10;
  else if (align == CodeView(RunDefenseVariantCode))
    mean += 1;

  // Capping before the route factors means that reductions start from 30 at most: a hitch leaves
  // here with no more than 9 percent before the coverage factors. draw applies the limit again
  // after the increases.
  breakaway = std::min(breakaway, 30.0);
  if (route == CodeView(FlatRoute))
    breakaway *= 0.5;
  else if (route == CodeView(HitchRoute))
    breakaway *= 0.3;
  else if (route == "OUT"sv)
    breakaway *= 0.5;
  else if (route == CodeView(StraightRoute))
    breakaway *= 1.25;
  else if (route == CodeView(SlantRoute))
    breakaway *= 1.5;
  else if (route == CodeView(HookAndLadderRoute))
    breakaway *= 2.5;
  if (man()) breakaway *= 1.25;
  const std::string& depth = call.CoverageDepth;
  if (depth == CodeView(TightCoverageCode))
    breakaway *= 2.5;
  else if (depth == "SHORT"sv)
    breakaway *= 1.5;
  else if (depth == "DEEP"sv)
    breakaway *= 0.5;
  else if (depth == CodeView(VeryDeepCoverageCode))
    breakaway *= 0.25;
  // Must stay below the other factors, since it overrides them all for a dump-off.
  if (type == CodeView(DumpOffCode)) breakaway = 1;

  const long shorten = D(3);
  if (shorten == 1)
    length *= U();
  else if (shorten == 2)
    length *= UniformProduct(2);
  length = std::min(length, static_cast<double>(game.BallSpot));
  // A breakaway shorter than the mean would make draw raise ordinary gains above the mean to
  // compensate, so the mean is the floor, even over the field limit just applied.
  length = std::max(length, mean);
}

// A breakaway, or a gain scattered around the normal mean that keeps the expected length.
double Completion::draw() {
  mean += game.PassAvgCorrection;
  // Adding U() before truncating rounds at random in proportion to the fraction, so 6.5 becomes 6
  // or 7 equally often. The upper bound of 30 also keeps the divisor below at 70 or more.
  breakaway = std::clamp<double>(Int(breakaway + U()), 1, 30);
  // Solves for the ordinary gain that, mixed with breakaways, averages the mean. For a mean of 10
  // and a 6 percent chance of 57 yards it is (1000 - 342) / 94 = 7.
  double normal = (100 * mean - breakaway * length) / (100 - breakaway);

  // These swings trade a few big gains for many small losses with little change to the average: on
  // a hook and ladder, +15 once in six balances -3 five times in six.
  if (type == "SCREEN"sv) {
    if (D(5) == 1)
      normal += D(16);
    else
      normal -= D(4);
  } else if (type == "SHORT"sv && route == CodeView(FlatRoute)) {
    if (D(5) == 1)
      normal += D(12);
    else
      normal -= D(3);
  } else if (type == "SHORT"sv && route == CodeView(ShovelRoute)) {
    if (D(2) == 1)
      normal += D(10);
    else
      normal -= D(10);
  } else if (type == "MEDIUM"sv && route == CodeView(HookAndLadderRoute)) {
    if (D(6) == 1)
      normal += 15;
    else
      normal -= 3;
  }

  double yards;
  // One roll picks the band, with breakaways taking the lowest numbers. While they use no more
  // than 20, the ten rolls averaging +10 offset the forty averaging -2.5, so the expected length
  // holds.
  const long r = D(100);
  if (r >= 1 && r <= RoundHalfEven(breakaway)) {
    yards = length;
  } else if (r <= 20) {
    yards = normal + Scatter(4);
  } else if (r <= 30) {
    yards = normal + 20 * U();
    if (yards > rec().LongestReception + 3) yards = rec().LongestReception + D(5);
  } else if (r <= 70) {
    yards = normal - 5 * U();
  } else {
    yards = normal + Scatter(6);
  }

  // Four dump-offs in five are redrawn here, even if the roll above had chosen a breakaway.
  if (type == CodeView(DumpOffCode) && D(5) <= 4) yards = normal + Scatter(3);
  return yards;
}

// Completions around the first-down marker.
double Completion::marker(double yards) {
  const long toGo = game.YardsToGo;
  // Lifts many gains up to six yards short of the marker to it or up to three yards past it: 6
  // yards with 10 to go becomes 10 to 13. Run defences let it through whenever this test passes,
  // pass defences on 55 rolls in 100.
  if (D(100) <= 45 && yards < game.BallSpot + 3 && !IsAny(type, {"SCREEN", "BOMB"}) && yards < toGo &&
      toGo - yards <= 6 && toGo < 7 * play.PassDepthFactor) {
    bool reaches;
    if (IsAny(align, {PassDefenseCode, "PREVENT"}))
      reaches = D(100) <= 55;
    else if (IsAny(align, {RunDefenseCode, RunDefenseVariantCode}))
      reaches = true;
    else
      reaches = D(100) <= 90;
    if (reaches) yards = toGo + D(4) - 1;
  }

  if (D(3) == 1 && yards < game.BallSpot) {
    // Measured once before either change, so a gain that a strong defence has just pulled back
    // cannot be lifted again by the weak-defence rule. With 10 to go, 12.4 yards may become 8 or
    // 9.
    const long g = Int(yards - toGo);
    const long reach = D(2);
    const bool strong = passDefense() > 30 + D(15);
    if (g >= 0 && g <= 2 + reach && strong) yards = toGo - D(2);
    const bool weak = passDefense() < 32 - D(15);
    if (InRange(g, -3, -1) && weak) yards = toGo + D(3) - 1;
  }

  {
    // Both rolls are taken before the test, so short-circuiting cannot change how many random
    // numbers are used. The season limit runs from 1961 to 1990, making the lift rarer for later
    // seasons.
    const bool coin = D(2) == 1;
    const bool early = offYear <= 1960 + D(30);
    if (coin && InRange(Int(yards - toGo), -3, -1) && early) yards = toGo + D(3) - 1;
  }
  {
    const bool coin = D(2) == 1;
    const bool close = game.BallSpot <= D(12);
    const bool early = offYear <= 1926 + D(10);
    if (coin && close && early) yards = game.BallSpot;
  }
  if (offYear == 1965 && InRange(Int(yards - toGo), -4, -1)) yards = toGo + D(2) - 1;
  return yards;
}

// Scoring throws by the record, and stops at the goal line against it.
double Completion::goalLine(double yards) {
  const double pp = passerTouchdownRate();
  const double rr = touchdownRate();
  const long spot = game.BallSpot;

  // Two times in three, a pass close enough for its type may be turned into a score, provided
  // neither player's longest gain, stretched by up to five yards, falls short of the distance.
  if (D(3) != 1 && type != "SCREEN"sv) {
    long reach;
    if (type == "SHORT"sv)
      reach = 9 + D(5);
    else if (type == "LONG"sv)
      reach = 22 + D(15);
    else if (type == "BOMB"sv)
      reach = 30 + D(20);
    else
      reach = 11 + D(8);
    if (spot < reach) {
      const long catchReach = rec().LongestReception + D(5);
      const long throwReach = passer().LongestPass + D(5);
      if (!(spot > catchReach || spot > throwReach)) {
        // The passer's record decides two times in three, otherwise the receiver's. A single
        // touchdown does not qualify, because the count must exceed a roll of at least 1. A rate
        // of 0.05 then succeeds about 24 percent of the time.
        const bool byPasser = D(3) <= 2;
        const long few = D(3);
        const double u = U();
        if (byPasser && passer().PassingTouchdowns > few && pp > 0.21 * u) yards = spot;
        if (!byPasser && rec().ReceivingTouchdowns > few && rr > 0.21 * u) yards = spot;
      }
    }
  }

  // This also examines scores granted just above. From beyond the type's reach a throw may be
  // stopped a few yards short, on a low touchdown rate or good coverage; scores from closer in
  // stand.
  if (yards >= spot && D(3) != 1) {
    const bool earlyPass = D(2) == 1 && offYear < 1980;
    if (!earlyPass && type != "SCREEN"sv) {
      long reach;
      if (type == "SHORT"sv)
        reach = 5 + D(4);
      else if (type == "LONG"sv)
        reach = 18 + D(7);
      else if (type == "BOMB"sv)
        reach = 30 + D(10);
      else
        reach = 5 + D(5);
      if (spot > reach) {
        const long k = D(3);
        if (k == 1) {
          if (pp < 0.09 * U()) yards = spot - D(4);
        } else if (k == 2) {
          if (rr < 0.09 * U()) yards = spot - D(4);
        } else if (man()) {
          if (Bio(play.CoveringDefender(receiver), def).PassDefense >= 4 + D(6)) yards = spot - D(3);
        } else {
          if (passDefense() > 30 + D(15)) yards = spot - D(3);
        }
      }
    }
  }
  return yards;
}

// Floors and caps by the kind of pass and the receiver.
double Completion::limits(double yards) {
  const long spot = game.BallSpot;
  // The floors run after goalLine and so prevail over its stops: a medium pass stopped at 6 yards
  // from the 7 is lifted to 7 again.
  if (IsAny(type, {"FAKEPASS", FakeFieldGoalPassCode})) {
    if (yards >= spot) yards = spot - D(5);
  } else if (type == "SHORT"sv) {
    yards = std::max(yards, 0.0);
    if (yards < 3 && IsAny(route, {SlantRoute, InsideSpreadCode, HitchRoute})) yards = 2 + D(2);
  } else if (type == "LONG"sv) {
    yards = std::max(yards, 15.0);
  } else if (type == "BOMB"sv) {
    yards = std::max(yards, 25.0);
  } else if (type == "HAILMARY"sv) {
    if (yards < 40) yards = 40 + D(10);
  } else if (type == "SCREEN"sv) {
    if (IsAnyCode(Bio(receiver, off).OffPositionCode, {"WR", "TE-WR", "RB-WR", "TE"}))
      yards = std::max(yards, 1.0);
  } else if (type == "MEDIUM"sv) {
    yards = std::max(yards, 7.0);
  } else {
    yards = std::max(yards, 5.0);
  }

  {
    const long x = D(20);
    const bool more = D(4) == 1;
    if (yards > 50 + x && more) yards += D(30);
  }

  // Receivers who never went deep in real life are held short.
  const double v = rec().ReceivingYards / (rec().Receptions + 1.0);
  if (type == "MEDIUM"sv) {
    if (v < 6 && yards > 15)
      yards = 10 + D(7);
    else if (v < 8 && yards > 20)
      yards = 15 + D(7);
  } else if (IsAny(type, {"LONG", FleaFlickerCode})) {
    if (v < 8 && yards > 20)
      yards = 15 + D(7);
    else if (v < 10 && yards > 25)
      yards = 20 + D(7);
  } else if (type == "BOMB"sv) {
    if (v < 9 && yards > 25)
      yards = 20 + D(7);
    else if (v < 11 && yards > 30)
      yards = 25 + D(7);
  }

  // Larger than nearly any distance left, so finish cuts it to the goal line and normally marks a
  // touchdown.
  if (route == CodeView(CornerFadeRoute)) yards = 99;

  // Batted balls discard everything worked out so far. The first kind gains from -8 to 14 yards,
  // the second from -9 to 9, apart from the rare roll of up to 100.
  if (type == CodeView(BattedPassPlayCode)) {
    const long a = D(10);
    const long b = D(10);
    yards = a - b + D(5);
    if (D(1000) == 1) yards = D(100);
  } else if (type == CodeView(BattedPassQbCode)) {
    const long a = D(10);
    yards = a - D(10);
    if (D(50) == 1) yards = D(100);
  }

  // A loss must not carry the ball to or behind the offence's own goal line: from 95 yards out, -5
  // would reach 100 and becomes 0.
  if (spot - yards >= 100) yards = 0;
  if (spot > 90 && yards < 0) yards = 0;
  return yards;
}

Long Completion::finish(double yards) {
  const long spot = game.BallSpot;
  // Rounds at random by the fraction, so 7.3 gives 7 about seven times in ten and otherwise 8.
  Long result = Int(yards + U());
  // The gain stops at the goal line even when NoTouchdownFlag withholds the touchdown mark.
  if (result >= spot) {
    result = spot;
    if (!IsMark(play.NoTouchdownFlag, 'Y')) SetMark(play.TouchdownFlag, 'Y');
  }
  if (spot - result >= 100) result = 0;
  if (IsMark(play.TouchdownFlag, 'Y') && result < 1) result = 1;

  long air;
  if (type == "SCREEN"sv) {
    air = 2 - D(3);
  } else if (type == "SHORT"sv) {
    if (route == CodeView(FlatRoute))
      air = 1;
    else if (route == "OUT"sv)
      air = 1 + D(3);
    else
      air = 7 + D(3);
  } else if (IsAny(type, {"LONG", FleaFlickerCode})) {
    air = 19 + D(4);
  } else if (IsAny(type, {"BOMB", "HAILMARY"})) {
    air = 35 + D(7);
  } else if (type == CodeView(DumpOffCode)) {
    air = 5 + D(3);
  } else if (route == CodeView(CornerFadeRoute)) {
    air = spot + 2 + D(3);
  } else {
    air = 9 + D(5);
  }
  // The catch point cannot lie beyond the gain, and the two parts add up to it. A gain of 9 with 3
  // in the air leaves 6 after the catch; a gain of 2 with 9 in the air becomes 2 and 0.
  play.PassAirYards = std::min<long>(air, result);
  play.RunAfterCatch = result - play.PassAirYards;

  // One long completion in 200 becomes a trick play with a second receiver from slots 1 to 4, or
  // slot 5 if the roll lands on the catcher. As type refers to this field, it reads the new code
  // from here on, so the air yards must be settled first.
  if (type == "LONG"sv && D(200) == 1) {
    call.OffensePlayType = TrickPlayCode;
    const long second = formula::OffensePlayerAt(D(4));
    play.SecondReceiver = second == receiver ? formula::OffensePlayerAt(5) : second;
  }
  return std::max<Long>(result, -3);
}

}  // namespace

// Expects the play's passer, receiver, coverage picks and call to be set already, since the object
// reads them from the global state. The result is also left in ScratchInteger.
Long PassYardageFormula(double averageGain, double /*longGain*/) {
  Completion pass;
  pass.expectedLength(averageGain);
  pass.breakawayTerms();
  double yards = pass.draw();
  yards = pass.marker(yards);
  yards = pass.goalLine(yards);
  yards = pass.limits(yards);
  const Long result = pass.finish(yards);
  pass.st.sel.ScratchInteger = result;
  return result;
}

}  // namespace zentor
