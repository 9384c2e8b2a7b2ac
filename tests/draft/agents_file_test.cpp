/*
 * These tests check how an older free-agent file, three records to an agent, is rewritten with
 * seven. The fixture writes such a file into the league folder, and each test then converts it
 * directly or through the league opening. Results are read back both from the file and from the
 * shared league state, since the conversion must leave the two in step.
 */
#include "draft/agents_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class AgentsFileTest : public fixture::LeagueFolderTest {
 protected:
  // Two agents of the older form and a third cut short.
  void WriteOldAgents() {
    RecordFile file(LeagueFile(kAgentsFile), 100);
    for (long n = 1; n <= 3; ++n) {
      PlayerBioRecord bio;
      bio.TeamByte = 255;
      bio.ShortName = "Agent" + std::to_string(n);
      PlayerStatsRecord real;
      real.RushAttempts = static_cast<Integer>(100 * n);
      PlayerStatsRecord season;
      season.Tackles = static_cast<Byte>(n);
      // Agent n owns records 3n-2 to 3n. Agent 3 gets only record 7, so the file ends at 700
      // bytes, not 900, and the conversion has to count an incomplete agent.
      file.Write(3 * n - 2, bio);
      if (n < 3) {
        file.Write(3 * n - 1, real);
        file.Write(3 * n, season);
      }
    }
  }
};

TEST_F(AgentsFileTest, OlderFileBecomesSevenRecordsPerAgent) {
  WriteOldAgents();
  State().play.AgentsLoaded = "Y";
  ConvertAgentsFile();
  EXPECT_EQ(fs::file_size(LeagueFile(kAgentsFile)), 3u * 700);
  RecordFile file(LeagueFile(kAgentsFile), 100);
  for (long n = 1; n <= 3; ++n) {
    EXPECT_EQ(file.Read<PlayerBioRecord>(7 * (n - 1) + 1).ShortName.str(), "Agent" + std::to_string(n));
    EXPECT_EQ(file.ReadBytes(7 * (n - 1) + 4), std::vector<std::uint8_t>(100, 0));
  }
  // Agent 2 now starts at record 8, so his two statistics records moved from 5 and 6 to 9 and 10.
  EXPECT_EQ(file.Read<PlayerStatsRecord>(9).RushAttempts, 200);
  EXPECT_EQ(file.Read<PlayerStatsRecord>(10).Tackles, 2);
  EXPECT_EQ(State().large.AgentCount, 3);
  EXPECT_EQ(State().large.AgentStats(1, 1).RushAttempts, 100);
  EXPECT_EQ(State().play.AgentsLoaded, "N");
}

TEST_F(AgentsFileTest, OpeningAnOlderLeagueConvertsTheAgentsOnce) {
  WriteOldAgents();
  TeamRecord team;
  team.BaseYear = 1996;
  team.FormatYear = 2003;
  RecordFile(LeagueFile(kTeamsFile), 420).Write(1, team);
  LoadLeagueRules();
  EXPECT_EQ(fs::file_size(LeagueFile(kAgentsFile)), 3u * 700);
  EXPECT_EQ(State().play.AgentsUpgradeNeeded, "N");
  // Team 1 is in the current format now, so a second opening leaves the agents alone.
  LoadLeagueRules();
  EXPECT_EQ(fs::file_size(LeagueFile(kAgentsFile)), 3u * 700);
}

TEST_F(AgentsFileTest, AFileFarLongerThanAnyPoolIsLeftUnconverted) {
  WriteOldAgents();
  const auto huge = std::uintmax_t{1} << 31;
  fs::resize_file(LeagueFile(kAgentsFile), huge);
  // Empties the list of problems, so that the one counted below comes from the conversion alone.
  TakeFileProblems();
  ConvertAgentsFile();
  EXPECT_EQ(fs::file_size(LeagueFile(kAgentsFile)), huge);
  EXPECT_EQ(TakeFileProblems().size(), 1u);
  EXPECT_EQ(State().large.AgentCount, 0);
}

}  // namespace
}  // namespace zentor
