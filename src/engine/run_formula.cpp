/*
 * Works out the yards of one running play. A single Run object carries the expected gain, the
 * breakaway length and the chances of a breakaway or a loss through a fixed chain of steps, each
 * adjusting what the step before left. The figures are then stored in the play's summary, one of
 * four outcomes is drawn, and situational rules bend the drawn yards. The order matters, since
 * factors scale only what was added before them and limits bind only what came earlier. Besides
 * returning the yards, the code writes to the shared league state: coverage depth, summary,
 * touchdown and safety marks, and at times the carrier and play type.
 */
#include "engine/run_formula.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/formula_terms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using formula::Bio;
using formula::D;
using formula::DiceDifference;
using formula::Game;
using formula::IsAny;
using formula::IsCode;
using formula::Real;
using formula::Scatter;
using formula::Season;
using formula::Spread;
using formula::U;
using formula::UniformProduct;

// Early-era bonus on the expected gain, by the offence's season.
constexpr std::pair<long, double> kEarlyEraBonus[] = {{1920, 1.1}, {1921, 1},   {1922, 1},
                                                      {1923, 2.2}, {1924, 1.5}, {1925, 1.6},
                                                      {1926, 0.8}, {1927, 0.8}, {1928, 1.35}};
// By the defence's platoon 1..7 (nickel, dime and quarter defences give up ground on the
// ground; the run platoons take it away).
constexpr double kPlatoonLoss[] = {1, 1, 1, 0.8, 0.7, 0.6, 1.1, 1.2};
// The tables are indexed by the platoon number itself, so entry 0 is only a filler. chances()
// checks the range before each lookup, and for loss and breakaway it reads from platoon 3 up.
constexpr double kPlatoonBreakaway[] = {1, 1, 1, 0.75, 0.5, 0.5, 1.5, 1.5};
constexpr double kPlatoonGain[] = {0, 0, 0, 0.15, 0.25, 0.35, -0.4, -0.4};
// What a receiver taken out by double coverage gives the run, by the defence's platoon.
constexpr double kDoubledReceiverGain[] = {0, 0.9, 0.9, 0.6, 0.4, 0.2, 1.1, 1.1};

// The working figures of one run.
struct Run {
  // Members are initialised in the order they are declared, and each one here uses those above it,
  // so st, game, call and play have to stay first.
  LeagueState& st = State();
  GameState& game = st.game;
  PlayCall& call = st.call;
  PlayState& play = st.play;
  // A reference, not a copy: when mishaps() puts another code into the call, the checks that
  // follow it in finish() see the new play type.
  const std::string& type = st.call.OffensePlayType;

  long off = game.OffenseTeam;
  long def = game.DefenseTeam;
  // A copy: mishaps() may hand play.BallCarrier to another man, but every test in this object goes
  // on speaking of the original runner.
  long carrier = play.BallCarrier;
  long quarterback = formula::OffensePlayerAt(6);

  double mean = 0;       // expected gain
  // Starts as the caller's long gain, set before the first step. breakawayLength() may scale it or
  // replace it altogether.
  double lng = 0;        // breakaway length
  double breakaway = 0;  // percent
  double loss = 0;       // percent
  double noGain = 0;     // percent
  double lossDepth = 0;  // a negative number of yards
  // In percent. summaryFigures() sets it, and the duel at the marker and the goal-line rules read
  // it, so those may run only afterwards.
  double gainChance = 0;

  double defenseTotal = 0;  // the defence's platoon total
  double runBlock = 0;      // the offence's platoon run blocking
  long fatigue = 0;
  bool keyed = false;       // the defence keys on the carrier
  bool otherKeyed = false;  // ... on someone else
  int wideCases = 0;        // backs lined up wide who carry
  bool crowded = false;     // two backs in the backfield without a lead blocker

  const PlayerBioRecord& carrierBio() const { return Bio(carrier, off); }
  const PlayerStatsRecord& real() const { return Real(carrier, off); }
  bool carrierIs(std::string_view code) const { return IsCode(carrierBio().OffPositionCode, code); }
  long offYear() const { return st.slots.TeamRec(off).BaseYear; }
  long defYear() const { return st.slots.TeamRec(def).BaseYear; }
  // StatsYear counts from 1850: a stored 120 means the 1970 season.
  long carrierSeasonYear() const { return real().StatsYear + 1850; }
  bool aggressive() const { return call.DefenderPickCode == CodeView(AggressiveStyleCode); }
  bool conservative() const { return call.DefenderPickCode == CodeView(ConservativeStyleCode); }
  bool runsLeft() const { return IsMark(call.RunDirection, 'L'); }
  bool draftTeam() const { return IsCode(st.slots.TeamRec(off).TeamType, "D"); }
  bool isTrickRun() const {
    return IsAny(type, {DoubleReverseCode, ReverseCode, EndAroundCode, QbBootlegCode});
  }
  // Two backs in the backfield, no lead blocker, in a modern era.
  bool crowdedWith(long backs) const {
    // The count is a parameter because keysStyleAndLimits() caps it at two. Three backs with one
    // split wide are crowded in formationAndLine() (3 - 1 = 2) but not there (2 - 1 = 1).
    return backs - call.RbWide(1) - call.RbWide(2) >= 2 && play.LeadBlocker == 0 && offYear() > 1980;
  }

  void baseMean(double averageGain);
  void formationAndLine();
  void chances();
  void keysStyleAndLimits();
  void summaryFigures();
  void breakawayLength();
  double draw();
  double finish(double yards);
  void shortYardageDuel(double& yards);
  void goalLine(double& yards);
  void mishaps(double& yards);

  // The worst-loss figure of this play's summary, a floor for the result.
  bool hasYardsFloor = false;
  double yardsFloor = 0;
};

