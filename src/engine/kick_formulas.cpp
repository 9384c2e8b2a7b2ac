/*
 * Works out the yards of one kick, sack or return. Sacks are plain dice; the others shape a
 * real-life average through era, rules, call and usage steps and then roll around it. The
 * functions share State(): they read sides, spot, call and carrier there and write flags and
 * summary figures back. PuntDistance has to come before PuntReturnYards, which measures the field
 * from PuntYardage. The three return functions first draw for a touchdown and otherwise scatter
 * the yards around the average that remains once touchdowns are taken out. Many adjustments
 * overwrite earlier ones, so the order of steps matters.
 */
#include "engine/kick_formulas.h"

#include <algorithm>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/formula_terms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using formula::Bio;
using formula::D;
using formula::DiceDifference;
using formula::Game;
using formula::IsCode;
using formula::Real;
using formula::Scatter;
using formula::Season;
using formula::Spread;
using formula::U;
using formula::UniformProduct;

// The two sides can carry different BaseYears, so each era rule has to name the side it tests.
long YearOf(long side) {
  return State().slots.TeamRec(side).BaseYear;
}

// Half a yard more on the return for each of the kicking side's two coverage men who is not
// a coverage specialist, from 2002 on.
double LooseCoverage(long kickingSide) {
  if (YearOf(kickingSide) < 2002) return 0;
  double more = 0;
  for (long k = 1; k <= 2; ++k)
    if (Bio(State().slots.SpecialPlayers(kickingSide, k), kickingSide).CoverageFlag == 0) more += 0.5;
  return more;
}

// A longest return guessed from the average when the record has none.
double LongestFromAverage(double average) {
  // The factor jumps at 10, 20 and 30: an average of 9 stays 9, 12 gives 18, 24 gives 60, and 36
  // gives 108, cut to 105.
  double longest = average;
  if (average > 30)
    longest = 3 * average;
  else if (average > 20)
    longest = 2.5 * average;
  else if (average > 10)
    longest = 1.5 * average;
  return std::min(longest, 105.0);
}

// The slot just past the kept plays, so 12 kept plays give 13. Nothing here raises KeptPlayCount,
// so several functions can fill in the same slot for one play.
long SummaryIndex() {
  return State().play.KeptPlayCount + 1;
}

}  // namespace

Long KickoffDistance(double base) {
  auto& st = State();
  const long receiving = st.game.OffenseTeam;
  const long kicking = st.game.DefenseTeam;
  const bool college = IsCode(st.slots.TeamRec(kicking).TeamType, "C");
  double b = base;

  if (st.game.GameClock > 880) RandomizeFromClock();
  if (st.play.KickoffSpot < 35 && YearOf(receiving) < 2001) b += 2;
  // The floor comes before the era and college cuts, so b can still end below 50: a base of 48
  // becomes 50, then 35 for a college kicking side of 1965 against a receiving side of that year
  // (less 5, 4 and 6).
  b = std::max(b, 50.0);
  if (YearOf(kicking) == 1965) b -= 5;
  if (YearOf(receiving) < 1973)
    b -= 4;
  else if (YearOf(receiving) >= 2004)
    b -= 1;
  if (college) b -= 6;

  // The summary keeps the shaped average, taken before the early-years bonus and the dice, not the
  // distance returned.
  st.play.PlaySummaryKind(SummaryIndex()) = 5;
  st.play.PlaySummaryKickoff(SummaryIndex()) = b;

  {
    // The cutoff year slides from 1929 to 1935: a 1928 side passes it on any roll, a 1934 side
    // only on a 7. The bonus also needs the one-in-three coin.
    const bool early = YearOf(receiving) < 1928 + D(7);
    const bool coin = D(3) == 1;
    if (early && coin) b += 10;
  }

  double distance;
  // Two kicks in a hundred get the widest scatter, eight a middling one and the other ninety the
  // narrowest.
  const long r = D(100);
  if (r <= 2)
    distance = b + DiceDifference(15);
  else if (r <= 10)
    distance = b + DiceDifference(9);
  else
    distance = b + DiceDifference(6);

  // Modern kickers boom the long ones.
  const long x = D(10);
  // The long kick replaces the distance already rolled. With b at 66, x must be 5 or less, so the
  // chance is 5/10 times 7/10, or 35 in 100, and the kick then goes 67 to 81 yards.
  const bool boom = D(10) <= 7;
  if (!college && YearOf(kicking) >= 2002 && boom && b > 60 + x) distance = b + D(15);
  return RoundHalfEven(distance);
}

