// The saved game and the game box file: one layout that keeps a running game to be resumed
// and a finished league game for its box score, game log and exchange.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// The current layout, 74,000 bytes, and the older one (80-character lines), read only.
inline constexpr std::size_t kSavedGameLayoutLength = 74000;
inline constexpr std::size_t kOlderGameLayoutLength = 60000;
// Lines of the current layout's text blocks.
inline constexpr long kScoringLines = 30;
inline constexpr long kBoxTextLines = 126;
inline constexpr long kPlayLogLines = 260;
// The play log ends at this line of its block whatever follows.
inline constexpr long kPlayLogEndLine = 220;
// Player game-analysis records (250 bytes): 237 stays blank, players from 238, at most 296.
inline constexpr long kFirstAnalysisRecord = 237;
inline constexpr long kLastAnalysisRecord = 296;

// Marks after the last box-score line and the last play-log line: no report line reads so.
inline constexpr std::string_view kBoxTextEndMark = "~~~ END OF BOX SCORE ~~~";
inline constexpr std::string_view kPlayLogEndMark = "~~~ END OF PLAY LOG ~~~";
inline constexpr std::string_view kGameLogClosingLine = "GAME";
// The last line of the printed play log of a finished game, before the closing line.
inline constexpr std::string_view kFinishedGameLogLine = "Game";

// The saved game of the running game: visitor's abbreviation, " @ ", home abbreviation, ".VUV";
// characters that cannot stand in a plain file name become "-".
std::string SavedGameName();
// The copies of the save are named after it, so that two games keep copies of their own: the
// copy before the last play, "Previous Play " + the save's name, and the one kept in the last
// 40 seconds of a quarter, "Quarter", " 3", " " + the save's name.
inline constexpr std::string_view kPreviousPlayPrefix = "Previous Play ";
std::string PreviousPlayName();
std::string QuarterCopyName(long quarter);
// The box file of game `game_number` of the scores file.
std::string GameBoxFile(long game_number);
// A game file of the league folder; empty when the name would leave the folder.
std::filesystem::path GameFilePath(std::string_view name);

// Writes `SavedGameFile` in the league folder from the league state: the game, the scoring
// summary, the box-score text, the play log, both teams' miscellany with the injury counts,
// the players' game statistics and their game-analysis tables. The running game is not
// changed. False (with a file problem recorded) when the name is refused or the file cannot
// be written; an earlier file then stays as it was.
bool SaveGameAndBoxScore();

// Records 1-4 of the current game: header, the two sides and the game state (400 bytes).
// Clamps only the written copy. Keeps the state record in `BoxGameRec`.
std::vector<std::uint8_t> PackGameState();
// Restores records 1-4 into the league state (the header's fields only for a resumed game).
// Records that hold what no game can (as the file reader checks them) change nothing: false.
bool UnpackGameState(std::span<const std::uint8_t> records);

// Reads `SavedGameFile` of the current layout back into the league state. A file that cannot
// be read changes nothing and is reported as "The game file " + name + " is corrupt!"; the
// message is returned through `problem` and recorded as a file problem.
bool WriteSavedBoxScore(std::string* problem = nullptr);
// The same for the older layout.
bool WriteSavedBoxScoreAll(std::string* problem = nullptr);
// Reads `SavedGameFile` by the layout its size tells.
bool ReadGameFile(std::string* problem = nullptr);
// True when ReadGameFile would take `SavedGameFile`; reads nothing into the league state. A
// file it would refuse is reported as ReadGameFile reports it.
bool GameFileReadable(std::string* problem = nullptr);
// Reads a game file anywhere by the layout its size tells, as ReadGameFile reads
// `SavedGameFile`; a file it refuses changes nothing and is reported by `SavedGameFile`'s name.
bool ReadGameFileAt(const std::filesystem::path& file, std::string* problem = nullptr);
// Reads `SavedGameFile` by the layout byte of the game's score record: 3 the current layout,
// anything else the older one.
bool ReadGameFileOfLayout(int layout_byte, std::string* problem = nullptr);

// The whole image SaveGameAndBoxScore writes (for the exchange of games and for tests).
std::vector<std::uint8_t> BuildGameFileImage();

// Record 237 of the current layout, left blank by the analysis tables, keeps a roster check of
// every place of both sides: a number 1..4095 made from the full name of the player who stood
// there (0 for a place that held none of the side's players). A reader can then tell whether a
// place still holds the player of that game. Files written before the checks have none.
long PlayerCheck(const PlayerBioRecord& bio);
// The game line of place `place` of side `side` (1 visitor, 2 home) in a game file, read at the
// file's own layout (by its size). With `check` given (not 0) and the file keeping checks, a
// place that held another player gives nothing; a missing file gives a line of zeros.
std::optional<PlayerStatsRecord> GameFilePlayerLine(const std::filesystem::path& file, long side, long place,
                                                    long check = 0);

}  // namespace zentor
