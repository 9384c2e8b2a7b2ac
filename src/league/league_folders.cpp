/*
 * Moves whole leagues between folders: it copies their files, builds a new league out of two
 * others and changes which folder is the active one. File copies go through CopyLeagueFile, and
 * each operation that makes a league active ends in SwitchActiveLeague. The active folder is a
 * field of the shared state, and the load and save routines work on the folder it names, so
 * modelling points it at one folder after another and puts it back before switching. Bulk copies
 * note a failure in a FolderWork and go on with the next file; the other operations stop and give
 * a message.
 */
#include "league/league_folders.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/record_book.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_records.h"
#include "reports/team_box_view.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// Bytes one game takes in the scores file; the backup derives the number of games from the file's
// size with it.
constexpr std::uint64_t kScoreBytesPerGame = 80;
// Records per player in the current layout. Older files hold three, which TeamPlayers extends to
// seven with zero records.
constexpr std::size_t kBlockRecords = 7;
constexpr std::size_t kOldBlockRecords = 3;
// A team record with this FormatYear has seven records per player in its player file; with another
// year the file is read in the old layout.
constexpr int kCurrentFormatYear = 2004;
constexpr long kMaxRoster = 75;

std::string PathText(const fs::path& p) {
  return p.string();
}

// Creates the file empty when it is missing, as opening it for appending did.
bool TouchFile(const fs::path& file) {
  std::error_code ec;
  if (fs::exists(file, ec)) return true;
  // Append mode creates a missing file and leaves the contents alone should one have appeared
  // since the test.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

// weakly_canonical resolves links in the part of the path that exists and tidies the rest as text,
// so a target that is not created yet can be compared too. After an error the comparison rests on
// the text alone, with links unresolved.
fs::path Normalised(const fs::path& p) {
  std::error_code ec;
  fs::path n = fs::weakly_canonical(fs::absolute(p, ec), ec);
  if (ec) n = fs::absolute(p).lexically_normal();
  // "a/b/" and "a/b" are one folder.
  if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
  return n;
}

// The league's shared data read again from the active folder.
void ReadActiveLeague() {
  LoadPreferences();
  LoadAddressBook();
  LoadTeamList();
  LoadLeagueRules();
  LoadDivisionNames();
}

}  // namespace

// An empty text comes back as "/", the root folder, so a caller has to turn away empty input
// first, as CreateBlankLeague does.
std::string WithTrailingSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Compares the paths part by part; the target is inside when each part of the source is matched.
// With the source /a/b, the target /a/b/c passes and /a/bc is turned away, which a plain text
// prefix test would accept.
bool FolderInside(const fs::path& target, const fs::path& source) {
  const fs::path t = Normalised(target);
  const fs::path s = Normalised(source);
  auto ti = t.begin();
  for (auto si = s.begin(); si != s.end(); ++si, ++ti) {
    if (si->empty()) continue;
    if (ti == t.end() || *ti != *si) return false;
  }
  return true;
}

// A folder that is missing or cannot be listed counts as holding no files, since the first error
// ends the walk.
bool FolderHoldsFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

// A copy that fails halfway leaves the target untouched, because only the finished temporary is
// moved over it. Keeping the temporary in the target's folder keeps that move within one file
// system.
bool CopyLeagueFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  fs::path temp = to;
  temp += ".copy~";
  fs::remove(temp, ec);
  if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec) || ec) {
    fs::remove(temp, ec);
    return false;
  }
  if (!MoveFileOver(temp, to)) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// The folder is tested before any state changes, so the first two refusals have nothing to undo.
