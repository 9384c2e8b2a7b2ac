// What the screens after a game share: the film being viewed and the game logs' lists.
#pragma once

#include <string>

#include "model/game_records.h"
#include "model/types.h"

namespace zentor {

// The most plays a film holds for viewing, and the team games a game log lists.
inline constexpr long kMostFilmPlays = 300;
inline constexpr long kMostLoggedGames = 500;

struct AfterGameState {
  // The film written for the game on show; empty until it is saved.
  std::string FilmFileName;
  // The film read for viewing: (play 1..FilmLineCount, line 1..20).
  VbArray<std::string, Dim<0, kMostFilmPlays>, Dim<0, 20>> FilmViewLines;
  Long FilmLineCount = 0;

  // Game logs: the team of each team-list line and the roster position of each player-list
  // line (lines from 0), with the counts.
  Vb<Long, 0, 192> GameLogTeams;
  Long GameLogTeamCount = 0;
  Vb<Long, 0, 75> GameLogPlayers;
  Long LeaderPlayerCount = 0;
  // The team's score records in file order, their game numbers made the numbers of the box
  // files, 1..GameLogScoreCount.
  Vb<GameScoreRecord, 0, kMostLoggedGames> GameLogScores;
  Long GameLogScoreCount = 0;
};

}  // namespace zentor
