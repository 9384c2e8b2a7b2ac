#include "teams/team_moves.h"

#include <algorithm>

#include "game/game_setup.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/settings_records.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kTeams = 192;
constexpr long kMaxPlayers = 75;
constexpr long kPlatoons = 7;
constexpr long kBlockRecords = 7;
constexpr long kOldBlockRecords = 3;

bool IsLocation(long team) {
  return team >= 1 && team <= kTeams;
}

bool LocationEmpty(long team) {
  return Trim(State().tables.TeamNames[team]).empty();
}

// Runs a save routine and tells whether it reported no problem.
template <class F>
bool SavedCleanly(F&& save) {
  const std::size_t before = PendingFileProblems().size();
  save();
  return PendingFileProblems().size() == before;
}

// The player's marks of every team assignment, cleared: he joins his new team with none.
void ClearAssignmentMarks(PlayerBioRecord& bio) {
  for (long k = 1; k <= kPlatoons; ++k) {
    bio.OffensePlatoonPositions[k] = 0;
    bio.DefensePlatoonPositions[k] = 0;
  }
  bio.KickReturnerMark = bio.PuntReturnerMark = bio.KickerMark = bio.PunterMark = 0;
  bio.KickoffKickerMark = bio.SnapperMark = bio.HolderMark = bio.CoverageMark = 0;
}

// Takes player `p` out of every lineup, role and depth chart of `slot`. The roles are emptied
// wherever they name him, so an assignment made since the team was loaded goes too.
void TakeOutOfAssignments(long slot, long p) {
  auto& s = State().slots;
  ClearAssignmentMarks(s.PlayerBio(p, slot));
  for (auto* role : {&s.SpecialSlot1, &s.SpecialSlot2, &s.SpecialSlot3, &s.SpecialSlot4, &s.SpecialSlot5,
                     &s.SpecialSlot6}) {
    if ((*role)[slot] == p) (*role)[slot] = 0;
  }
  for (long i = 1; i <= 3; ++i) {
    if (s.ReturnerSlots(slot, i) == p) s.ReturnerSlots(slot, i) = 0;
  }
  for (long i = 1; i <= 2; ++i) {
    if (s.SpecialPlayers(slot, i) == p) s.SpecialPlayers(slot, i) = 0;
  }
  for (long k = 1; k <= kPlatoons; ++k) {
    for (long j = 1; j <= 11; ++j) {
      if (s.OffenseLineups(slot, j, k) == p) s.OffenseLineups(slot, j, k) = 0;
      if (s.DefenseLineups(slot, j, k) == p) s.DefenseLineups(slot, j, k) = 0;
    }
    s.OffensePlatoonFlags(p, slot, k) = 0;
    s.DefensePlatoonFlags(p, slot, k) = 0;
  }
  for (long r = 1; r <= 5; ++r) s.PlayerDepthRec(p, slot).DepthRanks[r] = 0;
}

// Copies player `p` of slot 1 into place `v` of slot 2, as he joins team `to`.
void CopyIntoDestination(long p, long v, long to) {
  auto& s = State().slots;
  s.PlayerBio(v, 2) = s.PlayerBio(p, 1);
  ClearAssignmentMarks(s.PlayerBio(v, 2));
  s.PlayerBio(v, 2).TeamByte = ClampByte(to);
  for (long set = 1; set <= 2; ++set) s.PlayerStats(v, 2, set) = s.PlayerStats(p, 1, set);
  s.PlayerAnalysisA(v, 2, 2) = s.PlayerAnalysisA(p, 1, 2);
  s.PlayerAnalysisB(v, 2, 2) = s.PlayerAnalysisB(p, 1, 2);
  s.PlayerPhotoRec(v, 2) = s.PlayerPhotoRec(p, 1);
  s.PlayerDepthRec(v, 2) = s.PlayerDepthRec(p, 1);
  for (long r = 1; r <= 5; ++r) s.PlayerDepthRec(v, 2).DepthRanks[r] = 0;
}

// Writes the player now in place `v` of slot 2 into team `to`'s player file. A file in the
// seven-record layout takes his block in place; an older file is rewritten whole in that
// layout (the team is saved from slot 2), since a seven-record block cannot sit in it.
bool WriteDestination(long v, long to) {
  auto& st = State();
  auto& s = st.slots;
  if (s.TeamRec[2].FormatYear != kPlayerFileFormatYear) {
    if (v > s.RosterSize[2]) s.RosterSize[2] = static_cast<Byte>(v);
    st.sel.TeamSlot = 2;
    st.sel.TeamNumber = to;
    return SavedCleanly(SaveTeam);
  }
  RecordFile file(PlayerFilePath(to), kPlayerRecordLength);
  const long first = kBlockRecords * (v - 1) + 1;
  // The bio record last: until it is written the place is still an empty one.
  return file.ok() && file.Write(first + 1, s.PlayerStats(v, 2, 1)) &&
         file.Write(first + 2, s.PlayerStats(v, 2, 2)) && file.Write(first + 3, s.PlayerAnalysisA(v, 2, 2)) &&
         file.Write(first + 4, s.PlayerAnalysisB(v, 2, 2)) && file.Write(first + 5, s.PlayerPhotoRec(v, 2)) &&
         file.Write(first + 6, s.PlayerDepthRec(v, 2)) && file.Write(first, s.PlayerBio(v, 2));
}

