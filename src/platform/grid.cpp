/*
 * Draws a table of text cells by hand on the viewport of a Qt scroll area and handles its
 * selection, mouse and keys. Calls that change the data mark the cached text widths and fitted
 * columns stale, then ask for a repaint or new scroll ranges. FitCols rebuilds those caches when a
 * width is next asked for, and painting, hit testing and scroll ranges all read them through
 * ColPixels. The scroll bars count rows and columns, and Scrolled turns their values into topRow_
 * and leftCol_. ClampCurrent brings the current cell and the scroll position back into range after
 * rows or columns change.
 */
#include "platform/grid.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/text.h"

namespace zentor::platform {
namespace {

// Width of a column whose colWidth_ entry is negative.
constexpr int kDefaultColTwips = 960;
constexpr Long kOutsideBack = 0x808080;
// Pixels between a cell's text and its left and right edges.
constexpr int kTextLeftMargin = 2;
constexpr int kTextRightMargin = 3;

// The number a text starts with, as the system reads numbers out of text: leading blanks, a
// sign, digits and one decimal point; nothing numeric gives 0. `whole` tells whether the
// number was all there was (blanks aside).
double LeadingNumber(const std::string& text, bool* whole = nullptr) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  // The cast matters because isdigit is undefined for the negative values a plain char can hold.
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    ++i;
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      digits = true;
    }
  }
  // strtod sees only the characters scanned above, so the exponents and hex forms it would accept
  // do not count: "1e5" gives 1. "12.5kg" gives 12.5 with whole false, and a lone "-" or "." has
  // no digit and gives 0.
  const double value = digits ? std::strtod(text.substr(start, i - start).c_str(), nullptr) : 0.0;
  if (whole != nullptr) {
    std::size_t j = i;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
    *whole = digits && j == text.size();
  }
  return value;
}

// Compares byte by byte as unsigned values, so bytes above 127 sort after plain ASCII. When one
// text begins with the other, the shorter comes first: "ab" before "abc".
int CompareText(const std::string& a, const std::string& b, bool noCase) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int ca = static_cast<unsigned char>(a[i]);
    int cb = static_cast<unsigned char>(b[i]);
    if (noCase) {
      ca = std::tolower(ca);
      cb = std::tolower(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// -1, 0 or 1 as a sorts before, with or after b in ascending order.
int CompareForSort(GridSort order, const std::string& a, const std::string& b) {
  switch (order) {
    // Text without a leading number counts as 0 here and ties with real zeros.
    case GridSort::NumericAscending:
    case GridSort::NumericDescending: {
      const double x = LeadingNumber(a), y = LeadingNumber(b);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case GridSort::GenericAscending:
    case GridSort::GenericDescending: {
      bool na = false, nb = false;
      const double x = LeadingNumber(a, &na), y = LeadingNumber(b, &nb);
      // Numbers compare by value only if both texts are numbers throughout: "9" sorts before "10",
      // but "10" sorts before "9a" because the latter is text.
      if (na && nb) return x < y ? -1 : (x > y ? 1 : 0);
      if (na != nb) return na ? -1 : 1;  // numbers before text
      return CompareText(a, b, true);
    }
    case GridSort::TextAscendingNoCase:
    case GridSort::TextDescendingNoCase:
      return CompareText(a, b, true);
    case GridSort::TextAscending:
    case GridSort::TextDescending:
      return CompareText(a, b, false);
  }
  return 0;
}

// CompareForSort answers in ascending order for both directions; SortRows uses this to turn the
// test round.
bool Descending(GridSort order) {
  return order == GridSort::GenericDescending || order == GridSort::NumericDescending ||
         order == GridSort::TextDescendingNoCase || order == GridSort::TextDescending;
}

}  // namespace

namespace detail {

// Hands paint, resize and scroll events to the grid, which holds all the state. grid_ is a plain
// pointer back and is not owned.
class GridWidget : public QAbstractScrollArea {
 public:
  GridWidget(QWidget* parent, Grid* grid) : QAbstractScrollArea(parent), grid_(grid) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }

 protected:
  // A scroll area's paint event is for its viewport, so the painter has to open on that and not on
  // the area itself.
  void paintEvent(QPaintEvent*) override { grid_->Paint(viewport()); }
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    grid_->ViewportResized();
  }
  // The pixel distances are ignored because the bars count rows and columns; the grid reads the
  // bar values instead.
  void scrollContentsBy(int, int) override { grid_->Scrolled(); }

 private:
  Grid* grid_;
};

}  // namespace detail

// The column count and the column vectors are set before SetRows, since each new row is made with
// cols_ cells. The fixed counts follow because they are limited by the rows and columns that
// exist.
Grid::Grid(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  cols_ = std::max(0, def_.cols);
  colWidth_.assign(static_cast<std::size_t>(cols_), -1);
  colAlign_.assign(static_cast<std::size_t>(cols_), kAlignGeneral);
  SetRows(std::max(0, def_.rows));
  fixedRows_ = std::clamp(def_.fixedRows, 0, Rows());
  fixedCols_ = std::clamp(def_.fixedCols, 0, cols_);
  // The current cell starts at the first scrollable one, or the last one if all are fixed: with 1
  // row and 1 fixed row, row_ is 0.
  row_ = rowSel_ = std::min(fixedRows_, std::max(0, Rows() - 1));
  col_ = colSel_ = std::min(fixedCols_, std::max(0, cols_ - 1));
  topRow_ = fixedRows_;
  leftCol_ = fixedCols_;
  auto* w = new detail::GridWidget(ParentWidget(), this);
  if (!Bordered(true)) w->setFrameStyle(QFrame::NoFrame);
  Attach(w);
  // Mouse events of a scroll area arrive at its viewport and key presses at the area, so
  // FilterEvent has to see both.
  Watch(w->viewport());
  UpdateScrollBars();
}

