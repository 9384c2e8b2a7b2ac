// A booked game is all or nothing. A child process plays the fixture league's first two weeks
// (eight games, a week's end among them) and is killed at each of its first 100 write points in
// turn, and at random moments; each time the league is reopened and must be consistent (every
// game marked played has both score records, both teams' records and its box file, and the
// standings add up), and finishing the two weeks must book every chosen game exactly once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/autoplay.h"
#include "game/league_game.h"
#include "game/saved_game_file.h"
#include "model/game_records.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_records.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kKillPoints = 100;
constexpr long kWeeks = 2;
// Under the sanitizers a game takes many times as long: every tenth point, two moments.
#if defined(ZENTOR_SANITIZED)
constexpr long kPointStride = 10;
constexpr long kRandomKills = 2;
#else
constexpr long kPointStride = 1;
constexpr long kRandomKills = 12;
#endif

// What a reopened league holds: the games booked and every way it is not consistent.
struct LeagueCheck {
  long booked = 0;
  long scheduled = 0;
  std::vector<std::string> faults;
};

LeagueCheck CheckLeague() {
  LeagueCheck c;
  auto fault = [&](std::string text) { c.faults.push_back(std::move(text)); };
  auto& st = State();
  LoadSchedule();
  for (long i = 1; i <= st.tables.ScheduleCount; ++i)
    c.scheduled += st.tables.ScheduleGames[i].GameWeek <= kWeeks;

  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  const long records = scores.ok() ? scores.RecordCount() : 0;
  if (records % 2 != 0) fault("SCORES holds an odd number of records: " + std::to_string(records));
  const long games = records / 2;
  std::vector<GameScoreRecord> rec(static_cast<std::size_t>(records + 1));
  for (long n = 1; n <= records; ++n) rec[static_cast<std::size_t>(n)] = scores.Read<GameScoreRecord>(n);
  auto of = [&](long game, long side) { return rec[static_cast<std::size_t>(2 * game - 2 + side)]; };

  struct Tally {
    long wins = 0, losses = 0, ties = 0, points = 0, home = 0;
  };
  std::map<long, Tally> tally;
  for (long k = 1; k <= games; ++k) {
    const GameScoreRecord v = of(k, 1), h = of(k, 2);
    if (v.GameNumber != k || h.GameNumber != k || v.Side != 1 || h.Side != 2 ||
        v.TeamNumber != h.OpponentNumber || h.TeamNumber != v.OpponentNumber ||
        v.Points != h.OpponentPoints || h.Points != v.OpponentPoints) {
      fault("the score records of game " + std::to_string(k) + " do not pair up");
    }
    for (const GameScoreRecord& r : {v, h}) {
      Tally& t = tally[r.TeamNumber];
      (r.Points > r.OpponentPoints ? t.wins : r.Points < r.OpponentPoints ? t.losses : t.ties) += 1;
      t.points += r.Points;
      if (r.Side == 2) ++t.home;
      if (r.Wins != t.wins || r.Losses != t.losses || r.Ties != t.ties)
        fault("game " + std::to_string(k) + " gives team " + std::to_string(r.TeamNumber) +
              " a wrong record");
    }
    const fs::path box = LeagueFile(GameBoxFile(k));
    if (FileSize(box) != kSavedGameLayoutLength)
      fault("game " + std::to_string(k) + " has no whole box file");
  }
  if (fs::exists(LeagueFile(GameBoxFile(games + 1)))) fault("a box file of a game that SCORES does not hold");

  std::vector<long> claimed(static_cast<std::size_t>(games + 1), 0);
  for (long i = 1; i <= st.tables.ScheduleCount; ++i) {
    const ScheduleRecord& e = st.tables.ScheduleGames[i];
    if (e.GameStatus.str() != "P") continue;
    ++c.booked;
    const long k = e.ScoresGameNumber;
    if (k < 1 || k > games) {
      fault("schedule entry " + std::to_string(i) + " is played but game " + std::to_string(k) +
            " is not in SCORES");
      continue;
    }
    ++claimed[static_cast<std::size_t>(k)];
    if (of(k, 1).TeamNumber != e.VisitorTeam || of(k, 2).TeamNumber != e.HomeTeam ||
        e.ResultScore.str() != std::to_string(of(k, 1).Points) + "-" + std::to_string(of(k, 2).Points)) {
      fault("schedule entry " + std::to_string(i) + " and game " + std::to_string(k) + " differ");
    }
  }
  for (long k = 1; k <= games; ++k) {
    if (claimed[static_cast<std::size_t>(k)] != 1)
      fault("game " + std::to_string(k) + " belongs to " +
            std::to_string(claimed[static_cast<std::size_t>(k)]) + " schedule entries");
  }

  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  RecordFile miscs(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength, false);
  long wins = 0, losses = 0;
  for (long team : fixture::kFixtureTeams) {
    const TeamRecord r = teams.Read<TeamRecord>(team);
    const TeamMiscRecord m = miscs.Read<TeamMiscRecord>(team);
    const Tally t = tally[team];
    if (r.Wins != t.wins || r.Losses != t.losses || r.Ties != t.ties ||
        m.HomeWins + m.HomeLosses + m.HomeTies != t.home ||
        r.SeasonTotals[season_total::kPointsFor] != t.points) {
      fault("team " + std::to_string(team) + "'s records disagree with SCORES");
    }
    wins += r.Wins;
    losses += r.Losses;
  }
  if (wins != losses) fault("the standings do not add up");

  for (const auto& entry : fs::directory_iterator(LeagueFolderPath())) {
    const std::string name = entry.path().filename().string();
    if (name == kJournalFile || name.ends_with("~")) fault("left behind: " + name);
  }
  return c;
}

