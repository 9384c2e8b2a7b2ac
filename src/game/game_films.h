// Game films: the kept plays of a game written as text, twenty lines a play, in the league
// folder, and read back play by play for the film window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentor {

inline constexpr long kFilmLinesPerPlay = 20;
// A game of fewer kept plays makes no film.
inline constexpr long kShortestFilm = 10;
inline constexpr std::string_view kFilmPattern = "*.VID*";
inline constexpr std::string_view kFilmSuffix = "Film.VID";

// The film's name for the game in the slots: the visitor's abbreviation, its score, two blanks,
// the home abbreviation, its score and the suffix ("BOS 21  DEN 14 Film.VID"), made a plain
// name.
std::string GameFilmName();

enum class FilmSaveResult { TooShort, Saved, NotWritten };
// Writes the kept plays into the league folder and leaves the name in FilmFileName. The first
// save of a game takes the film's name, or, when a film of another game holds it, the name with
// " 2", " 3" ... before the suffix; saving the same game again rewrites its own file.
FilmSaveResult SaveGameFilm();

// The film file of the league folder; empty when the name is not a plain file name.
std::filesystem::path GameFilmPath(std::string_view name);

// Reads a film of the league folder into FilmViewLines and FilmLineCount. A file that is not a
// film (unreadable, empty, binary, or not whole plays of twenty lines) changes nothing and
// gives "The game file " + name + " is corrupt!" in `problem`.
bool ReadGameFilm(std::string_view name, std::string* problem = nullptr);

// Removes a film of the league folder; false when it could not be removed.
bool DeleteGameFilm(std::string_view name);

}  // namespace zentor
