// The usual controls. Setting a value from code runs the control's change or click handler
// whenever the value changes, exactly as a user's change does; the editing screens rely on it.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"

class QLabel;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QComboBox;
class QAbstractButton;
class QGroupBox;
class QScrollBar;
class QTimer;
class QAction;
class QMenu;

namespace zentor::platform {

class Label : public Control {
 public:
  Label(Form& form, ControlDef def, Control* container);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  Align Alignment() const { return def_.align; }
  void SetAlignment(Align a);
  // True: the label paints its back colour; false: its container shows through.
  bool Opaque() const { return !def_.transparent; }
  void SetOpaque(bool opaque);
  bool Windowed() const override { return false; }
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;
  // Whether the caption shows whole in the label's place.
  bool CaptionFits() const { return fits_; }

 protected:
  void ApplyColors() override;
  void ApplyFont() override;
  void ApplyGeometry() override;

 private:
  // Shows the caption; see ShownCaption.
  void ShowCaption();

  QLabel* label_;
  std::string caption_;
  bool pressed_ = false;
  bool fits_ = true;
};

// What a label shows of its caption in the room inside it, and whether that is all of it. A
// word-wrapped label breaks a word wider than itself (a long folder name) after its path
// separators, and anywhere when a part is still too wide; when the lines are more than the
// label holds, the last one it holds takes the rest with its middle left out.
struct ShownText {
  QString text;
  bool whole = true;
};
ShownText ShownCaption(const QString& caption, const QFont& font, QSize room, bool wordWrap);

class CommandButton : public Control {
 public:
  CommandButton(Form& form, ControlDef def, Control* container);
  std::string Caption() const { return caption_; }
  // "&" marks the accelerator letter.
  void SetCaption(const std::string& caption);
  bool IsDefault() const { return def_.isDefault; }
  bool IsCancel() const { return def_.isCancel; }
  void SetDefault(bool on) { def_.isDefault = on; }
  void SetCancel(bool on) { def_.isCancel = on; }
  void SetPicture(const Picture& picture);
  // Presses the button from code: its Click runs.
  void Press();
  void CopyStateFrom(const Control& other) override;

 protected:
  void ApplyColors() override;

 private:
  QPushButton* button_;
  std::string caption_;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, ControlDef def, Control* container);
  std::string Text() const;
  void SetText(const std::string& text);
  int MaxLength() const { return def_.maxLength; }
  void SetMaxLength(int n);
  bool Locked() const { return def_.locked; }
  void SetLocked(bool locked);
  bool MultiLine() const { return def_.multiLine; }
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  std::string SelText() const;
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;

 protected:
  void ApplyColors() override;

 private:
  void Edited();
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* area_ = nullptr;
  std::string last_;
};

// Shared by list boxes and combo boxes: items with their item data.
class ListControl : public Control {
 public:
  using Control::Control;
  virtual void AddItem(const std::string& text, int index = -1) = 0;
  virtual void RemoveItem(int index) = 0;
  virtual void Clear() = 0;
  virtual int ListCount() const = 0;
  virtual std::string List(int index) const = 0;
  virtual void SetList(int index, const std::string& text) = 0;
  virtual int ListIndex() const = 0;
  virtual void SetListIndex(int index) = 0;
  Long ItemData(int index) const;
  void SetItemData(int index, Long value);
  // Index of the item added last (sorted lists place items by their text).
  int NewIndex() const { return newIndex_; }

 protected:
  int SortedPosition(const std::string& text) const;
  std::vector<Long> itemData_;
  int newIndex_ = -1;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, ControlDef def, Control* container);
  void AddItem(const std::string& text, int index = -1) override;
  void RemoveItem(int index) override;
  void Clear() override;
  int ListCount() const override;
  std::string List(int index) const override;
  void SetList(int index, const std::string& text) override;
  int ListIndex() const override;
  void SetListIndex(int index) override;
  // Selection of a multi-select list; for a list with check boxes, the check mark.
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int index);
  bool CheckBoxes() const { return def_.style == 1; }
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;

 protected:
  void ApplyColors() override;

 private:
  void RowChanged(int row);
  QListWidget* list_;
  int current_ = -1;
  bool quiet_ = false;
  bool changedByPress_ = false;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, ControlDef def, Control* container);
  void AddItem(const std::string& text, int index = -1) override;
  void RemoveItem(int index) override;
  void Clear() override;
  int ListCount() const override;
  std::string List(int index) const override;
  void SetList(int index, const std::string& text) override;
  int ListIndex() const override;
  void SetListIndex(int index) override;
  // The text shown; a drop-down list shows its chosen item. Setting the text of a drop-down
  // list chooses the item with that text, when there is one.
  std::string Text() const;
  void SetText(const std::string& text);
  bool Editable() const { return def_.style != 2; }
  void CopyStateFrom(const Control& other) override;

 protected:
  void ApplyColors() override;

 private:
  QComboBox* combo_;
  int current_ = -1;
  std::string lastText_;
  bool quiet_ = false;
};

// Check box: value 0 cleared, 1 checked, 2 greyed.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, ControlDef def, Control* container);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Value() const { return value_; }
  void SetValue(int value);
  void CopyStateFrom(const Control& other) override;

 protected:
  void ApplyColors() override;

 private:
  QAbstractButton* box_;
  std::string caption_;
  int value_ = 0;
};

