// The coach-password dialogs asked before the coach programs open, and the team data check of an
// internet game's two teams, driven as a user would.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>

#include "model/league_paths.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/coach_password.h"
#include "teams/forms/password_forms.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/forms/verify_team_data_form.h"
#include "teams/team_data_check.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_teams::MiscOnFile;
using testing_teams::NameOnFile;
using testing_teams::PlayersOnFile;
using testing_teams::TeamOnFile;

class CoachPasswordFormsTest : public testing_teams::TeamsUiTest {
 protected:
  // Sets the password of the team in slot 1 through the change dialog.
  void SetThroughDialog(const std::string& password) {
    tp::AnswerModal<PASSWORDCHANGE>([&](PASSWORDCHANGE& f) {
      EXPECT_EQ(f.Caption(), "Computer Coach Password");
      EXPECT_EQ(f.Text1.Text(), "");
      tp::TypeText(f.Text1, password);
      platform::Screenshot(f);
      tp::AnswerMessage(MsgResult::Yes, "password");
      tp::Click(f.Command1);
    });
    ChangeCoachPassword();
  }
  // Answers the password check with `typed`.
  static void AnswerCheck(const std::string& typed) {
    tp::AnswerModal<PASSWORDCHECK>([typed](PASSWORDCHECK& f) {
      EXPECT_EQ(f.Caption(), "Enter Password");
      EXPECT_EQ(f.Text1.Text(), "");
      tp::TypeText(f.Text1, typed);
      tp::Click(f.Command1);
    });
  }
  static std::string StoredBytes() {
    const CoachRecord on_file =
        RecordFile(LeagueFile(kCoachFile), kCoachRecordLength, false).Read<CoachRecord>(1);
    return std::string(on_file.CoachPassword.bytes, 12);
  }
};

TEST_F(CoachPasswordFormsTest, TheCoachProgramsOpenOnlyWithThePassword) {
  auto& s = State();
  ASSERT_EQ(s.sel.TeamSlot, 1);
  // No password yet: the programs open without a question.
  EXPECT_TRUE(ConfirmCoachPassword());

  SetThroughDialog("  Gridiron7 ");
  EXPECT_EQ(s.slots.CoachRec[1].PasswordSet, 1);
  // Saved with the team, the record holds no trace of the password.
  s.sel.TeamNumber = 1;
  SaveTeam();
  EXPECT_EQ(StoredBytes().find("Gridiron"), std::string::npos);
  EXPECT_EQ(StoredBytes().find("ridiron7"), std::string::npos);

  // A wrong entry keeps the programs closed; the right one, typed without the blanks, opens them.
  AnswerCheck("gridiron7");
  tp::AnswerMessage(MsgResult::Ok);
  EXPECT_FALSE(ConfirmCoachPassword());
  EXPECT_EQ(s.teams.PasswordOk, "N");
  AnswerCheck("Gridiron7");
  EXPECT_TRUE(ConfirmCoachPassword());
  EXPECT_EQ(s.teams.PasswordOk, "Y");

  // Closing the check any other way refuses.
  tp::AnswerModal<PASSWORDCHECK>([](PASSWORDCHECK& f) {
    platform::Screenshot(f);
    tp::CloseBox(f);
  });
  EXPECT_FALSE(ConfirmCoachPassword());
}

TEST_F(CoachPasswordFormsTest, TheEntryBoxesShowDots) {
  for (platform::TextBox* box : {&TheForm<PASSWORDCHECK>().Text1, &TheForm<PASSWORDCHANGE>().Text1}) {
    auto* line = qobject_cast<QLineEdit*>(box->Widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
  }
}

TEST_F(CoachPasswordFormsTest, ChangingTheSetPasswordAsksForItFirstAndAnEmptyEntryCanClearIt) {
  auto& s = State();
  SetThroughDialog("Blitz");
  // A wrong password: the change dialog does not open.
  AnswerCheck("blitz");
  tp::AnswerMessage(MsgResult::Ok);
  ChangeCoachPassword();
  EXPECT_EQ(s.slots.CoachRec[1].PasswordSet, 1);

  // Empty entry, Yes: nothing changes.
  AnswerCheck("Blitz");
  tp::AnswerModal<PASSWORDCHANGE>([](PASSWORDCHANGE& f) {
    tp::AnswerMessage(MsgResult::Yes);
    tp::Click(f.Command1);
  });
  ChangeCoachPassword();
  EXPECT_EQ(s.slots.CoachRec[1].PasswordSet, 1);

  // Empty entry, No: the password goes, and the programs open without a check.
  AnswerCheck("Blitz");
  tp::AnswerModal<PASSWORDCHANGE>([](PASSWORDCHANGE& f) {
    tp::AnswerMessage(MsgResult::No);
    tp::AnswerMessage(MsgResult::Ok);
    tp::Click(f.Command1);
  });
  ChangeCoachPassword();
  EXPECT_EQ(s.slots.CoachRec[1].PasswordSet, 0);
  EXPECT_TRUE(ConfirmCoachPassword());
}

class VerifyTeamDataFormTest : public testing_teams::TeamsUiTest {};

TEST_F(VerifyTeamDataFormTest, SaysWhetherTheTwoTeamsMatchTheChosenFolder) {
  auto& f = TheForm<FbVerifyTeamDataForm>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Verify Team Data");
  EXPECT_NE(f.VerifyLabel.Caption().find("Harbor City and Stonebridge"), std::string::npos);
  EXPECT_EQ(f.Dir1.Path(), folder_.string());
  platform::Screenshot(f);

  tp::AnswerMessage(MsgResult::Ok, folder_.string());
  tp::Click(f.VerifyCommand);
  EXPECT_EQ(tp::Shown().back().title, "Team Data Match");

  // The host's team has another penalty level than the league's copy.
  State().slots.TeamRec[2].PenaltyLevel = 1;
  tp::AnswerMessage(MsgResult::Ok, std::string("Stonebridge") + kPenaltyDiffers);
  tp::Click(f.VerifyCommand);
  EXPECT_EQ(tp::Shown().back().title, "Team Data Differ");
  EXPECT_TRUE(f.Visible());
  tp::Click(f.OkCommand);
  EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace zentor
