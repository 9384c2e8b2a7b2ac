/*
 * Decides whether field goals and extra points are good, whether a carrier fumbles, and how far a
 * recovered fumble is run back. Both kicks take their hold-and-snap risk from one score, which
 * also sets FumbleOdds in the shared play state. FumbleMark reads PlayYards, PassResult,
 * PuntResult and the touchdown and safety flags, so these must be settled before it runs. It may
 * set BadPitchFumble, which FumbleRecovery reads along with the recoverer, his side and
 * FumbleResult. In each function later steps can override earlier ones, so their order is part of
 * the rules.
 */
#include "engine/kick_results.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "coach/play_call.h"
#include "engine/call_kinds.h"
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
using formula::Game;
using formula::IsAny;
using formula::IsAnyCode;
using formula::IsCode;
using formula::Real;
using formula::Season;
using formula::U;
using formula::UniformProduct;

// Three defences that forced fumbles like no other, by season and city.
constexpr std::string_view kBallHawkDefences[] = {"1976Pittsburgh", "1985Chicago", "2000Baltimore"};

// Prints the season into a local buffer and compares season plus trimmed city with the list, so a
// match needs both parts exactly.
bool IsBallHawkDefence(long side) {
  const auto& team = State().slots.TeamRec(side);
  char year[8];
  const auto [end, error] = std::to_chars(year, year + sizeof year, static_cast<int>(team.BaseYear));
  if (error != std::errc()) return false;
  const std::string_view yearText(year, static_cast<std::size_t>(end - year));
  // City is a fixed-width field, so its length comes from the array and padding blanks and zero
  // bytes are cut from both ends.
  std::string_view city(team.City.bytes, sizeof team.City.bytes);
  while (!city.empty() && (city.front() == ' ' || city.front() == '\0')) city.remove_prefix(1);
  while (!city.empty() && (city.back() == ' ' || city.back() == '\0')) city.remove_suffix(1);
  // The length test comes first so that both substr calls stay within id; 1985 and Chicago make 4
  // + 7 = 11 characters.
  for (std::string_view id : kBallHawkDefences)
    if (id.size() == yearText.size() + city.size() && id.substr(0, yearText.size()) == yearText &&
        id.substr(yearText.size()) == city)
      return true;
  return false;
}

// How shaky the hold and the snap of the kicking side are, 1 (sure) to 15. From 2002 on a
// flagged holder or snapper counts as sure; a fill-in counts 1 more.
long HoldAndSnapScore() {
  auto& st = State();
  auto& play = st.play;
  const long side = st.game.OffenseTeam;
  const bool modern = st.slots.TeamRec(side).BaseYear >= 2002;
  long score = 0;

  const auto& holder = Bio(st.slots.SpecialSlot6(side), side);
  if (!modern || holder.HolderFlag == 0) {
    if (modern) score += 1;
    // These shared position fields are overwritten as a side effect, and the snapper below
    // replaces OffPosition again. A flagged man from 2002 on leaves them as they were.
    play.OffPosition = holder.OffPositionCode.str();
    play.DefPosition = holder.DefPositionCode.str();
    play.SpecPosition = holder.SpecPositionCode.str();
    // A quarterback or punter adds nothing, a receiver or defensive back adds 2, and anyone else
    // adds 2 + 3 = 5.
    if (!IsCode(holder.OffPositionCode, "QB") && !IsAnyCode(holder.SpecPositionCode, {"P", "K-P"})) {
      score += 2;
      if (!IsCode(holder.OffPositionCode, "WR") && !IsAnyCode(holder.DefPositionCode, {"CB", "S", "DB"}))
        score += 3;
    }
  }

  const auto& snapper = Bio(st.slots.SpecialSlot5(side), side);
  if (!modern || snapper.SnapperFlag == 0) {
    if (modern) score += 1;
    play.OffPosition = snapper.OffPositionCode.str();
    if (!IsAnyCode(snapper.OffPositionCode, {"C", "C-G", "C-T", "OL"})) score += 3;
    if (snapper.RunBlock + snapper.PassBlock < 3) score += 3;
  }
  // The lower bound matters most: both callers divide 100 by the score, and a sure pair sums to 0.
  // The highest sum is 13, from 6 for the holder and 7 for the snapper.
  return std::clamp<long>(score, 1, 15);
}

}  // namespace

