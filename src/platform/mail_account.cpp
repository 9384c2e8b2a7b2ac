/*
 * Turns the stored preferences into mail settings, asks for a missing server or sender, and passes
 * the result to SendMail. SendLeagueMail signs on first, which starts from the preferences and
 * prompts only for the gaps. Answers are written back together once all have been accepted.
 */
#include "platform/mail_account.h"

#include <string>

#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"

namespace zentor::platform {
namespace {

constexpr int kSubmissionPort = 587;
constexpr const char* kTitle = "Mail Sign On";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "name" or "name:port"; false when the port is not a number in range.
bool SplitServer(const std::string& typed, std::string& server, int& port) {
  const std::string text = Trimmed(typed);
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || text.find(':') != colon) {
    server = text;
    port = kSubmissionPort;
    return !server.empty();
  }
  server = text.substr(0, colon);
  const std::string digits = text.substr(colon + 1);
  // Five digits at most keep std::stoi within range; "mail:70000" gets past this test and fails
  // the port check below.
  if (server.empty() || digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  port = std::stoi(digits);
  return port > 0 && port <= 65535;
}

}  // namespace

MailSettings PreferredMailSettings() {
  const PrefsRecord& p = State().settings.PrefsRec;
  MailSettings s;
  s.server = Trimmed(p.MailServer.str());
  s.port = p.MailPort > 0 && p.MailPort <= 65535 ? static_cast<int>(p.MailPort) : kSubmissionPort;
  s.sender = Trimmed(p.MailSender.str());
  s.user = Trimmed(p.MailUser.str());
  // A stored value above 2 matches no MailSecurity and falls back to Automatic.
  s.security = p.MailSecurity <= 2 ? static_cast<MailSecurity>(p.MailSecurity) : MailSecurity::Automatic;
  return s;
}

std::optional<MailSettings> MailSignOn() {
  MailSettings s = PreferredMailSettings();
  if (!s.server.empty() && !s.sender.empty()) return s;
  PrefsRecord& p = State().settings.PrefsRec;
  if (s.server.empty()) {
    const std::string typed =
        InputBox("Mail server (its name, and \":\" and the port when not 587):", kTitle);
    if (Trimmed(typed).empty()) return std::nullopt;
    if (!SplitServer(typed, s.server, s.port)) {
      Message("\"" + Trimmed(typed) + "\" is not a mail server's name and port.", kTitle);
      return std::nullopt;
    }
    // Asked only together with the server. An empty user is a valid answer meaning no login, so it
    // cannot by itself show that something is missing.
    const std::string user =
        InputBox("User name for the mail server (empty when it needs no login):", kTitle);
    s.user = Trimmed(user);
  }
  if (s.sender.empty()) {
    const std::string sender = Trimmed(InputBox("Your e-mail address:", kTitle));
    if (sender.empty()) return std::nullopt;
    if (sender.find('@') == std::string::npos) {
      Message("\"" + sender + "\" is not an e-mail address.", kTitle);
      return std::nullopt;
    }
    s.sender = sender;
  }
  // Reached only when every answer was accepted, so giving up at the sender's address also leaves
  // a newly typed server unsaved.
  p.MailServer = s.server;
  p.MailPort = s.port;
  p.MailSender = s.sender;
  p.MailUser = s.user;
  SavePreferences();
  return s;
}

MailResult SendLeagueMail(const MailMessage& message) {
  // Skips the sign-on, so a captured send neither prompts nor changes the preferences, even when
  // they are incomplete.
  if (CapturingMail()) return SendMail(PreferredMailSettings(), message);
  const std::optional<MailSettings> settings = MailSignOn();
  if (!settings) {
    MailResult r;
    r.error = "No mail account was set up.";
    return r;
  }
  return SendMail(*settings, message);
}

}  // namespace zentor::platform