bool SwitchActiveLeague(const std::string& folder, std::string* error) {
  auto& st = State();
  std::error_code ec;
  if (Trim(folder).empty() || !fs::is_directory(folder, ec)) {
    if (error) *error = "The folder " + folder + " does not exist. The active league stays as it was.";
    return false;
  }
  // Opening the folder for listing shows whether it can be read, which is_directory does not tell.
  if (fs::directory_iterator(folder, ec); ec) {
    if (error) *error = "The folder " + folder + " cannot be read. The active league stays as it was.";
    return false;
  }
  const std::string previous = st.sel.LeagueFolder;
  // A failed save shows up as a new entry among the pending file problems, so the count before the
  // save is compared with the count after it.
  const std::size_t problems = PendingFileProblems().size();
  st.sel.LeagueFolder = folder;
  SavePreferences();
  if (PendingFileProblems().size() != problems) {
    // The preferences could not name the new league: keep the old one active.
    st.sel.LeagueFolder = previous;
    // Saving again brings the preferences on disk back in line with the restored name, and the
    // reload does the same for the tables in memory.
    SavePreferences();
    ReadActiveLeague();
    if (error) *error = "The preferences could not be written. The active league stays as it was.";
    return false;
  }
  // Set only once the preferences are written, so a refused switch leaves both flags as they were.
  st.play.StandingsChanged = "Y";
  st.tables.PlayoffGame = "N";
  ReadActiveLeague();
  return true;
}

// ---------------------------------------------------------------- blank league

std::string CreateBlankLeague(const std::string& typed, std::string* shown) {
  std::string folder = Trim(typed);
  if (folder.empty()) return "Enter the folder for the new league.";
  std::error_code ec;
  // An existing path is accepted only when it is a folder with no files directly in it;
  // sub-folders do not stand in the way. A path that is itself a file gets the same refusal.
  if (fs::exists(folder, ec) && (!fs::is_directory(folder, ec) || FolderHoldsFiles(folder))) {
    return folder + " already holds files. Choose a new or empty folder for a blank league.";
  }
  folder = WithTrailingSeparator(folder);
  if (shown) *shown = folder;
  // The result is not looked at, because it is also false for a folder that already exists; the
  // test that follows decides.
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return "The folder " + folder + " could not be created.";
  std::string error;
  if (!SwitchActiveLeague(folder, &error)) return error;
  return {};
}

// ---------------------------------------------------------------- installation

std::vector<std::string> SeasonZipMembers() {
  // Gives 203 names: 192 player files and eleven shared files. InstallSeasonFiles asks the
  // unzipper for these and for nothing else in an archive.
  std::vector<std::string> members;
  for (long team = 1; team <= 192; ++team) members.push_back(PlayerFileName(team));
  for (std::string_view name :
       {kTeamListFile, kDivisionFile, kTeamMiscFile, kCoachFile, kTeamsFile, kScheduleFile, kScoresFile,
        kRulesFile, kRulesRecordFile, kTeamFlagsFile, kTeamExtraFile}) {
    members.emplace_back(name);
  }
  return members;
}

namespace {

// The extension constant is in capitals, so the name is raised first: "season.zip" matches ".ZIP".
bool IsZipName(const std::string& name) {
  const std::string upper = ToUpper(Trim(name));
  return upper.size() >= 4 && upper.substr(upper.size() - 4) == kZipExtension;
}

// The regular files of a folder in the order of a file list: by name, without regard to case.
std::vector<fs::path> FilesOf(const fs::path& folder) {
  // The list is complete before a caller copies anything, so files created or replaced meanwhile
  // cannot disturb the walk over the directory.
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    // Names that differ only in case are ordered by their exact spelling, which keeps the order
    // fixed on file systems that tell case apart.
    const std::string ua = ToUpper(a.filename().string()), ub = ToUpper(b.filename().string());
    return ua != ub ? ua < ub : a.filename() < b.filename();
  });
  return files;
}

}  // namespace

