// Window tests of the team screens: the fixture league in a folder of its own, opened as the
// main menu opens a league, and helpers to read back what the screens wrote.
#pragma once

#include <string>
#include <vector>

#include "league/forms/league_ui_test.h"
#include "platform/grid.h"
#include "teams/team_files_on_disk.h"

namespace zentor::testing_teams {

class TeamsUiTest : public testing_league::LeagueUiTest {
 protected:
  static std::vector<std::string> Rows(const platform::Grid& grid) {
    std::vector<std::string> rows;
    for (int r = 0; r < grid.Rows(); ++r) rows.push_back(grid.TextMatrix(r, 0));
    return rows;
  }
};

}  // namespace zentor::testing_teams
