// Small services of the scrimmage and kicking plays: the roles of the offensive formation,
// the milestone lines of a play, the return of rested players and the line at which the
// penalty flag is shown.
#pragma once

namespace zentor {

// Counts the backs, tight ends and receivers of offensive positions 1..5 and names the
// tailback and the lead blocker (TeamSlot is left on the offence, or slot 1 out of a game).
void FindOffensivePlayer();
// Adds lines when the play takes a player past a landmark (100 yards, a season total ...).
void AddMilestoneComment();
// Lets players resting from fatigue come back into the lineup places they left.
void RecoverTiredPlayers();
// Chooses PenaltyTextLine, the line after which the flag is shown.
void PlacePenaltyRemark();

}  // namespace zentor
