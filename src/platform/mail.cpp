/*
 * Sends one message by SMTP through libcurl, or only records it while capture is on. A send checks
 * the settings and message, obtains the password if a login needs one, configures a curl handle
 * with security, timeouts, envelope, headers and MIME parts, and performs the transfer in a single
 * blocking call. The password and the capture data live in one state object shared by the
 * functions here, so a password given for one send serves the next until it is forgotten. Failures
 * come back as a MailResult with a sentence for the user.
 */
#include "platform/mail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/messages.h"
#include "platform/text.h"

namespace zentor::platform {
namespace {

// hasPassword is kept apart from the password, so one set deliberately as empty still counts as
// given and is not asked for again.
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

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Decides whether Automatic security may send a login without insisting on encryption. It compares
// text only and resolves no names; the prefix test takes in the whole 127.x.x.x loopback range.
bool IsThisMachine(const std::string& server) {
  return server == "localhost" || server == "127.0.0.1" || server == "::1" || server.rfind("127.", 0) == 0;
}

// A header value in plain ASCII, or encoded as RFC 2047 asks when it is not.
std::string HeaderText(const std::string& recordText) {
  // Control characters count as not plain, so a line break in the text is encoded and cannot end
  // the header early. Text reading "Café" has the UTF-8 bytes 43 61 66 C3 A9 and becomes
  // =?UTF-8?B?Q2Fmw6k=?=.
  const bool plain = std::all_of(recordText.begin(), recordText.end(),
                                 [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
  if (plain) return recordText;
  const QByteArray utf8 = ToQString(recordText).toUtf8();
  return "=?UTF-8?B?" + utf8.toBase64().toStdString() + "?=";
}

// Record text as UTF-8 with every line ended by CRLF, as mail wants it.
std::string BodyText(const std::string& recordText) {
  std::string text = ToQString(recordText).toUtf8().toStdString();
  std::string out;
  // Leaves room for one added character in every 40, so 4000 bytes reserve 4100; more line breaks
  // than that merely make the string grow.
  out.reserve(text.size() + text.size() / 40);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // Steps over the "\n" of a pair so that it is not counted as a second break: "a\r\nb\nc\rd"
      // comes out as four lines, each break being one CRLF.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string DateHeader() {
  return "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString();
}

// The pointer's type picks the matching libcurl release function, so one deleter serves the
// handle, the MIME tree and the lists on every return path.
struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
  void operator()(curl_mime* m) const { curl_mime_free(m); }
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Turns a libcurl code into a sentence for the user. Codes without a case of their own end in the
// general "did not take the message", and libcurl's own detail follows in brackets when there is
// one.
std::string Cause(CURLcode code, const MailSettings& s, const char* detail) {
  const std::string where = s.server + " (port " + std::to_string(s.port) + ")";
  std::string text;
  switch (code) {
    case CURLE_LOGIN_DENIED:
      text = "The mail server " + where + " refused the login of " + s.user + ".";
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
      text = "The mail server " + s.server + " is not known.";
      break;
    case CURLE_COULDNT_CONNECT:
      text = "The mail server " + where + " cannot be reached.";
      break;
    case CURLE_OPERATION_TIMEDOUT:
      text = "The mail server " + where + " did not answer in time.";
      break;
    case CURLE_USE_SSL_FAILED:
      text = "The mail server " + where + " offers no encrypted connection.";
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      text = "The certificate of the mail server " + where + " could not be verified.";
      break;
    case CURLE_SSL_CONNECT_ERROR:
      text = "No encrypted connection could be made with the mail server " + where + ".";
      break;
    case CURLE_READ_ERROR:
      text = "The attached file could not be read.";
      break;
    default:
      text = "The mail server " + where + " did not take the message.";
      break;
  }
  if (detail != nullptr && *detail != '\0') text += " (" + std::string(detail) + ")";
  return text;
}

MailResult Failed(std::string error) {
  MailResult r;
  r.error = std::move(error);
  return r;
}

}  // namespace

MailResult SendMail(const MailSettings& settings, const MailMessage& message) {
  MailState& m = Mail();
  // Capture comes before every check and the password prompt, so even an incomplete message is
  // recorded, with its settings untrimmed. It is recorded as well when failWith makes the send
  // fail.
  if (m.capture) {
    m.captured.push_back({settings, message});
    if (!m.failWith.empty()) return Failed(m.failWith);
    MailResult ok;
    ok.sent = true;
    return ok;
  }

  MailSettings s = settings;
  s.server = Trimmed(s.server);
  s.sender = Trimmed(s.sender);
  s.user = Trimmed(s.user);
  if (s.server.empty()) return Failed("No mail server is set up.");
  if (s.sender.empty()) return Failed("No sender address is set up for mail.");
  if (s.port <= 0 || s.port > 65535)
    return Failed("The mail server's port " + std::to_string(s.port) + " is not valid.");
  std::vector<std::string> recipients;
  for (const std::string& r : message.recipients) {
    if (!Trimmed(r).empty()) recipients.push_back(Trimmed(r));
  }
  if (recipients.empty()) return Failed("The message has no recipients.");
  // The stream is opened only to test the file and closes at once; libcurl reads the contents
  // itself during the transfer.
  if (!message.attachment.empty() && !std::ifstream(message.attachment, std::ios::binary)) {
    return Failed("The file " + message.attachment.string() + " cannot be read.");
  }
  // Asked for last, after the other checks, so nobody types a password for a message that could
  // not go out anyway.
  if (!s.user.empty() && !m.hasPassword) {
    const std::string password =
        InputPassword("Password of " + s.user + " for the mail server " + s.server + ":", "Mail Sign On");
    if (password.empty()) return Failed("No password was given for the mail server " + s.server + ".");
    SetMailPassword(password);
  }

  // Runs once per process, at the first send that gets this far. The result is kept, so a failed
  // initialisation fails later sends too.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  std::unique_ptr<CURL, CurlDeleter> curl(initialised ? curl_easy_init() : nullptr);
  if (!curl) return Failed("Mail cannot be sent on this computer.");
  CURL* c = curl.get();

  // TLS from the start on the port kept for it; elsewhere STARTTLS whenever offered, and
  // always before a password leaves this machine.
  const bool implicitTls = s.security != MailSecurity::None && s.port == 465;
  const std::string url =
      std::string(implicitTls ? "smtps://" : "smtp://") + s.server + ":" + std::to_string(s.port);
  // Under Automatic, a user and a remote server give ALL, which fails without encryption; no user,
  // or a server on this machine, leaves TRY, which goes on without it.
  long useSsl = CURLUSESSL_TRY;
  if (s.security == MailSecurity::None) useSsl = CURLUSESSL_NONE;
  if (s.security == MailSecurity::Required ||
      (!s.user.empty() && s.security == MailSecurity::Automatic && !IsThisMachine(s.server))) {
    useSsl = CURLUSESSL_ALL;
  }
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_USE_SSL, useSsl);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // At least one second: 0.2 becomes 1000 ms. The options in whole seconds round down, so 1.5
  // gives 1500 ms for connecting and 1 s for the others.
  const long timeoutMs = static_cast<long>(std::max(1.0, s.timeoutSeconds) * 1000);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, timeoutMs / 1000));
  // Gives up when less than one byte a second moves for the whole period. There is no limit on the
  // total time, so a large attachment may take long as long as data flows.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeoutMs / 1000));
  // Starts empty so that Cause adds no brackets when libcurl writes nothing; it must stay in scope
  // until the transfer has ended.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  if (!s.user.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m.password.c_str());
  }
  const std::string from = "<" + s.sender + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  std::unique_ptr<curl_slist, CurlDeleter> rcpt;
  std::string toHeader = "To: ";
  for (std::size_t i = 0; i < recipients.size(); ++i) {
    // The list is released before appending because libcurl returns the same head for a list that
    // already has entries; reset would otherwise free the list it is about to keep.
    rcpt.reset(curl_slist_append(rcpt.release(), ("<" + recipients[i] + ">").c_str()));
    toHeader += (i > 0 ? ", " : "") + recipients[i];
  }
  // This envelope list decides who receives the message, while the To header only shows the names.
  // libcurl does not copy the list, so rcpt must outlive the transfer, as must headers below.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

  std::unique_ptr<curl_slist, CurlDeleter> headers;
  for (const std::string& h :
       {DateHeader(), "From: " + s.sender, toHeader, "Subject: " + HeaderText(message.subject)}) {
    headers.reset(curl_slist_append(headers.release(), h.c_str()));
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  // Declared after the curl handle and therefore destroyed before it, since locals go in reverse
  // order.
  std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
  const std::string body = BodyText(message.text);
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, body.data(), body.size());
  curl_mime_type(text, "text/plain; charset=utf-8");
  // Keeps lines short and the text in ASCII on the way. The encoder takes CRLF as a line break,
  // which is why the body goes through BodyText first.
  curl_mime_encoder(text, "quoted-printable");
  if (!message.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(mime.get());
    curl_mime_filedata(file, message.attachment.c_str());
    curl_mime_filename(file, message.attachment.filename().c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  const CURLcode code = curl_easy_perform(c);
  if (code == CURLE_OK) {
    MailResult ok;
    ok.sent = true;
    return ok;
  }
  // Without this a mistyped password would be reused for the rest of the session; now the next
  // send asks again.
  if (code == CURLE_LOGIN_DENIED) ForgetMailPassword();
  return Failed(Cause(code, s, errorText));
}

void SetMailPassword(const std::string& password) {
  Mail().password = password;
  Mail().hasPassword = true;
}

void ForgetMailPassword() {
  // Overwritten before clear, which by itself only sets the length to zero and need not touch the
  // characters.
  std::fill(Mail().password.begin(), Mail().password.end(), '\0');
  Mail().password.clear();
  Mail().hasPassword = false;
}

bool HasMailPassword() {
  return Mail().hasPassword;
}

// Switching capture on or off also empties the record, so read CapturedMails before switching it
// off.
void CaptureMail(bool capture, std::string failWith) {
  Mail().capture = capture;
  Mail().failWith = std::move(failWith);
  Mail().captured.clear();
}

// Refers to the live list: later captured sends add to it and CaptureMail empties it.
const std::vector<CapturedMail>& CapturedMails() {
  return Mail().captured;
}

bool CapturingMail() {
  return Mail().capture;
}

}  // namespace zentor::platform
