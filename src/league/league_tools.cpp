/*
 * Applies league-wide resets and roster changes by bringing the named teams one after another into
 * slot 1 of the shared state, altering the arrays there and saving them back. The work on a team
 * is passed to one loop as a callback, which must do its own saving. Data that belongs to no
 * single roster, such as scores, schedule, free agents and draft files, is handled directly before
 * or after that loop. The larger operations open a LeagueChange before their first edit and commit
 * it after the last. Routines called without arguments take their team or player from the
 * selection fields, so these must be set before the call.
 */
#include "league/league_tools.h"

#include <algorithm>
#include <system_error>

#include "coach/coach_depth.h"
#include "coach/default_programs.h"
#include "coach/lineups.h"
#include "engine/record_book.h"
#include "game/saved_game_file.h"
#include "league/main_menu_logic.h"
#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/salary_value.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// Teams below this size are passed over by the coach and lineup resets and keep what they have: 29
// players is skipped, 30 is worked on.
constexpr long kSmallestFullRoster = 30;

// Loads every listed team into slot 1 in turn and hands it to `work`.
template <class Work>
void ForEachTeam(Work&& work) {
  // The selection is set again on each round, directly before LoadTeam, which takes no arguments.
  // A callback that returns before SaveTeam leaves that team's files as they were. The previous
  // selection is not put back afterwards.
  auto& st = State();
  for (long team = 1; team <= 192; ++team) {
    if (Trim(st.tables.TeamNames[team]).empty()) continue;
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    work();
  }
}

}  // namespace

void RESETCOACHES() {
  ForEachTeam([] {
    if (State().slots.RosterSize[1] < kSmallestFullRoster) return;
    BuildOffenseProgram();
    BuildDefenseProgram();
    SaveTeam();
  });
}

// Unlike the coach and lineup resets there is no roster-size test here, so small teams are rebuilt
// too.
void ResetDepthCharts() {
  ForEachTeam([] {
    BuildCoachDepth();
    SaveTeam();
  });
}

void RESETAUTOFILL() {
  ForEachTeam([] {
    auto& s = State().slots;
    if (s.RosterSize[1] < kSmallestFullRoster) return;
    // Runs over places 1 to 75 rather than up to the roster size, so marks left in unused places
    // go as well.
    for (long p = 1; p <= 75; ++p) {
      PlayerBioRecord& bio = s.PlayerBio(p, 1);
      bio.OffensePlatoonPositions.clear();
      bio.DefensePlatoonPositions.clear();
      bio.KickoffKickerMark = 0;
      bio.KickReturnerMark = 0;
      bio.PuntReturnerMark = 0;
      bio.PunterMark = 0;
      bio.KickerMark = 0;
      for (long k = 1; k <= 7; ++k) s.OffensePlatoonFlags(p, 1, k) = s.DefensePlatoonFlags(p, 1, k) = 0;
    }
    for (long k = 1; k <= 7; ++k) {
      for (long j = 1; j <= 11; ++j) s.OffenseLineups(1, j, k) = s.DefenseLineups(1, j, k) = 0;
    }
    // The lineups, special places and returner places must be empty before FillTeamLineups runs,
    // so that no earlier choice is left among the new ones.
    s.SpecialSlot1[1] = s.SpecialSlot2[1] = s.SpecialSlot3[1] = s.SpecialSlot4[1] = 0;
    for (long i = 1; i <= 3; ++i) s.ReturnerSlots(1, i) = 0;
    FillTeamLineups();
    SaveTeam();
  });
}

// ---------------------------------------------------------------- statistics