QWidget* Grid::Viewport() const {
  auto* area = static_cast<QAbstractScrollArea*>(Widget());
  return area != nullptr ? area->viewport() : nullptr;
}

// The range check for cell access: any row or column outside the grid gives null, which callers
// treat as nothing to read or write. The pointer is good only until rows or columns are added or
// removed.
const Grid::Cell* Grid::At(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return nullptr;
  return &cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

Grid::Cell* Grid::At(int row, int col) {
  return const_cast<Cell*>(static_cast<const Grid*>(this)->At(row, col));
}

// update() only schedules a repaint, so many changes in a row are drawn once.
void Grid::Changed() {
  if (QWidget* vp = Viewport()) vp->update();
}

void Grid::SetRows(int rows) {
  if (rows < 0) return;
  // Dropped rows may have held the widest text of a column. Added rows are empty and cannot change
  // any width need.
  if (rows < Rows()) needStale_ = true;
  fitStale_ = true;
  // Added rows get one blank cell per column, which keeps every row cols_ wide; the height -1
  // below stands for the default height.
  cells_.resize(static_cast<std::size_t>(rows), RowCells(static_cast<std::size_t>(cols_)));
  rowHeight_.resize(static_cast<std::size_t>(rows), -1);
  if (fixedRows_ > rows) fixedRows_ = rows;
  ClampCurrent();
  UpdateScrollBars();
  Changed();
}

void Grid::SetCols(int cols) {
  if (cols < 0) return;
  cols_ = cols;
  for (RowCells& r : cells_) r.resize(static_cast<std::size_t>(cols));
  colWidth_.resize(static_cast<std::size_t>(cols), -1);
  colAlign_.resize(static_cast<std::size_t>(cols), kAlignGeneral);
  if (fixedCols_ > cols) fixedCols_ = cols;
  // The rescan this asks for also gives textNeed_ its new length; until then NoteText leaves that
  // vector alone.
  needStale_ = true;
  fitStale_ = true;
  ClampCurrent();
  UpdateScrollBars();
  Changed();
}

void Grid::SetFixedRows(int n) {
  if (n < 0 || n > Rows()) return;
  fixedRows_ = n;
  ClampCurrent();
  UpdateScrollBars();
  Changed();
}

void Grid::SetFixedCols(int n) {
  if (n < 0 || n > cols_) return;
  fixedCols_ = n;
  ClampCurrent();
  UpdateScrollBars();
  Changed();
}

// Keeps the current cell in the scrollable part if there is one: 5 rows with 1 fixed allow row_ 1
// to 4. If all rows are fixed it falls back to the last row, and an empty grid gives 0. The far
// end of the selection may lie among the fixed cells.
void Grid::ClampCurrent() {
  const int lastRow = std::max(0, Rows() - 1);
  const int lastCol = std::max(0, cols_ - 1);
  row_ = std::clamp(row_, std::min(fixedRows_, lastRow), lastRow);
  col_ = std::clamp(col_, std::min(fixedCols_, lastCol), lastCol);
  rowSel_ = std::clamp(rowSel_, 0, lastRow);
  colSel_ = std::clamp(colSel_, 0, lastCol);
  // The inner max keeps the upper bound from falling below the lower one when no scrollable row
  // exists, as std::clamp requires.
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, lastRow));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, lastCol));
}

std::string Grid::TextMatrix(int row, int col) const {
  const Cell* c = At(row, col);
  return c != nullptr ? c->text : std::string();
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  if (Cell* c = At(row, col)) {
    // This must come before the assignment, as it needs the old text to tell whether the widest
    // one is going away.
    NoteText(col, c->text, c->bold, text, c->bold);
    c->text = text;
    Changed();
  }
}

void Grid::AddItem(const std::string& tabbed, int index) {
  RowCells row(static_cast<std::size_t>(cols_));
  std::size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    const std::size_t tab = tabbed.find('\t', start);
    row[static_cast<std::size_t>(c)].text =
        tabbed.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    // Missing fields leave their cells empty and extra fields are dropped: with 3 columns, "a\tb"
    // fills two cells and leaves the third blank.
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // The new cells replace nothing, so a column's need can only grow here and no rescan is called
  // for.
  for (int c = 0; c < cols_; ++c) NoteText(c, {}, false, row[static_cast<std::size_t>(c)].text, false);
  // Any index outside the grid appends. An index inside the fixed rows inserts there without
  // changing fixedRows_, so the last fixed row becomes scrollable.
  if (index < 0 || index > Rows()) index = Rows();
  cells_.insert(cells_.begin() + index, std::move(row));
  rowHeight_.insert(rowHeight_.begin() + index, -1);
  UpdateScrollBars();
  Changed();
}

void Grid::RemoveItem(int row) {
  // The last scrollable row stays, as the grid of the system keeps it.
  if (row < 0 || row >= Rows() || (row >= fixedRows_ && Rows() - fixedRows_ <= 1)) return;
  for (int c = 0; c < cols_; ++c) {
    const Cell& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
    // Reports each text as replaced by an empty one while the row still exists, so a column that
    // loses its widest text is measured again.
    NoteText(c, cell.text, cell.bold, {}, false);
  }
  cells_.erase(cells_.begin() + row);
  rowHeight_.erase(rowHeight_.begin() + row);
  // Without this the first scrollable row would slide into the fixed part.
  if (row < fixedRows_) --fixedRows_;
  ClampCurrent();
  UpdateScrollBars();
  Changed();
}

