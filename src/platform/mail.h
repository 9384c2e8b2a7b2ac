// E-mail to league members over SMTP: one message with a subject, a text, its recipients and at
// most one attached file, sent through the server, port and sender that the preferences name.
// The connection is encrypted whenever the server offers it (STARTTLS, or TLS from the start
// on port 465) and its certificate is checked; a login refused, a server out of reach or a
// recipient turned away makes the send fail with a message naming the cause, never "sent".
//
// The password is never stored with the settings: it stays in memory for the session. It is
// asked for (a masked input prompt) the first time a login is needed, and forgotten when the
// server refuses it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentor::platform {

enum class MailSecurity : int {
  Automatic = 0,  // TLS from the start on port 465, otherwise STARTTLS when offered
  Required = 1,   // as Automatic, but a server without encryption is refused
  None = 2,       // plain text (a local relay)
};

struct MailSettings {
  std::string server;  // host name or address; empty = not set up
  int port = 25;
  std::string sender;  // the From address
  std::string user;    // empty = no login
  MailSecurity security = MailSecurity::Automatic;
  double timeoutSeconds = 60;  // connecting and every step of the exchange
};

struct MailMessage {
  std::string subject;  // record text (Windows-1252)
  std::string text;     // lines separated by "\r\n" or "\n"
  std::vector<std::string> recipients;
  std::filesystem::path attachment;  // empty = none; sent under its plain file name
};

struct MailResult {
  bool sent = false;
  std::string error;  // why not, in words for a message box
};

// Sends the message. Settings without a server or sender, a message without recipients or an
// attachment that cannot be read fail before anything is sent.
MailResult SendMail(const MailSettings& settings, const MailMessage& message);

// The session's password (memory only).
void SetMailPassword(const std::string& password);
void ForgetMailPassword();
bool HasMailPassword();

// Tests: while capturing, SendMail sends nothing and records the message; it then reports
// `failWith` as its error when that is not empty, else success.
struct CapturedMail {
  MailSettings settings;
  MailMessage message;
};
void CaptureMail(bool capture, std::string failWith = "");
const std::vector<CapturedMail>& CapturedMails();
bool CapturingMail();

}  // namespace zentor::platform
