// Every team of the team list in turn, loaded into slot 1 (which holds the last team afterwards).
#pragma once

#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"

namespace zentor {

template <class Visit>
void ForEachLeagueTeam(Visit visit) {
  auto& st = State();
  for (long team = 1; team <= 192; ++team) {
    if (Trim(st.tables.TeamNames[team]).empty()) continue;
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    visit(team);
  }
}

}  // namespace zentor
