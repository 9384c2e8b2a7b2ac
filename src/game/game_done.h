// What the end-of-game dialog does with the finished game, apart from its window: the box
// score and play-by-play for the viewer, the mail of the box score to the league's members, the
// game data for the league's statistician, and the end of the game when the dialog closes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/table_records.h"

namespace zentor {

inline constexpr std::string_view kTraditionalBoxScoreStyle = "TRADITIONAL";

// The box score of the game in the style chosen (BoxScoreStyle): the notes, then the expanded
// tables of both sides or the compact player lines. Leaves StatSet at 3.
std::vector<std::string> GameBoxScoreLines();
// The play log.
std::vector<std::string> GamePlayByPlayLines();
// The box score, two empty lines and the play log.
std::vector<std::string> GameBoxScoreAndPlayByPlayLines();

// "Boston 21 Chicago 14": each city with its score after a blank.
std::string GameMailSubject();
// The mail of the box score: each line after a line break, then a closing text.
std::string BoxScoreMailText(const std::vector<std::string>& lines);
// The members who get it, in book order: in use, wanting reports, an address of more than 6
// characters and a name of more than 2 (their addresses, trimmed).
std::vector<std::string> BoxScoreMailRecipients(const AddressBookRecord& book);

// The statistician's address: the member the book names as statistician, in use, with an
// address of more than 6 characters and a name of more than 2; empty when there is none.
std::string StatisticianAddress(const AddressBookRecord& book);
// The game data file and its zip, in the league folder: "Boston21 Chicago14.XBX" and ".zip".
std::string GameDataFileName();
std::string GameDataZipName();
std::string GameDataMailSubject();
std::string GameDataMailText();
// Reads the game back from SavedGameFile (its box file) and writes it again as the game data
// file; SavedGameFile is as it was afterwards. False, with the reason in `problem`, when the
// game could not be read or written.
bool WriteGameDataFile(std::string* problem);

// The message of a playoff game's end naming the winner; empty for any other game.
std::string PlayoffResultMessage();
inline constexpr std::string_view kPlayoffResultTitle = "Playoffs";
// Exit: no automatic play, no unseen or quick game, both coaches human, the game over and the
// standings marked changed, the teams' players, statistics and records cleared, no internet
// sides.
void EndGameDone();

}  // namespace zentor
