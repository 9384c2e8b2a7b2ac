/*
 * Decides how a pass ends by turning the passer's figures into weights and drawing one letter from
 * them: completion, interception, incompletion, sack, scramble or dump-off. The weights pass
 * through a fixed chain: era, field and coverage first, then the split of the pool, then the
 * completion and interception rates, then the last corrections and the draw. Each stage reads what
 * the one before left in the Pass object, and several also write to the shared play and call
 * state. Additions of a share of the attempts alternate with multiplications, so moving a step
 * changes the result.
 */
#include "engine/pass_result_formula.h"

#include <algorithm>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/formula_terms.h"
#include "engine/pass_yardage_formula.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using formula::Bio;
using formula::D;
using formula::Game;
using formula::IsAny;
using formula::IsCode;
using formula::Real;
using formula::Season;
using formula::U;

// The draw gives up after this many rejected tries; see Pass::drawLetter.
constexpr long kMaxDrawTries = 100000;

// By the defence's platoon 1..7.
constexpr double kPickedOtherDumpOff[] = {1, 0.3, 0.3, 0.4, 0.5, 0.6, 0.1, 0.1};
// Entry 0 of these tables is the neutral factor 1; platoon() returns 0 for a platoon outside 1 to
// 7, which keeps the lookup in range.
constexpr double kPickedOtherCompletion[] = {1, 1.21, 1.21, 1.08, 1.06, 1.04, 1.32, 1.32};
constexpr double kDoubledOtherCompletion[] = {1, 1.31, 1.31, 1.15, 1.11, 1.08, 1.42, 1.42};
constexpr double kPlatoonCompletion[] = {1, 1, 1, 0.95, 0.93, 0.89, 1.21, 1.21};

// The working state of one throw. The five weights and the play type are references to the
// caller's variables, so every adjustment is visible to the caller afterwards. Players and sides
// are copied when the object is built, whereas route and alignment refer to the live call.
struct Pass {
  double& A;
  double& C;
  double& I;
  double& R;
  double& K;
  std::string& type;

  LeagueState& st = State();
  GameState& game = st.game;
  PlayCall& call = st.call;
  PlayState& play = st.play;
  const std::string& route = st.call.PassModifier;
  const std::string& align = st.call.DefenseAlignment;

  long off = game.OffenseTeam;
  long def = game.DefenseTeam;
  long target = play.BallCarrier;
  // Place 6 of the offence is the quarterback. play.Passer can be someone else, and the formula
  // compares the two to recognise a trick throw.
  long quarterback = formula::OffensePlayerAt(6);
  long coverer = play.CoveringDefender(play.BallCarrier);
  double S = 0;         // dump-off weight
  double T = 0;         // total
  double X = 0;         // incompletion weight
  double c = 0, i = 0;  // completion and interception rates
  double F = 0.02;      // blitz pressure factor
  double K0 = 0;

  Pass(double& a, double& cw, double& iw, double& rw, double& kw, std::string& t)
      : A(a), C(cw), I(iw), R(rw), K(kw), type(t) {}

  long offYear() const { return st.slots.TeamRec(off).BaseYear; }
  long defYear() const { return st.slots.TeamRec(def).BaseYear; }
  const PlayerStatsRecord& passer() const { return Real(play.Passer, off); }
  const PlayerStatsRecord& rec() const { return Real(target, off); }
  const auto& targetCode() const { return Bio(target, off).OffPositionCode; }
  bool man() const { return call.CoverageScheme == CodeView(ManCoverageCode); }
  bool zone() const { return call.CoverageScheme == "ZONE"sv; }
  bool aggressive() const { return call.DefenderPickCode == CodeView(AggressiveStyleCode); }
  bool conservative() const { return call.DefenderPickCode == CodeView(ConservativeStyleCode); }
  bool dumpOff() const { return type == CodeView(DumpOffCode); }
  // A pick of 0 means none, so it is excluded before the comparison.
  bool targetPicked() const {
    return (play.DefenderPicks(1) > 0 && play.DefenderPicks(1) == target) ||
           (play.DefenderPicks(2) > 0 && play.DefenderPicks(2) == target);
  }
  bool anyPicked() const { return play.DefenderPicks(1) > 0 || play.DefenderPicks(2) > 0; }
  long platoon() const { return game.DefPlatoon >= 1 && game.DefPlatoon <= 7 ? game.DefPlatoon : 0; }
  // Moves m from the attempts to the dump-off weight, keeping their sum.
  void move(double m) {
    // A has to change first because it needs the old S. With A 850, S 150 and m 1.2, A falls to
    // 820 and S rises to 180; the sum stays 1000. When S is 0 nothing moves.
    A -= S * (m - 1);
    S *= m;
  }

  void fieldEraAndCoverage();
  void outcomePool();
  void completionAndInterception();
  void blitzAgainstCoverage();
  void doubleCoverage();
  void summaryFigures();
  void finalAdjustments();
  char drawLetter();
  char afterTheDraw(char letter);
};

