// What the internet window tests share: waiting on sockets without a fixed sleep, and a
// scripted peer that takes connections on a free local port.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sockets.h"

namespace zentor::net_test {

// Runs events until `done` holds; false after 5 seconds without it.
inline bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// A peer listening on 127.0.0.1 on a free port: every connection is taken, greeted with
// `greeting` (when not empty), and what arrives on it is kept.
class ScriptedPeer {
 public:
  struct Link {
    platform::TcpConnection connection;
    std::string received;
    bool closed = false;
  };

  explicit ScriptedPeer(std::string greeting = {}) : greeting_(std::move(greeting)) {
    listener_.OnConnectionRequest = [this] {
      auto link = std::make_unique<Link>();
      Link* l = link.get();
      if (!listener_.Accept(l->connection)) return;
      l->connection.OnDataArrival = [l](std::size_t) {
        l->received += l->connection.Take(l->connection.BytesAvailable());
      };
      l->connection.OnClose = [l] { l->closed = true; };
      if (!greeting_.empty()) l->connection.Send(greeting_);
      links_.push_back(std::move(link));
    };
    listener_.Listen(0);
  }
  int Port() const { return listener_.Port(); }
  std::vector<std::unique_ptr<Link>>& Links() { return links_; }

 private:
  std::string greeting_;
  platform::TcpListener listener_;
  std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace zentor::net_test
