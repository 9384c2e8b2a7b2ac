/*
 * Settles a replay review by rewriting the play's result in the shared state.
 * SettleChallengeByDraw picks one of two outcomes: ResolveChallenge reverses the call and changes
 * the play by its kind, while ChallengeCountdown lets it stand and charges the challenger.
 * ChallengeTeam, ChallengeKind and the play's figures must be set beforehand. A ruling is applied
 * once per challenge, since outside a booth review a second call would book it again.
 */
#include "game/replay_ruling.h"

#include "engine/replay_challenges.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

bool BoothReview() {
  return State().play.BoothReview == "Y";
}

}  // namespace

void ResolveChallenge() {
  LeagueState& s = State();
  PlayState& play = s.play;
  GameState& game = s.game;
  const Long side = play.ChallengeTeam;
  play.ChallengeRuling = CallReversedRuling;
  if (!BoothReview()) {
    TeamMiscRecord& misc = s.slots.TeamMiscRec[side];
    // The counters move before the test below, so the win just booked is included: with one
    // challenge left, a second win in two brings the count to 0 and then back to 1. A third
    // challenge makes ChallengesMade 3, and no further one is earned.
    --game.ChallengesLeft[side];
    ++misc.ChallengesMade[3];
    ++misc.ChallengesWon[3];
    // Two challenges won out of two earn a third.
    if (game.ChallengesLeft[side] <= 0 && misc.ChallengesMade[3] == 2 && misc.ChallengesWon[3] == 2)
      game.ChallengesLeft[side] = 1;
  }

  const std::string& kind = play.ChallengeKind;
  auto voidFumble = [&] {
    play.FumbleResult = "N";
    play.FumbleRecoverySide = 0;
    play.FumbleRecoverer = 0;
    play.TouchdownFlag = "N";
    play.FumbleReturnYards = 0;
  };
  if (kind == RareIncompletionChallengeKind) {
    play.PassResult = "I";
    play.InterceptionReturnYardage = 0;
    // Drawn in a statement of its own: C++ leaves the order of two calls within one expression
    // open, and the order of the draws decides the depth.
    const Long longer = RandomNumber(5);
    play.InterceptionDepth = play.PassAirYards + longer - RandomNumber(5);
  } else if (kind == InterceptionChallengeKind) {
    play.PassResult = "X";
    play.InterceptionReturnYardage = 0;
    play.TouchdownFlag = "N";
  } else if (kind == IncompletionChallengeKind) {
    play.PassResult = "C";
    play.PlayYards = play.PassAirYards;
    // PlayYards is set first because both tests use it: a 12-yard throw with 10 to go and BallSpot
    // 30 earns the first down but no touchdown.
    if (play.PlayYards >= game.BallSpot) play.TouchdownFlag = "Y";
    if (play.PlayYards >= game.YardsToGo) play.FirstDownMade = "Y";
    play.FumbleResult = "N";
  } else if (kind == CatchChallengeKind) {
    play.PassResult = "X";
    play.FirstDownMade = "N";
    play.PlayYards = 0;
    play.TouchdownFlag = "N";
  } else if (kind == OneYardShortChallengeKind) {
    ++play.PlayYards;
    play.TouchdownFlag = "Y";
    play.FirstDownMade = "Y";
  } else if (kind == ShortTouchdownRunChallengeKind) {
    --play.PlayYards;
    play.TouchdownFlag = "N";
    if (play.PlayYards < game.YardsToGo) play.FirstDownMade = "N";
  } else if (kind == LostFumbleChallengeKind) {
    voidFumble();
  } else if (kind == SackFumbleChallengeKind) {
    play.PassResult = "X";
    voidFumble();
    play.PlayYards = 0;
    game.PlayKind = 2;
  } else if (kind == SpotChallengeKind) {
    const bool offence = side == game.OffenseTeam;
    play.MeasurementResult = offence ? "GOOD" : "SHORT";
    play.FirstDownMade = offence ? "Y" : "N";
  }
}

void ChallengeCountdown() {
  LeagueState& s = State();
  s.play.ChallengeRuling = CallStandsRuling;
  if (BoothReview()) return;
  const Long side = s.play.ChallengeTeam;
  ++s.slots.TeamMiscRec[side].ChallengesMade[3];
  --s.game.TimeoutsLeft[side];
  --s.game.ChallengesLeft[side];
}

void SettleChallengeByDraw() {
  if (RandomNumber(100) <= State().play.ReviewDuration)
    ResolveChallenge();
  else
    ChallengeCountdown();
}

}  // namespace zentor
