// Importing played games (.XBX files exported by another copy of the league): each game is
// checked before anything is written, then booked into this league as a game played here would
// be (standings, season figures, scores file, schedule, playoffs, big games, record book) and
// kept under the next game number. The files imported stay where they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zentor {

// The shortest file taken, and the size from which the current layout is read.
inline constexpr std::uintmax_t kShortestImport = 60000;
inline constexpr std::uintmax_t kCurrentLayoutFrom = 70000;
// The league's list of the games it imported, by content, so no game is booked twice.
inline constexpr const char* kImportedGamesFile = "IMPORTED.TXT";

struct ImportOutcome {
  std::string file;     // the file's name
  bool imported = false;
  long game_number = 0;  // the game's number in this league's scores file
  std::string problem;   // why it was not imported
};

// Imports the files in order; a file that is refused is reported and the others still go in.
// The record book is read before the first and written after the last.
std::vector<ImportOutcome> ImportGames(const std::vector<std::filesystem::path>& files);

}  // namespace zentor
