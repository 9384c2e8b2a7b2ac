// The layout table of a window: one row per control, written like the window's control list
// (kind, name, index, design geometry in twips, caption, where it sits, which events it answers).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/types.h"

namespace zentor::platform {

// Design geometry is in twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;
// Index of a control that is not an element of a control array.
inline constexpr int kNoIndex = -1;
// A colour left to the platform's default for the kind of control.
inline constexpr Long kDefaultColor = -1;

enum class Kind {
  Label,
  CommandButton,
  TextBox,
  ListBox,
  ComboBox,
  OptionButton,
  CheckBox,
  Frame,
  PictureBox,
  Image,
  Line,
  Shape,
  HScrollBar,
  VScrollBar,
  Timer,
  Grid,
  TabControl,
  DriveList,
  DirList,
  FileList,
  Menu,  // a menu title or a menu item; items name their menu with In()
  CommonDialog,
  Resizer,  // scales the form's controls with the window; has no control object
};

// Events a control answers. A handler can only be bound to an event its row lists.
enum Event : std::uint32_t {
  kNoEvents = 0,
  kClick = 1u << 0,
  kDblClick = 1u << 1,
  kMouseDown = 1u << 2,
  kMouseUp = 1u << 3,
  kChange = 1u << 4,
  kKeyPress = 1u << 5,
  kItemCheck = 1u << 6,
  kTimer = 1u << 7,
  kScroll = 1u << 8,
  kGotFocus = 1u << 9,
  kLostFocus = 1u << 10,
};
using Events = std::uint32_t;

struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class Align { Left = 0, Right = 1, Center = 2 };
enum class ShapeKind {
  Rectangle = 0,
  Square = 1,
  Oval = 2,
  Circle = 3,
  RoundedRectangle = 4,
  RoundedSquare = 5
};

// One row of a layout table. Build rows with the kind functions below and chain the modifiers.
struct ControlDef {
  Kind kind = Kind::Label;
  std::string name;
  int index = kNoIndex;
  Twips rect;
  std::string caption;  // caption, text, or the first item of a combo box's text
  std::string parent;   // container: a picture box, frame or tab control; empty = the form
  int parentIndex = kNoIndex;
  int tab = -1;  // page of a tab-control container that owns the control; -1 = shown on every page
  bool hidden = false;
  bool disabled = false;
  std::string tooltip;
  Events events = kNoEvents;

  // Appearance
  Long foreColor = kDefaultColor;
  Long backColor = kDefaultColor;
  bool transparent = false;  // labels, shapes: no background
  std::string fontName;
  double fontSize = 0;  // 0 = default
  bool fontBold = false;
  bool fontItalic = false;
  bool fontUnderline = false;
  Align align = Align::Left;
  int borderStyle = -1;  // 0 none, 1 a thin frame; -1 as the kind has it (picture, text, list boxes framed)
  bool wordWrap = true;
  std::string picture;  // artwork file name, loaded from the artwork folder

  // Kind-specific
  bool isDefault = false;          // command button pressed by Enter
  bool isCancel = false;           // command button pressed by Escape
  bool graphical = false;          // command button, check box, option button with colour and picture
  bool multiLine = false;          // text box
  bool locked = false;             // text box: read-only
  int maxLength = 0;               // text box: 0 = no limit
  int style = 0;                   // combo box: 0 editable, 2 drop-down list; list box: 1 check boxes
  int multiSelect = 0;             // list box: 0 single, 1 simple, 2 extended
  bool sorted = false;             // list and combo boxes
  std::vector<std::string> items;  // list and combo boxes; tab captions of a tab control
  int value = 0;                   // check box 0/1, option button 1 = chosen, scroll bar value
  int min = 0, max = 32767, smallChange = 1, largeChange = 1;  // scroll bars
  int interval = 0;                                            // timer, milliseconds
  ShapeKind shape = ShapeKind::Rectangle;
  Long fillColor = 0;
  bool filled = false;  // shapes: solid fill in fillColor
  Long borderColor = 0;
  int borderWidth = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;                    // line ends
  int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;  // grid
  std::string pattern = "*.*";                           // file list
  bool stretch = false;                                  // image
  bool checked = false;                                  // menu item
  std::string shortcut;                                  // menu item, e.g. "Ctrl+P"

