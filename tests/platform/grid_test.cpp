// The grid: sorting as numbers or as text, clicks that report their cell, heading clicks that
// select a column, cell formatting that moves with its row, the colours painted in each kind of
// cell, an edit box laid over a cell, columns drawn wide enough for their texts, and scroll bars
// that come and go with the rows and columns at once.
#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/ui_test.h"
#include "test_form.h"

namespace zentor::platform {
namespace {

namespace tp = testing_platform;

class GridTest : public test::OnTestForm {
 protected:
  // A column's scrollable cells, top to bottom.
  std::vector<std::string> Column(int col) {
    std::vector<std::string> out;
    for (int r = grid().FixedRows(); r < grid().Rows(); ++r) out.push_back(grid().TextMatrix(r, col));
    return out;
  }
  Grid& grid() { return form->StatsGrid; }
};

TEST_F(GridTest, SortsByNumberOrByTextAsAsked) {
  const std::vector<std::string> keys = {"10", "9", "100", " 9.5", "abc", "Abd"};
  grid().SetRows(1);
  for (const std::string& k : keys) grid().AddItem("name\t" + k);
  ASSERT_EQ(grid().Rows(), 7);
  const struct {
    GridSort order;
    std::vector<std::string> expected;
  } cases[] = {
      // Text that is no number counts 0 and keeps its place among the equal keys.
      {GridSort::NumericAscending, {"abc", "Abd", "9", " 9.5", "10", "100"}},
      {GridSort::NumericDescending, {"100", "10", " 9.5", "9", "abc", "Abd"}},
      {GridSort::TextAscending, {" 9.5", "10", "100", "9", "Abd", "abc"}},
      {GridSort::TextAscendingNoCase, {" 9.5", "10", "100", "9", "abc", "Abd"}},
      {GridSort::GenericAscending, {"9", " 9.5", "10", "100", "abc", "Abd"}},
      {GridSort::GenericDescending, {"Abd", "abc", "100", "10", " 9.5", "9"}},
  };
  for (const auto& c : cases) {
    for (int r = 1; r <= 6; ++r) grid().SetTextMatrix(r, 1, keys[static_cast<std::size_t>(r - 1)]);
    grid().Sort(c.order, 1);
    EXPECT_EQ(Column(1), c.expected) << static_cast<int>(c.order);
  }
}

TEST_F(GridTest, SortingMovesWholeRowsWithTheirFormattingAndLeavesHeadingsAlone) {
  grid().SetTextMatrix(0, 1, "Yards");
  for (int r = 1; r <= 5; ++r) {
    grid().SetTextMatrix(r, 0, "P" + std::to_string(r));
    grid().SetTextMatrix(r, 1, std::to_string(r * 7 % 5));
  }
  grid().SetCellFontBold(2, 0, true);  // P2, key 4
  grid().SetCellBackColor(2, 1, kRed);
  grid().Sort(GridSort::NumericDescending, 1);
  EXPECT_EQ(grid().TextMatrix(0, 1), "Yards");
  EXPECT_EQ(grid().TextMatrix(1, 0), "P2");
  EXPECT_TRUE(grid().CellFontBold(1, 0));
  EXPECT_EQ(grid().CellBackColor(1, 1), kRed);
  EXPECT_FALSE(grid().CellFontBold(2, 0));
}

// What the painted grid shows in each kind of cell: a scrollable cell without a colour of its
// own takes the grid's back colour (a team's colours set on the whole grid), a cell's own colour
// wins over it, headings keep the fixed colours.
TEST_F(GridTest, PaintedCellsShowTheGridsOwnCellAndHeadingColours) {
  const Long teamBack = Rgb(0, 0, 128);
  grid().SetBackColor(teamBack);
  grid().SetForeColor(kWhite);
  grid().SetFixedColors(kBlack, Rgb(192, 192, 192));
  grid().SetCellBackColor(4, 2, kRed);
  grid().SetRow(1);
  grid().SetCol(1);
  const QImage image = form->Grab();
  const auto at = [&](int row, int col) {
    // The cell's middle, away from its text and the grid lines.
    const double x = grid().CellLeft(row, col) + grid().CellWidth(row, col) - 45;
    const double y = grid().CellTop(row, col) + grid().CellHeight(row, col) / 2.0;
    return image.pixelColor(static_cast<int>(x * form->PixelsPerTwipX()),
                            static_cast<int>(y * form->PixelsPerTwipY()));
  };
  const struct {
    int row, col;
    const char* expected;
  } cases[] = {
      {3, 2, "#000080"},                     // the grid's own colour
      {5, 3, "#000080"}, {4, 2, "#ff0000"},  // the cell's own colour
      {0, 2, "#c0c0c0"},                     // headings
      {3, 0, "#c0c0c0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(at(c.row, c.col).name().toStdString(), c.expected) << c.row << "," << c.col;
}

TEST_F(GridTest, ClicksReportTheirCellAndMoveTheCurrentCell) {
  std::vector<std::string> events;
  auto cell = [](EventArgs& e) { return std::to_string(e.row) + "," + std::to_string(e.col); };
  grid().On(kClick, [&](EventArgs& e) { events.push_back("click " + cell(e)); });
  grid().On(kDblClick, [&](EventArgs& e) { events.push_back("dbl " + cell(e)); });
  grid().On(kMouseDown,
            [&](EventArgs& e) { events.push_back("down " + std::to_string(e.button) + " " + cell(e)); });
  tp::ClickCell(grid(), 3, 2);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().Col(), 2);
  // The right button reports the cell but leaves the current cell where it was.
  tp::ClickCell(grid(), 4, 1, 2);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().MouseRow(), 4);
  tp::DoubleClickCell(grid(), 2, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 3,2", "click 3,2", "down 2 4,1", "down 1 2,3",
                                              "click 2,3", "dbl 2,3"}));
}

