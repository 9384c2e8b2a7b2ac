// Lists of a team's players for the screens that show them one per row.
#pragma once

#include <vector>

namespace zentor {

// The players of `slot` whose TeamByte is `team`, by full name (an exchange sort).
std::vector<long> TeamPlayersByName(long slot, long team);
// The players of the roster screen's grid as it last drew them, row 1 first; empty before the
// grid is drawn.
std::vector<long> RosterGridOrder();
// The grid's players by full name; before the grid is drawn, the team's players by name.
std::vector<long> GridPlayersByName(long slot, long team);

}  // namespace zentor