namespace {

// Turns the size of the scores file into a number of games; 800 bytes stand for 10 games.
constexpr std::uint64_t kScoreBytesPerGame = 80;
// A free agent takes seven consecutive records, in the order ReleasePlayers writes them.
constexpr std::size_t kAgentBlockBytes = 7 * kPlayerRecordLength;

// A missing file is simply passed over, and so is one whose existence cannot be determined,
// because exists() then returns false. The removal goes through the journal rather than straight
// to the file system.
void RemoveLeagueFile(std::string_view name) {
  std::error_code ec;
  const fs::path path = LeagueFile(name);
  if (fs::exists(path, ec)) JournalRemove(path);
}

// Record 1 of the blank statistics file; a missing or short file reads as zeros.
std::vector<std::uint8_t> BlankStatsBytes() {
  std::vector<std::uint8_t> bytes(kPlayerRecordLength, 0);
  std::error_code ec;
  if (!fs::exists(ProgramFile(kBlankStatsFile), ec)) return bytes;
  RecordFile file(ProgramFile(kBlankStatsFile), kPlayerRecordLength, false);
  if (file.ok()) bytes = file.ReadBytes(1);
  return bytes;
}

// The team-miscellany record with its statistics and won-lost records at zero; colours,
// pictures, fight song and the reserved fields stay.
TeamMiscRecord WithoutStatistics(const TeamMiscRecord& old) {
  // Starts from a default record and copies back what must survive. A field not named here is
  // therefore reset, and a new field that should outlive a statistics reset needs its own line.
  TeamMiscRecord r;
  r.HomeFore = old.HomeFore;
  r.HomeBack = old.HomeBack;
  r.RoadFore = old.RoadFore;
  r.RoadBack = old.RoadBack;
  r.LogoFile = old.LogoFile;
  r.MiscInitialised = old.MiscInitialised;
  r.Reserved179 = old.Reserved179;
  r.HomeParkConverted = old.HomeParkConverted;
  r.Reserved327 = old.Reserved327;
  r.Reserved499 = old.Reserved499;
  r.FightSong = old.FightSong;
  r.ReservedByteTallies = old.ReservedByteTallies;
  r.Reserved663 = old.Reserved663;
  r.MiscFormat = old.MiscFormat;
  r.GamePlayerListA = old.GamePlayerListA;
  r.GamePlayerListB = old.GamePlayerListB;
  r.EndZoneImages = old.EndZoneImages;
  r.FieldImages = old.FieldImages;
  r.ImagesInitialised = old.ImagesInitialised;
  r.VerticalEndZoneImage = old.VerticalEndZoneImage;
  return r;
}

// A name of blanks counts as no team, the same test ForEachTeam makes.
bool Named(long team) {
  return !Trim(State().tables.TeamNames[team]).empty();
}

// Clears the draft state and picks 1 to 75 in memory; the callers remove the draft files
// themselves.
void ClearDraftOrder() {
  auto& t = State().tables;
  t.DraftRec = DraftStateRecord{};
  for (long i = 1; i <= 75; ++i) t.DraftPicks[i] = DraftPickRecord{};
}

}  // namespace

