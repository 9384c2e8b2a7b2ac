// A mail server of the test's own (smtp_sink.py over aiosmtpd) on 127.0.0.1 and a free port,
// keeping each message it receives in a folder; stopped when the object goes.
#pragma once

#include <QProcess>
#include <QTcpServer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zentor::testing_mail {

inline int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each message N is kept as N.env (sender and recipients), N.subject, N.body, N-<attachment>
// and, last, N.eml (see smtp_sink.py).
class SmtpSink {
 public:
  explicit SmtpSink(const std::filesystem::path& folder, const QString& password = {})
      : folder_(folder), port_(FreePort()) {
    const std::filesystem::path script =
        std::filesystem::path(ZENTOR_FIXTURES).parent_path() / "platform" / "smtp_sink.py";
    QStringList args{QString::fromStdString(script.string()), QString::fromStdString(folder.string()),
                     QString::number(port_)};
    if (!password.isNull()) args << "--password" << password;
    // Debian's own interpreter, which has the server's package.
    process_.start(std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", args);
    ready_ = process_.waitForStarted(10000) && process_.waitForReadyRead(20000) &&
             process_.readAllStandardOutput().contains("ready");
  }
  ~SmtpSink() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill(), process_.waitForFinished(2000);
  }
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  bool Ready() const { return ready_; }
  int Port() const { return port_; }
  std::filesystem::path File(const std::string& name) const { return folder_ / name; }
  std::string Errors() { return process_.readAllStandardError().toStdString(); }

 private:
  std::filesystem::path folder_;
  int port_;
  QProcess process_;
  bool ready_ = false;
};

}  // namespace zentor::testing_mail
