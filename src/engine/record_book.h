// The record book and the big-games list, brought up to date from a finished game.
#pragma once

#include <string>
#include <string_view>

#include "model/team_records.h"

namespace zentor {

// The big-games list in the league folder (80-byte records).
inline constexpr std::string_view kBigGamesFile = "BIGGAMES";

// The eight big-game categories in the order of the big-game chart's options; the chart
// selects a category's records by the trimmed word.
inline constexpr long kBigGameCategories = 8;
inline constexpr std::string_view kPassingBigGameKind = "PASSING";
inline constexpr std::string_view kRushingBigGameKind = "RUSHING";
inline constexpr std::string_view kReceivingBigGameKind = "RECEIVING";
inline constexpr std::string_view kTacklesBigGameKind = "TACKLES";
inline constexpr std::string_view kInterceptionsBigGameKind = "INTERCEPTION";
inline constexpr std::string_view kSacksBigGameKind = "SACKS";
inline constexpr std::string_view kOffenseBigGameKind = "TEAM OFFENSE";
inline constexpr std::string_view kDefenseBigGameKind = "TEAM DEFENSE";
// The category word of chart option 1..8; empty outside.
std::string_view BigGameCategoryWord(long category);

// Record-book entries: 1..63 single-game records, 100 + n the season record of figure n.
inline constexpr long kRecordBookFigures = 63;
inline constexpr long kSeasonRecordOffset = 100;

// Figure n (1..63) of one statistics line; 0 outside.
long RecordBookFigure(const PlayerStatsRecord& stats, long n);
// True when figure n takes a record over on an equal value (test "at least"); the kicking,
// punting and return figures must beat the record.
bool EqualTakesRecord(long n);

// Compares every player of both sides with the record book in memory, first the game (set 3)
// against entries 1..63, then the season (set 2) against 101..163. Leaves StatSet at 2; the
// caller saves the record book.
void CheckRecordBook();
// Writes entry LoopIndex8 for player LoopIndex of slot TeamSlot with `figure`, dated today or,
// for the season set, with the team's season year.
void SetRecordBookEntry(long figure);

// Appends the game's big performances (players, then teams) to the big-games list. False
// when a record could not be written.
bool WriteBigGames();

// Today's date as text, "MM/DD/YYYY", and its serial day number (days since 30 December
// 1899); the text gives 0 when it is not such a date.
std::string TodayDateText();
double SerialDateOfText(std::string_view text);

namespace testing_today {
// Fixes today's date for tests until Release().
void Set(int year, int month, int day);
void Release();
}  // namespace testing_today

}  // namespace zentor