Long PuntDistance(double& average) {
  auto& st = State();
  auto& play = st.play;
  const std::string& type = st.call.OffensePlayType;
  const long punting = st.game.OffenseTeam;
  const long spot = st.game.BallSpot;
  // An alias of the caller's variable, so each step below also changes what the caller holds
  // afterwards.
  double& a = average;

  if (IsMark(play.SafetyFlag, 'Y')) a += 13;  // the free kick after a safety
  if (YearOf(punting) == 1965) a += 3.6;
  // The floor holds only at this point; the call, wind and usage steps below can take the average
  // under 20 again.
  a = std::max(a, 20.0);

  SetMark(play.PuntShortened, 'N');
  if (st.call.ReturnType == CodeView(PuntReturnChoice3Code)) {
    // With this return call one punt in ten loses 1 to 15 yards and is marked as shortened; the
    // other nine gain 6 to 10.
    if (D(10) == 1) {
      a -= D(15);
      SetMark(play.PuntShortened, 'Y');
    } else {
      a += 5 + D(5);
    }
  }

  // The direction must be set before WindSign is read. Each unit of WindSpeed is then worth half a
  // yard for or against the kick.
  formula::SetWindDirection(false);
  a += formula::WindSign() * 0.5 * play.WindSpeed;

  if (type == "PUNTDEEP"sv)
    a += 2;
  else if (type == "PUNTSIDELINE"sv)
    a -= 6;

  const long punter = play.BallCarrier;
  const long level = formula::UsageLevel(Real(punter, punting).Punts, Season(punter, punting).Punts,
                                         Game(punter, punting).Punts, punting, 15);
  if (level == 3)
    a *= 0.5;
  else if (level == 2)
    a *= 0.75;
  else if (level == 1)
    a *= 0.9;

  play.PlaySummaryKind(SummaryIndex()) = 3;
  play.PlaySummaryPunt(SummaryIndex()) = a;

  long distance;
  const long r = D(100);
  // Adding a random fraction before cutting to a whole number keeps the average true over many
  // punts: 41.3 becomes 42 about three times in ten and 41 otherwise.
  const long whole = Int(a + U());
  if (r == 1)
    distance = whole + D(61);
  else if (r == 2)
    distance = whole - D(21) - 20;
  else if (r <= 5)
    distance = whole - D(20);
  else if (r <= 8)
    distance = whole + D(20);
  else
    distance = whole - DiceDifference(8);

  if (D(10) == 1 && type == "PUNTSIDELINE"sv) distance -= 15;

  // Aimed punts: out of bounds short of the goal line, or downed near it.
  if (type == "PUNTSIDELINE"sv) {
    // Applies to a punt that reaches the goal line or overshoots it by up to 11 to 20 yards. From
    // spot 45, a 58-yard punt is 13 too long; with room 4 the limit is 14, so six times in seven
    // it becomes 33 to 44 yards.
    const long room = D(10);
    const bool aimed = D(7) <= 6;
    if (distance - spot >= 0 && distance - spot <= 10 + room && aimed) distance = spot - D(12);
  } else if (type == "PUNTDEEP"sv) {
    const long room = D(10);
    const bool downed = D(3) == 1;
    if (distance - spot >= 0 && distance - spot <= 10 + room && downed) distance = spot - D(15);
    // Runs after the downing step and tests its result, so a punt just downed close to the goal
    // line can still roll to it, two times in three. Punts beyond the goal line pass the test too,
    // as the difference is negative.
    const long near = D(5);
    const bool rolls = D(3) < 3;
    if (spot - distance < 10 + near && rolls) distance = spot;
  }

  distance = std::clamp<long>(distance, 0, spot);
  st.sel.ScratchInteger = distance;
  return distance;
}