void ResetStats() {
  LeagueChange change;
  auto& st = State();
  RemoveLeagueFile(kPlayoffsFile);

  const std::vector<std::uint8_t> blank = BlankStatsBytes();
  // The same blank bytes are read in three layouts, so one record serves the statistics and both
  // analysis tables.
  const auto blank_stats = Unpacked<PlayerStatsRecord>(blank);
  const auto blank_a = Unpacked<PlayerAnalysisARecord>(blank);
  const auto blank_b = Unpacked<PlayerAnalysisBRecord>(blank);
  ForEachTeam([&] {
    auto& s = st.slots;
    for (long p = 1; p <= s.RosterSize[1]; ++p) {
      // Index 2 is the simulated season. The real-life statistics under index 1 are not touched.
      s.PlayerStats(p, 1, 2) = blank_stats;
      s.PlayerAnalysisA(p, 1, 2) = blank_a;
      s.PlayerAnalysisB(p, 1, 2) = blank_b;
    }
    SaveTeam();
  });

  {
    // This pass edits the records in the files directly and comes after the team loop, so its
    // zeros are written later than anything SaveTeam wrote.
    RecordFile misc(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength);
    RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
    for (long team = 1; team <= 192; ++team) {
      if (!Named(team)) continue;
      misc.Write(team, WithoutStatistics(misc.Read<TeamMiscRecord>(team)));
      TeamRecord t = teams.Read<TeamRecord>(team);
      t.Wins = t.Losses = t.Ties = 0;
      t.ReservedCounter = 0;
      for (long i = 1; i <= 80; ++i) t.SeasonTotals[i] = 0;
      teams.Write(team, t);
    }
  }

  // The count comes from the size of the scores file, so the box scores must be dealt with before
  // that file is removed below.
  const long games = RecordCountOf(FileSize(LeagueFile(kScoresFile)), kScoreBytesPerGame);
  for (long game = 1; game <= games; ++game) {
    const fs::path box = GameFilePath(GameBoxFile(game));
    // An empty path is skipped, and a box file of 10 bytes or less is left in place.
    if (!box.empty() && FileSize(box) > 10) JournalRemove(box);
  }
  for (std::string_view name : {kSeasonLogFile, kScoresFile, kBigGamesFile, kTickerFile, kTeamFlagsFile}) {
    RemoveLeagueFile(name);
  }
  for (long slot = 0; slot <= 2; ++slot) {
    for (long p = 0; p <= 76; ++p) {
      for (long set = 2; set <= 3; ++set) st.slots.PlayerFlagsRec(p, slot, set) = {};
    }
  }

  LoadSchedule();
  auto& t = st.tables;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    ScheduleRecord& game = t.ScheduleGames[g];
    // Games with status "E" keep it; any other status becomes "U". Text 4 is missing from the list
    // below and keeps its value.
    if (game.GameStatus.str() != "E") game.GameStatus = "U";
    game.ResultScore = "";
    for (long k : {1, 2, 3, 5}) game.GameTexts[k] = "";
  }
  SaveSchedule();
  change.Commit();
}

void RESETRECORDS() {
  LoadRecords();
  auto& records = State().tables.LeagueRecords;
  for (long i = 1; i <= 200; ++i) records[i] = RecordBookEntry{};
  SaveRecords();
}

void WEEKSOFF(long weeks) {
  // The limit of 255 is the largest value a byte can hold, and a negative number counts as 0. With
  // 0 the injuries stay as they are, but the 1955 minimums are still applied.
  const long n = std::clamp<long>(weeks, 0, 255);
  LeagueChange change;
  ForEachTeam([n] {
    auto& s = State().slots;
    const bool year1955 = s.TeamRec[1].BaseYear == 1955;
    for (long p = 1; p <= s.RosterSize[1]; ++p) {
      PlayerBioRecord& bio = s.PlayerBio(p, 1);
      // Compared before subtracting, because a negative result would wrap in the byte. With n = 3,
      // 5 games become 2 and 2 games become 0.
      bio.InjuryGames = bio.InjuryGames < n ? 0 : static_cast<Byte>(bio.InjuryGames - n);
      if (!year1955) continue;
      const std::string code = Trim(bio.DefPositionCode.str());
      // Raises a rating to the floor and never lowers it: a "DL" with run defense 1 and pass rush
      // 4 ends with 2 and 4.
      auto at_least = [](Byte& rating, Byte floor) { rating = std::max(rating, floor); };
      if (code == "DL" || code == "DT" || code == "DE") {
        at_least(bio.RunDefense, 2);
        at_least(bio.PassRush, 1);
      } else if (code == "LB" || code == "OLB" || code == "ILB") {
        at_least(bio.RunDefense, 2);
        at_least(bio.PassDefense, 1);
      } else if (code == "S" || code == "CB" || code == "DB") {
        at_least(bio.PassDefense, 3);
      }
    }
    SaveTeam();
  });
  change.Commit();
}

// ---------------------------------------------------------------- rosters

