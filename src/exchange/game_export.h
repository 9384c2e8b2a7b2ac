// Exported games (.XBX): a played game's box file copied byte for byte into a folder, named by
// the score line of its header, so that another copy of the league can import it.
#pragma once

#include <filesystem>
#include <string>

#include "model/game_records.h"

namespace zentor {

// A line of the export list: the team's name and score, two blanks, the opponent's and his.
std::string ExportGameLine(const GameScoreRecord& score);

// The box file of the game, in the league folder.
std::filesystem::path GameBoxPath(long game);
// The exported name of the game: its box file's score line, trimmed, and " Game.XBX"; empty
// when the box file cannot be read or its score line would not make a plain file name.
std::string ExportedGameName(long game);

}  // namespace zentor