Long SackYards(std::string& playType) {
  auto& st = State();
  const long spot = st.game.BallSpot;
  long y;
  if (playType == "SHORT"sv) {
    // Two dice in separate statements fix the order of the rolls. The loss is 2 to 8 yards here, 2
    // to 14 for the long and screen calls (2 to 30 once in a hundred) and 2 to 12 for the rest.
    const long first = D(4);
    y = -(first + D(4));
  } else if (playType == "LONG"sv || playType == "BOMB"sv || playType == "SCREEN"sv) {
    const long first = D(7);
    y = -(first + D(7));
    if (D(100) == 1) {
      const long deep = D(15);
      y = -deep - D(15);
    }
  } else {
    const long first = D(6);
    y = -(first + D(6));
  }

  // A loss into the own end zone ends on the 1 nine times in ten, else it is a safety.
  const bool escapes = D(10) <= 9;
  // BallSpot counts the yards to the opponent's goal, so spot - y of 100 is the own goal line.
  // From 95, a loss of 7 gives 102; an escape cuts it to 4 and leaves the ball at 99. From 99
  // there is no escape.
  if (spot <= 98 && spot - y >= 100 && escapes) y = spot - 99;
  if (spot - y >= 100) {
    y = spot - 100;
    SetMark(st.play.SafetyFlag, 'Y');
  }
  return y;
}

