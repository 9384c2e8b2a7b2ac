#include "league/league_tools.h"

#include "coach/coach_depth.h"
#include "coach/default_programs.h"
#include "coach/lineups.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"

namespace zentor {
namespace {

constexpr long kSmallestFullRoster = 30;

// Loads every listed team into slot 1 in turn and hands it to `work`.
template <class Work>
void ForEachTeam(Work&& work) {
  auto& st = State();
  for (long team = 1; team <= 192; ++team) {
    if (Trim(st.tables.TeamNames[team]).empty()) continue;
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    work();
  }
}

}  // namespace

void RESETCOACHES() {
  ForEachTeam([] {
    if (State().slots.RosterSize[1] < kSmallestFullRoster) return;
    BuildOffenseProgram();
    BuildDefenseProgram();
    SaveTeam();
  });
}

void ResetDepthCharts() {
  ForEachTeam([] {
    BuildCoachDepth();
    SaveTeam();
  });
}

void RESETAUTOFILL() {
  ForEachTeam([] {
    auto& s = State().slots;
    if (s.RosterSize[1] < kSmallestFullRoster) return;
    for (long p = 1; p <= 75; ++p) {
      PlayerBioRecord& bio = s.PlayerBio(p, 1);
      bio.OffensePlatoonPositions.clear();
      bio.DefensePlatoonPositions.clear();
      bio.KickoffKickerMark = 0;
      bio.KickReturnerMark = 0;
      bio.PuntReturnerMark = 0;
      bio.PunterMark = 0;
      bio.KickerMark = 0;
      for (long k = 1; k <= 7; ++k) s.OffensePlatoonFlags(p, 1, k) = s.DefensePlatoonFlags(p, 1, k) = 0;
    }
    for (long k = 1; k <= 7; ++k) {
      for (long j = 1; j <= 11; ++j) s.OffenseLineups(1, j, k) = s.DefenseLineups(1, j, k) = 0;
    }
    s.SpecialSlot1[1] = s.SpecialSlot2[1] = s.SpecialSlot3[1] = s.SpecialSlot4[1] = 0;
    for (long i = 1; i <= 3; ++i) s.ReturnerSlots(1, i) = 0;
    FillTeamLineups();
    SaveTeam();
  });
}

}  // namespace zentor