void Grid::Clear() {
  for (RowCells& r : cells_) {
    for (Cell& c : r) c = Cell{};
  }
  // With every cell blank the needs are known to be 0, so no rescan is needed. Cell{} also drops
  // colours, bold and alignment, while column widths, row heights and counts stay.
  textNeed_.assign(static_cast<std::size_t>(cols_), 0);
  needStale_ = false;
  fitStale_ = true;
  ScrollBarsLater();
  Changed();
}

void Grid::SetRow(int row) {
  if (row < 0 || row >= Rows()) return;
  // Collapses the selection to one row; the column range is left as it was.
  row_ = rowSel_ = row;
  Changed();
}

void Grid::SetCol(int col) {
  if (col < 0 || col >= cols_) return;
  col_ = colSel_ = col;
  Changed();
}

void Grid::SetRowSel(int row) {
  if (row < 0 || row >= Rows()) return;
  rowSel_ = row;
  Changed();
}

void Grid::SetColSel(int col) {
  if (col < 0 || col >= cols_) return;
  colSel_ = col;
  Changed();
}

void Grid::SetTopRow(int row) {
  if (row < fixedRows_ || row >= Rows()) return;
  auto* area = static_cast<QAbstractScrollArea*>(Widget());
  // The bar limits the value to its range, so the top row may end up above the one asked for. With
  // 20 rows, 1 fixed and 5 fitting at the end, the range is 0 to 14 and the top row goes no
  // further than 15.
  area->verticalScrollBar()->setValue(row - fixedRows_);
  Scrolled();
}

int Grid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  const int w = colWidth_[static_cast<std::size_t>(col)];
  return w < 0 ? kDefaultColTwips : w;
}

void Grid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  // Any negative width puts the column back to the default, while 0 hides it.
  colWidth_[static_cast<std::size_t>(col)] = twips < 0 ? -1 : twips;
  fitStale_ = true;
  UpdateScrollBars();
  Changed();
}

// Follows the scaled font, so rows without a height of their own change with it.
int Grid::DefaultRowPixels() const {
  QFont f = ScaledFont();
  return QFontMetrics(f).height() + 4;
}

int Grid::RowHeight(int row) const {
  if (row < 0 || row >= Rows()) return 0;
  // Goes through whole pixels, so a height that is not a multiple of kTwipsPerPixel comes back
  // rounded.
  return RowPixels(row) * kTwipsPerPixel;
}

void Grid::SetRowHeight(int row, int twips) {
  if (row < 0 || row >= Rows()) return;
  rowHeight_[static_cast<std::size_t>(row)] = twips < 0 ? -1 : twips;
  UpdateScrollBars();
  Changed();
}

// Reads the width that was set, in pixels and before any fitting; it changes nothing.
int Grid::SetColPixels(int col) const {
  return static_cast<int>(std::lround(static_cast<double>(ColWidth(col)) / kTwipsPerPixel));
}

// Gives the width as drawn, which FitCols may have made larger or smaller than the set one. The
// index is not checked here, so it must be from 0 to cols_ - 1.
int Grid::ColPixels(int col) const {
  FitCols();
  return shown_[static_cast<std::size_t>(col)];
}

int Grid::ShownColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return ColPixels(col) * kTwipsPerPixel;
}

int Grid::RowPixels(int row) const {
  const int h = rowHeight_[static_cast<std::size_t>(row)];
  return h < 0 ? DefaultRowPixels() : static_cast<int>(std::lround(static_cast<double>(h) / kTwipsPerPixel));
}

// Measures afresh on each call and counts the margins even for empty text, unlike TextPixels.
int Grid::TextTwips(const std::string& text, bool bold) const {
  QFont f = ScaledFont();
  f.setBold(bold || f.bold());
  const int pixels = QFontMetrics(f).horizontalAdvance(ToQString(text)) + kTextLeftMargin + kTextRightMargin;
  return pixels * kTwipsPerPixel;
}

// Remembers each measured text per weight, index 0 for regular and 1 for bold, because a rescan
// asks for every cell again. The results hold for one font only, so ApplyFont has to empty both
// stores.
int Grid::TextPixels(const std::string& text, bool bold) const {
  // No margins are added here: a need of 0 is how FitCols recognises a column without text.
  if (text.empty()) return 0;
  const int weight = bold ? 1 : 0;
  auto& known = measured_[weight];
  if (const auto it = known.find(text); it != known.end()) return it->second;
  if (!metrics_[weight]) {
    QFont f = ScaledFont();
    f.setBold(bold || f.bold());
    metrics_[weight] = std::make_unique<QFontMetrics>(f);
  }
  const int pixels =
      metrics_[weight]->horizontalAdvance(ToQString(text)) + kTextLeftMargin + kTextRightMargin;
  known.emplace(text, pixels);
  return pixels;
}