FolderWork InstallSeasonFiles(const fs::path& source, const fs::path& destination,
                              const SeasonUnzipper& unzip, const SeasonZipLister& list,
                              const FolderQuestion& ask) {
  FolderWork work;
  // Marks the whole work as failed and keeps the reason; the code at each call decides whether to
  // return or to go on with the next file.
  auto fail = [&](std::string why) {
    work.ok = false;
    work.problems.push_back(std::move(why));
  };
  std::error_code ec;
  if (FolderInside(destination, source)) {
    fail("The league cannot be installed into the folder it is installed from, or a folder inside it.");
    return work;
  }
  fs::create_directories(destination, ec);
  if (!fs::is_directory(destination, ec)) {
    fail("The folder " + PathText(destination) + " could not be created.");
    return work;
  }
  const std::vector<std::string> members = SeasonZipMembers();
  // Archives are unpacked in name order, so when two of them hold the same member, the later one
  // asks before it replaces what the earlier one wrote.
  for (const fs::path& file : FilesOf(source)) {
    const std::string name = file.filename().string();
    const fs::path copy = destination / name;
    // A loose file replaces one of the same name without a question; only unpacking asks.
    if (!CopyLeagueFile(file, copy)) {
      fail(name + " could not be copied.");
      continue;
    }
    ++work.copied;
    if (!IsZipName(name)) continue;
    // Members that would replace a file already in the league folder are named first.
    std::vector<std::string> replaced;
    for (const std::string& member : list(copy)) {
      const bool wanted = std::any_of(members.begin(), members.end(),
                                      [&](const std::string& m) { return ToUpper(m) == ToUpper(member); });
      if (wanted && IsPlainFileName(member) && fs::exists(destination / member, ec))
        replaced.push_back(member);
    }
    if (!replaced.empty()) {
      std::string names;
      // At most eight names are listed: with ten files to replace, the question gives the count
      // 10, eight names and ", ...".
      for (std::size_t i = 0; i < replaced.size() && i < 8; ++i) names += (i ? ", " : "") + replaced[i];
      if (replaced.size() > 8) names += ", ...";
      if (!ask("Unpacking " + name + " replaces " + NumText(static_cast<long>(replaced.size())) +
               " files in " + PathText(destination) + " (" + names + "). Replace them?")) {
        // Declining is no failure: the archive stays copied, ok is left alone and unpacked does
        // not rise.
        continue;
      }
    }
    const std::string error = unzip(copy, destination, members);
    if (!error.empty()) {
      fail(name + " could not be unpacked: " + error);
      continue;
    }
    ++work.unpacked;
  }
  return work;
}

bool ActivateInstalledLeague(const std::string& destination, std::string* error) {
  if (!SwitchActiveLeague(destination, error)) return false;
  // The files every league opens exist, empty when the season had none.
  for (std::string_view name :
       {kTeamListFile, kDivisionFile, kTeamsFile, kRulesFile, kScheduleFile, kCoachFile}) {
    // LeagueFile names a file in the active folder, so the switch has to come first; otherwise
    // these files would be created in the previous league.
    TouchFile(LeagueFile(name));
  }
  return true;
}

// ---------------------------------------------------------------- backup

std::vector<std::string> PerGameFiles(long game) {
  // The names are built from the game number: the last one for game 12 is GAMELOG12.
  return {GameBoxFile(game), std::string(kPlainBoxFilePrefix) + NumText(game), "GAMELOG" + NumText(game)};
}

FolderWork BackupLeague(const fs::path& target) {
  FolderWork work;
  auto fail = [&](std::string why) {
    work.ok = false;
    work.problems.push_back(std::move(why));
  };
  const fs::path source = LeagueFolderPath();
  std::error_code ec;
  if (FolderInside(target, source)) {
    fail("A league cannot be backed up into its own folder or a folder inside it.");
    return work;
  }
  // Unlike installing and copying, a backup does not create its target; a missing folder ends the
  // work.
  if (!fs::is_directory(target, ec)) {
    fail("The folder " + PathText(target) + " does not exist.");
    return work;
  }
  std::set<std::string> done;
  auto copy = [&](const std::string& name) {
    // The name is entered before the copy is tried, so a file found by both the lists and the
    // final walk is copied once, and one that fails is reported once.
    if (!done.insert(name).second) return;
    if (!CopyLeagueFile(source / name, target / name)) {
      fail(name + " could not be copied.");
      return;
    }
    ++work.copied;
  };
  auto& names = State().tables.TeamNames;
  for (long team = 1; team <= 192; ++team) {
    // A player file left behind by a team without a name is passed over here and picked up by the
    // final walk.
    if (!Trim(names[team]).empty() && fs::exists(PlayerFilePath(team), ec)) copy(PlayerFileName(team));
  }
  for (std::string_view name : {kRecordsFile, kCoachFile, kScoresFile, kBigGamesFile, kScheduleFile,
                                kTeamMiscFile, kTeamListFile, kDivisionFile, kTeamsFile, kAgentsFile,
                                kDraftStateRecordFile, kDraftPicksFile, kTeamFlagsFile, kTeamExtraFile}) {
    // Creating the missing files first keeps the copies below from reporting them as failures. The
    // rules file is not created, so it has its own test there.
    TouchFile(source / name);
  }
  for (std::string_view name :
       {kTeamsFile, kCoachFile, kTeamMiscFile, kScoresFile, kTeamListFile, kDivisionFile, kScheduleFile,
        kRulesFile, kBigGamesFile, kRecordsFile, kAgentsFile, kDraftStateRecordFile, kDraftPicksFile,
        kTeamFlagsFile, kTeamExtraFile}) {
    if (name == kRulesFile && !fs::exists(source / name, ec)) continue;
    copy(std::string(name));
  }
  // The last game's second record ends short of its slot: it is still a game.
  const long games = RecordCountOf(FileSize(source / kScoresFile), kScoreBytesPerGame);
  for (long game = 1; game <= games; ++game) {
    for (const std::string& name : PerGameFiles(game)) {
      // A counted game may lack some of its three files; empty ones are made in the league folder
      // so that the copy has a source.
      TouchFile(source / name);
      copy(name);
    }
  }
  // Everything else the league keeps: rules record, playoffs, address book, notebook, saves.
  for (const fs::path& file : FilesOf(source)) {
    const std::string name = file.filename().string();
    // Without this test the remains of an interrupted copy would be kept as if they were league
    // data.
    if (name == kJournalFile || name.ends_with(".copy~") || name.ends_with(".tmp")) continue;
    copy(name);
  }
  return work;
}

