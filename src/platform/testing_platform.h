// What tests need of the windows: answer message boxes, dialogs, popup menus and modal forms
// by script when they appear (and check their text); a manual clock on which pauses take no
// time; timers fired by hand; clicks, keys and menu choices sent as a user's would be.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/types.h"
#include "platform/messages.h"

namespace zentor::platform {
class Control;
class Form;
class Grid;
struct DriveEntry;
class MenuItem;
class TabControl;
class TextBox;
class Timer;
}  // namespace zentor::platform

namespace zentor::platform::testing_platform {

// Test mode: timers never tick by themselves, the clock is manual, and every prompt and modal
// form is answered by the script (an unexpected one is a failure, answered No / Cancel).
void Install();
bool Installed();
// Drops script, record and failures, releases every form, sets the clock to 0.
void Reset();

enum class PromptKind { Message, Input, SelfClosing, Color, SaveFile, Modal, Popup };
struct Prompt {
  PromptKind kind = PromptKind::Message;
  std::string title;
  std::string text;  // the message, the prompt, or the name of the form or menu
  int style = 0;     // buttons and icon of a message box
  std::string folder;
  std::string defaultExt;
  Long color = 0;
};
// Everything that appeared, in order.
const std::vector<Prompt>& Shown();
// Problems met: a prompt with no step or of another kind than the next step, a text that did
// not contain what the step expected, a modal form its answer left open, a click on a control
// that cannot be seen ...
const std::vector<std::string>& Failures();

// Script steps, taken in order as prompts appear. `expectText`, when given, must be part of
// the prompt's text.
void AnswerMessage(MsgResult answer, std::string expectText = "");
void AnswerInput(std::string text, std::string expectText = "");
void AnswerColor(std::optional<Long> color);
void AnswerSaveFile(std::string path);
// Chooses the named item of a popup menu (its Click runs); empty dismisses the menu.
void AnswerPopup(std::string itemName);
// Runs `answer` on the form once it is shown modally and activated; the answer must hide it.
void AnswerModal(std::string formName, std::function<void(Form&)> answer);
template <class F>
void AnswerModal(std::function<void(F&)> answer);
std::size_t StepsLeft();

// The manual clock, in seconds since midnight.
void SetClock(double secondsOfDay);
void AdvanceClock(double seconds);
// Lengths of the pauses taken, in order.
const std::vector<double>& Pauses();
// Puts these drives in place of the mounted ones (until Reset).
void SetDrives(std::vector<DriveEntry> drives);

// Input as a user gives it. A control that cannot be seen or is disabled takes no input and the
// attempt is recorded as a failure.
void Click(Control& control);
void DoubleClick(Control& control);
// Mouse button press and release at a point of the control, in its design twips.
void MouseClick(Control& control, int button, int x, int y);
// A row of a list box, file list or folder list; an item of a combo box's list.
void ClickItem(Control& list, int index);
// A mouse button pressed and let go on the form itself, at a point in its design twips.
void ClickForm(Form& form, int button, int x, int y);
void DoubleClickItem(Control& list, int index);
void ClickCell(Grid& grid, int row, int col, int button = 1);
void DoubleClickCell(Grid& grid, int row, int col);
void ClickTab(TabControl& tabs, int tab);
// Types one key (its character code: 13 Enter, 27 Escape, 8 Backspace) into the control that
// has the focus in the form, or into the given control.
void PressKey(Form& form, int key);
void PressKey(Control& control, int key);
void TypeText(TextBox& box, const std::string& text);
void ChooseMenu(MenuItem& item);
// The window's close box.
void CloseBox(Form& form);
// One tick of the timer, as if its interval had run out; a disabled timer does not tick.
void FireTimer(Timer& timer);

// The texts a grid cuts short: "row,col text" of each cell of a shown column whose text is wider
// than the column.
std::vector<std::string> CutCells(const Grid& grid);
// The captions and texts a shown window cuts short: "name text" of each button, check box,
// option button, frame caption, label or one-line text box on screen whose text is wider or
// taller than the room inside it, and "name off" of each one its container cuts off.
std::vector<std::string> CutCaptions(const Form& form);

// Typed modal answer: the form shown must be of class F.
void AnswerModalChecked(std::function<bool(Form&)> isRightKind, std::function<void(Form&)> answer,
                        std::string expected);
template <class F>
void AnswerModal(std::function<void(F&)> answer) {
  AnswerModalChecked([](Form& f) { return dynamic_cast<F*>(&f) != nullptr; },
                     [answer](Form& f) { answer(dynamic_cast<F&>(f)); }, typeid(F).name());
}

}  // namespace zentor::platform::testing_platform