// Coverage flags, the era and the situation on the base mean.
void Run::baseMean(double averageGain) {
  formula::MarkBlitzingBacks();
  mean = averageGain + 0.49;
  play.OffPosition = carrierBio().OffPositionCode.str();

  for (const auto& [year, bonus] : kEarlyEraBonus)
    if (offYear() == year) mean += bonus;

  // A runner known for long gains gives up a little of his ordinary average: a longest run of 55
  // costs 0.2, one of 20 to 30 changes nothing, and one below 20 earns 0.1.
  const long longest = real().LongestRun;
  if (longest > 70)
    mean -= 0.3;
  else if (longest > 50)
    mean -= 0.2;
  else if (longest > 30)
    mean -= 0.1;
  else if (longest < 20)
    mean += 0.1;

  // The factor scales the sum so far and nothing added later. An average of 4 with no other bonus
  // gives (4 + 0.49) * 0.7 = 3.143.
  if (IsMark(call.RunSafeOption, 'Y')) mean *= 0.7;

  // These two alignments overrule the coverage depth called. The change is made in the shared
  // call, and chances() reads it from there.
  if (call.DefenseAlignment == "GOALLINE"sv) call.CoverageDepth = TightCoverageCode;
  if (call.DefenseAlignment == "PREVENT"sv) call.CoverageDepth = VeryDeepCoverageCode;

  defenseTotal = play.PlatoonDefenseTotal(def, game.DefPlatoon);
  // A platoon total above 66 hurts the run near the goal but helps it slightly in the open field.
  // A total of 76 costs 0.25 at the 9, costs 0.1 at the 20 and adds 0.02 farther out.
  if (defenseTotal > 66) {
    if (game.BallSpot <= 9)
      mean -= 0.025 * (defenseTotal - 66);
    else if (game.BallSpot <= 20)
      mean -= 0.01 * (defenseTotal - 66);
    else
      mean += 0.002 * (defenseTotal - 66);
  }

  play.BlitzWeight = formula::BlitzWeightOf(call.BlitzCount, 0.08);

  // BallSpot is the distance to the goal line. The closer it is, the less room there is to run: at
  // the 5 the cost is 14 * 0.031 = 0.434.
  if (game.BallSpot <= 19)
    mean -= (19 - game.BallSpot) * 0.031;
  else
    mean += 0.011;

  if (game.Quarter > 3) {
    if (play.DriveSeconds > 480)
      mean += 0.75;
    else if (play.DriveSeconds > 420)
      mean += 0.5;
    else if (play.DriveSeconds > 360)
      mean += 0.25;
  }

  // Out-of-position skill players hurt the run.
  for (long pos = 1; pos <= 6; ++pos) {
    const auto& code = Bio(formula::OffensePlayerAt(pos), off).OffPositionCode;
    if (!IsKeyIn(code.key(), {"RB"_code, "HB"_code, "WR"_code, "TE"_code, "TE-WR"_code, "RB-WR"_code,
                              "QB"_code, "QB-RB"_code, "QB-WR"_code}))
      mean -= 0.5;
  }

  if (call.SpecialPlayFlag != 1 && carrierIs("QB") && carrier != quarterback) mean *= 0.5;

  if (IsMark(play.HeadOutOfBoundsOption, 'Y')) {
    if (IsAny(type, {"PITCH", ReverseCode, EndAroundCode, DoubleReverseCode}))
      mean -= 0.8;
    else if (type == "SWEEP"sv)
      mean -= 0.6;
    else if (type == CodeView(StretchCode))
      mean -= 0.5;
    else if (type == "OFFTACKLE"sv)
      mean -= 0.4;
    else
      mean -= 0.2;
  }

  if (IsKeyIn(carrierBio().OffPositionCode.key(), {"WR"_code, "TE"_code, "TE-WR"_code})) mean += 2.5;
  // The deduction comes before the scaling. A quarterback with 25 real carries and a mean of 3
  // ends at (3 - 0.8) * 1.5 = 3.3; with more than 50 carries he stays at 2.2.
  if (carrierIs("QB")) {
    mean -= 0.8;
    if (real().RushAttempts > 50) {
    } else if (real().RushAttempts > 30) {
      mean *= 1.2;
    } else {
      mean *= 1.5;
    }
    if (type == CodeView(ScrambleCode)) {
      if (call.CoverageScheme == "ZONE"sv) mean -= 0.5;
      if (call.CoverageScheme == CodeView(ManCoverageCode)) mean += 0.5;
    }
  }

  // College recount from 2000 on: sacks count as runs, so put them back.
  if (st.settings.RulesLevel == "COLLEGE"sv && offYear() == defYear() && offYear() >= 2000) {
    // This replaces the mean, so none of the adjustments above carry over. With 100 attempts, 400
    // yards and 10 sacks it becomes 470 / 90 = 5.22. A player with no runs left after taking out
    // the sacks gets 0.
    const double n = real().RushAttempts - real().TimesSacked;
    const double y = real().RushYards + 7.0 * real().TimesSacked;
    mean = n > 0 ? y / n : 0;
  }
}