std::string Faults(const LeagueCheck& c) {
  std::string out;
  for (const auto& f : c.faults) out += "\n  " + f;
  return out;
}

long g_kill_at = 0;
long g_points = 0;
void KillAtPoint() {
  if (++g_points == g_kill_at) ::kill(::getpid(), SIGKILL);
}

// The games of the first weeks chosen for automatic play.
void ChooseGames() {
  ActivateAutoplay();
  State().play.ScheduleWeek = 1;
  for (long week = 1; week <= kWeeks; ++week) {
    SelectWeek();
    NextWeek();
  }
}

// The child process: a fresh run of this program that plays the chosen games of the league in
// ZENTOR_KILL_FOLDER and is killed at write point ZENTOR_KILL_AT (0: never). A fresh process,
// not a fork, so that the parent's store is never shared and copied page by page.
TEST(BookingKillChild, DISABLED_PlaysTheChosenGames) {
  const char* folder = std::getenv("ZENTOR_KILL_FOLDER");
  const char* at = std::getenv("ZENTOR_KILL_AT");
  ASSERT_TRUE(folder && at);
  // The store of a fresh process is empty already; clearing it would only touch every page.
  testing_game::OpenFixtureLeague(folder);
  testing_random::Seed(2024);
  ChooseGames();
  g_kill_at = std::atol(at);
  g_points = 0;
  SetWritePointHook(KillAtPoint);
  AutoplayView view;
  RunAutoplay(view);
  SetWritePointHook(nullptr);
}

// Starts the child on `folder`; its output goes nowhere.
pid_t StartChild(const fs::path& folder, long kill_at) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
  env_text.push_back("ZENTOR_KILL_FOLDER=" + folder.string());
  env_text.push_back("ZENTOR_KILL_AT=" + std::to_string(kill_at));
  std::vector<char*> env;
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::string self = "/proc/self/exe", all = "--gtest_also_run_disabled_tests",
              filter = "--gtest_filter=BookingKillChild.DISABLED_PlaysTheChosenGames";
  char* argv[] = {self.data(), all.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : child;
}