void Pass::fieldEraAndCoverage() {
  I *= 0.97;
  K *= 0.91;
  C += 0.048 * A;
  // Close to the own goal line sacks are made rarer and part of the gain just given is taken back:
  // from 95 on, completions keep 0.048 - 0.04 = 0.008 of the attempts.
  if (game.BallSpot >= 95) {
    K *= 0.5;
    C -= 0.04 * A;
  } else if (game.BallSpot >= 90) {
    K *= 0.7;
    C -= 0.02 * A;
  }
  if (offYear() == 1965) {
    K *= 0.7;
    R *= 0.65;
    C += 1.02;
    I *= 1.1;
  }

  formula::MarkBlitzingBacks();

  // The target's own cover man in man coverage, the whole secondary in a zone.
  const long spot = game.BallSpot;
  if (man()) {
    // Without a cover man there is no rating to read, so fixed factors for the field position
    // stand in.
    if (coverer == 0) {
      C *= spot <= 9 ? 1.14 : spot <= 20 ? 1.07 : 0.99;
    } else {
      const double d = Bio(coverer, def).PassDefense - 4.5;
      C *= spot <= 9 ? 1 - 0.025 * d : spot <= 20 ? 1 - 0.015 * d : 1 + 0.011 * d;
    }
  } else {
    const double z = play.PlatoonPassDefense(def, game.DefPlatoon) - 30.0;
    C *= spot <= 9 ? 1 - 0.012 * z : spot <= 20 ? 1 - 0.005 * z : 1 + 0.008 * z;
  }

  if (align == "GOALLINE"sv) call.CoverageDepth = TightCoverageCode;
  if (align == "PREVENT"sv) call.CoverageDepth = VeryDeepCoverageCode;

  // A quarterback with almost no real-life passes throws at his era's rates.
  if (IsCode(Bio(quarterback, off).OffPositionCode, "QB") && Real(quarterback, off).PassAttempts < 30) {
    A = 100;
    if (offYear() < 1939)
      C = 30, I = 12;
    else if (offYear() < 1959)
      C = 38, I = 10;
    else if (offYear() < 1979)
      C = 42, I = 10;
    else
      C = 45, I = 8;
    K = 15;
  }

  // Inside the 20 the shorter field costs completions: at 5 yards to go, 14 x 0.005 = 0.07 of the
  // attempts. Exactly 20 is left unchanged and anything farther gains a little.
  if (spot <= 19)
    C -= 0.005 * (19 - spot) * A;
  else if (spot != 20)
    C += 0.012 * A;

  if (type == "SCREEN"sv)
    play.PassDepthFactor = 2;
  else if (type == "SHORT"sv)
    play.PassDepthFactor = 3;
  else if (type == "LONG"sv)
    play.PassDepthFactor = 7;
  else if (type == "BOMB"sv)
    play.PassDepthFactor = 8;
  else
    play.PassDepthFactor = 5;

  play.BlitzWeight = formula::BlitzWeightOf(call.BlitzCount, 0.08);

  if (call.BlitzCount > 0) {
    // Summed afresh from the defenders who really blitz. Each adds 1 plus his rating, so a blitzer
    // rated 0 still counts.
    play.BlitzRushTotal = 0;
    for (long pos = 3; pos <= 11; ++pos) {
      const long d = formula::DefensePlayerAt(pos);
      if (formula::Blitzes(d)) play.BlitzRushTotal += 1 + Bio(d, def).PassRush;
    }
    // The reductions multiply: shotgun with maximum protection leaves 0.02 x 0.9 x 0.7 = 0.0126.
    if (IsMark(call.CoachOptionA, 'Y')) F *= 0.9;
    if (IsMark(call.RolloutOption, 'Y')) F *= 0.9;
    if (IsMark(call.MaxProtect, 'Y')) F *= 0.7;
    if (type == "SCREEN"sv) F *= 0.5;
    const bool bothDraft =
        IsCode(st.slots.TeamRec(off).TeamType, "D") && IsCode(st.slots.TeamRec(def).TeamType, "D");
    // The platoon's pass blocking only matters here when both teams are of type "D" or no game is
    // in progress. Ratings from 28 to 36 leave the pressure as it is; better blocking lowers it
    // and worse blocking raises it, by at most 15 percent.
    if (bothDraft || !IsMark(game.GameInProgress, 'Y')) {
      const double b = play.PlatoonPassBlock(off, game.OffPlatoon);
      if (b > 44)
        F *= 0.85;
      else if (b > 40)
        F *= 0.9;
      else if (b > 36)
        F *= 0.95;
      else if (b < 20)
        F *= 1.15;
      else if (b < 24)
        F *= 1.1;
      else if (b < 28)
        F *= 1.05;
    }
  }

  // Modern defences read thin formations.
  if (offYear() > 1970) {
    // Receivers and backs are judged separately and both penalties can apply: one receiver with
    // four backs leaves 0.7 x 0.7 = 0.49 of the completions and nearly doubles the interceptions.
    const long receivers = play.FormationWRCount + play.FormationTECount;
    if (receivers <= 1)
      C *= 0.7, I *= 1.4;
    else if (receivers == 2)
      C *= 0.85, I *= 1.2;
    if (play.FormationRBCount >= 4)
      C *= 0.7, I *= 1.4;
    else if (play.FormationRBCount == 3)
      C *= 0.85, I *= 1.2;
  }
}

