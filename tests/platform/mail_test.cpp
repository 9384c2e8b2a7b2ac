// Mail through a real SMTP server that the test starts on 127.0.0.1: what arrives, attachment
// bytes included; a refused login and a server out of reach are failures that say why.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/league_state.h"
#include "platform/mail.h"
#include "platform/mail_account.h"
#include "platform/smtp_sink.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor::platform {
namespace {
namespace fs = std::filesystem;
namespace tp = testing_platform;

using testing_mail::FreePort;
using testing_mail::ReadAll;
using testing_mail::SmtpSink;

// Sends mail through the real sending code to a sink started by each test, then reads the files
// the sink wrote. Passwords and server questions are answered by a script queued before the send
// that asks them, so the order of the AnswerInput calls matters.
class MailTest : public UiTest {
 protected:
  // The mail password outlives a single send, so it is dropped here; otherwise a test that logged
  // in would let the next one skip its password question.
  void TearDown() override {
    ForgetMailPassword();
    UiTest::TearDown();
  }
  // No user is set, which means no login and no password question; a test that wants a login fills
  // in the user itself. The short timeout bounds how long a silent server can hold up the run.
  MailSettings Local(int port) {
    MailSettings s;
    s.server = "127.0.0.1";
    s.port = port;
    s.sender = "commissioner@league.test";
    s.timeoutSeconds = 5;
    return s;
  }
};

TEST_F(MailTest, AMessageWithItsAttachmentArrives) {
  const fs::path work = fixture::TempFolder("mail-arrives");
  SmtpSink sink(work / "inbox");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  std::string zipBytes;
  // Since 131 is odd, each run of 256 steps yields every byte value once (7, 138, 13, ...), so
  // zero bytes, line ends and high bytes all pass through the attachment encoding.
  for (int i = 0; i < 3000; ++i) zipBytes += static_cast<char>((i * 131 + 7) % 256);
  const fs::path attachment = work / "LeagueFile.zip";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // SendMail reads it.
  std::ofstream(attachment, std::ios::binary) << zipBytes;

  MailMessage m;
  m.subject = "Zentor League Standings";
  // The text is in Windows-1252, where e9 is an e acute; it has to arrive as the UTF-8 pair c3 a9.
  // The leading line break must survive as well.
  m.text = "\r\nWeek 3\r\nBears  2  1  0\nLions  1  2  0 caf\xe9";
  // The space before the second address is deliberate: the envelope must hold it trimmed.
  m.recipients = {"one@league.test", " two@league.test "};
  m.attachment = attachment;
  const MailResult r = SendMail(Local(sink.Port()), m);
  ASSERT_TRUE(r.sent) << r.error << sink.Errors();

  EXPECT_EQ(ReadAll(sink.File("1.env")), "commissioner@league.test\none@league.test\ntwo@league.test\n");
  EXPECT_EQ(ReadAll(sink.File("1.subject")), "Zentor League Standings");
  EXPECT_EQ(ReadAll(sink.File("1.body")), "\nWeek 3\nBears  2  1  0\nLions  1  2  0 caf\xc3\xa9");
  EXPECT_EQ(ReadAll(sink.File("1-LeagueFile.zip")), zipBytes);
  EXPECT_TRUE(tp::Shown().empty());  // no login, no prompt
}

TEST_F(MailTest, ARefusedLoginIsAFailureAndThePasswordIsAskedForAgain) {
  const fs::path work = fixture::TempFolder("mail-login");
  SmtpSink sink(work / "inbox", "right");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  MailSettings s = Local(sink.Port());
  // Naming a user is what makes SendMail log in and ask for a password.
  s.user = "commissioner";
  MailMessage m;
  m.subject = "Box score";
  m.text = "Bears 21 Lions 14";
  m.recipients = {"one@league.test"};

  tp::AnswerInput("wrong", "commissioner");
  const MailResult refused = SendMail(s, m);
  EXPECT_FALSE(refused.sent);
  EXPECT_NE(refused.error.find("refused the login"), std::string::npos) << refused.error;
  EXPECT_EQ(refused.error.find("wrong"), std::string::npos);  // the password is never shown
  // A refused password must not be kept, or the next send would repeat it without asking.
  EXPECT_FALSE(HasMailPassword());
  EXPECT_FALSE(fs::exists(sink.File("1.eml")));

  tp::AnswerInput("right");
  const MailResult sent = SendMail(s, m);
  EXPECT_TRUE(sent.sent) << sent.error;
  EXPECT_TRUE(fs::exists(sink.File("1.eml")));
  // Kept for the session: no further question.
  EXPECT_TRUE(SendMail(s, m).sent);
  EXPECT_TRUE(fs::exists(sink.File("2.eml")));

  // Cancelling the question sends nothing.
  ForgetMailPassword();
  // An empty answer counts as cancelling. The question comes up only because the password was
  // forgotten just before; a kept one would have let this mail go out.
  tp::AnswerInput("");
  EXPECT_FALSE(SendMail(s, m).sent);
}

TEST_F(MailTest, FailuresBeforeAndWhileSendingSayWhy) {
  MailMessage m;
  m.subject = "s";
  m.text = "t";
  m.recipients = {"one@league.test"};
  const int nobody = FreePort();  // nothing listens there
  MailSettings noServer = Local(nobody);
  noServer.server = "";
  MailSettings noSender = Local(nobody);
  // A sender or recipient made only of spaces has to count as missing.
  noSender.sender = " ";
  MailMessage noRecipients = m;
  noRecipients.recipients = {"  "};
  MailMessage missingFile = m;
  missingFile.attachment = "/nonexistent/LeagueFile.zip";
  const struct {
    const char* what;
    MailSettings settings;
    MailMessage message;
    const char* because;
  } cases[] = {
      {"no server", noServer, m, "No mail server"},
      {"no sender", noSender, m, "No sender"},
      {"no recipients", Local(nobody), noRecipients, "no recipients"},
      {"attachment missing", Local(nobody), missingFile, "LeagueFile.zip"},
      {"server out of reach", Local(nobody), m, "cannot be reached"},
  };
  // The middle cases use a port where nobody listens, yet expect their own message and not "cannot
  // be reached", which shows that the settings and the message are checked before any connection
  // is tried.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MailResult r = SendMail(c.settings, c.message);
    EXPECT_FALSE(r.sent);
    EXPECT_NE(r.error.find(c.because), std::string::npos) << r.error;
  }
}

