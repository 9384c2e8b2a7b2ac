// Booking a finished game into the league: playoff bracket, schedule, scores file, records,
// team and player season figures, saved teams and the game's box file.
#pragma once

#include <string>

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
// Adds a game line (set 3) into a season line (set 2) by the season rules.
void AddGameToSeason(const PlayerStatsRecord& game, PlayerStatsRecord& season);
// The player-of-the-game points of a game line.
long PlayerOfGamePoints(const PlayerStatsRecord& game);

}  // namespace zentor
