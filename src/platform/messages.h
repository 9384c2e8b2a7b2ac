// Message boxes, the input box, the self-closing message window and the common dialogs. The
// title of a message box names the operation; destructive operations ask yes or no, with the
// critical icon where data would be overwritten. Tests answer all of these by script.
#pragma once

#include <optional>
#include <string>

#include "model/types.h"

namespace zentor::platform {

// Buttons and icon of a message box, added together as the system does (vbYesNo + vbCritical).
enum MsgStyle : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kYesNoCancel = 3,
  kYesNo = 4,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64,
  kDefaultButton2 = 256,
};
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

MsgResult MsgBox(const std::string& text, int style = kOkOnly, const std::string& title = "");
// An OK box.
void Message(const std::string& text, const std::string& title = "");
// A yes/no question; true for Yes. `critical` shows the critical icon (data would be
// overwritten), otherwise the question icon.
bool AskYesNo(const std::string& text, const std::string& title, bool critical = false);
// Asks for a line of text; empty when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& initial = "");
// Asks for a password: the typing is not shown, and the answer is never recorded (tests answer
// it with AnswerInput). Empty when cancelled.
std::string InputPassword(const std::string& prompt, const std::string& title = "");
// Shows a message that nobody needs to answer and closes it after the given seconds; the wait
// is a pause (the screen repaints, nothing else runs).
void ShowSelfClosingMessage(const std::string& text, const std::string& title, double seconds);

// The colour dialog, starting at `initial`; the chosen colour, or nothing when cancelled.
std::optional<Long> ChooseColor(Long initial);
// The save dialog, starting in `folder`; a name typed without extension gets `defaultExt`
// (given with or without its dot). The chosen path, or empty when cancelled.
std::string ChooseSaveFile(const std::string& folder, const std::string& defaultExt,
                           const std::string& title = "");

}  // namespace zentor::platform
