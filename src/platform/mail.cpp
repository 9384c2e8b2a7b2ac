#include "platform/mail.h"

namespace zentor::platform {
namespace {
struct MailState {
  std::string password;
  bool hasPassword = false;
  bool capture = false;
  std::string failWith;
  std::vector<CapturedMail> captured;
};
MailState& Mail() {
  static MailState state;
  return state;
}
}  // namespace

MailResult SendMail(const MailSettings& settings, const MailMessage& message) {
  MailState& m = Mail();
  if (m.capture) {
    m.captured.push_back({settings, message});
    if (!m.failWith.empty()) return {false, m.failWith};
    return {true, ""};
  }
  return {false, "Sending mail is not available yet."};
}

void SetMailPassword(const std::string& password) {
  Mail().password = password;
  Mail().hasPassword = true;
}
void ForgetMailPassword() {
  Mail().password.clear();
  Mail().hasPassword = false;
}
bool HasMailPassword() {
  return Mail().hasPassword;
}

void CaptureMail(bool capture, std::string failWith) {
  Mail().capture = capture;
  Mail().failWith = std::move(failWith);
  Mail().captured.clear();
}
const std::vector<CapturedMail>& CapturedMails() {
  return Mail().captured;
}

}  // namespace zentor::platform
