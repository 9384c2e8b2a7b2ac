/*
 * Settles what follows a scrimmage play once its yards are known, with FinishScrimmagePlay as the
 * driver. It draws the chance of a foul and cancels flags that do not suit the situation, decides
 * out of bounds, loose balls, measurements, injuries and fatigue, then picks the guilty side and
 * enforces the foul. After that come the replay challenge, the booking of statistics and downs,
 * and the choice of the next phase. The steps share no parameters: they pass results through marks
 * in State().play, so a later step relies on what earlier ones set or cleared. Many conditions put
 * the random draw before the plain test, which keeps the number of draws independent of the test's
 * outcome.
 */
#include "engine/scrimmage_after.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "coach/play_call.h"
#include "engine/check_draws.h"
#include "engine/code_view.h"
#include "engine/down_distance.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "engine/formation_roles.h"
#include "engine/fumbles.h"
#include "engine/game_clock.h"
#include "engine/injuries.h"
#include "engine/penalties.h"
#include "engine/periods.h"
#include "engine/play_lines.h"
#include "engine/play_state.h"
#include "engine/play_statistics.h"
#include "engine/player_finders.h"
#include "engine/replay_challenges.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "game/replay_ruling.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"
#include "presentation/presentation_services.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

// --- texts ---
constexpr std::string_view kMeasureSentences[] = {"The chains come out for a measurement.",
                                                  "They bring out the chains.",
                                                  "It will be close. Here comes the measurement."};
constexpr char kMeasureOpening[] = "The ball is spotted right at the marker...";
constexpr char kMeasureGood[] = "It's a first down!";
constexpr char kMeasureGoodToo[] = "By the nose of the ball, first down!";
constexpr char kNoYardsFoulText[] = "Penalty, no yards";
constexpr char kFoulText[] = " penalty ";
constexpr char kOutOfBoundsMark[] = " ob";
constexpr char kBoothReviewText[] = "Booth review: reversed";
constexpr char kChallengeWonText[] = " challenge: reversed";
constexpr char kChallengeLostText[] = " challenge: call stands";

// Foul names of a personal foul after the play (names the penalty routine knows).
constexpr std::string_view kSecondPersonalFoul = kGraspingFacemaskFoul;
constexpr std::string_view kThirdPersonalFoul = kUnsportsmanlikeFoul;
constexpr std::string_view kFourthPersonalFoul = kTwistingFacemaskFoul;

// The outside run besides those the rules name that takes a carrier toward the sideline.
constexpr std::string_view kFurtherOutsideRun = EndAroundCode;
// The offensive foul besides interference that the narrative can produce.
constexpr std::string_view kFurtherOffensiveFoul = "OFF-HOLDING";
// The phases, by their first five characters, of the kicking plays that run as scrimmage
// plays (fake punts and fake field goals): no injury is drawn on them.
constexpr std::string_view kNoInjuryPhaseA = "PUNTR";
constexpr std::string_view kNoInjuryPhaseB = "FIELD";

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}
bool NetGame() {
  return IsMark(State().net.NetGameFlag, 'Y');
}
bool BothComputer() {
  const GameState& g = State().game;
  return IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C');
}
long Offence() {
  return State().game.OffenseTeam;
}
long Defence() {
  return State().game.DefenseTeam;
}
bool Touchdown() {
  return IsMark(State().play.TouchdownFlag, 'Y');
}
bool Safety() {
  return IsMark(State().play.SafetyFlag, 'Y');
}
bool CollegeOvertime() {
  return State().game.Quarter >= 5 && State().settings.RulesLevel == "COLLEGE"sv;
}
// The limit varies from 31 to 50 seconds. The draw is made before the quarter is looked at, so a
// call costs one draw even in the quarters that can never qualify, such as the third.
bool ClockLateInHalf(long q, long clock) {
  const bool early = clock < 30 + RandomNumber(20);
  return early && (q == 2 || q == 4 || q == 5 || q == 6);
}

PlayLogRecord& LogEntry() {
  GameState& g = State().game;
  return g.PlayLog[g.PlayNumber];
}

void DrawFormations() {
  GameScreen().DrawOffenseFormation();
  GameScreen().DrawDefenseFormation();
}

// --- A. the penalty chance ---

long RoundTimes(long value, double factor) {
  return RoundHalfEven(value * factor);
}

