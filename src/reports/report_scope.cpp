/*
 * Keeps the report scope in State().rep: the dialog's calls change DivisionIncluded, and
 * IncludeTeamsOfDivisions derives TeamIncluded from it. Toggling a division leaves the team flags
 * as they were, so the derivation has to run again after the last change.
 */
#include "reports/report_scope.h"

#include "engine/end_of_game.h"
#include "model/league_state.h"

namespace zentor {

std::vector<std::string> DivisionScopeEntries() {
  const auto& s = State();
  std::vector<std::string> entries;
  for (long d = 1; d <= 18; ++d) {
    const std::string& name = s.tables.DivisionNames[d];
    entries.push_back((s.rep.DivisionIncluded[d] == 1 ? kIncludedMark : "    ") +
                      (name.empty() ? std::string(kUnnamedDivision) : name));
  }
  return entries;
}

void ToggleDivisionIncluded(long division) {
  if (division < 1 || division > 18) return;
  Long& flag = State().rep.DivisionIncluded[division];
  // A flag holding anything but 1 counts as out, so toggling it gives 1.
  flag = flag == 1 ? 0 : 1;
}

void IncludeAllDivisions(bool included) {
  for (long d = 1; d <= 18; ++d) State().rep.DivisionIncluded[d] = included ? 1 : 0;
}

void IncludeTeamsOfDivisions() {
  auto& rep = State().rep;
  for (auto& flag : rep.TeamIncluded) flag = 0;
  // Empty team numbers are flagged like the others; the reports pass over them.
  for (long team = 1; team <= 192; ++team)
    rep.TeamIncluded[team] = rep.DivisionIncluded[DivisionOfTeam(team)] == 1;
}

}  // namespace zentor
