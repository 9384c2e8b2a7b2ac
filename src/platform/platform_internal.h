// Shared among the platform's own files; forms do not use it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lists.h"
#include "platform/testing_platform.h"

class QWidget;
class QObject;
class QEvent;
class QLineEdit;

namespace zentor::platform {
class Control;
class Form;
}  // namespace zentor::platform

namespace zentor::platform::detail {

struct ClockState {
  bool manual = false;
  double now = 0;
  std::vector<double> pauses;
};
ClockState& Clock();
// Runs the action now, or after the pause that is running.
void AfterPause(std::function<void()> action);

// True once tests installed their hooks.
bool TestMode();

// The width a one-line text box gives its text, in pixels.
int LineTextRoom(const QLineEdit& line);

// The scripted answer to a prompt, in test mode.
struct ScriptedAnswer {
  MsgResult result = MsgResult::Cancel;
  bool accepted = false;  // dialogs: not cancelled
  std::string text;
  std::optional<Long> color;
};
ScriptedAnswer AnswerPrompt(const testing_platform::Prompt& prompt);
// Records a prompt that needs no answer.
void RecordPrompt(const testing_platform::Prompt& prompt);
// Queues the scripted answer of a modal form to run inside its event loop; false when the
// script has none (the form is then hidden again and a failure recorded).
bool ScheduleModalAnswer(Form& form);
void RecordFailure(const std::string& what);

// The form whose window holds the widget, or null.
Form* FormOf(QWidget* widget);
void RegisterWindow(QWidget* window, Form* form);
void UnregisterWindow(QWidget* window);
// Installs the application-wide routing of keys (Enter, Escape, key preview) and of clicks
// that activate another form.
void InstallEventRouting();
// Drives that tests put in place of the mounted ones.
std::optional<std::vector<DriveEntry>>& DrivesOverride();
std::map<std::string, std::string>& DriveFolders();
// Click as labels, frames, images and picture boxes give it: the left button pressed and let
// go over the control. Also delivers the control's other mouse and key events.
bool ClickFilter(Control& control, bool& pressed, QObject* watched, QEvent* event);
// Lists: a press starts a possible click on the current item; the right button reports
// MouseDown and leaves the chosen item as it was, as on the system the lists come from.
bool ListFilter(Control& control, bool& changedByPress, QObject* watched, QEvent* event);
// Makes the form the active window, raising its Activate when it was not.
void MakeActive(Form* form);

}  // namespace zentor::platform::detail