// Works in thousandths. PenaltyChance is the chance of a flag and OffensePenaltyShare the part of
// it that falls on the offence; ChooseSideOfFoul later draws between the two. Each factor rounds
// to a whole number before the next is applied, so changing their order can change the result.
// With no era shift, both levels at 3, team 1 on offence and an early first-down run, share goes
// 60, 66, 68 and total 82, 90, 93.
void DrawPenaltyChance() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const TeamRecord& off = s.slots.TeamRec[Offence()];
  const TeamRecord& def = s.slots.TeamRec[Defence()];

  long e = 0;
  if (off.BaseYear < 1979) e = -3;
  if (off.BaseYear >= 2004) e = off.BaseYear == 2005 ? 8 : 9;
  p.PenaltyEraShift = e;
  long share = 57 + e + 6 * (off.PenaltyLevel - 3);
  if (Offence() == 1) share += 3;
  if (Offence() == 2) share -= 3;
  // Total is built on share, so the era shift counts twice in it, and whatever was added for the
  // offence's level or for team 1 or 2 raises or lowers it too.
  long total = share + e + 22 + 6 * (def.PenaltyLevel - 3);
  if (g.PlayKind == 2) {
    share += 5;
    total += 6;
    if (s.call.OffensePlayType == "LONG"sv) total += 3;
    if (s.call.OffensePlayType == "BOMB"sv) total += 5;
  }
  // Playoff games, and games after the offence has played out its schedule, get a fifth fewer
  // flags.
  if (IsMark(s.tables.PlayoffGame, 'Y') ||
      off.Wins + off.Losses + off.Ties >= s.slots.TeamScheduleGames[s.sel.TeamSlot]) {
    share = RoundTimes(share, 0.8);
    total = RoundTimes(total, 0.8);
  }
  if (g.Down == 1 || g.Down == 2) {
    share = RoundTimes(share, 1.1);
    total = RoundTimes(total, 1.1);
  } else if (g.Down == 3 || g.Down == 4) {
    share = RoundTimes(share, 0.7);
    total = RoundTimes(total, 0.7);
  }
  // The limit is 121 to 420 seconds. It is drawn in all quarters, though only the fourth and later
  // use it.
  const bool lateClock = g.GameClock < 120 + RandomNumber(300);
  if (g.Quarter >= 4 && lateClock) {
    share = RoundTimes(share, 0.7);
    total = RoundTimes(total, 0.7);
  } else {
    share = RoundTimes(share, 1.03);
    total = RoundTimes(total, 1.03);
  }

  const std::string& result = p.PassResult;
  if (g.PlayKind == 2 && IsOneOf(result, {"C", "X", "I", "K"})) {
    bool applies = true;
    if (OneIn(2) && s.call.CoverageScheme == "ZONE"sv) applies = false;
    if (RandomNumber(3) <= 2 && IsMark(result, 'C')) applies = false;
    if (RandomNumber(3) <= 2 && IsMark(result, 'I')) applies = false;
    if (RandomNumber(3) <= 2 && IsMark(result, 'K')) applies = false;
    // The scale is a divisor, so a zero must skip the adjustment.
    if (applies && p.EraReceptionScale != 0) {
      const double receptions = StatsOf(p.BallCarrier, Offence(), 1).Receptions;
      const double cover = BioOf(p.CoveringDefender[p.BallCarrier], Defence()).PassDefense;
      // Only total moves here, so the extra chance falls on the defence when the two are compared
      // later. A receiver with 60 receptions at a scale of 60 rates 5.5; against a defender rated
      // 3 that adds 7.5, and 93 becomes 100.5, which rounds to the even 100. A defender rated
      // above the receiver lowers the chance instead.
      total = RoundHalfEven(total + 3 * (receptions / p.EraReceptionScale * 5.5 - cover));
    }
  }
  p.OffensePenaltyShare = share;
  p.PenaltyChance = total;
  // The comparison is strict: a total of 93 flags 92 plays in a thousand.
  if (RandomNumber(1000) < total) SetMark(p.PenaltyOnPlay, 'Y');
}

}  // namespace

// Cancels a flag that would be unlikely or awkward in this situation, then gives a surviving one a
// chance to become a defensive jump or a personal foul. It runs before out of bounds and fumbles
// are settled; SecondSuppression looks again once they are known.
void FirstSuppression() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // Without a flag every check below can only clear it again: their draws (eleven, the personal
  // foul's kind is drawn only for a flag) decide nothing.
  if (IsMark(p.PenaltyOnPlay, 'N') && !TakingEveryDraw()) {
    SkipDraws(11);
    SetMark(p.OffsettingFlag, 'N');
    p.PenaltyYards = 0;
    return;
  }
  const std::string& play = s.call.OffensePlayType;
  auto clear = [&] { SetMark(p.PenaltyOnPlay, 'N'); };
  const long q = g.Quarter;

  // One draw opens the check for both sides, but each side gets its own limit. In the first
  // quarter that limit is 2 to 6 fouls, in the fourth 5 to 15, so a team far ahead of the usual
  // count is spared further flags.
  const bool countCheck = OneIn(3);
  const long offLimit = q + RandomNumber(3 + 2 * q);
  if (countCheck && g.TeamPenalties[Offence()] >= offLimit) clear();
  const long defLimit = q + RandomNumber(3 + 2 * q);
  if (countCheck && g.TeamPenalties[Defence()] >= defLimit) clear();
  {
    const bool chance = OneIn(3);
    // The lead must exceed 16 to 25 points, whichever side holds it.
    const long margin = 15 + RandomNumber(10);
    if (chance && std::abs(g.Score[Offence()] - g.Score[Defence()]) > margin) clear();
  }
  {
    const bool chance = RandomNumber(10) <= 7;
    // A gain counts as big above 21 to 49 yards. Seven times in ten a big gain or a touchdown is
    // left to stand without a flag.
    const bool big = p.PlayYards > 20 + RandomNumber(29);
    if (chance && (Touchdown() || big)) clear();
  }
  if (CollegeOvertime()) clear();
  SetMark(p.OffsettingFlag, 'N');
  if (Safety()) {
    clear();
    SetMark(p.OffsettingFlag, 'N');
  }
  if (play == CodeView(FakeFieldGoalPassCode)) clear();
  if (g.YardsToGo == 0) clear();
  // A gain of exactly the distance needed is what Measure looks for, and a foul would get in the
  // way of it.
  if (p.PlayYards == g.YardsToGo) clear();
  {
    const bool chance = OneIn(50);
    if (IsMark(p.PenaltyOnPlay, 'Y') && chance && !Touchdown() && !IsMark(p.PassResult, 'I') &&
        IsMark(p.FumbleResult, 'N'))
      SetMark(p.OffsettingFlag, 'Y');
  }
  if (play == CodeView(QbKneelCode)) clear();
  if (ClockLateInHalf(q, g.GameClock)) clear();
  if (s.call.TryType == "TRYTWO"sv) clear();
  // An offsetting foul cannot outlive its flag. This has to follow the checks above, some of which
  // clear the flag after the offsetting mark was set.
  if (!IsMark(p.PenaltyOnPlay, 'Y')) SetMark(p.OffsettingFlag, 'N');
  if (p.PuntResult == "BK"sv) clear();
  if (q >= 5 && BothComputer()) clear();
  if (!IsMark(p.PenaltyOnPlay, 'Y')) p.PenaltyYards = 0;

  // Both draws are made outside the flag test, so they are used up even when the flag has just
  // been cleared; the SkipDraws count above depends on it. DefenseJumped outlasts the later
  // cancellations, because CallThePenalty restores the flag from it.
  const bool jumped = OneIn(25);
  if (IsMark(p.PenaltyOnPlay, 'Y') && jumped) p.DefenseJumped = 1;
  const bool personal = OneIn(25);
  if (IsMark(p.PenaltyOnPlay, 'Y') && personal) {
    p.PenaltyText = p.CulpritName;
    // Out of a hundred the five fouls come up 1, 1, 26, 20 and 52 times in the order written, the
    // last taking 3, 4 and everything above 50. The name carries no side; ChooseSideOfFoul
    // supplies that.
    const long r = RandomNumber(100);
    if (r == 1) {
      p.PenaltyCode = std::string(kSpearingFoul);
    } else if (r == 2) {
      p.PenaltyCode = std::string(kSecondPersonalFoul);
    } else if (r >= 5 && r <= 30) {
      p.PenaltyCode = std::string(kRoughnessFoul);
    } else if (r >= 31 && r <= 50) {
      p.PenaltyCode = std::string(kThirdPersonalFoul);
    } else {
      p.PenaltyCode = std::string(kFourthPersonalFoul);
    }
  }
}