  // Modifiers
  ControlDef In(std::string container, int containerIndex = kNoIndex) const {
    ControlDef d = *this;
    d.parent = std::move(container);
    d.parentIndex = containerIndex;
    return d;
  }
  ControlDef OnTab(int page) const {
    return With([&](ControlDef& d) { d.tab = page; });
  }
  ControlDef Hidden() const {
    return With([](ControlDef& d) { d.hidden = true; });
  }
  ControlDef Disabled() const {
    return With([](ControlDef& d) { d.disabled = true; });
  }
  ControlDef Tip(std::string text) const {
    return With([&](ControlDef& d) { d.tooltip = std::move(text); });
  }
  ControlDef On(Events e) const {
    return With([&](ControlDef& d) { d.events |= e; });
  }
  ControlDef Colors(Long fore, Long back = kDefaultColor) const {
    return With([&](ControlDef& d) {
      d.foreColor = fore;
      d.backColor = back;
    });
  }
  ControlDef Back(Long back) const {
    return With([&](ControlDef& d) { d.backColor = back; });
  }
  ControlDef Transparent() const {
    return With([](ControlDef& d) { d.transparent = true; });
  }
  ControlDef Font(double size, bool bold = false, std::string face = {}) const {
    return With([&](ControlDef& d) {
      d.fontSize = size;
      d.fontBold = bold;
      d.fontName = std::move(face);
    });
  }
  ControlDef Aligned(Align a) const {
    return With([&](ControlDef& d) { d.align = a; });
  }
  ControlDef NoBorder() const {
    return With([](ControlDef& d) { d.borderStyle = 0; });
  }
  ControlDef Framed() const {
    return With([](ControlDef& d) { d.borderStyle = 1; });
  }
  ControlDef Art(std::string file) const {
    return With([&](ControlDef& d) { d.picture = std::move(file); });
  }
  ControlDef Default() const {
    return With([](ControlDef& d) { d.isDefault = true; });
  }
  ControlDef Cancel() const {
    return With([](ControlDef& d) { d.isCancel = true; });
  }
  ControlDef Graphical() const {
    return With([](ControlDef& d) { d.graphical = true; });
  }
  ControlDef MultiLine() const {
    return With([](ControlDef& d) { d.multiLine = true; });
  }
  ControlDef Locked() const {
    return With([](ControlDef& d) { d.locked = true; });
  }
  ControlDef MaxLength(int n) const {
    return With([&](ControlDef& d) { d.maxLength = n; });
  }
  ControlDef Style(int s) const {
    return With([&](ControlDef& d) { d.style = s; });
  }
  ControlDef MultiSelect(int m) const {
    return With([&](ControlDef& d) { d.multiSelect = m; });
  }
  ControlDef Sorted() const {
    return With([](ControlDef& d) { d.sorted = true; });
  }
  ControlDef Items(std::vector<std::string> list) const {
    return With([&](ControlDef& d) { d.items = std::move(list); });
  }
  ControlDef Value(int v) const {
    return With([&](ControlDef& d) { d.value = v; });
  }
  ControlDef Range(int lo, int hi, int small = 1, int large = 1) const {
    return With([&](ControlDef& d) {
      d.min = lo;
      d.max = hi;
      d.smallChange = small;
      d.largeChange = large;
    });
  }
  ControlDef Fill(Long color) const {
    return With([&](ControlDef& d) {
      d.fillColor = color;
      d.filled = true;
    });
  }
  ControlDef BorderLine(Long color, int width = 1) const {
    return With([&](ControlDef& d) {
      d.borderColor = color;
      d.borderWidth = width;
    });
  }
  ControlDef Pattern(std::string p) const {
    return With([&](ControlDef& d) { d.pattern = std::move(p); });
  }
  ControlDef Stretch() const {
    return With([](ControlDef& d) { d.stretch = true; });
  }
  ControlDef Checked() const {
    return With([](ControlDef& d) { d.checked = true; });
  }
  ControlDef Shortcut(std::string keys) const {
    return With([&](ControlDef& d) { d.shortcut = std::move(keys); });
  }
  ControlDef Cells(int r, int c, int fixedR = 1, int fixedC = 1) const {
    return With([&](ControlDef& d) {
      d.rows = r;
      d.cols = c;
      d.fixedRows = fixedR;
      d.fixedCols = fixedC;
    });
  }

