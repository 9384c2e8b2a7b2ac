/*
 * Keeps a control's design state (twip rectangle, unscaled font, colours, flags) apart from the Qt
 * widget that shows it. Setters store the new value first and then push it to the widget through
 * an Apply method, so state set while there is no widget is kept until Attach applies it. Events
 * travel the other way: the filter installed by Attach hands them to FilterEvent, which packs
 * mouse and key data into EventArgs and calls Fire to run the bound handler. ClickFilter and
 * ListFilter wrap that path with extra rules for clicks and lists.
 */
#include "platform/control.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/platform_internal.h"
#include "platform/text.h"

namespace zentor::platform {

namespace detail {

// Passes events on to the control's virtual FilterEvent, so a subclass override is reached. The
// control owns its filter, so the bare pointer lasts as long as the filter does.
class EventFilter : public QObject {
 public:
  explicit EventFilter(Control* control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return control_->FilterEvent(watched, event); }

 private:
  Control* control_;
};

namespace {
// A count, not a flag: when scopes nest, the end of the inner one leaves the outer one in force.
int g_detachedDepth = 0;
}
DetachedScope::DetachedScope() {
  ++g_detachedDepth;
}
DetachedScope::~DetachedScope() {
  --g_detachedDepth;
}
bool DetachedScope::Active() {
  return g_detachedDepth > 0;
}

void NoteOutOfRange() {
  zentor::detail::CountOutOfRange();
}

// Makes a click out of a left press and a left release inside the widget; pressed belongs to the
// caller and carries the first half between calls. The second press of a double click arrives as
// MouseButtonDblClick and leaves pressed false, so the release after it gives a mouse-up but no
// second click.
bool ClickFilter(Control& control, bool& pressed, QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      break;
    case QEvent::MouseButtonRelease:
      if (const auto* me = static_cast<QMouseEvent*>(event); pressed && me->button() == Qt::LeftButton) {
        pressed = false;
        auto* w = qobject_cast<QWidget*>(watched);
        const bool inside = w != nullptr && w->rect().contains(me->position().toPoint());
        // Mouse-up is fired before the click. The qualified call skips virtual dispatch, which
        // would loop back here from an override that uses this function.
        const bool swallow = control.Control::FilterEvent(watched, event);
        if (inside) control.Fire(kClick);
        return swallow;
      }
      pressed = false;
      break;
    case QEvent::MouseButtonDblClick:
      control.Fire(kDblClick);
      return false;
    default:
      break;
  }
  return control.Control::FilterEvent(watched, event);
}

bool ListFilter(Control& control, bool& changedByPress, QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    changedByPress = false;
    // A right press still fires mouse-down, but is then swallowed so that the list itself does not
    // act on it.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      control.Control::FilterEvent(watched, event);
      return true;
    }
  }
  return control.Control::FilterEvent(watched, event);
}

}  // namespace detail

namespace {

// Faces of the fixed-pitch kind keep that kind where the face itself is not installed.
void HintFace(QFont& font) {
  const QString face = font.family();
  for (const char* fixed : {"Courier", "Console", "Mono", "Fixed", "Terminal"}) {
    if (face.contains(QLatin1String(fixed), Qt::CaseInsensitive)) font.setStyleHint(QFont::TypeWriter);
  }
}

QFont DesignFont(const ControlDef& def) {
  QFont font(def.fontName.empty() ? QStringLiteral("DejaVu Sans") : ToQString(def.fontName));
  HintFace(font);
  font.setPointSizeF(def.fontSize > 0 ? def.fontSize : 8.0);
  font.setBold(def.fontBold);
  font.setItalic(def.fontItalic);
  font.setUnderline(def.fontUnderline);
  return font;
}

Long DefaultBack(Kind kind) {
  switch (kind) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::FileList:
    case Kind::DirList:
    case Kind::DriveList:
    case Kind::Grid:
    case Kind::Shape:
      return kWhite;
    default:
      return kButtonFace;
  }
}

}  // namespace