void ResetSalary() {
  LeagueChange change;
  auto& st = State();
  ForEachTeam([&st] {
    for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
      // Places with team byte 0 get no new salary, though the team is still saved.
      if (st.slots.PlayerBio(p, 1).TeamByte == 0) continue;
      st.sel.TeamSlot = 1;
      st.sel.LoopIndex = p;
      ComputePlayerSalary();
    }
    SaveTeam();
  });
  const std::uint64_t bytes = FileSize(LeagueFile(kAgentsFile));
  // Adding 0.9 before cutting off the fraction counts a last block that is only partly there: 3
  // blocks give 3, 3.2 blocks give 4.
  const long agents = static_cast<long>(Int(static_cast<double>(bytes) / kAgentBlockBytes + 0.9));
  RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength, false);
  for (long i = 1; i <= agents && file.ok(); ++i) {
    // Agent i begins at record (i - 1) * 7 + 1, so agents 1, 2 and 3 begin at 1, 8 and 15. A
    // salary already present is kept.
    if (file.Read<PlayerBioRecord>((i - 1) * 7 + 1).Salary != 0) continue;
    st.sel.LoopIndex = i;
    ResetAgentSalary();
  }
  change.Commit();
}

void ResetAgentSalary() {
  auto& st = State();
  const long agent = st.sel.LoopIndex;
  if (agent < 1) return;
  RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength, false);
  if (!file.ok()) return;
  const long first = (agent - 1) * 7 + 1;
  // The agent sits in the spare place 76 of slot 1 while the salary routine rates him, so the
  // era is that of the team in slot 1.
  constexpr long kSparePlace = 76;
  auto& s = st.slots;
  // Both borrowed records are copied first and put back after the rating, so the caller finds
  // place 76 unchanged.
  const PlayerBioRecord kept_bio = s.PlayerBio(kSparePlace, 1);
  const PlayerStatsRecord kept_stats = s.PlayerStats(kSparePlace, 1, 1);
  s.PlayerBio(kSparePlace, 1) = file.Read<PlayerBioRecord>(first);
  s.PlayerStats(kSparePlace, 1, 1) = file.Read<PlayerStatsRecord>(first + 1);
  const long slot = st.sel.TeamSlot;
  st.sel.TeamSlot = 1;
  st.sel.LoopIndex = kSparePlace;
  ComputePlayerSalary();
  // The result must be taken out before the spare place is restored, which would overwrite it.
  const PlayerBioRecord rated = s.PlayerBio(kSparePlace, 1);
  s.PlayerBio(kSparePlace, 1) = kept_bio;
  s.PlayerStats(kSparePlace, 1, 1) = kept_stats;
  st.sel.TeamSlot = slot;
  // ResetSalary counts on the agent's number, not the spare place, being selected again.
  st.sel.LoopIndex = agent;
  file.Write(first, rated);
}

void RESETACTIVE() {
  LeagueChange change;
  ForEachTeam([] {
    auto& s = State().slots;
    for (long p = 1; p <= s.RosterSize[1]; ++p) s.PlayerBio(p, 1).InactiveMark = 0;
    SaveTeam();
  });
  change.Commit();
}

void RESETUSAGE() {
  LeagueChange change;
  ForEachTeam([] {
    auto& s = State().slots;
    for (long p = 1; p <= s.RosterSize[1]; ++p) {
      PlayerBioRecord& bio = s.PlayerBio(p, 1);
      bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
    }
    SaveTeam();
  });
  change.Commit();
}

// ---------------------------------------------------------------- draft tasks