TEST_F(GridTest, AHeadingClickSelectsItsColumnAndAHiddenColumnTakesNoClick) {
  tp::ClickCell(grid(), 0, 2);
  EXPECT_EQ(grid().Col(), 2);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().RowSel(), grid().Rows() - 1);
  grid().SetColWidth(3, 0);
  tp::ClickCell(grid(), 2, 3);
  EXPECT_EQ(tp::Failures().size(), 1u);
  tp::Reset();
}

TEST_F(GridTest, ColumnWidthsAreTwipsAndAnEditBoxCanBeLaidOverACell) {
  grid().SetColWidth(0, 300);
  grid().SetColWidth(1, 1500);
  grid().SetRow(2);
  grid().SetCol(1);
  TextBox& editor = form->NameText;
  grid().PlaceEditor(editor);
  EXPECT_EQ(editor.Left(), grid().CellLeft());
  EXPECT_EQ(editor.Width(), 1500);
  EXPECT_EQ(grid().CellLeft(2, 1), grid().CellLeft(2, 0) + 300);
  EXPECT_TRUE(editor.Visible());
  EXPECT_TRUE(editor.HasFocus());
}

TEST_F(GridTest, RowsGrowByAddItemAndOutOfRangeCellsAreSkipped) {
  grid().SetRows(1);
  grid().AddItem("a\tb\tc\td\te");  // the fifth cell has no column
  grid().AddItem("first", 1);
  EXPECT_EQ(grid().Rows(), 3);
  EXPECT_EQ(grid().TextMatrix(1, 0), "first");
  EXPECT_EQ(grid().TextMatrix(2, 3), "d");
  grid().SetTextMatrix(9, 9, "nowhere");
  EXPECT_EQ(grid().TextMatrix(9, 9), "");
  grid().Clear();
  EXPECT_EQ(grid().TextMatrix(2, 3), "");
  EXPECT_EQ(grid().Rows(), 3);
}

