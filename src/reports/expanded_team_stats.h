// The expanded statistics tables of one team, for a box score (the game set) or a team report
// (a season set).
#pragma once

#include "reports/box_score.h"

namespace zentor {

// Writes the tables of slot TeamSlot, team TeamNumber, statistics set StatSet: rushing and
// receiving, passing, kicking, punting, returns, fumbles, the defensive chart, tackles and
// interceptions. Sums the team first (SumTeamGameStats) and leaves its lists behind.
void DiskPrintTeamStats(ReportText& out);

}  // namespace zentor