TEST_F(MailTest, CapturedMailIsRecordedAndCanBeMadeToFail) {
  MailMessage m;
  m.subject = "Report";
  m.recipients = {"one@league.test"};
  CaptureMail(true);
  EXPECT_TRUE(SendMail(MailSettings{}, m).sent);
  ASSERT_EQ(CapturedMails().size(), 1u);
  EXPECT_EQ(CapturedMails()[0].message.subject, "Report");
  // The second argument turns capturing into failing, and its text comes back unchanged as the
  // error.
  CaptureMail(true, "The mail server did not answer.");
  const MailResult r = SendMail(MailSettings{}, m);
  EXPECT_FALSE(r.sent);
  EXPECT_EQ(r.error, "The mail server did not answer.");
  CaptureMail(false);
}

TEST_F(MailTest, SigningOnAsksForTheAccountOnceAndNeverStoresThePassword) {
  // League state is shared by the whole process, so it is reset before and after; an account left
  // by another test would suppress the questions scripted here.
  ResetLeagueState();
  const fs::path program = fixture::TempFolder("mail-account");
  fixture::UseFolder(program);
  SmtpSink sink(program / "inbox", "s3cret");
  ASSERT_TRUE(sink.Ready()) << sink.Errors();
  MailMessage m;
  m.subject = "Standings";
  m.text = "Bears 3-0";
  m.recipients = {"one@league.test"};

  // Given up at the first question: nothing sent, nothing kept.
  tp::AnswerInput("");
  EXPECT_FALSE(SendLeagueMail(m).sent);
  EXPECT_TRUE(PreferredMailSettings().server.empty());

  // The answers are used in the order asked: server, user, sender, password. The first is split at
  // the colon into host and port, as the kept settings show below.
  tp::AnswerInput("127.0.0.1:" + std::to_string(sink.Port()), "Mail server");
  tp::AnswerInput("commissioner", "User name");
  tp::AnswerInput("commissioner@league.test", "e-mail address");
  tp::AnswerInput("s3cret", "Password");
  const MailResult r = SendLeagueMail(m);
  ASSERT_TRUE(r.sent) << r.error;
  EXPECT_EQ(ReadAll(sink.File("1.env")), "commissioner@league.test\none@league.test\n");
  const MailSettings kept = PreferredMailSettings();
  EXPECT_EQ(kept.server, "127.0.0.1");
  EXPECT_EQ(kept.port, sink.Port());
  EXPECT_EQ(kept.user, "commissioner");

  // The next mail asks nothing; the preference files hold the account but not the password.
  EXPECT_TRUE(SendLeagueMail(m).sent);
  // The iterator does not descend, and the sink's inbox folder is skipped as no regular file, so
  // just the files directly in the program folder are searched.
  for (const auto& entry : fs::directory_iterator(program)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(ReadAll(entry.path()).find("s3cret"), std::string::npos) << entry.path();
  }
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor::platform