// The formation, the line, fatigue, the call and the weather.
void Run::formationAndLine() {
  // Kept for later steps, but it counts only for a team of type D: there it enters the mean, the
  // breakaway chance and the loss chance.
  runBlock = play.PlatoonRunBlock(off, game.OffPlatoon);
  if (offYear() >= 1998) runBlock -= 2;
  const long backs = play.FormationRBCount;
  const long ends = play.FormationTECount;
  // At most two backs count, and those split wide are taken off. One tight end and two backs at
  // home make 3, the neutral number; a third back would not raise it.
  const long blockers = ends + std::min<long>(backs, 2) - call.RbWide(1) - call.RbWide(2);
  if (blockers <= 0)
    mean -= 2;
  else if (blockers == 1)
    mean -= 1.5;
  else if (blockers == 2)
    mean -= 1;
  else if (blockers >= 4)
    mean += 0.1;

  if (ends == 0)
    mean -= 0.2;
  else if (ends == 2)
    mean += 0.1;
  else if (ends >= 3)
    mean += 0.2;

  crowded = crowdedWith(backs);
  if (crowded) mean -= 1;

  if (backs > 0 && call.SpecialPlayFlag == 2) {
    mean -= 0.5 * backs;
    if (carrierIs("RB")) mean -= 1.5;
  }

  for (long k = 1; k <= 2; ++k)
    if (call.RbWide(k) == 1 && carrier == call.RbWidePlayer(k)) {
      // The count is kept because being split wide is charged again later: chances() raises the
      // loss once per case, and keysStyleAndLimits() takes more off the mean.
      ++wideCases;
      mean -= 1.5;
    }

  mean -= 0.1 * carrierBio().RunBlock;

  const double runDefense = play.PlatoonRunDefense(def, game.DefPlatoon);
  // A team of type D is measured by its own blocking, which must exceed the run defence by 6 to
  // break even: 38 against 30 adds 0.28. For other teams the defence alone counts against a fixed
  // 28, so the same 30 costs 0.26.
  if (draftTeam())
    mean += 0.14 * (runBlock - 6 - runDefense);
  else
    mean += 0.13 * (28 - runDefense);

  if (IsMark(play.AudibleCalled, 'Y') && !IsMark(game.NoShowFlag, 'Y')) mean -= 1.25;

  const long carriesToday = Game(carrier, off).RushAttempts;
  if (carriesToday > 60)
    mean *= 0.5;
  else if (carriesToday > 50)
    mean *= 0.6;
  else if (carriesToday > 40)
    mean *= 0.7;

  // Fatigue of a back used beyond his real-life load.
  const double freshMean = mean;
  fatigue = st.slots.PlayerFatigue2(carrier, off);
  if (fatigue == 1)
    mean *= 0.8;
  else if (fatigue == 2)
    mean *= 0.65;
  else if (fatigue == 3)
    mean *= 0.5;
  // The fewer real carries a tired man has, the harder he is cut and the lower his cap. The caps
  // work on the mean already reduced for fatigue.
  if (fatigue > 0) {
    const long carries = real().RushAttempts;
    if (carries < 10)
      mean = std::min(mean * 0.2, 2.0);
    else if (carries < 40)
      mean = std::min(mean * 0.5, 2.5);
    else if (carries < 70)
      mean = std::min(mean * 0.8, 3.0);
    // A back or quarterback who was above 2.5 when fresh does not fall below it. A fresh mean of 4
    // at fatigue 3 drops to 2, then to 1 with 30 real carries, and is lifted to 2.5. Anyone else
    // still above 1 is thrown back to -1 with a short breakaway length.
    if (carrierIs("RB") || carrierIs("QB")) {
      if (mean < 2.5 && freshMean > 2.5) mean = 2.5;
    } else if (mean > 1) {
      mean = -1;
      lng = 3;
    }
    lng *= U();
    if (fatigue >= 2) lng *= 0.5;
  }

  if (call.RunDirection == call.StrongSide)
    mean += 0.1;
  else
    mean -= 0.2;

  // KeyedPlayer 0 means that nobody is keyed. At most one of the two flags is true, which the
  // either-or in keysStyleAndLimits() relies on.
  keyed = play.KeyedPlayer == carrier;
  otherKeyed = play.KeyedPlayer != 0 && !keyed;
  if (backs == 2 && call.SpecialPlayFlag == 1) {
    if (carrier == play.Tailback) {
      mean += 0.2;
      if (keyed) mean -= 0.75;
    } else {
      mean -= 1;
      if (keyed) mean -= 1;
    }
  }

  if (st.settings.RulesLevel == "COLLEGE"sv)
    mean += 0.4 * (st.slots.TeamRec(off).CollegeLevel - st.slots.TeamRec(def).CollegeLevel);

  // A fake the defence expects loses what was built up so far, though the terms below still apply.
  // Even when keysStyleAndLimits() later lifts the mean to its floor of -2, the loss chance is at
  // least 95.
  if (type == CodeView(FakePuntRunCode) && IsMark(call.FakeAlert, 'Y')) mean = -5;
  if (type == CodeView(FakeFieldGoalRunACode) || type == CodeView(FakeFieldGoalRunBCode)) {
    if (carrierBio().HolderFlag != 1) mean = 0;
    if (call.BlockCall == CodeView(FieldGoalReturnChoice2Code)) mean = std::min(mean - 5, 0.0);
  }

  // The two terms cancel when runner and defence both come from before 1947; only a meeting across
  // eras shifts the mean.
  if (carrierSeasonYear() < 1947) mean += 0.325;
  if (defYear() < 1947) mean -= 0.325;

  mean += play.WeatherEffect * 1.5;
  mean += formula::HomeFieldShare(0.25);

  // The line against the defence at the point of attack.
  const double blockSide = runsLeft() ? play.PlatoonRunBlockLeft(off, game.OffPlatoon)
                                      : play.PlatoonRunBlockRight(off, game.OffPlatoon);
  const double defendSide = runsLeft() ? play.PlatoonRunDefLeft(def, game.DefPlatoon)
                                       : play.PlatoonRunDefRight(def, game.DefPlatoon);
  const double middle = play.PlatoonRunDefMiddle(def, game.DefPlatoon);
  // Inside runs face only the middle of the defence, while stretches, sweeps and pitches face only
  // the side they go to. Traps and off-tackle runs mix both. A pitch with 10 blocking against 6
  // defending gains 0.07 * 4 = 0.28. Types not listed get nothing.
  if (IsAny(type, {DiveCode, DrawCode, DelayedDrawCode, DirectSnapPlayCode})) {
    mean -= 0.05 * middle;
  } else if (type == "TRAP"sv) {
    mean += -0.04 * middle + 0.02 * blockSide - 0.02 * defendSide;
  } else if (type == "OFFTACKLE"sv) {
    mean += -0.03 * middle + 0.04 * blockSide - 0.04 * defendSide;
  } else if (type == CodeView(StretchCode)) {
    mean += 0.045 * blockSide - 0.045 * defendSide;
  } else if (type == "SWEEP"sv) {
    mean += 0.05 * blockSide - 0.05 * defendSide;
  } else if (type == "PITCH"sv) {
    mean += 0.07 * blockSide - 0.07 * defendSide;
  }

  // An aggressive defence is most open to misdirection: a reverse gains 1.5 + 5 = 6.5 yards of
  // mean, and CoachOptionD adds another 2.5. Against a conservative one the same call nets 0.5 - 2
  // = -1.5.
  if (aggressive()) {
    mean += 1.5;
    if (IsAny(type, {EndAroundCode, ReverseCode, DoubleReverseCode}))
      mean += 5;
    else if (IsAny(type, {DrawCode, DelayedDrawCode, QbBootlegCode, DirectSnapPlayCode}))
      mean += 2;
    else if (type == "TRAP"sv)
      mean += 2.5;
  } else if (conservative()) {
    mean += 0.5;
    if (IsAny(type, {EndAroundCode, ReverseCode, DoubleReverseCode}))
      mean -= 2;
    else if (IsAny(type, {DelayedDrawCode, DirectSnapPlayCode}))
      mean -= 2;
    else if (IsAny(type, {"TRAP", DrawCode}))
      mean -= 1;
  }
  if (IsMark(call.CoachOptionD, 'Y')) {
    if (aggressive())
      mean += 2.5;
    else if (conservative())
      mean -= 1.5;
  }

  if (carrierIs("WR") && mean > 5 && IsAny(call.DefenseAlignment, {PassDefenseCode, "PREVENT"})) mean -= 0.5;
}

