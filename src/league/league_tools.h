// League tools that work through every team of the league in turn: each listed team is loaded
// into slot 1, changed and saved again, so slot 1 holds the last team afterwards.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zentor {

// The program-folder file whose record 1 is a blank statistics record.
inline constexpr std::string_view kBlankStatsFile = "BLANKSTATS";
// A league file of the season's statistics that only the statistics reset touches.
inline constexpr std::string_view kSeasonLogFile = "SEASONLOG";

// Every season statistic of the league back to zero: player computer seasons and analysis,
// team records and totals, the playoffs, scores, box scores, big games, ticker, player flags and
// the schedule's results. Saved games are not touched (DeleteSavedGames).
void ResetStats();
// Every record of the record book back to zero and empty.
void RESETRECORDS();
// Rests every player for `weeks` weeks (at most 255); 1955 teams also get minimum ratings.
void WEEKSOFF(long weeks);
// Every player's salary computed again; free agents without a salary get one.
void ResetSalary();
// The salary of free agent `LoopIndex` (its place in the free-agent file), from the era of the
// team in slot 1; written into the agent's biography record in the file.
void ResetAgentSalary();
// Every player available.
void RESETACTIVE();
// Every player's three usage settings to real-life usage.
void RESETUSAGE();
// Every player of every team to the free-agent file; the teams keep empty rosters.
void ReleasePlayers();
// Deletes every team with its player file and the league files that follow the teams.
void EraseTeams();

// The saved games ("*.VUV*") of the league folder.
std::vector<std::filesystem::path> SavedGames();
// Deletes them; the number deleted.
long DeleteSavedGames();

// Rebuilds the default offensive and defensive coach programs of every team of 30 or more players.
void RESETCOACHES();
// Rebuilds the coach depth charts of every team from the real-life season.
void ResetDepthCharts();
// Empties the lineups and the kicking and returning places of every team of 30 or more players
// and fills them anew with the automatic lineups. Snapper, holder and coverage places stay.
void RESETAUTOFILL();

}  // namespace zentor
