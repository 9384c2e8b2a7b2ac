/*
 * Tests VerifyTeamData, which compares the two teams in memory with the league files in a folder
 * and describes the first difference in a sentence. Most tests start with teams 1 and 17 freshly
 * loaded into slots 1 and 2, change some fields in memory and run the check again. The messages
 * name the teams as the fixture league does, Harbor City in slot 1 and Stonebridge in slot 2.
 */
#include "teams/team_data_check.h"

#include <gtest/gtest.h>

#include <string>

#include "model/arith.h"
#include "model/league_state.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The two teams of a game, 1 and 17, loaded from the fixture league as the host has them.
class TeamDataCheckTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, 1, 17);
  }
  // Reads the name from memory, so the teams must be loaded before the expected messages are
  // built.
  static std::string ShortName(long p, long slot) {
    return Trim(State().slots.PlayerBio(p, slot).ShortName.str());
  }
};

TEST_F(TeamDataCheckTest, TeamsEqualToTheFolderMatch) {
  const TeamDataCheck check = VerifyTeamData(folder_);
  EXPECT_TRUE(check.match) << check.difference;
  EXPECT_EQ(check.difference, "");
}

TEST_F(TeamDataCheckTest, TheFirstDifferenceIsReportedInTheOrderOfTheCheck) {
  auto& s = State().slots;
  // The changes are lambdas without captures, so that they fit a plain function pointer; that is
  // why they reach the slots through State() and not through s.
  const struct {
    const char* what;
    void (*change)();
    std::string expected;
  } cases[] = {
      {"penalty level", [] { State().slots.TeamRec[1].PenaltyLevel = 5; },
       "Harbor City: the penalty level differs."},
      {"schedule strength", [] { State().slots.TeamRec[2].CollegeLevel = 9; },
       "Stonebridge: the schedule strength differs."},
      {"base year", [] { State().slots.TeamRec[2].BaseYear = 1977; }, "Stonebridge: the base year differs."},
      {"durability", [] { State().slots.PlayerBio(3, 2).Durability ^= 1; },
       ShortName(3, 2) + " of the Stonebridge: the player's ratings differ."},
      {"pass rush", [] { State().slots.PlayerBio(8, 1).PassRush += 1; },
       ShortName(8, 1) + " of the Harbor City: the player's ratings differ."},
      {"longest punt", [] { State().slots.PlayerStats(2, 1, 1).LongestPunt += 1; },
       ShortName(2, 1) + " of the Harbor City: the player's real-life statistics differ."},
      {"sacks", [] { State().slots.PlayerStats(4, 2, 1).Sacks += 1; },
       ShortName(4, 2) + " of the Stonebridge: the player's real-life statistics differ."},
  };
  for (const auto& c : cases) {
    // Both teams are reloaded for each case, or the change of the case before could be the first
    // difference found.
    fixture::LoadFixtureTeams(folder_, 1, 17);
    c.change();
    const TeamDataCheck check = VerifyTeamData(folder_);
    EXPECT_FALSE(check.match) << c.what;
    EXPECT_EQ(check.difference, c.expected) << c.what;
  }
  // Only the first: slot 2 is not examined once slot 1 differs.
  fixture::LoadFixtureTeams(folder_, 1, 17);
  s.TeamRec[1].BaseYear = 1990;
  s.TeamRec[2].BaseYear = 1990;
  EXPECT_EQ(VerifyTeamData(folder_).difference, "Harbor City: the base year differs.");
}

TEST_F(TeamDataCheckTest, WhatTheCheckDoesNotCoverRaisesNoDifference) {
  auto& s = State().slots;
  // The statistics changed here have 2 as their last index; the test above shows that a change at
  // index 1 is reported.
  s.PlayerBio(1, 1).Salary += 1000;
  s.PlayerBio(2, 1).Age += 1;
  s.PlayerBio(3, 1).OffPositionCode = "TE";
  s.PlayerStats(4, 1, 2).RushYards += 50;
  // A player whose name in memory differs from the file's is not compared at all.
  s.PlayerBio(5, 2).FullName = "Someone, Else";
  // The same flip of Durability is reported above for a player whose name still matches, so only
  // the changed name keeps it quiet here.
  s.PlayerBio(5, 2).Durability ^= 1;
  EXPECT_TRUE(VerifyTeamData(folder_).match) << VerifyTeamData(folder_).difference;
}

TEST_F(TeamDataCheckTest, AFolderWithoutTheLeaguesFilesDiffersAtTheFirstTeam) {
  const fs::path empty = fixture::TempFolder("teams_check_empty");
  const TeamDataCheck check = VerifyTeamData(empty);
  EXPECT_FALSE(check.match);
  EXPECT_EQ(check.difference, "Harbor City: the penalty level differs.");
  // The check must not create the files it fails to find.
  EXPECT_TRUE(fs::is_empty(empty));
  fs::remove_all(empty);
}

}  // namespace
}  // namespace zentor