// Breakaway, loss and no-gain chances.
void Run::chances() {
  const auto& bio = carrierBio();
  // A rating of 4 with fatigue 1 starts at 14 - 1 - 2 = 11 percent, before the defence and the
  // call scale it.
  breakaway = 3.5 * bio.Breakaway - 1 - 2.0 * fatigue;
  if (aggressive())
    breakaway *= 1.75;
  else if (conservative())
    breakaway *= 0.25;
  if (IsMark(call.RunSafeOption, 'Y')) breakaway *= 0.1;
  if (call.CoverageScheme == CodeView(ManCoverageCode))
    breakaway *= 1.2;
  else if (call.CoverageScheme == "ZONE"sv)
    breakaway *= 0.9;
  // A total of 65 is neutral, since 1 + 65 equals 66; a stronger defence cuts the chance and a
  // weaker one raises it. The guard keeps zero out of the division and a negative base out of pow,
  // which would give no number. The loss uses the inverse ratio below.
  if (1 + defenseTotal > 0) breakaway *= std::pow(66 / (1 + defenseTotal), 1.3);
  if (draftTeam()) breakaway *= runBlock / 38;
  breakaway = std::max(breakaway, 1.0);

  // Ratings 5 down to 1 give 4 to 20 percent. A rating outside 1 to 5, zero included, counts as
  // worse than the lowest and gives 24.
  loss = bio.ShortYardage >= 1 && bio.ShortYardage <= 5 ? 4.0 * (6 - bio.ShortYardage) : 24;
  loss += 3.0 * fatigue;
  if (crowded) loss = (loss + 2) * 1.2;
  if (IsMark(call.RunSafeOption, 'Y')) loss = (loss + 2) * 1.2;
  // The loss grows with the backs in the formation: from 12 percent, one back gives 7.5 and two
  // give 15. With none it becomes 0, and the floor further down lifts it to 1.
  if (call.SpecialPlayFlag == 2) loss = play.FormationRBCount * 0.5 * loss * 1.25;
  for (int k = 0; k < wideCases; ++k) loss = (3 + loss) * 1.25;
  if (1 + defenseTotal > 0) loss *= std::pow((1 + defenseTotal) / 66, 1.2);
  if (draftTeam() && 1 + runBlock != 0) loss *= 38 / (1 + runBlock);
  if (aggressive())
    loss *= 1.2;
  else if (conservative())
    loss *= 0.8;
  loss = std::max(loss, 1.0);

  // A quarterback spy shadows the passer and leaves the backs freer.
  if (play.QBSpy(def) > 0) {
    // A quarterback who is himself the keyed player matches neither branch; his handicap comes
    // from the keying rules in keysStyleAndLimits().
    if (carrier == quarterback && play.KeyedPlayer != quarterback) {
      mean *= 0.6;
      breakaway *= 0.5;
      loss *= 1.25;
    } else if (carrier != quarterback) {
      mean *= 1.1;
      breakaway *= 1.25;
      loss *= 0.8;
    }
  }

  const std::string& depth = call.CoverageDepth;
  // Close coverage makes the run a gamble, with more breakaways and more losses at once; deep
  // coverage dampens both. Goal-line and prevent alignments always arrive here as the two
  // extremes, because baseMean() set the depth for them.
  if (depth == CodeView(TightCoverageCode)) {
    breakaway *= 1.2;
    loss *= 1.2;
    if (isTrickRun()) mean += 1;
  } else if (depth == "SHORT"sv) {
    breakaway *= 1.1;
    loss *= 1.1;
  } else if (depth == "DEEP"sv) {
    breakaway *= 0.8;
    loss *= 0.8;
  } else if (depth == CodeView(VeryDeepCoverageCode)) {
    breakaway *= 0.7;
    loss *= 0.7;
    if (isTrickRun()) mean -= 1;
  }

  if (game.DefPlatoon >= 3 && game.DefPlatoon <= 7) {
    loss *= kPlatoonLoss[game.DefPlatoon];
    breakaway *= kPlatoonBreakaway[game.DefPlatoon];
  }
  loss = std::max(loss, 1.0);

  if (type == CodeView(DirectSnapPlayCode))
    mean += 0.5;
  else if (IsAny(type, {"SWEEP", "PITCH"}))
    mean += 0.4;
  else if (IsAny(type, {StretchCode, "TRAP", DiveCode, "OFFTACKLE", DrawCode}))
    mean -= 0.25;

  // How deep a loss goes and how the play shapes the chances.
  const bool back = play.OffPosition == "RB"sv;
  if (type == CodeView(DrawCode)) {
    lossDepth = -1, loss *= 1.1, breakaway *= 1.1;
  } else if (type == CodeView(DelayedDrawCode)) {
    // Anyone but a back risks far more here: the loss goes to 8 yards deep and its chance rises by
    // 1.3 * 3 = 3.9 times.
    lossDepth = back ? -4.5 : -8;
    loss *= 1.3;
    breakaway *= 1.2;
    if (!back) loss *= 3, breakaway *= 1.3;
  } else if (type == CodeView(StretchCode)) {
    lossDepth = -1.6, loss *= 1.05;
  } else if (type == "SWEEP"sv) {
    lossDepth = -2, loss *= 1.1;
  } else if (type == "PITCH"sv) {
    lossDepth = -3, loss *= 1.2, breakaway *= 1.2;
  } else if (type == CodeView(EndAroundCode)) {
    lossDepth = -5, loss = loss * 1.7 + 1, breakaway *= 1.25;
  } else if (type == CodeView(QbBootlegCode)) {
    lossDepth = -3, loss *= 1.35;
  } else if (type == CodeView(DiveCode)) {
    // A positive depth means hardly any loss. The alignment may still shift it, and
    // keysStyleAndLimits() finally holds it to -0.25 or lower.
    lossDepth = 1, loss *= 0.7, breakaway *= 0.8;
  } else if (type == "OFFTACKLE"sv) {
    lossDepth = -0.5, breakaway *= 0.85;
  } else if (type == CodeView(OverTheTopCode)) {
    lossDepth = 1, loss *= 0.25, breakaway = 0;
  } else if (type == "TRAP"sv) {
    lossDepth = -0.5;
  } else if (type == CodeView(ReverseCode)) {
    lossDepth = -4, loss *= 1.9, breakaway *= 1.2;
  } else if (type == CodeView(DoubleReverseCode)) {
    lossDepth = -6, loss *= 2.5, breakaway *= 1.3;
  } else {
    lossDepth = -1;
  }

  const double weight = play.BlitzWeight;
  const std::string& align = call.DefenseAlignment;
  // A blitz costs the run a little only when the front is already set for the run; otherwise it
  // opens room. Losses also become likelier and deeper: a weight of 2 adds 1.5 percent and half a
  // yard.
  if (weight > 0) {
    if (IsAny(align, {RunDefenseCode, RunDefenseVariantCode}))
      mean -= 0.1 * weight;
    else if (IsAny(align, {PassDefenseCode, "PREVENT"}))
      mean += 0.5 * weight;
    else
      mean += 0.3 * weight;
    loss += 0.75 * weight;
    lossDepth -= 0.25 * weight;
    // Each blitzing defensive back leaves the field behind him open, and the factors multiply: two
    // of them raise the breakaway chance 2.25 times.
    for (long pos = 4; pos <= 11; ++pos) {
      const long d = formula::DefensePlayerAt(pos);
      if (formula::Blitzes(d) && IsKeyIn(Bio(d, def).DefPositionCode.key(), {"DB"_code, "S"_code, "CB"_code}))
        breakaway *= 1.5;
    }
    if (IsAny(type, {DrawCode, DelayedDrawCode, DirectSnapPlayCode})) {
      mean += 1.95 * weight;
    } else if (type == "PITCH"sv) {
      if (IsMark(play.DefenseHasCorner, 'Y')) mean += 2;
      if (IsMark(play.DefenseHasSafety, 'Y')) mean += 2.5;
    } else if (type == "SWEEP"sv) {
      if (IsMark(play.DefenseHasCorner, 'Y')) mean += 1.5;
      if (IsMark(play.DefenseHasSafety, 'Y')) mean += 2;
    }
  }

  // These apply with or without a blitz. When both marks are set, the loss rises 1.44 times and
  // the breakaway 2.25 times.
  if (IsMark(play.DefenseHasSafety, 'Y')) loss *= 1.2, breakaway *= 1.5;
  if (IsMark(play.DefenseHasCorner, 'Y')) loss *= 1.2, breakaway *= 1.5;

  for (long k = 1; k <= 2; ++k) {
    if (play.DefenderPicks(k) <= 0) continue;
    if (game.DefPlatoon >= 1 && game.DefPlatoon <= 7) mean += kDoubledReceiverGain[game.DefPlatoon];
    loss *= 0.85;
  }

  if (game.DefPlatoon >= 1 && game.DefPlatoon <= 7) mean += kPlatoonGain[game.DefPlatoon];

  // The term grows with the runner's season: 1950 gives 0.27 and 1969 gives 0.44. A season before
  // 1920 makes it negative.
  if (align != CodeView(BasicDefenseCode) && carrierSeasonYear() < 1970)
    mean += 0.009 * (carrierSeasonYear() - 1920);

  if (align == CodeView(BasicDefenseCode)) {
    if (IsAny(type, {DrawCode, DelayedDrawCode, DirectSnapPlayCode}))
      mean -= 0.2;
    else if (IsAny(type, {ReverseCode, EndAroundCode, DoubleReverseCode}))
      mean -= 0.4;
    else
      mean += 0.2;
  } else if (align == CodeView(PassDefenseCode)) {
    mean += 1.64, lossDepth += 0.5, loss *= 0.2, breakaway *= 0.75;
  } else if (align == "PREVENT"sv) {
    mean += 1.75, lossDepth += 1.5, loss *= 0.5, breakaway *= 0.5;
  } else if (align == CodeView(RunDefenseCode)) {
    mean -= 1.51, lossDepth -= 0.5, loss *= 1.75, breakaway *= 1.3;
  } else if (align == CodeView(RunDefenseVariantCode)) {
    mean -= 1.75, lossDepth -= 1, loss *= 2.25, breakaway *= 1.75;
  } else if (align == "GOALLINE"sv) {
    // The 8 is added before scaling so that even a sure-footed runner faces real risk: a loss
    // chance of 1 becomes 22.5, and 10 becomes 45.
    mean -= 1.05, lossDepth -= 1, loss = (loss + 8) * 2.5, breakaway *= 3.5;
  }

  // The line's slant against the point of attack.
  const double before = mean;
  // The mean before the slant is kept because the guess is weighted afterwards: the branches below
  // enter its full effect, and only a share of it may remain.
  const std::string& option = call.DefenseOption;
  const bool left = runsLeft();
  const double counter = IsMark(call.CoachOptionD, 'Y') ? 0.5 : 0;
  if (IsAny(type, {DiveCode, DrawCode, DelayedDrawCode, DirectSnapPlayCode})) {
    if (option == CodeView(OutsideLineCode))
      mean += 1.6;
    else if (option == CodeView(InsideLineCode))
      mean -= 0.8;
    else if (option == CodeView(LeftLineCode) || option == CodeView(RightLineCode))
      mean += 1;
  } else if (type == "TRAP"sv) {
    if (option == CodeView(OutsideLineCode))
      mean += 1.3;
    else if (option == CodeView(InsideLineCode))
      mean -= 0.7;
    else if (option == CodeView(LeftLineCode))
      mean += (left ? 1.5 : -0.8) + counter;
    else if (option == CodeView(RightLineCode))
      mean += (left ? -0.8 : 1.5) + counter;
  } else if (type == "OFFTACKLE"sv) {
    if (option == CodeView(LeftLineCode))
      mean += left ? 1 : -0.7;
    else if (option == CodeView(RightLineCode))
      mean += left ? -0.7 : 1;
  } else if (IsAny(type, {"SWEEP", StretchCode})) {
    if (option == CodeView(OutsideLineCode))
      mean -= 1;
    else if (option == CodeView(InsideLineCode))
      mean += 1.5;
    else if (option == CodeView(LeftLineCode))
      mean += left ? 2 : -1;
    else if (option == CodeView(RightLineCode))
      mean += left ? -2 : 1;
  } else if (type == "PITCH"sv) {
    if (option == CodeView(OutsideLineCode))
      mean -= 1.25;
    else if (option == CodeView(InsideLineCode))
      mean += 2.25;
    else if (option == CodeView(LeftLineCode))
      mean += left ? 2 : -2;
    else if (option == CodeView(RightLineCode))
      mean += left ? -2 : 2;
  } else if (IsAny(type, {ReverseCode, EndAroundCode, DoubleReverseCode})) {
    if (option == CodeView(OutsideLineCode))
      mean -= 5;
    else if (option == CodeView(InsideLineCode))
      mean += 0.5;
  }

  // A defence set for the pass guesses less with its line; one set for the run keeps it all.
  const bool runIntent = game.DefPlatoon >= 6;
  // The run platoons 6 and 7 keep the whole effect, a pass-minded defence a quarter and the rest
  // half. An inside slant against a sweep, worth 1.5, thus leaves 1.5, 0.375 or 0.75.
  const bool passIntent = !runIntent && (IsAny(align, {PassDefenseCode, "PREVENT"}) ||
                                         (game.DefPlatoon >= 3 && game.DefPlatoon <= 5));
  if (passIntent)
    mean = (mean + 3 * before) / 4;
  else if (!runIntent)
    mean = (mean + before) / 2;
  // A clear win or loss of the guess also moves the chances. A remaining 0.75 takes 3 points off
  // the loss and adds 1.5 to the breakaway; 0.375 is too small to count.
  if (std::fabs(mean - before) > 0.5) {
    loss += 4 * (before - mean);
    breakaway += 2 * (mean - before);
  }
}