// Layouts were drawn for narrower faces: a column narrower than its text is drawn wider, with
// room from the grid's unused width first, then from columns wider than their own text, and
// the grid grows sideways only when neither has enough.
TEST_F(GridTest, ColumnsAreDrawnAtLeastAsWideAsTheirTexts) {
  const std::string wide = "Interceptions Thrown";
  constexpr int kRest = -2;  // the column takes what the others leave of the grid's inside
  const struct {
    const char* what;
    std::vector<int> widths;  // twips; 0 hides the column
    std::vector<std::vector<std::string>> cells;
    bool grows;            // the columns together end up wider than the grid
    bool othersKeepWidth;  // columns whose texts fit keep their width
  } cases[] = {
      {"unused room", {600, 600, 600, 0}, {{"Q", wide, "TD", "key"}, {"1", "2", "3", "4"}}, false, true},
      {"room from wider columns",
       {kRest, 450, 450, 450},
       {{"Name", "Int%", "Tm", "Rate"}, {"Harris", "137.5", "HAR", "96.0"}},
       false,
       false},
      {"no room", {450, 450, 450, 450}, {{wide, wide, wide, wide}}, true, true},
      {"an empty column keeps its width", {kRest, 300, 300, 300}, {{"", "Int%", "Rate", "Yds"}}, true, true},
  };
  auto* area = static_cast<QAbstractScrollArea*>(grid().Widget());
  const int inside = area->viewport()->width() * kTwipsPerPixel;
  for (const auto& c : cases) {
    grid().Clear();
    std::vector<int> widths = c.widths;
    int others = 0;
    for (int w : widths) others += std::max(0, w);
    for (int& w : widths)
      if (w == kRest) w = inside - others;
    for (int col = 0; col < 4; ++col) grid().SetColWidth(col, widths[col]);
    for (std::size_t r = 0; r < c.cells.size(); ++r)
      for (std::size_t col = 0; col < c.cells[r].size(); ++col)
        grid().SetTextMatrix(static_cast<int>(r), static_cast<int>(col), c.cells[r][col]);
    form->Grab();
    EXPECT_EQ(tp::CutCells(grid()), std::vector<std::string>{}) << c.what;
    int shown = 0, set = 0;
    for (int col = 0; col < 4; ++col) {
      shown += grid().ShownColWidth(col);
      set += grid().ColWidth(col);
      EXPECT_EQ(grid().ColWidth(col), widths[col]) << c.what << ": the width set is kept";
      if (widths[col] == 0) {
        EXPECT_EQ(grid().ShownColWidth(col), 0) << c.what << " hidden " << col;
      }
      bool fits = true;
      for (const auto& row : c.cells)
        fits = fits && (row[col].empty() || grid().TextTwips(row[col]) <= widths[col]);
      if (fits && c.othersKeepWidth) {
        EXPECT_EQ(grid().ShownColWidth(col), widths[col]) << c.what << " column " << col;
      }
    }
    EXPECT_LE(set, inside) << c.what;
    EXPECT_EQ(shown > inside, c.grows) << c.what;
    EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, c.grows) << c.what;
  }
  // Once the wide text is gone the column is drawn at its own width again; a bold text is
  // measured bold.
  for (int col = 0; col < 4; ++col) grid().SetColWidth(col, 450);
  grid().Clear();
  EXPECT_EQ(grid().ShownColWidth(1), 450);
  grid().SetTextMatrix(2, 1, "Touchdowns");
  const int plain = grid().ShownColWidth(1);
  grid().SetCellFontBold(2, 1, true);
  EXPECT_GE(grid().ShownColWidth(1), grid().TextTwips("Touchdowns", true));
  EXPECT_GT(grid().ShownColWidth(1), plain);
  grid().SetTextMatrix(2, 1, "TD");
  EXPECT_EQ(grid().ShownColWidth(1), 450);
}

// The font grows with the window; so do the columns that hold texts too wide for them.
TEST_F(GridTest, ColumnsFollowTheirTextsWhenTheWindowIsEnlarged) {
  for (int col = 0; col < 4; ++col) grid().SetColWidth(col, 450);
  grid().SetTextMatrix(0, 1, "Received");
  grid().AddItem("1\t20:17:05\t4\t5");
  form->Window()->resize(form->Window()->width() * 2, form->Window()->height() * 2);
  form->Grab();
  EXPECT_EQ(tp::CutCells(grid()), std::vector<std::string>{});
  grid().RemoveItem(grid().Rows() - 1);
  EXPECT_EQ(tp::CutCells(grid()), std::vector<std::string>{});
}

// A table refilled from code shows the bars it needs straight away, before the event loop turns,
// so a picture taken then is right; they go again once the table fits.
TEST_F(GridTest, ScrollBarsComeAndGoAsSoonAsTheTableOutgrowsTheGrid) {
  auto* area = static_cast<QAbstractScrollArea*>(grid().Widget());
  const auto shown = [&](QScrollBar* bar) { return bar->isVisibleTo(form->Window()); };
  const struct {
    const char* what;
    int rows, colWidth;
    bool vertical, horizontal;
  } cases[] = {
      {"fits", 3, 450, false, false},
      {"too many rows", 40, 450, true, false},
      {"too wide a column", 3, 9000, false, true},
      {"both", 40, 9000, true, true},
      {"fits again", 2, 450, false, false},
  };
  for (const auto& c : cases) {
    grid().SetRows(c.rows);
    for (int col = 0; col < 4; ++col) grid().SetColWidth(col, c.colWidth);
    for (int r = 0; r < c.rows; ++r) grid().SetTextMatrix(r, 0, std::to_string(r));
    EXPECT_EQ(shown(area->verticalScrollBar()), c.vertical) << c.what;
    EXPECT_EQ(shown(area->horizontalScrollBar()), c.horizontal) << c.what;
  }
}

}  // namespace
}  // namespace zentor::platform
