// The program screens on the fixture league: what they show of the coach record, every edit
// going straight into it, the global buttons, the import and the default program.
#include "coach/forms/program_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "coach/coach_program_edit.h"
#include "coach/offense_play_selection.h"
#include "game/league_game.h"
#include "league/forms/league_ui_test.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Each test plants bytes in the coach record of slot 1, opens a program screen, drives its
// controls and reads the same record back. There is no save step between: a bar or list writes its
// entry as soon as it changes, and showing a screen can itself correct stored bytes. Cells are
// addressed as down, distance, field zone and entry, so the helpers for the first cell use 0, 3,
// 0.
class ProgramFormsTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    State().sel.TeamSlot = 1;
    State().sel.TeamNumber = 1;
  }
  // The release stands here rather than at the end of the seeding test, because a failed ASSERT
  // leaves the test body early and TearDown still runs.
  void TearDown() override {
    testing_random::Release();
    LeagueUiTest::TearDown();
  }
  // Returned by reference, so a test sees the form's edits at once. A test that needs the earlier
  // contents must take a copy.
  static CoachRecord& Coach() { return State().slots.CoachRec[1]; }
  // The cell the screens show first: first down, 9-12 to go, beyond the 30.
  static Byte& OffCell(long e) { return Coach().OffenseSituationTable(0, 3, 0, e); }
  // Entries 0 to 4 are the play weights and entry 6 is the platoon code. Entry 5 has no control
  // checked here and must survive edits.
  static Byte& DefCell(long e) { return Coach().DefenseSituationTable(0, 3, 0, e); }

  // Bar k belongs to entry k. The bars change one at a time, so the labels pass through mixed
  // states and are meaningful only after the last one.
  static void SetBars(PROGRAMOFFENSE& f, const std::array<int, 8>& w) {
    for (int k = 0; k < 8; ++k) f.PLAYSCROLL(k).SetValue(w[static_cast<std::size_t>(k)]);
  }
};

TEST_F(ProgramFormsTest, OffensiveScreenShowsAndEditsTheFirstCell) {
  // Eight different values, 10 to 17, so that a bar tied to the wrong entry would show a wrong
  // number.
  for (long e = 0; e < 8; ++e) OffCell(e) = static_cast<Byte>(10 + e);
  OffCell(8) = 13;  // out of range: shown and stored as 0
  Coach().OffenseScoreTimeTable(0, 0, 0) = 4;
  Coach().OffenseScoreTimeTable(0, 0, 1) = 11;
  auto& f = TheForm<PROGRAMOFFENSE>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Harbor City Offensive Computer Coach");
  EXPECT_EQ(f.PLAYSCROLL(7).Value(), 17);
  // Nothing has been clicked yet: showing the screen is what replaced the 13, the first index past
  // a list of 13 entries.
  EXPECT_EQ(OffCell(8), 0);
  EXPECT_EQ(f.PLATOONLIST.ListIndex(), 0);
  EXPECT_EQ(f.PLATOONADJUST.ListIndex(), 4);
  EXPECT_EQ(f.RUNADJUST.ListIndex(), 11);
  EXPECT_EQ(f.TIMELIST.List(2), "3rd Quarter");
  EXPECT_EQ(f.TIMELIST.List(3), "4th Quarter");
  EXPECT_EQ(f.PLATOONLIST.ListCount(), 13);
  EXPECT_EQ(f.PLATOONADJUST.ListCount(), 14);
  EXPECT_EQ(f.RUNADJUST.ListCount(), 13);
  EXPECT_EQ(f.RUNADJUST.List(0), f.PLATOONADJUST.List(0));
  platform::Screenshot(f);

  // The percentages and shares of the breakdown.
  struct Case {
    std::array<int, 8> w;
    std::string pct0, pct4, run, pass;
  };
  // All zeros must give 0 rather than a division by zero. In the last row 1 of 8 is 12.5 % and 7
  // of 8 is 87.5 %: the bar labels drop the half (12, 87) while the totals round it up (13, 88),
  // so the totals add up to 101.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, "0", "0", "Run: 0%", "Pass: 0%"},
      {{1, 1, 1, 0, 0, 0, 0, 0}, "33", "0", "Run: 100%", "Pass: 0%"},
      {{1, 0, 0, 0, 7, 0, 0, 0}, "12", "87", "Run: 13%", "Pass: 88%"},
  };
  for (const Case& c : cases) {
    SetBars(f, c.w);
    EXPECT_EQ(f.PCTLABEL(0).Caption(), c.pct0);
    EXPECT_EQ(f.PCTLABEL(4).Caption(), c.pct4);
    EXPECT_EQ(f.RUNLABEL.Caption(), c.run);
    EXPECT_EQ(f.PASSLABEL.Caption(), c.pass);
    for (long e = 0; e < 8; ++e) EXPECT_EQ(OffCell(e), c.w[static_cast<std::size_t>(e)]);
  }

  // Another cell, the platoon and the score/time codes.
  tp::ClickItem(f.DOWNLIST, 2);
  // The down was chosen first, so the code goes to cell 2, 3, 0, with distance and field
  // unchanged.
  tp::ClickItem(f.PLATOONLIST, 9);
  EXPECT_EQ(Coach().OffenseSituationTable(2, 3, 0, 8), 9);
  tp::ClickItem(f.TIMELIST, 5);
  tp::ClickItem(f.SCORELIST, 8);
  tp::ClickItem(f.PLATOONADJUST, 12);
  tp::ClickItem(f.RUNADJUST, 7);
  EXPECT_EQ(Coach().OffenseScoreTimeTable(5, 8, 0), 12);
  EXPECT_EQ(Coach().OffenseScoreTimeTable(5, 8, 1), 7);
  f.OPTIONSCROLL(2).SetValue(40);
  // The bars count from 0 and the options from 1, so bar 2 writes option 3.
  EXPECT_EQ(Coach().OffenseOptions[3], 40);
  EXPECT_EQ(f.OPTIONLABEL(2).Caption(), " 40%");

  // Reopening starts again at the first cell.
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
  f.Show();
  EXPECT_EQ(f.DOWNLIST.ListIndex(), 0);
  EXPECT_EQ(f.TOGOLIST.ListIndex(), 3);
  // The 7 is entry 4 of the last breakdown case, still stored in the first cell.
  EXPECT_EQ(f.PLAYSCROLL(4).Value(), 7);
}