// --- B. out of bounds ---

void DecideOutOfBounds() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const std::string& play = s.call.OffensePlayType;
  const std::string& route = s.call.PassModifier;
  const bool headOut = IsMark(p.HeadOutOfBoundsOption, 'Y');
  const bool complete = IsMark(p.PassResult, 'C');
  // A second chance for a carrier told to head out, used only for plays that already have an edge.
  // On a sweep the edge gives 34 in 100 and this half of the rest, 67 in 100 together.
  auto headOutRule = [&] {
    if (CheckMayHold(headOut, 1) && OneIn(2) && headOut) SetMark(p.WentOutOfBounds, 'Y');
  };

  // The share of plays of this kind that end out of bounds (none: the draw decides nothing).
  long edge = 0;
  if (complete && route == "OUT"sv) {
    edge = 85;
  } else if (complete && IsOneOf(route, {FlyRoute, FlatRoute})) {
    edge = 35;
  } else if (IsOneOf(play,
                     {"PITCH", ReverseCode, DoubleReverseCode, "SWEEP", StretchCode, kFurtherOutsideRun})) {
    edge = 35;
  }
  if (CheckMayHold(edge > 0, 1)) {
    // The comparison is strict, so an edge of 85 means 84 plays in 100 and an edge of 35 means 34.
    if (RandomNumber(100) < edge) SetMark(p.WentOutOfBounds, 'Y');
  }
  if (edge > 0) headOutRule();
  // A gain of 31 yards or fewer is never long, of 11 or fewer never a gain, whatever the draw.
  if (CheckMayHold(p.PlayYards > 31, 2)) {
    const bool long_ = p.PlayYards > 30 + RandomNumber(20);
    const bool chance = OneIn(3);
    if (long_ && chance) SetMark(p.WentOutOfBounds, 'Y');
  }
  if (CheckMayHold(p.PlayYards > 11 && headOut, 2)) {
    const bool gain = p.PlayYards > 10 + RandomNumber(10);
    const bool chance = RandomNumber(3) <= 2;
    if (gain && headOut && chance) SetMark(p.WentOutOfBounds, 'Y');
  }

  if (play == CodeView(DiveCode)) SetMark(p.WentOutOfBounds, 'N');
  if (CheckMayHold(play == "TRAP"sv, 1) && RandomNumber(3) <= 2 && play == "TRAP"sv)
    SetMark(p.WentOutOfBounds, 'N');
  if (const bool stay = IsMark(s.call.StayInBoundsOption, 'Y');
      CheckMayHold(stay, 1) && RandomNumber(3) <= 2 && stay)
    SetMark(p.WentOutOfBounds, 'N');
  if (Safety()) {
    SetMark(p.WentOutOfBounds, 'N');
    SetMark(p.FumbleResult, 'N');
  }
  if (play == CodeView(QbKneelCode)) {
    SetMark(p.WentOutOfBounds, 'N');
    SetMark(p.FumbleResult, 'N');
  }
  // A loose ball is still in play. The test follows the safety and kneel rules, which may have
  // just cleared the fumble, and precedes the touchdown rule, which clears both marks.
  if (IsMark(p.FumbleResult, 'Y')) SetMark(p.WentOutOfBounds, 'N');
  if (Touchdown()) {
    SetMark(p.WentOutOfBounds, 'N');
    SetMark(p.FumbleResult, 'N');
  }
}

