// The default computer-coach program of a team, derived from its real-life season and its
// season year. Both work on the team in slot `TeamSlot` and save nothing.
#pragma once

namespace zentor {

// Rewrites the offensive situation and score/time tables and the offensive options.
void BuildOffenseProgram();
// Rewrites the defensive call weights and platoons (entry 5 of a situation keeps its value),
// the defensive option tables and the defensive score/time table.
void BuildDefenseProgram();

}  // namespace zentor
