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

// The first look at the flag drawn for the play (a step of FinishScrimmagePlay): the checks that
// clear it, an offsetting foul, a defence that jumped and a personal foul.
void FirstSuppression();
// The second look, once the play is measured (a step of the penalty call).
void SecondSuppression();
// Whether the play ended out of bounds (a step of FinishScrimmagePlay).
void DecideOutOfBounds();

// The next phase and the common exit (also straight after a foul before the snap).
void ChooseNextPhaseAndExit();

// The common exit alone (also after a timeout before the snap): OffenseTeam follows
// DefenseTeam, the play state is reset and a shown game is saved and redrawn.
void LeaveScrimmagePlay();

}  // namespace zentor