// ---------------------------------------------------------------- modelling

namespace {

using PlayerBlock = std::vector<std::uint8_t>;  // 7 records of 100 bytes

// The players of a team's player file that belong to it: places whose team byte names a team
// and whose names and position codes are not all blank, as loading a team reads them.
std::vector<PlayerBlock> TeamPlayers(const fs::path& folder, long team, bool current_format) {
  std::vector<PlayerBlock> players;
  const std::size_t per = current_format ? kBlockRecords : kOldBlockRecords;
  const fs::path path = folder / PlayerFileName(team);
  std::error_code ec;
  if (!fs::exists(path, ec)) return players;
  RecordFile file(path, kPlayerRecordLength, false);
  // Rounded to the nearest whole player, so a last block that was written short still counts when
  // at least half of it is there: at 700 bytes a player, 6,650 bytes make 9.5 and are read as 10
  // places.
  const double blocks = static_cast<double>(file.ByteLength()) / (kPlayerRecordLength * per);
  const long roster = std::min<long>(75, static_cast<long>(blocks + 0.5));
  for (long place = 1; place <= roster; ++place) {
    // The block always has seven records. A player in the old layout fills the first three and
    // leaves the rest zero, so the later steps deal with one size.
    PlayerBlock block(kBlockRecords * kPlayerRecordLength, 0);
    for (std::size_t r = 0; r < per; ++r) {
      // Records count from 1: in the current layout the player at place 2 starts at record 8.
      const auto bytes = file.ReadBytes(static_cast<long>((place - 1) * per + r + 1));
      std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<long>(r * kPlayerRecordLength));
    }
    const auto bio = Unpacked<PlayerBioRecord>(std::span(block).first(kPlayerRecordLength));
    // Only 0 and 255 are turned away; the byte is not compared with the team number asked for.
    if (bio.TeamByte == 0 || bio.TeamByte == 255) continue;
    if (bio.FullName.str().empty() && bio.ShortName.str().empty()) continue;
    if (bio.OffPositionCode.str().empty() && bio.DefPositionCode.str().empty() &&
        bio.SpecPositionCode.str().empty())
      continue;
    players.push_back(std::move(block));
  }
  return players;
}

// The biography is the first record of a block. The result is a copy, so a change reaches the
// block only through SetBio.
PlayerBioRecord BioOf(const PlayerBlock& block) {
  return Unpacked<PlayerBioRecord>(std::span(block).first(kPlayerRecordLength));
}

void SetBio(PlayerBlock& block, const PlayerBioRecord& bio) {
  const auto bytes = Pack(bio);
  std::copy(bytes.begin(), bytes.end(), block.begin());
}

