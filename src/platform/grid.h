// The grid: rows and columns of text cells with fixed (heading) rows and columns, a current
// cell and a selected range, column widths in twips (0 hides a column), per-cell colours,
// alignment and bold, sorting by a column as text or as numbers, and click, double-click and
// mouse-down events that report the cell. Row and column numbers count from 0, fixed ones first.
#pragma once

#include <QFontMetrics>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/control.h"

namespace zentor::platform {

class TextBox;

enum class GridSort {
  GenericAscending = 1,  // numbers by value when both cells are numbers, else text
  GenericDescending = 2,
  NumericAscending = 3,  // the number a cell starts with; text that is no number counts 0
  NumericDescending = 4,
  TextAscendingNoCase = 5,
  TextDescendingNoCase = 6,
  TextAscending = 7,
  TextDescending = 8,
};

// Cell alignment as the grid numbers it: 0..8 are left, centre, right (in steps of 3) by top,
// centre, bottom; 9 is general (numbers to the right, text to the left).
inline constexpr int kAlignLeftCenter = 1;
inline constexpr int kAlignCenterCenter = 4;
inline constexpr int kAlignRightCenter = 7;
inline constexpr int kAlignGeneral = 9;

class Grid : public Control {
 public:
  Grid(Form& form, ControlDef def, Control* container);

  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  // Text of the current cell.
  std::string Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& text) { SetTextMatrix(row_, col_, text); }
  // Appends a row (or inserts it before `index`), cells given separated by tab characters.
  void AddItem(const std::string& tabbed, int index = -1);
  void RemoveItem(int row);
  // Empties every cell and drops cell formatting; rows and columns stay.
  void Clear();

  // Current cell and the other corner of the selected range.
  int Row() const { return row_; }
  int Col() const { return col_; }
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  // Moving the current cell also collapses the range onto it.
  void SetRow(int row);
  void SetCol(int col);
  void SetRowSel(int row);
  void SetColSel(int col);
  // The cell of the last mouse event.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  // First scrollable row shown.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);

  // Width in twips of the grid's own measure (not scaled by the resizer); 0 hides the column,
  // -1 gives the default width.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  // Width in twips the column is drawn at. Layouts were drawn for narrower faces than this
  // platform's, so a shown column narrower than its widest text (headings and cells) is drawn as
  // wide as that text needs; the room comes first from the grid's unused width, then from columns
  // wider than their own text, and only then does the grid grow. Hidden columns stay hidden.
  int ShownColWidth(int col) const;
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  // Twips a column needs to show the text whole in the grid's font, margins included.
  int TextTwips(const std::string& text, bool bold = false) const;
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int align);

  // Per-cell formatting; kDefaultColor returns a cell to the grid's colours.
  Long CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, Long color);
  Long CellForeColor(int row, int col) const;
  void SetCellForeColor(int row, int col, Long color);
  int CellAlignment(int row, int col) const;
  void SetCellAlignment(int row, int col, int align);
  bool CellFontBold(int row, int col) const;
  void SetCellFontBold(int row, int col, bool bold);
  // Colours of the fixed cells and of the selected range.
  void SetFixedColors(Long fore, Long back);
  void SetSelectionColors(Long fore, Long back);
  Long BackColorFixed() const { return fixedBack_; }
  Long ForeColorFixed() const { return fixedFore_; }
  // 0 free, 1 whole rows, 2 whole columns.
  int SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(int mode) { selectionMode_ = mode; }
  // Whether the selected range is shown highlighted.
  bool Highlight() const { return highlight_; }
  void SetHighlight(bool on);

  // Sorts the scrollable rows by one column; whole rows move, formatting with them. Equal
  // keys keep their order.
  void Sort(GridSort order, int col);
  // Sorts only rows first..last.
  void SortRows(GridSort order, int col, int first, int last);

  // Position of a cell in the grid's container, in design twips (the current cell by default):
  // what an edit box laid over the cell needs.
  int CellLeft(int row = -1, int col = -1) const;
  int CellTop(int row = -1, int col = -1) const;
  int CellWidth(int row = -1, int col = -1) const;
  int CellHeight(int row = -1, int col = -1) const;
  // Lays the text box (of the same container) over the current cell, with the cell's text,
  // shows it and gives it the focus.
  void PlaceEditor(TextBox& box);

  // The cell at a point of the widget (pixels); -1 outside the cells.
  void HitTest(int px, int py, int& row, int& col) const;
  // Scrolls so that the cell is shown.
  void ShowCell(int row, int col);
  // Brings the scroll bars up to date with the texts set since they were last worked out (they
  // follow by themselves at the next turn of the event loop).
  void SettleScrollBars();
  void Paint(QWidget* viewport);
  // The widget scrolled or changed size.
  void Scrolled();
  void ViewportResized();
  bool FilterEvent(QObject* watched, QEvent* event) override;
  void CopyStateFrom(const Control& other) override;
  void Rescale() override;

 protected:
  void ApplyFont() override;

 private:
  struct Cell {
    std::string text;
    Long back = kDefaultColor;
    Long fore = kDefaultColor;
    int align = -1;  // -1: the column's alignment
    bool bold = false;
  };
  using RowCells = std::vector<Cell>;
  const Cell* At(int row, int col) const;
  Cell* At(int row, int col);
  int ColPixels(int col) const;
  int SetColPixels(int col) const;
  // Pixels a text needs in a cell, margins included; 0 for no text.
  int TextPixels(const std::string& text, bool bold) const;
  // Keeps each column's widest text up to date as one cell's text or weight changes.
  void NoteText(int col, const std::string& before, bool boldBefore, const std::string& after,
                bool boldAfter);
  void FitCols() const;
  // Texts changed what the columns need: the scroll bars are worked out again once the caller
  // is done setting texts.
  void ScrollBarsLater();
  int RowPixels(int row) const;
  int DefaultRowPixels() const;
  // Pixel offset of a column or row from the grid's inner top left, taking scrolling into account.
  int ColX(int col) const;
  int RowY(int row) const;
  void ClampCurrent();
  void UpdateScrollBars();
  void Changed();
  bool Selected(int row, int col) const;
  bool MouseEvent(QObject* watched, QEvent* event);
  bool KeyEvent(QObject* watched, QEvent* event);
  int VisibleRowsFrom(int first) const;
  QWidget* Viewport() const;

  std::vector<RowCells> cells_;
  int cols_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  std::vector<int> colWidth_;   // twips, -1 default
  std::vector<int> rowHeight_;  // twips, -1 default
  std::vector<int> colAlign_;
  int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
  int mouseRow_ = -1, mouseCol_ = -1;
  int topRow_ = 0;
  int leftCol_ = 0;
  Long fixedBack_ = 0xC0C0C0;
  Long fixedFore_ = 0;
  Long selBack_ = 0x800000;
  Long selFore_ = 0xFFFFFF;
  int selectionMode_ = 0;
  bool highlight_ = true;
  bool pressed_ = false;
  // Widest text of each column in pixels (stale: to be measured again from every cell), and the
  // widths the columns are drawn at (stale: to be worked out again).
  mutable std::vector<int> textNeed_;
  mutable bool needStale_ = true;
  mutable std::vector<int> shown_;
  mutable bool fitStale_ = true;
  bool barsPending_ = false;
  // Measured texts of the current font, plain and bold.
  mutable std::unique_ptr<QFontMetrics> metrics_[2];
  mutable std::unordered_map<std::string, int> measured_[2];
};

}  // namespace zentor::platform