// The initialisers read def_, as def has been moved from; def_ is declared first in the class and
// so is filled first. There is no widget yet: a subclass creates it and calls Attach.
Control::Control(Form& form, ControlDef def, Control* container)
    : def_(std::move(def)),
      rect_(def_.rect),
      font_(DesignFont(def_)),
      foreColor_(def_.foreColor != kDefaultColor ? def_.foreColor : kBlack),
      backColor_(def_.backColor != kDefaultColor ? def_.backColor : DefaultBack(def_.kind)),
      form_(&form),
      container_(container),
      handlers_(std::make_shared<detail::HandlerSet>()),
      visible_(!def_.hidden),
      enabled_(!def_.disabled),
      detached_(detail::DetachedScope::Active()),
      tooltip_(def_.tooltip) {}

Control::~Control() {
  // The QPointer turns null if a Qt parent has already deleted the widget, which prevents a second
  // delete.
  if (widget_) delete widget_.data();
}

// Called from a subclass constructor, so the virtual Apply calls reach only overrides of classes
// already under construction, not those of a class derived further.
void Control::Attach(QWidget* widget) {
  widget_ = widget;
  filter_ = std::make_unique<detail::EventFilter>(this);
  widget->installEventFilter(filter_.get());
  widget->setObjectName(QString::fromStdString(def_.name));
  if (!tooltip_.empty()) widget->setToolTip(ToQString(tooltip_));
  ApplyColors();
  ApplyFont();
  ApplyGeometry();
  widget->setEnabled(enabled_);
  if (detached_) {
    widget->hide();
  } else {
    ApplyVisible();
  }
}

void Control::Watch(QObject* object) {
  if (filter_) object->installEventFilter(filter_.get());
}

QWidget* Control::ParentWidget() const {
  if (detached_) return nullptr;
  if (container_ != nullptr && container_->ChildHost() != nullptr) return container_->ChildHost();
  return form_->Client();
}

QRect Control::PixelRect(const Twips& r) const {
  const double sx = form_->PixelsPerTwipX();
  const double sy = form_->PixelsPerTwipY();
  // Edges are rounded, not sizes, so that neighbours still meet. At 0.1 pixel per twip, left 14
  // and width 14 give edges 1.4 and 2.8, rounded to 1 and 3, so 2 pixels wide. Rounding the width
  // alone would give 1 and leave a gap before a neighbour starting at 28. The sums are made in
  // double, so a large left plus width cannot overflow int.
  const long x0 = std::lround(r.left * sx);
  const long y0 = std::lround(r.top * sy);
  const long x1 = std::lround((static_cast<double>(r.left) + r.width) * sx);
  const long y1 = std::lround((static_cast<double>(r.top) + r.height) * sy);
  return QRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(0L, x1 - x0)),
               static_cast<int>(std::max(0L, y1 - y0)));
}

void Control::Move(int left, int top, int width, int height) {
  // The rectangle is stored in twips, so repeated rescaling starts from the same values and builds
  // up no rounding error.
  rect_ = {left, top, std::max(0, width), std::max(0, height)};
  ApplyGeometry();
}

void Control::ApplyGeometry() {
  if (widget_) widget_->setGeometry(PixelRect(rect_));
}

QFont Control::ScaledFont() const {
  QFont font = font_;
  // Scaling starts from the design font, so it does not compound. The floor of 1 keeps the size
  // valid for Qt: 8 points at scale 0.1 would be 0.8.
  font.setPointSizeF(std::max(1.0, font_.pointSizeF() * form_->FontScale()));
  return font;
}

void Control::ApplyFont() {
  if (widget_) widget_->setFont(ScaledFont());
}

void Control::ApplyColors() {
  if (!widget_) return;
  QPalette pal = widget_->palette();
  const QColor fore = ToQColor(foreColor_);
  const QColor back = ToQColor(backColor_);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, fore);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
  widget_->setPalette(pal);
}

void Control::ApplyVisible() {
  // A detached control's widget gets no parent from ParentWidget, so showing it would open a
  // window of its own.
  if (!widget_ || detached_) return;
  widget_->setVisible(visible_ && !pageHidden_);
}

void Control::ApplyEnabled() {
  if (widget_) widget_->setEnabled(enabled_);
}

void Control::Rescale() {
  ApplyGeometry();
  ApplyFont();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  ApplyVisible();
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ApplyEnabled();
}