// Keyed runners, the runner's style and the limits of the chances.
void Run::keysStyleAndLimits() {
  const long carries = real().RushAttempts;
  if (keyed) {
    // Starting at 1 keeps the division valid when nobody has a carry. A runner with 290 of 300
    // carries in these slots has 290 / 301 = 0.963 and earns the larger bonus: keying on him tells
    // the defence nothing new.
    double share = 1;
    for (long pos = 1; pos <= 5; ++pos) {
      const long p = formula::OffensePlayerAt(pos);
      if (IsKeyIn(Bio(p, off).OffPositionCode.key(), {"RB"_code, "RB-WR"_code, "QB"_code}))
        share += Real(p, off).RushAttempts;
    }
    const double s = carries / share;
    if (s > 0.96)
      mean += 0.2;
    else if (s > 0.91)
      mean += 0.1;
    loss = (loss + 1) * 1.25;
    // The less known the runner, the more the key hurts him.
    double penalty;
    if (carries > 350)
      penalty = -0.1;
    else if (carries > 300)
      penalty = -0.4;
    else if (carries > 250)
      penalty = -0.5;
    else if (carries > 200)
      penalty = -0.6;
    else if (carries > 150)
      penalty = -0.7;
    else if (carries > 100)
      penalty = -0.8;
    else if (carries > 50)
      penalty = -1;
    else if (carries > 10)
      penalty = -1.3;
    else if (carries > 3)
      penalty = -2;
    else
      penalty = -3;
    // A runner with 260 carries reaches -0.5 - 0.6 = -1.1, and with three backs in the formation
    // -2.2.
    penalty -= 0.6;
    mean -= 1.5 * wideCases;
    if (crowdedWith(std::min<long>(play.FormationRBCount, 2))) mean -= 1.25;
    if (play.FormationRBCount >= 3) penalty -= 1.1;
    penalty = std::max(penalty, carries < 5 ? -6.0 : -4.0);
    mean += penalty;
    breakaway *= 0.25;
    // A tired and keyed runner mostly loses his long gain too: the breakaway length drops to the
    // mean, unless breakawayLength() draws a new one.
    if (fatigue > 0) {
      mean -= fatigue;
      if (D(10) < 10) lng = mean;
    }
    if (Game(carrier, off).RushAttempts > 30) mean *= 0.7;
    if (!IsKeyIn(carrierBio().OffPositionCode.key(), {"RB"_code, "RB-WR"_code})) {
      mean = std::min(mean * 0.5, 1.0);
      loss *= 2;
    }
  } else if (otherKeyed) {
    // Attention on another man frees this one, most of all when he is the only back: 1.3 + 0.5 =
    // 1.8, against 0.8 with three backs.
    loss *= 0.5;
    double bonus = 1.3;
    if (carries >= 300)
      bonus += 0.1;
    else if (carries >= 100)
      bonus += 0.01;
    if (play.FormationRBCount <= 1)
      bonus += 0.5;
    else if (play.FormationRBCount >= 3)
      bonus -= 0.5;
    mean += bonus;
    mean -= 0.5 * wideCases;
    breakaway *= 1.5;
  }

  // The floor comes before the style rules. A runner sent against his style can therefore still
  // fall to -3, the only way to reach the first step of the loss ladder below.
  mean = std::max(mean, -2.0);

  const auto& style = carrierBio().RunnerStyle;
  if (IsCode(style, "I")) {
    if (IsAny(type, {DiveCode, "TRAP"}))
      mean += 0.2;
    else if (IsAny(type, {"SWEEP", "PITCH", StretchCode}))
      lossDepth -= 1, mean -= 1;
  } else if (IsCode(style, "O")) {
    if (IsAny(type, {DiveCode, "TRAP"}))
      lossDepth -= 1, mean -= 1;
    else if (IsAny(type, {"SWEEP", "PITCH", StretchCode}))
      mean += 0.2;
  }

  // A poor mean has to come from frequent losses, so the loss chance is raised to suit it: a mean
  // of 0.8 asks for at least 40 percent. The first step that fits applies, so the order from low
  // to high matters.
  if (mean < -2.5)
    loss = std::max(loss, 99.0);
  else if (mean < -1.5)
    loss = std::max(loss, 95.0);
  else if (mean < -1)
    loss = std::max(loss, 90.0);
  else if (mean < -0.5)
    loss = std::max(loss, 80.0);
  else if (mean < 0)
    loss = std::max(loss, 70.0);
  else if (mean < 0.5)
    loss = std::max(loss, 60.0);
  else if (mean < 1)
    loss = std::max(loss, 40.0);
  else if (mean < 1.5)
    loss = std::max(loss, 30.0);

  // The same idea for breakaways: a mean of 0.8 allows at most 2 percent, while one of 7.5 demands
  // at least 25. Means from 2 to 7 leave the chance alone.
  if (mean < 0)
    breakaway = std::min(breakaway, 1.0);
  else if (mean < 1)
    breakaway = std::min(breakaway, 2.0);
  else if (mean < 2)
    breakaway = std::min(breakaway, 3.0);
  else if (mean > 10)
    breakaway = std::max(breakaway, 40.0);
  else if (mean > 9)
    breakaway = std::max(breakaway, 35.0);
  else if (mean > 8)
    breakaway = std::max(breakaway, 30.0);
  else if (mean > 7)
    breakaway = std::max(breakaway, 25.0);

  loss = std::clamp(loss, 1.0, 99.0);
  breakaway = std::clamp(breakaway, 0.0, 50.0);
  // draw() uses this as the yards of a loss, so it must be negative whatever the dive, the pass
  // defence or the prevent alignment added.
  lossDepth = std::min(lossDepth, -0.25);

  // For a back with a good mean the loss is capped after all other rules, so a factor such as the
  // goal-line one cannot swamp him: at a mean of 2.3 it stays at 80 or less.
  if (play.OffPosition == "RB"sv) {
    if (mean > 5)
      loss = std::min(loss, 50.0);
    else if (mean > 4)
      loss = std::min(loss, 60.0);
    else if (mean > 3)
      loss = std::min(loss, 70.0);
    else if (mean > 2)
      loss = std::min(loss, 80.0);
    else if (mean > 1)
      loss = std::min(loss, 90.0);
  }
}