// Keeps textNeed_ right without scanning the column on each change. With a widest text of 50
// pixels, 30 becoming 60 raises the need to 60, 40 becoming 30 changes nothing, and 50 becoming 30
// calls for a rescan.
void Grid::NoteText(int col, const std::string& before, bool boldBefore, const std::string& after,
                    bool boldAfter) {
  fitStale_ = true;
  // A rescan is already due and will see the new text, and textNeed_ may not match the column
  // count yet.
  if (needStale_) return;
  int& widest = textNeed_[static_cast<std::size_t>(col)];
  const int now = TextPixels(after, boldAfter);
  if (now > widest) {
    widest = now;
    ScrollBarsLater();
  } else if (now < widest && TextPixels(before, boldBefore) >= widest) {
    // The widest text went; which one is widest now takes a look at the whole column.
    needStale_ = true;
    ScrollBarsLater();
  }
}

void Grid::ScrollBarsLater() {
  if (barsPending_ || Widget() == nullptr) return;
  barsPending_ = true;
  // Queued so that filling many cells lays out the bars once, at the next turn of the event loop.
  // The widget is the context object, so Qt drops the call if the widget is destroyed first.
  QMetaObject::invokeMethod(
      Widget(), [this] { SettleScrollBars(); }, Qt::QueuedConnection);
}

void Grid::SettleScrollBars() {
  // UpdateScrollBars clears the flag, so a direct call made in the meantime leaves nothing to do
  // here.
  if (barsPending_) UpdateScrollBars();
}

// Works out the drawn widths: columns too narrow for their text grow, first into unused viewport
// width and then at the cost of columns wider than their text. Set widths 100, 100, 100 with needs
// 130, 40, 0 in a 310 pixel viewport are 30 short with 10 unused, so 20 is taken from the second
// column. The result is 130, 80, 100. It is const because it only refreshes caches.
void Grid::FitCols() const {
  if (needStale_) {
    textNeed_.assign(static_cast<std::size_t>(cols_), 0);
    for (const RowCells& row : cells_) {
      for (int c = 0; c < cols_; ++c) {
        const Cell& cell = row[static_cast<std::size_t>(c)];
        int& widest = textNeed_[static_cast<std::size_t>(c)];
        widest = std::max(widest, TextPixels(cell.text, cell.bold));
      }
    }
    needStale_ = false;
    fitStale_ = true;
  }
  if (!fitStale_ && shown_.size() == static_cast<std::size_t>(cols_)) return;
  fitStale_ = false;
  shown_.assign(static_cast<std::size_t>(cols_), 0);
  int short_of = 0, spare = 0, used = 0;
  for (int c = 0; c < cols_; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const int set = SetColPixels(c);
    shown_[i] = std::max(0, set);
    // A column set to zero width stays hidden, whatever text it holds.
    if (set <= 0) continue;
    used += set;
    if (textNeed_[i] > set) short_of += textNeed_[i] - set;
    // A column with no text yet keeps its width: it is there to be filled.
    if (textNeed_[i] > 0 && textNeed_[i] < set) spare += set - textNeed_[i];
  }
  // No text is cut off, so the set widths stand as they are.
  if (short_of == 0) return;
  const QWidget* vp = Viewport();
  // Columns already wider than the viewport leave nothing unused, and neither does a missing
  // viewport.
  const int unused = std::max(0, (vp != nullptr ? vp->width() : 0) - used);
  // Takes only what the unused width cannot cover, and no more than the spare there is. A positive
  // result means spare is positive too, so the division below is defined.
  const int taken = std::min(spare, std::max(0, short_of - unused));
  int left = taken;
  for (int c = 0; c < cols_; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const int set = shown_[i];
    if (set <= 0) continue;
    if (textNeed_[i] > set) {
      // The column gets its full need even if too little could be taken; the columns together then
      // run past the viewport and the horizontal bar covers the rest.
      shown_[i] = textNeed_[i];
    } else if (textNeed_[i] > 0 && taken > 0) {
      // Each column wider than its text gives up its share of what is taken.
      const int share = static_cast<int>(static_cast<long long>(set - textNeed_[i]) * taken / spare);
      shown_[i] -= share;
      // Integer division rounds the shares down: taking 10 from three columns with 20 spare each
      // gives 3, 3 and 3, and leaves 1 for the loop below.
      left -= share;
    }
  }
  // What the shares left over by rounding comes from the first columns that still have room.
  for (int c = 0; c < cols_ && left > 0; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (textNeed_[i] <= 0 || shown_[i] <= textNeed_[i]) continue;
    // No column is pushed below the width of its own text.
    const int more = std::min(left, shown_[i] - textNeed_[i]);
    shown_[i] -= more;
    left -= more;
  }
}

int Grid::ColAlignment(int col) const {
  if (col < 0 || col >= cols_) return kAlignGeneral;
  return colAlign_[static_cast<std::size_t>(col)];
}

void Grid::SetColAlignment(int col, int align) {
  if (col < 0 || col >= cols_ || align < 0 || align > kAlignGeneral) return;
  colAlign_[static_cast<std::size_t>(col)] = align;
  Changed();
}

