// The web-site builder from the main menu on the fixture league after a seeded season.
#include "reports/forms/fbcreatewebsite.h"

#include <gtest/gtest.h>

#include "league/forms/main_menu.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/team_report_season.h"
#include "reports/web_site.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;

// Runs the web-site dialog from the main menu over a season that has already been played and then
// looks at the files it leaves in the web folder. The dialog is modal, so its answers are
// registered before the menu item is chosen, and the message box's answer before the build is
// clicked.
class CreateWebSiteTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing_team_report::OpenPlayedSeason();
  }
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
    std::error_code ec;
    // The error_code overload keeps a folder that was never made from throwing here.
    fs::remove_all(WebFolder(), ec);
  }
};

TEST_F(CreateWebSiteTest, TheChosenPagesAreWrittenAndTheUserIsTold) {
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  tp::AnswerModal<FBCREATEWEBSITE>([](FBCREATEWEBSITE& form) {
    EXPECT_EQ(form.Caption(), "Create League Website");
    EXPECT_EQ(form.BoxScoreCombo.ListCount(), 7);
    EXPECT_EQ(form.ScheduleCombo.ListCount(), 21);
    EXPECT_EQ(form.BoxScoreCombo.ListIndex(), 0);
    form.TeamPagesCheck.SetValue(1);
    tp::ClickItem(form.BoxScoreCombo, 1);
    platform::Screenshot(form);
    tp::AnswerMessage(platform::MsgResult::Ok, std::string(kWebSiteDoneMessage));
    tp::Click(form.BuildCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("CREATEWEBSITEMENU"));
  EXPECT_TRUE(fs::exists(WebFolder() / kHomePage));
  EXPECT_TRUE(fs::exists(WebFolder() / "team1.htm"));
  EXPECT_FALSE(fs::exists(WebFolder() / kLeadersPage));
  long pages = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(WebFolder())) ++pages;
  // The count is exact, so a page left by an earlier run would fail it; TearDown removes the
  // folder for that reason.
  EXPECT_EQ(pages, 2 + 8 + 10);
  menu.Hide();
}

}  // namespace
}  // namespace zentor