// Brings the weights to a common scale, fixes the completion and interception rates, and divides
// the pool between throw, sack, scramble and dump-off. A of 0 becomes 1 first, since the figures
// that follow are measured against it.
void Pass::outcomePool() {
  if (A == 0) A = 1;
  S = 0;
  A *= 10, C *= 10, I *= 10;
  C = std::min(C, 0.8 * A);
  if (play.Passer == quarterback) C = std::max(C, 0.15 * A);
  // After the scaling this means fewer than ten attempts, too few for the passer's own
  // interceptions and sacks to count.
  if (A < 100) {
    I = 0.15 * A;
    K = 0.1 * A;
  }
  R = R * 10 * 0.9;
  K *= 10;
  R = std::min(R, 0.25 * A);
  K = std::min(K, 0.25 * A);
  K = std::max(K, 0.03 * A);
  R = std::max(R, 0.03 * A);
  // Stands after the lower limit on R, which would otherwise give scrambles to a passer who has no
  // rushing attempts.
  if (passer().RushAttempts == 0) R = 0;
  if (align == "GOALLINE"sv) K *= 1.3;
  // All five grow together, so their proportions stay the same: 30 attempts become 300 above and
  // 3000 here. A larger pool matters because the draw uses whole numbers and because later limits
  // are fixed amounts.
  if (A < 500) A *= 10, C *= 10, I *= 10, R *= 10, K *= 10;

  if (play.Passer != quarterback && passer().PassAttempts == 0) C = I = 0.15 * A;
  R *= 0.7;

  // Yards per catch, with one extra catch in the divisor. Ten catches for 55 yards give 55 / 11 =
  // 5, so a medium throw to this receiver loses 0.05 x 5 = 0.25 of the attempts.
  const double v = rec().Receptions > 0 ? rec().ReceivingYards / (rec().Receptions + 1.0) : 5;
  if ((type == "MEDIUM"sv && v < 7) || (IsAny(type, {"LONG", "BOMB"}) && v < 10)) C -= 0.05 * (10 - v) * A;

  if (game.BallSpot < 5 && target != play.DefenderPicks(1) && target != play.DefenderPicks(2)) {
    play.OffPosition = targetCode().str();
    if (!IsAny(play.OffPosition,
               {"QB", "WR", "TE", "RB", SpecialistPositionCode, "QB-RB", "RB-WR", "TE-WR", "HB"}))
      C += 0.21 * A;
  }

  K *= game.BallSpot > 94 ? 0.35 : 1.01;

  c = A != 0 ? C / A : 0;
  i = A != 0 ? I / A : 0;
  i = std::max(i, 0.005);

  if (!dumpOff()) {
    // Each branch takes its shares from the old A and changes A last, so the pool keeps its size.
    // For a long pass that is 0.02 + 0.02 + 0.25 + 0.71 = 1. The Hail Mary differs in dropping its
    // scrambles altogether.
    if (type == "SCREEN"sv) {
      R -= 0.03 * A, K -= 0.03 * A, A *= 1.06;
    } else if (type == "SHORT"sv) {
      R -= 0.01 * A, K -= 0.01 * A, S = 0.04 * A, A *= 0.98;
    } else if (IsAny(type, {"LONG", FleaFlickerCode})) {
      R += 0.02 * A, K += 0.02 * A, S = 0.25 * A, A *= 0.71;
    } else if (type == "BOMB"sv) {
      R += 0.03 * A, K += 0.03 * A, S = 0.3 * A, A *= 0.64;
    } else if (type == "HAILMARY"sv) {
      R = 0, K += 0.03 * A, S = 0, A *= 0.97;
    } else {
      S = 0.15 * A, A *= 0.85;
    }
    if (IsMark(call.NoDumpOffOption, 'Y')) {
      K *= 1.35, I *= 1.35, C *= 0.9;
      S = 0;
    }
  }

  T = A + K + R + S;
  R = std::min(R, 0.2 * A);

  const double era = play.EraReceptionScale;
  const double coverage = Bio(coverer, def).PassDefense;
  if (!dumpOff()) {
    // Tight coverage of the target sends more throws to the dump-off. A cover man rated 8 in man
    // coverage multiplies it by 1 + 2.5 x 0.09 = 1.225; in a zone one man counts for a third of
    // that.
    move(1 + (coverage - 5.5) * (man() ? 0.09 : 0.03));
    // Often-used receivers are looked for longer: no catches double the dump-off weight, catches
    // equal to the era scale leave it unchanged, and three times that many halve it. The test
    // keeps the divisor from being 0.
    if (rec().Receptions + era != 0) move(2 * era / (rec().Receptions + era));
  }

  if (IsMark(call.NoScramble, 'Y')) {
    A += R;
    R = 0;
  }

  if (!dumpOff()) {
    const bool inside = IsAny(route, {SlantRoute, CrossRoute});
    const bool outside = IsAny(route, {"OUT", FlyRoute, FlatRoute});
    // A spread that covers the side of the route closes the target and raises the dump-off weight,
    // while one that covers the other side lowers it. The depth call below follows the same idea
    // with the length of the throw.
    if (call.CoverSpread == "OUT"sv) {
      if (inside)
        move(0.8);
      else if (outside)
        move(1.1);
    } else if (call.CoverSpread == CodeView(InsideSpreadCode)) {
      if (inside)
        move(1.1);
      else if (outside)
        move(0.8);
    }

    const std::string& depth = call.CoverageDepth;
    if (IsAny(type, {"SCREEN", "SHORT"})) {
      if (depth == CodeView(TightCoverageCode))
        move(1.2);
      else if (depth == "SHORT"sv)
        move(1.05);
      else if (depth == "DEEP"sv)
        move(0.9);
      else if (depth == CodeView(VeryDeepCoverageCode))
        move(0.6);
    } else if (IsAny(type, {"LONG", "BOMB"})) {
      if (depth == CodeView(TightCoverageCode))
        move(0.6);
      else if (depth == "SHORT"sv)
        move(0.9);
      else if (depth == "DEEP"sv)
        move(1.05);
      else if (depth == CodeView(VeryDeepCoverageCode))
        move(1.2);
    }

    if (targetPicked()) {
      // The three lines only shift weight: what K and S gain is exactly what A loses, with the
      // 0.01 T passing from S to K. A comes first because it needs the old K and S.
      A -= 0.2 * K + 0.75 * S;
      K = 1.2 * K + 0.01 * T;
      S = 1.75 * S - 0.01 * T;
    } else if (anyPicked()) {
      A += 0.1 * K + 0.25 * S;
      K = 0.9 * K - 0.005 * T;
      S = S * kPickedOtherDumpOff[platoon()] + 0.005 * T;
    }

    if (call.BlitzCount > 0) {
      const double w = play.BlitzWeight;
      move(type == "SCREEN"sv ? 1 + 0.01 * w : 1 + 0.09 * w);
      // A blitzing corner and a blitzing safety each turn a twentieth of the pool from throws into
      // sacks, a tenth if both come.
      if (IsMark(play.DefenseHasCorner, 'Y')) A -= 0.05 * T, K += 0.05 * T;
      if (IsMark(play.DefenseHasSafety, 'Y')) A -= 0.05 * T, K += 0.05 * T;
      if (formula::Blitzes(coverer)) K -= 0.03 * T, A += 0.03 * T;
      // Rush total times weight per blitzer times the pressure factor, as a share of the pool. Two
      // blitzers with a total of 10 and a weight of 2 at the full factor of 0.02 move 10 x 1 x
      // 0.02 = 0.2 of it from throws to sacks.
      const double rush = play.BlitzRushTotal * (w / call.BlitzCount) * F * T;
      A -= rush;
      K += rush;
    }

    if (IsMark(call.MaxProtect, 'Y')) {
      A += 0.75 * S;
      S *= 0.75;
      A += 0.25 * K;
      K *= 0.75;
    }
  }

  if (IsAny(type, {ReceiverPassCode, HalfbackPassCode})) {
    // A receiver or halfback who throws is neither sacked nor credited with a scramble, so both
    // weights return to the attempts. The lower limit below then leaves K at 1.
    A += K + R;
    K = R = 0;
  }
  K = std::max(K, 1.0);

  if (call.SpecialPlayFlag == 2) {
    A -= 0.5 * play.FormationRBCount * K;
    K = (K + 1) * (1 + 0.5 * play.FormationRBCount);
  }
  for (long k = 1; k <= 2; ++k)
    if (call.RbWide(k) == 1) {
      // Every back split wide is a missing blocker and raises the sack weight by half: 99 becomes
      // 150, and a second one makes it 226.5.
      A -= 0.5 * K;
      K = (K + 1) * 1.5;
    }
  if (IsMark(call.CoachOptionA, 'Y')) A += 0.8 * K, K *= 0.8;
  if (IsMark(call.RolloutOption, 'Y')) A += 0.9 * K, K *= 0.9;

  // The extra attempt in the divisor avoids a division by 0. Three sacks in 199 attempts give
  // 0.015, so a fifth of the sack weight goes back to the throws.
  const double sackRate = passer().TimesSacked / (passer().PassAttempts + 1.0);
  if (sackRate < 0.02)
    A += 0.2 * K, K *= 0.8;
  else if (sackRate < 0.03)
    A += 0.1 * K, K *= 0.9;

  // Rushers who stay home still hurry the passer.
  for (long pos = 4; pos <= 11; ++pos) {
    const long d = formula::DefensePlayerAt(pos);
    if (IsKeyIn(Bio(d, def).DefPositionCode.key(), {"DT"_code, "DE"_code, "DL"_code}) || formula::Blitzes(d))
      continue;
    // Defenders with a rating who are neither linemen nor blitzing reduce the sack weight, and
    // what they take goes to the attempts. The effect accumulates: ratings 1 and 4 leave 0.75 x
    // 0.45 = 0.3375 of it.
    const long rush = Bio(d, def).PassRush;
    if (rush <= 0) continue;
    const double kept = rush == 1 ? 0.75 : rush == 2 ? 0.65 : rush == 3 ? 0.55 : 0.45;
    A += (1 - kept) * K;
    K *= kept;
  }
}