Long Grid::CellBackColor(int row, int col) const {
  const Cell* c = At(row, col);
  return c != nullptr ? c->back : kDefaultColor;
}
void Grid::SetCellBackColor(int row, int col, Long color) {
  if (Cell* c = At(row, col)) c->back = color;
  Changed();
}
Long Grid::CellForeColor(int row, int col) const {
  const Cell* c = At(row, col);
  return c != nullptr ? c->fore : kDefaultColor;
}
void Grid::SetCellForeColor(int row, int col, Long color) {
  if (Cell* c = At(row, col)) c->fore = color;
  Changed();
}
int Grid::CellAlignment(int row, int col) const {
  const Cell* c = At(row, col);
  if (c == nullptr) return kAlignGeneral;
  // A negative alignment means the cell has none of its own and follows its column.
  return c->align < 0 ? ColAlignment(col) : c->align;
}
void Grid::SetCellAlignment(int row, int col, int align) {
  if (align < 0 || align > kAlignGeneral) return;
  if (Cell* c = At(row, col)) c->align = align;
  Changed();
}
bool Grid::CellFontBold(int row, int col) const {
  const Cell* c = At(row, col);
  return c != nullptr && c->bold;
}
void Grid::SetCellFontBold(int row, int col, bool bold) {
  if (Cell* c = At(row, col)) {
    // Bold changes the width of the same text, so it is noted as a change of text, before the flag
    // is overwritten.
    NoteText(col, c->text, c->bold, c->text, bold);
    c->bold = bold;
  }
  Changed();
}

void Grid::SetFixedColors(Long fore, Long back) {
  fixedFore_ = fore;
  fixedBack_ = back;
  Changed();
}

void Grid::SetSelectionColors(Long fore, Long back) {
  selFore_ = fore;
  selBack_ = back;
  Changed();
}

void Grid::SetHighlight(bool on) {
  highlight_ = on;
  Changed();
}

void Grid::Sort(GridSort order, int col) {
  SortRows(order, col, fixedRows_, Rows() - 1);
}

// Sorts the rows from first to last, both included, after cutting the range to the scrollable
// rows, so fixed rows never move. Texts stay in their columns, which leaves the width needs valid.
// The current cell keeps its row number and does not follow its old row.
void Grid::SortRows(GridSort order, int col, int first, int last) {
  if (col < 0 || col >= cols_) return;
  first = std::max(first, fixedRows_);
  last = std::min(last, Rows() - 1);
  if (first >= last) return;
  const auto c = static_cast<std::size_t>(col);
  const bool down = Descending(order);
  std::vector<std::pair<RowCells, int>> block;
  for (int r = first; r <= last; ++r) {
    // Rows are moved out rather than copied, and each takes its height along.
    block.emplace_back(std::move(cells_[static_cast<std::size_t>(r)]),
                       rowHeight_[static_cast<std::size_t>(r)]);
  }
  std::stable_sort(block.begin(), block.end(), [&](const auto& a, const auto& b) {
    const int cmp = CompareForSort(order, a.first[c].text, b.first[c].text);
    // Turning the test round, instead of reversing a sorted block, keeps equal rows in their old
    // order in both directions.
    return down ? cmp > 0 : cmp < 0;
  });
  for (int r = first; r <= last; ++r) {
    auto& moved = block[static_cast<std::size_t>(r - first)];
    cells_[static_cast<std::size_t>(r)] = std::move(moved.first);
    rowHeight_[static_cast<std::size_t>(r)] = moved.second;
  }
  Changed();
}

// Left edge in viewport pixels, or -1 for a column that is scrolled away or does not exist. With
// widths 50, 60, 70, one fixed column and leftCol_ 2, the results are 0, -1 and 50. The edge may
// lie beyond the viewport, which callers check themselves.
int Grid::ColX(int col) const {
  if (col < 0 || col >= cols_) return -1;
  int x = 0;
  if (col < fixedCols_) {
    for (int c = 0; c < col; ++c) x += ColPixels(c);
    return x;
  }
  if (col < leftCol_) return -1;
  for (int c = 0; c < fixedCols_; ++c) x += ColPixels(c);
  for (int c = leftCol_; c < col; ++c) x += ColPixels(c);
  return x;
}

// The same for rows: fixed rows stack from the top, and the scrollable ones follow from topRow_.
int Grid::RowY(int row) const {
  if (row < 0 || row >= Rows()) return -1;
  int y = 0;
  if (row < fixedRows_) {
    for (int r = 0; r < row; ++r) y += RowPixels(r);
    return y;
  }
  if (row < topRow_) return -1;
  for (int r = 0; r < fixedRows_; ++r) y += RowPixels(r);
  for (int r = topRow_; r < row; ++r) y += RowPixels(r);
  return y;
}

// Finds the cell under a viewport position. A cell owns its left and top edge but not the pixel
// after its right or bottom one, so neighbours never both match.
void Grid::HitTest(int px, int py, int& row, int& col) const {
  row = -1;
  col = -1;
  const QWidget* vp = Viewport();
  const int width = vp != nullptr ? vp->width() : 0;
  const int height = vp != nullptr ? vp->height() : 0;
  for (int c = 0; c < cols_; ++c) {
    const int x = ColX(c);
    const int w = ColPixels(c);
    if (x < 0 || w <= 0 || x >= width) continue;
    if (px >= x && px < x + w) col = c;
  }
  for (int r = 0; r < Rows(); ++r) {
    const int y = RowY(r);
    const int h = RowPixels(r);
    if (y < 0 || y >= height) continue;
    if (py >= y && py < y + h) row = r;
  }
  // A point beside the last column or below the last row hits no cell, so both results are -1 and
  // never just one.
  if (row < 0 || col < 0) row = col = -1;
}

// Counts whole rows only, below the fixed ones. The result is at least 1, so paging still moves
// when a single row is taller than the room.
int Grid::VisibleRowsFrom(int first) const {
  const QWidget* vp = Viewport();
  int room = vp != nullptr ? vp->height() : 0;
  for (int r = 0; r < fixedRows_; ++r) room -= RowPixels(r);
  int n = 0;
  for (int r = first; r < Rows() && room >= RowPixels(r); ++r) {
    room -= RowPixels(r);
    ++n;
  }
  return std::max(1, n);
}

