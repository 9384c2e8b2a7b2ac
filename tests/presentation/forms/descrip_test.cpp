/*
 * Drives the phrase editor by simulated clicks and typing, and checks both what the form shows and
 * what the phrase table holds. Each test works in a temporary program folder, so without a phrase
 * file the built-in defaults appear. Edits reach the table as they are made; Save keeps them for
 * the next opening, while Cancel drops those made since. The last test goes one step further: it
 * saves an edit, then describes a run with scripted draws and finds the edited phrase in its text.
 */
#include "presentation/forms/descrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "league/forms/main_menu.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "presentation/narrative_fixture.h"
#include "presentation/run_description.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;

class DescripTest : public platform::UiTest {
 protected:
  void SetUp() override {
    platform::UiTest::SetUp();
    ResetLeagueState();
    // The result is thrown away: problems noted by earlier tests must not count in this one.
    TakeFileProblems();
    folder_ = fixture::TempFolder("descrip");
    fixture::UseFolder(folder_);
  }
  void TearDown() override {
    // The base comes first, so unused answers and failures are reported before the state and
    // folder are cleared away.
    platform::UiTest::TearDown();
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Showing the form loads the phrases, so an answer to any message this raises must be scripted
  // before the call.
  static DESCRIP& Open() {
    auto& form = platform::TheForm<DESCRIP>();
    form.Show();
    return form;
  }
  fs::path folder_;
};

TEST_F(DescripTest, OpensOnTheFirstGroupWithEveryGroupListedByItsDefault) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Play By Play Descriptions");
  EXPECT_EQ(form.LocationLabel.Caption(), "FBPBP file location: " + State().sel.ProgramFolder);
  ASSERT_EQ(form.PBPlist.ListCount(), 200);
  // Rows count from 0 and groups from 1: row 1 is group 2, row 199 group 200, and the click on row
  // 12 below opens group 13.
  EXPECT_EQ(form.PBPlist.List(1), "2 nailed by");
  EXPECT_EQ(form.PBPlist.List(199), "200 anything can happen");
  EXPECT_EQ(form.PBPlist.ListIndex(), 0);
  EXPECT_EQ(form.PBPframe.Caption(), "'tackled by'");
  // A group has 20 phrases, and with nothing saved all of them are its default.
  for (int v = 1; v <= 20; ++v) EXPECT_EQ(form.PBPtext[v].Text(), "tackled by") << v;
  tp::ClickItem(form.PBPlist, 12);
  EXPECT_EQ(form.CurrentGroup(), 13);
  EXPECT_EQ(form.PBPtext[1].Text(), "he's gone");
  platform::Screenshot(form);
}

TEST_F(DescripTest, TypingInTheSearchBoxFindsTheFirstGroupThatBeginsWithIt) {
  auto& form = Open();
  // Capitals find the lower-case "he's gone", so case does not matter in the search.
  tp::TypeText(form.SEARCHText, "HE'S");
  EXPECT_EQ(form.CurrentGroup(), 13);
  EXPECT_EQ(form.PBPlist.ListIndex(), 12);
  EXPECT_EQ(form.PBPframe.Caption(), "'he's gone'");
  tp::TypeText(form.SEARCHText, "zzz");  // no group begins with it: nothing changes
  EXPECT_EQ(form.CurrentGroup(), 13);
}

TEST_F(DescripTest, SavedEditsComeBackAndCancelDropsTheOthers) {
  auto& form = Open();
  tp::ClickItem(form.PBPlist, 1);
  form.PBPtext[1].SetText("");
  tp::TypeText(form.PBPtext[1], "hammered by");
  form.PBPtext[3].SetText("");
  // The table has the new phrase before Save is clicked; that is why Cancel has to undo edits
  // rather than merely close the form.
  EXPECT_EQ(State().tables.PlayByPlayText(2, 1).str(), "hammered by");
  tp::Click(form.SAVECommand);
  EXPECT_FALSE(form.Visible());

  form.Show();
  tp::ClickItem(form.PBPlist, 1);
  EXPECT_EQ(form.PBPframe.Caption(), "'hammered by'");
  EXPECT_EQ(form.PBPtext[1].Text(), "hammered by");
  EXPECT_EQ(form.PBPtext[3].Text(), "nailed by");  // cleared: the default at the next load
  form.PBPtext[2].SetText("crushed by");
  tp::Click(form.CANCELCommand);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(State().tables.PlayByPlayText(2, 2).str(), "nailed by");
}

