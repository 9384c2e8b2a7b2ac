// "Export Coaches" and "Import Coaches" on the fixture league: teams marked and exported into a
// folder, the files imported again, a foreign file and a password-protected coach refused.
#include "exchange/forms/coach_exchange_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/coach_exchange.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "teams/forms/password_forms.h"
#include "teams/forms/verify_team_data_form.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

class CoachExchangeFormsTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Another window test may have left the team screens' password check installed.
    SetCoachPasswordCheck(nullptr);
    league_ = fixture::FixtureLeague("coach-exchange-forms");
    LoadTeamList();
    out_ = league_ / "Coaches Out";
    fs::create_directories(out_);
  }
  void TearDown() override {
    UiTest::TearDown();
    SetCoachPasswordCheck(nullptr);
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(league_, ec);
  }
  static std::string City(long team) {
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = team;
    LoadTeam();
    return State().slots.TeamRec[1].City.str();
  }

  fs::path league_;
  fs::path out_;
};

TEST_F(CoachExchangeFormsTest, MarkedTeamsAreExportedAndTheirFilesImported) {
  auto& out = TheForm<EXPORTCOACHESFORM>();
  tp::AnswerModal<EXPORTCOACHESFORM>([&](EXPORTCOACHESFORM& form) {
    ASSERT_EQ(form.TeamList.ListCount(), 8);
    EXPECT_EQ(form.TeamList.List(0), " " + Trim(State().tables.TeamNames[1]));
    tp::AnswerMessage(MsgResult::Ok, "No team is chosen");
    tp::Click(form.ExportCommand);
    tp::DoubleClickItem(form.TeamList, 0);
    tp::DoubleClickItem(form.TeamList, 5);
    tp::DoubleClickItem(form.TeamList, 5);
    tp::DoubleClickItem(form.TeamList, 4);
    EXPECT_EQ(form.TeamList.List(0), "* " + Trim(State().tables.TeamNames[1]));
    EXPECT_EQ(form.TeamList.List(5).substr(0, 2), " " + Trim(State().tables.TeamNames[18]).substr(0, 1));
    ASSERT_TRUE(form.Dir1.SetPath(out_.string()));
    platform::Screenshot(form);
    tp::AnswerMessage(MsgResult::Ok, "were exported");
    tp::Click(form.ExportCommand);
    EXPECT_FALSE(form.Visible());
  });
  out.ShowModal();
  const std::string city1 = City(1);
  const std::string city17 = City(17);
  EXPECT_TRUE(fs::exists(out_ / (city1 + " Coach.COA")));
  EXPECT_TRUE(fs::exists(out_ / (city17 + " Coach.COA")));
  EXPECT_EQ(std::distance(fs::directory_iterator(out_), fs::directory_iterator()), 2)
      << "the probe file is gone";

  // Team 17's coach gets a password here; a file that is no coach file joins them.
  State().sel.TeamNumber = 17;
  LoadTeam();
  State().slots.CoachRec[1].CoachPassword = "guarded";
  State().slots.CoachRec[1].PasswordSet = 1;
  SaveTeam();
  std::ofstream(out_ / "Stray.COA") << "not a coach file";

  tp::AnswerModal<IMPORTCOACHESFORM>([&](IMPORTCOACHESFORM& form) {
    ASSERT_TRUE(form.Dir1.SetPath(out_.string()));
    ASSERT_EQ(form.File1.ListCount(), 3);
    platform::Screenshot(form);
    // Taken in the file list's order.
    for (int i = 0; i < form.File1.ListCount(); ++i) {
      const std::string name = form.File1.List(i);
      if (name == "Stray.COA") tp::AnswerMessage(MsgResult::Ok, "Stray.COA is not a coach file");
      if (name == city17 + " Coach.COA") tp::AnswerMessage(MsgResult::Ok, "protected by a password");
    }
    tp::AnswerMessage(MsgResult::Ok, "were imported");
    tp::Click(form.ImportCommand);
    EXPECT_FALSE(form.Visible());
  });
  TheForm<IMPORTCOACHESFORM>().ShowModal();
  EXPECT_EQ(std::distance(fs::directory_iterator(out_), fs::directory_iterator()), 3) << "the files stay";

  // With the team screens installed the password is asked for; given, the guarded coach is
  // imported too.
  InstallTeamWindows();
  fs::remove(out_ / "Stray.COA");
  tp::AnswerModal<IMPORTCOACHESFORM>([&](IMPORTCOACHESFORM& form) {
    tp::AnswerModal<PASSWORDCHECK>([](PASSWORDCHECK& check) {
      tp::TypeText(check.Text1, "guarded");
      tp::Click(check.Command1);
    });
    tp::AnswerMessage(MsgResult::Ok, "were imported");
    tp::Click(form.ImportCommand);
  });
  TheForm<IMPORTCOACHESFORM>().ShowModal();
}

}  // namespace
}  // namespace zentor
