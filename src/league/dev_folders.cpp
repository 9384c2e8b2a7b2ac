/*
 * Keeps the tools' folder choices in a delimited text file and gives the tools common ways to
 * switch the league folder, walk a statistics record and empty team slot 1. The switch and the
 * clearing work on the shared league state, so a team in slot 1 that has not been saved is lost
 * when the slot is cleared. The statistics walk hands out pointers into the caller's record under
 * an index that means the same statistic in every record, so callers can add up several records by
 * index.
 */
#include "league/dev_folders.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "model/arith.h"
#include "model/delimited_text.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// The folder fields in the order the file keeps them.
std::vector<std::string*> FolderFields(DevFolders& f) {
  // Loading and saving both follow this order, so a change here makes files already kept load into
  // the wrong fields. The pointers lead into f and are good only while it lives.
  return {&f.pool, &f.seasons[0], &f.seasons[1], &f.seasons[2], &f.projection, &f.rosters, &f.conversion};
}

// Collects the whole-number fields of a statistics record in record order.
struct StatCollector {
  std::vector<StatField> fields;
  void operator()(Byte& v) { fields.push_back({&v, nullptr}); }
  void operator()(Integer& v) { fields.push_back({nullptr, &v}); }
  template <class T, class... D>
  void operator()(VbArray<T, D...>& a) {
    for (T& v : a) (*this)(v);
  }
};

}  // namespace

DevFolders LoadDevFolders() {
  DevFolders folders;
  const auto bytes = ReadWholeFile(ProgramFile(kDevFoldersFile));
  const auto items = Flatten(ReadDelimitedLines(std::string(bytes.begin(), bytes.end())));
  const auto fields = FolderFields(folders);
  // A short file leaves the remaining folders empty, and surplus items are ignored.
  for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i) *fields[i] = items[i].text;
  return folders;
}

bool SaveDevFolders(const DevFolders& folders) {
  // FolderFields hands out writable pointers, so it is given a copy of the constant argument.
  DevFolders copy = folders;
  std::string text;
  for (std::string* field : FolderFields(copy)) text += DelimitedLine().Text(*field).str();
  return WriteFileAtomically(ProgramFile(kDevFoldersFile), text);
}

// The old folder is stored before To overwrites it. The team list is not loaded here: a caller
// that needs the new folder's list loads it after the switch.
LeagueFolderSwitch::LeagueFolderSwitch(const std::string& folder) : previous_(State().sel.LeagueFolder) {
  To(folder);
}

LeagueFolderSwitch::~LeagueFolderSwitch() {
  // The folder goes back first, because the team list is then loaded from it.
  State().sel.LeagueFolder = previous_;
  LoadTeamList();
}

void LeagueFolderSwitch::To(const std::string& folder) {
  State().sel.LeagueFolder = folder;
}

std::string CheckDevFolder(const std::string& folder, std::string_view what) {
  std::error_code ec;
  if (Trim(folder).empty()) return "Choose the " + std::string(what) + ".";
  // With the error code passed in, a path that cannot be examined counts as missing instead of
  // throwing.
  if (!fs::is_directory(folder, ec)) return "The " + std::string(what) + " " + folder + " does not exist.";
  return {};
}

void StatField::Set(long value) const {
  if (byte)
    *byte = ClampByte(value);
  else
    *integer = ClampInteger(value);
}

void ForEachStatistic(PlayerStatsRecord& stats, const std::function<void(std::size_t, StatField)>& f) {
  StatCollector all;
  PlayerStatsRecord::Fields(all, stats);
  // Fields are left out by their address in this very record, so the set is built anew on each
  // call.
  const std::set<const void*> skipped = {&stats.GamesPlayed,    &stats.GameInjuryGames, &stats.StatsYear,
                                         &stats.DraftValues[1], &stats.DraftValues[2],  &stats.DraftValues[3],
                                         &stats.Reserved99};
  std::size_t index = 0;
  for (const StatField& field : all.fields) {
    const void* at =
        field.byte ? static_cast<const void*>(field.byte) : static_cast<const void*>(field.integer);
    if (skipped.count(at)) continue;
    f(index++, field);
  }
}

std::size_t StatisticCount() {
  // Counting on an empty record through the same walk keeps the count equal to the indexes callers
  // receive.
  PlayerStatsRecord r;
  std::size_t n = 0;
  ForEachStatistic(r, [&n](std::size_t, StatField) { ++n; });
  return n;
}

void ClearTeamSlot1() {
  auto& s = State().slots;
  s.TeamRec[1] = TeamRecord{};
  s.TeamMiscRec[1] = TeamMiscRecord{};
  s.CoachRec[1] = CoachRecord{};
  ClearSlot1Players();
}

void ClearSlot1Players() {
  auto& s = State().slots;
  s.RosterSize[1] = 0;
  // Saving a team takes the players' places and roles from these.
  for (long p = 0; p <= 75; ++p) {
    for (long k = 1; k <= 7; ++k) s.OffensePlatoonFlags(p, 1, k) = s.DefensePlatoonFlags(p, 1, k) = 0;
  }
  for (long k = 0; k <= 3; ++k) s.ReturnerSlots(1, k) = 0;
  s.SpecialSlot1[1] = s.SpecialSlot2[1] = s.SpecialSlot3[1] = 0;
  s.SpecialSlot4[1] = s.SpecialSlot5[1] = s.SpecialSlot6[1] = 0;
  for (long p = 0; p <= 76; ++p) {
    s.PlayerBio(p, 1) = PlayerBioRecord{};
    for (long set = 1; set <= 3; ++set) s.PlayerStats(p, 1, set) = PlayerStatsRecord{};
    for (long set = 2; set <= 3; ++set) {
      s.PlayerAnalysisA(p, 1, set) = PlayerAnalysisARecord{};
      s.PlayerAnalysisB(p, 1, set) = PlayerAnalysisBRecord{};
      s.PlayerFlagsRec(p, 1, set) = PlayerFlagsRecord{};
    }
    s.PlayerPhotoRec(p, 1) = PlayerPhotoRecord{};
    s.PlayerDepthRec(p, 1) = PlayerDepthRecord{};
    s.PlayerTextRec(p, 1) = PlayerTextRecord{};
  }
}

std::string SurnameOf(std::string_view full_name) {
  // Without a comma the search gives npos and substr takes the whole text, so a one-part name is
  // all surname and its first name is empty.
  const auto comma = full_name.find(',');
  return Trim(full_name.substr(0, comma));
}

std::string FirstNameOf(std::string_view full_name) {
  const auto comma = full_name.find(',');
  return comma == std::string_view::npos ? std::string() : Trim(full_name.substr(comma + 1));
}

}  // namespace zentor
