// The scoreboard, status lines and team panels of the game screen against the game state.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <string>

#include "coach/play_call.h"
#include "game/forms/game_screen_fixture.h"
#include "game/game_display_texts.h"
#include "model/arith.h"
#include "platform/colors.h"
#include "platform/text.h"

namespace zentor::testing_game {
namespace {

using platform::testing_platform::Click;

class GameScreenDisplayTest : public GameScreenTest {
 protected:
  // A game of two human sides waiting for the opening kickoff's call.
  GAMEFORM& OpenGame() {
    SetUpShownGame("H", "H", 41);
    GAMEFORM& form = Screen();
    form.Show();
    return form;
  }
};

TEST_F(GameScreenDisplayTest, TheScoreboardReadsEachSituation) {
  struct Case {
    Long quarter, clock, down, to_go, spot, offence, visitor_score, home_score, visitor_timeouts;
    const char* clock_text;
    const char* down_text;
    const char* on_text;
    const char* box_down;
    const char* box_on;
    bool red;
  };
  const Case cases[] = {
      {1, 900, 1, 10, 80, 1, 0, 0, 3, "15:00", "1st and 10", "Ball On: HAR 20", "1st  10", "HAR 20", false},
      {2, 545, 3, 7, 51, 2, 7, 3, 2, "9:05", "3rd and 7", "Ball On: STO 49", "3rd  7", "STO 49", false},
      {2, 600, 2, 4, 50, 1, 14, 10, 1, "10:00", "2nd and 4", "Ball On:  50", "2nd  4", " 50", false},
      {3, 9, 1, 8, 8, 1, 21, 10, 0, "0:09", "1st and Goal", "Ball On: STO 8", "1st  Goal", "STO 8", true},
      {4, 125, 4, 0, 35, 2, 24, 31, 3, "2:05", "4th and Inches", "Ball On: HAR 35", "4th & Inches", "HAR 35",
       false},
  };
  GAMEFORM& form = OpenGame();
  auto& s = State();
  auto& g = s.game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.down_text + std::string(" at ") + std::to_string(c.spot));
    g.Quarter = c.quarter;
    g.GameClock = c.clock;
    g.Down = c.down;
    g.YardsToGo = c.to_go;
    g.BallSpot = c.spot;
    g.OffenseTeam = c.offence;
    g.DefenseTeam = 3 - c.offence;
    g.Score[1] = c.visitor_score;
    g.Score[2] = c.home_score;
    g.TimeoutsLeft[1] = c.visitor_timeouts;
    s.sel.TeamSlot = 1;
    form.RefreshGameDisplay();
    EXPECT_EQ(form.ClockLabel.Caption(), c.clock_text);
    EXPECT_EQ(form.QUARTERLABEL.Caption(), std::to_string(c.quarter));
    EXPECT_EQ(form.DownLabel.Caption(), c.down_text);
    EXPECT_EQ(form.OnLabel.Caption(), c.on_text);
    EXPECT_EQ(form.OffenseDownLabel.Caption(), c.box_down);
    EXPECT_EQ(form.BallOnOffenseLabel.Caption(), c.box_on);
    EXPECT_EQ(form.OnLabel.ForeColor(), c.red ? platform::kRed : platform::kWhite);
    EXPECT_EQ(form.DownAndBallOnPicture.BackColor(), c.red ? platform::kRed : platform::kBlack);
    EXPECT_EQ(form.VISITORLABEL.Caption(), "Mariners " + Str(static_cast<long>(c.visitor_score)));
    EXPECT_EQ(form.HOMELABEL.Caption(), " Masons " + Str(static_cast<long>(c.home_score)));
    EXPECT_EQ(form.TimeoutLabel(1).Caption(), "TO: " + std::to_string(c.visitor_timeouts));
    // The ball marks the side that has it.
    const GAMEFORM::Label& owner = c.offence == 1 ? form.VISITORLABEL : form.HOMELABEL;
    EXPECT_EQ(form.ScoreboardFB.Left() + form.ScoreboardFB.Width() + 1, owner.Left());
    // The repaint leaves the slot a routine was working on.
    EXPECT_EQ(s.sel.TeamSlot, 1);
  }
}