std::string FieldGoalResult(double accuracy, double longest) {
  auto& st = State();
  auto& play = st.play;
  const long side = st.game.OffenseTeam;
  const long year = st.slots.TeamRec(side).BaseYear;
  const long kickerAttempts = Real(st.slots.SpecialSlot1(side), side).FieldGoalAttempts;
  double p = accuracy;
  double range = std::max(longest, 35.0);

  if (st.call.BlockCall != "BLOCK"sv) p *= 1.2;
  // Kept before the cuts but after the lift of 1.2, so without a block call an accuracy of 0.825
  // already counts as 0.99 in the tests below.
  const double p0 = p;
  // A perfect record from few attempts is worth less.
  if (p >= 0.99) {
    if (kickerAttempts <= 5)
      p -= 0.2;
    else if (kickerAttempts <= 9)
      p -= 0.1;
    else
      p -= 0.01;
  }

  const long score = HoldAndSnapScore();
  // A score of 6 costs 0.10. The floor of 0.1 that follows comes before wind and distance, which
  // can still take the chance to 0.
  p -= (score - 1) * 0.02;
  p = std::max(p, 0.1);

  formula::SetWindDirection(false);
  p += formula::WindSign() * play.WindSpeed / 30.0;

  if (st.settings.RulesRec.SpecialTeamsUsage == 1) {
    const long kicker = play.BallCarrier;
    const auto& real = Real(kicker, side);
    const long level = formula::UsageLevel(real.FieldGoalAttempts, Season(kicker, side).FieldGoalAttempts,
                                           Game(kicker, side).FieldGoalAttempts, side, 20);
    if (level == 3)
      p *= 0.5;
    else if (level == 2)
      p *= 0.7;
    else if (level == 1)
      p *= 0.9;
    if (Season(kicker, side).FieldGoalAttempts > real.FieldGoalAttempts) range -= 5;
  }

  // Posts on the goal line save the ten yards of end zone: from spot 25 the kick is 32 yards
  // instead of 42.
  play.FieldGoalDistance =
      st.settings.GoalPostRule == "GOALLINE"sv ? st.game.BallSpot + 7 : st.game.BallSpot + 17;
  const double distance = play.FieldGoalDistance;
  // 35 yards is neutral: 45 costs 0.15 and 25 adds 0.15. Before 1970 both era cuts apply, so a
  // 50-yard kick loses a further 20 times 0.026, or 0.52. Each yard beyond the kicker's range
  // costs another 0.1.
  if (distance > 35)
    p -= (distance - 35) * 0.015;
  else if (distance < 35)
    p += (35 - distance) * 0.015;
  p *= 1.07;
  if (distance >= 30 && year < 1980) p -= (distance - 30) * 0.013;
  if (distance >= 30 && year < 1970) p -= (distance - 30) * 0.013;
  if (distance > range) p -= (distance - range) * 0.1;

  // A sure kicker with a real record is sure from close in, whatever else.
  if (kickerAttempts > 15) {
    if (p0 >= 0.99) {
      if (distance <= 37)
        p = 0.999;
      else if (distance <= 45)
        p = 0.99;
    } else if (p0 >= 0.95) {
      if (distance <= 30)
        p = 0.999;
      else if (distance <= 35)
        p = 0.99;
    }
  }
  p = std::clamp(p, 0.0, 0.999);

  std::string result = "G";
  // With the chance at its ceiling of 0.999, one kick in a thousand still misses. One miss in
  // twenty becomes a block, except under the one return call named here.
  if (D(1000) > Int(1000 * p + 0.5)) {
    result = "M";
    if (D(20) == 1 && st.call.BlockCall != CodeView(FieldGoalReturnChoice2Code)) result = "BK";
  }
  // A bad hold overrides a good, missed or blocked kick, with score chances in a hundred, so even
  // a sure pair fails once in a hundred.
  if (D(100) <= score) result = "F";

  play.FumbleOdds = RoundHalfEven(100.0 / score);
  const long k = play.KeptPlayCount + 1;
  play.PlaySummaryKind(k) = 4;
  play.PlaySummaryFieldGoal(k) = 100 * p;
  return result;
}