namespace {

// --- C. narrative and loose ball ---

void NarrateAndSettleLooseBall() {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (Shown()) Presentation().BuildPlayText();
  // BallSpot counts the yards left to the goal line, so a gain that reaches it leaves no ball to
  // recover, just like a touchdown or a safety.
  if (Touchdown() || p.PlayYards >= s.game.BallSpot || Safety()) SetMark(p.FumbleResult, 'N');
  // Blocked punts and kicks are loose balls too, so they take this path without a fumble mark.
  if (IsMark(p.FumbleResult, 'Y') || p.PuntResult == "BK"sv || p.KickResult == "BK"sv) HandleFumble();
}

// --- D. the measurement ---

void Measure() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  p.MeasurementResult.clear();
  // Only a gain of exactly the yards to go is close enough; one yard more or less is already
  // decided.
  if (p.PlayYards != g.YardsToGo) return;
  if (p.PenaltyCategory == "OFFPRE"sv || p.PenaltyCategory == "DEFPRE"sv) return;
  if (IsMark(s.net.CarrierDowned, 'Y') && !IsMark(p.FumbleResult, 'N')) return;
  if (s.call.TryType == "TRYTWO"sv) return;
  if (IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D')) return;
  if (Touchdown() || p.PlayYards >= g.BallSpot) return;
  if (IsMark(p.PassResult, 'X') || IsMark(p.PassResult, 'I')) return;

  if (!Shown()) {
    p.MeasurementResult = "SHORT";
    // Eight in ten are good. The shown branch below keeps the same odds by calling two in ten
    // short, so hiding a play does not change its chances.
    if (RandomNumber(10) <= 8) p.MeasurementResult = "GOOD";
    return;
  }
  const long r = RandomNumber(10);
  AddPlayTextLine(std::string(kMeasureSentences[r <= 2 ? 0 : r <= 4 ? 1 : 2]));
  // The phrase from the table is kept one time in three and the built-in line replaces it
  // otherwise. The good result below splits evenly between its phrase and the two built-in
  // sentences.
  std::string opening = s.net.Phrase157Text;
  if (RandomNumber(3) <= 2) opening = kMeasureOpening;
  AddPlayTextLine(opening);
  if (RandomNumber(10) <= 2) {
    AddPlayTextLine(TrimRight(s.net.PhraseTable[159]));
    p.MeasurementResult = "SHORT";
  } else {
    std::string good = s.net.Phrase160Text;
    if (RandomNumber(3) <= 2) {
      good = kMeasureGood;
      if (OneIn(2)) good = kMeasureGoodToo;
    }
    AddPlayTextLine(good);
    p.MeasurementResult = "GOOD";
  }
}

// --- F. injuries, fights and fatigue ---

bool InjuryStepsSkipped() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // Drawn before the long condition, whose early exits would otherwise decide whether the draw is
  // made. It spares half of the playoff plays from these steps.
  const bool playoffChance = OneIn(2);
  // The marks and the phase are tested in place: compared as texts they went out of line.
  const std::string_view phase = std::string_view(g.PlayPhase).substr(0, 5);
  return Safety() || Touchdown() || IsMark(p.PenaltyOnPlay, 'Y') || g.Down == 4 ||
         IsMark(p.PassResult, 'I') || !IsMark(p.FumbleResult, 'N') ||
         (IsMark(s.tables.PlayoffGame, 'Y') && playoffChance) ||
         IsOneOf(phase, {kNoInjuryPhaseA, kNoInjuryPhaseB}) || IsMark(p.DriveStartedFlag, 'Y') ||
         (g.GameClock < 180 && (g.Quarter >= 4 || g.Quarter == 2)) ||
         s.call.OffensePlayType == CodeView(QbKneelCode);
}

void RedrawAfterLeaving() {
  if (!Shown()) return;
  DrawFormations();
  GameScreen().RefreshGameForm();
}

void DrawInjury() {
  LeagueState& s = State();
  PlayState& p = s.play;
  // A higher InjuryFrequency makes injuries rarer: a setting of 2 gives one in 9, and one in 27 in
  // the playoffs.
  long odds = 3 * (s.settings.RulesRec.InjuryFrequency + 1);
  if (IsMark(s.tables.PlayoffGame, 'Y')) odds *= 3;
  p.InjuryFocus = 0;
  p.InjuryLength = 0;
  if (OneIn(odds) && s.settings.InjuryRule != "NO"sv && !IsMark(s.settings.InjuryRule, 'N')) {
    // The old side and mark are wiped first, so that what is read after the check comes from this
    // play.
    p.InjuredSide = 0;
    SetMark(p.InjuryOnPlay, 'N');
    if (RandomNumber(10) <= 6) p.InjuryFocus = 1;
    CheckInjuryAndFatigue();
    if (IsMark(p.InjuryOnPlay, 'Y')) {
      // The formation must be free to change before the field is redrawn without the injured
      // player.
      SetMark(p.KeepFormationFlag, 'N');
      SetMark(p.SubstitutionLocked, 'N');
      s.sel.TeamSlot = p.InjuredSide;
      RedrawAfterLeaving();
    }
  }
}

// Compares the carrier's rushes in this game with his real average per quarter. The two tests are
// independent and either is enough; both make their draws before looking at the counts.
bool HeavyUseOfCarrier() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long carrier = p.BallCarrier;
  const PlayerStatsRecord& real = StatsOf(carrier, Offence(), 1);
  const double game = StatsOf(carrier, Offence(), 3).RushAttempts;
  // The extra game keeps the divisor above zero for a player without games, and the cast keeps the
  // fraction. 255 carries in 16 games give 255 / 17 / 4 = 3.75 a quarter.
  const double rate = static_cast<double>(real.RushAttempts) / (real.GamesPlayed + 1) / 4;
  const double q = g.Quarter;
  bool tired = false;
  {
    const bool late = q >= RandomNumber(5);
    // Half a quarter is taken off because the current one is still being played. At 3.75 a quarter
    // the limit is 12.25, so in the second quarter 19 carries (19 / 1.5 = 12.7) tire him and 18 do
    // not.
    if (game >= 5 && late && q - 0.5 != 0 && game / (q - 0.5) > 3 * rate + 1) tired = true;
  }
  {
    const bool late = q >= RandomNumber(5);
    const bool gain = p.PlayYards > 10 + RandomNumber(10);
    const bool many = game > 10 + RandomNumber(15);
    // A milder rate is enough when the defence keyed on him and he has just broken a longer gain
    // late in a busy day.
    if (late && gain && many && carrier == p.KeyedPlayer && q != 0 && game / q > rate) tired = true;
  }
  return tired;
}

