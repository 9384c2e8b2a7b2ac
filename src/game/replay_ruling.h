// The ruling of a replay review: the call reversed, with the play's result changed by the kind
// of challenge, or the call standing, which costs the challenger.
#pragma once

namespace zentor {

// The call is reversed: ChallengeRuling := CallReversedRuling, the challenger's challenges are
// booked (outside a booth review) and the play's result changes by ChallengeKind.
void ResolveChallenge();

// The call stands: ChallengeRuling := CallStandsRuling; outside a booth review the challenger
// pays a timeout and a challenge.
void ChallengeCountdown();

// The review of a challenger nobody asks: overturned when d100 is at most ReviewDuration.
void SettleChallengeByDraw();

}  // namespace zentor