TEST_F(ProgramFormsTest, OffensiveGlobalButtonsHoldTheRange) {
  // One value at the upper limit, one in mid-range and one at zero, in cells not on display, plus
  // a platoon code in entry 8 that the buttons must leave alone.
  Coach().OffenseSituationTable(1, 1, 1, 0) = 100;
  Coach().OffenseSituationTable(1, 1, 2, 0) = 40;
  Coach().OffenseSituationTable(2, 2, 2, 1) = 0;
  Coach().OffenseSituationTable(2, 2, 2, 8) = 5;
  auto& f = TheForm<PROGRAMOFFENSE>();
  f.Show();
  const int before = OffCell(0);
  // Button numbers start at 1: plus 1 raises entry 0 in all situations, and minus 2 lowers entry
  // 1.
  tp::Click(f.PlusCommand(1));
  EXPECT_EQ(Coach().OffenseSituationTable(1, 1, 1, 0), 100);
  EXPECT_EQ(Coach().OffenseSituationTable(1, 1, 2, 0), 41);
  EXPECT_EQ(OffCell(0), std::min(before + 1, 100));
  EXPECT_EQ(f.PLAYSCROLL(0).Value(), OffCell(0));
  tp::Click(f.MinusCommand(2));
  // A Byte lowered below 0 would wrap to 255, so zero has to stay zero.
  EXPECT_EQ(Coach().OffenseSituationTable(2, 2, 2, 1), 0);
  EXPECT_EQ(Coach().OffenseSituationTable(2, 2, 2, 8), 5);
}