// The receiving counterpart of HeavyUseOfCarrier, with lower limits. A man with 68 catches in 16
// games has a rate of 1 and a limit of 3, so in the second quarter his fifth catch (5 / 1.5 = 3.3)
// tires him.
bool HeavyUseOfTarget() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long target = p.BallCarrier;
  const PlayerStatsRecord& real = StatsOf(target, Offence(), 1);
  const double game = StatsOf(target, Offence(), 3).Receptions;
  const double rate = static_cast<double>(real.Receptions) / (real.GamesPlayed + 1) / 4;
  const double q = g.Quarter;
  bool tired = false;
  if (game >= 2 && q - 0.5 != 0 && game / (q - 0.5) > 2 * rate + 1) tired = true;
  // The loop does not stop at a match, because both passes must make their two draws.
  for (long pick = 1; pick <= 2; ++pick) {
    const bool late = q >= RandomNumber(5);
    const bool many = game > 3 + RandomNumber(2);
    if (late && many && target == p.DefenderPicks[pick] && q != 0 && game / q > rate) tired = true;
  }
  {
    const bool late = q >= RandomNumber(5);
    const bool chance = OneIn(3);
    if (p.PassAirYards > 35 && late && chance) tired = true;
  }
  return tired;
}

}  // namespace

// Gathers reasons for fatigue, one being enough, then lets the vetoes below take the result back.
// Only a FatigueCheck still at 1 reaches CheckInjuryAndFatigue, the same routine DrawInjury uses,
// so an injury already marked on this play rules fatigue out.
void DrawFatigue() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  p.FatigueCheck = 0;
  // Before the fourth quarter 900 simply stands for plenty of time, so that the test for more than
  // 300 seconds passes.
  p.SecondsLeftInGame = g.Quarter < 4 ? 900 : g.GameClock;
  // The first quarter never qualifies, the second one time in three, the third two in three, and
  // later ones do without fail.
  const bool quarter = g.Quarter >= 1 + RandomNumber(3);
  const bool considered = s.settings.RulesRec.GameFatigueRule == 1 && !IsMark(p.InjuryOnPlay, 'Y') &&
                          g.PlayKind < 3 && p.SecondsLeftInGame > 300 && quarter;
  if (considered) {
    bool tired = false;
    {
      const bool hot = p.GameTemperature > 80 + RandomNumber(20);
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool chance = OneIn(4);
      if (hot && late && chance && p.DrivePlays > 3) tired = true;
    }
    if (OneIn(3) && (p.PlayYards > 30 || p.PassAirYards > 30)) tired = true;
    if (p.PlayYards > 50 + RandomNumber(20)) tired = true;
    {
      const bool longDrive = p.DrivePlays > 4 + RandomNumber(4);
      // Never in the first quarter, one time in three in the second, two in three in the third,
      // and certain from the fourth on.
      const bool late = g.Quarter > RandomNumber(3);
      if (longDrive && late) tired = true;
    }
    {
      const bool late = g.Quarter > RandomNumber(2);
      const bool chance = OneIn(10);
      if (late && chance) tired = true;
    }
    if (OneIn(4) && s.call.OffensePlayType == "BOMB"sv) tired = true;
    // The last two items of the list are parts of the same condition: their draws are made on
    // every play the pass is considered for, whoever has the ball.
    const std::string code = BioOf(p.BallCarrier, Offence()).OffPositionCode.str();
    const bool carrierWorn = HeavyUseOfCarrier();
    if (g.PlayKind == 1 && IsOneOf(code, {"RB", "HB", "QB"}) && carrierWorn) tired = true;
    const bool targetWorn = HeavyUseOfTarget();
    if (g.PlayKind == 2 && IsOneOf(code, {"WR", "TE", "TE-WR"}) && targetWorn) tired = true;
    if (tired) p.FatigueCheck = 1;
  }

  // Early in a drive a modest play tires nobody, whatever reason was found above.
  if (g.PlayKind == 1 && p.PlayYards < 10 && p.DrivePlays < 3) p.FatigueCheck = 0;
  if (g.PlayKind == 2 && p.PassAirYards < 30 && p.DrivePlays < 3) p.FatigueCheck = 0;
  if (g.Quarter == 4 && g.GameClock < 300) p.FatigueCheck = 0;
  if (g.Quarter >= 5) p.FatigueCheck = 0;
  if (OneIn(2) && IsMark(s.tables.PlayoffGame, 'Y')) p.FatigueCheck = 0;
  if (p.FatigueCheck == 1) {
    CheckInjuryAndFatigue();
    if (IsMark(p.InjuryOnPlay, 'Y')) RedrawAfterLeaving();
  }
}

// --- G. resting players and the penalty call ---

