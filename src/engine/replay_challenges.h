// Replay challenges: whether a finished scrimmage play offers a challenge, of which kind, to
// which side, and how doubtful the call is. The review itself rules elsewhere.
#pragma once

#include <string_view>

namespace zentor {

// What a challenge disputes.
inline constexpr std::string_view SpotChallengeKind = "SPOT";
inline constexpr std::string_view LostFumbleChallengeKind = "LOSTFUMBLE";
inline constexpr std::string_view SackFumbleChallengeKind = "SACKFUMBLE";
inline constexpr std::string_view ShortTouchdownRunChallengeKind = "SHORTTDRUN";
inline constexpr std::string_view OneYardShortChallengeKind = "ONEYARDSHORT";
inline constexpr std::string_view CatchChallengeKind = "CATCH";
inline constexpr std::string_view IncompletionChallengeKind = "INCOMPLETION";
inline constexpr std::string_view InterceptionChallengeKind = "INTERCEPTION";
inline constexpr std::string_view RareIncompletionChallengeKind = "RAREINCOMPLETION";

// The review's ruling, left in ChallengeRuling.
inline constexpr std::string_view CallReversedRuling = "REVERSED";
inline constexpr std::string_view CallStandsRuling = "STANDS";

// Sets ChallengeKind (empty: none), ChallengeTeam, ReviewDuration and BoothReview.
void DrawReplayChallenge();

}  // namespace zentor
