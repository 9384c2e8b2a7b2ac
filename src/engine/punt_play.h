// The punt and the free kick after a safety: fakes, bad snaps, blocks, fouls before and during
// the kick, fair catches, touchbacks and returns with their fumbles.
#pragma once

namespace zentor {

// Punt results besides "RET" (returned), "BK" (blocked), "F" (bad snap) and " " (not yet
// resolved, or a free kick).
inline constexpr char PuntResultCodeA[] = "TB";  // touchback
inline constexpr char PuntResultCodeB[] = "NR";  // not returned: out of bounds or downed
inline constexpr char PuntResultCodeC[] = "FC";  // fair catch

// Resolves the punt once both sides have chosen: OffenseTeam punts (OffensePlayType
// "PUNTDEEP", "PUNTSIDELINE", FakePuntRunCode or "FAKEPASS"), DefenseTeam receives (ReturnType,
// FakeAlert). With SafetyFlag "Y" it is the free kick from the 20. Fakes and a bad snap are run
// as scrimmage plays; a foul before the snap ends the play with the punting side to call again.
void RunPunt();

}  // namespace zentor
