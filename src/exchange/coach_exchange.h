// Coach files (.COA): one team's computer-coach record and its coaching (usage levels, status,
// platoon places, depth chart, special-team roles) carried to another copy of the same league.
// Record 1 (2,500 bytes) is the coach record with the team number in its last byte and the
// password left out (its bytes zeroed); record 2 is the 1,685-byte team block, one byte an entry,
// players by roster place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/team_records.h"

namespace zentor {

inline constexpr std::size_t kCoachBlockLength = 1685;
inline constexpr std::size_t kCoachFileLength = kCoachRecordLength + kCoachBlockLength;

// "<city> Coach.COA".
std::string CoachFileName(const std::string& city);

struct CoachExchangeResult {
  bool ok = false;
  std::string error;                         // in words for a message box
  std::vector<std::filesystem::path> files;  // written
};
// Writes a coach file for each team into the folder, in the order given (two teams of one city
// share a name: the later replaces the earlier). Loads each team into slot 1.
CoachExchangeResult ExportCoaches(const std::vector<long>& teams, const std::filesystem::path& folder);

struct CoachFileContents {
  long team = 0;  // 0 when the file is refused
  CoachRecord coach;
  std::vector<std::uint8_t> block;
  std::string error;
};
// Reads a coach file; refuses a file of the wrong size or one that names a team number outside
// 1..192 or not in this league.
CoachFileContents ReadCoachFile(const std::filesystem::path& file);

// Applies the file to its team: loads it into slot 1, takes the coaching for players
// 1..RosterSize and the special-team roles from the block and the coach program from the
// record (the team keeps its own password), rebuilds the lineups and saves the team. False,
// with nothing changed, when the team's coach password was not given.
bool ImportCoach(const CoachFileContents& contents);

// Asks for the coach password of the team in slot 1 and says whether it was given. The team
// screens install it; while none is installed, a team whose coach has a password takes no import.
void SetCoachPasswordCheck(std::function<bool()> check);
// True when the team in slot 1 has no coach password, or when the installed check passes.
bool CoachImportAllowed();

}  // namespace zentor