// Rebuilds completions and interceptions for the type of throw, then applies player, formation,
// weather, fatigue and coverage effects in turn. Both are parts of A from here on. Values may run
// past any sensible range on the way; the limits at the end bring them back.
void Pass::completionAndInterception() {
  // Starts again from the saved rates. A short pass with c 0.5, i 0.04 and A 900 gives C 1.1 x 0.5
  // x 900 = 495 and I 0.4 x 0.04 x 900 = 14.4.
  if (type == "SCREEN"sv)
    C = 1.4 * c * A, I = 0.1 * i * A;
  else if (type == "SHORT"sv)
    C = 1.1 * c * A, I = 0.4 * i * A;
  else if (type == "LONG"sv)
    C = 0.55 * c * A, I = 2.1 * i * A;
  else if (type == CodeView(FleaFlickerCode))
    C = 0.35 * c * A, I = 2.3 * i * A;
  else if (type == "BOMB"sv)
    C = 0.36 * c * A, I = 2.9 * i * A;
  else if (type == "HAILMARY"sv)
    C = 0.15 * c * A, I = 4 * i * A;
  else
    C = c * A, I = i * A;
  if (dumpOff()) C *= IsCode(targetCode(), "RB") ? 1.1 : IsCode(targetCode(), "WR") ? 0.9 : 0.95;

  // A second factor on top of the first: a short pass ends at 1.1 x 1.07 = 1.177 of the base rate
  // and a long one at 0.55 x 0.81 = 0.4455.
  if (type == "SCREEN"sv)
    C *= 1.08;
  else if (type == "SHORT"sv)
    C *= 1.07;
  else if (type == "MEDIUM"sv)
    C *= 0.86;
  else if (IsAny(type, {"LONG", "BOMB"}))
    C *= 0.81;
  else if (dumpOff())
    C *= 1.12;

  const bool runDefense = IsAny(align, {RunDefenseCode, RunDefenseVariantCode});
  const bool passDefense = IsAny(align, {PassDefenseCode, "PREVENT"});
  // The play fake gains against a run defence and loses against a pass defence, where part of the
  // throws also turns into sacks. In other alignments it costs a little unless the defence is
  // keying on a player.
  if (IsMark(call.CoachOptionC, 'Y')) {
    if (align == CodeView(RunDefenseCode)) {
      C += 0.17 * A;
    } else if (align == CodeView(RunDefenseVariantCode)) {
      C += 0.25 * A;
    } else if (passDefense) {
      C -= 0.12 * A;
      A *= 0.985;
      K += 0.015 * A;
    } else {
      C -= 0.04 * A;
      A *= 0.99;
      K += 0.01 * A;
      if (play.KeyedPlayer > 0) C += 0.17 * A;
    }
  }
  if (type == CodeView(FleaFlickerCode)) C += (runDefense ? 0.15 : passDefense ? -0.15 : -0.05) * A;

  if (IsMark(call.NoScramble, 'Y')) C *= 0.98, I *= 1.2;
  if (IsMark(call.MaxProtect, 'Y')) {
    // Blockers who stay in are missing as receivers. Each blitzer gives back 0.02, so five of them
    // cancel the loss of 0.1.
    C -= 0.1 * A;
    if (call.BlitzCount > 0) C += 0.02 * call.BlitzCount * A;
  }

  K0 = K;
  // The pool is counted again after the shifts above, now without the dump-off weight. This T also
  // sets the range of the draw.
  T = A + K + R;

  if (route == CodeView(HookAndLadderRoute)) I *= 1.15, C *= 0.9;
  if (IsMark(play.AudibleCalled, 'Y') && !IsMark(game.NoShowFlag, 'Y')) C -= 0.11 * A;
  if (type == CodeView(FakeFieldGoalPassCode) && Bio(play.Passer, off).HolderFlag != 1)
    C -= 0.25 * A, I += 0.1 * A;
  if (IsAny(type, {ReceiverPassCode, QbTrickPassCode, HalfbackPassCode})) {
    C *= 0.8;
    I = std::max(I, 0.15 * A);
  }
  if (!IsKeyIn(targetCode().key(), {"RB"_code, "WR"_code, "TE"_code, "TE-WR"_code, "RB-WR"_code, "QB-WR"_code,
                                    "QB-RB"_code, "HB"_code}))
    C -= 0.3 * T, I *= 1.1;

  const bool deep = IsAny(type, {"LONG", "BOMB", "HAILMARY", FleaFlickerCode});
  // Left empty on purpose: wide receivers are the measure and get no correction, while tight ends
  // and all others lose on longer throws.
  if (IsKeyIn(targetCode().key(), {"WR"_code, "RB-WR"_code, "TE-WR"_code})) {
  } else if (IsCode(targetCode(), "TE")) {
    if (IsAny(type, {"BOMB", "HAILMARY"}))
      C -= 0.14 * A;
    else if (IsAny(type, {"LONG", FleaFlickerCode}))
      C -= 0.08 * A;
    else if (type == "MEDIUM"sv)
      C -= 0.02 * A;
  } else {
    // A back split wide, or the formation of special play 2, runs routes almost like a receiver: a
    // deep throw to him keeps 0.9 of its completions instead of 0.7.
    bool wideBack = false;
    for (long k = 1; k <= 2; ++k)
      if (call.RbWide(k) == 1 && call.RbWidePlayer(k) == target) wideBack = true;
    const bool spread = call.SpecialPlayFlag == 2 || wideBack;
    if (deep)
      C *= spread ? 0.9 : 0.7;
    else if (type == "MEDIUM"sv)
      C *= spread ? 0.99 : 0.9;
  }

  // For a passer who is no quarterback and has no real-life attempts this overwrites both weights,
  // so nothing set earlier in this method survives for him; only the steps below still count.
  if (passer().PassAttempts == 0 && !IsCode(Bio(play.Passer, off).OffPositionCode, "QB"))
    C = 0.25 * T, I = 0.15 * T;
  if (rec().Receptions == 0) C *= 0.5, I *= 1.5;

  if (call.SpecialPlayFlag == 3 || call.SpecialPlayFlag == 4) C *= 1.03, I *= 1.25;
  if (call.SpecialPlayFlag == 1 && IsCode(targetCode(), "RB")) C -= 0.05 * A;
  if (call.SpecialPlayFlag == 5) {
    play.OffPosition = targetCode().str();
    const bool oddFirst =
        target == formula::OffensePlayerAt(1) && !IsAny(play.OffPosition, {"RB", "RB-WR", "QB-RB"});
    const bool oddSixth = target == quarterback && !IsAny(play.OffPosition, {"QB", "QB-WR", "QB-RB"});
    // One deduction even if both places are filled by unusual players.
    if (oddFirst || oddSixth) C -= 0.05 * T;
  }

  if (play.QBSpy(def) > 0) {
    // A spy watches the quarterback and is missing from the coverage. If he is the target's own
    // cover man in man coverage the factors reach 1.05 x 1.25 x 1.25, about 1.64.
    C *= 1.05;
    if (play.QBSpy(def) == coverer) {
      C *= 1.25;
      if (man()) C *= 1.25;
    }
  }

  // Another thrower than the quarterback.
  if (play.Passer != quarterback) {
    // A surprise throw pays against a defence that crowds the line. Short depth, aggressive style
    // and two blitzers give 1.2 x 1.2 x 1.1 = 1.584, while normal or deep coverage lowers it.
    const std::string& depth = call.CoverageDepth;
    if (IsAny(depth, {"NORMAL", "DEEP", VeryDeepCoverageCode}))
      C *= 0.8;
    else if (IsAny(depth, {TightCoverageCode, "SHORT"}))
      C *= 1.2;
    if (aggressive())
      C *= 1.2;
    else if (conservative())
      C *= 0.5;
    else if (call.DefenderPickCode == "NORMAL"sv)
      C *= 0.8;
    if (call.BlitzCount > 1) C *= 1.1;
  }

  if (route == CodeView(ShovelRoute)) I = 0;

  if (type == "FAKEPASS"sv) {
    // With A at 1000 a fake completes at most 500, and at most 50 if the defence is alert to it.
    // The interception weight is at least 200 in both cases.
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (IsMark(call.FakeAlert, 'Y')) C = std::min(C, 0.05 * A);
  } else if (type == CodeView(FakeFieldGoalPassCode)) {
    C = std::min(C, 0.5 * A);
    I = std::max(I, 0.2 * A);
    if (call.BlockCall == CodeView(FieldGoalReturnChoice2Code)) {
      C = std::min(C * 0.5, 0.05 * A);
      I = std::max(I, 0.2 * A);
    }
  }

  // A passer with a real workload today feels the pressure late and is loose early.
  if (Game(play.Passer, off).PassAttempts >= 10) {
    // A rating of 3 is neutral. A passer rated 5 gains 0.04 of the attempts on third down in the
    // fourth quarter but loses 0.01 on first and second down before it; other situations are left
    // alone.
    const double pressure = Bio(play.Passer, off).QbPressure;
    if (game.Down >= 3 && game.Quarter >= 4)
      C += (pressure - 3) * 0.02 * A;
    else if (game.Down <= 2 && game.Quarter < 4)
      C += (3 - pressure) * 0.005 * A;
  }

  if (type == "SCREEN"sv && !IsCode(targetCode(), "RB")) C -= 0.1 * A;

  if (man() || zone()) {
    const bool isMan = man();
    if (route == CodeView(IsolateRoute))
      C += (isMan ? 0.05 : -0.15) * A;
    else if (route == CodeView(SeamRoute))
      C += (isMan ? -0.15 : 0.05) * A;
    else if (IsAny(route, {HitchRoute, StraightRoute, PostRoute}))
      C *= isMan ? 0.98 : 1.02;
    else if (IsAny(route, {SlantRoute, CrossRoute, FlyRoute}))
      C *= isMan ? 1.03 : 0.99;
  }

  if (zone()) {
    const double cover = play.PlatoonCoverage(def, game.DefPlatoon);
    if (type == "SCREEN"sv)
      C -= 0.02 * cover;
    else if (IsAny(type, {"SHORT", "LONG"}))
      C -= 0.01 * cover;
    else if (type == "MEDIUM"sv)
      C -= 0.01 * play.PlatoonCoverageMedium(def, game.DefPlatoon);
    else if (type == "BOMB"sv)
      C -= 0.02 * cover;
  }

  {
    const bool inside = IsAny(route, {SlantRoute, CrossRoute});
    const bool outside = IsAny(route, {"OUT", FlyRoute, FlatRoute});
    const bool out = call.CoverSpread == "OUT"sv;
    const bool in = call.CoverSpread == CodeView(InsideSpreadCode);
    // A route into the area the spread leaves open gains completions and lowers the risk, and one
    // into the covered area does the reverse.
    if ((out && inside) || (in && outside))
      C += 0.1 * A, I *= 0.6;
    else if ((out && outside) || (in && inside))
      C -= 0.1 * A, I *= 1.2;
  }

  if (aggressive())
    C -= 0.04 * A, I *= 1.2;
  else if (conservative())
    C += 0.04 * A, I *= 0.7;

  // The direction is set for this throw before its sign is read. A wind speed of 10 moves
  // completions by a tenth of the attempts, up or down.
  formula::SetWindDirection(true);
  C += formula::WindSign() * (play.WindSpeed / 100.0) * A;

  // The year is stored as an offset from 1850, so 115 means 1965. This block and the next are
  // mirror images: a passer and a defence from the same span of years cancel out, and only a
  // meeting of different eras changes the weights.
  const long qbYear = Real(quarterback, off).StatsYear + 1850;
  if (qbYear < 1944)
    C += 0.11 * A, I -= 0.03 * A;
  else if (qbYear < 1954)
    C += 0.07 * A, I -= 0.02 * A;
  else if (qbYear >= 1957 && qbYear <= 1965)
    C -= 0.05 * A, I -= 0.01 * A;

  if (defYear() < 1944)
    C -= 0.11 * A, I += 0.03 * A;
  else if (defYear() < 1954)
    C -= 0.07 * A, I += 0.02 * A;
  else if (defYear() >= 1957 && defYear() <= 1965)
    C += 0.05 * A, I += 0.01 * A;

  if (st.settings.RulesLevel == "COLLEGE"sv)
    C += 0.03 * (st.slots.TeamRec(off).CollegeLevel - st.slots.TeamRec(def).CollegeLevel) * A;
  if (IsMark(play.KeepFormationFlag, 'Y')) I = 1.1 * I + 0.005 * A;

  const long passerTired = st.slots.PlayerFatigue3(play.Passer, off);
  // The loss grows with the level: fatigue 2 costs 0.14 of the attempts and adds 0.02 to the
  // interceptions.
  if (passerTired >= 1 && passerTired <= 3) C -= 0.07 * passerTired * A, I += 0.01 * passerTired * A;
  if (passerTired > 0) {
    if (A < 100) C -= 0.07 * passerTired * A;
    if (A < 50) C -= 0.07 * passerTired * A;
    if (A < 10) C -= 0.07 * passerTired * A;
  }
  const long targetTired = st.slots.PlayerFatigue1(target, off);
  if (targetTired == 1)
    C -= 0.07 * A, I += 0.01 * A;
  else if (targetTired == 2)
    C -= 0.15 * A, I += 0.02 * A;
  else if (targetTired == 3)
    C -= 0.21 * A, I += 0.03 * A;

  C += (play.WeatherEffect / 15) * A;
  C += formula::HomeFieldShare(0.025 * A);

  if (route == CodeView(CornerFadeRoute)) {
    C *= 0.8;
    if (IsCode(targetCode(), "RB")) C -= 0.2 * A;
    if (call.CoverSpread == "OUT"sv)
      C -= 0.2 * A;
    else if (call.CoverSpread == CodeView(InsideSpreadCode))
      C += 0.2 * A;
    if (man())
      C += 0.05 * A;
    else if (zone())
      C -= 0.1 * A;
  }

  blitzAgainstCoverage();
  doubleCoverage();

  if (game.DefPlatoon >= 3 && game.DefPlatoon <= 7) C *= kPlatoonCompletion[game.DefPlatoon];

  if (play.KeyedPlayer > 0) {
    // If the key is on the target of a screen, the second factor outweighs the first: 1.11 x 0.65
    // is about 0.72 for completions, and 0.8 x 1.25 brings interceptions back to where they were.
    C *= 1.11, I *= 0.8;
    if (play.KeyedPlayer == target && type == "SCREEN"sv) C *= 0.65, I *= 1.25;
  }

  // Coverage depth against the length of the throw.
  {
    const std::string& depth = call.CoverageDepth;
    int column = -1;
    if (type == "SCREEN"sv)
      column = 0;
    else if (type == "SHORT"sv)
      column = 1;
    else if (type == "LONG"sv)
      column = 2;
    else if (IsAny(type, {"BOMB", "HAILMARY", FleaFlickerCode}))
      column = 3;
    static constexpr double kTight[] = {0.4, 0.6, 1.3, 1.8};
    static constexpr double kShort[] = {0.6, 0.8, 1.3, 1.6};
    static constexpr double kDeep[] = {1.6, 1.3, 0.8, 0.6};
    static constexpr double kVeryDeep[] = {1.8, 1.3, 0.6, 0.4};
    const double* row = depth == CodeView(TightCoverageCode)      ? kTight
                        : depth == "SHORT"sv                      ? kShort
                        : depth == "DEEP"sv                       ? kDeep
                        : depth == CodeView(VeryDeepCoverageCode) ? kVeryDeep
                                                                  : nullptr;
    // A depth that suits the throw lowers completions and raises interceptions by the same factor,
    // and the reverse. A bomb against tight coverage gets 1.8 times the completions and 1 / 1.8 of
    // the interceptions. Medium throws have no column and normal depth has no row, so both pass
    // unchanged.
    if (row && column >= 0) C *= row[column], I /= row[column];
  }

  if (passDefense) {
    C *= 0.88, I *= 1.15;
  } else if (align == "GOALLINE"sv) {
    // The goal-line alignment has already forced tight coverage, so a bomb collects 1.8 x 1.75 =
    // 3.15 here before the upper limit of 0.95 of the attempts is applied.
    if (type == "LONG"sv)
      C *= 1.5;
    else if (IsAny(type, {"BOMB", "HAILMARY", FleaFlickerCode}))
      C *= 1.75;
    else if (!IsAny(type, {"SHORT", "SCREEN"}))
      C *= 1.35;
  } else if (align == CodeView(RunDefenseCode)) {
    C *= 1.39, I *= 0.5;
  } else if (align == CodeView(RunDefenseVariantCode)) {
    C *= 1.45, I *= 0.25;
  }

  K = std::min(std::max(K, 0.1 * K0), 4 * K0);
  R = std::max(R, 0.0);
  C = std::max(C, 3.0);
  double floor, rateFloor;
  if (type == "SCREEN"sv)
    floor = 5, rateFloor = 0.1;
  else if (type == "SHORT"sv)
    floor = 15, rateFloor = 0.2;
  else if (type == "LONG"sv)
    floor = 25, rateFloor = 0.4;
  else if (type == "BOMB"sv)
    floor = 35, rateFloor = 0.5;
  else
    floor = 15, rateFloor = 0.3;
  I = std::max(I, floor);
  // The higher of a fixed amount and a share of the passer's own rate counts. A long pass with A
  // 2000 and i 0.04 gets at least 0.04 x 2000 x 0.4 = 32, above the fixed 25.
  I = std::max(I, i * A * rateFloor);
  C = std::max(std::min(C, 0.95 * A), 0.0);

  // summaryFigures divides by this scale, so a missing value is replaced before it runs.
  if (play.EraReceptionScale <= 0) play.EraReceptionScale = 40;
}