Long PuntReturnYards(double& average, double returns, double touchdowns, double longest) {
  auto& st = State();
  auto& play = st.play;
  const long punting = st.game.OffenseTeam;
  const long receiving = st.game.DefenseTeam;
  double& a = average;
  double n = returns, t = touchdowns, L = longest;

  if (L <= 0) {
    L = LongestFromAverage(a);
    // An average over 30 is what takes the guess past 90 (30 times 2.5 is only 75), so such a
    // returner is credited with a touchdown.
    if (L > 90 && t < 1) t = 1;
    if (YearOf(punting) <= 1928) a += 3;
  }
  if (t > 0) a -= 1.2;
  a -= 0.2;
  a += LooseCoverage(punting);
  // Replaces the adjustments above for a man without returns, and gives the touchdown die below at
  // least one side.
  if (n == 0) {
    n = 1;
    a = 4;
  }

  play.BallCarrier = st.slots.SpecialSlot3(receiving);
  const long returner = play.BallCarrier;
  const auto& real = Real(returner, receiving);
  const auto& season = Season(returner, receiving);
  const auto& game = Game(returner, receiving);
  const double seasonAndGame = season.PuntReturns + game.PuntReturns;

  // A returner who has already matched his real-life touchdowns breaks no more long ones.
  if (n < 20 && season.PuntReturnTouchdowns + game.PuntReturnTouchdowns >= real.PuntReturnTouchdowns) {
    t = 0;
    L = U() * L;
  }
  if (n < 5 && a > 8) a = 8;

  if (st.settings.RulesRec.SpecialTeamsUsage == 1) {
    const long level =
        formula::UsageLevel(real.PuntReturns, season.PuntReturns, game.PuntReturns, receiving, 15);
    if (level >= 1) {
      // Indexed by usage level, so the level must stay within 0 to 3; entry 0 is not reached here.
      // At level 2 an average of 12 becomes 7.2, and then 6 if the cap applies, which for 10 real
      // returns is four times in five.
      const double factor[] = {1, 0.8, 0.6, 0.4};
      const double cap[] = {0, 7, 6, 5};
      a *= factor[level];
      if (real.PuntReturns < D(50) && a > cap[level]) a = cap[level];
    }
    if (seasonAndGame > 1.25 * real.PuntReturns) {
      L *= U();
      if (D(10) < 10) t *= 0.5;
    }
    if (season.PuntReturns < D(10) && seasonAndGame >= real.PuntReturns) {
      a = std::min(a * 0.5, 3.0);
      t = 0;
      L *= UniformProduct(2);
    }
  }

  // Overwrites the shared call, so the play goes into the halving branch below and later readers
  // of ReturnType see the new value.
  if (IsMark(st.call.FakeAlert, 'Y')) st.call.ReturnType = FieldGoalReturnChoice2Code;
  if (st.call.ReturnType == CodeView(PuntReturnChoice1Code)) {
    if (D(40) == 1 && seasonAndGame < real.PuntReturns) t += 1;
  } else if (st.call.ReturnType == "BLOCK"sv || st.call.ReturnType == CodeView(FieldGoalReturnChoice2Code)) {
    a *= 0.5;
    L *= U();
    if (D(5) < 5) t = 0;
  }

  // The average of the returns that were not touchdowns.
  const double normal = t == n ? 0 : (a * n - 70 * t) / (n - t);
  play.PlaySummaryKind(SummaryIndex()) = 3;
  play.PlaySummaryPuntReturn(SummaryIndex()) = a;

  double y;
  // The chance is touchdowns over returns, 1 in 20 for that example. The 99 only means far enough
  // and is cut to the real distance below.
  if (D(RoundHalfEven(n)) <= RoundHalfEven(t)) {
    y = 99;
  } else {
    const long r = D(100);
    if (r <= 2)
      y = normal + Spread(20);
    else if (r <= 10)
      y = normal - Spread(5);
    else if (r <= 30)
      y = normal + Scatter(12);
    else
      y = normal + Scatter(8);
  }
  // Pulls the return to just past a short record, even the 99 of a drawn touchdown: with L at 20,
  // both 16 and 99 become 23.
  if (L < 50 && y + 5 > L) y = L + 3;
  y = std::max(y, -5.0);

  // The returner's distance to the goal line.
  const double toGoal = (100 - st.game.BallSpot) + play.PuntYardage;
  const std::string touchdownBefore = play.TouchdownFlag;
  if (y >= toGoal) y = toGoal;
  // Keeps the ball out of the returner's own end zone: a punt to the goal line gives toGoal 100,
  // and a return of 0 is turned into 1.
  if (toGoal - y > 99) y = 1;
  if (y >= toGoal) SetMark(play.TouchdownFlag, 'Y');
  // A punt shorter than 20 yards is not returned; a touchdown flagged for it does not stand.
  if (play.PuntYardage < 20) {
    y = 0;
    play.TouchdownFlag = touchdownBefore;
  }
  return Int(y + 0.5);
}

