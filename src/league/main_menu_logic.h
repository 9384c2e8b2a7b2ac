// What the main menu does to the league state, apart from its window: its start-up, the
// flags its Play items set before their screens open, and the clearing at exit.
#pragma once

namespace zentor {

// When the main menu is created: no playoff game, no form mode, a fresh play state, and the
// preferences, division names, team list, league rules and stadiums read.
void MainMenuCreated();
// Its load: the news marked for rebuilding, no game started, the team arrays cleared, the
// league read again with the play-by-play phrases, and the photo and logo folders made.
void MainMenuLoaded();
// Activation with no game in progress: the address book, preferences and rules read again.
void ReloadLeagueSettings();

// The player-flag, player, statistics and team-record arrays of both slots.
void ClearTeamArrays();
// The player and statistics arrays of both slots.
void ClearSlotPlayers();

// The Play items, each before its screen opens.
void PrepareExhibitionGame();
void PrepareScenarioGame();
void PrepareUnscheduledLeagueGame();
// Also reads the playoff bracket.
void PreparePlayoffGame();
// Scheduled League Game(s): the arrays cleared and a game prepared for automatic play.
void PrepareScheduledGames();

// True when the league's scores file holds at least one game.
bool LeagueHasPlayedGames();
// The file the league-file zipper keeps its choices in, made when missing.
void EnsureZipChoicesFile();

// True when this copy is the host or the client of an internet game.
bool InternetSessionActive();
// Disconnect: the internet flags and sides back to a game without a peer.
void DisconnectInternetFlags();

// Exit: the free-agent, leader, team-miscellany, player, statistics and team-record arrays.
void ClearArraysAtExit();

}  // namespace zentor