// The blitz against the coverage behind it.
void Pass::blitzAgainstCoverage() {
  // Without a blitz nothing changes. Otherwise each blitzer leaves something open: his own man in
  // man coverage, the deep field if a safety comes, the short and middle routes if a corner comes.
  if (call.BlitzCount <= 0) return;
  const double w = play.BlitzWeight;
  if (type == "SCREEN"sv)
    C += 0.06 * w * A;
  else
    C -= 0.02 * w * A;
  I += 0.01 * w * A;

  const bool coverBlitzes = formula::Blitzes(coverer);
  const bool safety = IsMark(play.DefenseHasSafety, 'Y');
  const bool corner = IsMark(play.DefenseHasCorner, 'Y');
  const bool deep = IsAny(type, {"LONG", "BOMB"});
  const bool middle = IsAny(type, {"MEDIUM", "SHORT"});
  if (man()) {
    // The target's cover man has gone after the passer, so the throw is far easier and hardly ever
    // intercepted.
    if (coverBlitzes) C += 0.35 * A, I *= 0.1;
    if (safety && deep) C += 0.25 * A, I *= 0.25;
  } else if (zone()) {
    play.OffPosition = targetCode().str();
    if (safety && deep) C += 0.25 * A, I *= 0.25;
    if (corner && middle && IsAny(route, {HitchRoute, "OUT", StraightRoute, SeamRoute, IsolateRoute})) {
      if (play.OffPosition == "WR"sv) {
        if (coverBlitzes)
          C += 0.25 * A, I *= 0.1;
        else
          C += 0.15 * A, I *= 0.3;
      } else {
        C += 0.15 * A, I *= 0.25;
      }
    }
    // Linebackers who blitz from the inside open the short middle.
    bool linebacker = false;
    // Counts the gaps in the middle. An inside linebacker adds 1 and a plain "LB" adds 1 half the
    // time; the other two codes set the flag but open no gap.
    double inside = 0;
    for (long row = 1; row <= 8; ++row) {
      const long p = play.BlitzListPlayers(row);
      const auto& code = Bio(p, def).DefPositionCode;
      if (!formula::Blitzes(p) || !IsKeyIn(code.key(), {"DE-LB"_code, "LB"_code, "ILB"_code, "OLB"_code}))
        continue;
      linebacker = true;
      if (IsCode(code, "ILB"))
        inside += 1;
      else if (IsCode(code, "LB") && D(2) == 1)
        inside += 1;
    }
    if (linebacker && IsAny(type, {"SHORT", "SCREEN", "MEDIUM"})) {
      if (IsAny(route, {SlantRoute, InsideSpreadCode, "SCREEN"})) {
        C += 0.15 * inside * A;
        I -= 0.01 * inside * A;
      } else if (IsAny(route, {HitchRoute, StraightRoute}) && !IsCode(targetCode(), "WR")) {
        C += 0.15 * w * A;
        I -= 0.01 * inside * A;
      }
    }
  }
  // Holds for whatever scheme is called, so in man or zone a deep throw past a blitzing safety
  // receives this in addition to the gain above.
  if (safety && deep) C += 0.25 * A, I *= 0.2;
  if (corner && middle && route == "OUT"sv) C += 0.15 * A, I *= 0.25;
  if (!safety && !corner && IsAny(type, {"SHORT", "MEDIUM"}) && IsAny(route, {InsideSpreadCode, SlantRoute}))
    C += 0.15 * A, I *= 0.25;
}

