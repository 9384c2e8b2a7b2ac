// The kickoff: the opening kickoff of each half, the kickoff after a score and the re-kick
// after a kicking-play foul, with onside kicks, touchbacks, returns and their fumbles.
#pragma once

namespace zentor {

// Resolves the kickoff once both sides have chosen: DefenseTeam kicks (OffensePlayType the
// kickoff kind), OffenseTeam receives (OnsideAlert its return choice). Leaves PlayPhase
// "OFFENSE", "EXTRAPOINT" or "KICKOFF" (a re-kick, or the start of a half), or "PUNT" after a
// safety on the return.
void RunKickoff();

}  // namespace zentor