Long KickReturnYards(double average, double returns, double touchdowns, double longest) {
  auto& st = State();
  const long receiving = st.game.OffenseTeam;
  const long kicking = st.game.DefenseTeam;
  const std::string& kind = st.call.OffensePlayType;
  const long spot = st.game.BallSpot;
  double a = average, n = returns, t = touchdowns, L = longest;

  if (L <= 0) {
    L = LongestFromAverage(a);
    if (L > 90 && t < 1) t = 1;
    if (YearOf(receiving) <= 1928) a += 5;
  }
  if (a == 0 && n == 0 && kind == CodeView(KickoffChoice1Code)) a = 15;
  a += 1.9;
  if (YearOf(receiving) == 1965) a += 1;
  a += LooseCoverage(kicking);

  const long returner = st.play.BallCarrier;
  const auto& real = Real(returner, receiving);
  const auto& season = Season(returner, receiving);
  const auto& game = Game(returner, receiving);

  if (D(10) < 10 && game.KickReturnTouchdowns > 0) t = 0;
  // These floors keep the touchdown die at three sides or more and come before the call cuts,
  // which can take the average below 10 again.
  n = std::max(n, 3.0);
  a = std::max(a, 10.0);

  if (kind == CodeView(KickoffChoice3Code)) {
    a *= 0.35;
    if (D(5) < 5) L = a;
    if (D(100) < 100) t = 0;
  } else if (kind == CodeView(KickoffChoice2Code)) {
    a -= 6;
    if (D(5) < 5) t = 0;
  }

  if (D(7) < 7 && season.KickReturnTouchdowns + game.KickReturnTouchdowns >= real.KickReturnTouchdowns) t = 0;

  if (st.settings.RulesRec.SpecialTeamsUsage == 1) {
    const double seasonAndGame = season.KickReturns + game.KickReturns;
    const long level =
        formula::UsageLevel(real.KickReturns, season.KickReturns, game.KickReturns, receiving, 15);
    if (level >= 1) {
      const double factor[] = {1, 0.8, 0.6, 0.4};
      const double cap[] = {0, 18, 15, 12};
      a *= factor[level];
      if (real.KickReturns < D(50) && a > cap[level]) a = cap[level];
      if (real.KickReturns < D(5) && a > 10) a = 10;
    }
    if (seasonAndGame > real.KickReturns) {
      L *= U();
      // A single touchdown halved to 0.5 rounds to the even 0 in the draw below, so it drops out.
      t *= 0.5;
    }
    if (season.KickReturns < D(10) && seasonAndGame >= real.KickReturns) {
      a = std::min(a * 0.5, 10.0);
      t = 0;
      L *= UniformProduct(2);
    }
  }

  // Here a touchdown counts as 100 yards: 24 over 25 returns with 1 touchdown leaves (600 - 100) /
  // 24, about 20.8.
  const double normal = t == n ? 0 : (a * n - 100 * t) / (n - t);
  st.play.PlaySummaryKickReturn(SummaryIndex()) = a;

  double y;
  if (D(RoundHalfEven(n)) <= RoundHalfEven(t)) {
    y = spot;
  } else {
    const long r = D(100);
    if (r <= 3) {
      y = normal + Spread(32);
      const bool longRecord = L > 70 + D(10);
      if (!longRecord && y > L) y = L + DiceDifference(5);
    } else if (r <= 12) {
      y = normal - Spread(8);
    } else if (r <= 50) {
      y = normal + Scatter(17);
    } else if (r <= 60) {
      y = normal + 10 * U();
    } else if (r <= 70) {
      y = normal - 10 * U();
    } else {
      y = normal + Scatter(10);
    }
  }
  // A record under 60 also holds back a drawn touchdown, unless the goal line is within 5 yards of
  // the record: with L at 40, a return of 50 or of the whole field becomes 43.
  if (y > L + 5 && L < 60) y = L + 3;

  if (kind == CodeView(KickoffChoice1Code)) {
    if (D(10) < 10 && y < 12) y = 8 + D(5);
  } else if (kind == CodeView(KickoffChoice2Code)) {
    if (D(10) < 10 && y < 10) y = 5 + D(5);
  }

  y = std::max(y, 0.0);
  // A ball caught behind the goal line must come out to the 1 at least: from spot 103 a return of
  // 2 becomes 4. No TouchdownFlag is set here, so a return equal to BallSpot is the sign of a
  // score.
  if (spot - y >= 100) y = spot - 99;
  y = std::min(y, static_cast<double>(spot));
  return Int(y + 0.5);
}

