// Fouls: once a play has decided that a flag flies and of which kind, these routines name the
// foul and its culprit, set its yardage and marks, let the side that gains accept or decline
// it, and on acceptance wipe out or keep the play's result and book the foul. The yardage is
// applied to the ball by UpdateDownAndDistance, except for the fouls before the snap, which
// move the ball here.
#pragma once

#include <string_view>

namespace zentor {

// Foul names the play rules test for.
inline constexpr std::string_view kOffsettingPenalties = "Offsetting Penalties";
inline constexpr std::string_view kSpearingFoul = "Defense Spearing";
inline constexpr std::string_view kRoughnessFoul = "Defense Roughness";
inline constexpr std::string_view kGraspingFacemaskFoul = "Defense Grasping Facemask";
inline constexpr std::string_view kUnsportsmanlikeFoul = "Defense Unsportsmanlike";
inline constexpr std::string_view kTwistingFacemaskFoul = "Defense Twisting Facemask";
inline constexpr std::string_view kRoughingPasserFoul = "Defense Roughing The Passer";

// Settles the foul of PenaltyCategory ("OFF", "DEF", "OFFPRE", "DEFPRE", "CLIP", "KICKOB"),
// with PenaltyCode and OffsettingFlag where the caller set them.
void CheckPenalty();

// The category routines; only CheckPenalty calls them.
void OffensivePenalty();
void DefensivePenalty();
void ReturnTeamPenalty();
void DefensePreSnapPenalty();
void OffensePreSnapPenalty();
void KickOutOfBoundsPenalty();

// Resets the foul's marks and lets the play stand.
void ClearPenaltyFlags();

}  // namespace zentor
