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

}  // namespace zentor