TEST_F(GameScreenDisplayTest, RepaintingLeavesTheSelectorsAsTheyWere) {
  GAMEFORM& form = OpenGame();
  auto& sel = State().sel;
  for (const Long slot : {Long{1}, Long{2}}) {
    sel.TeamSlot = slot;
    sel.TeamNumber = 99;
    sel.StatSet = 1;
    form.RefreshGameDisplay();
    form.RepaintGameScreen();
    EXPECT_EQ(sel.TeamSlot, slot);
    EXPECT_EQ(sel.TeamNumber, 99);
    EXPECT_EQ(sel.StatSet, 1);
  }
}

TEST_F(GameScreenDisplayTest, TheLineupGridsListTheSpecialTeamsInKickingPhases) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  form.RefreshGameDisplay();
  platform::Grid& grid = form.LineupGrid(1);
  EXPECT_EQ(grid.Cols(), 1);
  const std::string kicker = Trim(s.slots.PlayerBio(s.slots.SpecialSlot1[1], 1).ShortName.str());
  EXPECT_EQ(grid.TextMatrix(0, 0), kicker + " K");
  EXPECT_NE(grid.TextMatrix(4, 0).find("KR 1"), std::string::npos);

  s.game.PlayPhase = "OFFENSE";
  form.RefreshGameDisplay();
  EXPECT_EQ(grid.Cols(), 3);
  const Long side = 1;
  const bool offence = s.game.OffenseTeam == side;
  for (int r = 0; r <= 10; ++r) {
    const Long player = offence ? s.slots.OffenseLineups(side, r + 1, s.game.OffPlatoon)
                                : s.slots.DefenseLineups(side, r + 1, s.game.DefPlatoon);
    EXPECT_EQ(grid.TextMatrix(r, 1), s.slots.PlayerShortNames(player, side)) << "row " << r;
  }
  // The coverage grid: a header and the five receivers of the offence.
  EXPECT_EQ(form.CoverGrid.TextMatrix(0, 0), "Receiver");
  const Long receiver = s.slots.OffenseLineups(s.game.OffenseTeam, 1, s.game.OffPlatoon);
  const std::string name = Trim(s.slots.PlayerBio(receiver, s.game.OffenseTeam).ShortName.str());
  EXPECT_EQ(form.CoverGrid.TextMatrix(1, 0).substr(0, name.size()), name);
}

TEST_F(GameScreenDisplayTest, TheTeamPanelsShowTheTabsOfThePreferences) {
  auto& prefs = State().settings.PrefsRec;
  prefs.LineupTabShown[1] = 1;
  prefs.LineupTabShown[2] = 2;
  GAMEFORM& form = OpenGame();
  form.RefreshGameDisplay();
  EXPECT_EQ(form.LineupTab(1).Tab(), 1);
  EXPECT_EQ(form.LineupTab(2).Tab(), 2);
  EXPECT_EQ(form.LineupTab(1).TabCaption(0), "HAR");
  EXPECT_EQ(form.LineupTab(2).TabCaption(0), "STO");
  EXPECT_EQ(form.LineupTab(1).TabCaption(3), "%");
  EXPECT_EQ(form.WeatherLabel(1).Caption(), form.WeatherLabel(2).Caption());
  EXPECT_EQ(form.Caption().find(Trim(State().slots.TeamRec[1].City.str())), 0u);
}

// The columns' width in pixels, after checking that each cell has a text that fits its column:
// 2 pixels from the cell's left edge and 3 from its right line.
int TextColumns(const platform::Grid& grid, const std::string& what) {
  const QFontMetrics metrics(grid.Widget()->font());
  int across = 0;
  for (int c = 0; c < grid.Cols(); ++c) {
    const int pixels = grid.ColWidth(c) / platform::kTwipsPerPixel;
    across += pixels;
    for (int r = 0; r < grid.Rows(); ++r) {
      const std::string text = grid.TextMatrix(r, c);
      EXPECT_FALSE(text.empty()) << what << " cell " << r << "," << c;
      EXPECT_LE(metrics.horizontalAdvance(platform::ToQString(text)) + 5, pixels) << what << " " << text;
    }
  }
  return across;
}

