// Lists of a team's players for the screens that show them one per row.
#pragma once

#include <vector>

namespace zentor {

// The players of `slot` whose TeamByte is `team`, by full name (an exchange sort).
std::vector<long> TeamPlayersByName(long slot, long team);

}  // namespace zentor
