// The end of a scrimmage play once its yardage is known: the flag, out of bounds, the
// narrative and a loose ball, the measurement, injuries and fatigue, the penalty call, the
// show, the replay challenge, statistics, chains, clock and the next phase.
#pragma once

namespace zentor {

// Everything after the yardage, through the common exit.
void FinishScrimmagePlay();

// The fatigue check of a scrimmage play (a step of FinishScrimmagePlay): when the fatigue pass
// is considered, every item of its list is drawn; FatigueCheck 1 runs the pass.
void DrawFatigue();

// The next phase and the common exit (also straight after a foul before the snap).
void ChooseNextPhaseAndExit();

// The common exit alone (also after a timeout before the snap): OffenseTeam follows
// DefenseTeam, the play state is reset and a shown game is saved and redrawn.
void LeaveScrimmagePlay();

}  // namespace zentor
