// Booking a finished game into the league: playoff bracket, schedule, scores file, records,
// team and player season figures, saved teams and the game's box file.
#pragma once

#include <string>
#include <string_view>

#include "model/team_records.h"

namespace zentor {

// Books the game once (GameDoneRun): called by the snap loop when GameOver is "Y".
void FinishGame();

// Steps of FinishGame that other callers and tests use on their own.

// The number the next game gets in the scores file: the games already there plus one.
long NextScoresGameNumber();
// Division 1..18 and conference of a team number (0 outside 1..192).
long DivisionOfTeam(long team);
long ConferenceOfTeam(long team);
// Whether the players' game lines go into their season: always, but in a playoff game only
// when the league counts playoff statistics.
bool PlayerSeasonCounts();
// The result of the game in slots 1 (visitor) and 2 (home): wins, losses and ties, and the
// home, division, conference and (when `internet`) internet counts.
void BookGameResult(bool internet);
// Appends the game's two score records, visitor first, as game `game_number`.
void AppendScoreRecords(long game_number, std::string_view imported_flag, Byte week, bool net_game);
// Adds side `side`'s game totals, and its opponent's, into its team record's season totals.
void AddSeasonTotals(long side);
// Marks schedule entry ScheduleIndex (of the schedule in memory) played as game `game_number`,
// with its score and the game's leaders, and saves the schedule.
void WriteScheduleResult(long game_number);
// Enters the playoff game PlayoffGameNumber's result in the bracket and moves its winner on.
void AdvancePlayoffs();
// Saves the teams of slots 1 and 2.
void SaveBothTeams();
// Clears the players, their statistics and flags and the team records in memory.
void ClearTeamsInMemory();
// Adds a game line (set 3) into a season line (set 2) by the season rules.
void AddGameToSeason(const PlayerStatsRecord& game, PlayerStatsRecord& season);
// The player-of-the-game points of a game line.
long PlayerOfGamePoints(const PlayerStatsRecord& game);

}  // namespace zentor