void SecondSuppression() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // As in the first look: without a flag its four draws decide nothing.
  if (IsMark(p.PenaltyOnPlay, 'N') && !TakingEveryDraw()) {
    SkipDraws(4);
    SetMark(p.OffsettingFlag, 'N');
    // The full path below drops the text line in these two cases as well, so the shortcut has to
    // do the same.
    if (p.PuntResult == "BK"sv || s.call.TryType == "TRYTWO"sv) p.PenaltyTextLine = 0;
    return;
  }
  auto clear = [&] { SetMark(p.PenaltyOnPlay, 'N'); };
  {
    const bool chance = RandomNumber(3) <= 2;
    // The chance of losing the flag grows with the gain: 30 yards beat 29 of the 59 draws, and two
    // thirds of those count.
    const bool gain = p.PlayYards > RandomNumber(59);
    if (chance && (Touchdown() || gain)) clear();
  }
  if (CollegeOvertime()) clear();
  SetMark(p.OffsettingFlag, 'N');
  if (Safety()) {
    clear();
    SetMark(p.OffsettingFlag, 'N');
  }
  if (g.YardsToGo == 0) clear();
  // Unlike in the first look, a touchdown of exactly the distance needed keeps its flag, since
  // nothing will be measured.
  if (p.PlayYards == g.YardsToGo && !Touchdown()) clear();
  {
    const bool chance = OneIn(50);
    if (IsMark(p.PenaltyOnPlay, 'Y') && chance && !Touchdown() && !IsMark(p.PassResult, 'I') &&
        IsMark(p.FumbleResult, 'N'))
      SetMark(p.OffsettingFlag, 'Y');
  }
  if (s.call.OffensePlayType == CodeView(QbKneelCode)) clear();
  if (ClockLateInHalf(g.Quarter, g.GameClock)) clear();
  if (s.call.TryType == "TRYTWO"sv) clear();
  if (!IsMark(p.PenaltyOnPlay, 'Y')) SetMark(p.OffsettingFlag, 'N');
  if (p.PuntResult == "BK"sv) clear();
  if (p.PuntResult == "BK"sv || s.call.TryType == "TRYTWO"sv) p.PenaltyTextLine = 0;
  if (!p.MeasurementResult.empty()) clear();
}

namespace {

// Four checks of the side's foul count against the other's; a cleared flag may come back on
// the other side.
void ChooseSideOfFoul() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  if (!IsMark(p.PenaltyOnPlay, 'Y')) return;
  // With a chance of 93 and a share of 68 the offence is guilty 68 times in 93.
  const bool offence = RandomNumber(p.PenaltyChance) <= p.OffensePenaltyShare;
  p.PenaltyCategory = offence ? "OFF" : "DEF";
  const long mine = g.TeamPenalties[offence ? Offence() : Defence()];
  const long theirs = g.TeamPenalties[offence ? Defence() : Offence()];
  for (long k = 0; k <= 3; ++k) {
    const bool chance = OneIn(2);
    // The limit is the other side's count plus 1 to 5. With equal counts the flag stays; one foul
    // ahead, only the first pass can clear it, one time in four; five or more ahead, it survives
    // one time in sixteen.
    const long limit = theirs + k + RandomNumber(2);
    if (chance && mine >= limit) SetMark(p.PenaltyOnPlay, 'N');
  }
  if (!IsMark(p.PenaltyOnPlay, 'Y') && OneIn(3)) {
    SetMark(p.PenaltyOnPlay, 'Y');
    p.PenaltyCategory = offence ? "DEF" : "OFF";
  }
}

// Settles the foul in layers: the draws cancel a flag or choose a side, then named fouls and a
// defensive jump overrule them. ShowAndEnforce expects the flag, the category and the code to
// agree when this returns.
void CallThePenalty() {
  LeagueState& s = State();
  PlayState& p = s.play;
  // Tired players are looked at only after an injury has occurred, and not on a play that ended in
  // a score, a fumble, an incompletion or a kick.
  SetMark(p.RestReturnCheck, IsMark(p.InjuryOccurred, 'Y') ? 'Y' : 'N');
  if (Touchdown() || !IsMark(p.FumbleResult, 'N') || Safety() || IsMark(p.PassResult, 'I') ||
      s.game.PlayKind >= 3)
    SetMark(p.RestReturnCheck, 'N');
  if (IsMark(p.RestReturnCheck, 'Y')) RecoverTiredPlayers();

  if (p.DefenseJumped == 1) {
    p.PenaltyCode = "DEF-ENCROACHMENT";
    p.PenaltyTextLine = p.EncroachmentTextLine;
  }
  SecondSuppression();
  ChooseSideOfFoul();

  // These fouls already say who committed them, so the flag comes back even if the checks above
  // cleared it, and the side drawn at random gives way.
  if (IsOneOf(p.PenaltyCode, {"DEF-INTERFERENCE", "DEF-HOLDING", "DEF-LATEHIT", "DEF-ENCROACHMENT"})) {
    p.PenaltyCategory = "DEF";
    SetMark(p.PenaltyOnPlay, 'Y');
  }
  if (IsOneOf(p.PenaltyCode, {"OFF-INTERFERENCE", kFurtherOffensiveFoul})) {
    p.PenaltyCategory = "OFF";
    SetMark(p.PenaltyOnPlay, 'Y');
  }
  // The jump is written again because the two calls above may have cleared its flag or drawn the
  // offence as the guilty side. It also replaces another foul named for this play.
  if (p.DefenseJumped == 1) {
    p.PenaltyCode = "DEF-ENCROACHMENT";
    p.PenaltyCategory = "DEF";
    SetMark(p.PenaltyOnPlay, 'Y');
  }
  if (!IsMark(p.PenaltyOnPlay, 'Y')) {
    // Without a flag no foul name or text line may remain for the play's description.
    p.PenaltyCode.clear();
    p.PenaltyTextLine = 0;
  } else {
    PlacePenaltyRemark();
  }
}

// --- H. the show and the foul's enforcement ---

void BusyPointerPause() {
  GameScreen().SetBusyPointer(true);
  GameScreen().Pause(0.25);
  GameScreen().SetBusyPointer(false);
}