// Receivers covered by two defenders, from the key/double call.
void Pass::doubleCoverage() {
  if (play.DefenderPicks(1) > 0 && play.DefenderPicks(2) > 0) SetMark(call.TwoReceiversDoubled, 'Y');
  const double era = play.EraReceptionScale;
  const double caught = rec().Receptions;
  const bool twoDoubled = IsMark(call.TwoReceiversDoubled, 'Y');
  if (targetPicked()) {
    if (era + 1 != 0) {
      // A keyed receiver keeps between 0.3 and 0.7 of his completions, more if he catches many.
      // With an era scale of 40, no catches give 0.3, 41 give 0.5 and 82 give 0.7. Interceptions
      // are divided by the same factor, so at 0.5 they double.
      const double f = std::clamp(0.5 + 0.2 * caught / (era + 1) - 0.2, 0.3, 0.7);
      C *= f;
      I /= f;
    }
  } else if (anyPicked()) {
    // The attention paid to someone else frees this target, by an amount that depends on the
    // platoon. A busy receiver gains up to 15 percent more, reached at three times era + 1
    // catches.
    C *= kPickedOtherCompletion[platoon()];
    if (era + 1 != 0) C *= 1 + std::clamp(0.05 * caught / (era + 1), 0.0, 0.15);
    I *= 0.5;
    if (twoDoubled) I *= 0.5, C *= 1.2;
    if (formula::Blitzes(formula::DefensePlayerAt(11))) C *= 1.5;
    if (route == CodeView(IsolateRoute)) {
      I *= 0.5, C *= 1.3;
      if (twoDoubled) I *= 0.5, C *= 1.3;
    }
  }

  const long doubledReceiver = call.DoubledReceiver;
  // A separate call from the two picks above, so both effects can fall on the same target. Teams
  // of earlier years suffer a little less: before 1950 the factor is 0.3 x 1.1 x 1.1 = 0.363.
  if (doubledReceiver > 0 && doubledReceiver == target) {
    C *= 0.3;
    if (offYear() < 1970) C *= 1.1;
    if (offYear() < 1950) C *= 1.1;
    I *= 2.5;
  } else if (doubledReceiver > 0) {
    C *= kDoubledOtherCompletion[platoon()];
    I *= 0.25;
  }
}