std::string ExtraPointResult(double accuracy) {
  auto& play = State().play;
  double p = accuracy;
  const long score = HoldAndSnapScore();
  p -= (score - 1) * 0.02;
  // Higher means surer: a score of 1 gives 100, a score of 4 gives 25.
  play.FumbleOdds = RoundHalfEven(100.0 / score);
  if (p >= 1) p = 0.999;
  if (p < 0.7) p = 0.7;

  std::string result = "M";
  if (D(1000) <= Int(1000 * p + 0.5)) result = "G";
  if (D(3) == 1 && IsMark(result, 'M')) result = "BK";
  // The test is strict here, unlike the one for field goals, so a score of 1 cannot lose the ball.
  if (D(100) < score) result = "F";
  return result;
}

char FumbleMark(double fumbles, double rushes, double receptions, double puntReturns, double kickReturns,
                double timesSacked) {
  auto& st = State();
  auto& game = st.game;
  auto& play = st.play;
  const auto& call = st.call;
  const std::string& type = call.OffensePlayType;
  if (IsMark(play.PassResult, 'X') || IsMark(play.PassResult, 'I')) return 'N';

  const double touches = rushes + receptions + puntReturns + kickReturns + timesSacked;
  // The 1 keeps the divisor above zero for a man without touches. Both figures are scaled by ten,
  // so a flat 1 added to f below weighs a tenth of a fumble. Without a weather cut, 3 fumbles in
  // 200 touches make 22.5 against 2001, about 1.1 in a hundred.
  double total = 10 * touches + 1;
  double f = 10 * fumbles;
  f *= (4 - play.WeatherEffect) / 4;
  f *= 0.75;
  // A sure-handed record still leaves a small chance.
  if (f == 0) {
    if (touches < D(25))
      f = 1;
    else if (touches < D(10))
      f = D(2);
  }

  if (IsText(call.DefenderPickCode, CodeView(AggressiveStyleCode)))
    f = 2.5 * f + 1;
  else if (IsText(call.DefenderPickCode, CodeView(ConservativeStyleCode)))
    f *= 0.5;
  if (st.slots.TeamRec(game.OffenseTeam).BaseYear == 1965) f *= 1.1;
  // Replaces the record altogether, and the answer is forced to N further down as well.
  if (IsText(type, CodeView(QbKneelCode))) {
    total = 20000;
    f = 1;
  }
  const long k = play.KeptPlayCount + 1;
  // A first figure; it stands only if one of the early returns below is taken, otherwise the later
  // write replaces it.
  play.PlaySummaryFumble(k) = 100 * f / total;

  // The returner of a punt is on the receiving side.
  const long carrier = play.BallCarrier;
  const long carrierSide = game.PlayKind == 3 ? game.DefenseTeam : game.OffenseTeam;
  if (game.PlayKind == 1 || game.PlayKind == 2) {
    const double tired = game.PlayKind == 1 ? st.slots.PlayerFatigue2(carrier, carrierSide)
                                            : st.slots.PlayerFatigue1(carrier, carrierSide);
    // Fatigue counts twice, as an addition and as a factor: f of 20 with fatigue 2 gives 22 times
    // 1.2, or 26.4.
    if (tired > 0) f = (tired + f) * (1 + 0.1 * tired);
  } else if (game.PlayKind == 5) {
    const long level =
        formula::UsageLevel(Real(carrier, carrierSide).KickReturns, Season(carrier, carrierSide).KickReturns,
                            Game(carrier, carrierSide).KickReturns, carrierSide, 15);
    if (level == 3)
      f = (f + 2) * 1.2;
    else if (level == 2)
      f = (f + 3) * 1.4;
    else if (level == 1)
      f = (f + 4) * 1.6;
  }

  f *= IsMark(call.RunSafeOption, 'Y') ? 0.33 : 1.15;
  // The cap uses total before its floor of 10 is applied. A man without touches has total 1, so f
  // is at most 0.5, and against 10 that is 5 in a hundred. Later factors may go past the half.
  f = std::min(f, 0.5 * total);
  total = std::max(total, 10.0);

  // A defence that strips and recovers the ball in real life does it here too. The side and
  // platoon are read once: the loop would read them again for every man.
  const long defence = game.DefenseTeam, platoon = game.DefPlatoon;
  long forced = 0, recovered = 0;
  for (long pos = 1; pos <= 11; ++pos) {
    const auto& defender = Real(st.slots.DefenseLineups(defence, pos, platoon), defence);
    // Figures above the limit are left out of the sum, not cut down to it.
    if (defender.ForcedFumbles <= 25) forced += defender.ForcedFumbles;
    if (defender.FumblesRecovered <= 20) recovered += defender.FumblesRecovered;
  }
  // Eleven is neutral: 22 forced fumbles double f, while 7 lower it to about 0.64 of itself.
  // Recoveries count only when the forced total is outside 7 to 35.
  if (forced >= 7 && forced <= 35)
    f = f * forced / 11;
  else if (recovered >= 5)
    f = f * recovered / 11;

  const bool reached = play.PlayYards >= game.BallSpot || IsMark(play.TouchdownFlag, 'Y');
  if (game.PlayKind == 1 && reached) return 'N';
  if (game.PlayKind == 2 && (reached || IsMark(play.PassResult, 'X') || IsMark(play.PassResult, 'I')))
    return 'N';
  if (game.PlayKind != 1 && game.PlayKind != 2 && IsMark(play.TouchdownFlag, 'Y')) return 'N';

  if (IsBallHawkDefence(game.DefenseTeam)) f *= 1.5;

  if (game.PlayKind == 1) {
    // Keying on the carrier raises the risk, keying on another man lowers it to 0.65, and keying
    // on nobody leaves it almost alone.
    if (play.KeyedPlayer == 0)
      f *= 0.97;
    else if (play.KeyedPlayer == carrier)
      f = 1.5 * f + 1;
    else
      f *= 0.65;

    const bool lost = play.PlayYards < 0;
    if (IsText(type, "SWEEP"sv)) {
      if (lost) f *= 1.05;
    } else if (IsAny(type, {"PITCH", ReverseCode, EndAroundCode, DoubleReverseCode, QbBootlegCode})) {
      f = 1.2 * f + 1;
      if (lost) f *= 1.3;
    } else if (IsText(type, CodeView(DelayedDrawCode))) {
      f = 1.3 * f + 1;
      if (lost) f *= 1.3;
    }

    if (call.BlitzCount == 1 || call.BlitzCount == 2)
      f *= 1.2;
    else if (call.BlitzCount >= 3)
      f = 1.25 * f + 1;

    const std::string& option = call.DefenseOption;
    if (IsText(type, CodeView(DiveCode)) || IsText(type, "TRAP"sv)) {
      if (IsText(type, CodeView(DiveCode))) f *= 0.9;
      if (IsText(option, CodeView(InsideLineCode)))
        f *= 1.2;
      else if (!IsText(option, "NORMAL"sv))
        f *= 0.7;
    }
    if (IsText(type, "SWEEP"sv) || IsText(type, "PITCH"sv)) {
      const bool left = IsMark(call.RunDirection, 'L');
      const bool right = IsMark(call.RunDirection, 'R');
      if (IsText(option, CodeView(LeftLineCode)))
        f *= left ? 0.5 : right ? 1.5 : 1;
      else if (IsText(option, CodeView(RightLineCode)))
        f *= left ? 1.5 : right ? 0.5 : 1;
    }
  }
  if (game.PlayKind == 1 || game.PlayKind == 2) {
    if (IsText(call.CoverageScheme, CodeView(ManCoverageCode)))
      f *= 1.02;
    else if (IsText(call.CoverageScheme, "ZONE"sv))
      f *= 0.98;
  }
  play.PlaySummaryFumble(k) = 100 * f / total;

  if (IsMark(game.GameInProgress, 'Y')) {
    // Holds back a carrier who has already lost the ball often: three fumbles in this game quarter
    // f, and with 5 in real life more than 8 this season halve it.
    if (Game(carrier, carrierSide).Fumbles >= 3) f *= 0.25;
    if (Season(carrier, carrierSide).Fumbles > 1.2 * Real(carrier, carrierSide).Fumbles + 2) f *= 0.5;
  }
  if (st.settings.RulesRec.ChallengesPerTeam > 0) f *= 1.07;
  f = std::max(f, 1.0);

  char answer;
  // Turns the ratio into chances in 3000: 22.5 against 2001 gives 34. A play that escapes still
  // has one chance in a thousand.
  if (D(3000) <= RoundHalfEven(3000 * f / total)) {
    answer = 'Y';
    SetMark(play.LineupChanged, 'Y');
  } else {
    answer = 'N';
    if (D(1000) == 1) answer = 'Y';
  }

  if (IsText(type, CodeView(QbKneelCode)) || IsText(type, CodeView(TakeSafetyCode)))
    answer = 'N';
  else if (IsText(type, "BADSNAP"sv) || IsText(type, "FUMBLEPUNT"sv))
    answer = 'Y';
  {
    // Both dice are rolled whatever the call. The yardage limit slides from 11 to 17, and one such
    // play in five then becomes a fumble.
    const long x = D(7);
    const bool chance = D(5) == 1;
    if (JoinedCallIs(TwoReceiverCallCode) && play.PlayYards < 10 + x && chance) answer = 'Y';
  }

  // These vetoes must stay last, because they also cancel the fumbles forced above. A run from
  // spot 98 that loses 3 gives 101, behind the own goal line, so it is no fumble.
  if (play.PlayYards >= game.BallSpot) answer = 'N';
  if (game.PlayKind < 3 && game.BallSpot - play.PlayYards > 99) answer = 'N';
  if (IsMark(play.TouchdownFlag, 'Y') || IsMark(play.SafetyFlag, 'Y')) answer = 'N';
  if (IsText(play.PuntResult, "BK"sv)) answer = 'N';
  if (IsMark(play.PassResult, 'X') || IsMark(play.PassResult, 'I')) answer = 'N';

  if (D(3) == 1 && answer == 'Y' && IsText(type, "PITCH"sv) && play.PlayYards < 0)
    SetMark(play.BadPitchFumble, 'Y');
  return answer;
}