void ShowAndEnforce() {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (NetGame()) Net().IntSendPlayByPlay();
  SetMark(s.net.PbpReviewMode, 'N');
  if (Shown()) Presentation().ShowPlayByPlay();

  if (IsMark(p.PenaltyOnPlay, 'Y')) {
    SetMark(p.ClockStopped, 'Y');
    if (NetGame()) BusyPointerPause();
    CheckPenalty();
  }
  if (NetGame()) BusyPointerPause();

  // The foul replaces the play's log text unless it was added to a positive gain, in which case
  // the gain is still worth reading.
  if (IsMark(p.PenaltyOnPlay, 'Y') && (!IsMark(p.PenaltyAddedToPlay, 'Y') || p.PlayYards <= 0)) {
    PlayLogRecord& entry = LogEntry();
    if (p.PenaltyYards == 0) {
      entry.PlayText = kNoYardsFoulText;
    } else {
      // Negative yards are against the offence: -10 is logged as the offence's abbreviation, "
      // penalty 10" and the foul in brackets.
      const long fouler = p.PenaltyYards < 0 ? Offence() : Defence();
      entry.PlayText = s.slots.TeamRec[fouler].Abbreviation.str() + kFoulText +
                       NumText(std::abs(p.PenaltyYards)) + "(" + p.PenaltyText + ")";
    }
  }
  // Appended last, so that the mark survives when the foul has replaced the text.
  if (IsMark(p.WentOutOfBounds, 'Y')) {
    PlayLogRecord& entry = LogEntry();
    entry.PlayText = entry.PlayText.str() + kOutOfBoundsMark;
  }
}

// --- I. replay challenge, statistics, chains and clock ---

void BookAndMoveChains() {
  if (IsMark(State().play.PlayStands, 'Y')) UpdatePlayStats();
  UpdateDownAndDistance();
}

// Counts the challenge even when nothing is written. A booth review that changes nothing stays
// silent, as does a ruling that is neither of the two known ones.
void WriteChallengeOutcome(bool challenged) {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (!challenged) return;
  p.TallyChallenges += 1;
  const bool reversed = p.ChallengeRuling == CallReversedRuling;
  const bool booth = IsMark(p.BoothReview, 'Y');
  if (!reversed && booth) return;
  if (!reversed && p.ChallengeRuling != CallStandsRuling) return;
  if (reversed) BuildSituationText();
  PlayLogRecord& entry = LogEntry();
  // The call columns are emptied because the entry now reports a ruling instead of a play.
  entry.OffenseCallText = "";
  entry.DefenseCallText = "";
  entry.OffensePlatoonText = "";
  entry.DefenseSetText = "";
  const TeamRecord& challenger = s.slots.TeamRec[p.ChallengeTeam];
  if (reversed && booth) {
    entry.PlayText = std::string("   ") + kBoothReviewText;
    AddPlayTextLine(kBoothReviewText);
    return;
  }
  const char* text = reversed ? kChallengeWonText : kChallengeLostText;
  entry.PlayText = challenger.Abbreviation.str() + text;
  AddPlayTextLine(Trim(challenger.City.str()) + text);
}

// A non-empty ChallengeKind means the play is still unbooked. Each branch that books it early also
// clears the kind, so the down and distance move on once per play. A new branch must keep that
// pairing, or the play is counted twice or not at all.
void ReviewAndBook() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;

  DrawReplayChallenge();
  SetMark(p.BoothReview,
          !p.ChallengeKind.empty() && g.GameClock <= 120 && (g.Quarter == 2 || g.Quarter >= 4) ? 'Y' : 'N');
  if (g.GameClock < 45 || g.Quarter >= 5) p.ChallengeKind.clear();

  if (p.ChallengeKind.empty()) BookAndMoveChains();

  p.ClockManagementShown = 0;
  // The clock runs even while a challenge is pending. If clock management was shown meanwhile, the
  // chance to challenge is gone and the play is booked as it was called.
  RunGameClock();
  if (p.ClockManagementShown == 1 && !p.ChallengeKind.empty()) {
    UpdatePlayStats();
    UpdateDownAndDistance();
    p.ChallengeKind.clear();
  }

  if (!p.ChallengeKind.empty() && IsMark(g.CoachTypes[p.ChallengeTeam], 'C')) {
    // Later rules win: a short review, below 11 to 25, suggests declining, but an offence that
    // lost the ball or had a pass ruled incomplete challenges anyway. Undecided goes ahead like
    // Challenge, since only Decline drops the kind.
    enum class Choice { Undecided, Decline, Challenge } choice = Choice::Undecided;
    if (p.ReviewDuration < 10 + RandomNumber(15)) choice = Choice::Decline;
    const bool offence = p.ChallengeTeam == Offence();
    if (offence && IsMark(p.FumbleResult, 'D') && (g.Down <= 3 || p.PlayYards >= g.YardsToGo))
      choice = Choice::Challenge;
    if (offence && IsMark(p.PassResult, 'I')) choice = Choice::Challenge;
    if (choice == Choice::Decline) {
      UpdatePlayStats();
      UpdateDownAndDistance();
      p.ChallengeKind.clear();
    }
  }

  bool challenged = false;
  if (!p.ChallengeKind.empty()) {
    challenged = true;
    p.ChallengeRuling.clear();
    if (BothComputer()) {
      // The defender and his name are filled in before the ruling is drawn for this kind of
      // challenge.
      if (p.ChallengeKind == RareIncompletionChallengeKind) {
        FindPassDefender();
        p.PassDefenderName = ShortNameOf(p.PassDefender, Defence());
      }
      SettleChallengeByDraw();
    } else {
      GameScreen().ShowReplayChallenge();
    }
    UpdatePlayStats();
    UpdateDownAndDistance();
  }
  WriteChallengeOutcome(challenged);
}