void Control::SetPageHidden(bool hidden) {
  // Kept apart from visible_, so a control the program has hidden stays hidden when its page comes
  // back, and Visible() does not change with the page.
  pageHidden_ = hidden;
  ApplyVisible();
}

void Control::SetForeColor(Long color) {
  foreColor_ = color;
  ApplyColors();
  if (widget_) widget_->update();
}

void Control::SetBackColor(Long color) {
  backColor_ = color;
  ApplyColors();
  if (widget_) widget_->update();
}

std::string Control::FontName() const {
  return FromQString(font_.family());
}

void Control::SetFontName(const std::string& face) {
  font_.setFamily(ToQString(face));
  // HintFace only adds the typewriter hint and never removes it; without this reset, a change from
  // Courier to a proportional face would keep it.
  font_.setStyleHint(QFont::AnyStyle);
  HintFace(font_);
  ApplyFont();
}
void Control::SetFontSize(double points) {
  if (points <= 0) return;
  font_.setPointSizeF(points);
  ApplyFont();
}
void Control::SetFontBold(bool bold) {
  font_.setBold(bold);
  ApplyFont();
}
void Control::SetFontItalic(bool italic) {
  font_.setItalic(italic);
  ApplyFont();
}
void Control::SetFontUnderline(bool underline) {
  font_.setUnderline(underline);
  ApplyFont();
}

void Control::SetToolTipText(const std::string& text) {
  tooltip_ = text;
  if (widget_) widget_->setToolTip(ToQString(text));
}

int Control::BorderStyle() const {
  const bool framedKind = def_.kind == Kind::PictureBox || def_.kind == Kind::TextBox ||
                          def_.kind == Kind::ListBox || def_.kind == Kind::Grid;
  return Bordered(framedKind) ? 1 : 0;
}

void Control::SetBorderStyle(int style) {
  // Any style but 0 counts as 1. Once stored, it overrides the default of the kind that a negative
  // value stands for.
  def_.borderStyle = style == 0 ? 0 : 1;
  if (!widget_) return;
  if (auto* line = qobject_cast<QLineEdit*>(widget_.data())) {
    line->setFrame(def_.borderStyle == 1);
  } else if (auto* frame = qobject_cast<QFrame*>(widget_.data())) {
    const int framed =
        def_.kind == Kind::Label ? (QFrame::Box | QFrame::Plain) : (QFrame::StyledPanel | QFrame::Sunken);
    frame->setFrameStyle(def_.borderStyle == 0 ? QFrame::NoFrame : framed);
  }
  widget_->update();
}

void Control::SetFocus() {
  if (widget_ && widget_->isEnabled()) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  if (!widget_) return false;
  // This is the window's own focus widget, which Qt remembers while another window is active.
  // Focus on an inner widget, such as a viewport, counts as the control's.
  QWidget* focus = widget_->window()->focusWidget();
  return focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
}

void Control::Refresh() {
  if (widget_) widget_->repaint();
}

void Control::ZOrder(int position) {
  if (!widget_) return;
  if (position == 0) {
    widget_->raise();
  } else {
    widget_->lower();
  }
}

void Control::On(Event e, Handler handler) {
  if (!Answers(e)) {
    throw std::logic_error("control " + def_.name + " of form " + form_->Name() +
                           " does not answer that event in its layout row");
  }
  // A second binding for the same event replaces the first. Controls that share a handler set
  // through JoinArray all get the new handler, and tell themselves apart by args.index.
  handlers_->handlers[e] = std::move(handler);
}

void Control::On(Event e, std::function<void()> handler) {
  On(e, Handler([h = std::move(handler)](EventArgs&) { h(); }));
}

// Handlers change args in place, which is how HandleKeyPress learns of a replaced key. Nothing of
// the control is touched after the handler returns.
void Control::Fire(Event e, EventArgs& args) {
  if (!Answers(e) || detached_) return;
  args.index = def_.index;
  auto it = handlers_->handlers.find(e);
  if (it == handlers_->handlers.end() || !it->second) return;
  // Copy: the handler may unload this very control.
  Handler handler = it->second;
  handler(args);
}

void Control::Fire(Event e) {
  EventArgs args;
  Fire(e, args);
}

