// Resuming a saved game: both teams and the game state rebuilt from the saved game and the
// league files, so that the game screen goes on where play stopped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentor {

// The saved games of the league folder, and the shortest file taken for one.
inline constexpr std::string_view kSavedGamePattern = "*.VUV*";
inline constexpr std::uintmax_t kShortestSavedGame = 55000;
// The program folder's file that keeps both teams' miscellany while the teams are reloaded.
inline constexpr std::string_view kHaltDataFile = "HALTDATA";
// The play-log entry that marks a game resumed from the copy before the last play.
inline constexpr std::string_view kResumedFromPreviousText = "Game Resumed-Prev Play";

// Rebuilds the game of SavedGameFile (a file of the league folder) up to the point where the
// game screen takes over. A file that is too short or that the saved-game reader refuses
// changes nothing (beyond the standings marked for rebuilding) and gives "The game file " +
// name + " is corrupt!" in `problem`.
bool ResumeSavedGame(std::string* problem = nullptr);

// The play phase a half-called play goes back to.
std::string ResumedPlayPhase(std::string_view phase);

// Deletes a saved game of the league folder; false when it could not be deleted.
bool DeleteSavedGame(std::string_view name);

}  // namespace zentor
