// A booked game is all or nothing. A child process plays the fixture season and is killed at
// each of its first 100 write points in turn, and at random moments; each time the league is
// reopened and must be consistent (every game marked played has both score records, both teams'
// records and its box file, and the standings add up), and finishing the season must book every
// scheduled game exactly once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
// Under the sanitizers a season takes several times as long: every fourth point, fewer moments.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kPointStride = 4;
constexpr long kRandomKills = 4;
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
  c.scheduled = st.tables.ScheduleCount;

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
    // hundred and more seasons affordable.
    testing_game::OpenFixtureLeague(pristine_);
    State().settings.RulesRec.MinutesPerQuarter = 1;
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

  // A fresh copy of the league, opened, every game chosen, ready to play.
  void ReadySeason(unsigned seed) {
    fs::remove_all(work_);
    fs::copy(pristine_, work_, fs::copy_options::recursive);
    ResetLeagueState();
    testing_game::OpenFixtureLeague(work_);
    testing_random::Seed(seed);
    ActivateAutoplay();
    SelectAllGames();
  }

  // Plays the season in a child process; `kill_at` stops it at that write point (0: never),
  // `kill_after` at that moment. True when the child was killed.
  static bool PlayInChild(long kill_at, std::chrono::microseconds kill_after = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
      g_kill_at = kill_at;
      g_points = 0;
      SetWritePointHook(KillAtPoint);
      AutoplayView view;
      RunAutoplay(view);
      ::_exit(0);
    }
    if (kill_after.count() > 0) {
      std::this_thread::sleep_for(kill_after);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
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
    ActivateAutoplay();
    SelectAllGames();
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
    ReadySeason(2024);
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
  ReadySeason(2024);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(PlayInChild(0));
  const auto season =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 pick(7);
  for (long i = 0; i < kRandomKills && !HasFailure(); ++i) {
    const auto at = std::chrono::microseconds(std::uniform_int_distribution<long>(1, season.count())(pick));
    ReadySeason(2024);
    PlayInChild(0, at);
    const std::string found = ReopenAndFinish("killed after " + std::to_string(at.count()) + " us");
    std::printf("  killed after %7ld us of %7ld: %s\n", static_cast<long>(at.count()),
                static_cast<long>(season.count()), found.c_str());
  }
}

}  // namespace
}  // namespace zentor