// The team panels' tab strips, the coverage grid and the field goal button show their texts
// whole within the places the layout gives them, at the window's first size and enlarged; so
// do the lineup grids, which fill their places, and the offence's option captions.
TEST_F(GameScreenDisplayTest, TextsShowWholeInTheirControls) {
  GAMEFORM& form = OpenGame();
  // The first play from scrimmage: both lineups in three columns and the offence's options.
  ASSERT_TRUE(CallUntil(form, [] { return State().game.PlayPhase == "OFFENSE"; }));
  screen_.SetFieldGoalButton(true, "FG Range 60 Yd");
  for (int k = 1; k <= 2; ++k) platform::testing_platform::ClickTab(form.LineupTab(k), 1);
  form.RefreshGameDisplay();
  const QSize first = form.Window()->size();
  const struct {
    double enlarged;
    const char* picture;
  } sizes[] = {{1.0, ""}, {1.4, "fitted"}, {2.0, "doubled"}};
  for (const auto& size : sizes) {
    const double enlarged = size.enlarged;
    SCOPED_TRACE("window enlarged " + std::to_string(enlarged));
    form.Window()->resize(first * enlarged);
    QCoreApplication::processEvents();
    for (int k = 1; k <= 2; ++k) {
      const auto* bar = form.LineupTab(k).Widget()->findChild<QTabBar*>();
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->count(), 5);
      for (int t = 0; t < bar->count(); ++t) {
        const QRect r = bar->tabRect(t);
        const int caption = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(t)).width();
        EXPECT_GT(r.width(), caption) << "panel " << k << " tab " << t;
        EXPECT_LT(r.right(), bar->width()) << "panel " << k << " tab " << t;
      }
    }

    const platform::Grid& grid = form.CoverGrid;
    EXPECT_EQ(grid.Left(), 3105);
    EXPECT_EQ(grid.Top(), 8595);
    EXPECT_EQ(grid.Width(), 1680);
    EXPECT_EQ(grid.Height(), 780);
    const auto* area = static_cast<const QAbstractScrollArea*>(grid.Widget());
    const QFontMetrics metrics(area->font());
    const int columns = TextColumns(grid, "cover");
    int lines = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
      const int pixels = grid.RowHeight(r) / platform::kTwipsPerPixel;
      lines += pixels;
      EXPECT_LE(metrics.ascent() + metrics.descent(), pixels + 1) << "line " << r;
    }
    EXPECT_LE(columns, area->viewport()->width());
    EXPECT_LE(lines, area->viewport()->height());

    // The style centres the picture and the caption together, 4 pixels apart.
    const auto* button = static_cast<const QPushButton*>(form.FgCommand.Widget());
    EXPECT_EQ(form.FgCommand.Caption(), "FG Range 60 Yd");
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int caption = button->fontMetrics()
                            .boundingRect(inside, Qt::AlignVCenter | Qt::TextShowMnemonic, button->text())
                            .width();
    EXPECT_LE(button->iconSize().width() + 4 + caption, inside.width());

    // The lineup columns and lines fill each grid as it is on screen, and every text fits and
    // shows on its cell.
    for (int k = 1; k <= 2; ++k) {
      const platform::Grid& lineup = form.LineupGrid(k);
      const auto* inside_area = static_cast<const QAbstractScrollArea*>(lineup.Widget());
      const int across = TextColumns(lineup, "panel " + std::to_string(k));
      int down = 0;
      for (int c = 0; c < lineup.Cols(); ++c) {
        for (int r = 0; r < lineup.Rows(); ++r) {
          const std::string text = lineup.TextMatrix(r, c);
          // Readable: the text's colour is not the colour of the cell under it (white unless set).
          const Long back = lineup.CellBackColor(r, c) == platform::kDefaultColor
                                ? platform::kWhite
                                : lineup.CellBackColor(r, c);
          const Long fore = lineup.CellForeColor(r, c) == platform::kDefaultColor
                                ? lineup.ForeColor()
                                : lineup.CellForeColor(r, c);
          EXPECT_NE(back, fore) << "panel " << k << " " << text;
        }
      }
      for (int r = 0; r < lineup.Rows(); ++r) down += lineup.RowHeight(r) / platform::kTwipsPerPixel;
      EXPECT_EQ(across, inside_area->viewport()->width()) << "panel " << k;
      EXPECT_EQ(down, inside_area->viewport()->height()) << "panel " << k;
    }
    // Each offence option's caption fits beside its mark, within the box's place.
    for (const platform::CheckBox* box :
         {&form.MotionCheck, &form.PlayActionCheck, &form.RolloutCheck, &form.ShotgunCheck,
          &form.CounterCheck, &form.NoScrambleCheck, &form.HeadOBCheck, &form.StayInBoundsCheck,
          &form.MaxProtectCheck, &form.RunSafeCheck, &form.NoDumpOffCheck}) {
      const auto* check = static_cast<const QCheckBox*>(box->Widget());
      QStyleOptionButton option;
      option.initFrom(check);
      option.text = check->text();
      const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
      EXPECT_LE(check->fontMetrics().size(Qt::TextShowMnemonic, check->text()).width(), room.width())
          << box->Caption();
    }
    // Every special formation reads whole beside the list's arrow, one pixel in from each side.
    const auto* combo = static_cast<const QComboBox*>(form.SpecialFormationsList.Widget());
    QStyleOptionComboBox combo_option;
    combo_option.initFrom(combo);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &combo_option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    EXPECT_EQ(combo->count(), 7);
    for (int i = 0; i < combo->count(); ++i)
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width() - 2)
          << combo->itemText(i).toStdString();
    if (*size.picture != '\0') TakePicture(form, size.picture);
  }
}

