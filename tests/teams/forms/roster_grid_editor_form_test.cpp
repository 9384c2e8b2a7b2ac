// The roster grid editor on a fixture team, opened as the roster screen opens it: cells typed
// and moved through with Enter, sections stored on a tab change and on Save, Cancel keeping
// the section on show, refused cells listed; what is saved is read back from the player file.
#include "teams/forms/roster_grid_editor_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/roster_form.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/forms/verify_team_data_form.h"
#include "teams/roster_codes.h"
#include "teams/roster_state.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

class RosterGridEditorFormTest : public testing_teams::TeamsUiTest {
 protected:
  // The roster screen of team 1 on its quarterback page, as a coach leaves it before choosing
  // an Edit Roster item.
  void SetUp() override {
    TeamsUiTest::SetUp();
    ResetRosterShared();
    auto& s = State();
    s.play.FormMode = "ROSTER";
    s.game.GameInProgress = "N";
    s.sel.TeamNumber = 1;
    s.sel.TeamSlot = 1;
    s.sel.SlotTeam[1] = 1;
    LoadTeam();
    InstallTeamWindows();
    auto& roster = TheForm<ROSTERFORM>();
    roster.Show();
    tp::ClickTab(roster.ROSTERTAB, 1);
    for (int r = 1; r < roster.Grid.Rows(); ++r)
      players_.push_back(std::atol(roster.Grid.TextMatrix(r, 0).c_str()));
    ASSERT_GE(players_.size(), 2u);
    page_ = Trim(roster.ROSTERTAB.TabCaption(1));
  }
  void TearDown() override {
    RosterWindows() = RosterLinks{};
    TeamsUiTest::TearDown();
  }

  FBEDITGRID& Open(const char* section) {
    RosterShared().EditSection = section;
    auto& f = TheForm<FBEDITGRID>();
    f.Show();
    return f;
  }
  // Clicks the cell and types over its text, as a person would.
  static void Type(FBEDITGRID& f, int row, int col, const std::string& text) {
    tp::ClickCell(f.EDITGrid, row, col);
    f.Text1.SetText("");
    tp::TypeText(f.Text1, text);
  }
  static PlayerStatsRecord StatsOnFile(long player) {
    SaveTeam();
    return RecordFile(PlayerFilePath(1), kPlayerRecordLength, false)
        .Read<PlayerStatsRecord>(7 * (player - 1) + 2);
  }

  std::vector<long> players_;
  std::string page_;
};

TEST_F(RosterGridEditorFormTest, EditsPassingCellsAndStoresThemOnATabChange) {
  auto& s = State();
  auto& f = Open("PASSING");
  const long first = players_[0];
  auto& stats = s.slots.PlayerStats(first, 1, 1);
  const Integer attempts = stats.PassAttempts;
  const Integer completions = stats.PassCompletions;
  EXPECT_EQ(f.Caption(), "Edit Roster");
  EXPECT_EQ(f.SSTab1.Tab(), 3);
  EXPECT_EQ(f.EDITLABEL.Caption(), "Editing: PASSING ");
  EXPECT_EQ(f.ROSTERLABEL.Caption(), " " + page_ + " ");
  ASSERT_EQ(f.EDITGrid.Rows(), static_cast<int>(players_.size()) + 1);
  EXPECT_EQ(f.EDITGrid.Cols(), 10);
  EXPECT_EQ(f.EDITGrid.TextMatrix(1, 0), Trim(s.slots.PlayerBio(first, 1).ShortName.str()));
  EXPECT_EQ(f.EDITGrid.TextMatrix(1, 1), std::to_string(attempts));
  platform::Screenshot(f);

  // More completions than attempts are refused; Enter goes on to the yards, typed in range.
  Type(f, 1, 2, std::to_string(attempts + 1));
  EXPECT_TRUE(f.Text1.Visible());
  EXPECT_EQ(f.Text1.MaxLength(), 4);
  EXPECT_EQ(f.EDITGrid.TextMatrix(1, 2), std::to_string(attempts + 1));
  tp::PressKey(f.Text1, 13);
  EXPECT_EQ(f.EDITGrid.Col(), 3);
  f.Text1.SetText("");
  tp::TypeText(f.Text1, "2500");
  // Enter on the last column goes to column 1 of the next row.
  tp::ClickCell(f.EDITGrid, 1, 9);
  tp::PressKey(f.Text1, 13);
  EXPECT_EQ(f.EDITGrid.Row(), 2);
  EXPECT_EQ(f.EDITGrid.Col(), 1);

  tp::AnswerMessage(MsgResult::Ok, "must be from 0 to " + std::to_string(attempts));
  tp::ClickTab(f.SSTab1, 2);
  EXPECT_EQ(RosterShared().EditSection, "OFFENSE");
  EXPECT_EQ(f.EDITGrid.Cols(), 18);
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(stats.PassCompletions, completions);
  EXPECT_EQ(stats.PassingYards, 2500);
  EXPECT_EQ(StatsOnFile(first).PassingYards, 2500);
  EXPECT_EQ(StatsOnFile(first).PassCompletions, completions);

  // Cancel leaves the section on show as it was stored.
  Type(f, 1, 1, "7");
  tp::Click(f.CANCELCommand);
  EXPECT_FALSE(f.Visible());
  EXPECT_NE(stats.RushAttempts, 7);
}

TEST_F(RosterGridEditorFormTest, SavesTheGeneralSectionChosenOnTheRosterScreen) {
  ASSERT_TRUE(RosterWindows().ShowRosterGridEditor);
  auto& s = State();
  const long second = players_[1];
  tp::AnswerModal<FBEDITGRID>([](FBEDITGRID& f) {
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    platform::Screenshot(f, "general");
    Type(f, 2, 1, "Renamed, Passer");
    EXPECT_EQ(f.Text1.MaxLength(), 20);
    Type(f, 2, 9, "7");
    Type(f, 2, 13, "Y");
    tp::Click(f.SAVECommand);
  });
  tp::ChooseMenu(TheForm<ROSTERFORM>().EDITGENERAL);
  EXPECT_EQ(RosterShared().EditSection, kGeneralSection);
  EXPECT_FALSE(TheForm<FBEDITGRID>().Visible());
  SaveTeam();
  EXPECT_EQ(testing_teams::PlayersOnFile(1).at(second), "Renamed, Passer");
  const auto& bio = s.slots.PlayerBio(second, 1);
  EXPECT_EQ(bio.UniformNumber, 7);
  EXPECT_EQ(bio.SnapperFlag, 1);
  EXPECT_EQ(s.sel.StatSet, 1);
}

TEST_F(RosterGridEditorFormTest, ShowsEachSection) {
  auto& f = Open(kRatingsSection);
  EXPECT_EQ(f.SSTab1.Tab(), 1);
  platform::Screenshot(f, "ratings");
  const char* names[] = {"general", "ratings", "offense", "passing", "defense", "returns", "kicking"};
  EXPECT_EQ(tp::CutCells(f.EDITGrid), std::vector<std::string>{});
  for (int tab : {2, 3, 4, 5, 6}) {
    tp::ClickTab(f.SSTab1, tab);
    EXPECT_EQ(f.EDITGrid.Rows(), static_cast<int>(players_.size()) + 1);
    // Headings and figures show whole in their columns.
    EXPECT_EQ(tp::CutCells(f.EDITGrid), std::vector<std::string>{}) << names[tab];
    if (tab != 3) platform::Screenshot(f, names[tab]);
  }
  tp::Click(f.SAVECommand);
  EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace zentor
