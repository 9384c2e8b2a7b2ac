/*
 * Builds the big-game report as text lines. BigGameChartLines reads the whole file, keeps one
 * category's records, sorts them and prints as many as asked for, using the title and date
 * helpers. Options count from 1, while the text tables behind them count from 0.
 */
#include "game/big_game_chart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/record_book.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/record_file.h"
#include "reports/box_score.h"

namespace zentor {
namespace {

constexpr std::string_view kCaptions[kBigGameOptions] = {
    "300 Yards Passing ", "100 Yards Rushing", "100 Yards Receiving ", "10 Tackles",
    "2 Interceptions",    "2 Sacks",           "400 Yards Offense",    "200 Yards Defense"};
constexpr std::string_view kTitles[kBigGameOptions] = {
    "300 Yard Passing Games", "100 Yard Rushing Games",  "100 Yard Receiving Games",
    "10 Tackle Games",        "2 Interception Games",    "2 Sack Games",
    "400 Yard Offense Games", "Defenses Under 200 Yards"};
// Between the player's team and the opponent.
constexpr std::string_view kVersus = " vs ";
// Team defence lists the fewest yards allowed first.
constexpr long kAscendingOption = 8;

}  // namespace

std::string_view BigGameCaption(long option) {
  if (option < 1 || option > kBigGameOptions) return {};
  return kCaptions[option - 1];
}

std::string_view BigGameTitle(long option) {
  if (option < 1 || option > kBigGameOptions) return {};
  return kTitles[option - 1];
}

std::string BigGameDateText(double serial) {
  using namespace std::chrono;
  // Serial 1 is 31 December 1899 and 36526 prints as "01/01/2000". Only the whole days of the
  // serial count.
  const sys_days day = sys_days{year{1899} / December / 30} + days{Int(serial)};
  const year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
  return text;
}

std::vector<std::string> BigGameChartLines(long option, std::string_view quantity_text) {
  std::vector<std::string> lines;
  const std::string_view word = BigGameCategoryWord(option);
  lines.push_back("  " + std::string(BigGameTitle(option)));
  lines.emplace_back();
  // An option without a category word gives just the title line and the blank line.
  if (word.empty()) return lines;

  // The category's entries in file order; the last record fills only part of its slot.
  std::vector<BigGameRecord> kept;
  RecordFile file(LeagueFile(kBigGamesFile), kBigGameRecordLength, false);
  // If the file cannot be opened the list stays empty, and the report is its heading alone.
  if (file.ok()) {
    const long count = file.RecordCount();
    for (long n = 1; n <= count; ++n) {
      BigGameRecord rec = file.Read<BigGameRecord>(n);
      if (Trim(rec.BigGameCategory.str()) == word) kept.push_back(rec);
    }
  }

  // Every pair compared and swapped when out of order, as the chart always sorted.
  const bool ascending = option == kAscendingOption;
  const std::size_t n = kept.size();
  // The inner loop starts at 0, which is why the comparison looks reversed. For highest first,
  // {10, 30, 20} becomes {30, 10, 20} at i = 1 and {30, 20, 10} at i = 2. Starting j at i + 1 with
  // the same test would turn the order round.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      const long a = kept[i].BigGameValue, b = kept[j].BigGameValue;
      if (ascending ? a < b : a > b) std::swap(kept[i], kept[j]);
    }
  }

  const long wanted = Int(LeadingNumber(quantity_text));
  // Zero or a negative number prints no entries, and 500 with 40 kept prints 40. The limit also
  // keeps the index below inside the list.
  const long quantity = std::clamp<long>(wanted, 0, static_cast<long>(n));
  for (long r = 1; r <= quantity; ++r) {
    const BigGameRecord& e = kept[static_cast<std::size_t>(r - 1)];
    // The padded names and fixed-width numbers keep the columns aligned from line to line.
    lines.push_back(PadLeft(FormatMask(r, "##0"), 3) + " " + e.BigGameName.padded() + " " +
                    PadLeft(FormatMask(e.BigGameValue, "##0"), 4) + "  " + e.BigGameTeam.padded() +
                    std::string(kVersus) + e.BigGameOpponent.padded() + "  " +
                    BigGameDateText(e.BigGameDate) + "   " + e.BigGameText.str());
  }
  return lines;
}

}  // namespace zentor