// --- J. next phase ---

bool IsFakeKick(std::string_view play) {
  return IsOneOf(play, {FakePuntRunCode, "FAKEPASS", FakeFieldGoalRunBCode, FakeFieldGoalPassCode,
                        FakeFieldGoalRunACode});
}

// The injured player of the play leaves the field.
void ReplaceInjuredPlayer() {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (IsMark(p.InjuryOnPlay, 'Y') && p.InjuredPlayer > 0) {
    // The side and the player are handed to ReplaceSidelinedPlayers through the selection fields
    // instead of parameters, so both must be set first.
    s.sel.TeamSlot = p.InjuredSide;
    s.sel.LoopIndex9 = p.InjuredPlayer;
    ReplaceSidelinedPlayers();
    if (Shown()) {
      DrawFormations();
      GameScreen().RefreshGameDisplay();
      GameScreen().RefreshGameForm();
    }
    if (NetGame()) Net().IntSendStats();
  }
  // Cleared even when nobody was hurt, so that no injury carries over to the next play.
  SetMark(p.InjuryOnPlay, 'N');
  p.InjuredPlayer = 0;
  p.InjuredSide = 0;
}

}  // namespace

void LeaveScrimmagePlay() {
  LeagueState& s = State();
  GameState& g = s.game;
  // The offence is derived from DefenseTeam, which is therefore the field that decides possession
  // for the next play. This also guarantees that the two differ.
  g.OffenseTeam = g.DefenseTeam == 1 ? 2 : 1;
  ResetPlayState();
  if (Shown()) SaveGameInProgress();
  if (Shown() && BothComputer()) {
    DrawFormations();
    GameScreen().RefreshFieldPicture();
    GameScreen().RefreshPicture1();
    if (g.GameClock > 850) GameScreen().RefreshGameForm();
  }
  // College overtime has no kickoff: the series starts first and ten, 25 yards from the goal line.
  if (s.settings.RulesLevel == "COLLEGE"sv && g.Quarter > 4 && g.PlayPhase == "KICKOFF"sv) {
    g.PlayPhase = "OFFENSE";
    g.Down = 1;
    g.YardsToGo = 10;
    g.BallSpot = 25;
  }
}

// Later assignments override earlier ones: the phase for the kind of play comes first, then the
// extra point after a touchdown, then what the end of a period or the start of overtime demands.
void ChooseNextPhaseAndExit() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& play = s.call.OffensePlayType;

  if (Safety() && g.Quarter >= 5) {
    SetMark(p.GameOver, 'Y');
    return;
  }
  if (Safety()) {
    // 80 yards to go to the goal line is the kicking team's own 20, where the free kick after a
    // safety is taken.
    g.BallSpot = 80;
    g.PlayPhase = "PUNT";
  } else if (play == "STARTHALF"sv) {
    g.PlayPhase = "KICKOFF";
  } else if (play == "KICKOFF"sv) {
    g.PlayPhase = "KICKRETURN";
  } else {
    g.PlayPhase = "OFFENSE";
  }
  if (IsFakeKick(play)) g.PlayPhase = "OFFENSE";
  if (Touchdown()) g.PlayPhase = "EXTRAPOINT";
  if (!Touchdown() && g.GameClock < 150) CheckEndOfPeriod();
  if (Touchdown() && g.Quarter >= 5 && g.GameClock < s.settings.RulesRec.MinutesPerQuarter * 60)
    CheckEndOfPeriod();
  // Outside college rules the start of an overtime calls for a kickoff, whatever phase was chosen
  // above. The mark is used up here so that it happens once.
  if (IsMark(p.OvertimeStartFlag, 'Y') && s.settings.RulesLevel != "COLLEGE"sv && g.Quarter < 6) {
    g.PlayPhase = "KICKOFF";
    SetMark(p.OvertimeStartFlag, 'N');
    SetMark(p.NewSeriesFlag, 'Y');
  }
  LeaveScrimmagePlay();
}

void FinishScrimmagePlay() {
  LeagueState& s = State();
  PlayState& p = s.play;

  DrawPenaltyChance();
  FirstSuppression();
  DecideOutOfBounds();
  NarrateAndSettleLooseBall();
  Measure();

  if (Shown() && IsMark(p.FumbleResult, 'N') && s.game.PlayKind < 3) AddMilestoneComment();
  // Cleared ahead of the injury steps because they may be skipped, and the later steps would then
  // read an old mark.
  SetMark(p.InjuryOnPlay, 'N');

  if (!InjuryStepsSkipped()) {
    DrawInjury();
    {
      // The draw comes first and is made whether or not a fight is possible; one play in 1200
      // qualifies, from the third quarter on and only without an injury.
      const bool fight = OneIn(1200);
      if (fight && !IsMark(p.InjuryOnPlay, 'Y') && s.game.Quarter > 2) CheckFight();
    }
    DrawFatigue();
  }

  CallThePenalty();
  ShowAndEnforce();
  ReviewAndBook();

  if (IsMark(p.GameOver, 'Y')) {
    LeaveScrimmagePlay();
    return;
  }
  // LeaveScrimmagePlay works out the offence from DefenseTeam, so the teams are exchanged before
  // it runs to give the next possession to the right side.
  if (Safety() && p.PuntResult == "BK"sv) std::swap(s.game.OffenseTeam, s.game.DefenseTeam);
  ReplaceInjuredPlayer();
  ChooseNextPhaseAndExit();
}

}  // namespace zentor