// Chosen plays called through the box: after each the scoreboard reads the state. The time
// run off between plays reaches the clock label with the next refresh, as the clock does not
// refresh the screen for it; the rest is shown as the play leaves it.
TEST_F(GameScreenDisplayTest, AfterChosenPlaysTheScoreboardReadsTheState) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  const int plays[] = {1, 13, 7, 19, 2, 14, 26, 8};
  std::size_t next = 0;
  long scrimmage_plays = 0;
  for (long snaps = 0; snaps < 200 && scrimmage_plays < 8; ++snaps) {
    const std::string phase = s.game.PlayPhase;
    if (phase == "OFFENSE") {
      if (s.game.Down == 4) {
        Click(form.OffenseComputerCommand);
        continue;
      }
      Click(form.OffCommand(plays[next++ % 8]));
    } else if (phase == OffenseCalledPhase) {
      Click(form.OffPlayerCommand(1));
    } else if (phase == "DEFENSE") {
      Click(form.DefCommand(1));
      ++scrimmage_plays;
      if (s.game.PlayPhase != "OFFENSE") continue;
      SCOPED_TRACE("after play " + std::to_string(scrimmage_plays));
      const auto& g = s.game;
      EXPECT_EQ(form.QUARTERLABEL.Caption(), std::to_string(g.Quarter));
      EXPECT_EQ(form.DownLabel.Caption(), DownDistanceText().down);
      EXPECT_EQ(form.OnLabel.Caption(), DownDistanceText().ball_on);
      EXPECT_EQ(form.VISITORLABEL.Caption(), ScoreLabelText(1));
      EXPECT_EQ(form.HOMELABEL.Caption(), ScoreLabelText(2));
    } else {
      Click(form.SpecialCommand(1));
    }
  }
  EXPECT_EQ(scrimmage_plays, 8);
}

}  // namespace
}  // namespace zentor::testing_game
