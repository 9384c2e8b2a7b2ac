// The league's offensive and defensive analysis: every included team's lineups summed platoon by
// platoon from the players' ratings and real-life statistics, with the platoon's standouts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zentor {

// One grid row of a (team, platoon): numeric keys for sorting and the cells as shown.
struct AnalysisRow {
  long team = 0;
  std::vector<double> key;         // by column; 0 for the name and standouts columns
  std::vector<std::string> cells;  // by column
};

// Every included team with a name, in team-number order, with its rows of platoons 1..7
// (index 0 unused). Loads each team into slot 1 (TeamSlot, TeamNumber left at the last).
struct AnalysisTable {
  std::vector<long> teams;
  std::vector<std::array<AnalysisRow, 8>> rows;  // parallel to teams
};
AnalysisTable BuildOffensiveAnalysis();
AnalysisTable BuildDefensiveAnalysis();

const std::vector<std::string>& OffensiveAnalysisHeaders();
const std::vector<int>& OffensiveAnalysisWidths();
const std::vector<std::string>& DefensiveAnalysisHeaders();
const std::vector<int>& DefensiveAnalysisWidths();

// The display order's exchange sort, highest key first, equal keys never swapped; `column`
// outside first..last keeps the order. `order` holds positions into table.teams.
void SortAnalysisOrder(const AnalysisTable& table, long platoon, int column, int first, int last,
                       std::vector<std::size_t>& order);

}  // namespace zentor
