// The league leaders of the fixture league's seeded season: the store, the boards checked
// against sums done here from the team files, the report against its golden text, and the
// rules worked out by hand.
#include "reports/leaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/league_paths.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "reports/golden_text.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

struct Player {
  long team;
  PlayerBioRecord bio;
  PlayerStatsRecord season;
};

// Every player of the league with his computer season, read straight from the team files.
std::vector<Player> PlayersOnFile() {
  std::vector<Player> players;
  for (long t = 1; t <= 192; ++t) {
    if (State().tables.TeamNames[t].empty()) continue;
    RecordFile file(LeagueFile(PlayerFileName(t)), kPlayerRecordLength, false);
    const long count = static_cast<long>(file.ByteLength() / 700);
    for (long k = 1; k <= count; ++k) {
      Player p{t, file.Read<PlayerBioRecord>(7 * (k - 1) + 1), file.Read<PlayerStatsRecord>(7 * (k - 1) + 3)};
      if (p.bio.TeamByte != 0 && p.bio.TeamByte != 255) players.push_back(p);
    }
  }
  return players;
}

long Figure(const std::string& line, std::size_t at, std::size_t width) {
  return std::stol(line.substr(at, width));
}

class LeadersSeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_team_report::OpenPlayedSeason();
    State().settings.PrefsRec.LeadersStatSetChoice = 1;  // the computer season
    State().settings.PrefsRec.LeadersConferenceChoice = 0;
    LoadLeaders();
  }
};

TEST_F(LeadersSeasonTest, TheStoreHoldsEveryPlayerOfTheLeague) {
  const auto players = PlayersOnFile();
  EXPECT_EQ(Leaders().count, static_cast<long>(players.size()));
  long rushers = 0;
  for (const auto& p : players) rushers += p.season.RushAttempts > 0 ? 1 : 0;
  EXPECT_EQ(static_cast<long>(Leaders().lists[kRushingLeaders].size()), rushers);
  // Computer season: a team's season is the games it has played; a real-life season of the
  // seventies and later has sixteen.
  EXPECT_EQ(Leaders().team_games[1], 14);
  State().settings.PrefsRec.LeadersStatSetChoice = 0;
  LoadLeaders();
  EXPECT_EQ(Leaders().team_games[1], 16);
  EXPECT_EQ(State().sel.StatSet, 1);
}

TEST_F(LeadersSeasonTest, AnOlderPlayerFileEndingShortOfItsLastBlockKeepsItsLastPlayer) {
  const long full = Leaders().count;
  const auto file = LeagueFile(PlayerFileName(1));
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::resize_file(file, bytes.size() - 5);  // the tail of the last block's last record
  LoadLeaders();
  const long short_file = Leaders().count;
  std::ofstream(file, std::ios::binary) << bytes;  // the played season is shared by the tests
  EXPECT_EQ(short_file, full);
}

TEST_F(LeadersSeasonTest, TheTopThreeOfTheBoardsAreTheLeaguesBest) {
  const auto players = PlayersOnFile();
  const auto best = [&](auto figure) {
    std::vector<long> v;
    for (const auto& p : players) v.push_back(figure(p.season));
    std::sort(v.rbegin(), v.rend());
    return v;
  };
  const auto rushing = PrimaryBoard(kRushingLeaders);
  const auto yards = best([](const PlayerStatsRecord& s) { return long{s.RushYards}; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Figure(rushing[i], 23, 5), yards[i]) << rushing[i];
  EXPECT_EQ(rushing[0].substr(0, 5), "   1 ");
  const auto receiving = PrimaryBoard(kReceivingLeaders);
  const auto catches = best([](const PlayerStatsRecord& s) { return long{s.Receptions}; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Figure(receiving[i], 19, 4), catches[i]) << receiving[i];
  const auto tackles = PrimaryBoard(kTackleLeaders);
  const auto tk = best([](const PlayerStatsRecord& s) { return long{s.Tackles}; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Figure(tackles[i], 19, 4), tk[i]) << tackles[i];

  // Passing: the passers with more than ten attempts a game come first, by rating.
  const auto passing = PrimaryBoard(kPassingLeaders);
  long qualified = 0;
  for (const auto& p : players) qualified += p.season.PassAttempts > 10 * 14 ? 1 : 0;
  ASSERT_GT(qualified, 0);
  for (long i = 0; i < static_cast<long>(passing.size()); ++i)
    EXPECT_EQ(Figure(passing[static_cast<std::size_t>(i)], 18, 6) > 140, i < qualified) << passing[i];
  for (long i = 1; i < qualified; ++i)
    EXPECT_GE(std::stod(passing[static_cast<std::size_t>(i - 1)].substr(64, 6)),
              std::stod(passing[static_cast<std::size_t>(i)].substr(64, 6)));
}

TEST_F(LeadersSeasonTest, TheReportOfEveryCategoryMatchesItsGolden) {
  LeaderReportChoice choice;
  for (int c = 1; c <= kLeaderCategories; ++c) {
    choice.on[c] = true;
    choice.primary_lines[c] = 21;
    choice.board_length[c] = 5;
  }
  choice.primary_lines[kScoringLeaders] = 0;  // nothing for scoring but the message
  std::vector<int> skipped;
  const auto lines = LeadersReport(choice, &skipped);
  EXPECT_EQ(skipped, std::vector<int>{kScoringLeaders});
  testing_golden::CompareWithGolden(lines, "leaders.txt");
  // Rushing: 21 lines in two columns of 11 and 10.
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[3].substr(0, 4), "   1");
  EXPECT_EQ(lines[3].substr(41, 4), "  12");
  EXPECT_EQ(lines[13].substr(0, 4), "  11");
  EXPECT_EQ(lines[13].size(), lines[4].size() / 2 - 1);
}

TEST(LeadersRules, DivisionChoicesAndThePassRating) {
  ResetLeagueState();
  IncludeLeaderDivisions(20);
  for (long d = 1; d <= 18; ++d) EXPECT_EQ(State().rep.DivisionIncluded[d], d == 18 ? 1 : 0) << d;
  ResetLeagueState();
  IncludeLeaderDivisions(1);
  for (long d = 1; d <= 18; ++d)
    EXPECT_EQ(State().rep.DivisionIncluded[d], (d == 1 || d == 2 || d == 3 || d == 7) ? 1 : 0) << d;

  ClearLeaders();
  Leaders().stats.resize(2);
  PlayerStatsRecord& s = Leaders().stats[1];
  // Every part at its cap: 100 %, 12.5 yards an attempt, 11.875 % touchdowns, no interceptions.
  s.PassAttempts = 160;
  s.PassCompletions = 160;
  s.PassingYards = 2000;
  s.PassingTouchdowns = 19;
  EXPECT_DOUBLE_EQ(LeaderPassRating(1), 158.3);
  s = PlayerStatsRecord{};
  EXPECT_EQ(LeaderPassRating(1), 0.0);
}

}  // namespace
}  // namespace zentor
