/*
 * Builds the plain records that describe a window and its controls; no widget is created and no
 * argument is checked here. The control makers all end in the local Row helper, which fills the
 * fields common to every kind, and a few then set the fields special to theirs. Makers without an
 * index pass kNoIndex, so the control is not an array element. The returned value is meant to be
 * refined by chaining ControlDef's or FormDef's modifiers, which return changed copies and leave
 * the original as it was.
 */
#include "platform/layout.h"

namespace zentor::platform::row {
namespace {

// Fields not set here keep the defaults of ControlDef, so a fresh row is visible, enabled, without
// a parent and answers no events. Strings are taken by value and moved on, which saves a copy when
// the caller passes a temporary.
ControlDef Row(Kind kind, std::string name, int index, Twips rect, std::string caption = {}) {
  ControlDef d;
  d.kind = kind;
  d.name = std::move(name);
  d.index = index;
  d.rect = rect;
  d.caption = std::move(caption);
  return d;
}

}  // namespace

ControlDef Label(std::string name, Twips rect, std::string caption) {
  return Row(Kind::Label, std::move(name), kNoIndex, rect, std::move(caption));
}
ControlDef Label(std::string name, int index, Twips rect, std::string caption) {
  return Row(Kind::Label, std::move(name), index, rect, std::move(caption));
}
ControlDef CommandButton(std::string name, Twips rect, std::string caption) {
  return Row(Kind::CommandButton, std::move(name), kNoIndex, rect, std::move(caption));
}
ControlDef CommandButton(std::string name, int index, Twips rect, std::string caption) {
  return Row(Kind::CommandButton, std::move(name), index, rect, std::move(caption));
}
// The initial text travels in the caption field; ControlDef has no separate field for it.
ControlDef TextBox(std::string name, Twips rect, std::string text) {
  return Row(Kind::TextBox, std::move(name), kNoIndex, rect, std::move(text));
}
ControlDef TextBox(std::string name, int index, Twips rect, std::string text) {
  return Row(Kind::TextBox, std::move(name), index, rect, std::move(text));
}
ControlDef ListBox(std::string name, Twips rect) {
  return Row(Kind::ListBox, std::move(name), kNoIndex, rect);
}
ControlDef ListBox(std::string name, int index, Twips rect) {
  return Row(Kind::ListBox, std::move(name), index, rect);
}
// The text lands in caption and is what the edit field shows at first. It is not added to the
// list; entries come from Items().
ControlDef ComboBox(std::string name, Twips rect, std::string text) {
  return Row(Kind::ComboBox, std::move(name), kNoIndex, rect, std::move(text));
}
ControlDef ComboBox(std::string name, int index, Twips rect, std::string text) {
  return Row(Kind::ComboBox, std::move(name), index, rect, std::move(text));
}
ControlDef OptionButton(std::string name, Twips rect, std::string caption) {
  return Row(Kind::OptionButton, std::move(name), kNoIndex, rect, std::move(caption));
}
ControlDef OptionButton(std::string name, int index, Twips rect, std::string caption) {
  return Row(Kind::OptionButton, std::move(name), index, rect, std::move(caption));
}
ControlDef CheckBox(std::string name, Twips rect, std::string caption) {
  return Row(Kind::CheckBox, std::move(name), kNoIndex, rect, std::move(caption));
}
ControlDef CheckBox(std::string name, int index, Twips rect, std::string caption) {
  return Row(Kind::CheckBox, std::move(name), index, rect, std::move(caption));
}
ControlDef Frame(std::string name, Twips rect, std::string caption) {
  return Row(Kind::Frame, std::move(name), kNoIndex, rect, std::move(caption));
}
ControlDef Frame(std::string name, int index, Twips rect, std::string caption) {
  return Row(Kind::Frame, std::move(name), index, rect, std::move(caption));
}
ControlDef PictureBox(std::string name, Twips rect) {
  return Row(Kind::PictureBox, std::move(name), kNoIndex, rect);
}
ControlDef PictureBox(std::string name, int index, Twips rect) {
  return Row(Kind::PictureBox, std::move(name), index, rect);
}
ControlDef Image(std::string name, Twips rect) {
  return Row(Kind::Image, std::move(name), kNoIndex, rect);
}
ControlDef Image(std::string name, int index, Twips rect) {
  return Row(Kind::Image, std::move(name), index, rect);
}
// The number of integers picks the overload: four are the two end points, five start with the
// array index.
ControlDef Line(std::string name, int x1, int y1, int x2, int y2) {
  return Line(std::move(name), kNoIndex, x1, y1, x2, y2);
}
ControlDef Line(std::string name, int index, int x1, int y1, int x2, int y2) {
  // The rectangle stays all zero because a line is described by its end points. For example (120,
  // 240) to (1320, 240) is a horizontal line of 1200 twips, or 80 pixels at 15 twips each.
  ControlDef d = Row(Kind::Line, std::move(name), index, {});
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  return d;
}
ControlDef Shape(std::string name, Twips rect, ShapeKind shape) {
  return Shape(std::move(name), kNoIndex, rect, shape);
}
ControlDef Shape(std::string name, int index, Twips rect, ShapeKind shape) {
  ControlDef d = Row(Kind::Shape, std::move(name), index, rect);
  d.shape = shape;
  return d;
}
ControlDef HScrollBar(std::string name, Twips rect) {
  return Row(Kind::HScrollBar, std::move(name), kNoIndex, rect);
}
ControlDef VScrollBar(std::string name, Twips rect) {
  return Row(Kind::VScrollBar, std::move(name), kNoIndex, rect);
}
ControlDef HScrollBar(std::string name, int index, Twips rect) {
  return Row(Kind::HScrollBar, std::move(name), index, rect);
}
ControlDef VScrollBar(std::string name, int index, Twips rect) {
  return Row(Kind::VScrollBar, std::move(name), index, rect);
}
// A single number is the interval, not an index: Timer("t", 500) is a lone timer of 500 ms, while
// Timer("t", 2, 500) is element 2 of an array with the same interval.
ControlDef Timer(std::string name, int intervalMs) {
  return Timer(std::move(name), kNoIndex, intervalMs);
}
ControlDef Timer(std::string name, int index, int intervalMs) {
  ControlDef d = Row(Kind::Timer, std::move(name), index, {});
  d.interval = intervalMs;
  return d;
}
ControlDef Grid(std::string name, Twips rect) {
  return Row(Kind::Grid, std::move(name), kNoIndex, rect);
}
ControlDef Grid(std::string name, int index, Twips rect) {
  return Row(Kind::Grid, std::move(name), index, rect);
}
ControlDef TabControl(std::string name, Twips rect, std::vector<std::string> tabs) {
  return TabControl(std::move(name), kNoIndex, rect, std::move(tabs));
}
ControlDef TabControl(std::string name, int index, Twips rect, std::vector<std::string> tabs) {
  // The order of the captions fixes the page numbers that OnTab() takes: with captions {"A", "B"},
  // a control marked OnTab(1) belongs to "B".
  ControlDef d = Row(Kind::TabControl, std::move(name), index, rect);
  d.items = std::move(tabs);
  return d;
}
ControlDef DriveList(std::string name, Twips rect) {
  return Row(Kind::DriveList, std::move(name), kNoIndex, rect);
}
ControlDef DirList(std::string name, Twips rect) {
  return Row(Kind::DirList, std::move(name), kNoIndex, rect);
}
ControlDef FileList(std::string name, Twips rect, std::string pattern) {
  // The pattern given replaces ControlDef's own default even when it is empty.
  ControlDef d = Row(Kind::FileList, std::move(name), kNoIndex, rect);
  d.pattern = std::move(pattern);
  return d;
}
// Menus have no geometry, so the rectangle is zero. The row starts with an empty parent, which
// makes it a title; chaining In() on the result turns it into an item.
ControlDef Menu(std::string name, std::string caption) {
  return Row(Kind::Menu, std::move(name), kNoIndex, {}, std::move(caption));
}
ControlDef Menu(std::string name, int index, std::string caption) {
  return Row(Kind::Menu, std::move(name), index, {}, std::move(caption));
}
ControlDef CommonDialog(std::string name) {
  return Row(Kind::CommonDialog, std::move(name), kNoIndex, {});
}
// This row only carries a kind and a name, since a resizer gets no control object of its own.
ControlDef Resizer(std::string name) {
  return Row(Kind::Resizer, std::move(name), kNoIndex, {});
}

// The size is the client area in twips, without the window's frame. Border, key preview,
// background and close behaviour keep FormDef's defaults until a modifier changes them.
FormDef Window(std::string name, std::string caption, int clientWidth, int clientHeight) {
  FormDef d;
  d.name = std::move(name);
  d.caption = std::move(caption);
  d.width = clientWidth;
  d.height = clientHeight;
  return d;
}

}  // namespace zentor::platform::row
