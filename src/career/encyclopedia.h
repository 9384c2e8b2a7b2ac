// The encyclopedia of past seasons: one file of the program folder to which whole seasons of
// players are appended (seven-record blocks, a team player file's order, the photo record
// naming the player's team of that season), searched and reported by the encyclopedia screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

inline constexpr std::string_view kEncyclopediaFile = "ENCYCLOPEDIA.DAT";
std::filesystem::path EncyclopediaPath();

// Entries in a file of `bytes` bytes: a part-written last block counts.
long EncyclopediaEntries(std::uint64_t bytes);

// Appends one entry per rostered player of every team of the league in the current league folder.
void CareerEnc();
// The same for the season in `folder`: the league folder points there while it is read and
// is restored afterwards.
void AddSeasonToEncyclopedia(const std::filesystem::path& folder);
// Deletes the encyclopedia.
void EraseEncyclopedia();

// One player-season read back.
struct EncyclopediaEntry {
  PlayerBioRecord bio;
  PlayerStatsRecord sets[2];  // real-life, computer
  PlayerPhotoRecord photo;
  long Season() const { return 1850 + sets[0].StatsYear; }
};
// Every entry of the file, in file order (a missing file has none).
std::vector<EncyclopediaEntry> ReadEncyclopedia();

// The search filter as typed: name, offence, defence, special, team, first and last year, and
// the sixteen minimums in screen order (rush attempts, rush yards, receptions, receiving yards,
// pass attempts, pass yards, kick returns, punt returns, fumbles, punts, tackles, sacks,
// interceptions, field goals, defensive rating, blocking).
inline constexpr int kEncyclopediaMinimums = 16;
struct EncyclopediaFilter {
  std::string name, offense, defense, special, team, first_year, last_year;
  std::string minimums[kEncyclopediaMinimums];
};
// The most entries one search keeps: a whole league of 192 teams of 75 players over many seasons.
inline constexpr long kEncyclopediaSearchLimit = 200000;
struct EncyclopediaSearch {
  bool overflow = false;  // more entries matched than the limit: nothing is shown
  std::vector<EncyclopediaEntry> entries;
};
// `set` 1 the real-life season, 2 the computer season.
EncyclopediaSearch SearchEncyclopedia(const std::vector<EncyclopediaEntry>& all,
                                      const EncyclopediaFilter& filter, int set,
                                      long limit = kEncyclopediaSearchLimit);

// The grid of a search: per row the row number, name, season, team and the report's cells.
using GridRows = std::vector<std::vector<std::string>>;
GridRows EncyclopediaRows(const std::vector<EncyclopediaEntry>& entries, int report, int set);
std::vector<std::string> EncyclopediaHeadings(int report);

// Sorts grid rows by a column as a heading click does: `previous` is the last sorted column
// (updated); columns 0 and 1 go ascending first, the others descending, and a second click
// on the same column turns the order. Column 0 is renumbered afterwards.
void SortGridRows(GridRows& rows, int column, int& previous);
// Sorts grid rows by a column in the given order (equal cells keep their order) and renumbers
// column 0.
void SortGridRowsBy(GridRows& rows, int column, bool ascending);

// The View/Print report of the grid with its career totals.
std::vector<std::string> EncyclopediaReport(int report, const std::vector<std::string>& headings,
                                            const GridRows& rows);

}  // namespace zentor
