// The per-set tallies of a team's miscellany record.
#pragma once

namespace zentor {

struct TeamMiscRecord;

// Zeroes the computer-season and game sets (2 and 3) of every tally of the record.
void ClearSeasonTallies(TeamMiscRecord& misc);

}  // namespace zentor
