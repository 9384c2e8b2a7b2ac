// The record-book editor's work on the shared record book: the label of each entry and the
// storing of what the user types. Entries 1..100 are single-game records, 101..200 the season
// records of the same categories.
#pragma once

#include <string>
#include <string_view>

namespace zentor {

inline constexpr long kRecordBookEntries = 200;
inline constexpr std::string_view kSingleGameMark = " (single game)";
inline constexpr std::string_view kSeasonMark = " (season)";

// The category name of entry e with its single-game or season mark.
std::string RecordEntryLabel(long e);

// The typed value of entry e: the number the text starts with, 0 when it is none.
void StoreRecordValue(long e, std::string_view text);
// The typed texts of entry e, cut to their widths.
void StoreRecordHolder(long e, std::string_view text);
void StoreRecordTeam(long e, std::string_view text);
void StoreRecordDate(long e, std::string_view text);

}  // namespace zentor
