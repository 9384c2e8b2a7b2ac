// The player card's texts: the name line, the rating captions, the statistics lines of each
// page, the play analysis and the game-by-game log, for one player of a team slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// Player 76 is a player shown from outside the team's roster (a draft candidate or a search hit).
inline constexpr long kOutsidePlayer = 76;

// Pages of the statistics tabs, and of the game-log tabs, numbered from 0.
inline constexpr std::string_view kCardStatPages[6] = {"Offense", "Returns", "Kicking",
                                                       "Punting", "Defense", "Play Analysis"};
enum CardStatPage { kCardOffense = 0, kCardReturns, kCardKicking, kCardPunting, kCardDefense, kCardAnalysis };
inline constexpr std::string_view kCardLogPages[4] = {"Run", "Rec", "Pass", "Def"};

// The statistics set names at the start of each line.
inline constexpr std::string_view kRealLifeSetName = "Real";
inline constexpr std::string_view kComputerSetName = "Computer";
inline constexpr std::string_view kGameSetName = "Game";

// One grid of the card: the width of its first column (twips) and its lines, heading first.
struct CardGrid {
  int first_col_width = 0;
  std::vector<std::string> lines;
};

// The statistics grids of a page 0..4 (STATgrid 0 first): a heading line, then the real-life
// and computer-season lines and, while a game is in progress, the current game's.
std::vector<CardGrid> CardStatGrids(long page, long player, long slot);
// The three play-analysis grids of the computer season (AnalGrid 1..3).
std::vector<CardGrid> CardAnalysisGrids(long player, long slot);

// The page each tab strip opens on.
long FirstStatPage(const PlayerBioRecord& bio);
long FirstLogPage(std::string_view roster_page, const PlayerBioRecord& bio);

// The line of the card's player list: short name, a blank and the first position code.
std::string CardListItem(long player, long slot);
// Title and name label: first names and short name, after the uniform number when the team
// numbers its players (any of players 1..3 has one). Player 76 shows his full name.
std::string CardPlayerName(long player, long slot);

// The rating labels' texts, caption included.
struct CardRatings {
  std::string positions, team, nickname, year, special;
  std::string run_block, pass_block, style, short_yardage, breakaway, pressure, audible;
  std::string run_defense, pass_defense, pass_rush, total;
  std::string durability, salary, kick_distance, kick_return_allow, games, age;
};
CardRatings CardRatingTexts(long player, long slot);

// The game log of a page 0..3 for a team's player: one line per game played (game g in
// lines[g - 1]) and the computer-season line.
struct CardGameLog {
  int rows = 22;  // rows of the log grid, heading included
  long games = 0;
  std::string heading;
  std::vector<std::string> lines;
  std::string season_line;
};
inline constexpr std::string_view kLogTotalLabel = "T";
CardGameLog PlayerGameLog(long page, long player, long slot, long team);

}  // namespace zentor
