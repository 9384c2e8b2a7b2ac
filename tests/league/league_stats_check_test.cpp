#include "league/league_stats_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

class LeagueStatsCheckTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_);
    // A season with no computer statistics yet, three games played.
    for (long team : fixture::kFixtureTeams) {
      Load(team);
      for (long p = 1; p <= 75; ++p) State().slots.PlayerStats(p, 1, 2) = PlayerStatsRecord{};
      SaveTeam();
    }
    LoadSchedule();
    for (long i = 1; i <= 3; ++i) State().tables.ScheduleGames[i].GameStatus = "P";
    SaveSchedule();
  }

  static void Load(long team) {
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = team;
    LoadTeam();
  }
  // The first player of the loaded team whose offensive position is `code`.
  static long First(const char* code) {
    const auto& sl = State().slots;
    for (long p = 1; p <= sl.RosterSize[1]; ++p)
      if (Trim(sl.PlayerBio(p, 1).OffPositionCode.str()) == code && sl.PlayerBio(p, 1).TeamByte == 1)
        return p;
    return 0;
  }
  static std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines)
      if (line.rfind(label + " ", 0) == 0) return line.substr(label.size() + 1);
    return "<missing>";
  }
};

TEST_F(LeagueStatsCheckTest, SimulatedFiguresComeFromPlayedGamesAndOwnedPlayers) {
  Load(1);
  auto& sl = State().slots;
  const long back = First("RB");
  ASSERT_GT(back, 0);
  auto& rb = sl.PlayerStats(back, 1, 2);
  rb.RushAttempts = 100;
  rb.RushYards = 450;
  rb.RushTouchdowns = 2;
  rb.KickReturns = 4;
  rb.KickReturnYardsTotal = 90;
  const long kicker = sl.SpecialSlot1[1];
  ASSERT_GT(kicker, 0);
  sl.PlayerStats(kicker, 1, 2).FieldGoalsMade = 1;
  sl.PlayerStats(kicker, 1, 2).FieldGoalAttempts = 2;
  sl.PlayerStats(kicker, 1, 2).ExtraPointsMade = 2;
  // A place that no longer belongs to the team is never counted.
  const long gone = First("QB");
  ASSERT_GT(gone, 0);
  sl.PlayerBio(gone, 1).TeamByte = 0;
  sl.PlayerStats(gone, 1, 2).RushAttempts = 50;
  SaveTeam();
  State().play.TallyInjuries = 7;

  bool written = false;
  const std::vector<std::string> lines = LeagueStatsCheck(&written);
  ASSERT_TRUE(written);

  const LeagueFigures f = SumLeagueFigures();
  EXPECT_EQ(f.simulated_games, 6);
  EXPECT_EQ(f.simulated.rush_attempts, 100);
  EXPECT_EQ(f.simulated.Points(), 6 * 2 + 3 + 2);

  auto sim = [&](const std::string& label) {
    const std::string rest = LineOf(lines, label);
    return rest.substr(rest.rfind(' ') + 1);
  };
  EXPECT_EQ(sim("Points:"), "2.8");  // 17 points in 6 team games
  EXPECT_EQ(sim("Rush Att:"), "100");
  EXPECT_EQ(sim("Rush Ave:"), "4.50");
  EXPECT_EQ(sim("RB Rush Ave:"), "4.50");
  EXPECT_EQ(sim("QB Rushing Att:"), "0");
  EXPECT_EQ(sim("FGA:"), "2");
  EXPECT_EQ(sim("KR ave:"), "22.5");
  EXPECT_EQ(LineOf(lines, "Injuries:"), "7");
  // The real-life side: the players' set 1 over the team games of their seasons.
  EXPECT_EQ(LineOf(lines, "Rush Att:"), NumText(RoundHalfEven(f.real.rush_attempts)) + " 100");
  EXPECT_GT(f.real_games, 0);

  // Only the band of the back who ran has carries in both seasons.
  long shown_bands = 0;
  for (const char* label :
       {"RB 300 Rush Ave:", "RB 200 Rush Ave:", "RB 100-199 Rush Ave:", "RB 0-99 Rush Ave:"})
    shown_bands += LineOf(lines, label) != "<missing>";
  EXPECT_EQ(shown_bands, 1);

  // The report file holds the same lines.
  const auto bytes = ReadWholeFile(ProgramFile("TEMPZOR.TXT"));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), lines.size());
  EXPECT_NE(text.find("Pass Comp%:"), std::string::npos);
}

}  // namespace
}  // namespace zentor