// Option button: choosing one clears the others of its container.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, ControlDef def, Control* container);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Value() const { return value_; }
  // True chooses this button (and clears the rest of its group); false only clears it.
  void SetValue(bool chosen);
  void CopyStateFrom(const Control& other) override;

 protected:
  void ApplyColors() override;

 private:
  void Show(bool chosen);
  QAbstractButton* button_;
  std::string caption_;
  bool value_ = false;
};

class Frame : public Control {
 public:
  Frame(Form& form, ControlDef def, Control* container);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  QWidget* ChildHost() const override;
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;

 protected:
  void ApplyColors() override;

 private:
  QGroupBox* box_;
  std::string caption_;
  bool pressed_ = false;
};

// Image: shows a picture, at its own size or stretched to the control.
class Image : public Control {
 public:
  Image(Form& form, ControlDef def, Control* container);
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);
  bool Stretch() const { return def_.stretch; }
  void SetStretch(bool on);
  bool Windowed() const override { return false; }
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;
  void Paint(QWidget* widget);

 private:
  Picture picture_;
  bool pressed_ = false;
};

// A straight line between two points of its container.
class Line : public Control {
 public:
  Line(Form& form, ControlDef def, Control* container);
  int X1() const { return def_.x1; }
  int Y1() const { return def_.y1; }
  int X2() const { return def_.x2; }
  int Y2() const { return def_.y2; }
  void SetEnds(int x1, int y1, int x2, int y2);
  Long BorderColor() const { return def_.borderColor; }
  void SetBorderColor(Long color);
  int BorderWidth() const { return def_.borderWidth; }
  void SetBorderWidth(int pixels);
  // Moving a line moves both ends by the same amount.
  void Move(int left, int top, int width, int height) override;
  bool Windowed() const override { return false; }
  void CopyStateFrom(const Control& other) override;
  void Paint(QWidget* widget);

 protected:
  void ApplyGeometry() override;

 private:
  void EndsToRect();
};

// Rectangle, square, oval, circle or rounded rectangle, with border and optional fill.
class Shape : public Control {
 public:
  Shape(Form& form, ControlDef def, Control* container);
  ShapeKind Kind() const { return def_.shape; }
  void SetKind(ShapeKind kind);
  Long FillColor() const { return def_.fillColor; }
  void SetFillColor(Long color);
  bool Filled() const { return def_.filled; }
  void SetFilled(bool filled);
  Long BorderColor() const { return def_.borderColor; }
  void SetBorderColor(Long color);
  int BorderWidth() const { return def_.borderWidth; }
  void SetBorderWidth(int pixels);
  bool Windowed() const override { return false; }
  void CopyStateFrom(const Control& other) override;
  void Paint(QWidget* widget);
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& form, ControlDef def, Control* container);
  int Value() const { return value_; }
  void SetValue(int value);
  int Min() const { return def_.min; }
  int Max() const { return def_.max; }
  void SetMin(int v);
  void SetMax(int v);
  int SmallChange() const { return def_.smallChange; }
  int LargeChange() const { return def_.largeChange; }
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  void CopyStateFrom(const Control& other) override;

 private:
  void Moved(int value);
  QScrollBar* bar_;
  int value_ = 0;
};

// A timer ticks every Interval milliseconds while enabled. Ticks that fall in a pause are held
// until it ends, and tests fire timers by hand instead of waiting.
class Timer : public Control {
 public:
  Timer(Form& form, ControlDef def, Control* container);
  ~Timer() override;
  int Interval() const { return def_.interval; }
  void SetInterval(int ms);
  // Enabled() and SetEnabled() of the base switch the timer on and off.
  void Tick();
  bool Running() const;

 protected:
  void ApplyEnabled() override;

 private:
  void Restart();
  QTimer* timer_;
  std::shared_ptr<bool> alive_;
  bool held_ = false;
};

// A menu title or item. A title or an item with items of its own opens a sub-menu.
class MenuItem : public Control {
 public:
  MenuItem(Form& form, ControlDef def, Control* container);
  ~MenuItem() override;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return def_.checked; }
  void SetChecked(bool checked);
  // Runs the item's Click as choosing it does.
  void Choose();
  QAction* Action() const { return action_; }
  QMenu* SubMenu() const { return menu_; }
  // Turns the item into a sub-menu title (it has items of its own).
  QMenu* MakeSubMenu();
  void Rescale() override {}

 protected:
  void ApplyVisible() override;
  void ApplyEnabled() override;

 private:
  void Sync();
  QAction* action_;
  QMenu* menu_ = nullptr;
  std::string caption_;
};

// The colour and save-file dialogs, as a control with the dialog's properties.
class CommonDialog : public Control {
 public:
  CommonDialog(Form& form, ControlDef def, Control* container);
  Long Color() const { return color_; }
  void SetColor(Long color) { color_ = color; }
  std::string FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  std::string InitDir() const { return initDir_; }
  void SetInitDir(const std::string& dir) { initDir_ = dir; }
  std::string DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  std::string DialogTitle() const { return title_; }
  void SetDialogTitle(const std::string& title) { title_ = title; }
  // Opens the colour dialog starting at Color(); true and the chosen colour in Color(), or
  // false when cancelled.
  bool ShowColor();
  // Opens the save dialog; true and the chosen path in FileName(), or false when cancelled.
  bool ShowSave();
  void Rescale() override {}

 private:
  Long color_ = 0;
  std::string fileName_;
  std::string initDir_;
  std::string defaultExt_;
  std::string title_;
};

}  // namespace zentor::platform
