// Window tests of the league screens: each test opens the fixture league in a folder of its
// own, read as the main menu reads a league, and removes the folder afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "game/league_game.h"
#include "league/forms/main_menu.h"
#include "model/file_problems.h"
#include "model/league_state.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor::testing_league {

class LeagueUiTest : public platform::UiTest {
 protected:
  void SetUp() override {
    platform::UiTest::SetUp();
    ResetLeagueState();
    TakeFileProblems();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string(info->test_suite_name()) + "_" + info->name());
    fixture::WriteFixtureLeague(folder_);
    testing_game::OpenFixtureLeague(folder_);
  }
  void TearDown() override {
    platform::UiTest::TearDown();
    ResetLeagueState();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The main menu, shown, where a user starts every league tool.
  MAINMENU& Menu() {
    auto& menu = platform::TheForm<MAINMENU>();
    menu.Show();
    return menu;
  }
  void Choose(MAINMENU& menu, const char* item) {
    platform::testing_platform::ChooseMenu(menu.Ctl<platform::MenuItem>(item));
  }

  std::filesystem::path folder_;
};

}  // namespace zentor::testing_league
