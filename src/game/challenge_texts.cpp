/*
 * Puts a replay challenge into words from the shared play state, without changing that state.
 * ChallengeQuestionText needs the kind and side of the challenge to be set; ChallengeRulingText
 * also needs the ruling. Both choose their wording by ChallengeKind, and any kind they do not name
 * in the question or in a reversal is treated as a dispute over the spot of the ball. Small
 * helpers supply cities, player names and the next down.
 */
#include "game/challenge_texts.h"

#include "engine/replay_challenges.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

constexpr char kBooth[] = "The replay booth is reviewing the play.";
constexpr char kReversed[] = "The ruling on the field is reversed:";
constexpr char kStands[] = "The ruling on the field stands.";
constexpr char kTouchdown[] = " Touchdown!";
constexpr char kComputerClosing[] = " The officials are reviewing the play.";
constexpr char kWon[] = " wins the challenge.";
constexpr char kLost[] = " loses the challenge and a timeout.";
// The blank first element lets a down from 1 to 4 be the index.
constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd", "4th"};

const LeagueState& S() {
  return State();
}

std::string City(long side) {
  return Trim(S().slots.TeamRec[side].City.str());
}

// Player 0 means nobody is recorded, so a neutral phrase stands in and no record is looked up.
std::string ShortNameOf(long player, long side) {
  if (player == 0) return "the player";
  return Trim(S().slots.PlayerBio(player, side).ShortName.str());
}

std::string Carrier() {
  return ShortNameOf(S().play.BallCarrier, S().game.OffenseTeam);
}

// A name already stored with the play takes precedence. The defender's number is looked up only
// when that name is empty.
std::string Defender() {
  const std::string& name = S().play.PassDefenderName;
  return name.empty() ? ShortNameOf(S().play.PassDefender, S().game.DefenseTeam) : Trim(name);
}

// The down that follows the play, or the side that takes the ball over on downs.
std::string NextDown(long down, long takes_over) {
  // Callers pass the current down plus one, so a failed fourth down arrives as 5 and turns the
  // ball over. Values below 1 are raised to 1 so that the blank ordinal is never printed.
  if (down > 4) return " " + City(takes_over) + " takes over on downs.";
  if (down < 1) down = 1;
  return std::string(" It will be ") + kOrdinals[down] + " down.";
}

}  // namespace

std::string BoothReviewText() {
  return kBooth;
}

std::string OverturnPercentText() {
  // The percentage is the number held in ReviewDuration: 33 gives "33%".
  return NumText(S().play.ReviewDuration) + "%";
}

std::string ChallengeQuestionText() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  // Comes first because a booth review has no challenging coach to ask, so neither kind nor team
  // matters.
  if (p.BoothReview == "Y") return kBooth;
  const std::string& kind = p.ChallengeKind;
  std::string doubt, call;
  if (kind == RareIncompletionChallengeKind) {
    doubt = ShortNameOf(p.PassDefender, s.game.DefenseTeam) + " may have caught the ball";
    call = "the incomplete pass";
  } else if (kind == InterceptionChallengeKind) {
    doubt = Defender() + " may not have held on to the ball";
    call = "the interception";
  } else if (kind == IncompletionChallengeKind) {
    doubt = Carrier() + " may have made the catch";
    call = "the incomplete pass";
  } else if (kind == CatchChallengeKind) {
    doubt = Carrier() + " may not have made the catch";
    call = "the catch";
  } else if (kind == OneYardShortChallengeKind) {
    doubt = Carrier() + " may have crossed the goal line";
    call = "the spot";
  } else if (kind == ShortTouchdownRunChallengeKind) {
    doubt = Carrier() + " may have been down before the goal line";
    call = "the touchdown";
  } else if (kind == SackFumbleChallengeKind) {
    doubt = ShortNameOf(p.Passer, s.game.OffenseTeam) + "'s arm may have been going forward";
    call = "the fumble";
  } else if (kind == LostFumbleChallengeKind) {
    doubt = Carrier() + " may have been down before the ball came loose";
    call = "the fumble";
  } else {
    doubt = "The spot of the ball is close";
    call = "the spot";
  }
  const std::string city = City(p.ChallengeTeam);
  // A computer coach is not asked: the text announces the challenge and its reason. For any other
  // coach the same two pieces form a question, as in "The spot of the ball is close. Does (city)
  // challenge the spot?"
  if (s.game.CoachTypes[p.ChallengeTeam] == "C")
    return city + " challenges " + call + ": " + doubt + "." + kComputerClosing;
  return doubt + ". Does " + city + " challenge " + call + "?";
}

std::string ChallengeRulingText() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const GameState& g = s.game;
  const std::string& kind = p.ChallengeKind;
  const bool booth = p.BoothReview == "Y";
  std::string text;
  if (p.ChallengeRuling == CallReversedRuling) {
    text = kReversed;
    if (kind == RareIncompletionChallengeKind) {
      text += " the pass was intercepted by " + Defender() + " of " + City(g.DefenseTeam) + ".";
    } else if (kind == InterceptionChallengeKind || kind == CatchChallengeKind ||
               kind == SackFumbleChallengeKind) {
      // In these three kinds a catch, an interception or a fumble was called, and the reversal
      // turns each into an incomplete pass.
      text += " the pass is incomplete.";
    } else if (kind == IncompletionChallengeKind) {
      text += " the pass is complete.";
      if (p.TouchdownFlag == "Y") text += kTouchdown;
    } else if (kind == OneYardShortChallengeKind) {
      text += " the runner crossed the goal line." + std::string(kTouchdown);
    } else if (kind == ShortTouchdownRunChallengeKind) {
      text += " the runner was down short of the goal line.";
      text += p.PlayYards > g.YardsToGo ? std::string(" It will be 1st down.")
                                        : NextDown(g.Down + 1, g.DefenseTeam);
    } else if (kind == LostFumbleChallengeKind) {
      text += " the runner was down before the fumble.";
    } else if (p.ChallengeTeam == g.OffenseTeam) {
      // What remains is a challenged spot, and the winner tells which way it moved. If the offence
      // won, the ball reached the first down; if the other side won, it fell short.
      text += " the ball reached the first down.";
    } else {
      text += " the ball was short of the first down.";
      // The challenger is not the offence here, so it is the side that takes over. Reversed on
      // third down, the text says "It will be 4th down."; on fourth, the challenger gets the ball.
      text += NextDown(g.Down + 1, p.ChallengeTeam);
    }
    if (!booth) text += " " + City(p.ChallengeTeam) + kWon;
    return text;
  }
  // Kinds without a branch below, such as the fumbles, add nothing to this sentence.
  text = kStands;
  if (kind == OneYardShortChallengeKind) {
    text += " The runner is short of the goal line.";
  } else if (kind == IncompletionChallengeKind || kind == RareIncompletionChallengeKind) {
    text += " The pass is incomplete.";
  } else if (kind == InterceptionChallengeKind) {
    text += " The interception stands.";
  } else if (kind == CatchChallengeKind) {
    text += " The catch stands.";
    // A catch that stands also scores when the play gained at least BallSpot yards, for example 30
    // yards with BallSpot at 30.
    if (p.PlayYards >= g.BallSpot) text += kTouchdown;
  }
  // The charge of a timeout is mentioned only for a coach's challenge, since the booth has none to
  // lose.
  if (!booth) text += " " + City(p.ChallengeTeam) + kLost;
  return text;
}

}  // namespace zentor