// The five run figures of the kept play; the gain chance and the breakaway cap feed the draw.
void Run::summaryFigures() {
  // The figures go into the slot after the last kept play; the count itself is not advanced here.
  const long k = play.KeptPlayCount + 1;
  play.PlaySummaryRun1(k) = type == CodeView(OverTheTopCode) ? 1.1 * (100 - loss) / 100 : mean;

  // A loss chance of 20 gives 70, or 60 for a keyed runner. A positive mean then guarantees at
  // least 5, so even a runner with a huge loss chance keeps some hope.
  gainChance = 100 - 1.5 * loss;
  if (keyed) gainChance -= 0.5 * loss;
  gainChance = std::max(gainChance, 0.0);
  if (mean > 5)
    gainChance = std::max(gainChance, 15.0);
  else if (mean > 3)
    gainChance = std::max(gainChance, 10.0);
  else if (mean > 0)
    gainChance = std::max(gainChance, 5.0);
  // Breakaways are part of the gains and may take up at most three tenths of them: with a gain
  // chance of 70 the cap is 21. draw() works with the capped value.
  breakaway = std::min(breakaway, 0.3 * gainChance);
  gainChance = std::min(gainChance, 99.0);
  play.PlaySummaryRun2(k) = std::clamp<long>(RoundHalfEven(gainChance), 0, 99);

  play.PlaySummaryRun3(k) = breakaway;
  play.PlaySummaryRun4(k) = real().LongestRun < 27 ? 0 : 0.3 * breakaway;
  // With a loss depth of -1 and a mean of 4 the worst loss is 2 * -1 - 2 = -4.
  play.PlaySummaryRun5(k) = mean < lossDepth - 3 ? RoundHalfEven(mean - 3) : RoundHalfEven(2 * lossDepth - 2);

  if (type == CodeView(QbKneelCode)) {
    play.PlaySummaryRun1(k) = -1;
    play.PlaySummaryRun2(k) = 0;
    play.PlaySummaryRun3(k) = 0;
    play.PlaySummaryRun4(k) = 0;
    play.PlaySummaryRun5(k) = -3;
  }
  if (mean < 0) {
    play.PlaySummaryRun3(k) = 0;
    play.PlaySummaryRun4(k) = 0;
  }
  // Read back after the overrides above, so a kneel gets its floor of -3. The floor counts only
  // when the table has a slot k.
  hasYardsFloor = decltype(play.PlaySummaryRun5)::InRange(k);
  yardsFloor = play.PlaySummaryRun5(k);
}

// The breakaway length, worn down by heavy use and a wide-open game.
void Run::breakawayLength() {
  const auto& today = Game(carrier, off);
  const auto& season = Season(carrier, off);
  if (today.RushYards > 150 + D(50)) {
    mean *= 0.8;
    breakaway *= 0.25;
    lng *= 0.25;
  }

  // The added 1.0 avoids a division by zero for a man without carries and makes the division
  // fractional.
  const double realAverage = real().RushYards / (1.0 + real().RushAttempts);
  const double seasonAverage = season.RushYards / (1.0 + season.RushAttempts);
  const bool longerThisSeason = season.LongestRun + D(5) > real().LongestRun;
  if (seasonAverage > realAverage && longerThisSeason && real().LongestRun > 30)
    if (D(10) <= 8) lng *= U();

  if (D(2) == 1 && today.LongestRun > 30) lng *= U();
  if (D(2) == 1 && today.LongestRun > 50) lng *= U();

  const auto& team = st.slots.TeamRec(off);
  const long decided = team.Wins + team.Losses;
  const bool enoughGames = decided >= 3 + D(4);
  const bool enoughPasses = Season(play.Passer, off).PassAttempts > 30 + D(30);
  // The first test needs at least three decided games, so the division below has a divisor. A team
  // winning 0.75 of them gets the bonus when U() falls below 0.5.
  if (enoughGames && enoughPasses) {
    const double p = static_cast<double>(team.Wins) / decided;
    if (p > 0.5 + 0.5 * U())
      mean += 0.2;
    else if (p < 0.5 * U())
      mean -= 0.2;
  }

  // The quarter is raised in the shared game state, because it is the divisor of the next test: 60
  // points by the third quarter make 20 per quarter.
  if (game.Quarter < 1) game.Quarter = 1;
  if (static_cast<double>(game.Score(1) + game.Score(2)) / game.Quarter > 15 + D(10))
    if (D(2) == 1) lng *= 0.5;

  // Spreads the breakaway length. The default case drops the length built up so far and draws a
  // fresh one, 9 to 18 yards or now and then 10 to 25; the others scale or shift the old one.
  switch (D(10)) {
    case 1:
      lng *= 0.25 * UniformProduct(2);
      break;
    case 2:
      lng *= 0.5 * UniformProduct(2);
      break;
    case 3:
      lng *= 0.5 * U();
      break;
    case 4:
      lng *= U();
      break;
    case 5: {
      lng += Scatter(10);
      const bool seasonLong = season.LongestRun > 30 + D(30);
      const bool coin = D(3) == 1;
      if (seasonLong && season.LongestRun >= real().LongestRun && coin) lng *= U();
      break;
    }
    default:
      lng = 9 + 9 * U();
      if (D(10) == 1) lng = 10 + 15 * U();
      break;
  }

  // One yard beyond the goal line is enough to score, so longer lengths are cut to that; draw()
  // then charges the normal runs only for yards that can be gained.
  if (lng > game.BallSpot) lng = game.BallSpot + 1;
  if (lng < mean) lng = mean;

  mean += game.RunAvgCorrection;
  if (IsCode(team.TeamType, "P") && play.FormationRBCount == 1 && game.OffPlatoon == 1) mean += 0.3;
}

