/*
 * Shows the program's modal boxes and dialogs through Qt, or has a script answer them in test
 * mode. Each dialog function first checks for test mode; there it describes the question in a
 * Prompt and opens no window. Otherwise it builds the Qt dialog over the active form and converts
 * text on the way in and out. Both paths share the rules for dismissed boxes and file extensions,
 * so callers see the same kinds of result.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/platform_internal.h"
#include "platform/text.h"
#include "platform/wait.h"

namespace zentor::platform {
namespace {

using testing_platform::Prompt;
using testing_platform::PromptKind;

Prompt Asked(PromptKind kind, const std::string& title, const std::string& text) {
  Prompt p;
  p.kind = kind;
  p.title = title;
  p.text = text;
  return p;
}

// Null when no form is active or the active one is not visible; the dialog then opens without a
// parent.
QWidget* Owner() {
  Form* active = ActiveForm();
  return active != nullptr && active->Visible() ? active->Window() : nullptr;
}

QString TitleOr(const std::string& title) {
  return title.empty() ? QApplication::applicationName() : ToQString(title);
}

// The answer of a box that is closed without a choice.
MsgResult Dismissed(int style) {
  // The low three bits hold the button set: kYesNo + kCritical is 20, and 20 & 7 is 4, kYesNo. A
  // yes/no box has no Cancel to report, so closing it counts as No.
  switch (style & 7) {
    case kYesNo:
      return MsgResult::No;
    case kOkOnly:
      return MsgResult::Ok;
    default:
      return MsgResult::Cancel;
  }
}

// "report" becomes "report.txt" whether the extension is given as "txt" or ".txt". Anything that
// already has an extension stays as it is, so "report.v2" gets nothing added.
std::string WithExtension(const std::string& path, const std::string& defaultExt) {
  if (path.empty() || defaultExt.empty()) return path;
  if (std::filesystem::path(path).has_extension()) return path;
  return defaultExt.front() == '.' ? path + defaultExt : path + "." + defaultExt;
}

}  // namespace

MsgResult MsgBox(const std::string& text, int style, const std::string& title) {
  if (detail::TestMode()) {
    Prompt prompt = Asked(PromptKind::Message, title, text);
    prompt.style = style;
    const detail::ScriptedAnswer answer = detail::AnswerPrompt(prompt);
    return answer.accepted ? answer.result : Dismissed(style);
  }
  QMessageBox box(Owner());
  box.setWindowTitle(TitleOr(title));
  box.setText(ToQString(text));
  // The icon is one value in these bits, not separate flags: kExclamation, 48, is kCritical and
  // kQuestion added, so the whole field must be compared.
  switch (style & 0x70) {
    case kCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case kExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  QList<QMessageBox::StandardButton> buttons;
  switch (style & 7) {
    case kOkCancel:
      buttons = {QMessageBox::Ok, QMessageBox::Cancel};
      break;
    case kYesNoCancel:
      buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
      break;
    case kYesNo:
      buttons = {QMessageBox::Yes, QMessageBox::No};
      break;
    default:
      buttons = {QMessageBox::Ok};
      break;
  }
  for (auto b : buttons) box.addButton(b);
  // kYesNo + kDefaultButton2 preselects No. With a single button the flag is ignored, which keeps
  // the index inside the list.
  const int defaultIndex = (style & kDefaultButton2) != 0 && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(buttons[defaultIndex]);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return MsgResult::Ok;
    case QMessageBox::Yes:
      return MsgResult::Yes;
    case QMessageBox::No:
      return MsgResult::No;
    case QMessageBox::Cancel:
      return MsgResult::Cancel;
    default:
      return Dismissed(style);
  }
}

void Message(const std::string& text, const std::string& title) {
  MsgBox(text, kOkOnly, title);
}

// Closing the box comes back as No, so the answer is true only after an explicit Yes.
bool AskYesNo(const std::string& text, const std::string& title, bool critical) {
  return MsgBox(text, kYesNo | (critical ? kCritical : kQuestion), title) == MsgResult::Yes;
}

namespace {

// Serves both input boxes, which differ only in the echo mode. Cancelling and confirming an empty
// line both give an empty string, so callers cannot tell them apart. In test mode the initial text
// is not used.
std::string AskText(const std::string& prompt, const std::string& title, const std::string& initial,
                    QLineEdit::EchoMode echo) {
  if (detail::TestMode()) {
    const Prompt p = Asked(PromptKind::Input, title, prompt);
    const detail::ScriptedAnswer answer = detail::AnswerPrompt(p);
    return answer.accepted ? answer.text : std::string();
  }
  bool ok = false;
  const QString text =
      QInputDialog::getText(Owner(), TitleOr(title), ToQString(prompt), echo, ToQString(initial), &ok);
  return ok ? FromQString(text) : std::string();
}

}  // namespace

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial) {
  return AskText(prompt, title, initial, QLineEdit::Normal);
}

std::string InputPassword(const std::string& prompt, const std::string& title) {
  return AskText(prompt, title, "", QLineEdit::Password);
}

void ShowSelfClosingMessage(const std::string& text, const std::string& title, double seconds) {
  if (detail::TestMode()) {
    detail::RecordPrompt(Asked(PromptKind::SelfClosing, title, text));
    // The pause is kept in test mode too, so the call takes its time there as well.
    Pause(seconds);
    return;
  }
  // The window lives on the stack and owns the layout and label made with new; they are destroyed
  // with it when the function returns, which is also what closes the message.
  QWidget window(Owner(), Qt::Dialog | Qt::WindowStaysOnTopHint);
  window.setWindowTitle(TitleOr(title));
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(ToQString(text), &window);
  label->setWordWrap(true);
  label->setMinimumWidth(260);
  layout->addWidget(label);
  window.show();
  // Paints at once instead of waiting for the event loop, so the text is visible before the pause
  // begins.
  window.repaint();
  Pause(seconds);
}

std::optional<Long> ChooseColor(Long initial) {
  if (detail::TestMode()) {
    Prompt p = Asked(PromptKind::Color, "", "");
    p.color = initial;
    const detail::ScriptedAnswer answer = detail::AnswerPrompt(p);
    // A script can accept without giving a colour, which then counts as cancelled.
    return answer.accepted ? answer.color : std::nullopt;
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), Owner());
  // Qt reports a cancelled colour dialog as an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

std::string ChooseSaveFile(const std::string& folder, const std::string& defaultExt,
                           const std::string& title) {
  if (detail::TestMode()) {
    Prompt p = Asked(PromptKind::SaveFile, title, "");
    p.folder = folder;
    p.defaultExt = defaultExt;
    const detail::ScriptedAnswer answer = detail::AnswerPrompt(p);
    // The scripted text is taken as the complete path; the folder is only passed along in the
    // prompt and not put in front.
    return answer.accepted ? WithExtension(answer.text, defaultExt) : std::string();
  }
  QFileDialog dialog(Owner(), TitleOr(title), ToQString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Whether to overwrite is the caller's own question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  std::string ext = defaultExt;
  // The dot is removed because the filter adds its own: ".txt" would otherwise give "*..txt". The
  // second filter, "*", lets the user see files of other types.
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  if (!ext.empty()) {
    dialog.setDefaultSuffix(ToQString(ext));
    dialog.setNameFilters({ToQString("*." + ext), QStringLiteral("*")});
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Applies the extension rule once more to the dialog's answer, so a name that still lacks one is
  // completed just as in test mode.
  return WithExtension(FromQString(dialog.selectedFiles().front()), defaultExt);
}

}  // namespace zentor::platform