void Grid::UpdateScrollBars() {
  auto* area = static_cast<QAbstractScrollArea*>(Widget());
  if (area == nullptr) return;
  // Cleared here so that a queued SettleScrollBars finds its work done.
  barsPending_ = false;
  // The rows (columns) that fit at the end when the last one stands at the bottom (right).
  const auto rowsAtEnd = [this](int room) {
    for (int r = 0; r < fixedRows_; ++r) room -= RowPixels(r);
    int fit = 0;
    for (int r = Rows() - 1; r >= fixedRows_ && room >= RowPixels(r); --r) {
      room -= RowPixels(r);
      ++fit;
    }
    return fit;
  };
  const auto colsAtEnd = [this](int room) {
    for (int c = 0; c < fixedCols_; ++c) room -= ColPixels(c);
    int fit = 0;
    for (int c = cols_ - 1; c >= fixedCols_ && room >= ColPixels(c); --c) {
      room -= ColPixels(c);
      ++fit;
    }
    return fit;
  };
  const int scrollRows = std::max(0, Rows() - fixedRows_);
  const int scrollCols = std::max(0, cols_ - fixedCols_);
  // The room inside the frame decides which bar is needed, each bar taking room from the other
  // direction; the viewport of the moment would keep a bar that is no longer needed.
  const QRect inside = area->contentsRect();
  int height = inside.height(), width = inside.width();
  bool vertical = rowsAtEnd(height) < scrollRows;
  bool horizontal = colsAtEnd(width) < scrollCols;
  // One bar can make the other necessary. If five rows of 20 fit exactly in 100 pixels, a
  // horizontal bar 16 high leaves room for four, so the first pass turns on the vertical bar and
  // the second takes its width from the columns.
  for (int pass = 0; pass < 2; ++pass) {
    height = inside.height() - (horizontal ? area->horizontalScrollBar()->sizeHint().height() : 0);
    width = inside.width() - (vertical ? area->verticalScrollBar()->sizeHint().width() : 0);
    vertical = rowsAtEnd(height) < scrollRows;
    horizontal = colsAtEnd(width) < scrollCols;
  }
  // The range ends where the last row stands at the bottom: 19 scrollable rows with 5 fitting give
  // 0 to 14.
  area->verticalScrollBar()->setRange(0, std::max(0, scrollRows - rowsAtEnd(height)));
  area->verticalScrollBar()->setPageStep(std::max(1, VisibleRowsFrom(topRow_)));
  area->horizontalScrollBar()->setRange(0, std::max(0, scrollCols - colsAtEnd(width)));
  // The area shows or hides a bar for a new range only at the next turn of the event loop;
  // setting its policy again lays the bars out now, so a picture taken at once shows them.
  if (area->isVisible()) area->setVerticalScrollBarPolicy(area->verticalScrollBarPolicy());
  // A smaller range may have moved the bar values, so the first visible row and column are read
  // again.
  Scrolled();
}

// The bars decide the scroll position. Code that wants to scroll sets a bar value and lets this
// derive topRow_ and leftCol_, since a value written to those directly would be lost at the next
// call.
void Grid::Scrolled() {
  auto* area = static_cast<QAbstractScrollArea*>(Widget());
  if (area == nullptr) return;
  topRow_ = fixedRows_ + area->verticalScrollBar()->value();
  leftCol_ = fixedCols_ + area->horizontalScrollBar()->value();
  ClampCurrent();
  Changed();
}

void Grid::ViewportResized() {
  // The unused width the columns may grow into changed.
  fitStale_ = true;
  UpdateScrollBars();
}

void Grid::ShowCell(int row, int col) {
  auto* area = static_cast<QAbstractScrollArea*>(Widget());
  if (area == nullptr) return;
  if (row >= fixedRows_ && row < Rows()) {
    if (row < topRow_) {
      area->verticalScrollBar()->setValue(row - fixedRows_);
    } else {
      while (row >= topRow_ + VisibleRowsFrom(topRow_) && topRow_ < row) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + 1);
        const int before = topRow_;
        Scrolled();
        if (topRow_ == before) break;
      }
    }
  }
  if (col >= fixedCols_ && col < cols_ && col < leftCol_)
    area->horizontalScrollBar()->setValue(col - fixedCols_);
  Scrolled();
}

// The selection runs between the current cell and rowSel_, colSel_ in either direction: row_ 5
// with rowSel_ 2 covers rows 2 to 5. Mode 1 takes whole rows, mode 2 whole columns, other modes
// the rectangle. Fixed cells are never part of it.
bool Grid::Selected(int row, int col) const {
  if (row < fixedRows_ || col < fixedCols_) return false;
  const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  if (selectionMode_ == 1) return row >= r0 && row <= r1;
  if (selectionMode_ == 2) return col >= c0 && col <= c1;
  if (row == row_ && col == col_) return false;  // the current cell shows as the focus cell
  return row >= r0 && row <= r1 && col >= c0 && col <= c1;
}

