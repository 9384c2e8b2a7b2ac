/*
 * Edits the shared record book in place: each store call changes one field of one entry in the
 * league state and ignores entry numbers outside 1..200.
 */
#include "reports/record_book_editor.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

namespace {

// Does not check the range itself, so callers test InBook first.
RecordBookEntry& Entry(long e) {
  return State().tables.LeagueRecords[e];
}

bool InBook(long e) {
  return e >= 1 && e <= kRecordBookEntries;
}

}  // namespace

// Both halves share one set of names: entry 150 takes StatNames[50] with the season mark.
std::string RecordEntryLabel(long e) {
  const auto& names = State().tables.StatNames;
  if (e >= 1 && e <= 100) return names[e] + std::string(kSingleGameMark);
  if (e >= 101 && e <= 200) return names[e - 100] + std::string(kSeasonMark);
  return "";
}

void StoreRecordValue(long e, std::string_view text) {
  if (!InBook(e)) return;
  const std::string typed = Trim(text);
  char* end = nullptr;
  const double value = std::strtod(typed.c_str(), &end);
  // An unmoved `end` means no number was read; clamping comes before rounding, so "40000" stores
  // 32767.
  Entry(e).RecordValue =
      end == typed.c_str() ? 0 : ClampInteger(RoundHalfEven(std::clamp(value, -32768.0, 32767.0)));
}

void StoreRecordHolder(long e, std::string_view text) {
  if (InBook(e)) Entry(e).RecordHolder = text;
}

void StoreRecordTeam(long e, std::string_view text) {
  if (InBook(e)) Entry(e).TeamAbbreviation = text;
}

void StoreRecordDate(long e, std::string_view text) {
  if (InBook(e)) Entry(e).RecordDate = text;
}

}  // namespace zentor
