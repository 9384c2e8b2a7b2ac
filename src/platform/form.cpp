/*
 * Turns a layout table into a Qt window with its controls and runs the form's life: loading,
 * showing, modal waits, closing and release. Qt events come in through the client area, the window
 * and one application-wide filter, which turn them into calls of the form's Form_ hooks. Forms
 * share a window-to-form map and an activation order whose last entry is the active form; both
 * hold plain pointers, so a form takes itself out of them when destroyed. A form released in the
 * middle of its own handler is parked and stays alive until ReleaseAllForms.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/platform_internal.h"
#include "platform/tab_control.h"
#include "platform/text.h"
#include "platform/wait.h"

namespace zentor::platform {
namespace detail {

// The central widget under the controls. It paints the form's back colour on each repaint and
// passes resizes and mouse events to the form, which it does not own.
class ClientArea : public QWidget {
 public:
  ClientArea(Form* form, QWidget* parent) : QWidget(parent), form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_->BackColor()));
  }
  void resizeEvent(QResizeEvent*) override { form_->ClientResized(); }
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton;
    form_->ClientMouse(event, false);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click needs a left press and a left release, both on the client area. Dragging off before
    // the release, or pressing another button in between, gives none.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    form_->ClientMouse(event, click);
  }

 private:
  Form* form_;
  bool pressed_ = false;
};

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The form decides: it hides itself (or is released); the window never just closes.
    event->ignore();
    // The answer is not needed here: the event stays ignored either way, and the form has already
    // hidden itself if it agreed.
    bool accept = false;
    form_->WindowClosing(accept);
  }

 private:
  Form* form_;
};

namespace {

// Keyed by top-level window. Entries do not own anything; the form's constructor adds its window
// and the destructor removes it.
std::unordered_map<QWidget*, Form*>& Windows() {
  static std::unordered_map<QWidget*, Form*> windows;
  return windows;
}

// Forms in the order they were last activated; the active one is last.
std::vector<Form*>& ActivationOrder() {
  static std::vector<Form*> order;
  return order;
}

// Harmless when the form is not in the list, so callers need not check.
void Forget(Form* form) {
  auto& order = ActivationOrder();
  order.erase(std::remove(order.begin(), order.end(), form), order.end());
}

// The focus may sit on an inner widget of a control, so this climbs the parents until one belongs
// to a control. Starting from the inside makes a button win over the frame that holds it. Null
// means that the window was reached first.
Control* ControlOf(Form* form, QWidget* widget) {
  for (QWidget* w = widget; w != nullptr && w != form->Window(); w = w->parentWidget()) {
    for (Control* c : form->Controls()) {
      if (c->Widget() == w) return c;
    }
  }
  return nullptr;
}

// Enter presses the default button (or the focused button), Escape the cancel button, and a
// form with key preview sees every key first. A click on a form that is not active makes it so.
class EventRouter : public QObject {
 public:
  // Runs before the receiving widget sees the event. Returning true swallows a key; a mouse press
  // is only observed and still reaches its widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return Key(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress) Press(watched);
    return false;
  }

 private:
  static bool Key(QObject* watched, QKeyEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    QWidget* window = w->window();
    Form* form = FormOf(window);
    if (form == nullptr) return false;
    // Only the first receiver counts: a key that is passed on to parents is the same key.
    QWidget* focus = window->focusWidget();
    // The window itself counts as receiver only while nothing in it has the focus.
    if (!(w == focus || (focus == nullptr && w == window))) return false;
    Control* control = focus != nullptr ? ControlOf(form, focus) : nullptr;
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (auto* button = dynamic_cast<CommandButton*>(control)) {
        button->Press();
        return true;
      }
      // A multi-line text box needs Enter for itself, so the default button is passed over and the
      // key goes on to the preview below.
      auto* box = dynamic_cast<TextBox*>(control);
      CommandButton* def = form->DefaultButton();
      if (def != nullptr && !(box != nullptr && box->MultiLine())) {
        def->Press();
        return true;
      }
    }
    if (k == Qt::Key_Escape) {
      if (CommandButton* cancel = form->CancelButton()) {
        cancel->Press();
        return true;
      }
    }
    if (form->KeyPreview() || focus == nullptr) {
      const std::string text = FromQString(event->text());
      int key = 0;
      if (k == Qt::Key_Return || k == Qt::Key_Enter)
        key = 13;
      else if (k == Qt::Key_Escape)
        key = 27;
      else if (k == Qt::Key_Backspace)
        key = 8;
      else if (!text.empty())
        key = static_cast<unsigned char>(text[0]);
      if (key != 0) {
        form->RouteKeyPress(key);
        // The handler takes the key by reference and swallows it by setting it to 0; otherwise the
        // widget gets the event as it was.
        if (key == 0) return true;
      }
    }
    return false;
  }

  static void Press(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return;
    Form* form = FormOf(w->window());
    if (form == nullptr || !form->Visible() || form->IsActive()) return;
    QWidget* modal = QApplication::activeModalWidget();
    // While another window is modal, a press on a form beneath it must not change which form is
    // active.
    if (modal != nullptr && modal != form->Window()) return;
    MakeActive(form);
  }
};

}  // namespace

// Any widget inside a form will do, as the lookup uses its top-level window. Null and windows that
// belong to no form, such as message boxes, give null.
Form* FormOf(QWidget* widget) {
  if (widget == nullptr) return nullptr;
  auto it = Windows().find(widget->window());
  return it == Windows().end() ? nullptr : it->second;
}

void RegisterWindow(QWidget* window, Form* form) {
  Windows()[window] = form;
}
void UnregisterWindow(QWidget* window) {
  Windows().erase(window);
}

// Each form's constructor calls this, but one filter is enough: a second would handle every key
// twice. Without an application nothing is installed, so a later call can still do it.
void InstallEventRouting() {
  static EventRouter* router = nullptr;
  if (router != nullptr || QCoreApplication::instance() == nullptr) return;
  router = new EventRouter();
  router->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(router);
}

// Declared early because Unload and WindowClosing need it before its definition next to the
// instance map.
void ReleaseInstance(Form* form);

// Raises Activate only on a real change. The form is put at the end before the call, so its
// handler already sees IsActive as true and may even hide the form again.
void MakeActive(Form* form) {
  auto& order = ActivationOrder();
  if (!order.empty() && order.back() == form) return;
  Forget(form);
  order.push_back(form);
  form->Activated();
}

}  // namespace detail

namespace {

template <class T>
std::unique_ptr<ControlArrayBase> NewArray(Form& form, const std::string& name) {
  return std::make_unique<ControlArray<T>>(form, name);
}

// Picks the element type from the first row of an array. Both scroll bar kinds share one class and
// so one array type. A new control kind needs a case here as well as in Make.
std::unique_ptr<ControlArrayBase> ArrayFor(Kind kind, Form& form, const std::string& name) {
  switch (kind) {
    case Kind::Label:
      return NewArray<Label>(form, name);
    case Kind::CommandButton:
      return NewArray<CommandButton>(form, name);
    case Kind::TextBox:
      return NewArray<TextBox>(form, name);
    case Kind::ListBox:
      return NewArray<ListBox>(form, name);
    case Kind::ComboBox:
      return NewArray<ComboBox>(form, name);
    case Kind::OptionButton:
      return NewArray<OptionButton>(form, name);
    case Kind::CheckBox:
      return NewArray<CheckBox>(form, name);
    case Kind::Frame:
      return NewArray<Frame>(form, name);
    case Kind::PictureBox:
      return NewArray<PictureBox>(form, name);
    case Kind::Image:
      return NewArray<Image>(form, name);
    case Kind::Line:
      return NewArray<Line>(form, name);
    case Kind::Shape:
      return NewArray<Shape>(form, name);
    case Kind::HScrollBar:
    case Kind::VScrollBar:
      return NewArray<ScrollBar>(form, name);
    case Kind::Timer:
      return NewArray<Timer>(form, name);
    case Kind::Grid:
      return NewArray<Grid>(form, name);
    case Kind::TabControl:
      return NewArray<TabControl>(form, name);
    case Kind::DriveList:
      return NewArray<DriveList>(form, name);
    case Kind::DirList:
      return NewArray<DirList>(form, name);
    case Kind::FileList:
      return NewArray<FileList>(form, name);
    case Kind::Menu:
      return NewArray<MenuItem>(form, name);
    case Kind::CommonDialog:
      return NewArray<CommonDialog>(form, name);
    case Kind::Resizer:
      break;
  }
  throw std::logic_error("no control array of that kind: " + name);
}

}  // namespace

// Build comes last so that the window and client area exist when the controls' constructors
// receive the form. A throw from Build leaves the constructor, and the form's destructor does not
// run then.
Form::Form(FormDef def, const std::vector<ControlDef>& layout) : def_(std::move(def)) {
  detail::InstallEventRouting();
  backColor_ = def_.backColor != kDefaultColor ? def_.backColor : kButtonFace;
  window_ = std::make_unique<detail::FormWindow>(this);
  window_->setWindowTitle(ToQString(def_.caption));
  client_ = new detail::ClientArea(this, window_.get());
  window_->setCentralWidget(client_);
  detail::RegisterWindow(window_.get(), this);
  Build(layout);
}

// Leaves the shared lists first, so no event or activation can find the form while it is being
// taken apart.
Form::~Form() {
  detail::Forget(this);
  if (modalLoop_ != nullptr) modalLoop_->quit();
  detail::UnregisterWindow(window_.get());
  // Containers come before their children in this list, so going backwards destroys the children
  // first. Clearing the vector would not promise that order. The window goes last.
  for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) it->reset();
  arrays_.clear();
  window_.reset();
}

// Only creates the control; Build or Adopt enters it in the form's lists. A resizer row is a flag
// and no control, so it throws here.
std::unique_ptr<Control> Form::Make(const ControlDef& def, Control* container) {
  switch (def.kind) {
    case Kind::Label:
      return std::make_unique<Label>(*this, def, container);
    case Kind::CommandButton:
      return std::make_unique<CommandButton>(*this, def, container);
    case Kind::TextBox:
      return std::make_unique<TextBox>(*this, def, container);
    case Kind::ListBox:
      return std::make_unique<ListBox>(*this, def, container);
    case Kind::ComboBox:
      return std::make_unique<ComboBox>(*this, def, container);
    case Kind::OptionButton:
      return std::make_unique<OptionButton>(*this, def, container);
    case Kind::CheckBox:
      return std::make_unique<CheckBox>(*this, def, container);
    case Kind::Frame:
      return std::make_unique<Frame>(*this, def, container);
    case Kind::PictureBox:
      return std::make_unique<PictureBox>(*this, def, container);
    case Kind::Image:
      return std::make_unique<Image>(*this, def, container);
    case Kind::Line:
      return std::make_unique<Line>(*this, def, container);
    case Kind::Shape:
      return std::make_unique<Shape>(*this, def, container);
    case Kind::HScrollBar:
    case Kind::VScrollBar:
      return std::make_unique<ScrollBar>(*this, def, container);
    case Kind::Timer:
      return std::make_unique<Timer>(*this, def, container);
    case Kind::Grid:
      return std::make_unique<Grid>(*this, def, container);
    case Kind::TabControl:
      return std::make_unique<TabControl>(*this, def, container);
    case Kind::DriveList:
      return std::make_unique<DriveList>(*this, def, container);
    case Kind::DirList:
      return std::make_unique<DirList>(*this, def, container);
    case Kind::FileList:
      return std::make_unique<FileList>(*this, def, container);
    case Kind::Menu:
      return std::make_unique<MenuItem>(*this, def, container);
    case Kind::CommonDialog:
      return std::make_unique<CommonDialog>(*this, def, container);
    case Kind::Resizer:
      break;
  }
  throw std::logic_error("control " + def.name + " has no kind that can be built");
}

// Checks the rows as it goes and throws std::logic_error on a bad layout, so mistakes in a table
// show when the form is first built.
void Form::Build(const std::vector<ControlDef>& layout) {
  for (const ControlDef& def : layout) {
    // A pass of its own, because FontScale depends on the flag and the resizer's row may stand
    // anywhere in the layout.
    if (def.kind == Kind::Resizer) resizer_ = true;
  }
  for (const ControlDef& def : layout) {
    if (def.kind == Kind::Resizer) continue;
    Control* container = nullptr;
    if (!def.parent.empty()) {
      // Only rows already built can be found, which is why a container must precede its contents.
      container = Find(def.parent, def.parentIndex);
      if (container == nullptr) {
        throw std::logic_error("form " + Name() + ": container " + def.parent + " of " + def.name +
                               " must come before it in the layout");
      }
      const bool menuRow = def.kind == Kind::Menu;
      const bool menuParent = container->ControlKind() == Kind::Menu;
      // Menus nest only in menus, and other controls only in containers that offer a widget to
      // hold children.
      if (menuRow != menuParent || (!menuRow && container->ChildHost() == nullptr)) {
        throw std::logic_error("form " + Name() + ": " + def.parent + " cannot hold " + def.name);
      }
    }
    // Held by a unique_ptr until the end of the loop, so a throw in the checks below still frees
    // the control.
    std::unique_ptr<Control> made = Make(def, container);
    Control* control = made.get();
    // A name stands either for one single control or for an array, never both; Find relies on
    // this.
    if (def.index == kNoIndex) {
      if (single_.count(def.name) != 0 || arrays_.count(def.name) != 0) {
        throw std::logic_error("form " + Name() + ": control " + def.name + " appears twice");
      }
      single_[def.name] = control;
    } else {
      if (single_.count(def.name) != 0)
        throw std::logic_error("form " + Name() + ": " + def.name + " is no array");
      auto& array = arrays_[def.name];
      if (!array) array = ArrayFor(def.kind, *this, def.name);
      if (array->Exists(def.index)) {
        throw std::logic_error("form " + Name() + ": " + def.name + " has index " +
                               std::to_string(def.index) + " twice");
      }
      // The element with the lowest index sets the kind for the array. The null test lets the
      // first element in, and a vertical bar may join an array led by a horizontal one.
      if (array->Element(array->LBound()) != nullptr &&
          array->Element(array->LBound())->ControlKind() != def.kind &&
          !(array->Element(array->LBound())->ControlKind() == Kind::HScrollBar &&
            def.kind == Kind::VScrollBar)) {
        throw std::logic_error("form " + Name() + ": elements of " + def.name + " differ in kind");
      }
      array->Add(control, true);
    }
    if (container != nullptr) container->AddChild(control);
    order_.push_back(control);
    owned_.push_back(std::move(made));
  }
  BuildMenus();
  // Windowed controls lie over the graphical ones of their container, in layout order.
  for (Control* c : order_) {
    if (c->Windowed() && c->Widget() != nullptr) c->Widget()->raise();
  }
  // Pages are shown only now, when all children have been added to their tab controls.
  for (Control* c : order_) {
    if (auto* tabs = dynamic_cast<TabControl*>(c)) tabs->ShowPage();
  }
}

void Form::BuildMenus() {
  for (Control* c : order_) {
    auto* item = dynamic_cast<MenuItem*>(c);
    // Only top-level items go on the bar; the others belong to their parent item. Qt creates the
    // bar on the first menuBar() call, so a form without menus has none and InitialSize adds no
    // height for it.
    if (item != nullptr && item->Container() == nullptr) window_->menuBar()->addAction(item->Action());
  }
}

// Does for one late control what Build does at its end: child list, tab page and stacking. The
// name maps are left alone, so the array that made the element has to record it.
Control& Form::Adopt(std::unique_ptr<Control> control) {
  Control* c = control.get();
  order_.push_back(c);
  owned_.push_back(std::move(control));
  if (c->Container() != nullptr) {
    c->Container()->AddChild(c);
    if (auto* tabs = dynamic_cast<TabControl*>(c->Container())) tabs->ShowPage();
  }
  if (c->Windowed() && c->Widget() != nullptr) c->Widget()->raise();
  return *c;
}

// The owning pointer is erased last because that destroys the control; the caller's pointer is
// dead afterwards.
void Form::Forget(Control* control) {
  if (control->Container() != nullptr) control->Container()->RemoveChild(control);
  order_.erase(std::remove(order_.begin(), order_.end(), control), order_.end());
  for (auto it = owned_.begin(); it != owned_.end(); ++it) {
    if (it->get() == control) {
      owned_.erase(it);
      break;
    }
  }
}

// Without an index only single controls are searched, so the bare name of an array gives null.
Control* Form::Find(const std::string& name, int index) const {
  if (index == kNoIndex) {
    auto it = single_.find(name);
    return it == single_.end() ? nullptr : it->second;
  }
  auto it = arrays_.find(name);
  return it == arrays_.end() ? nullptr : it->second->Element(index);
}

// Buttons placed directly on the form have a null container and so make up one group. The member
// itself is part of the result unless it is detached.
std::vector<Control*> Form::OptionGroup(const Control* member) const {
  std::vector<Control*> group;
  for (Control* c : order_) {
    if (c->ControlKind() == Kind::OptionButton && c->Container() == member->Container() && !c->Detached()) {
      group.push_back(c);
    }
  }
  return group;
}

// The first match in layout order wins. isVisible is false when a parent is hidden, so a button on
// a hidden frame does not answer Enter.
CommandButton* Form::DefaultButton() const {
  for (Control* c : order_) {
    auto* b = dynamic_cast<CommandButton*>(c);
    if (b != nullptr && b->IsDefault() && b->Enabled() && b->Widget() != nullptr && b->Widget()->isVisible())
      return b;
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : order_) {
    auto* b = dynamic_cast<CommandButton*>(c);
    if (b != nullptr && b->IsCancel() && b->Enabled() && b->Widget() != nullptr && b->Widget()->isVisible())
      return b;
  }
  return nullptr;
}

QWidget* Form::Window() const {
  return window_.get();
}
QWidget* Form::Client() const {
  return client_;
}

double Form::FontScale() const {
  if (!resizer_) return 1.0;
  // The scales are pixels per twip, so the product is 1 at design size. A client area twice as
  // wide but 1.5 times as high gives 1.5, and text fits both ways.
  return std::min(scaleX_, scaleY_) * kTwipsPerPixel;
}

void Form::Rescale() {
  // The size tests keep both scales above zero; ClientMouse divides by them.
  if (resizer_ && client_->width() > 0 && client_->height() > 0 && def_.width > 0 && def_.height > 0) {
    scaleX_ = static_cast<double>(client_->width()) / def_.width;
    scaleY_ = static_cast<double>(client_->height()) / def_.height;
  } else {
    scaleX_ = scaleY_ = 1.0 / kTwipsPerPixel;
  }
  for (Control* c : order_) c->Rescale();
}

void Form::ClientResized() {
  Rescale();
  // Controls are laid out on every resize, but the hook waits until loading has begun.
  if (loaded_) Form_Resize();
}

void Form::InitialSize() {
  const int w = static_cast<int>(std::lround(static_cast<double>(def_.width) / kTwipsPerPixel));
  const int h = static_cast<int>(std::lround(static_cast<double>(def_.height) / kTwipsPerPixel));
  // The menu bar takes its height from the window. A client area of 400 pixels under a bar of 20
  // needs a window of 420.
  const int menu = window_->menuWidget() == nullptr ? 0 : window_->menuWidget()->sizeHint().height();
  window_->resize(w, h + menu);
  if (def_.border == BorderStyle::Fixed) window_->setFixedSize(w, h + menu);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window_->move(area.center() - QPoint(w / 2, (h + menu) / 2));
  }
}

void Form::Load() {
  if (loaded_) return;
  // Set before the handler runs, so a Load or Show from inside Form_Load does not start it again.
  loaded_ = true;
  Form_Load();
  for (Control* c : order_) {
    // Read after Form_Load, so a timer the handler switched on or off gets that state.
    if (auto* timer = dynamic_cast<Timer*>(c)) timer->SetEnabled(timer->Enabled());
  }
}

// A cancel leaves the form untouched. Form_Unload runs while the window is still up, and
// ReleaseInstance only parks the object, so returning through its own methods stays valid.
void Form::Unload() {
  bool cancel = false;
  Form_QueryUnload(cancel, kUnloadFromCode);
  if (cancel) return;
  Form_Unload();
  Hide();
  detail::ReleaseInstance(this);
}

void Form::ShowWindow() {
  // Size and centring are applied once; later showings keep the place the user gave the window.
  // Move sets the flag too, so a position chosen before the first showing holds.
  if (!sized_) {
    InitialSize();
    sized_ = true;
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::Show() {
  Load();
  // Qt takes a change of modality only while the window is hidden, so a form already on screen
  // keeps its own.
  if (!window_->isVisible()) window_->setWindowModality(Qt::NonModal);
  ShowWindow();
  detail::MakeActive(this);
}

void Form::ShowModal() {
  Load();
  // The form is already waiting in an outer call, which will return when it hides; a second loop
  // would be nested for nothing.
  if (modalLoop_ != nullptr) return;
  if (window_->isVisible()) {
    window_->hide();
    // Taken out of the order so that MakeActive does not see it as active already and skip
    // Activate.
    detail::Forget(this);
  }
  window_->setWindowModality(Qt::ApplicationModal);
  ShowWindow();
  detail::MakeActive(this);  // Activate may already hide the form
  if (window_->isVisible()) {
    // Lives on the stack for the length of the wait. Hide reaches it through modalLoop_ to end it,
    // so the pointer must be cleared before this block is left.
    QEventLoop loop;
    modalLoop_ = &loop;
    // In test mode nobody is there to close the form: it waits only if an answer was scheduled and
    // is hidden at once otherwise.
    const bool wait = !detail::TestMode() || detail::ScheduleModalAnswer(*this);
    if (wait) {
      loop.exec(QEventLoop::DialogExec);
    } else {
      Hide();
    }
    modalLoop_ = nullptr;
  }
  if (!window_->isVisible()) window_->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
  // Must be read before Forget takes the form out of the order.
  const bool wasActive = IsActive();
  window_->hide();
  // Only asks the loop to end; ShowModal goes on after the handler that called Hide has returned.
  if (modalLoop_ != nullptr) modalLoop_->quit();
  detail::Forget(this);
  if (!wasActive) return;
  // The window below takes over, as the window system gives the focus back to it.
  auto& order = detail::ActivationOrder();
  while (!order.empty() && !order.back()->Visible()) order.pop_back();
  if (!order.empty()) {
    Form* next = order.back();
    // Popped first, or MakeActive would find it at the end and not raise Activate. With A, B, C in
    // order and B not visible, hiding C drops B and activates A.
    order.pop_back();
    detail::MakeActive(next);
    next->Window()->activateWindow();
  }
}

void Form::WindowClosing(bool& accept) {
  bool cancel = false;
  Form_QueryUnload(cancel, kUnloadFromCloseBox);
  accept = !cancel;
  if (cancel) return;
  // This setting decides whether the object survives. Without it Form_Unload is not run, and the
  // form keeps its controls and their contents for the next showing.
  if (def_.closeUnloads) {
    Form_Unload();
    Hide();
    detail::ReleaseInstance(this);
    return;
  }
  Hide();
}

void Form::Close() {
  bool accept = false;
  WindowClosing(accept);
}

bool Form::Visible() const {
  return window_->isVisible();
}

bool Form::IsActive() const {
  const auto& order = detail::ActivationOrder();
  return !order.empty() && order.back() == this;
}

void Form::Activated() {
  Form_Activate();
}

void Form::RouteKeyPress(int& key) {
  Form_KeyPress(key);
}

void Form::ClientMouse(QMouseEvent* event, bool click) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Buttons are 1, 2 and 4. The modifiers add up, so Shift with Ctrl gives 3.
    int button = 0;
    if (event->button() == Qt::LeftButton) button = 1;
    if (event->button() == Qt::RightButton) button = 2;
    if (event->button() == Qt::MiddleButton) button = 4;
    const auto mods = event->modifiers();
    const int shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                      (mods & Qt::AltModifier ? 4 : 0);
    // Dividing by the scale turns pixels back into design twips: at 0.1 pixels per twip, pixel 200
    // becomes 2000, however far the form is stretched.
    Form_MouseDown(button, shift, static_cast<int>(std::lround(event->position().x() / scaleX_)),
                   static_cast<int>(std::lround(event->position().y() / scaleY_)));
  }
  if (click) Form_Click();
}

std::string Form::Caption() const {
  return FromQString(window_->windowTitle());
}
void Form::SetCaption(const std::string& caption) {
  window_->setWindowTitle(ToQString(caption));
}

int Form::Left() const {
  return window_->frameGeometry().x() * kTwipsPerPixel;
}
int Form::Top() const {
  return window_->frameGeometry().y() * kTwipsPerPixel;
}
int Form::Width() const {
  return window_->frameGeometry().width() * kTwipsPerPixel;
}
int Form::Height() const {
  return window_->frameGeometry().height() * kTwipsPerPixel;
}

void Form::Move(int left, int top, int width, int height) {
  sized_ = true;
  // The integer division gives 0 for sizes below one pixel, hence the lower limit.
  const int w = std::max(1, width / kTwipsPerPixel);
  const int h = std::max(1, height / kTwipsPerPixel);
  // The old fixed size would hold the window back, so the limits change before the geometry is
  // set.
  if (def_.border == BorderStyle::Fixed) window_->setFixedSize(w, h);
  window_->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, w, h);
}

// The real size in twips, without the resizer's scale: it grows with the window, while positions
// in Form_MouseDown stay in design units.
int Form::ScaleWidth() const {
  return client_->width() * kTwipsPerPixel;
}
int Form::ScaleHeight() const {
  return client_->height() * kTwipsPerPixel;
}

WindowState Form::State() const {
  // Tested first because Qt can report a window as minimized and maximized at once.
  if (window_->isMinimized()) return WindowState::Minimized;
  if (window_->isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

void Form::SetState(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      window_->setWindowState(Qt::WindowMinimized);
      break;
    case WindowState::Maximized:
      // A fixed-size form has equal minimum and maximum sizes, which would keep it from filling
      // the screen.
      window_->setMinimumSize(0, 0);
      window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      window_->setWindowState(Qt::WindowMaximized);
      break;
    case WindowState::Normal:
      window_->setWindowState(Qt::WindowNoState);
      break;
  }
}

// Only the busy pointer changes the cursor; other values are stored for MousePointer and bring
// back the default one.
void Form::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (pointer == kBusyPointer) {
    window_->setCursor(Qt::WaitCursor);
  } else {
    window_->unsetCursor();
  }
}

void Form::SetBackColor(Long color) {
  backColor_ = color;
  // Schedules a repaint, in which the client area reads the new colour.
  client_->update();
}

QIcon Form::Icon() const {
  return window_->windowIcon();
}
void Form::SetIcon(const QIcon& icon) {
  window_->setWindowIcon(icon);
}

// In test mode a scripted answer names the item. It must lie directly in this menu, and an empty
// answer means that the menu was dismissed. Otherwise exec blocks until the menu closes.
void Form::PopupMenu(MenuItem& menu) {
  if (detail::TestMode()) {
    testing_platform::Prompt prompt;
    prompt.kind = testing_platform::PromptKind::Popup;
    prompt.text = menu.Name();
    const detail::ScriptedAnswer answer = detail::AnswerPrompt(prompt);
    if (answer.text.empty()) return;
    if (auto* item = dynamic_cast<MenuItem*>(Find(answer.text))) {
      if (item->Container() == &menu) {
        item->Choose();
        return;
      }
    }
    detail::RecordFailure("popup menu " + menu.Name() + " has no item " + answer.text);
    return;
  }
  if (QMenu* m = menu.SubMenu()) m->exec(QCursor::pos());
}

QImage Form::Grab(bool wholeWindow) const {
  for (Control* c : order_)
    if (auto* grid = dynamic_cast<Grid*>(c)) grid->SettleScrollBars();
  // The cast gives both branches one type; the two window classes are unrelated except through
  // QWidget.
  QWidget* source = wholeWindow ? static_cast<QWidget*>(window_.get()) : client_;
  return source->grab().toImage();
}

bool Form::SaveGrab(const std::filesystem::path& png, bool wholeWindow) const {
  return Grab(wholeWindow).save(QString::fromStdString(png.string()), "PNG");
}

// ---------------------------------------------------------------- The one instance per class

namespace detail {
namespace {

// Owns the forms, one for each class, keyed by the type that TheForm asks for.
std::map<std::type_index, std::unique_ptr<Form>>& Instances() {
  static std::map<std::type_index, std::unique_ptr<Form>> instances;
  return instances;
}

// Released forms wait here: one may still be running the handler that released it.
std::vector<std::unique_ptr<Form>>& Released() {
  static std::vector<std::unique_ptr<Form>> released;
  return released;
}

}  // namespace

Form* FindForm(std::type_index type) {
  auto it = Instances().find(type);
  return it == Instances().end() ? nullptr : it->second.get();
}

// A form already in the slot would be destroyed on the spot; TheForm calls this only after
// FindForm has found none.
Form& KeepForm(std::type_index type, std::unique_ptr<Form> form) {
  auto& slot = Instances()[type];
  slot = std::move(form);
  return *slot;
}

// Goes without Form_QueryUnload and Form_Unload, so the form cannot refuse. An unknown type does
// nothing.
void ReleaseForm(std::type_index type) {
  auto it = Instances().find(type);
  if (it == Instances().end()) return;
  it->second->Hide();
  Released().push_back(std::move(it->second));
  Instances().erase(it);
}

// Searches by pointer because the form knows only itself. A form that is not in the map, such as
// one built directly, stays with its owner.
void ReleaseInstance(Form* form) {
  for (auto it = Instances().begin(); it != Instances().end(); ++it) {
    if (it->second.get() == form) {
      Released().push_back(std::move(it->second));
      Instances().erase(it);
      return;
    }
  }
}

}  // namespace detail

void ReleaseAllForms() {
  for (auto& [type, form] : detail::Instances()) {
    (void)type;
    // All are hidden before the first is destroyed, because Hide hands activation to the next
    // visible form, which must still exist.
    form->Hide();
  }
  detail::Instances().clear();
  detail::Released().clear();
  detail::ActivationOrder().clear();
}

Form* ActiveForm() {
  const auto& order = detail::ActivationOrder();
  return order.empty() ? nullptr : order.back();
}

}  // namespace zentor::platform
