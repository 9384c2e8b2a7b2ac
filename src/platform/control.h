// The base of every control: identity from its layout row, design geometry kept in proportion
// by the form's resizer, appearance, and events delivered to handlers bound by the form.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/layout.h"

class QEvent;
class QObject;

namespace zentor::platform {

class Form;
class ControlArrayBase;

// What an event tells its handler. Mouse positions are in the control's design twips.
struct EventArgs {
  int index = kNoIndex;  // element of a control array
  int button = 0;        // 1 left, 2 right, 4 middle
  int shift = 0;         // 1 Shift, 2 Ctrl, 4 Alt
  int x = 0;
  int y = 0;
  int row = -1;  // grid cell under the mouse
  int col = -1;
  int item = -1;         // list item whose check box changed
  int key = 0;           // key code of a key press; a handler sets 0 to drop the key
  int previousTab = -1;  // tab control: the page shown before
};
using Handler = std::function<void(EventArgs&)>;

namespace detail {
struct HandlerSet {
  std::map<Event, Handler> handlers;
};
class EventFilter;
// While one lives, new controls are built detached: no window holds them and they never show.
class DetachedScope {
 public:
  DetachedScope();
  ~DetachedScope();
  DetachedScope(const DetachedScope&) = delete;
  DetachedScope& operator=(const DetachedScope&) = delete;
  static bool Active();
};
// Counts an access through an index outside a control array.
void NoteOutOfRange();
}  // namespace detail

class Control {
 public:
  Control(Form& form, ControlDef def, Control* container);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return def_.name; }
  int Index() const { return def_.index; }
  Kind ControlKind() const { return def_.kind; }
  Form& ParentForm() const { return *form_; }
  Control* Container() const { return container_; }
  // The tab page that owns the control, or -1.
  int Page() const { return def_.tab; }

  // Geometry in the container's design twips; the resizer maps it to the window's size.
  int Left() const { return rect_.left; }
  int Top() const { return rect_.top; }
  int Width() const { return rect_.width; }
  int Height() const { return rect_.height; }
  void SetLeft(int v) { Move(v, rect_.top, rect_.width, rect_.height); }
  void SetTop(int v) { Move(rect_.left, v, rect_.width, rect_.height); }
  void SetWidth(int v) { Move(rect_.left, rect_.top, v, rect_.height); }
  void SetHeight(int v) { Move(rect_.left, rect_.top, rect_.width, v); }
  void Move(int left, int top) { Move(left, top, rect_.width, rect_.height); }
  virtual void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long color);
  Long BackColor() const { return backColor_; }
  void SetBackColor(Long color);

  std::string FontName() const;
  void SetFontName(const std::string& face);
  double FontSize() const { return font_.pointSizeF(); }
  void SetFontSize(double points);
  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool bold);
  bool FontItalic() const { return font_.italic(); }
  void SetFontItalic(bool italic);
  bool FontUnderline() const { return font_.underline(); }
  void SetFontUnderline(bool underline);

  const std::string& ToolTipText() const { return tooltip_; }
  void SetToolTipText(const std::string& text);
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& tag) { tag_ = tag; }

  // 0 no frame, 1 a thin frame.
  int BorderStyle() const;
  void SetBorderStyle(int style);

  void SetFocus();
  bool HasFocus() const;
  // Repaints now, not at the next turn of the event loop.
  void Refresh();
  // 0 brings the control to the front, 1 sends it to the back.
  void ZOrder(int position = 0);

  // Binds the handler of an event. Throws std::logic_error when the layout row does not list
  // the event: the table is the one place that says what a control answers.
  bool Answers(Event e) const { return (def_.events & e) != 0; }
  void On(Event e, Handler handler);
  void On(Event e, std::function<void()> handler);

  // --- For the platform and its tests ---
  QWidget* Widget() const { return widget_.data(); }
  const ControlDef& Def() const { return def_; }
  // Delivers an event to its handler, if the control answers it and one is bound.
  void Fire(Event e, EventArgs& args);
  void Fire(Event e);
  // Re-applies geometry and font after the form's scale changed.
  virtual void Rescale();
  // Pixel rectangle of a design rectangle of this control's container.
  QRect PixelRect(const Twips& r) const;
  // Hides the control while another page of its tab control is shown.
  void SetPageHidden(bool hidden);
  // A control that is no part of any window: an array index out of range lands here.
  bool Detached() const { return detached_; }
  // Children of a container, in layout order.
  const std::vector<Control*>& Children() const { return children_; }
  void AddChild(Control* child) { children_.push_back(child); }
  void RemoveChild(Control* child);
  // The widget that holds child controls; null for controls that hold none.
  virtual QWidget* ChildHost() const { return nullptr; }
  // Graphical controls (labels, images, lines, shapes) sit under windowed ones.
  virtual bool Windowed() const { return true; }
  void JoinArray(ControlArrayBase* array, std::shared_ptr<detail::HandlerSet> handlers);
  ControlArrayBase* Array() const { return array_; }
  // Copies the run-time state of another control of the same kind (a new array element).
  virtual void CopyStateFrom(const Control& other);
  // Handles an event of the control's widget; returns true to swallow it.
  virtual bool FilterEvent(QObject* watched, QEvent* event);

 protected:
  // Subclasses create their widget in their constructor and call Attach with it.
  void Attach(QWidget* widget);
  // Installs the event forwarding on a further widget (the viewport of a list, for example).
  void Watch(QObject* object);
  QWidget* ParentWidget() const;
  virtual void ApplyColors();
  virtual void ApplyFont();
  virtual void ApplyGeometry();
  virtual void ApplyVisible();
  virtual void ApplyEnabled();
  // Whether the control draws a frame: its row's border style, or the kind's own default.
  bool Bordered(bool kindDefault) const { return def_.borderStyle < 0 ? kindDefault : def_.borderStyle == 1; }
  QFont ScaledFont() const;
  // Mouse position of a widget event in design twips.
  EventArgs MouseArgs(QEvent* event) const;
  int KeyCode(QEvent* event) const;
  // Fires KeyPress for a key event; returns true when the key is to be dropped or was replaced.
  bool HandleKeyPress(QObject* watched, QEvent* event);

  ControlDef def_;
  Twips rect_;
  QFont font_;
  Long foreColor_ = 0;
  Long backColor_ = 0;

 private:
  Form* form_;
  Control* container_;
  QPointer<QWidget> widget_;
  std::unique_ptr<detail::EventFilter> filter_;
  std::vector<Control*> children_;
  ControlArrayBase* array_ = nullptr;
  std::shared_ptr<detail::HandlerSet> handlers_;
  bool visible_ = true;
  bool enabled_ = true;
  bool pageHidden_ = false;
  bool detached_ = false;
  bool replayingKey_ = false;
  std::string tooltip_;
  std::string tag_;
};

}  // namespace zentor::platform
