// Game logs: one player's figures game by game for his team's played games of the season, read
// from each game's box file, with his computer-season line last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// The four kinds of figures, by tab.
inline constexpr long kGameLogTabs = 4;
std::string_view GameLogTabCaption(long tab);
// The header of the figures column for a tab (0 rushing, 1 receiving, 2 passing, 3 defence).
std::string GameLogHeader(long tab);

// One line of figures of a tab; `season` for the computer-season line, whose masks differ a
// little. The player card's game log shows the same lines.
std::string GameLogFigures(long tab, const PlayerStatsRecord& s, bool season);

// The team list: every named team, by name; fills GameLogTeams and GameLogTeamCount and returns
// the names in list order.
std::vector<std::string> GameLogTeamNames();
// The players of the team loaded in slot 1 (TeamNumber) by short name; fills GameLogPlayers and
// LeaderPlayerCount and returns the names in list order.
std::vector<std::string> GameLogPlayerNames();
// The team's score records of the scores file (TeamNumber), in file order, each game number
// made the number of its box file, into GameLogScores.
void LoadGameLogScores();

// The lines of player SelectedRosterRow of slot 1 for the tab: one per game played
// (TeamGamesPlayed of slot 1, at most the score records kept), then his computer-season line.
// Each game's figures are his own line of that game's box file: a game in which his roster
// place held another player shows zeros. Empty when no player is chosen or no game was played.
std::vector<std::string> GameLogLines(long tab);

// The passer rating of one game line: the published formula, to one decimal, 0 without attempts.
double GamePasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions);

}  // namespace zentor