// Leaves place `p` of team `from`'s player file empty (its TeamByte 0), as the next roster save
// would. Only the one byte's record changes; a place the file does not hold stays as it is.
bool EmptySourcePlace(long from, long p) {
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  const bool new_format = teams.ok() && teams.Read<TeamRecord>(from).FormatYear == kPlayerFileFormatYear;
  RecordFile players(PlayerFilePath(from), kPlayerRecordLength, false);
  if (!players.ok() || p > PlayersInPlayerFile(players.ByteLength(), new_format)) return true;
  const long n = (new_format ? kBlockRecords : kOldBlockRecords) * (p - 1) + 1;
  PlayerBioRecord bio = players.Read<PlayerBioRecord>(n);
  if (bio.TeamByte != from) return true;
  bio.TeamByte = 0;
  return players.Write(n, bio);
}

}  // namespace

std::vector<long> DivisionLocations(long division) {
  if (division < 1 || division > 18) return {};
  return division <= kTeamGrids ? TeamGridTeams(0, division) : TeamGridTeams(1, division - kTeamGrids);
}

long VacantPlace(long slot) {
  auto& s = State().slots;
  const long roster = std::min<long>(s.RosterSize[slot], kMaxPlayers);
  for (long p = 1; p <= roster; ++p) {
    const Byte team = s.PlayerBio(p, slot).TeamByte;
    if (team == 0 || team == 255) return p;
  }
  return roster < kMaxPlayers ? roster + 1 : 0;
}

TradeOutcome TradePlayer(long player, long to) {
  auto& st = State();
  auto& sel = st.sel;
  const long from = sel.SlotTeam[1];
  auto back_to_source = [&] {
    sel.TeamNumber = from;
    sel.TeamSlot = 1;
  };
  if (!IsLocation(to) || !IsLocation(from) || to == from || player < 1 || player > kMaxPlayers) {
    return TradeOutcome::kNotWritten;
  }
  st.teams.TradePlayerNo = player;

  sel.TeamNumber = to;
  sel.TeamSlot = 2;
  LoadTeam();
  const long v = VacantPlace(2);
  if (v == 0) {
    back_to_source();
    return TradeOutcome::kTeamFull;
  }
  CopyIntoDestination(player, v, to);

  // Both player files change in one league change: the player lands on the destination and
  // leaves the source together, or neither file changes.
  LeagueChange change;
  const bool written = WriteDestination(v, to) && EmptySourcePlace(from, player);
  back_to_source();
  if (!written) {
    change.Abandon();
    return TradeOutcome::kNotWritten;
  }
  if (!change.Commit()) return TradeOutcome::kNotWritten;

  TakeOutOfAssignments(1, player);
  st.slots.PlayerBio(player, 1).TeamByte = 255;
  return TradeOutcome::kTraded;
}

bool RelocateTeam(long from, long to) {
  auto& st = State();
  auto& sel = st.sel;
  auto& names = st.tables.TeamNames;
  if (!IsLocation(from) || !IsLocation(to) || LocationEmpty(from) || !LocationEmpty(to)) return false;

  LoadSchedule();
  st.teams.MovedTeamNumber = from;
  const std::string name = names[from];
  sel.TeamSlot = 1;
  sel.TeamNumber = from;
  LoadTeam();

  sel.TeamNumber = to;
  for (long p = 1; p <= kMaxPlayers; ++p) {
    Byte& team = st.slots.PlayerBio(p, 1).TeamByte;
    team = team == from ? ClampByte(to) : 255;
  }
  // The team under its new number, the team list and the schedule land as one change: a
  // league never holds the team at both locations or at neither.
  LeagueChange change;
  const bool saved = SavedCleanly(SaveTeam);
  sel.TeamNumber = from;
  if (!saved) {
    change.Abandon();
    return false;
  }

  const auto old_names = names;
  const auto old_games = st.tables.ScheduleGames;
  names[to] = name;
  names[from] = " ";
  auto& games = st.tables.ScheduleGames;
  for (long g = 1; g <= st.tables.ScheduleCount; ++g) {
    if (games[g].VisitorTeam == from) games[g].VisitorTeam = ClampByte(to);
    if (games[g].HomeTeam == from) games[g].HomeTeam = ClampByte(to);
  }
  const bool landed = SavedCleanly(SaveTeamList) && SavedCleanly(SaveSchedule) && change.Commit();
  if (!landed) {
    change.Abandon();
    names = old_names;
    st.tables.ScheduleGames = old_games;
    return false;
  }
  LoadTeamList();
  LoadSchedule();
  return true;
}

std::vector<std::pair<long, std::string>> TeamsOfFolder(const fs::path& folder) {
  std::vector<std::pair<long, std::string>> teams;
  RecordFile file(folder / kTeamListFile, kTeamListRecordLength, false);
  if (!file.ok()) return teams;
  for (long n = 1; n <= kTeams; ++n) {
    const std::string name = Trim(file.Read<TeamListRecord>(n).Name.str());
    if (!name.empty()) teams.emplace_back(n, name);
  }
  return teams;
}

bool ImportTeam(const fs::path& folder, long source, long target, const std::string& name) {
  auto& st = State();
  auto& sel = st.sel;
  if (!IsLocation(source) || !IsLocation(target) || !LocationEmpty(target)) return false;

  const std::string active = sel.LeagueFolder;
  sel.TeamSlot = 1;
  sel.TeamNumber = source;
  sel.LeagueFolder = folder.string();
  LoadTeam();
  sel.LeagueFolder = active;

  for (long p = 1; p <= kMaxPlayers; ++p) {
    Byte& team = st.slots.PlayerBio(p, 1).TeamByte;
    team = team == source ? ClampByte(target) : 255;
  }
  sel.TeamNumber = target;
  // The team's files and its name in the list land together.
  LeagueChange change;
  if (!SavedCleanly(SaveTeam)) {
    change.Abandon();
    return false;
  }
  LoadTeamList();
  st.tables.TeamNames[target] = name;
  if (!SavedCleanly(SaveTeamList) || !change.Commit()) {
    change.Abandon();
    LoadTeamList();
    return false;
  }
  return true;
}

}  // namespace zentor