TEST_F(DescripTest, ADamagedPhraseFileIsReportedAndTheDefaultsShown) {
  {
    // The braces close the stream, so the bytes are on disk before the form reads them.
    std::ofstream out(ProgramFile(kPhraseFile), std::ios::binary);
    out << "this is not a phrase file\n";
  }
  // Queued before the form opens because the message comes up during loading. The base fixture
  // fails the test if the answer is never used.
  tp::AnswerMessage(MsgResult::Ok, "The phrase file FBpbp is damaged");
  auto& form = Open();
  EXPECT_EQ(form.PBPtext[5].Text(), "tackled by");
  EXPECT_EQ(State().tables.PlayByPlayText(190, 20).str(), "just shaken up");
}

TEST_F(DescripTest, TheMainMenuOpensItModally) {
  fixture::WriteFixtureLeague(folder_);
  auto& menu = platform::TheForm<MAINMENU>();
  menu.Show();
  bool shown = false;
  // Choosing the menu item does not return until the modal form closes, so what happens inside is
  // arranged beforehand and ends by clicking Cancel. If the form never opened, shown would stay
  // false.
  tp::AnswerModal<DESCRIP>([&](DESCRIP& form) {
    shown = form.PBPlist.ListCount() == 200;
    tp::Click(form.CANCELCommand);
  });
  tp::ChooseMenu(menu.Ctl<platform::MenuItem>("PLAYBYPLAY"));
  EXPECT_TRUE(shown);
}

// An edit saved in the editor is the phrase the next play draws.
class DescripNarrativeTest : public testing_narrative::NarrativeTest {
 protected:
  // This fixture is not a UiTest, so it clears the platform hooks here and reports their failures
  // itself in TearDown, before the reset empties them.
  void SetUp() override {
    tp::Reset();
    testing_narrative::NarrativeTest::SetUp();
    folder_ = fixture::TempFolder("descrip_play");
    fixture::UseFolder(folder_);
  }
  void TearDown() override {
    for (const std::string& failure : tp::Failures()) ADD_FAILURE() << failure;
    tp::Reset();
    testing_narrative::NarrativeTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

TEST_F(DescripNarrativeTest, AnEditedPhraseAppearsInTheNextPlaysText) {
  auto& form = platform::TheForm<DESCRIP>();
  form.Show();
  tp::TypeText(form.SEARCHText, "up the m");
  ASSERT_EQ(form.CurrentGroup(), 164);
  form.PBPtext[1].SetText("right up the gut");
  tp::Click(form.SAVECommand);

  State().game.BallSpot = 40;
  RunBy(1, DiveCode, 0);
  Tackler(15);
  // Each pair is a face and its number of sides, in the order the description draws them. A draw
  // added or dropped in the describing code shifts all later answers.
  Prepared({
      {1, 10},                                                     // hand-off
      {3, 10}, {2, 2},                                             // group 164, not merged
      {1, 3},  {2, 3},  {1, 3},   {1, 5}, {2, 2}, {1, 3}, {1, 3},  // no blocking remark
      {1, 4},  {3, 3},  {2, 2},                                    // a short run told in full
      {2, 5},  {3, 3},  {1, 2},                                    // sound; not keyed
      {1, 5},  {2, 10}, {1, 100},                                  // no broken tackle
      {2, 3},  {2, 10}, {2, 2},   {5, 6},                          // the no-gain tackle
  });
  DescribeRunPlay();
  // The edited phrase is the whole line, with nothing merged into it.
  EXPECT_EQ(Lines().at(1), "right up the gut");
  ExpectAllDrawsTaken();
}

}  // namespace
}  // namespace zentor