// The kept play's six chances and the expected completion length.
void Pass::summaryFigures() {
  // At least 1, so that an empty pool does not divide by 0.
  const double pool = std::max(A + S + R + K, 1.0);
  double bonus = 0;
  const auto& team = st.slots.TeamRec(off);
  if (IsCode(team.TeamType, "P") || IsCode(team.TeamType, "C")) {
    // Scales the real-life catches to this team's schedule; the 0.1 keeps a player without games
    // from dividing by 0. Measured against an era scale of 40, 80 catches add 8 percent to the
    // completions, 40 add nothing and none take 8 percent off.
    const double catches =
        rec().Receptions * (st.slots.TeamScheduleGames(off) + 0.1) / (rec().GamesPlayed + 0.1);
    bonus = (catches / play.EraReceptionScale * 0.08 - 0.08) * C;
  }
  if (C + bonus < 0) C = 0, bonus = 0;

  // Writes to the place after the last kept play without raising the count here.
  const long k = play.KeptPlayCount + 1;
  double figures[7];
  figures[1] = 100 * (C + bonus) / pool;
  figures[3] = 100 * I / pool;
  figures[4] = std::max(100 * K / pool, 0.2);
  figures[5] = 100 * R / pool;
  figures[6] = 100 * S / pool;
  // Incompletions are the remainder. If 70, 5, 10, 5 and 12 already make 102, the remainder of -2
  // is raised to 1, completions give up 1, and the excess of 2 then comes off as well: completions
  // end at 67 and the total at 100.
  figures[2] = 100 - figures[1] - figures[3] - figures[4] - figures[5] - figures[6];
  if (figures[2] < 1) {
    figures[2] = 1;
    figures[1] -= 1;
  }
  const double sum = figures[1] + figures[2] + figures[3] + figures[4] + figures[5] + figures[6];
  if (sum > 100)
    figures[1] -= sum - 100;
  else if (sum < 0)
    figures[1] = 0;
  play.PlaySummaryPass1(k) = figures[1];
  play.PlaySummaryPass2(k) = figures[2];
  play.PlaySummaryPass3(k) = figures[3];
  play.PlaySummaryPass4(k) = figures[4];
  play.PlaySummaryPass5(k) = figures[5];
  play.PlaySummaryPass6(k) = figures[6];

  // Preview the length of a completion with the yardage formula, leaving the play as it was.
  SetMark(play.PassResult, 'C');
  const double average = passer().PassCompletions > 0
                             ? static_cast<double>(passer().PassingYards) / passer().PassCompletions
                             : 7;
  double longest = rec().LongestReception;
  if (passer().LongestPass < longest) longest = passer().LongestPass;
  // The yardage formula works on the shared play state as if the pass had been caught. The play
  // type is saved around the call and the result, flags and yards are reset afterwards; only
  // PassYardsMean is wanted from it. Any further state that formula changes would have to be
  // restored here too.
  play.SavedPlayType = call.OffensePlayType;
  PassYardageFormula(average, longest);
  call.OffensePlayType = play.SavedPlayType;
  SetMark(play.FumbleResult, 'N');
  SetMark(play.TouchdownFlag, 'N');
  play.PlayYards = 0;
  play.PassResult = "";
  play.PlaySummaryPass7(k) = play.PassYardsMean;
}

void Pass::finalAdjustments() {
  const double q0 = A != 0 ? C / A : 0;
  const auto& team = st.slots.TeamRec(off);
  const long decided = team.Wins + team.Losses;
  // The thresholds are drawn anew each time, 4 to 7 decided games and 31 to 60 attempts, so the
  // correction sets in gradually. Passing this test also guarantees that the division by decided
  // below is valid.
  const bool enoughGames = decided >= 3 + D(4);
  const bool enoughPasses = Season(play.Passer, off).PassAttempts > 30 + D(30);
  if (enoughGames && enoughPasses) {
    const double p = static_cast<double>(team.Wins) / decided;
    // The further a team is from even, the likelier the correction: a winning share of 0.8 is held
    // back whenever the random value is below 0.6.
    if (p > 0.5 + 0.5 * U())
      C -= 0.02 * A, I += 0.005 * A;
    else if (p < 0.5 * U())
      C += 0.02 * A, I -= 0.005 * A;
  }

  // A passer hot or cold today drifts back towards his line.
  const auto& today = Game(play.Passer, off);
  const double todayRate =
      today.PassAttempts > 0 ? static_cast<double>(today.PassCompletions) / today.PassAttempts : 0;
  if (today.PassAttempts > 7 + D(7) && todayRate > 0.7 && q0 < 0.95) C -= 0.05 * A;
  if (today.PassAttempts > 7 + D(7) && todayRate < 0.25 && q0 > 0.1) C += 0.05 * A;

  C *= game.CompletionCorrection;
  I *= game.InterceptionCorrection;
  K *= game.SackCorrection;

  const bool settles = D(2) == 1;
  // Once a passer has thrown as many interceptions as quarters have been played, half of his
  // throws are spared another. The limit below lifts the weight to 1, but the draw cannot keep
  // anything under 1.2.
  if (today.InterceptionsThrown >= game.Quarter && settles) I = 0;
  I = std::max(I, 1.0);
  K = std::max(K, 0.01 * T);
  R = std::max(R, 0.0);

  // What no other outcome claims is incomplete: T 1000 less sacks 60, scrambles 40, completions
  // 450, interceptions 30 and dump-offs 100 leaves 320. Overlapping weights can make it negative,
  // which the last line turns into 0.
  X = T - K - R - C - I - S;
  if (dumpOff()) {
    // A dump-off can only be caught, intercepted or dropped, so the rest of the pool becomes
    // incompletions and no second dump-off can follow.
    X = T - C - I;
    S = 0;
    R = 0;
  }
  if (type == "HAILMARY"sv) {
    A += R;
    R = 0;
  }
  X = std::max(X, 0.0);
}

