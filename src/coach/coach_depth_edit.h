// Editing the computer coach's depth charts by hand: which offensive codes fit which chart,
// placing a player, and the texts the depth-chart screen and the roster screen share.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// The questions asked before the charts are built from the real-life season or emptied; the
// roster screen's "Computer Depth" and "Clear Depth" buttons ask the same.
inline constexpr const char* kComputerDepthQuestion =
    "Build the computer coach's depth charts from real-life statistics?";
inline constexpr const char* kClearDepthQuestion = "Clear all of the computer coach's depth charts?";

// Charts 1..5: quarterback, running back, blocking back, wide receiver, tight end.
const std::string& DepthChartTitle(long chart);
// True when a player of offensive code `code` (blanks ignored) may be placed on `chart` by hand.
bool FitsDepthChart(const std::string& code, long chart);
// Gives player `player` of slot `TeamSlot` grade `grade` (1..10) on `chart`: whoever held that
// grade on the chart loses it, and any other place the player had on it is replaced.
void PlaceOnDepthChart(long player, long chart, long grade);

// The ten place rows of the depth-chart grid: (place 1..10, chart 1..5) -> trimmed full name,
// for players 1..75 of the slot who belong to the slot's team.
std::vector<std::vector<std::string>> DepthChartCells();

}  // namespace zentor