Long FumbleRecovery() {
  auto& st = State();
  const auto& play = st.play;
  const long recoverer = play.FumbleRecoverer;
  const long side = play.FumbleRecoverySide;

  double y;
  const long r = D(100);
  // Seventy recoveries in a hundred gain nothing, nineteen gain up to 6 yards and eleven can go
  // far. One in three of the middle group goes far as well after a bad pitch.
  if (r <= 70) {
    y = 0;
  } else if (r <= 89) {
    y = 6 * U();
    if (D(3) == 1 && IsMark(play.BadPitchFumble, 'Y')) y = 100 * U();
  } else {
    y = 100 * U();
    if (IsAnyCode(Bio(recoverer, side).DefPositionCode, {"DE", "DT", "DL"})) {
      // Linemen rarely go the distance.
      const long x = D(20);
      // Rolls a long run again half the time, which makes it shorter on average; the limit slides
      // from 21 to 40 yards.
      if (D(2) == 1 && y > 20 + x) y = 100 * U();
      if (D(10) <= 1) y = 100;
    } else if (D(10) <= 6) {
      y = 100;
    }
  }

  if (IsMark(play.FumbleResult, 'O')) {
    // Multiplying by several random fractions leaves little of a long run, and a recoverer without
    // a real rushing attempt gets nothing.
    y *= UniformProduct(4);
    if (Real(recoverer, side).RushAttempts < 1) y = 0;
  }
  // The last three tests cancel whatever was rolled. The result is not trimmed to the field:
  // BallSpot is not read here, and up to 100 yards can be returned.
  if (st.game.PlayKind > 2) y = 0;
  if (st.settings.RulesLevel == "COLLEGE"sv && st.settings.RulesYear < 1970) y = 0;
  if (st.game.GameClock < 19) y = 0;
  return Int(y);
}

}  // namespace zentor