 private:
  template <class F>
  ControlDef With(F&& change) const {
    ControlDef d = *this;
    change(d);
    return d;
  }
};

// Row makers, one per kind. The optional index makes the control an element of an array.
namespace row {
ControlDef Label(std::string name, Twips rect, std::string caption = {});
ControlDef Label(std::string name, int index, Twips rect, std::string caption = {});
ControlDef CommandButton(std::string name, Twips rect, std::string caption = {});
ControlDef CommandButton(std::string name, int index, Twips rect, std::string caption = {});
ControlDef TextBox(std::string name, Twips rect, std::string text = {});
ControlDef TextBox(std::string name, int index, Twips rect, std::string text = {});
ControlDef ListBox(std::string name, Twips rect);
ControlDef ListBox(std::string name, int index, Twips rect);
ControlDef ComboBox(std::string name, Twips rect, std::string text = {});
ControlDef ComboBox(std::string name, int index, Twips rect, std::string text = {});
ControlDef OptionButton(std::string name, Twips rect, std::string caption = {});
ControlDef OptionButton(std::string name, int index, Twips rect, std::string caption = {});
ControlDef CheckBox(std::string name, Twips rect, std::string caption = {});
ControlDef CheckBox(std::string name, int index, Twips rect, std::string caption = {});
ControlDef Frame(std::string name, Twips rect, std::string caption = {});
ControlDef Frame(std::string name, int index, Twips rect, std::string caption = {});
ControlDef PictureBox(std::string name, Twips rect);
ControlDef PictureBox(std::string name, int index, Twips rect);
ControlDef Image(std::string name, Twips rect);
ControlDef Image(std::string name, int index, Twips rect);
// A line from (x1, y1) to (x2, y2) in its container's twips.
ControlDef Line(std::string name, int x1, int y1, int x2, int y2);
ControlDef Line(std::string name, int index, int x1, int y1, int x2, int y2);
ControlDef Shape(std::string name, Twips rect, ShapeKind shape = ShapeKind::Rectangle);
ControlDef Shape(std::string name, int index, Twips rect, ShapeKind shape = ShapeKind::Rectangle);
ControlDef HScrollBar(std::string name, Twips rect);
ControlDef VScrollBar(std::string name, Twips rect);
ControlDef VScrollBar(std::string name, int index, Twips rect);
ControlDef HScrollBar(std::string name, int index, Twips rect);
ControlDef Timer(std::string name, int intervalMs);
ControlDef Timer(std::string name, int index, int intervalMs);
ControlDef Grid(std::string name, Twips rect);
ControlDef Grid(std::string name, int index, Twips rect);
// A tab control with its tab captions, in order (tab numbers count from 0).
ControlDef TabControl(std::string name, Twips rect, std::vector<std::string> tabs);
ControlDef TabControl(std::string name, int index, Twips rect, std::vector<std::string> tabs);
ControlDef DriveList(std::string name, Twips rect);
ControlDef DirList(std::string name, Twips rect);
ControlDef FileList(std::string name, Twips rect, std::string pattern = "*.*");
// A menu title when it has no In(); an item of the named menu or item otherwise.
// The caption "-" makes a separator.
ControlDef Menu(std::string name, std::string caption);
ControlDef Menu(std::string name, int index, std::string caption);
ControlDef CommonDialog(std::string name);
ControlDef Resizer(std::string name);
}  // namespace row

enum class BorderStyle { Fixed, Sizable };

// The window itself: name, title, design client size in twips, background colour.
struct FormDef {
  std::string name;
  std::string caption;
  int width = 4800;
  int height = 3600;
  Long backColor = kDefaultColor;
  BorderStyle border = BorderStyle::Fixed;
  bool keyPreview = false;
  bool closeUnloads = false;  // the close box releases the form instead of hiding it

  FormDef Back(Long color) const {
    FormDef d = *this;
    d.backColor = color;
    return d;
  }
  FormDef Sizable() const {
    FormDef d = *this;
    d.border = BorderStyle::Sizable;
    return d;
  }
  FormDef KeyPreview() const {
    FormDef d = *this;
    d.keyPreview = true;
    return d;
  }
  FormDef CloseUnloads() const {
    FormDef d = *this;
    d.closeUnloads = true;
    return d;
  }
};

namespace row {
FormDef Window(std::string name, std::string caption, int clientWidth, int clientHeight);
}  // namespace row

}  // namespace zentor::platform
