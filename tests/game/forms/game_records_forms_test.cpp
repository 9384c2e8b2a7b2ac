// The windows over a season's games, opened from the main menu on a played fixture season: the
// game logs of a player and the big-game chart in the report viewer.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/big_game_chart.h"
#include "game/forms/big_game_form.h"
#include "game/forms/game_log_form.h"
#include "game/game_logs.h"
#include "game/league_game.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// Opens the game log and big-game chart windows over real season files and checks them against the
// league's own figures. The season is played once for the suite into a shared folder; before each
// test the league state is reset and the league opened again from that folder, so what one test
// changes in memory does not reach the next. Modal windows are driven by handlers registered
// before the call that opens them. The heading test at the end needs no league: it compares two
// formatting functions on a made-up record.
class GameRecordsFormsTest : public platform::UiTest {
 protected:
  // A played season of the fixture league, shared by the tests of this suite.
  static void SetUpTestSuite() {
    folder_ = fixture::TempFolder("GameRecordsForms");
    testing_game::ReadyFixtureSeason(folder_, 2024);
    AutoplayView view;
    RunAutoplay(view);
    testing_random::Release();
  }
  static void TearDownTestSuite() {
    ResetLeagueState();
    // With an error code given, a folder that can't be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void SetUp() override {
    UiTest::SetUp();
    ResetLeagueState();
    testing_game::OpenFixtureLeague(folder_);
  }

  static fs::path folder_;
};

// Static because the suite's set-up fills it before any test object exists; it must stay the same
// folder until the suite's teardown.
fs::path GameRecordsFormsTest::folder_;

void TakePictureOf(const platform::Form& form, const std::string& state) {
  // Pending events run first, so that queued painting and layout are done when the picture is
  // taken.
  QCoreApplication::processEvents();
  platform::Screenshot(form, state);
}

// The line of the list that shows `text`.
int LineOf(platform::ListBox& list, const std::string& text) {
  // The whole line must match and the first match wins; -1 means not found, so callers check it
  // before clicking.
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) return i;
  return -1;
}

// Sums a figure column of the grid's game rows.
long SumColumn(platform::Grid& grid, int rows, std::size_t from, std::size_t width) {
  long sum = 0;
  // Row 0 is the heading, so games start at row 1. std::stol skips leading blanks but throws on a
  // field with no digits, so each game row must hold a figure in this column.
  for (int r = 1; r <= rows; ++r) sum += std::stol(grid.TextMatrix(r, 1).substr(from, width));
  return sum;
}

TEST_F(GameRecordsFormsTest, AGameLogAddsUpToThePlayersSeason) {
  auto& s = State();
  auto& log = TheForm<FBGAMELOG>();
  tp::AnswerModal<FBGAMELOG>([&](FBGAMELOG& f) {
    EXPECT_EQ(f.Caption(), "Game Logs");
    // 22 rows are 20 game lines between a heading and a closing row; once a team is chosen the
    // same sum gives games + 2.
    EXPECT_EQ(f.LOGGRID.Rows(), 22);
    EXPECT_EQ(f.LOGGRID.TextMatrix(20, 0), "20");
    ASSERT_EQ(f.TEAMList.ListCount(), 8);
    const int line = LineOf(f.TEAMList, s.tables.TeamNames[1]);
    ASSERT_GE(line, 0);
    tp::ClickItem(f.TEAMList, line);
    const long games = s.slots.TeamGamesPlayed[1];
    ASSERT_GT(games, 2);
    EXPECT_EQ(f.LOGGRID.Rows(), games + 2);
    EXPECT_EQ(f.LOGGRID.TextMatrix(static_cast<int>(games) + 1, 0), "T");
    EXPECT_EQ(f.TEAMLabel.Caption(), s.tables.TeamNames[1]);

    // The team's busiest runner.
    long runner = 0;
    // Players whose TeamByte is not 1 are passed over. The comparison is strict, so of two runners
    // with equal attempts the earlier one on the roster is kept.
    for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
      if (s.slots.PlayerBio(p, 1).TeamByte != 1) continue;
      if (runner == 0 ||
          s.slots.PlayerStats(p, 1, 2).RushAttempts > s.slots.PlayerStats(runner, 1, 2).RushAttempts)
        runner = p;
    }
    // A list line is not a roster number: GameLogPlayers holds the roster number behind each line,
    // so the line to click is looked up there.
    int player_line = -1;
    for (int i = 0; i < s.after.LeaderPlayerCount; ++i)
      if (s.after.GameLogPlayers[i] == runner) player_line = i;
    ASSERT_GE(player_line, 0);
    EXPECT_EQ(f.PLAYERList.List(player_line), Trim(s.slots.PlayerBio(runner, 1).ShortName.str()));
    tp::ClickItem(f.PLAYERList, player_line);
    EXPECT_EQ(f.PLAYERLabel.Caption(), Trim(s.slots.PlayerBio(runner, 1).FullName.str()));
    EXPECT_EQ(f.LOGGRID.TextMatrix(0, 1), GameLogHeader(0));
    const PlayerStatsRecord& season = s.slots.PlayerStats(runner, 1, 2);
    const int rows = static_cast<int>(games);
    // The first four characters of a row are rushing attempts and the next five are yards. Added
    // over the games they must give the season record, as must the "T" row below them.
    EXPECT_EQ(SumColumn(f.LOGGRID, rows, 0, 4), season.RushAttempts);
    EXPECT_EQ(SumColumn(f.LOGGRID, rows, 4, 5), season.RushYards);
    EXPECT_EQ(std::stol(f.LOGGRID.TextMatrix(rows + 1, 1).substr(0, 4)), season.RushAttempts);
    TakePictureOf(f, "rushing");

    tp::ClickTab(f.SSTab1, 3);
    EXPECT_EQ(f.LOGGRID.TextMatrix(0, 1), GameLogHeader(3));
    // A game row as long as its heading shows that the columns of this tab keep their full width.
    EXPECT_EQ(f.LOGGRID.TextMatrix(1, 1).size(), GameLogHeader(3).size());
    tp::Click(f.CANCELCOMMAND);
  });
  log.ShowModal();
}

