// The box score of a played game as the team reports screen shows it: the stored box-score
// text and play log of the game's box file, cut at the end of the box score.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

// The plain text box file of games kept before the box file had a layout: this prefix and
// the game number, in the league folder.
inline constexpr std::string_view kPlainBoxFilePrefix = "BOXTEXT";
// Characters 5 to 10 of the line that ends a box score.
inline constexpr std::string_view kBoxScoreEndText = "END OF";
inline constexpr std::string_view kBoxScoreMissingTitle = "Box Score";
inline constexpr std::string_view kBoxScoreMissingMessage = "The box score of this game is not available.";

// The lines to show of game `game_number`, whose score record has layout byte `layout`
// (3 the current box file, 2 the older one, anything else a plain text file). False when a
// plain text file is missing or shorter than 500 bytes: there is nothing to show.
bool BoxScoreViewLines(long game_number, int layout, std::vector<std::string>& lines);

}  // namespace zentor
