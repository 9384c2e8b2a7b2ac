// TCP for internet games, live scores and address updates: a listener that takes connection
// requests on a port, and connections that connect, send text, and let their owner peek at and
// take received text by length. Events run on the user-interface thread, between handlers or
// inside a modal dialog, never during a pause (they wait until it ends).
//
// Safety: a connection request taken into a connection that is still open is refused, never
// allowed to replace it. A connect that does not complete, and received text left waiting
// (a message begun but not finished) with nothing more arriving, time out and close the
// connection, so a silent peer never holds the program. The listening address is a setting:
// all interfaces by default (listening happens only once the user turns internet play on);
// tests use 127.0.0.1. Text is record text (bytes), sent as it stands.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zentor::platform {

class TcpListener;

class TcpConnection {
 public:
  enum class State { Closed, Connecting, Connected };

  TcpConnection();
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // Events. OnClose follows the peer closing, a lost connection, a time-out and a connect that
  // failed (LastError says why); not a Close() of our own.
  std::function<void()> OnConnect;
  std::function<void(std::size_t bytesWaiting)> OnDataArrival;
  std::function<void()> OnClose;

  // Starts connecting (a Connected or Connecting connection is closed first); OnConnect or
  // OnClose follows.
  void Connect(const std::string& host, int port);
  // Sends the whole text; false when not connected.
  bool Send(std::string_view text);
  // Received text not yet taken.
  std::size_t BytesAvailable() const;
  // The first `count` characters waiting (all when fewer), leaving them in place.
  std::string Peek(std::size_t count = std::string::npos) const;
  // Removes and returns the first `count` characters waiting (all when fewer).
  std::string Take(std::size_t count);
  void Close();

  State GetState() const;
  bool IsOpen() const { return GetState() != State::Closed; }
  std::string RemoteAddress() const;
  const std::string& LastError() const;

  // Closes the connection when nothing at all arrives for this long; 0 (the default) never.
  // For a peer that sends keep-alives.
  void SetIdleTimeout(double seconds);

 private:
  friend class TcpListener;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class TcpListener {
 public:
  TcpListener();
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // A peer asks to connect: the handler accepts it into a connection or refuses it. A request
  // the handler leaves alone is refused.
  std::function<void()> OnConnectionRequest;

  // Listens on the port at the listening address; false when the port cannot be had. Port 0
  // takes a free one (tests); Port() tells which.
  bool Listen(int port);
  bool IsListening() const;
  int Port() const;
  // Takes the waiting request into `into`. Refused (and false) when `into` is still open or no
  // request waits.
  bool Accept(TcpConnection& into);
  void Refuse();
  // Stops listening; connections already accepted stay.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Time-outs of every connection, in seconds.
struct SocketTimeouts {
  double connectSeconds = 20;
  double readSeconds = 30;  // received text left waiting, with nothing more arriving
};
void SetSocketTimeouts(const SocketTimeouts& timeouts);
const SocketTimeouts& CurrentSocketTimeouts();

// The address listeners bind to; empty = all interfaces.
void SetListenAddress(const std::string& address);
const std::string& ListenAddress();

// This computer's address on its network (the first IPv4 address that is not the loopback),
// or "127.0.0.1" when it has none.
std::string LocalAddress();

}  // namespace zentor::platform
