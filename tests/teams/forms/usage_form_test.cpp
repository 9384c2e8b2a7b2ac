// The usage screen on a fixture team: the players by name with their status and levels, and
// clicks on the cells that change them.
#include "teams/forms/usage_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/arith.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/teams_ui_test.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::TheForm;

class UsageFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = 1;
  }
};

TEST_F(UsageFormTest, ShowsThePlayersByNameAndClicksChangeTheirUsage) {
  auto& f = TheForm<USAGEFORM>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Harbor City Player Usage");
  const auto& players = f.Players();
  ASSERT_EQ(f.StatusList.Rows(), static_cast<int>(players.size()) + 1);
  EXPECT_EQ(f.StatusList.TextMatrix(0, 3), "Rushing");
  for (int r = 2; r < f.StatusList.Rows(); ++r) {
    EXPECT_LE(f.StatusList.TextMatrix(r - 1, 0), f.StatusList.TextMatrix(r, 0));
  }
  platform::Screenshot(f);

  auto& bio = State().slots.PlayerBio(players[1], 1);
  bio.RushingUsage = 9;
  bio.InactiveMark = 0;
  f.displaySTATUS();
  // Rushing 9 goes round to 0; receiving goes up one.
  tp::ClickCell(f.StatusList, 2, 3);
  EXPECT_EQ(bio.RushingUsage, 0);
  EXPECT_EQ(f.StatusList.TextMatrix(2, 3), "Never");
  const int receiving = bio.ReceivingUsage;
  tp::ClickCell(f.StatusList, 2, 4);
  EXPECT_EQ(bio.ReceivingUsage, receiving == 9 ? 0 : receiving + 1);
  // The status toggles and comes back; names and positions do nothing.
  tp::ClickCell(f.StatusList, 2, 2);
  EXPECT_EQ(bio.InactiveMark, 99);
  EXPECT_EQ(f.StatusList.TextMatrix(2, 2), "Inactive");
  tp::ClickCell(f.StatusList, 2, 2);
  EXPECT_EQ(bio.InactiveMark, 0);
  tp::ClickCell(f.StatusList, 2, 0);
  tp::ClickCell(f.StatusList, 2, 1);
  EXPECT_EQ(bio.InactiveMark, 0);

  bio.InactiveMark = 99;
  tp::Click(f.Command2);
  EXPECT_EQ(bio.InactiveMark, 0);
  tp::Click(f.setreal);
  EXPECT_EQ(bio.RushingUsage, 3);
  EXPECT_EQ(f.StatusList.TextMatrix(2, 5), "Real");
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
}

// With the roster grid on a page of a few players, only they are listed, by name.
TEST_F(UsageFormTest, ListsTheRosterGridPlayersByName) {
  auto& s = State();
  const long grid[] = {7, 2, 11, 4};
  for (long r = 1; r <= 4; ++r) s.teams.RosterGridPlayers[r] = grid[r - 1];
  s.teams.RosterGridCount = 4;
  auto& f = TheForm<USAGEFORM>();
  f.Show();
  std::vector<std::string> names;
  for (long p : grid) names.push_back(Trim(s.slots.PlayerBio(p, 1).FullName.str()));
  std::sort(names.begin(), names.end());
  ASSERT_EQ(f.StatusList.Rows(), 5);
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(f.StatusList.TextMatrix(r, 0), names[static_cast<std::size_t>(r - 1)]);
  // A click changes the player of that row.
  const long first = f.Players()[0];
  const int rushing = s.slots.PlayerBio(first, 1).RushingUsage;
  tp::ClickCell(f.StatusList, 1, 3);
  EXPECT_EQ(s.slots.PlayerBio(first, 1).RushingUsage, rushing == 9 ? 0 : rushing + 1);
  EXPECT_EQ(Trim(s.slots.PlayerBio(first, 1).FullName.str()), names[0]);
  f.Hide();
}

}  // namespace
}  // namespace zentor