class BookingKillTest : public ::testing::Test {
 protected:
  // A folder in memory where there is one: a kill leaves the same files on any file system, and
  // a hundred seasons of renames are quick there.
  static fs::path Folder(const std::string& tag) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) return fixture::TempFolder(tag);
    const fs::path folder = fs::path("/dev/shm") / ("zentor_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    return folder;
  }

  static void SetUpTestSuite() {
    pristine_ = Folder("kill_pristine");
    fixture::WriteFixtureLeague(pristine_);
    // Games of two-minute quarters: the booking is what is tested, and short games keep a
    // hundred and more runs affordable.
    testing_game::OpenFixtureLeague(pristine_);
    State().settings.RulesRec.MinutesPerQuarter = 2;
    SaveLeagueRules();
    ResetLeagueState();
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(pristine_, ec);
  }
  void SetUp() override { work_ = Folder("kill_work"); }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(work_, ec);
  }

  // A fresh copy of the league.
  void ReadySeason() {
    fs::remove_all(work_);
    fs::copy(pristine_, work_, fs::copy_options::recursive);
  }

  // Plays the chosen games in a child process; `kill_at` stops it at that write point (0:
  // never), `kill_after` at that moment. True when the child was killed.
  bool PlayInChild(long kill_at, std::chrono::microseconds kill_after = {}) {
    const pid_t child = StartChild(work_, kill_at);
    EXPECT_GT(child, 0) << "the child could not be started";
    if (child <= 0) return false;
    if (kill_after.count() > 0) {
      std::this_thread::sleep_for(kill_after);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's games failed";
    }
    return WIFSIGNALED(status);
  }

  // Reopens the league after the child: it must be consistent, and the rest of the season books
  // every game exactly once. Returns what reopening found.
  std::string ReopenAndFinish(const std::string& when) {
    ResetLeagueState();
    fixture::UseFolder(work_);
    const bool had_journal = fs::exists(work_ / kJournalFile);
    testing_game::OpenFixtureLeague(work_);
    const LeagueCheck reopened = CheckLeague();
    EXPECT_TRUE(reopened.faults.empty()) << when << ": reopened league:" << Faults(reopened);

    testing_random::Seed(99);
    ChooseGames();
    AutoplayView view;
    RunAutoplay(view);
    const LeagueCheck finished = CheckLeague();
    EXPECT_TRUE(finished.faults.empty()) << when << ": finished season:" << Faults(finished);
    EXPECT_EQ(finished.booked, finished.scheduled) << when;
    testing_random::Release();
    return std::string(had_journal ? "journal replayed" : "no journal") + ", " +
           std::to_string(reopened.booked) + " games booked";
  }

  static inline fs::path pristine_;
  fs::path work_;
};

TEST_F(BookingKillTest, KilledAtEachOfTheFirstHundredWritePointsTheLeagueStaysWhole) {
  // Consecutive write points with the same outcome make one line of the table.
  std::vector<std::pair<std::string, std::pair<long, long>>> table;
  for (long point = 1; point <= kKillPoints; point += kPointStride) {
    ReadySeason();
    if (!PlayInChild(point)) break;
    const std::string found = ReopenAndFinish("killed at write point " + std::to_string(point));
    if (!table.empty() && table.back().first == found) {
      table.back().second.second = point;
    } else {
      table.push_back({found, {point, point}});
    }
    if (HasFailure()) break;
  }
  for (const auto& [found, range] : table) {
    std::printf("  write points %3ld-%3ld: %s\n", range.first, range.second, found.c_str());
  }
}

TEST_F(BookingKillTest, KilledAtRandomMomentsTheLeagueStaysWhole) {
  ReadySeason();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(PlayInChild(0));
  const auto season =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 pick(7);
  for (long i = 0; i < kRandomKills && !HasFailure(); ++i) {
    const auto at = std::chrono::microseconds(std::uniform_int_distribution<long>(1, season.count())(pick));
    ReadySeason();
    PlayInChild(0, at);
    const std::string found = ReopenAndFinish("killed after " + std::to_string(at.count()) + " us");
    std::printf("  killed after %7ld us of %7ld: %s\n", static_cast<long>(at.count()),
                static_cast<long>(season.count()), found.c_str());
  }
}

}  // namespace
}  // namespace zentor
