/*
 * Checks that a default photo name is built from a player's name, and that a team's roster comes
 * back as player numbers in name order.
 */
#include "teams/player_photos.h"
#include "teams/player_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/league_state.h"

namespace zentor {
namespace {

TEST(PlayerPhotosTest, TheDefaultNameTurnsCommasIntoUnderscores) {
  EXPECT_EQ(DefaultPhotoName("Smith, John   "), "Smith_ John.JPG");
  EXPECT_EQ(DefaultPhotoName("Pele"), "Pele.JPG");
}

TEST(PlayerPhotosTest, TheTeamsPlayersAreListedByFullName) {
  ResetLeagueState();
  auto& s = State().slots;
  const char* names[5] = {"Young, Al", "Baker, Bo", "", "Adams, Cy", "Baker, Bo"};
  const Byte teams[5] = {7, 7, 0, 7, 9};
  for (long p = 1; p <= 5; ++p) {
    s.PlayerBio(p, 2).FullName = names[p - 1];
    s.PlayerBio(p, 2).TeamByte = teams[p - 1];
  }
  // Adams, Baker and Young are players 4, 2 and 1; the second Baker is on team 9.
  EXPECT_EQ(TeamPlayersByName(2, 7), (std::vector<long>{4, 2, 1}));
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