TeamRecord ReadTeamRecord(const fs::path& folder, long team) {
  RecordFile file(folder / kTeamsFile, kTeamRecordLength, false);
  return file.Read<TeamRecord>(team);
}

}  // namespace

std::string ModelLeague(const std::string& old_folder, const std::string& source_folder,
                        const std::string& new_folder, ModelCounts* counts) {
  auto& st = State();
  std::error_code ec;
  if (Trim(old_folder).empty()) return "Enter the folder of the original league.";
  if (Trim(source_folder).empty()) return "Enter the folder of the new data.";
  if (Trim(new_folder).empty()) return "Enter the folder for the new league.";
  for (const std::string& f : {old_folder, source_folder}) {
    if (!fs::is_directory(f, ec)) return "The folder " + f + " does not exist.";
  }
  // Files in the new folder are deleted and rewritten below while the two other leagues are still
  // being read.
  if (FolderInside(new_folder, old_folder) || FolderInside(new_folder, source_folder)) {
    return "The new league needs a folder of its own, apart from the original league and the new data.";
  }
  fs::create_directories(new_folder, ec);
  if (!fs::is_directory(new_folder, ec)) return "The folder " + new_folder + " could not be created.";
  const fs::path old_path = old_folder, source_path = source_folder, new_path = new_folder;

  const std::string remembered = st.sel.LeagueFolder;
  // The team list and the rules are the two tables loaded from other folders here, so these are
  // the ones to read again.
  auto restore = [&] {
    st.sel.LeagueFolder = remembered;
    LoadTeamList();
    LoadLeagueRules();
  };

  // The old league's teams.
  st.sel.LeagueFolder = old_folder;
  LoadTeamList();
  // A copy, because a later LoadTeamList overwrites the table while these names still decide which
  // teams take part.
  const auto old_names = st.tables.TeamNames;
  st.sel.LeagueFolder = new_folder;
  // The table in memory is still the old league's; saving it after the folder has changed is what
  // carries it over. The rules travel the same way below.
  SaveTeamList();
  {
    RecordFile old_misc(old_path / kTeamMiscFile, kTeamMiscRecordLength, false);
    RecordFile new_misc(new_path / kTeamMiscFile, kTeamMiscRecordLength);
    RecordFile new_teams(new_path / kTeamsFile, kTeamRecordLength);
    for (long team = 1; team <= 192; ++team) {
      if (Trim(old_names[team]).empty()) continue;
      new_misc.WriteBytes(team, old_misc.ReadBytes(team));
      TeamRecord rec = ReadTeamRecord(old_path, team);
      // The new player files are written with seven records per player whatever the old league
      // used, so the record has to say so.
      rec.FormatYear = kCurrentFormatYear;
      new_teams.Write(team, rec);
      // Players are appended later, so a file left from an earlier run would keep its players
      // ahead of the new ones.
      fs::remove(new_path / PlayerFileName(team), ec);
    }
  }
  st.sel.LeagueFolder = old_folder;
  LoadLeagueRules();
  st.sel.LeagueFolder = new_folder;
  SaveLeagueRules();

  // The newer league's players, each reset to an unplaced player.
  st.sel.LeagueFolder = source_folder;
  LoadTeamList();
  std::vector<PlayerBlock> pool;
  for (long team = 1; team <= 192; ++team) {
    if (Trim(st.tables.TeamNames[team]).empty()) continue;
    // The layout is taken from each team's own record, so one league may mix old and current
    // player files.
    const bool current = ReadTeamRecord(source_path, team).FormatYear == kCurrentFormatYear;
    for (PlayerBlock& block : TeamPlayers(source_path, team, current)) {
      PlayerBioRecord bio = BioOf(block);
      // Each player starts out free; append writes the final team number over this value.
      bio.TeamByte = 255;
      bio.OffensePlatoonPositions.clear();
      bio.DefensePlatoonPositions.clear();
      bio.KickReturnerMark = bio.PuntReturnerMark = bio.PunterMark = bio.KickerMark = 0;
      bio.KickoffKickerMark = 0;
      bio.SnapperMark = bio.HolderMark = bio.CoverageMark = 0;
      bio.InactiveMark = 0;
      bio.InjuryGames = 0;
      bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
      SetBio(block, bio);
      pool.push_back(std::move(block));
    }
  }

  // Each goes to the old team of the player of the same name.
  std::vector<std::string> pool_names;
  // Unpacked and capitalised once, since the search below runs through the pool for each old
  // player.
  for (const PlayerBlock& block : pool) pool_names.push_back(ToUpper(BioOf(block).FullName.str()));
  // 255 means not placed yet, which cannot clash with a team because their numbers end at 192.
  std::vector<long> placed(pool.size(), 255);
  for (long team = 1; team <= 192; ++team) {
    if (Trim(old_names[team]).empty()) continue;
    const bool current = ReadTeamRecord(old_path, team).FormatYear == kCurrentFormatYear;
    long on_team = 0;
    for (const PlayerBlock& old_player : TeamPlayers(old_path, team, current)) {
      const std::string name = ToUpper(BioOf(old_player).FullName.str());
      // The search does not stop at the first match: two pool players of one name both go to the
      // first team that had such a player, room permitting. Teams with lower numbers are served
      // first.
      for (std::size_t i = 0; i < pool.size(); ++i) {
        // A team holds 75 players at most; players of a common name beyond that stay free.
        if (placed[i] == 255 && pool_names[i] == name && on_team < kMaxRoster) {
          placed[i] = team;
          ++on_team;
        }
      }
    }
  }

  ModelCounts tally;
  tally.pooled = static_cast<long>(pool.size());
  auto append = [](const fs::path& path, PlayerBlock block, long team_byte) {
    PlayerBioRecord bio = BioOf(block);
    bio.TeamByte = static_cast<Byte>(team_byte);
    SetBio(block, bio);
    RecordFile file(path, kPlayerRecordLength);
    // The number of records already there, so the new block follows them: with two players, 14
    // records, the third takes records 15 to 21.
    const long start = static_cast<long>(static_cast<double>(file.ByteLength()) / kPlayerRecordLength + 0.5);
    for (std::size_t r = 0; r < kBlockRecords; ++r) {
      file.WriteBytes(start + static_cast<long>(r) + 1,
                      std::span(block).subspan(r * kPlayerRecordLength, kPlayerRecordLength));
    }
  };
  // The agents file is built by appending as well, so an old one has to go first.
  fs::remove(new_path / kAgentsFile, ec);
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (placed[i] != 255 && placed[i] != 0) {
      append(new_path / PlayerFileName(placed[i]), pool[i], placed[i]);
      ++tally.placed;
    }
  }
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (placed[i] == 255) append(new_path / kAgentsFile, pool[i], 255);
  }
  // Handed over before the switch, so the caller has the counts even when the switch fails.
  if (counts) *counts = tally;

  // SwitchActiveLeague takes the current folder as the league to fall back on, so the remembered
  // one must be in place by now.
  restore();
  std::string error;
  if (!SwitchActiveLeague(new_folder, &error)) return error;
  SaveTeamList();
  return {};
}