TEST_F(GameRecordsFormsTest, TheBigGameChartShowsTheSeasonsBestInTheViewer) {
  auto& chart = TheForm<BIGGAMEFORM>();
  chart.Show();
  EXPECT_EQ(chart.Caption(), "Big Game Chart");
  EXPECT_TRUE(chart.Option1(1).Value());
  EXPECT_EQ(chart.Text1.Text(), "25");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(chart.Option1(k).Caption(), BigGameCaption(k)) << k;
  TakePictureOf(chart, "");

  tp::Click(chart.Option1(2));
  // The box still holds "25"; it is emptied so that the limit is tried on the typed digits alone,
  // "1234" stopping at "123".
  chart.Text1.SetText("");
  tp::TypeText(chart.Text1, "1234");
  EXPECT_EQ(chart.Text1.Text(), "123") << "the box takes three characters";
  chart.Text1.SetText("3");
  // Registered before Command1 is clicked, because that click opens the viewer and does not come
  // back until the viewer is hidden.
  tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
    EXPECT_EQ(State().play.ReportKind, "BIGGAMES");
    const auto lines = ReadReportFile();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  100 Yard Rushing Games");
    // With 3 in the box the report has at least two lines and at most 2 + 3 = 5.
    EXPECT_LE(lines.size(), 5u);
    EXPECT_EQ(viewer.LineCount(), static_cast<long>(lines.size()));
    viewer.Hide();
  });
  tp::Click(chart.Command1);
  tp::Click(chart.Command2);
  EXPECT_FALSE(chart.Visible());
}

// Each game-log heading stands apart from its neighbours, over the end of its figures (one
// place either way), on every tab, for a game's line and the season's.
TEST(GameLogHeadingsTest, EachHeadingStandsApartOverItsFigures) {
  PlayerStatsRecord s;
  // Every figure gets two digits, so none is blank and all tabs can be measured the same way.
  s.RushAttempts = s.RushYards = s.LongestRun = s.RushTouchdowns = 88;
  s.Receptions = s.Drops = s.ReceivingYards = s.LongestReception = s.ReceivingTouchdowns = 88;
  s.PassAttempts = s.PassCompletions = s.PassingYards = s.InterceptionsThrown = 88;
  s.PassingTouchdowns = s.TimesSacked = 88;
  s.Tackles = s.TacklesForLoss = s.Sacks = s.Interceptions = s.PassesDefensed = 88;
  // Where each blank-separated word of a line ends.
  const auto ends = [](const std::string& line) {
    std::vector<std::size_t> out;
    // A word ends at a non-blank that is last in the line or has a blank after it: "  Att Yds"
    // gives 4 and 8.
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) out.push_back(i);
    return out;
  };
  for (long tab = 0; tab < kGameLogTabs; ++tab) {
    const std::vector<std::size_t> headings = ends(GameLogHeader(tab));
    for (const bool season : {false, true}) {
      const std::string figures = GameLogFigures(tab, s, season);
      const std::vector<std::size_t> numbers = ends(figures);
      // Two figures that run together count as one word and fail here. The assertion also stops
      // the test before the loop below could index past the shorter list.
      ASSERT_EQ(headings.size(), numbers.size()) << GameLogHeader(tab) << " over " << figures;
      // The positions are unsigned, so the smaller is taken from the larger; a plain difference
      // could wrap round to a huge number.
      for (std::size_t k = 0; k < headings.size(); ++k)
        EXPECT_LE(std::max(headings[k], numbers[k]) - std::min(headings[k], numbers[k]), 1u)
            << GameLogHeader(tab) << " over " << figures;
    }
  }
}

}  // namespace
}  // namespace zentor
