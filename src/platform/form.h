// A top-level window built from its layout table. Forms are created once and reused: closing
// hides them (unless a form says otherwise) and each showing raises Activate, where a screen
// refreshes what it shows. A modal showing nests an event loop and returns when the form hides,
// so a routine can ask a question in the middle of its work and go on.
#pragma once

#include <QIcon>
#include <QImage>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/layout.h"

class QEventLoop;
class QMainWindow;
class QMouseEvent;

namespace zentor::platform {

class CommandButton;
class MenuItem;

namespace detail {
class FormWindow;
class ClientArea;
}  // namespace detail

// Why a form is asked to unload: its close box, or code.
inline constexpr int kUnloadFromCloseBox = 0;
inline constexpr int kUnloadFromCode = 1;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
 public:
  Form(FormDef def, const std::vector<ControlDef>& layout);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return def_.name; }

  // Raises Load the first time; does nothing after.
  void Load();
  bool Loaded() const { return loaded_; }
  // Shows the form modeless and makes it the active window.
  void Show();
  // Shows the form modally: other windows take no input, and the call returns once the form
  // is hidden (also when it hides itself while it is being activated).
  void ShowModal();
  void Hide();
  // As the close box: asks QueryUnload, then hides the form (or releases it, see FormDef).
  void Close();
  // Asks QueryUnload (from code), runs Unload, hides the form and drops the instance that
  // TheForm keeps, so that the next use builds it anew.
  void Unload();
  bool Visible() const;
  bool ShownModally() const { return modalLoop_ != nullptr; }
  bool IsActive() const;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Outer position and size in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void Move(int left, int top, int width, int height);
  // The client area in twips.
  int ScaleWidth() const;
  int ScaleHeight() const;
  WindowState State() const;
  void SetState(WindowState state);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);
  Long BackColor() const { return backColor_; }
  void SetBackColor(Long color);
  bool KeyPreview() const { return def_.keyPreview; }
  void SetKeyPreview(bool on) { def_.keyPreview = on; }
  QIcon Icon() const;
  void SetIcon(const QIcon& icon);
  bool CloseUnloads() const { return def_.closeUnloads; }

  // Pops up a menu at the mouse; returns after the chosen item's Click has run.
  void PopupMenu(MenuItem& menu);

  // A picture of the client area (or of the whole window, menus included).
  QImage Grab(bool wholeWindow = false) const;
  bool SaveGrab(const std::filesystem::path& png, bool wholeWindow = false) const;

  // Typed access to the controls of the layout; a wrong name or kind throws std::logic_error.
  template <class T>
  T& Ctl(const std::string& name) {
    auto* c = dynamic_cast<T*>(Find(name));
    if (c == nullptr) throw std::logic_error("form " + Name() + " has no control " + name + " of that kind");
    return *c;
  }
  template <class T>
  ControlArray<T>& Arr(const std::string& name) {
    auto it = arrays_.find(name);
    auto* a = it == arrays_.end() ? nullptr : dynamic_cast<ControlArray<T>*>(it->second.get());
    if (a == nullptr)
      throw std::logic_error("form " + Name() + " has no control array " + name + " of that kind");
    return *a;
  }
  Control* Find(const std::string& name, int index = kNoIndex) const;
  // Every control in layout order, elements added at run time last.
  const std::vector<Control*>& Controls() const { return order_; }

  // --- For the platform ---
  double PixelsPerTwipX() const { return scaleX_; }
  double PixelsPerTwipY() const { return scaleY_; }
  // Factor on design font sizes.
  double FontScale() const;
  bool HasResizer() const { return resizer_; }
  QWidget* Window() const;
  QWidget* Client() const;
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  void ClientResized();
  void WindowClosing(bool& accept);
  void WindowHidden();
  void RouteKeyPress(int& key);
  // A mouse press or release on the form itself, outside its controls.
  void ClientMouse(QMouseEvent* event, bool click);
  void Activated();
  // Builds one control of the row's kind (the form's lists are not touched).
  std::unique_ptr<Control> MakeControl(const ControlDef& def, Control* container) {
    return Make(def, container);
  }
  // Adds a control made at run time (a new array element) to the form's lists.
  Control& Adopt(std::unique_ptr<Control> control);
  void Forget(Control* control);
  // Option buttons that exclude each other with this one (same container).
  std::vector<Control*> OptionGroup(const Control* member) const;
  void RunQueryUnload(bool& cancel, int mode) { Form_QueryUnload(cancel, mode); }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(bool& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  virtual void Form_Unload() {}
  virtual void Form_Resize() {}
  virtual void Form_KeyPress(int& key) { (void)key; }
  // The mouse on the form itself, outside its controls; positions in design twips.
  virtual void Form_MouseDown(int button, int shift, int x, int y) {
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
  }
  virtual void Form_Click() {}

 private:
  void Build(const std::vector<ControlDef>& layout);
  std::unique_ptr<Control> Make(const ControlDef& def, Control* container);
  void BuildMenus();
  void ShowWindow();
  void Rescale();
  void InitialSize();

  FormDef def_;
  std::unique_ptr<detail::FormWindow> window_;
  detail::ClientArea* client_ = nullptr;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::map<std::string, Control*> single_;
  std::map<std::string, std::unique_ptr<ControlArrayBase>> arrays_;
  bool resizer_ = false;
  bool loaded_ = false;
  bool sized_ = false;
  double scaleX_ = 1.0 / kTwipsPerPixel;
  double scaleY_ = 1.0 / kTwipsPerPixel;
  int mousePointer_ = 0;
  Long backColor_ = 0;
  QEventLoop* modalLoop_ = nullptr;
};

namespace detail {
// The one instance of each form class, created on first use.
Form* FindForm(std::type_index type);
Form& KeepForm(std::type_index type, std::unique_ptr<Form> form);
void ReleaseForm(std::type_index type);
}  // namespace detail

// The form of class F, created (and its layout built) on first use, then reused.
template <class F>
F& TheForm() {
  if (Form* f = detail::FindForm(typeid(F))) return static_cast<F&>(*f);
  return static_cast<F&>(detail::KeepForm(typeid(F), std::make_unique<F>()));
}
template <class F>
bool FormExists() {
  return detail::FindForm(typeid(F)) != nullptr;
}
// Unloads the form of class F: hides it and drops the instance; the next use builds it anew.
template <class F>
void ReleaseForm() {
  detail::ReleaseForm(typeid(F));
}
// Unloads every form (at exit, and between tests).
void ReleaseAllForms();
// The active window, or null.
Form* ActiveForm();

}  // namespace zentor::platform
