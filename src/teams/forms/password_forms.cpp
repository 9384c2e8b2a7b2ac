/*
 * Guards a team's computer coach programs with a password and lets it be changed or removed. Both
 * entry points work on the coach record of the slot in TeamSlot and do nothing unless that slot is
 * 1 or 2. The check dialog reports back through PasswordOk in the shared state: it is set to "N"
 * on activation and read once the modal dialog has closed. Changing an existing password has to
 * pass that same check first.
 */
#include "teams/forms/password_forms.h"

#include <QLineEdit>
#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/coach_password.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kChangeTitle[] = "Computer Coach Password";
constexpr char kCheckTitle[] = "Enter Password";
// Long enough for a pass phrase; only its digest is kept.
constexpr int kLongestPassword = 40;

// Indexes by TeamSlot without a range check, so SlotChosen must have held before this is called.
// The dialogs count on the two functions that open them for that.
CoachRecord& Coach() {
  auto& s = zentor::State();
  return s.slots.CoachRec[s.sel.TeamSlot];
}

// The entry box echoes dots.
void HideTyping(TextBox& box) {
  // The cast gives null when the widget is not a line edit, and the box is then left unchanged.
  if (auto* line = qobject_cast<QLineEdit*>(box.Widget())) line->setEchoMode(QLineEdit::Password);
}

bool SlotChosen() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2;
}

}  // namespace

bool ConfirmCoachPassword() {
  if (!SlotChosen()) return false;
  // Without a password the dialog is skipped and PasswordOk is neither read nor changed.
  if (Coach().PasswordSet != 1) return true;
  TheForm<PASSWORDCHECK>().ShowModal();
  // Nothing in the dialog's own code writes "Y", so acceptance depends on CheckCoachPassword, and
  // a dialog closed unanswered leaves "N".
  return zentor::State().teams.PasswordOk == "Y";
}

void ChangeCoachPassword() {
  if (!SlotChosen()) return;
  if (Coach().PasswordSet == 1 && !ConfirmCoachPassword()) return;
  TheForm<PASSWORDCHANGE>().ShowModal();
}

PASSWORDCHANGE::PASSWORDCHANGE()
    : Form(row::Window("PASSWORDCHANGE", kChangeTitle, 4080, 1950),
           {
               row::Label("Label1", {120, 120, 3840, 255}, "Enter New Password"),
               row::TextBox("Text1", {120, 405, 3840, 315}).MaxLength(kLongestPassword),
               row::Label("Label2", {120, 810, 3840, 255}, "Note:Leave blank to ignore passwords."),
               row::CommandButton("Command1", {120, 1290, 1860, 450}, "&Save").Default().On(kClick),
               row::CommandButton("Command2", {2100, 1290, 1860, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  HideTyping(Text1);
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
}

void PASSWORDCHANGE::Form_Activate() {
  SetIcon(MainMenuIcon());
  // The form object can be shown again, so text left from an earlier showing is wiped before the
  // user types.
  Text1.SetText("");
  Text1.SetFocus();
}

void PASSWORDCHANGE::Command1_Click() {
  const std::string typed = Trim(Text1.Text());
  // The typed text is not needed beyond this point.
  Text1.SetText("");
  // Blanks alone count as no entry, because the text was trimmed. Answering Yes keeps the present
  // password and No clears it, so an accidental Enter on an empty box does not remove it unasked.
  if (typed.empty()) {
    if (!AskYesNo("No password was entered. Keep the team's password as it is?", kChangeTitle)) {
      MsgBox("The password is removed: the team's computer coach programs open without one.",
             kOkOnly | kCritical, kChangeTitle);
      ClearCoachPassword(Coach());
    }
    Hide();
    return;
  }
  // Declining leaves the coach record untouched, and the dialog closes either way.
  if (AskYesNo("Protect the team's computer coach programs with this password?", kChangeTitle, true)) {
    SetCoachPassword(Coach(), typed);
  }
  Hide();
}

void PASSWORDCHANGE::Command2_Click() {
  Text1.SetText("");
  Hide();
}

PASSWORDCHECK::PASSWORDCHECK()
    : Form(row::Window("PASSWORDCHECK", kCheckTitle, 4080, 1440),
           {
               row::Label("Label1", {120, 120, 3840, 255}, "Enter password:"),
               row::TextBox("Text1", {120, 405, 3840, 315}).MaxLength(kLongestPassword),
               row::CommandButton("Command1", {2100, 840, 1860, 450}, "&Ok").Default().On(kClick),
           }) {
  HideTyping(Text1);
  Command1.On(kClick, [this] { Command1_Click(); });
}

void PASSWORDCHECK::Form_Activate() {
  // Closing the dialog any other way than by Ok refuses entry.
  zentor::State().teams.PasswordOk = "N";
  SetIcon(MainMenuIcon());
  Text1.SetText("");
  Text1.SetFocus();
}

void PASSWORDCHECK::Command1_Click() {
  const std::string typed = Text1.Text();
  Text1.SetText("");
  // A wrong entry closes the dialog as well. Another try means asking for the coach programs
  // again.
  if (!CheckCoachPassword(typed))
    Message("That is not the password of this team's computer coach.", kCheckTitle);
  Hide();
}

}  // namespace zentor
