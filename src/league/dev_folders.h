// The developer tools' folders and the helpers the tools share. The tools read and write league
// folders other than the active one (earlier seasons, the projection league, the conversion
// league), so each switch of the league folder is undone when the tool ends, however it ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/team_records.h"

namespace zentor {

// The folders the developer tools work on, chosen by the developer and kept in the program
// folder. Empty until chosen.
struct DevFolders {
  std::string pool;        // holds the pool of earlier-season players
  std::string seasons[3];  // three earlier-season leagues, oldest first
  std::string projection;  // the league the projection is built in
  std::string rosters;     // the roster text files, "<team name>.txt"
  std::string conversion;  // the league the statistics conversion builds (holds its text file)
};

inline constexpr std::string_view kDevFoldersFile = "DEVFOLDERS.TXT";

// The folders last chosen (all empty when none were kept or the file cannot be read).
DevFolders LoadDevFolders();
// Keeps them; false when the file could not be written.
bool SaveDevFolders(const DevFolders& folders);

// Makes `folder` the league folder for the length of a scope; the previous league folder and its
// team list come back when the scope ends.
class LeagueFolderSwitch {
 public:
  explicit LeagueFolderSwitch(const std::string& folder);
  ~LeagueFolderSwitch();
  LeagueFolderSwitch(const LeagueFolderSwitch&) = delete;
  LeagueFolderSwitch& operator=(const LeagueFolderSwitch&) = delete;
  // Points the league folder at another folder inside the same scope.
  void To(const std::string& folder);

 private:
  std::string previous_;
};

// Empty when `folder` names an existing folder, else the message naming `what`.
std::string CheckDevFolder(const std::string& folder, std::string_view what);

// Every statistic of a statistics record in record order, as a whole-number field: games, the
// season year, the injury figure and the draft values are not statistics and are left out.
struct StatField {
  Byte* byte = nullptr;
  Integer* integer = nullptr;
  long Get() const { return byte ? *byte : *integer; }
  // Stored within the field's range.
  void Set(long value) const;
};
void ForEachStatistic(PlayerStatsRecord& stats,
                      const std::function<void(std::size_t index, StatField field)>& f);
// The number of statistics ForEachStatistic visits.
std::size_t StatisticCount();

// Empties the players of team slot 1 with their lineup places and kicking and returning roles.
void ClearSlot1Players();
// Empties team slot 1 whole: team, miscellany and coach records and every player.
void ClearTeamSlot1();

// The full name's surname (before the comma) and first name (after it), trimmed.
std::string SurnameOf(std::string_view full_name);
std::string FirstNameOf(std::string_view full_name);

}  // namespace zentor
