/*
 * Checks how usage levels step and are worded, and that the whole-roster setters reach the last
 * player.
 */
#include "teams/player_usage.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_state.h"

namespace zentor {
namespace {

TEST(PlayerUsageTest, LevelsClimbToNineThenStartAgain) {
  EXPECT_EQ(NextUsageLevel(0), 1);
  EXPECT_EQ(NextUsageLevel(3), 4);
  EXPECT_EQ(NextUsageLevel(9), 0);
  EXPECT_EQ(std::string(UsageLevelWord(kRealUsage)), "Real");
  EXPECT_EQ(std::string(UsageStatusWord(99)), "Inactive");
  EXPECT_EQ(std::string(UsageStatusWord(0)), "Active");
}

TEST(PlayerUsageTest, TheWholeRosterIsMadeActiveOrSetToRealUsage) {
  ResetLeagueState();
  auto& s = State().slots;
  s.RosterSize[1] = 75;
  // Player 75 is the last place of the roster, so a loop that stops short of RosterSize fails
  // here.
  for (long p : {1L, 71L, 75L}) {
    s.PlayerBio(p, 1).InactiveMark = 99;
    s.PlayerBio(p, 1).RushingUsage = 9;
    s.PlayerBio(p, 1).PassingUsage = 0;
  }
  SetAllActive(1);
  SetAllToRealUsage(1);
  for (long p : {1L, 71L, 75L}) {
    EXPECT_EQ(s.PlayerBio(p, 1).InactiveMark, 0) << p;
    // Levels 9 and 0 both end at 3, so the old level is overwritten.
    EXPECT_EQ(s.PlayerBio(p, 1).RushingUsage, 3) << p;
    EXPECT_EQ(s.PlayerBio(p, 1).PassingUsage, 3) << p;
  }
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