TEST_F(ProgramFormsTest, ImportAndDefaultOffense) {
  auto& f = TheForm<PROGRAMOFFENSE>();
  f.Show();
  // Sorted by name, blank names left out.
  ASSERT_EQ(f.ImportTeams().size(), 8u);
  for (int r = 1; r < f.TeamList.ListCount(); ++r) EXPECT_LE(f.TeamList.List(r - 1), f.TeamList.List(r));
  for (long e = 0; e < 8; ++e) OffCell(e) = 1;
  // A copy by value; a reference would compare the record with itself.
  const CoachRecord before = Coach();
  // The answer is queued before the click, since the question comes up while the click is being
  // handled.
  tp::AnswerMessage(MsgResult::No);
  tp::ClickItem(f.TeamList, 0);
  EXPECT_EQ(std::memcmp(&before.OffenseSituationTable, &Coach().OffenseSituationTable,
                        sizeof before.OffenseSituationTable),
            0);
  // A refused import must also leave the selection on the team being edited.
  EXPECT_EQ(State().sel.TeamSlot, 1);
  EXPECT_EQ(State().sel.TeamNumber, 1);

  tp::AnswerMessage(MsgResult::Yes);
  tp::ClickItem(f.TeamList, 1);
  const auto& other = State().slots.CoachRec[2];
  EXPECT_EQ(std::memcmp(&other.OffenseSituationTable, &Coach().OffenseSituationTable,
                        sizeof other.OffenseSituationTable),
            0);
  EXPECT_EQ(f.PLAYSCROLL(5).Value(), other.OffenseSituationTable(0, 3, 0, 5));

  // The cell is emptied first, so a positive sum can come only from the default program.
  for (long e = 0; e < 8; ++e) OffCell(e) = 0;
  tp::Click(f.Command2);
  long sum = 0;
  for (long e = 0; e < 8; ++e) sum += OffCell(e);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(Coach().OffenseOptions[1], 5);

  // No import while a game is in progress; the rest still works.
  State().game.GameInProgress = "Y";
  // Reopened so that the screen loads with the game already in progress.
  f.Hide();
  f.Show();
  EXPECT_FALSE(f.TeamList.Enabled());
  State().game.GameInProgress = "N";
}

// The screen's weights drive the computer coach: the run share of the first cell follows the
// run weights' share, other factors being the same.
TEST_F(ProgramFormsTest, EditedWeightsSetTheComputerRunShare) {
  testing_game::SetUpGame(1, 17, "C", "C");
  auto& g = State().game;
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.Down = 1;
  g.YardsToGo = 10;
  g.BallSpot = 50;
  State().play.SecondsLeftInGame = 901;
  State().play.HalfClockLeft = 901;
  // The screen edits the coach of this slot and the offence is team 1, so the bars and the
  // computed share use the same record.
  State().sel.TeamSlot = 1;
  auto& f = TheForm<PROGRAMOFFENSE>();
  f.Show();
  coaching::OffenseSituation sit;
  sit.distance_class = 3;
  auto share = [&] {
    // Reseeding before each call gives every share the same draws, leaving the weights as the one
    // difference.
    testing_random::Seed(11);
    return coaching::RunShare(sit);
  };
  SetBars(f, {10, 20, 20, 0, 20, 20, 10, 0});  // 50 % run
  // The share per point of run weight. If the 50 % mix gave 60, the base would be 1.2 and the 30 %
  // row would expect 36.
  const double base = share() / 50.0;
  // With a base of 0 every row would expect 0 and the comparison would prove nothing.
  ASSERT_GT(base, 0.0);
  struct Row {
    std::array<int, 8> w;
    double run_share;
  };
  // Entries 0 to 2 are the run weights. The third row has 10 in entry 3 and still expects no runs.
  const Row rows[] = {
      {{0, 15, 15, 0, 20, 30, 15, 5}, 30},
      {{10, 30, 30, 0, 10, 10, 10, 0}, 70},
      {{0, 0, 0, 10, 30, 40, 15, 5}, 0},
      {{20, 40, 40, 0, 0, 0, 0, 0}, 100},
  };
  for (const Row& r : rows) {
    SetBars(f, r.w);
    EXPECT_NEAR(share(), r.run_share * base, 1e-9) << r.run_share;
  }
  tp::Click(f.Command1);
}

