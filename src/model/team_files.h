// A team on disk: its team, miscellany and coach records and its player file, loaded into a
// team slot with every repair and derived value the engine relies on, and saved back.
#pragma once

#include <cstdint>
#include <string_view>

namespace zentor {

// The format years written by every save.
inline constexpr short kPlayerFileFormatYear = 2004;
inline constexpr short kMiscFormatYear = 2000;
// The coach record holds a valid program once its marker has this value.
inline constexpr unsigned char kProgramMarkerValid = 56;

// Default picture names given to names that are not pictures (or would leave their folder).
inline constexpr std::string_view kDefaultEndZoneImage = "EndZone.jpg";
inline constexpr std::string_view kDefaultVerticalEndZoneImage = "EndZoneVert.jpg";
inline constexpr std::string_view kDefaultLogoFile = "DefaultLogo.jpg";

// Players in a player file of `bytes` bytes: the length over the block (700 bytes, or 300 in
// the older format), rounded; a file that ends after the used part of its last block keeps its
// last player. Not limited to 75.
long PlayersInPlayerFile(std::uint64_t bytes, bool new_format);

// Loads team `TeamNumber` into slot `TeamSlot`.
void LoadTeam();
// While one lives, LoadTeam reads the team, miscellany and coach records through files opened
// once (a game loads both its teams); they are closed when the outermost one ends. Nothing may
// write those files meanwhile.
class TeamRecordFilesKept {
 public:
  TeamRecordFilesKept();
  ~TeamRecordFilesKept();
  TeamRecordFilesKept(const TeamRecordFilesKept&) = delete;
  TeamRecordFilesKept& operator=(const TeamRecordFilesKept&) = delete;

 private:
  bool owner_;
};
// Writes slot `TeamSlot` back as team `TeamNumber`; nothing when `TeamNumber` is 0.
void SaveTeam();
// Rebuilds the slot's lineups and special-team roles from the players' stored places and marks.
void ResetTeamGameStats();
// The same routine under the name the game set-up screens and the roster screen use.
inline void RebuildTeamLineups() {
  ResetTeamGameStats();
}
// Splits every player's full name of the slot into `PlayerShortNames` and `PlayerFirstNames`.
void SplitPlayerNames();

// Steps of LoadTeam, exposed for the screens and tools that repeat them.
void ClearTeamGameCounters();
void RepairTeamRecord();
void RepairPlayerStatistics();
void LoadPlayerTexts();
void LoadPlayerFlags();

// True when the last four characters of the trimmed, upper-cased name are a picture extension
// and the name stays inside its folder.
bool IsPictureName(std::string_view name);

}  // namespace zentor
