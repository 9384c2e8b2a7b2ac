// The about box, opened from the main menu.
#include "league/forms/about.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;

// Opens the about box through the main menu of a fixture league, checks its texts and picture
// while it is shown, and closes it with its own button.
class AboutTest : public platform::UiTest {};

TEST_F(AboutTest, ShowsTheNoticeAndTheProgramFilesDate) {
  ResetLeagueState();
  const fs::path folder = fixture::FixtureLeague("AboutTest");
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  // The answer is set up before the menu is chosen, because a modal form holds up the caller until
  // it closes.
  tp::AnswerModal<FBabout>([](FBabout& about) {
    EXPECT_EQ(about.Caption(), "Zentor");
    EXPECT_FALSE(about.NoticeLabel.Caption().empty());
    const std::string date = about.CurrentFileLabel.Caption();
    // The prefix has 19 characters and the date ten, which makes the 29 checked next.
    ASSERT_EQ(date.substr(0, 19), "Program file dated ");
    EXPECT_EQ(date.size(), 29u) << date;  // mm/dd/yyyy
    EXPECT_FALSE(about.Image2.GetPicture().Empty());
    platform::Screenshot(about);
    tp::Click(about.OkCommand);
  });
  tp::ChooseMenu(menu.ABOUTMENU);
  EXPECT_FALSE(platform::TheForm<FBabout>().Visible());
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace zentor