TEST_F(ProgramFormsTest, DefensiveScreenShowsAndEditsTheFirstCell) {
  const int weights[5] = {10, 20, 150, 0, 0};
  for (long e = 0; e < 5; ++e) DefCell(e) = static_cast<Byte>(weights[e]);
  DefCell(5) = 77;
  DefCell(6) = 15;
  // Table t holds t times 10, so a bar's value tells which table it reads: 60 means table 6.
  for (long t = 1; t <= 8; ++t) Coach().DefenseOptionTables(0, 3, 0, t) = static_cast<Byte>(t * 10);
  // Copied before the screen opens, to check that showing it leaves the score and time codes as
  // they were.
  const auto score_time = Coach().DefenseScoreTimeTable;
  auto& f = TheForm<PROGRAMDEFENSE>();
  f.Show();
  EXPECT_EQ(f.Caption(), "Harbor City Defensive Computer Coach");
  EXPECT_EQ(std::memcmp(&score_time, &Coach().DefenseScoreTimeTable, sizeof score_time), 0);
  // The stored 150 is above the bar's limit and shows as 100.
  EXPECT_EQ(f.PLAYSCROLL(2).Value(), 100);
  EXPECT_EQ(DefCell(6), 0);
  EXPECT_EQ(f.PLATOONLIST.ListCount(), 15);
  EXPECT_EQ(f.PLATOONADJUST.ListCount(), 16);
  // The labels say what the computer defence does with the random codes.
  EXPECT_EQ(f.PLATOONLIST.List(7), "Nickel or Dime");
  EXPECT_EQ(f.PLATOONLIST.List(8), "Nickel, Dime or Quarter");
  EXPECT_EQ(f.PLATOONLIST.List(9), "Dime or Quarter");
  EXPECT_EQ(f.PLATOONADJUST.List(9), "Nickel, Dime or Quarter");
  EXPECT_EQ(f.SCORELIST.List(1), "Ahead by 1-3");
  EXPECT_EQ(f.SCORELIST.List(5), "Behind by 1-3");
  // Option bars by name: Man Coverage is table 1, Vary Depth table 6, Blitz 1 table 2.
  EXPECT_EQ(f.OPTIONSCROLL(1).Value(), 10);
  EXPECT_EQ(f.OPTIONSCROLL(2).Value(), 60);
  EXPECT_EQ(f.OPTIONSCROLL(4).Value(), 20);
  EXPECT_EQ(f.OPTIONLABEL(2).Caption(), "60");
  platform::Screenshot(f);

  struct Case {
    std::array<int, 5> w;
    std::array<std::string, 3> pct;
  };
  // Here 2 of 3, 66.7 %, is rounded up to 67, unlike the offensive bar labels, which drop the
  // half.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {"0", "0", "0"}},
      {{1, 1, 1, 0, 0}, {"33", "33", "33"}},
      {{1, 2, 0, 0, 0}, {"33", "67", "0"}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 5; ++k) f.PLAYSCROLL(k).SetValue(c.w[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f.PCTLABEL(k).Caption(), c.pct[static_cast<std::size_t>(k)]);
  }
  f.OPTIONSCROLL(6).SetValue(55);  // Blitz 3
  // Bars and tables are in different orders: bar 6 writes table 4.
  EXPECT_EQ(Coach().DefenseOptionTables(0, 3, 0, 4), 55);

  // Buttons act on all 45 situations; 1..5 never touch entries 5 and 6.
  Coach().DefenseOptionTables(2, 4, 2, 8) = 100;
  Coach().DefenseOptionTables(1, 0, 1, 8) = 3;
  tp::Click(f.PlusCommand(13));
  EXPECT_EQ(Coach().DefenseOptionTables(2, 4, 2, 8), 100);
  EXPECT_EQ(Coach().DefenseOptionTables(1, 0, 1, 8), 4);
  tp::Click(f.MinusCommand(1));
  EXPECT_EQ(DefCell(5), 77);
  EXPECT_EQ(DefCell(6), 0);

  // Import copies the platoons too and shows the imported program.
  State().slots.CoachRec[2].DefenseSituationTable(0, 3, 0, 6) = 4;
  tp::AnswerMessage(MsgResult::Yes);
  tp::ClickItem(f.TeamList, 3);
  // Compared with what slot 2 holds after the click rather than with the 4 planted before it.
  EXPECT_EQ(f.PLATOONLIST.ListIndex(), State().slots.CoachRec[2].DefenseSituationTable(0, 3, 0, 6));
  EXPECT_EQ(std::memcmp(&State().slots.CoachRec[2].DefenseOptionTables, &Coach().DefenseOptionTables,
                        sizeof Coach().DefenseOptionTables),
            0);
  tp::Click(f.Command2);
  EXPECT_GE(Coach().DefenseOptionTables(0, 3, 0, 1), 50);
  tp::Click(f.Command1);
}

}  // namespace
}  // namespace zentor
