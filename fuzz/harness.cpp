/*
 * Plays arbitrary bytes out as the files of a league and runs the game's own loading, reporting,
 * saving and playing code over them. Targets pairs a name with a function that takes one input;
 * such a function empties the workspace folder, writes the input there as one or more files and
 * calls the league code on them. Seeds builds starting inputs in the same byte layouts, mostly
 * from a fixture league that is played once and kept in memory. The targets share one folder and
 * one league state, so inputs in a process must run one after another.
 */
#include "fuzz/harness.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "coach/lineups.h"
#include "coach/snap_loop.h"
#include "draft/agents_file.h"
#include "engine/end_of_game.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "game/saved_game_file.h"
#include "game/weather.h"
#include "league/league_reports.h"
#include "model/file_problems.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "reports/box_score.h"
#include "reports/scouting_report.h"
#include "support/fixture_league.h"

namespace zentor::fuzz {
namespace {

namespace fs = std::filesystem;

// --- the folder an input is played out in --------------------------------------------------

// In memory where there is a file system there: a fuzzer writes files thousands of times a second.
const fs::path& Workspace() {
  // Made on the first call and kept for the whole process. The process id in the name keeps
  // fuzzers running side by side out of each other's files.
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path f = base / ("zentor_fuzz_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id is cleared first. Its errors are
    // ignored, but create_directories below has no error code and throws if the folder cannot be
    // made.
    fs::remove_all(f, ec);
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// A clean store over an empty workspace that is both program and league folder.
void Fresh() {
  ResetLeagueState();
  // The result is dropped: file problems noted during the previous input must not count towards
  // this one.
  TakeFileProblems();
  std::error_code ec;
  // Only the contents go; the folder itself stays, since Workspace creates it just once.
  for (const auto& entry : fs::directory_iterator(Workspace(), ec)) fs::remove_all(entry.path(), ec);
  fixture::UseFolder(Workspace());
}

void Write(const fs::path& path, Input bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives empty bytes, not an error. WriteTeamOne and TeamInput rely on
// this for files the league does not have.
Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Input Part(Input input, std::size_t at, std::size_t length) {
  // Cuts a slice that never runs past the input: of 10 bytes, 5 from position 8 gives the last 2,
  // and a start at 10 or beyond gives none. Without this test subspan would be called with an
  // offset outside the input.
  if (at >= input.size()) return {};
  return input.subspan(at, std::min(length, input.size() - at));
}

// --- a team as one input ---------------------------------------------------------------------

constexpr std::size_t kTeamAt = 0;
// The offsets chain, each part starting where the one before ends: team, misc, coach, 30 flag
// records, 75 text records, then the player file up to the end of the input. WriteTeamOne and
// TeamInput both follow this layout, so a changed length moves everything behind it and alters the
// meaning of saved inputs.
constexpr std::size_t kMiscAt = kTeamAt + kTeamRecordLength;
constexpr std::size_t kCoachAt = kMiscAt + kTeamMiscRecordLength;
constexpr std::size_t kFlagsAt = kCoachAt + kCoachRecordLength;
constexpr std::size_t kTextsAt = kFlagsAt + 30 * kPlayerFlagsRecordLength;
constexpr std::size_t kPlayersAt = kTextsAt + 75 * kPlayerTextRecordLength;

// Writes the input's records as team 1's (the first record of each file), keeping whatever the
// files hold beyond them.
void WriteTeamOne(Input input) {
  auto put = [&](std::string_view name, std::size_t at, std::size_t length) {
    const fs::path path = LeagueFile(name);
    Bytes file = Read(path);
    if (file.size() < length) file.resize(length, 0);
    const Input part = Part(input, at, length);
    // Zeroing the whole record first means a short part leaves no old bytes behind. With a length
    // of 100 and 60 bytes of input, an 800-byte file keeps its size with bytes 60 to 99 zero,
    // while a file that was empty ends at byte 60.
    std::fill(file.begin(), file.begin() + static_cast<long>(length), 0);
    std::copy(part.begin(), part.end(), file.begin());
    // A record cut short in the input ends the file there, as a damaged file would.
    if (part.size() < length && file.size() == length) file.resize(part.size());
    Write(path, file);
  };
  put(kTeamsFile, kTeamAt, kTeamRecordLength);
  put(kTeamMiscFile, kMiscAt, kTeamMiscRecordLength);
  put(kCoachFile, kCoachAt, kCoachRecordLength);
  put(kTeamFlagsFile, kFlagsAt, 30 * kPlayerFlagsRecordLength);
  put(kTeamExtraFile, kTextsAt, 75 * kPlayerTextRecordLength);
  // Unlike the shared files, the player file belongs to one team and is replaced whole. The length
  // given is just an upper bound that Part trims.
  Write(PlayerFilePath(1), Part(input, kPlayersAt, input.size()));
}

// The reverse of WriteTeamOne, for any team number. The flag and text areas are not read from the
// league and stay zero.
Bytes TeamInput(const fs::path& folder, long team) {
  Bytes out(kPlayersAt, 0);
  auto take = [&](std::string_view name, std::size_t length, std::size_t at) {
    const Bytes file = Read(folder / name);
    // Team numbers start at 1, so team 3 begins two record lengths into the file. Bytes past the
    // end of a short or absent file stay zero in the output.
    const std::size_t from = static_cast<std::size_t>(team - 1) * length;
    for (std::size_t i = 0; i < length && from + i < file.size(); ++i) out[at + i] = file[from + i];
  };
  take(kTeamsFile, kTeamRecordLength, kTeamAt);
  take(kTeamMiscFile, kTeamMiscRecordLength, kMiscAt);
  take(kCoachFile, kCoachRecordLength, kCoachAt);
  const Bytes players = Read(folder / PlayerFileName(team));
  out.insert(out.end(), players.begin(), players.end());
  return out;
}

// The team number is always 1 because that is where WriteTeamOne puts the input; only the slot
// varies. The selection must be set before LoadTeam, which works from it, and the lineups are
// built after the load.
void LoadIntoSlot(long slot) {
  auto& st = State();
  st.sel.TeamSlot = slot;
  st.sel.TeamNumber = 1;
  st.sel.SlotTeam[slot] = 1;
  LoadTeam();
  ResetTeamGameStats();
  RebuildTeamLineups();
  FillTeamLineups();
}

// --- the fixture league, once ----------------------------------------------------------------

struct FixtureFiles {
  // The folder stays on disk for TeamInput to read; the map holds the same files by bare name, for
  // WholeGame to write back before each game.
  fs::path folder;
  std::map<std::string, Bytes> files;
};

// The fixture league with two weeks of its season played, so that it holds scores, big games,
// box files and a record book.
const FixtureFiles& Fixture() {
  static const FixtureFiles fixture = [] {
    FixtureFiles f;
    f.folder = fixture::TempFolder("fuzz_fixture");
    fixture::WriteFixtureLeague(f.folder);
    testing_game::OpenFixtureLeague(f.folder);
    // A fixed seed gives the same scores and box files in every run, so the seeds taken from them
    // are repeatable.
    testing_random::Seed(11);
    ActivateAutoplay();
    // Selecting, moving on a week and selecting again marks two weeks; RunAutoplay then plays
    // them.
    SelectWeek();
    NextWeek();
    SelectWeek();
    AutoplayView view;
    RunAutoplay(view);
    testing_random::Release();
    for (const auto& entry : fs::directory_iterator(f.folder)) {
      if (entry.is_regular_file()) f.files[entry.path().filename().string()] = Read(entry.path());
    }
    // Drops the state that playing the season left behind. The fixture folder is still the one in
    // use, so callers run Fresh after their first call to Fixture.
    ResetLeagueState();
    return f;
  }();
  return fixture;
}

// --- league tables -----------------------------------------------------------------------------

enum Table : std::uint8_t {
  // These values are part of the input format: the first byte, modulo the count of 12, picks the
  // table, so 14 picks kRecords. Reordering them changes what saved inputs mean.
  kSchedule,
  kParks,
  kRecords,
  kPlayoffs,
  kAddressBook,
  kDraft,
  kPhrases,
  kTeamList,
  kScores,
  kTeams,
  kJournal,
  kAgents,
  // Must stay last, as it serves as the divisor.
  kTableCount
};

constexpr std::size_t kDraftStateBytes = kDraftStateRecordLength;

void NameFixtureTeams() {
  auto& names = State().tables.TeamNames;
  for (long team : fixture::kFixtureTeams) names[team] = "Team " + std::to_string(team);
}

}  // namespace

// Loads the same team by two routes: into slot 1 outside a game, then into slot 2 as a
// computer-coached side in a league game.
void TeamFiles(Input input) {
  Fresh();
  WriteTeamOne(input);
  auto& st = State();
  NameFixtureTeams();
  st.settings.SeasonUsageRule = "YES";
  st.settings.SeasonLength = 16;
  auto& rules = st.settings.RulesRec;
  rules.SeasonUsageLevels[1] = 2, rules.SeasonUsageLevels[2] = 4, rules.SeasonUsageLevels[3] = 8;
  rules.GameUsageLevels[1] = 1, rules.GameUsageLevels[2] = 4, rules.GameUsageLevels[3] = 8;

  // Out of a game, as the team screens load it, then its scouting report and a save.
  st.game.GameInProgress = "N";
  LoadIntoSlot(1);
  st.sel.StatSet = 2;
  ScoutingReport();
  // The selection is set again so that the save writes slot 1 as team 1 whatever the report left
  // selected.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 1;
  SaveTeam();
  // In a league game with the computer coaching it, as a game set-up loads it.
  st.game.GameInProgress = "Y";
  st.game.GameKind = "L";
  st.game.CoachTypes[2] = "C";
  // This load reads the files as SaveTeam has just written them, not the raw input.
  LoadIntoSlot(2);
}

void GameFile(Input input) {
  Fresh();
  NameFixtureTeams();
  auto& st = State();
  Write(LeagueFile("FUZZ.VUV"), input);
  st.game.SavedGameFile = "FUZZ.VUV";
  st.game.ResumedGame = "Y";
  // The box score and the second save need a game that was read in, so input that is turned down
  // skips them. Saving under another name leaves the input's own file as it was.
  if (ReadGameFile()) {
    ReportText report;
    st.sel.StatSet = 3;
    DiskPrintBoxScore(report);
    st.game.SavedGameFile = "AGAIN.VUV";
    SaveGameAndBoxScore();
  }
  // Runs whether or not the file was accepted, giving the unpacking up to 400 raw bytes that have
  // passed no earlier check.
  UnpackGameState(Part(input, 0, 400));
}

void SettingsText(Input input) {
  Fresh();
  std::array<Bytes, 3> parts;
  std::size_t part = 0;
  for (std::uint8_t b : input) {
    // Only the first two separators split; later ones are ordinary bytes of the third part. With
    // "|" as separator, a|b|c|d gives a, b and c|d, and an input with none leaves the rules and
    // division files empty.
    if (b == kPartSeparator && part + 1 < parts.size()) {
      ++part;
    } else {
      parts[part].push_back(b);
    }
  }
  Write(ProgramFile(kPreferenceFile), parts[0]);
  Write(LeagueFile(kRulesFile), parts[1]);
  Write(LeagueFile(kDivisionFile), parts[2]);

  LoadPreferences();
  // The preferences name the league folder; the fuzzer's stays the only one touched.
  fixture::UseFolder(Workspace());
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  SavePreferences();
  SaveDivisionNames();
}

void LeagueTables(Input input) {
  // The first byte picks the table, so an empty input has nothing to run, and both subspan(1) and
  // input[0] need at least one byte.
  if (input.empty()) return;
  Fresh();
  NameFixtureTeams();
  auto& st = State();
  const Input body = input.subspan(1);
  switch (input[0] % kTableCount) {
    case kSchedule:
      Write(LeagueFile(kScheduleFile), body);
      ActivateAutoplay();
      for (long week = 1; week <= 3; ++week) {
        SelectWeek();
        NextWeek();
      }
      DisplayAutoplayStandings();
      // The count comes from the input's schedule, so the cap of 8 bounds the work per input. Box
      // scores are written only for entries whose status is "P".
      for (long entry = 1; entry <= std::min<long>(st.tables.ScheduleCount, 8); ++entry) {
        if (st.tables.ScheduleGames[entry].GameStatus.str() == "P") WriteScheduleBoxScore(entry);
      }
      SaveSchedule();
      break;
    case kParks:
      Write(ProgramFile(kParksFile), body);
      LoadParks();
      for (long park = 1; park <= std::min<long>(st.tables.ParkCount, 4); ++park) {
        // The park is given both as a number and as a copied record before the weather is set, for
        // at most four parks.
        st.tables.GameParkNumber = park;
        st.tables.GamePark = st.tables.Parks[park];
        SetWeather();
      }
      SaveParks();
      break;
    case kRecords:
      Write(LeagueFile(kRecordsFile), body);
      LoadRecords();
      BuildRecords();
      SaveRecords();
      break;
    case kPlayoffs:
      Write(LeagueFile(kPlayoffsFile), body);
      LoadPlayoffs();
      SavePlayoffs();
      break;
    case kAddressBook:
      Write(LeagueFile(kAddressBookFile), body);
      LoadAddressBook();
      SaveAddressBook();
      break;
    case kDraft:
      // One body feeds two files: the state record first, then the picks. A body no longer than
      // the state record leaves the picks file empty.
      Write(LeagueFile(kDraftStateRecordFile), Part(body, 0, kDraftStateBytes));
      Write(LeagueFile(kDraftPicksFile), Part(body, kDraftStateBytes, body.size()));
      LoadDraftFiles();
      SaveDraftFiles();
      break;
    case kPhrases:
      Write(ProgramFile(kPhraseFile), body);
      LoadPlayByPlayText();
      SavePlayByPlayText();
      break;
    case kTeamList:
      Write(LeagueFile(kTeamListFile), body);
      LoadTeamList();
      SaveTeamList();
      break;
    case kScores:
      Write(LeagueFile(kScoresFile), body);
      NextScoresGameNumber();
      break;
    case kTeams:
      Write(LeagueFile(kTeamsFile), body);
      BuildMainMenuStandings();
      BuildStandings();
      BuildPowerRankings();
      break;
    case kJournal:
      Write(LeagueFile(kJournalFile), body);
      RecoverLeagueJournal();
      break;
    case kAgents:
      Write(LeagueFile(kAgentsFile), body);
      ConvertAgentsFile();
      break;
  }
}

void WholeGame(Input input) {
  // Must come before Fresh: the first call plays the fixture season, which changes the league
  // state and the folder in use.
  const FixtureFiles& fixture = Fixture();
  Fresh();
  for (const auto& [name, bytes] : fixture.files) Write(Workspace() / name, bytes);
  // Goes after the fixture files, which would otherwise overwrite it, and before the league is
  // opened, so that the game is set up with the input's team 1.
  WriteTeamOne(input);
  testing_game::OpenFixtureLeague(Workspace());
  testing_random::Seed(3);
  testing_game::SetUpGame(1, 17, "C", "C");
  // A side that cannot field eleven on offence and defence makes every search for a player run
  // to its limit on every play: minutes a game, which tells the fuzzer nothing the team target
  // does not.
  const auto& slots = State().slots;
  for (long position = 1; position <= 11; ++position) {
    // A zero means the position has no player. One gap among the eleven on either unit ends the
    // run, and the random hook is released here just as after a full game.
    if (slots.OffenseLineups(1, position, 1) == 0 || slots.DefenseLineups(1, position, 1) == 0) {
      testing_random::Release();
      return;
    }
  }
  SetPlaybox();
  testing_random::Release();
}

std::span<const Target> Targets() {
  // Static, so the span handed out stays valid after the return. Seeds compares against these same
  // names, so renaming a target here alone leaves it with no seeds.
  static constexpr Target kTargets[] = {{"team_files", TeamFiles},
                                        {"game_file", GameFile},
                                        {"settings_text", SettingsText},
                                        {"league_tables", LeagueTables},
                                        {"whole_game", WholeGame}};
  return kTargets;
}

std::vector<Bytes> Seeds(std::string_view target) {
  const FixtureFiles& fixture = Fixture();
  auto file = [&](const std::string& name) {
    const auto it = fixture.files.find(name);
    // A file the fixture league lacks becomes an empty seed body.
    return it == fixture.files.end() ? Bytes{} : it->second;
  };
  std::vector<Bytes> seeds;
  if (target == "team_files" || target == "whole_game") {
    // Both targets hand their input to WriteTeamOne, so one team layout serves the two of them.
    for (long team : fixture::kFixtureTeams) seeds.push_back(TeamInput(fixture.folder, team));
  } else if (target == "game_file") {
    seeds.push_back(file(GameBoxFile(1)));
    seeds.push_back(file(GameBoxFile(4)));
  } else if (target == "settings_text") {
    Bytes s = file(std::string(kPreferenceFile));
    // Joins the files in the order SettingsText splits them: preferences, rules, divisions.
    for (const auto& name : {kRulesFile, kDivisionFile}) {
      s.push_back(kPartSeparator);
      const Bytes b = file(std::string(name));
      s.insert(s.end(), b.begin(), b.end());
    }
    seeds.push_back(s);
  } else if (target == "league_tables") {
    auto seed = [&](Table table, const Bytes& body) {
      // The table's value is below the count, so the modulo in LeagueTables gives back the same
      // table.
      Bytes s{static_cast<std::uint8_t>(table)};
      s.insert(s.end(), body.begin(), body.end());
      seeds.push_back(s);
    };
    seed(kSchedule, file(std::string(kScheduleFile)));
    seed(kParks, file(std::string(kParksFile)));
    seed(kRecords, file(std::string(kRecordsFile)));
    seed(kPlayoffs, file(std::string(kPlayoffsFile)));
    seed(kAddressBook, Bytes(200, 0));
    // A blank state record followed by three blank picks, split again at the same offset by
    // LeagueTables.
    seed(kDraft, Bytes(kDraftStateBytes + 3 * kDraftPickRecordLength, 0));
    seed(kPhrases, Bytes(4000, ' '));
    seed(kTeamList, file(std::string(kTeamListFile)));
    seed(kScores, file(std::string(kScoresFile)));
    seed(kTeams, file(std::string(kTeamsFile)));
    // A journal of a small change, caught before it is applied.
    {
      Fresh();
      // Static so that the lambda, which captures nothing, can reach it; it therefore has to be
      // cleared on each call.
      static Bytes caught;
      caught.clear();
      SetWritePointHook([] {
        const fs::path journal = LeagueFile(kJournalFile);
        // Keeps the first journal seen and ignores what later write points find.
        if (caught.empty() && fs::exists(journal)) caught = Read(journal);
      });
      {
        // The inner block ends the change while the hook is still in place; taking the hook out
        // sooner could miss the journal.
        LeagueChange change(LeagueSync::kLater);
        RecordFile(LeagueFile(kScoresFile), kGameScoreRecordLength).WriteBytes(1, Bytes(38, 7));
        WriteFileAtomically(LeagueFile(kScheduleFile), file(std::string(kScheduleFile)));
      }
      SetWritePointHook(nullptr);
      seed(kJournal, caught);
    }
    // Free agents in the older three-record block: the bio and both statistics of a few players.
    {
      const Bytes players = file(PlayerFileName(1));
      Bytes agents;
      // Starts seven records apart and copies three: p = 1 takes records 7 to 9, counted from 0,
      // and so needs a file of at least ten. A shorter player file gives fewer agents.
      for (std::size_t p = 0; p < 4 && (p * 7 + 3) * kPlayerRecordLength <= players.size(); ++p) {
        const auto from = players.begin() + static_cast<long>(p * 7 * kPlayerRecordLength);
        agents.insert(agents.end(), from, from + static_cast<long>(3 * kPlayerRecordLength));
      }
      seed(kAgents, agents);
    }
  }
  return seeds;
}

}  // namespace zentor::fuzz
