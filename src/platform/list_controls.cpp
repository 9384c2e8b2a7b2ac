/*
 * Puts list boxes and combo boxes on top of Qt widgets. The widget holds the texts, while
 * itemData_ runs parallel to it with one number per entry and current_ remembers the chosen entry,
 * so every insertion or removal has to update all three together. Changes made by the program are
 * hidden from the widget's signals, by quiet_ in the list box and by a QSignalBlocker in the combo
 * box, and the setters then fire the event themselves once the state is up to date. User actions
 * come in through the connected signals and end in the same Fire call.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <cctype>

#include "platform/controls.h"
#include "platform/platform_internal.h"
#include "platform/text.h"

namespace zentor::platform {
namespace {

// Orders byte by byte after lowering case; when one text is the start of the other, the shorter
// comes first. "Ab" against "abc" matches for two bytes, then 2 < 3 gives -1. The cast to unsigned
// char is required, as std::tolower is undefined for negative values other than EOF.
int CompareNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// ---------------------------------------------------------------- ListControl

Long ListControl::ItemData(int index) const {
  // An index out of range reads as 0, the same as an entry whose data was not set.
  if (index < 0 || index >= static_cast<int>(itemData_.size())) return 0;
  return itemData_[static_cast<std::size_t>(index)];
}

void ListControl::SetItemData(int index, Long value) {
  if (index < 0 || index >= static_cast<int>(itemData_.size())) return;
  itemData_[static_cast<std::size_t>(index)] = value;
}

// Scans from the end and relies on the entries already being in this order. With "Apple" and
// "pear" in the list, "Banana" passes "pear" and gets position 1, while "PEAR" compares equal to
// "pear" and gets position 2.
int ListControl::SortedPosition(const std::string& text) const {
  // After the last item that does not sort above the new one, so equal texts keep their order.
  int pos = ListCount();
  while (pos > 0 && CompareNoCase(List(pos - 1), text) > 0) --pos;
  return pos;
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form& form, ControlDef def, Control* container)
    : ListControl(form, std::move(def), container) {
  list_ = new QListWidget(ParentWidget());
  // Check boxes are tested first, so they override multiSelect: the ticks carry the choice and the
  // highlight stays on one row.
  if (CheckBoxes()) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
  } else if (def_.multiSelect == 1) {
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
  } else if (def_.multiSelect == 2) {
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  } else {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  if (!Bordered(true)) list_->setFrameStyle(QFrame::NoFrame);
  // Each entry as wide as its own text, never cut: a long one scrolls the box sideways inside
  // the place the layout gives it.
  list_->setUniformItemSizes(false);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) { RowChanged(row); });
  // A press that moves the current row has already fired kClick through RowChanged by the time the
  // release raises itemClicked; the flag keeps that one click from being reported twice.
  QObject::connect(list_, &QListWidget::itemClicked, [this] {
    // A click on the item that already was current still counts as a click.
    if (!changedByPress_) Fire(kClick);
    changedByPress_ = false;
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, [this] { Fire(kDblClick); });
  // Ticks made by the user and those made by SetSelected both arrive here, so kItemCheck has a
  // single source. AddItem works under quiet_ and stays silent.
  QObject::connect(list_, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
    if (quiet_ || !CheckBoxes()) return;
    EventArgs args;
    args.item = list_->row(item);
    Fire(kItemCheck, args);
  });
  Attach(list_);
  // Qt delivers a scroll area's mouse events to its viewport, so watching the list widget alone
  // would miss them.
  Watch(list_->viewport());
  for (const std::string& item : def_.items) AddItem(item);
}

void ListBox::RowChanged(int row) {
  if (quiet_) return;
  // Stored before the event fires, so that a handler asking for ListIndex sees the new row.
  current_ = row;
  changedByPress_ = true;
  Fire(kClick);
}

void ListBox::AddItem(const std::string& text, int index) {
  const int count = ListCount();
  // Sorting overrides the caller's index. Without it, a negative index or one past the end
  // appends.
  if (def_.sorted) index = SortedPosition(text);
  if (index < 0 || index > count) index = count;
  quiet_ = true;
  auto* item = new QListWidgetItem(ToQString(text));
  if (CheckBoxes()) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so it is set even though it is
    // unchecked.
    item->setCheckState(Qt::Unchecked);
  }
  list_->insertItem(index, item);
  itemData_.insert(itemData_.begin() + index, 0);
  // Inserting above the current row moves it down: with row 2 current, an insertion at 1 makes it
  // 3. The widget tracks this, so its answer is taken over.
  current_ = list_->currentRow();
  quiet_ = false;
  newIndex_ = index;
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  quiet_ = true;
  // Must be noted before the item goes, because Qt then makes a neighbour current. For a removed
  // current item that is undone below, leaving nothing chosen.
  const bool wasCurrent = index == current_;
  // takeItem hands ownership to the caller, hence the delete.
  delete list_->takeItem(index);
  itemData_.erase(itemData_.begin() + index);
  if (wasCurrent) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  }
  current_ = list_->currentRow();
  quiet_ = false;
}

void ListBox::Clear() {
  quiet_ = true;
  list_->clear();
  itemData_.clear();
  current_ = -1;
  quiet_ = false;
}

int ListBox::ListCount() const {
  return list_->count();
}

std::string ListBox::List(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item != nullptr ? FromQString(item->text()) : std::string();
}

void ListBox::SetList(int index, const std::string& text) {
  if (QListWidgetItem* item = list_->item(index)) item->setText(ToQString(text));
}

int ListBox::ListIndex() const {
  return current_;
}

void ListBox::SetListIndex(int index) {
  // -1 is valid and means no choice. Setting the index that is already current does nothing and
  // fires no event.
  if (index < -1 || index >= ListCount() || index == current_) return;
  quiet_ = true;
  if (index < 0) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  } else if (def_.multiSelect != 0) {
    // In a multiple-selection box this moves the current row without changing which entries are
    // selected; the plain call would alter the selection too.
    list_->setCurrentRow(index, QItemSelectionModel::Current);
  } else {
    list_->setCurrentRow(index);
  }
  quiet_ = false;
  current_ = index;
  Fire(kClick);
}

// Answers from the tick in a check-box list and from the highlight otherwise; SelCount counts by
// the same rule.
bool ListBox::Selected(int index) const {
  const QListWidgetItem* item = list_->item(index);
  if (item == nullptr) return false;
  return CheckBoxes() ? item->checkState() == Qt::Checked : item->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
  QListWidgetItem* item = list_->item(index);
  // Leaving early when nothing would change keeps the events below to real changes.
  if (item == nullptr || Selected(index) == selected) return;
  if (CheckBoxes()) {
    item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);  // runs ItemCheck
    return;
  }
  if (def_.multiSelect == 0) {
    // With single selection, selecting and choosing are the same thing, so SetListIndex does the
    // work and fires kClick.
    SetListIndex(selected ? index : -1);
    return;
  }
  quiet_ = true;
  item->setSelected(selected);
  quiet_ = false;
  Fire(kClick);
}

int ListBox::SelCount() const {
  int n = 0;
  for (int i = 0; i < ListCount(); ++i) n += Selected(i) ? 1 : 0;
  return n;
}

int ListBox::TopIndex() const {
  const QModelIndex top = list_->indexAt(QPoint(1, 1));
  // An empty list has no entry at that point and reports 0.
  return top.isValid() ? top.row() : 0;
}

void ListBox::SetTopIndex(int index) {
  if (QListWidgetItem* item = list_->item(index)) list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListBox::ApplyColors() {
  Control::ApplyColors();
  list_->setAutoFillBackground(true);
}

bool ListBox::FilterEvent(QObject* watched, QEvent* event) {
  return detail::ListFilter(*this, changedByPress_, watched, event);
}

void ListBox::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const ListBox&>(other);
  // The constructor has already added the entries of def_.items; without clearing, they would
  // stand beside the copied ones. The cast above is unchecked, so other must be a ListBox.
  Clear();
  for (int i = 0; i < o.ListCount(); ++i) {
    AddItem(o.List(i));
    // Index i is right only if AddItem put the entry last. In a sorted box this holds while the
    // source's entries are in sort order, as equal texts go after each other.
    SetItemData(i, o.ItemData(i));
  }
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form& form, ControlDef def, Control* container)
    : ListControl(form, std::move(def), container) {
  combo_ = new QComboBox(ParentWidget());
  combo_->setEditable(Editable());
  // Pressing Enter in the edit field must not add the typed text as a new entry, which would leave
  // itemData_ one short.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMaxVisibleItems(12);
  // Qt emits activated for user choices only, even when the same entry is picked again, so setting
  // the index from code does not come through here.
  QObject::connect(combo_, &QComboBox::activated, [this](int index) {
    current_ = index;
    lastText_ = List(index);
    Fire(kClick);
  });
  // There is a line edit only when the combo box is editable; a drop-down list gets null and
  // ignores the caption.
  if (QLineEdit* edit = combo_->lineEdit()) {
    edit->setText(ToQString(def_.caption));
    lastText_ = def_.caption;
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) {
      lastText_ = FromQString(text);
      Fire(kChange);
    });
    Watch(edit);
  }
  combo_->setCurrentIndex(-1);
  // Setting the index to -1 can blank the edit field, so the caption is written again.
  if (QLineEdit* edit = combo_->lineEdit()) edit->setText(ToQString(def_.caption));
  Attach(combo_);
  for (const std::string& item : def_.items) AddItem(item);
}

void ComboBox::AddItem(const std::string& text, int index) {
  const int count = ListCount();
  if (def_.sorted) index = SortedPosition(text);
  if (index < 0 || index > count) index = count;
  const QSignalBlocker quiet(combo_);
  // Saved before the insertion because Qt makes the first entry of an empty combo box current and
  // overwrites the edit text.
  const QString edit = combo_->currentText();
  combo_->insertItem(index, ToQString(text));
  itemData_.insert(itemData_.begin() + index, 0);
  // Keeps current_ on the same entry: with 2 current, an insertion at 1 makes it 3, and one at 3
  // leaves it.
  if (current_ >= index) ++current_;
  // Adding items never chooses one, and leaves typed text alone.
  combo_->setCurrentIndex(current_);
  if (Editable()) combo_->setEditText(current_ >= 0 ? combo_->itemText(current_) : edit);
  newIndex_ = index;
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  const QSignalBlocker quiet(combo_);
  const QString edit = combo_->currentText();
  combo_->removeItem(index);
  itemData_.erase(itemData_.begin() + index);
  // Removing the chosen entry leaves nothing chosen, though an editable box keeps showing its
  // text, which is restored below. Removing one above shifts the index: 3 becomes 2.
  if (current_ == index) {
    current_ = -1;
  } else if (current_ > index) {
    --current_;
  }
  combo_->setCurrentIndex(current_);
  if (Editable()) combo_->setEditText(edit);
}

void ComboBox::Clear() {
  const QSignalBlocker quiet(combo_);
  combo_->clear();
  itemData_.clear();
  current_ = -1;
  combo_->setCurrentIndex(-1);
  if (Editable()) combo_->setEditText(QString());
  lastText_.clear();
}

int ComboBox::ListCount() const {
  return combo_->count();
}

std::string ComboBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return FromQString(combo_->itemText(index));
}

void ComboBox::SetList(int index, const std::string& text) {
  if (index < 0 || index >= ListCount()) return;
  const QSignalBlocker quiet(combo_);
  combo_->setItemText(index, ToQString(text));
}

int ComboBox::ListIndex() const {
  return current_;
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount() || index == current_) return;
  {
    // The inner block ends the blocking before Fire, so the widget signals normally while the
    // handler runs.
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(index);
    if (Editable()) combo_->setEditText(index >= 0 ? combo_->itemText(index) : QString());
  }
  current_ = index;
  lastText_ = List(index);
  Fire(kClick);
}

std::string ComboBox::Text() const {
  if (!Editable()) return List(current_);
  return FromQString(combo_->currentText());
}

void ComboBox::SetText(const std::string& text) {
  if (!Editable()) {
    // A drop-down list can only show its entries, so the text must match one exactly, case
    // included. The first match is chosen and reported as kClick; without a match nothing changes.
    for (int i = 0; i < ListCount(); ++i) {
      if (List(i) == text) {
        SetListIndex(i);
        return;
      }
    }
    return;
  }
  // Writing the text already shown fires no kChange, which also stops a handler that sets the same
  // text from calling itself endlessly.
  if (text == Text()) return;
  {
    const QSignalBlocker quiet(combo_);
    combo_->setEditText(ToQString(text));
  }
  lastText_ = text;
  Fire(kChange);
}

void ComboBox::ApplyColors() {
  Control::ApplyColors();
}

void ComboBox::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const ComboBox&>(other);
  // Empties the list for the same reason as in the list box, and resets current_ to -1; the
  // additions that follow choose nothing and fire no events.
  Clear();
  for (int i = 0; i < o.ListCount(); ++i) {
    AddItem(o.List(i));
    SetItemData(i, o.ItemData(i));
  }
}

}  // namespace zentor::platform