// ---------------------------------------------------------------- copying the database

std::string ProposedCopyFolder() {
  // "/games/old/" becomes "/games/old Copy". The length test stops a lone "/" from being stripped
  // to nothing.
  std::string folder = State().sel.LeagueFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + std::string(kCopyFolderSuffix);
}

FolderWork CopyLeagueDatabase(const fs::path& target) {
  FolderWork work;
  const fs::path source = LeagueFolderPath();
  std::error_code ec;
  if (FolderInside(target, source)) {
    work.ok = false;
    work.problems.push_back("A league cannot be copied into its own folder or a folder inside it.");
    return work;
  }
  fs::create_directories(target, ec);
  if (!fs::is_directory(target, ec)) {
    work.ok = false;
    work.problems.push_back("The folder " + PathText(target) + " could not be created.");
    return work;
  }
  State().play.AgentsLoaded = "N";
  // Unlike the backup, this takes the folder as it stands: it creates no missing files and leaves
  // out only the journal.
  for (const fs::path& file : FilesOf(source)) {
    const std::string name = file.filename().string();
    if (name == kJournalFile) continue;
    if (!CopyLeagueFile(file, target / name)) {
      work.ok = false;
      work.problems.push_back(name + " could not be copied.");
      continue;
    }
    ++work.copied;
  }
  return work;
}

}  // namespace zentor
