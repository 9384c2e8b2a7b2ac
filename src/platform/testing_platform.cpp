/*
 * Plays the part of the user in tests: prompts are answered from a script queued beforehand, and
 * clicks, keys and menu choices are delivered straight to the Qt widgets. The Answer functions add
 * steps at the back; AnswerPrompt and ScheduleModalAnswer take them from the front, so steps must
 * be queued in the order the prompts will appear. Script, prompts shown and failures share one
 * state. A mismatch or an impossible action is recorded as a failure rather than stopping the run,
 * so a test has to read Failures itself. Install switches the mode on, and Reset clears what one
 * test leaves for the next.
 */
#include "platform/testing_platform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <deque>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/platform_internal.h"
#include "platform/tab_control.h"
#include "platform/text.h"
#include "platform/wait.h"

namespace zentor::platform {
namespace {

using testing_platform::Prompt;
using testing_platform::PromptKind;

// One scripted answer. Which fields count depends on the kind: text holds the input, the save path
// or the popup item, while formName, rightKind and modal serve modal forms.
struct Step {
  PromptKind kind = PromptKind::Message;
  MsgResult result = MsgResult::Ok;
  std::string text;
  std::optional<Long> color;
  std::string expectText;
  std::string formName;
  std::function<bool(Form&)> rightKind;
  std::function<void(Form&)> modal;
};

// The front of the script is the next answer due. Prompts are added to shown even when no step
// answers them.
struct Hooks {
  bool installed = false;
  std::deque<Step> script;
  std::vector<Prompt> shown;
  std::vector<std::string> failures;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

// Words for the failure messages. The return after the switch serves a value that matches no
// enumerator.
const char* KindName(PromptKind kind) {
  switch (kind) {
    case PromptKind::Message:
      return "message box";
    case PromptKind::Input:
      return "input box";
    case PromptKind::SelfClosing:
      return "self-closing message";
    case PromptKind::Color:
      return "colour dialog";
    case PromptKind::SaveFile:
      return "save dialog";
    case PromptKind::Modal:
      return "modal form";
    case PromptKind::Popup:
      return "popup menu";
  }
  return "prompt";
}

void Push(Step step) {
  State().script.push_back(std::move(step));
}

// The user can reach the control: shown, on a shown window, and enabled.
bool Reachable(Control& control, const char* what) {
  // Qt counts a widget as hidden or disabled when an ancestor is, so a control on a hidden page or
  // in a disabled frame fails here too.
  QWidget* w = control.Widget();
  if (w != nullptr && w->isVisible() && w->isEnabled()) return true;
  detail::RecordFailure(std::string(what) + " on " + control.Name() +
                        ", which cannot be seen or is disabled");
  return false;
}

// Delivers the event synchronously: the handlers have run by the time this returns. As in Qt's own
// events, the buttons held on a release no longer include the one let go.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
  const QPointF local(pos);
  const QPointF global = w->mapToGlobal(local);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void ClickAt(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonPress, pos, button);
  SendMouse(w, QEvent::MouseButtonRelease, pos, button);
}

// Follows Qt's order for a real double-click: press, release, double-click, release. The handlers
// of a single click therefore run first.
void DoubleClickAt(QWidget* w, QPoint pos) {
  ClickAt(w, pos);
  SendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

// 2 is right and 4 is middle; any other number, 1 included, counts as left.
Qt::MouseButton ButtonOf(int button) {
  switch (button) {
    case 2:
      return Qt::RightButton;
    case 4:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

// Where a click hits the control: the check mark of check and option buttons, the middle of
// anything else.
QPoint ClickPoint(Control& control) {
  QWidget* w = control.Widget();
  if (control.ControlKind() == Kind::CheckBox || control.ControlKind() == Kind::OptionButton) {
    // Six pixels in reaches the mark, and half the width keeps the point inside a very narrow
    // control: 100 wide gives x = 6, 8 wide gives x = 4.
    return QPoint(std::min(6, w->width() / 2), w->height() / 2);
  }
  return QPoint(w->width() / 2, w->height() / 2);
}

// Sends a press and a release for one character code. Return, Escape and Backspace need their own
// Qt key codes; the rest take the upper-case character as key and keep their case in the text, so
// 97 sends key A with text "a".
void SendKey(QWidget* target, int key) {
  int qtKey = 0;
  QString text;
  switch (key) {
    case 13:
      qtKey = Qt::Key_Return;
      text = QStringLiteral("\r");
      break;
    case 27:
      qtKey = Qt::Key_Escape;
      text = QString(QChar(27));
      break;
    case 8:
      qtKey = Qt::Key_Backspace;
      text = QString(QChar(8));
      break;
    default:
      text = ToQString(std::string(1, static_cast<char>(key)));
      qtKey = text.isEmpty() ? 0 : text.at(0).toUpper().unicode();
      break;
  }
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Null when the control is not shown by a QListWidget; callers must check.
QListWidget* ListWidgetOf(Control& control) {
  return qobject_cast<QListWidget*>(control.Widget());
}

}  // namespace

namespace detail {

bool TestMode() {
  return State().installed;
}

void RecordFailure(const std::string& what) {
  State().failures.push_back(what);
}

void RecordPrompt(const Prompt& prompt) {
  State().shown.push_back(prompt);
}

// Logs the prompt, then answers it from the front step. With an empty script or a step of another
// kind it records a failure and returns a default answer without setting accepted; the step stays
// queued, so a later prompt of its kind can still take it.
ScriptedAnswer AnswerPrompt(const Prompt& prompt) {
  Hooks& s = State();
  s.shown.push_back(prompt);
  ScriptedAnswer answer;
  const std::string what = std::string(KindName(prompt.kind)) + " \"" + prompt.title + "\": " + prompt.text;
  if (s.script.empty()) {
    RecordFailure("no answer scripted for " + what);
    return answer;
  }
  Step& next = s.script.front();
  if (next.kind != prompt.kind) {
    RecordFailure(std::string("a ") + KindName(next.kind) + " was expected but " + what + " appeared");
    return answer;
  }
  // The expected text may stand anywhere in the prompt, and an empty one matches everything. A
  // mismatch is recorded, yet the prompt is still answered and the step used up.
  if (!next.expectText.empty() && prompt.text.find(next.expectText) == std::string::npos) {
    RecordFailure("expected \"" + next.expectText + "\" in " + what);
  }
  // next refers to the element in the queue, so its fields must be copied before pop_front
  // destroys it.
  answer.accepted = true;
  answer.result = next.result;
  answer.text = next.text;
  answer.color = next.color;
  s.script.pop_front();
  return answer;
}

// Arranges for the front step to act on a modal form, returning false when no answer was
// scheduled. Unlike AnswerPrompt, it uses up a modal step even when the wrong form appeared.
bool ScheduleModalAnswer(Form& form) {
  Hooks& s = State();
  Prompt prompt;
  prompt.kind = PromptKind::Modal;
  prompt.title = form.Caption();
  prompt.text = form.Name();
  s.shown.push_back(prompt);
  if (s.script.empty() || s.script.front().kind != PromptKind::Modal) {
    RecordFailure("no answer scripted for modal form " + form.Name());
    return false;
  }
  Step step = std::move(s.script.front());
  s.script.pop_front();
  // A predicate, when given, decides alone; formName then only words the failure. Otherwise the
  // names must match exactly.
  const bool right = step.rightKind ? step.rightKind(form) : step.formName == form.Name();
  if (!right) {
    RecordFailure("modal form " + form.Name() + " appeared where " + step.formName + " was expected");
    return false;
  }
  // A zero delay puts the answer off until the event loop next runs, after this function has
  // returned. With the window as context, Qt drops the call if that window is destroyed first.
  QTimer::singleShot(0, form.Window(), [&form, answer = std::move(step.modal)] {
    if (answer) answer(form);
    // The answer is expected to close the form. One that does not, or an empty answer, is recorded
    // as a failure and the form is hidden here.
    if (form.Visible()) {
      RecordFailure("modal form " + form.Name() + " was left open by its answer");
      form.Hide();
    }
  });
  return true;
}

}  // namespace detail

namespace testing_platform {

// Puts the clock under manual control at 0. Script, prompts and failures are left as they are;
// clearing them is the work of Reset.
void Install() {
  State().installed = true;
  detail::Clock().manual = true;
  detail::Clock().now = 0;
  detail::InstallEventRouting();
}

bool Installed() {
  return State().installed;
}

// Test mode itself stays on. Forms are released first, so prompts or failures recorded while they
// go are cleared with the rest. Unused steps vanish without a failure; look at StepsLeft before
// calling this.
void Reset() {
  ReleaseAllForms();
  Hooks& s = State();
  s.script.clear();
  s.shown.clear();
  s.failures.clear();
  detail::Clock().now = 0;
  detail::Clock().pauses.clear();
  detail::DrivesOverride().reset();
  detail::DriveFolders().clear();
  SetScreenPointer(kDefaultPointer);
}

// Refers to the live list: a later prompt may move its elements and Reset empties it, so copy an
// entry that must last.
const std::vector<Prompt>& Shown() {
  return State().shown;
}
const std::vector<std::string>& Failures() {
  return State().failures;
}

void AnswerMessage(MsgResult answer, std::string expectText) {
  Step s;
  s.kind = PromptKind::Message;
  s.result = answer;
  s.expectText = std::move(expectText);
  Push(std::move(s));
}

void AnswerInput(std::string text, std::string expectText) {
  Step s;
  s.kind = PromptKind::Input;
  s.text = std::move(text);
  s.expectText = std::move(expectText);
  Push(std::move(s));
}

// Without a colour the dialog still gets an accepted answer, but with its color empty.
void AnswerColor(std::optional<Long> color) {
  Step s;
  s.kind = PromptKind::Color;
  s.color = color;
  Push(std::move(s));
}

void AnswerSaveFile(std::string path) {
  Step s;
  s.kind = PromptKind::SaveFile;
  s.text = std::move(path);
  Push(std::move(s));
}

void AnswerPopup(std::string itemName) {
  Step s;
  s.kind = PromptKind::Popup;
  s.text = std::move(itemName);
  Push(std::move(s));
}

void AnswerModal(std::string formName, std::function<void(Form&)> answer) {
  Step s;
  s.kind = PromptKind::Modal;
  s.formName = std::move(formName);
  s.modal = std::move(answer);
  Push(std::move(s));
}

// For forms better recognised by a test of the form than by name; expected is used only in the
// failure message.
void AnswerModalChecked(std::function<bool(Form&)> isRightKind, std::function<void(Form&)> answer,
                        std::string expected) {
  Step s;
  s.kind = PromptKind::Modal;
  s.formName = std::move(expected);
  s.rightKind = std::move(isRightKind);
  s.modal = std::move(answer);
  Push(std::move(s));
}

// More than 0 at the end of a test means that scripted prompts were not answered.
std::size_t StepsLeft() {
  return State().script.size();
}

void SetClock(double secondsOfDay) {
  detail::Clock().now = secondsOfDay;
}
// Goes through Pause instead of writing the time as SetClock does, so whatever a pause brings with
// it happens here too.
void AdvanceClock(double seconds) {
  Pause(seconds);
}
const std::vector<double>& Pauses() {
  return detail::Clock().pauses;
}

// Stays in force until Reset or another call replaces it.
void SetDrives(std::vector<DriveEntry> drives) {
  detail::DrivesOverride() = std::move(drives);
}

void Click(Control& control) {
  if (!Reachable(control, "click")) return;
  ClickAt(control.Widget(), ClickPoint(control));
}

void DoubleClick(Control& control) {
  if (!Reachable(control, "double-click")) return;
  DoubleClickAt(control.Widget(), ClickPoint(control));
}

// x and y are twips from the control's top left corner. Pixels are cut to whole numbers: at 1/15
// pixel per twip, 310 twips make 20.67 and land on pixel 20.
void MouseClick(Control& control, int button, int x, int y) {
  if (!Reachable(control, "mouse click")) return;
  const QPoint pos(static_cast<int>(x * control.ParentForm().PixelsPerTwipX()),
                   static_cast<int>(y * control.ParentForm().PixelsPerTwipY()));
  ClickAt(control.Widget(), pos, ButtonOf(button));
}

// Sends the click to the client area itself, without looking for a control that may lie at that
// point.
void ClickForm(Form& form, int button, int x, int y) {
  if (!form.Visible()) {
    detail::RecordFailure("click on form " + form.Name() + ", which is not shown");
    return;
  }
  const QPoint pos(static_cast<int>(x * form.PixelsPerTwipX()), static_cast<int>(y * form.PixelsPerTwipY()));
  ClickAt(form.Client(), pos, ButtonOf(button));
}

namespace {
// The middle of a list row, scrolled into view; false (and a failure) when there is no such row.
bool ItemPoint(Control& control, int index, QWidget*& viewport, QPoint& point) {
  // A control that is not a list ends in the same failure as a row out of range, since both leave
  // item null.
  QListWidget* list = ListWidgetOf(control);
  QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  if (item == nullptr) {
    detail::RecordFailure("no item " + std::to_string(index) + " in " + control.Name());
    return false;
  }
  // Scrolling must come before the rectangle is read: it is in viewport coordinates, which change
  // as the list scrolls.
  list->scrollToItem(item);
  const QRect r = list->visualItemRect(item);
  viewport = list->viewport();
  point = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
  return true;
}
}  // namespace

void ClickItem(Control& control, int index) {
  if (!Reachable(control, "item click")) return;
  if (auto* combo = qobject_cast<QComboBox*>(control.Widget())) {
    if (index < 0 || index >= combo->count()) {
      detail::RecordFailure("no item " + std::to_string(index) + " in " + control.Name());
      return;
    }
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // it is emitted by hand. Choosing the item already current therefore still raises activated.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    return;
  }
  QWidget* viewport = nullptr;
  QPoint point;
  if (ItemPoint(control, index, viewport, point)) ClickAt(viewport, point);
}

// Works on list rows only; a combo box ends in ItemPoint's failure.
void DoubleClickItem(Control& control, int index) {
  if (!Reachable(control, "item double-click")) return;
  QWidget* viewport = nullptr;
  QPoint point;
  if (ItemPoint(control, index, viewport, point)) DoubleClickAt(viewport, point);
}

namespace {
QPoint CellCenter(Grid& grid, int row, int col, QWidget*& viewport) {
  // Comes before the positions are read, as bringing the cell into view may move it.
  grid.ShowCell(row, col);
  auto* area = grid.Widget();
  // This is the object name Qt gives the viewport of a scroll area, the widget that receives its
  // mouse events.
  viewport = area->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
  if (viewport == nullptr) viewport = area;
  const double sx = grid.ParentForm().PixelsPerTwipX();
  const double sy = grid.ParentForm().PixelsPerTwipY();
  // Turns the cell's place into pixels from the grid's corner, then from the viewport's. At 0.0625
  // pixels per twip, a cell at 1500 in a grid at 700 is 50 pixels in; a viewport at x = 1 makes
  // that 49, and a cell 640 twips wide has its middle at 49 + 20 = 69.
  const int x = static_cast<int>((grid.CellLeft(row, col) - grid.Left()) * sx) - viewport->x();
  const int y = static_cast<int>((grid.CellTop(row, col) - grid.Top()) * sy) - viewport->y();
  const int w = static_cast<int>(grid.CellWidth(row, col) * sx);
  const int h = static_cast<int>(grid.CellHeight(row, col) * sy);
  return QPoint(x + w / 2, y + h / 2);
}
}  // namespace

void ClickCell(Grid& grid, int row, int col, int button) {
  if (!Reachable(grid, "cell click")) return;
  // A column of width 0 is hidden, so a user could not click it.
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols() || grid.ColWidth(col) == 0) {
    detail::RecordFailure("cell " + std::to_string(row) + "," + std::to_string(col) + " of " + grid.Name() +
                          " cannot be clicked");
    return;
  }
  QWidget* viewport = nullptr;
  const QPoint pos = CellCenter(grid, row, col, viewport);
  ClickAt(viewport, pos, ButtonOf(button));
}

void DoubleClickCell(Grid& grid, int row, int col) {
  if (!Reachable(grid, "cell double-click")) return;
  QWidget* viewport = nullptr;
  const QPoint pos = CellCenter(grid, row, col, viewport);
  DoubleClickAt(viewport, pos);
}

// Lists the cells whose text is wider than their column, measured in twips and in bold where the
// cell is bold. An entry reads like "2,3 Total": row, column, text. Text exactly as wide as its
// column fits.
std::vector<std::string> CutCells(const Grid& grid) {
  std::vector<std::string> cut;
  for (int c = 0; c < grid.Cols(); ++c) {
    const int width = grid.ShownColWidth(c);
    if (width <= 0) continue;
    for (int r = 0; r < grid.Rows(); ++r) {
      const std::string text = grid.TextMatrix(r, c);
      if (!text.empty() && grid.TextTwips(text, grid.CellFontBold(r, c)) > width)
        cut.push_back(std::to_string(r) + "," + std::to_string(c) + " " + text);
    }
  }
  return cut;
}

namespace {

// The text a button shows, without its accelerator marks.
QString PlainCaption(const QString& text) {
  // A doubled mark stands for a real ampersand, so it is set aside as a control character while
  // the single marks are removed: "&Save && E&xit" becomes "Save & Exit".
  QString plain = text;
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(QLatin1Char('&'));
  plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return plain;
}

// Whether one line of text is wider or taller than a room.
bool Exceeds(const QFontMetrics& metrics, const QString& text, const QRect& room) {
  if (text.isEmpty()) return false;
  return metrics.horizontalAdvance(text) > room.width() ||
         metrics.ascent() + metrics.descent() > room.height();
}

// The room a button-like widget gives its text.
QRect ButtonTextRoom(QAbstractButton* button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QRect room = button->style()->subElementRect(element, &option, button);
  // The style's rectangle covers icon and text together. Moving the left edge alone narrows the
  // room: a 16 pixel icon takes 20 pixels from it.
  if (!option.icon.isNull()) room.setLeft(room.left() + option.iconSize.width() + 4);
  return room;
}

// Returns the whole text when part of it does not show, and nothing when it fits or the kind is
// not checked. The static casts rely on each kind having its matching Qt widget class.
std::optional<QString> CutText(Control& c) {
  QWidget* w = c.Widget();
  switch (c.ControlKind()) {
    case Kind::CommandButton: {
      auto* b = static_cast<QPushButton*>(w);
      const QString text = PlainCaption(b->text());
      if (Exceeds(b->fontMetrics(), text, ButtonTextRoom(b, QStyle::SE_PushButtonContents))) return text;
      return std::nullopt;
    }
    case Kind::CheckBox:
    case Kind::OptionButton: {
      auto* b = static_cast<QAbstractButton*>(w);
      const QString text = PlainCaption(b->text());
      const auto element =
          c.ControlKind() == Kind::CheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
      if (Exceeds(b->fontMetrics(), text, ButtonTextRoom(b, element))) return text;
      return std::nullopt;
    }
    case Kind::Frame: {
      auto* box = static_cast<QGroupBox*>(w);
      const QString text = PlainCaption(box->title());
      // Allows 6 pixels beyond the title itself: a title of 95 in a box 100 wide makes 101 and
      // counts as cut.
      if (!text.isEmpty() && box->fontMetrics().horizontalAdvance(text) + 6 > box->width()) return text;
      return std::nullopt;
    }
    case Kind::Label: {
      const auto& label = static_cast<const Label&>(c);
      if (!label.CaptionFits() && !label.Caption().empty()) return QString::fromStdString(label.Caption());
      return std::nullopt;
    }
    case Kind::TextBox: {
      auto* line = qobject_cast<QLineEdit*>(w);
      // Boxes that are not a single line edit are passed over, as are those that do not echo their
      // text as typed, where the text's width says nothing about what shows.
      if (line == nullptr || line->echoMode() != QLineEdit::Normal) return std::nullopt;
      const QString text = line->text();
      if (!text.isEmpty() && line->fontMetrics().horizontalAdvance(text) > detail::LineTextRoom(*line))
        return text;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> CutCaptions(const Form& form) {
  std::vector<std::string> cut;
  QWidget* window = form.Window();
  for (Control* c : form.Controls()) {
    QWidget* w = c->Widget();
    // isVisibleTo asks whether the control would show if the window did, so a form can be checked
    // without being open.
    if (w == nullptr || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
    std::string name = c->Name();
    if (c->Array() != nullptr) name += "(" + std::to_string(c->Index()) + ")";
    if (const auto text = CutText(*c)) cut.push_back(name + " " + FromQString(*text));
    // Partly outside its container; a control put wholly out of sight is meant to be.
    const QWidget* host = w->parentWidget();
    if (host != nullptr && c->ControlKind() != Kind::Line && c->ControlKind() != Kind::Shape) {
      const QRect inside = host->rect().intersected(w->geometry());
      // Up to 2 pixels over the edge are let pass. A control 50 wide at x = 190 in a container 200
      // wide has 10 inside and 40 outside, so it is listed; it may also have an entry for cut
      // text.
      if (!inside.isEmpty() && (w->width() - inside.width() > 2 || w->height() - inside.height() > 2))
        cut.push_back(name + " off");
    }
  }
  return cut;
}

// Clicks the bar itself instead of calling SetTab, so the change arrives through the bar's
// currentChanged signal as a user's does. Clicking the tab already current switches nothing.
void ClickTab(TabControl& tabs, int tab) {
  if (!Reachable(tabs, "tab click")) return;
  auto* bar = tabs.Widget()->findChild<QTabBar*>();
  if (bar == nullptr || tab < 0 || tab >= bar->count() || !bar->isTabEnabled(tab) ||
      !bar->isTabVisible(tab)) {
    detail::RecordFailure("tab " + std::to_string(tab) + " of " + tabs.Name() + " cannot be clicked");
    return;
  }
  const QRect r = bar->tabRect(tab);
  ClickAt(bar, r.topLeft() + QPoint(r.width() / 2, r.height() / 2));
}

// The key goes to the window's focus widget, or to the window when it has none.
void PressKey(Form& form, int key) {
  QWidget* focus = form.Window()->focusWidget();
  SendKey(focus != nullptr ? focus : form.Window(), key);
}

void PressKey(Control& control, int key) {
  if (!Reachable(control, "key")) return;
  control.SetFocus();
  SendKey(control.Widget(), key);
}

void TypeText(TextBox& box, const std::string& text) {
  if (!Reachable(box, "typing")) return;
  box.SetFocus();
  // The cast passes a byte such as hex E9 as 233, not as a negative number where char is signed. A
  // carriage return in the text presses Return.
  for (char c : text) SendKey(box.Widget(), static_cast<unsigned char>(c));
}

// Checks the item and every container above it, since a hidden or disabled menu puts its items out
// of reach. The failure names the item even when a container is the cause.
void ChooseMenu(MenuItem& item) {
  for (Control* c = &item; c != nullptr; c = c->Container()) {
    if (!c->Visible() || !c->Enabled()) {
      detail::RecordFailure("menu item " + item.Name() + " cannot be chosen");
      return;
    }
  }
  item.Action()->trigger();
}

// Sends the close event straight to the window, as its close box would; whether the form accepted
// it is not reported.
void CloseBox(Form& form) {
  QCloseEvent event;
  QApplication::sendEvent(form.Window(), &event);
}

// Runs one tick at once, without waiting for the interval or moving the test clock itself. An
// interval of 0 or less counts as not running.
void FireTimer(Timer& timer) {
  if (!timer.Enabled() || timer.Interval() <= 0) {
    detail::RecordFailure("timer " + timer.Name() + " is not running");
    return;
  }
  timer.Tick();
}

}  // namespace testing_platform
}  // namespace zentor::platform