// One of four outcomes: a breakaway, a loss, no gain or a normal run around its own mean.
double Run::draw() {
  // Must come before the loss is trimmed, as both shares derive from the full figure. A loss of 20
  // becomes 10 no-gain and 15 loss, or 20 no-gain for a keyed runner.
  noGain = Int(0.5 * loss);
  if (keyed) noGain += 0.5 * loss;
  loss = Int(0.75 * loss);

  // The normal run is set so that all outcomes together average the mean. With mean 4, breakaway 5
  // at 20 yards, loss 15 at -1 and no gain 10, the rest is 70 and normal is (400 - 100 + 15) / 70
  // = 4.5. The floor of 1 matters for high losses: 99 splits into 74 and 49, more than 100
  // together.
  const double rest = std::max(100 - breakaway - loss - noGain, 1.0);
  const double normal = (100 * mean - breakaway * lng - lossDepth * loss) / rest;
  const double spread = normal - 1.25;

  double yards;
  const long r = D(100);
  // The chances lie end to end on one roll: with 5, 15 and 10 percent, 1 to 5 is a breakaway, 6 to
  // 20 a loss, 21 to 30 no gain and the rest a normal run.
  if (r >= 1 && r <= RoundHalfEven(breakaway)) {
    yards = lng;
  } else if (r <= RoundHalfEven(breakaway + loss)) {
    yards = Spread(lossDepth);
    if (D(5) == 1) yards = lossDepth + Scatter(3);
  } else if (r <= RoundHalfEven(breakaway + loss + noGain)) {
    yards = 0;
    const long k = D(6);
    if (k == 1)
      yards = -1;
    else if (k == 2)
      yards = 1;
  } else {
    yards = normal + Scatter(spread);
  }
  return std::max(yards, 2 * lossDepth - 2);
}

// The situational rules around the marker, the goal line and the play type.
double Run::finish(double yards) {
  const long toGo = game.YardsToGo;
  const auto& today = Game(carrier, off);
  const auto& bio = carrierBio();

  // Runs that would just make the first down are often stopped short of it.
  {
    // The dice are thrown into named values first, so they are used up whether or not the run
    // qualifies. On third and 8 a run of 10 yards usually ends at 7 or 6.
    const long x = D(5);
    const bool longYardage = toGo >= 3 + D(3);
    if (game.Down >= 3 && longYardage && yards >= toGo && yards <= 11 + x)
      if (D(10) <= 8) yards = toGo - D(2);
  }
  {
    const long x = D(15);
    const bool longYardage = toGo >= 6 + D(3);
    const bool littleUsed = real().RushAttempts < D(50);
    if (game.Down >= 2 && longYardage && yards >= toGo && yards <= 15 + x && littleUsed &&
        bio.ShortYardage < 5)
      if (D(10) <= 8) yards = toGo - D(3);
  }

  // The three cuts add up: a man with more than 200 yards today surely has this run shortened once
  // and may have it shortened three times.
  if (D(3) == 1 && yards > 10 && today.RushYards > 100) yards *= U();
  if (D(2) == 1 && yards > 10 && today.RushYards > 150) yards *= U();
  if (yards > 10 && today.RushYards > 200) yards *= U();

  shortYardageDuel(yards);

  if (D(3) <= 2 && offYear() == 1965 && mean > 2) {
    const long g = Int(yards - toGo);
    if (g >= -3 && g <= -1) yards = toGo + D(2) - 1;
  }

  {
    // Holds a normal run near the breakaway length, so that only very long lengths, from about 50
    // yards, can be exceeded.
    const long x = D(20);
    if (yards > lng && lng < 50 + x) yards = lng + DiceDifference(5);
  }

  {
    const bool coin = D(2) == 1;
    const bool shortToGo = toGo <= D(6);
    const bool modern = defYear() > 1970 + D(20);
    if (coin && shortToGo && modern &&
        IsAny(call.DefenseAlignment, {RunDefenseCode, RunDefenseVariantCode})) {
      if (yards >= 4 && yards <= 9) yards -= D(4);
      if (yards >= 10 + D(5)) yards += D(6);
    }
  }

  yards = std::max(yards, -12.0);

  if (IsAny(type, {FakePuntRunCode, FakeFieldGoalRunBCode, FakeFieldGoalRunACode})) {
    if (yards >= game.BallSpot) yards = game.BallSpot - D(10);
  } else if (type == CodeView(ScrambleCode)) {
    yards = std::max(yards, 1.0);
  } else if (type == CodeView(DiveCode)) {
    yards = std::max(yards, -1.0);
  } else if (type == "TRAP"sv) {
    yards = std::max(yards, -2.0);
  } else if (type == "OFFTACKLE"sv) {
    const bool held = D(10) <= 9;
    if (yards < -2 && held) yards = -2;
  } else if (IsAny(type, {DrawCode, "SWEEP", StretchCode, DirectSnapPlayCode})) {
    const bool held = D(10) <= 9;
    if (yards < -4 && held) yards = -4;
    yards = std::max(yards, -5.0);
  } else if (IsAny(type, {"PITCH", DelayedDrawCode})) {
    const bool held = D(5) < 5;
    if (yards < -4 && held) yards = -4;
    yards = std::max(yards, -8.0);
  } else if (type == "BADSNAP"sv) {
    yards = -5 * U();
  } else if (type == CodeView(TakeSafetyCode)) {
    yards = game.BallSpot - 101;
  } else if (type == CodeView(QbKneelCode)) {
    yards = 0;
    if (D(5) <= 4) yards = -1;
  } else if (type == "FUMBLEPUNT"sv) {
    yards = -3 - D(7) - D(7);
  } else if (type == CodeView(OverTheTopCode)) {
    // This play ignores the drawn yards and starts anew from the loss chance, which draw() has
    // already cut to three quarters. Each rule below overwrites the one before, so the last to hit
    // decides.
    if (D(100) > RoundHalfEven(loss)) {
      yards = 1;
      if (D(30) == 1) yards = 2;
    } else {
      yards = 0;
      if (D(10) == 1) yards = -1;
    }
    if (D(2) == 1 && carrier == quarterback) yards = 1;
    const std::string& option = call.DefenseOption;
    if (option == CodeView(InsideLineCode)) {
      if (D(3) == 1) yards = 0;
    } else if (IsAny(option, {LeftLineCode, RightLineCode, OutsideLineCode})) {
      if (D(2) == 1) yards = 1;
    }
    if (D(5) == 1 && keyed) yards = 0;
    if (D(2) == 1 && IsAny(call.DefenseAlignment, {PassDefenseCode, "PREVENT"})) yards = 1;
  }

  {
    const long x = D(20);
    const bool more = D(4) == 1;
    if (yards > 50 + x && more) yards += D(20);
  }

  goalLine(yards);

  {
    const bool coin = D(2) == 1;
    const bool close = game.BallSpot <= D(10);
    const bool early = offYear() <= 1926 + D(10);
    if (coin && close && early) yards = game.BallSpot;
  }

  // Applied after the type and goal-line rules but before the mishaps, whose own losses therefore
  // are not lifted to the floor.
  if (hasYardsFloor) yards = std::max(yards, yardsFloor);

  mishaps(yards);

  if (type == "FUMBLEPUNT"sv) yards = std::min(yards, -1.0);
  if (type == CodeView(QbKneelCode) && yards > 0) yards = -1;
  if (type == CodeView(OverTheTopCode)) yards = std::min(yards, 2.0);

  // Most runs that would end in the own end zone are stopped a yard short of it: from 98 yards out
  // a loss of 3 becomes 98 - 99 = -1.
  const bool escapes = D(10) <= 9;
  if (game.BallSpot - yards >= 100 && escapes) yards = game.BallSpot - 99;
  // Set again here because the floor may have lifted the earlier value. Exactly 100 yards from the
  // goal is what RunPlayFormula() marks as a safety.
  if (IsAny(type, {WrongWayRunCode, TakeSafetyCode})) yards = game.BallSpot - 100;
  return std::min(yards, 99.0);
}