void Grid::Paint(QWidget* viewport) {
  QPainter p(viewport);
  p.fillRect(viewport->rect(), ToQColor(kOutsideBack));
  const QFont base = ScaledFont();
  const QColor lineColor(192, 192, 192);
  const QColor fixedLine(128, 128, 128);
  for (int r = 0; r < Rows(); ++r) {
    const int y = RowY(r);
    const int h = RowPixels(r);
    // RowY gives -1 for rows scrolled away; hidden rows and those below the viewport are skipped
    // as well.
    if (y < 0 || h <= 0 || y > viewport->height()) continue;
    for (int c = 0; c < cols_; ++c) {
      const int x = ColX(c);
      const int w = ColPixels(c);
      if (x < 0 || w <= 0 || x > viewport->width()) continue;
      const Cell& cell = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const bool fixed = r < fixedRows_ || c < fixedCols_;
      const bool sel = highlight_ && Selected(r, c);
      // Scrollable cells take the grid's own colours (white and black unless set) under their own.
      Long back = fixed ? fixedBack_ : (sel ? selBack_ : BackColor());
      Long fore = fixed ? fixedFore_ : (sel ? selFore_ : ForeColor());
      // A cell's own colour wins over the grid's and over the fixed colours, but not over the
      // selection, which would otherwise be invisible on coloured cells.
      if (!sel && cell.back != kDefaultColor) back = cell.back;
      if (!sel && cell.fore != kDefaultColor) fore = cell.fore;
      const QRect rect(x, y, w, h);
      p.fillRect(rect, ToQColor(back));
      p.setPen(fixed ? fixedLine : lineColor);
      // Each cell draws only its right and bottom line, inside its own rectangle, so neighbours
      // share one line instead of doubling it.
      p.drawLine(rect.topRight(), rect.bottomRight());
      p.drawLine(rect.bottomLeft(), rect.bottomRight());
      if (!cell.text.empty()) {
        QFont f = base;
        f.setBold(cell.bold || base.bold());
        p.setFont(f);
        p.setPen(ToQColor(fore));
        int align = cell.align < 0 ? ColAlignment(c) : cell.align;
        if (align == kAlignGeneral) {
          bool number = false;
          LeadingNumber(cell.text, &number);
          // Only a text that is a number throughout goes to the right: "12.5" does, "12 kg" stays
          // left.
          align = number ? kAlignRightCenter : kAlignLeftCenter;
        }
        // The value packs both directions, horizontal in steps of three and vertical in the
        // remainder: 4 gives 1 and 1, centred both ways, and 7 gives 2 and 1, right and centred
        // vertically.
        const int h3 = align / 3, v3 = align % 3;
        Qt::Alignment qa = h3 == 0 ? Qt::AlignLeft : (h3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        qa |= v3 == 0 ? Qt::AlignTop : (v3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
        p.drawText(rect.adjusted(kTextLeftMargin, 0, -kTextRightMargin, 0), static_cast<int>(qa),
                   ToQString(cell.text));
      }
      if (r == row_ && c == col_ && !fixed && Widget()->hasFocus()) {
        QPen focus(Qt::black, 1, Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        // An outlined rectangle reaches one pixel past its width and height, so the 2 taken off
        // keeps the dots clear of the grid lines.
        p.drawRect(rect.adjusted(1, 1, -2, -2));
      }
    }
  }
}

// Gives the cell's position in the same coordinates as Left(), so another control can be placed
// over it. A negative col means the current column; the row has no influence.
int Grid::CellLeft(int row, int col) const {
  (void)row;
  if (col < 0) col = col_;
  const QWidget* vp = Viewport();
  // The viewport offset accounts for the frame. A column that is scrolled away counts as standing
  // at the viewport's left edge.
  const int px = (vp != nullptr ? vp->x() : 0) + std::max(0, ColX(col));
  return Left() + static_cast<int>(std::lround(px / ParentForm().PixelsPerTwipX()));
}

int Grid::CellTop(int row, int col) const {
  (void)col;
  if (row < 0) row = row_;
  const QWidget* vp = Viewport();
  const int py = (vp != nullptr ? vp->y() : 0) + std::max(0, RowY(row));
  return Top() + static_cast<int>(std::lround(py / ParentForm().PixelsPerTwipY()));
}

int Grid::CellWidth(int row, int col) const {
  (void)row;
  if (col < 0) col = col_;
  return static_cast<int>(std::lround(ColPixels(col) / ParentForm().PixelsPerTwipX()));
}

int Grid::CellHeight(int row, int col) const {
  (void)col;
  if (row < 0) row = row_;
  // RowPixels does not check its index, so an empty grid, where row_ is 0, has to stop here.
  if (row >= Rows()) return 0;
  return static_cast<int>(std::lround(RowPixels(row) / ParentForm().PixelsPerTwipY()));
}

void Grid::PlaceEditor(TextBox& box) {
  // Scrolling comes first because CellLeft and CellTop depend on topRow_ and leftCol_; otherwise
  // the box would land where the cell was before.
  ShowCell(row_, col_);
  box.Move(CellLeft(), CellTop(), CellWidth(), CellHeight());
  box.SetVisible(true);
  box.ZOrder(0);
  box.SetFocus();
}

// Updates the selection and fires the mouse events with the cell under the pointer, or -1 for both
// row and column when there is none.
bool Grid::MouseEvent(QObject* watched, QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  int r = -1, c = -1;
  HitTest(static_cast<int>(me->position().x()), static_cast<int>(me->position().y()), r, c);
  EventArgs args = MouseArgs(event);
  if (auto* vp = qobject_cast<QWidget*>(watched); vp != nullptr && vp != Widget()) {
    // Positions arrive relative to the viewport; adding its offset makes them relative to the
    // whole control. The hit test above needs them unshifted.
    args.x += static_cast<int>(std::lround(vp->x() / ParentForm().PixelsPerTwipX()));
    args.y += static_cast<int>(std::lround(vp->y() / ParentForm().PixelsPerTwipY()));
  }
  args.row = r;
  args.col = c;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      mouseRow_ = r;
      mouseCol_ = c;
      pressed_ = me->button() == Qt::LeftButton;
      if (pressed_ && r >= 0 && c >= 0) {
        // Shift moves only the far end of the selection and keeps the current cell as its anchor.
        const bool extend = (me->modifiers() & Qt::ShiftModifier) != 0;
        if (r >= fixedRows_ && c >= fixedCols_) {
          if (extend) {
            rowSel_ = r;
            colSel_ = c;
          } else {
            row_ = rowSel_ = r;
            col_ = colSel_ = c;
          }
          if (selectionMode_ == 1) {
            // In row mode the column range always spans all scrollable columns, wherever in the
            // row the press fell.
            col_ = fixedCols_;
            colSel_ = cols_ - 1;
          }
        } else if (r < fixedRows_ && c >= fixedCols_ && Rows() > fixedRows_) {
          // A heading cell selects its whole column.
          col_ = colSel_ = c;
          row_ = fixedRows_;
          rowSel_ = Rows() - 1;
        } else if (c < fixedCols_ && r >= fixedRows_ && cols_ > fixedCols_) {
          // A fixed cell at the side selects its whole row. The corner, fixed in both directions,
          // matches no branch and leaves the selection alone.
          row_ = rowSel_ = r;
          col_ = fixedCols_;
          colSel_ = cols_ - 1;
        }
        Widget()->setFocus(Qt::MouseFocusReason);
        Changed();
      }
      // Fired after the selection has changed, so a handler already finds the new current cell.
      Fire(kMouseDown, args);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // A click needs a left press before the release. It is fired after the mouse-up event and
      // reports the cell that was pressed, even if the pointer has moved to another.
      const bool click = pressed_ && me->button() == Qt::LeftButton;
      pressed_ = false;
      Fire(kMouseUp, args);
      if (click) {
        EventArgs clickArgs;
        clickArgs.row = mouseRow_;
        clickArgs.col = mouseCol_;
        Fire(kClick, clickArgs);
      }
      return true;
    }
    // Qt sends this in place of the second press. pressed_ stays false, so the release that
    // follows fires no second click.
    case QEvent::MouseButtonDblClick: {
      EventArgs dbl;
      dbl.row = r;
      dbl.col = c;
      Fire(kDblClick, dbl);
      return true;
    }
    default:
      return false;
  }
}

// Works out a target cell, limits it to the scrollable part and makes it the whole selection. Keys
// without a meaning here go to the base class.
bool Grid::KeyEvent(QObject* watched, QEvent* event) {
  auto* ke = static_cast<QKeyEvent*>(event);
  int r = row_, c = col_;
  const int page = VisibleRowsFrom(topRow_);
  switch (ke->key()) {
    case Qt::Key_Up:
      --r;
      break;
    case Qt::Key_Down:
      ++r;
      break;
    case Qt::Key_Left:
      --c;
      break;
    case Qt::Key_Right:
      ++c;
      break;
    case Qt::Key_PageUp:
      r -= page;
      break;
    case Qt::Key_PageDown:
      r += page;
      break;
    case Qt::Key_Home:
      c = fixedCols_;
      break;
    case Qt::Key_End:
      c = cols_ - 1;
      break;
    default:
      return Control::FilterEvent(watched, event);
  }
  // The inner max keeps the bounds in order when there are no scrollable rows; the target then
  // equals Rows().
  r = std::clamp(r, fixedRows_, std::max(fixedRows_, Rows() - 1));
  c = std::clamp(c, fixedCols_, std::max(fixedCols_, cols_ - 1));
  // Fails when there is no scrollable cell: with 1 row that is fixed, r is 1 and nothing moves.
  // The key still counts as handled.
  if (r < Rows() && c < cols_) {
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    ShowCell(r, c);
    Changed();
  }
  return true;
}

bool Grid::FilterEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return MouseEvent(watched, event);
    case QEvent::KeyPress:
      // Keys are acted on only when they reach the area itself; one seen at another watched widget
      // is let through.
      if (watched == Widget()) return KeyEvent(watched, event);
      return false;
    default:
      return Control::FilterEvent(watched, event);
  }
}

void Grid::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  // The cast is unchecked, so other has to be a Grid.
  const auto& o = static_cast<const Grid&>(other);
  cells_ = o.cells_;
  cols_ = o.cols_;
  fixedRows_ = o.fixedRows_;
  fixedCols_ = o.fixedCols_;
  colWidth_ = o.colWidth_;
  rowHeight_ = o.rowHeight_;
  colAlign_ = o.colAlign_;
  fixedBack_ = o.fixedBack_;
  fixedFore_ = o.fixedFore_;
  // The width caches are not copied, so they are marked for rebuilding from the copied cells.
  needStale_ = true;
  fitStale_ = true;
  ClampCurrent();
  UpdateScrollBars();
}

void Grid::Rescale() {
  Control::Rescale();
  UpdateScrollBars();
}

void Grid::ApplyFont() {
  Control::ApplyFont();
  // Texts measure again in the new font.
  for (int weight = 0; weight < 2; ++weight) {
    metrics_[weight].reset();
    measured_[weight].clear();
  }
  // Every width need was found with the old font, so all columns have to be scanned again when a
  // width is next asked for.
  needStale_ = true;
  fitStale_ = true;
}

}  // namespace zentor::platform