Long InterceptionReturnYards(double& average) {
  auto& st = State();
  auto& play = st.play;
  const long side = st.game.DefenseTeam;
  const long spot = st.game.BallSpot;
  const long interceptor = play.PassDefender;
  const auto& real = Real(interceptor, side);
  const auto& season = Season(interceptor, side);
  const auto& game = Game(interceptor, side);
  const double touchdownsSoFar = season.InterceptionTouchdowns + game.InterceptionTouchdowns;
  double& a = average;

  a *= 1.55;
  if (YearOf(side) == 1965) a -= 2;

  double n = real.Interceptions;
  if (D(5) < 5 && n <= 3) n = 3;
  double t = real.InterceptionTouchdowns;
  if (D(7) <= 6 && touchdownsSoFar >= t) {
    t = 0;
    n += 2;
  }
  {
    const auto& team = st.slots.TeamRec(side);
    if (team.Wins + team.Losses <= 3 + D(8)) n += D(2);
  }
  // Brings back the touchdown removed above, so a score stays possible; what remains of that step
  // is the larger n, which makes it rarer.
  t = std::max(t, 1.0);

  double L = real.LongestInterceptionReturn;
  if (D(10) <= 9 && season.Interceptions + game.Interceptions >= real.Interceptions) {
    L *= UniformProduct(2);
    a *= U();
  }
  if (D(10) <= 9 && touchdownsSoFar >= real.InterceptionTouchdowns) {
    L *= UniformProduct(2);
    a *= U();
  }

  if (st.call.OffensePlayType == "FAKEPASS"sv) a = D(5);

  // A defender already scoring above his real-life rate rarely breaks another one.
  if (n != 0 &&
      touchdownsSoFar / (1.0 + season.Interceptions + game.Interceptions) >= real.InterceptionTouchdowns / n)
    n = 3 * n + 1;
  // Both tests can fire. With 2 real interceptions, no touchdowns and nothing yet this season, n
  // can go from 3 to 5, to 6 early in the season, then 19 and 58, a chance of 1 in 58.
  if (touchdownsSoFar >= real.InterceptionTouchdowns) n = 3 * n + 1;

  double y;
  if (D(RoundHalfEven(n)) <= RoundHalfEven(t)) {
    y = 110;
    if (D(2) == 1 && touchdownsSoFar >= real.InterceptionTouchdowns) y = 30 * U();
    // Later lines win: the shrunken record overrides the 110 and the short run, the no-touchdown
    // roll may override both, and 1965 restores the full run. With L at 30 or more the ladder
    // leaves y alone.
    if (L < 3)
      y = 5 * U();
    else if (L < 10)
      y = 15 * U();
    else if (L < 20)
      y = 7 + 15 * U();
    else if (L < 30)
      y = 15 + 15 * U();
    if (D(2) == 1 && real.InterceptionTouchdowns == 0) y = D(RoundHalfEven(L)) + Scatter(5);
    if (YearOf(side) == 1965) y = 110;
  } else {
    const double normal = (a * n - 30 * t) / std::max(n - t, 1.0);
    const long r = D(10);
    if (r <= 2) {
      y = 0;
    } else if (r <= 4) {
      y = 2 * normal + Scatter(10);
      const long x = D(20);
      if (D(2) == 1 && a > 10 + x) y += 50 * U();
    } else {
      // Two random shares of the normal return give anything from none to twice of it, with the
      // normal return as the mean.
      const double first = U();
      y = first * normal + U() * normal;
    }
    if (D(5) == 1 && a > 0) y += D(20);
  }

  {
    const long x = D(20);
    // Tests the real record, not the shrunken L. With a record of 12 and x at 15, a return of 40
    // is over 37 and becomes 13 to 22, or half the time exactly 12.
    const double record = real.LongestInterceptionReturn;
    if (record < 30 && y > record + 10 + x) {
      y = record + D(10);
      if (D(2) == 1) y = record;
    }
  }
  if (D(5) < 5 && play.InterceptionDepth >= spot) y = 0;  // caught in the end zone
  y = std::max(y, 0.0);

  const double toGoal = (100 - spot) + play.InterceptionDepth;
  // Less than a yard short counts as a score, and the return is set to the exact distance, which
  // also trims the 110.
  if (toGoal - y < 1) {
    y = toGoal;
    SetMark(play.TouchdownFlag, 'Y');
  }
  return Int(y + 0.5);
}

}  // namespace zentor