void Control::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Handlers bound earlier stay in the old set and no longer answer for this control.
void Control::JoinArray(ControlArrayBase* array, std::shared_ptr<detail::HandlerSet> handlers) {
  array_ = array;
  handlers_ = std::move(handlers);
}

// Name, index, visibility and handlers are not copied. The fields are all set before the Apply
// calls, which read them.
void Control::CopyStateFrom(const Control& other) {
  rect_ = other.rect_;
  font_ = other.font_;
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  enabled_ = other.enabled_;
  tooltip_ = other.tooltip_;
  tag_ = other.tag_;
  if (widget_) {
    widget_->setToolTip(ToQString(tooltip_));
    widget_->setEnabled(enabled_);
  }
  ApplyColors();
  ApplyFont();
  ApplyGeometry();
}

EventArgs Control::MouseArgs(QEvent* event) const {
  EventArgs args;
  auto* me = static_cast<QMouseEvent*>(event);
  switch (me->button()) {
    case Qt::LeftButton:
      args.button = 1;
      break;
    case Qt::RightButton:
      args.button = 2;
      break;
    case Qt::MiddleButton:
      args.button = 4;
      break;
    default:
      break;
  }
  const auto mods = me->modifiers();
  // The bits add up: Shift with Alt gives 1 + 4 = 5.
  args.shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
               (mods & Qt::AltModifier ? 4 : 0);
  // Pixels back to twips: 30 pixels at 0.1 pixel per twip give 300.
  args.x = static_cast<int>(std::lround(me->position().x() / form_->PixelsPerTwipX()));
  args.y = static_cast<int>(std::lround(me->position().y() / form_->PixelsPerTwipY()));
  return args;
}

// Gives the first byte of the key's converted text, so "a" gives 97, and 0 for a key without text,
// such as Shift alone. The unsigned cast keeps bytes above 127 from turning negative.
int Control::KeyCode(QEvent* event) const {
  auto* ke = static_cast<QKeyEvent*>(event);
  switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    default:
      break;
  }
  const std::string text = FromQString(ke->text());
  if (text.empty()) return 0;
  return static_cast<unsigned char>(text[0]);
}

// Returning false lets the widget handle the key as typed. If the handler turns 97 ("a") into 65
// ("A"), a new key press with "A" is sent to the same widget and the typed one is swallowed.
bool Control::HandleKeyPress(QObject* watched, QEvent* event) {
  if (replayingKey_ || !Answers(kKeyPress)) return false;
  const int key = KeyCode(event);
  if (key == 0) return false;
  EventArgs args;
  args.key = key;
  Fire(kKeyPress, args);
  if (args.key == key) return false;
  if (args.key == 0) return true;
  // The handler put another key in place of the one typed.
  const std::string replaced(1, static_cast<char>(args.key));
  const QString text = ToQString(replaced);
  // Qt numbers letter keys by their capitals, so "b" (98) needs key 66. Return, Backspace and
  // Escape have Qt codes unlike their character codes and are set by hand.
  int qtKey = text.isEmpty() ? 0 : text.at(0).toUpper().unicode();
  if (args.key == 13) qtKey = Qt::Key_Return;
  if (args.key == 8) qtKey = Qt::Key_Backspace;
  if (args.key == 27) qtKey = Qt::Key_Escape;
  QKeyEvent replacement(QEvent::KeyPress, qtKey, static_cast<QKeyEvent*>(event)->modifiers(), text);
  // sendEvent runs the filters again before it returns; the flag stops the replacement from firing
  // KeyPress a second time.
  replayingKey_ = true;
  QCoreApplication::sendEvent(watched, &replacement);
  replayingKey_ = false;
  return true;
}

// Runs before the widget sees the event, so a KeyPress handler still finds the old text. Mouse and
// focus events are reported and passed on; only a key press can be swallowed here.
bool Control::FilterEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      EventArgs args = MouseArgs(event);
      Fire(kMouseDown, args);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      EventArgs args = MouseArgs(event);
      Fire(kMouseUp, args);
      return false;
    }
    case QEvent::FocusIn:
      Fire(kGotFocus);
      return false;
    case QEvent::FocusOut:
      Fire(kLostFocus);
      return false;
    case QEvent::KeyPress:
      return HandleKeyPress(watched, event);
    default:
      return false;
  }
}

}  // namespace zentor::platform
