// The words of a replay review: the question put to the challenging coach (or what a computer
// challenger or the booth announces) and the ruling with what it changed.
#pragma once

#include <string>

namespace zentor {

// The question of the pending ChallengeKind for ChallengeTeam; a computer challenger's and the
// booth's announcement take the same shape.
std::string ChallengeQuestionText();
// The text shown for a review from the booth.
std::string BoothReviewText();
// The ruling after ResolveChallenge (reversed) or ChallengeCountdown (stands) has settled the
// play: a fixed sentence, what it changed, and, outside a booth review, the challenger's city
// and what the challenge cost or won.
std::string ChallengeRulingText();
// "33%".
std::string OverturnPercentText();

}  // namespace zentor