// Now and then a defender wins or loses his duel with a blocker at the marker.
void Run::shortYardageDuel(double& yards) {
  const long toGo = game.YardsToGo;
  const bool left = runsLeft();
  const bool duel = D(4) == 1;
  // Runs with a nearly certain or a very small gain chance are left alone, as is third or fourth
  // down with more than 3 to go.
  if (!(duel && (game.Down <= 2 || toGo <= 3) && gainChance > 30 && gainChance < 90)) return;

  // The defender starts as a random slot and is then often moved to the side of the run. Platoons
  // 6 and 7 have slot numbers of their own for this.
  long s = D(11);
  if (D(2) == 1) {
    const long k = D(3);
    if (left)
      s = k == 1 ? 2 : k == 2 ? 4 : 5;
    else
      s = k == 1 ? 1 : k == 2 ? 3 : 6;
    if (D(5) <= 2) {
      if (game.DefPlatoon == 6) {
        s = left ? 6 : 5;
        if (D(2) == 1) s = left ? 8 : 7;
      } else if (game.DefPlatoon == 7) {
        s = left ? 7 : 4 + D(2);
        if (D(2) == 1) s = left ? 9 : 8;
      }
    }
  }
  const long x = D(3);
  if (D(2) == 1 && yards > 5 + x) s = 3 + D(8);
  const double defender = 1.5 * Bio(formula::DefensePlayerAt(s), def).RunDefense;

  // Slots 7 to 11 hold the line: a left run favours 7 to 9, a right run 9 to 11. A tight end or
  // back from slots 1 to 5 takes over if he is not the carrier, and his rating counts threefold.
  long b = 6 + D(5);
  if (D(2) == 1) b = left ? 6 + D(3) : 8 + D(3);
  const long j = D(5);
  const long back = formula::OffensePlayerAt(j);
  if (back != carrier && IsKeyIn(Bio(back, off).OffPositionCode.key(), {"TE"_code, "RB"_code})) b = j;
  double blocker = Bio(formula::OffensePlayerAt(b), off).RunBlock;
  if (b <= 5) blocker *= 3;

  // g is the distance past the marker. Only runs that just made it can be stopped, and only those
  // up to three yards short can be pushed over: with 3 to go and 3.6 gained, g is 0 and a strong
  // defender leaves 2 or 1.
  const long g = Int(yards - toGo);
  const long margin = D(2);
  if (g >= 0 && g <= margin) {
    if (defender >= 5 + D(4)) yards = toGo - D(2);
    if (blocker <= 2 + D(5)) yards = toGo - D(2);
  } else if (g >= -3 && g <= -1) {
    if (defender <= 1 + D(6)) yards = toGo + D(2) - 1;
    if (blocker >= 4 + D(5)) yards = toGo + D(2) - 1;
  }
}

// A scorer by record gets in from close; others are stopped at the goal line.
void Run::goalLine(double& yards) {
  const auto& r = real();
  if (r.RushTouchdowns < 3 + D(5)) return;
  // Touchdowns per hundred carries, rounded: 10 in 200 gives 5. The added 1 avoids dividing by
  // zero.
  const long rate = Int(100.0 * r.RushTouchdowns / (1 + r.RushAttempts) + 0.5);
  // Taken once for both rules, so a run the first one lifts into the end zone is not pulled back
  // by the second.
  const double remainder = game.BallSpot - yards;
  {
    const long reach = D(2);
    const long bar = D(5);
    const long chance = D(10);
    if (remainder >= 1 && remainder <= 2 + reach && gainChance > 20 && mean > 1 && rate > bar && chance <= 6)
      yards = game.BallSpot;
  }
  if (remainder <= 0 && gainChance < 90) {
    const long chance = D(3);
    const long bar = D(4);
    const long room = D(3);
    if (chance <= 1 && rate < bar && game.BallSpot > room) yards = game.BallSpot - 1;
    const long bar2 = D(2);
    const long room2 = D(3);
    if (rate < bar2 && game.BallSpot > 3 + room2) yards = game.BallSpot - D(2);
  }
}

// A botched exchange the quarterback keeps, or a lineman who ends up with the ball.
void Run::mishaps(double& yards) {
  // One in 300 by default, rarer for an older quarterback and more frequent for a young one; an
  // age outside 2 to 50 leaves the default. An audible makes 300 into 105.
  Long& odds = play.QbMishapOdds;
  odds = 300;
  const long age = Bio(quarterback, off).Age;
  if (age < 2 || age > 50) {
  } else if (age >= 27 + D(7)) {
    odds = 500;
  } else if (age <= 20 + D(5)) {
    odds = 200;
  }
  if (IsMark(play.AudibleCalled, 'Y')) odds = RoundHalfEven(odds * 0.35);
  if (D(odds) == 1) {
    call.OffensePlayType = QbMishapPlayCode;
    play.BallCarrier = quarterback;
    yards = 3 - D(7);
    if (D(100) == 1) yards = D(50);
  }
  // A separate roll that comes last, so it replaces a quarterback mishap from the same play,
  // carrier and yards included.
  if (D(5000) == 1) {
    call.OffensePlayType = LinemanCarryCode;
    play.SnapPlayType = LinemanCarryCode;
    play.BallCarrier = formula::OffensePlayerAt(6 + D(5));
    yards = 3 - D(7);
    if (D(100) == 1) yards = D(50);
  }
}

}  // namespace

// Turns the runner's average and long gain into whole yards, no more than the distance to the goal
// line. The play call and the carrier have to be in the league state beforehand, because Run reads
// them when it is created.
Long RunPlayFormula(double averageGain, double longGain) {
  Run run;
  run.lng = longGain;
  run.baseMean(averageGain);
  run.formationAndLine();
  run.chances();
  run.keysStyleAndLimits();
  run.summaryFigures();
  run.breakawayLength();
  const double yards = run.finish(run.draw());

  auto& game = run.game;
  auto& play = run.play;
  // The random addend rounds up as often as the fraction demands: 3.4 becomes 4 when U() is at
  // least 0.6 and 3 otherwise, so the average survives.
  Long result = Int(yards + U());
  if (result >= game.BallSpot) {
    result = game.BallSpot;
    if (!IsMark(play.NoTouchdownFlag, 'Y')) SetMark(play.TouchdownFlag, 'Y');
  }
  // A run that reaches the goal line while NoTouchdownFlag is Y passes both tests, and the
  // touchdown mark keeps its earlier value.
  if (result < 1 || result < game.BallSpot) SetMark(play.TouchdownFlag, 'N');
  // The loss is cut to the own goal line: from 97 yards out, -5 becomes -3. The safety mark is
  // only ever set here, not cleared.
  if (game.BallSpot - result >= 100) {
    result = game.BallSpot - 100;
    SetMark(play.SafetyFlag, 'Y');
  }
  run.st.sel.ScratchInteger = result;
  return result;
}

}  // namespace zentor
