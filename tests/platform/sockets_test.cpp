// TCP on 127.0.0.1: text both ways, peeking and taking by length, one connection at a time,
// and time-outs that close a connection whose peer has gone silent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/sockets.h"

namespace zentor::platform {
namespace {

// Runs the event loop until the condition holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

class SocketsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetListenAddress("127.0.0.1");
    SetSocketTimeouts({5, 5});
    listener.OnConnectionRequest = [this] {
      ++requests;
      listener.Accept(host);
    };
    ASSERT_TRUE(listener.Listen(0));
    ASSERT_GT(listener.Port(), 0);
  }
  void TearDown() override {
    SetSocketTimeouts(SocketTimeouts{});
    SetListenAddress("");
  }

  // Connects the client and waits until the host holds the connection.
  void ConnectClient(TcpConnection& client) {
    bool connected = false;
    client.OnConnect = [&connected] { connected = true; };
    client.Connect("127.0.0.1", listener.Port());
    ASSERT_TRUE(WaitFor([&] { return connected && host.IsOpen(); }));
  }

  TcpListener listener;
  TcpConnection host;
  int requests = 0;
};

TEST_F(SocketsTest, TextGoesBothWaysAndIsTakenByLength) {
  TcpConnection client;
  ConnectClient(client);
  EXPECT_EQ(host.RemoteAddress(), "127.0.0.1");

  // A message split across two sends is there once it is complete; peeking leaves it in place.
  std::string received;
  host.OnDataArrival = [&](std::size_t waiting) {
    if (waiting < 12) return;
    EXPECT_EQ(host.Peek(5), "HELLO");
    EXPECT_EQ(host.BytesAvailable(), waiting);
    received = host.Take(12);
  };
  ASSERT_TRUE(client.Send("HELLO "));
  ASSERT_TRUE(WaitFor([&] { return host.BytesAvailable() == 6; }));
  EXPECT_TRUE(received.empty());
  ASSERT_TRUE(client.Send("WORLD!and more"));
  ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
  EXPECT_EQ(received, "HELLO WORLD!");
  EXPECT_EQ(host.Peek(), "and more");

  // And back, bytes as they stand.
  const std::string reply = std::string("IDENTITYREQUEST     ") + "\xe9\x01 end";
  std::string got;
  client.OnDataArrival = [&](std::size_t waiting) {
    if (waiting >= reply.size()) got = client.Take(reply.size());
  };
  ASSERT_TRUE(host.Send(reply));
  ASSERT_TRUE(WaitFor([&] { return !got.empty(); }));
  EXPECT_EQ(got, reply);

  // Closing one end is the other's close event; sending on a closed connection fails.
  bool hostClosed = false;
  host.OnClose = [&] { hostClosed = true; };
  client.Close();
  ASSERT_TRUE(WaitFor([&] { return hostClosed; }));
  EXPECT_FALSE(host.IsOpen());
  EXPECT_FALSE(host.Send("x"));
  EXPECT_FALSE(client.Send("x"));
}

TEST_F(SocketsTest, ASecondConnectionIsRefusedWhileTheFirstIsOpen) {
  TcpConnection first;
  ConnectClient(first);
  TcpConnection second;
  bool secondClosed = false;
  second.OnClose = [&] { secondClosed = true; };
  second.Connect("127.0.0.1", listener.Port());
  ASSERT_TRUE(WaitFor([&] { return secondClosed; }));
  EXPECT_EQ(requests, 2);

  // The first still talks to the host.
  std::string got;
  host.OnDataArrival = [&](std::size_t) { got = host.Take(100); };
  ASSERT_TRUE(first.Send("STILL HERE"));
  ASSERT_TRUE(WaitFor([&] { return got == "STILL HERE"; }));

  // Once it has gone, the next request is taken.
  first.Close();
  ASSERT_TRUE(WaitFor([&] { return !host.IsOpen(); }));
  TcpConnection third;
  ConnectClient(third);
  EXPECT_EQ(requests, 3);
}

TEST_F(SocketsTest, APeerThatGoesSilentIsTimedOut) {
  SetSocketTimeouts({0.05, 0.05});
  TcpConnection client;
  ConnectClient(client);

  // Half a message, then nothing: the host's connection closes instead of waiting for ever.
  bool hostClosed = false;
  host.OnDataArrival = [](std::size_t) {};  // needs 20 characters, leaves what came
  host.OnClose = [&] { hostClosed = true; };
  ASSERT_TRUE(client.Send("HALF A TAG"));
  ASSERT_TRUE(WaitFor([&] { return hostClosed; }));
  EXPECT_NE(host.LastError().find("in time"), std::string::npos) << host.LastError();

  // A peer that sends nothing at all, watched with an idle time-out.
  TcpConnection quiet;
  ConnectClient(quiet);
  bool quietClosed = false;
  quiet.OnClose = [&] { quietClosed = true; };
  quiet.SetIdleTimeout(0.05);
  ASSERT_TRUE(WaitFor([&] { return quietClosed; }));

  // Nobody listening: the connect ends in a close event with the reason.
  listener.Close();
  TcpConnection nobody;
  bool failed = false;
  nobody.OnClose = [&] { failed = true; };
  nobody.Connect("127.0.0.1", 1);  // a port nobody listens on
  ASSERT_TRUE(WaitFor([&] { return failed; }));
  EXPECT_FALSE(nobody.LastError().empty());
}

TEST(LocalAddressTest, IsAnIpv4Address) {
  const std::string address = LocalAddress();
  EXPECT_EQ(std::count(address.begin(), address.end(), '.'), 3) << address;
}

}  // namespace
}  // namespace zentor::platform