// Each category is tried with chance 1 in 6 and kept in proportion to its weight. A weight under
// 1.2 is never kept, so a pool whose every weight is that small would never end: after
// kMaxDrawTries tries the pass falls incomplete.
char Pass::drawLetter() {
  const bool noDumpOff =
      IsAny(type, {LinemanDumpOffCode, DumpOffCode, "HAILMARY", HalfbackPassCode, ReceiverPassCode});
  const bool noRun =
      IsAny(type, {DumpOffCode, TrickPassCode, HalfbackPassCode, ReceiverPassCode, "HAILMARY"});
  for (long tries = 0; tries < kMaxDrawTries; ++tries) {
    // The factor 1.2 applies to every category alike, so it makes rejections more frequent without
    // changing the proportions. With T 1000 and C 480, a completion once picked is kept when the
    // draw is 400 or less.
    const double r = D(Int(T + 0.5)) * 1.2;
    switch (D(6)) {
      case 1:
        if (r <= C) return 'C';
        break;
      case 2:
        if (r <= S && !noDumpOff) return 'S';
        break;
      case 3:
        // On a two-point try this category ends the play as an incompletion at once, without
        // comparing any weight.
        if (call.TryType == "TRYTWO"sv) {
          play.PlayYards = 0;
          return 'X';
        }
        if (r <= I) {
          play.PlayYards = 0;
          return 'I';
        }
        break;
      case 4:
        if (r <= K && !dumpOff()) return 'K';
        break;
      case 5:
        if (r <= R && !noRun) return 'R';
        break;
      default:
        if (r <= X) {
          play.PlayYards = 0;
          return 'X';
        }
        break;
    }
  }
  play.PlayYards = 0;
  return 'X';
}

// Settles what follows from the letter: the type of a dump-off, the clock, the air yards, and a
// last check on interceptions. It can still change the letter, so its return value counts, not the
// one drawn.
char Pass::afterTheDraw(char letter) {
  if (letter == 'S') type = DumpOffCode;
  if (letter == 'X' || letter == 'I') {
    SetMark(play.ClockStopped, 'Y');
    SetMark(play.SafetyFlag, 'N');
  }
  if (IsAny(type, {BattedPassPlayCode, BattedPassQbCode})) {
    // For a batted pass the drawn letter is thrown away, and an even chance decides between
    // incomplete and caught.
    letter = 'X';
    if (D(2) == 1) letter = 'C';
  }

  const long spot = game.BallSpot;
  long air;
  if (type == "SCREEN"sv) {
    air = 2 - D(3);
  } else if (type == "SHORT"sv) {
    if (route == CodeView(FlatRoute)) {
      // Behind the line, but never behind the end line: the depth is drawn in any case.
      air = -3 - D(3);
      if (spot > 95) air = 1;
    } else if (route == "OUT"sv)
      air = 1 + D(3);
    else if (route == CodeView(ShovelRoute))
      air = -2 - D(3);
    else
      air = 7 + D(3);
  } else if (IsAny(type, {"LONG", FleaFlickerCode})) {
    // The distances are a base plus a small draw: 20 to 23 yards here, 36 to 42 for a bomb, 44 to
    // 50 for a Hail Mary. A dump-off drawn just now already has its new type and gets the short
    // distance.
    air = 19 + D(4);
  } else if (type == "BOMB"sv) {
    air = 35 + D(7);
  } else if (type == "HAILMARY"sv) {
    air = 43 + D(7);
  } else if (type == CodeView(DumpOffCode)) {
    air = (IsCode(targetCode(), "WR") ? 8 : 5) + D(3);
  } else {
    air = 9 + D(5);
  }
  // Keeps the ball within reach of the end zone: a bomb of 38 yards from 12 yards out is drawn
  // again at 16 to 18.
  if (air > spot + 5) air = spot + 3 + D(3);
  play.PassAirYards = air;
  if (letter == 'X') play.PlayYards = 0;

  // Interceptions drift back towards the cover man's real-life rate.
  if (st.slots.TeamGamesPlayed(off) > 3 + D(5)) {
    const auto& real = Real(coverer, def);
    const auto& season = Season(coverer, def);
    const double realRate =
        real.GamesPlayed > 0 ? static_cast<double>(real.Interceptions) / real.GamesPlayed : 0;
    const double seasonRate =
        season.GamesPlayed > 0 ? static_cast<double>(season.Interceptions) / season.GamesPlayed : 0;
    // Only a surplus is corrected. A real rate of 4 in 16 games against 3 in 9 this season gives
    // about 1.33, so 8 of 10 interceptions become incompletions. A defender with no real-life
    // interceptions gets ratio 1 and is left alone.
    const double ratio = realRate != 0 ? seasonRate / realRate : 1;
    if (letter == 'I') {
      if (ratio > 1.25) {
        if (D(10) <= 8) letter = 'X';
      } else if (ratio > 1.15) {
        if (D(10) <= 5) letter = 'X';
      } else if (ratio > 1.05) {
        if (D(10) <= 2) letter = 'X';
      }
    }
  }
  return letter;
}

}  // namespace

// Runs the stages in the one order they are written for and returns the letter. The arguments are
// both input and output: the weights come back adjusted, and playType becomes the dump-off code if
// that was drawn.
char PassResultLetter(double& attemptPool, double& completionWeight, double& interceptionWeight,
                      double& scrambleWeight, double& sackWeight, std::string& playType) {
  Pass pass(attemptPool, completionWeight, interceptionWeight, scrambleWeight, sackWeight, playType);
  pass.fieldEraAndCoverage();
  pass.outcomePool();
  pass.completionAndInterception();
  // The summary is taken before the last corrections, so the chances shown do not contain the
  // random swings and per-game correction factors applied next. It is skipped for a dump-off and
  // when nothing is to be shown.
  if (!IsMark(pass.game.NoShowFlag, 'Y') && !pass.dumpOff()) pass.summaryFigures();
  pass.finalAdjustments();
  return pass.afterTheDraw(pass.drawLetter());
}

}  // namespace zentor