void ReleasePlayers() {
  auto& st = State();
  LeagueChange change;
  // Writes the blank record that ResetStats later reads through BlankStatsBytes.
  RecordFile(ProgramFile(kBlankStatsFile), kPlayerRecordLength).Write(1, PlayerStatsRecord{});
  RemoveLeagueFile(kDraftStateRecordFile);
  RemoveLeagueFile(kDraftPicksFile);
  ClearDraftOrder();
  LoadTeamList();
  ForEachTeam([&st] {
    auto& s = st.slots;
    const long team = st.sel.TeamNumber;
    RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
    // The number of agents is taken from the file again for each team, so its players follow those
    // of the team before. Adding 0.5 rounds to the nearest whole block.
    long count = static_cast<long>(Int(static_cast<double>(agents.ByteLength()) / kAgentBlockBytes + 0.5));
    for (long p = 1; p <= s.RosterSize[1]; ++p) {
      PlayerBioRecord bio = s.PlayerBio(p, 1);
      // A player whose team byte names another team is not copied, while the roster count below
      // goes to zero either way.
      if (bio.TeamByte != team) continue;
      bio.TeamByte = 255;
      bio.OffensePlatoonPositions.clear();
      bio.DefensePlatoonPositions.clear();
      bio.KickReturnerMark = bio.PuntReturnerMark = bio.PunterMark = bio.KickerMark = 0;
      bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
      // Appends after the existing blocks: with 4 agents in the file the next one takes records 29
      // to 35.
      const long first = count * 7 + 1;
      // The order of these seven records is the file's layout. The salary routines read the
      // biography from the first and the real-life statistics from the second.
      agents.Write(first, bio);
      agents.Write(first + 1, s.PlayerStats(p, 1, 1));
      agents.Write(first + 2, s.PlayerStats(p, 1, 2));
      agents.Write(first + 3, s.PlayerAnalysisA(p, 1, 2));
      agents.Write(first + 4, s.PlayerAnalysisB(p, 1, 2));
      agents.Write(first + 5, s.PlayerPhotoRec(p, 1));
      agents.Write(first + 6, s.PlayerDepthRec(p, 1));
      ++count;
    }
    s.RosterSize[1] = 0;
    SaveTeam();
  });
  change.Commit();
  // The agents in memory no longer match the file, so they are marked as not loaded.
  st.play.AgentsLoaded = "N";
  ClearSlotPlayers();
}

void EraseTeams() {
  auto& st = State();
  LeagueChange change;
  ClearDraftOrder();
  // The names are read first, since they decide which player files are removed, and the blanked
  // list is saved after the loop.
  LoadTeamList();
  for (long team = 1; team <= 192; ++team) {
    if (!Named(team)) continue;
    std::error_code ec;
    if (fs::exists(PlayerFilePath(team), ec)) JournalRemove(PlayerFilePath(team));
    st.tables.TeamNames[team] = "";
  }
  // The free-agent file is not in this list, so the agents outlast the teams.
  for (std::string_view name : {kTeamsFile, kScoresFile, kCoachFile, kTeamMiscFile, kScheduleFile,
                                kBigGamesFile, kDraftStateRecordFile, kDraftPicksFile}) {
    RemoveLeagueFile(name);
  }
  SaveTeamList();
  change.Commit();
  ClearSlotPlayers();
  st.play.AgentsLoaded = "N";
}

// ---------------------------------------------------------------- saved games

std::vector<fs::path> SavedGames() {
  std::vector<fs::path> games;
  std::error_code ec;
  // An error ends the loop without throwing; a folder that cannot be opened gives an empty list.
  for (fs::directory_iterator it(LeagueFolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) &&
        ToUpper(it->path().filename().string()).find(".VUV") != std::string::npos) {
      games.push_back(it->path());
    }
  }
  // Directory order is unspecified, so sorting gives callers a stable list.
  std::sort(games.begin(), games.end());
  return games;
}

long DeleteSavedGames() {
  long deleted = 0;
  std::error_code ec;
  for (const fs::path& game : SavedGames()) {
    // A file that cannot be removed is not counted, and the loop goes on to the next.
    if (fs::remove(game, ec)) ++deleted;
  }
  return deleted;
}

}  // namespace zentor
