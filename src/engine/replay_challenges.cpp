/*
 * Judges a finished scrimmage play from its marks and settles which single challenge, if any, it
 * leaves behind. The tests run in a fixed order and each success overwrites ChallengeKind and
 * ChallengeTeam, so the last kind that fits wins. Rules on safeties, penalties, league settings
 * and what the side has left then empty the kind again. ReviewDuration gets a general draw first,
 * and the two fumble kinds replace it with their own.
 */
#include "engine/replay_challenges.h"

#include <string_view>

#include "engine/check_draws.h"
#include "engine/code_view.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;

void DrawReplayChallenge() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;

  p.ChallengeKind.clear();
  p.ReviewDuration = RandomNumber(33) + RandomNumber(33) + RandomNumber(33);
  if (RandomNumber(3) == 1) p.ReviewDuration = RandomNumber(50) + RandomNumber(49);
  {
    const bool halved = RandomNumber(2) == 1;
    if (halved && (IsMark(p.TouchdownFlag, 'Y') || g.BallSpot - p.PlayYards == 1))
      p.ReviewDuration = RandomNumber(35);
  }

  const bool touchdown = IsMark(p.TouchdownFlag, 'Y');
  const bool no_fumble = IsMark(p.FumbleResult, 'N');
  auto offer = [&](std::string_view kind, long side) {
    p.ChallengeKind = kind;
    p.ChallengeTeam = side;
  };

  // Spot of the ball after a measurement.
  const bool spot = !p.MeasurementResult.empty() && !touchdown && no_fumble;
  // The condition is tested again after the roll, so whatever CheckMayHold answers, no offer is
  // made unless spot holds. The later blocks follow the same pattern.
  if (CheckMayHold(spot, 1) && RandomNumber(4) == 1 && spot) {
    offer(SpotChallengeKind, p.MeasurementResult == "SHORT"sv ? g.OffenseTeam : g.DefenseTeam);
    if (g.Quarter == 1 && g.BallSpot > 30) p.ChallengeKind.clear();
  }
  // A fumble the defense recovered.
  const bool lost = IsMark(p.FumbleResult, 'D') && g.PlayKind <= 2 && !touchdown;
  if (CheckMayHold(lost, 1) && RandomNumber(3) == 1 && lost) {
    offer(LostFumbleChallengeKind, g.OffenseTeam);
    p.ReviewDuration = RandomNumber(25) + RandomNumber(25) + RandomNumber(25);
    if (RandomNumber(5) == 1) p.ReviewDuration = RandomNumber(99);
    // On fourth down a gain short of the marker ends the series anyway: with 5 to go and 3 gained,
    // the offence has nothing to win back.
    if (g.Down == 4 && p.PlayYards < g.YardsToGo) p.ChallengeKind.clear();
  }
  // A sack fumble that may have been a throw.
  const bool sack = g.PlayKind == 2 && IsMark(p.PassResult, 'K') && IsMark(p.FumbleResult, 'D') && !touchdown;
  // A sack fumble also meets the test for a lost fumble above, so this offer can replace that one.
  if (CheckMayHold(sack, 1) && RandomNumber(3) == 1 && sack) {
    offer(SackFumbleChallengeKind, g.OffenseTeam);
    p.ReviewDuration = RandomNumber(25) + RandomNumber(25) + RandomNumber(25);
    if (RandomNumber(3) == 1) p.ReviewDuration = RandomNumber(99);
  }
  // A short touchdown run: did he cross?
  if (const bool fits =
          g.PlayKind == 1 && IsMark(p.BigRunLineShown, 'N') && p.PlayYards >= g.BallSpot && no_fumble;
      CheckMayHold(fits, 2)) {
    const bool chance = RandomNumber(4) == 1;
    const bool short_run = p.PlayYards <= RandomNumber(10);
    if (chance && fits && short_run) offer(ShortTouchdownRunChallengeKind, g.DefenseTeam);
  }
  // A run stopped a yard short of the goal line.
  if (const bool fits = g.PlayKind == 1 && p.PlayYards + 1 == g.BallSpot && no_fumble;
      CheckMayHold(fits, 4)) {
    // The second argument of CheckMayHold matches the draws the test makes: here one for the
    // chance and three for the sum, hence 4.
    const bool chance = RandomNumber(4) == 1;
    const bool not_long = p.PlayYards < RandomNumber(33) + RandomNumber(33) + RandomNumber(33);
    if (chance && fits && not_long) offer(OneYardShortChallengeKind, g.OffenseTeam);
  }
  const bool caught = IsMark(p.PassResult, 'C') && p.DeepPassFragmentShown == 1 && no_fumble && !touchdown;
  if (CheckMayHold(caught, 1) && RandomNumber(7) == 1 && caught) {
    offer(CatchChallengeKind, g.DefenseTeam);
  }
  const bool missed = IsMark(p.PassResult, 'X') && p.DeepPassFragmentShown == 1 &&
                      !IsMark(p.PositionMismatch, 'Y') && !IsMark(p.BattedPass, 'Y');
  if (CheckMayHold(missed, 1) && RandomNumber(14) == 1 && missed) {
    offer(IncompletionChallengeKind, g.OffenseTeam);
  }
  const bool picked = IsMark(p.PassResult, 'I') && p.PassAirYards > 10;
  if (CheckMayHold(picked, 1) && RandomNumber(11) == 1 && picked) {
    offer(InterceptionChallengeKind, g.OffenseTeam);
  }
  const bool rare = IsMark(p.PassResult, 'X') && p.ShortOutcomeFragmentShown != 1;
  if (CheckMayHold(rare, 1) && RandomNumber(150) == 1 && rare) {
    offer(RareIncompletionChallengeKind, g.DefenseTeam);
  }

  if (IsMark(p.SafetyFlag, 'Y') || IsMark(p.PenaltyOnPlay, 'Y')) p.ChallengeKind.clear();

  // BoothReview must be settled before the last check reads it. In the second quarter a clock of
  // 120 gives Y and 121 gives N.
  SetMark(p.BoothReview, ((g.Quarter == 2 && g.GameClock <= 120) || g.Quarter >= 4) ? 'Y' : 'N');

  if (s.settings.RulesRec.ChallengesPerTeam == 0 || IsMark(p.PlayStands, 'N')) p.ChallengeKind.clear();
  // Without an offer ChallengeTeam still holds its earlier value; the check can then only clear a
  // kind that is already empty.
  if (!IsMark(p.BoothReview, 'Y') &&
      (g.ChallengesLeft[p.ChallengeTeam] <= 0 || g.TimeoutsLeft[p.ChallengeTeam] <= 0)) {
    p.ChallengeKind.clear();
  }
}

}  // namespace zentor
