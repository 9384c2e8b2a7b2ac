// The ten statistics tables of the team reports screen: the computer season of the team in
// slot 1, one table per tab, as fixed-column text lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr int kTeamStatTabs = 10;
inline constexpr std::string_view kTeamStatTabCaptions[kTeamStatTabs] = {
    "Rushing",  "Receive", "Passing", "Kicking", "Punting",
    "Kick Ret", "Punt Rt", "Tackles", "Ints",    "Fumble"};

// The lines of tab 0..9: heading, one line per player, and the team line where the table has
// one. Sums the team first (StatSet 2, SumTeamGameStats).
std::vector<std::string> TeamStatTabLines(int tab);

// The passing line's standard rating from team totals: four parts each within 0..2.375, sum
// x 100 / 6, to one decimal, at least 0; 0 without attempts.
double TeamPasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions);

}  // namespace zentor
