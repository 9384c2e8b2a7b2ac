#include "platform/sockets.h"

namespace zentor::platform {
namespace {
SocketTimeouts g_timeouts;
std::string g_listenAddress;
}  // namespace

struct TcpConnection::Impl {
  std::string error = "Sockets are not available yet.";
};

TcpConnection::TcpConnection() : impl_(std::make_unique<Impl>()) {}
TcpConnection::~TcpConnection() = default;
void TcpConnection::Connect(const std::string&, int) {
  if (OnClose) OnClose();
}
bool TcpConnection::Send(std::string_view) {
  return false;
}
std::size_t TcpConnection::BytesAvailable() const {
  return 0;
}
std::string TcpConnection::Peek(std::size_t) const {
  return {};
}
std::string TcpConnection::Take(std::size_t) {
  return {};
}
void TcpConnection::Close() {}
TcpConnection::State TcpConnection::GetState() const {
  return State::Closed;
}
std::string TcpConnection::RemoteAddress() const {
  return {};
}
const std::string& TcpConnection::LastError() const {
  return impl_->error;
}
void TcpConnection::SetIdleTimeout(double) {}

struct TcpListener::Impl {};
TcpListener::TcpListener() : impl_(std::make_unique<Impl>()) {}
TcpListener::~TcpListener() = default;
bool TcpListener::Listen(int) {
  return false;
}
bool TcpListener::IsListening() const {
  return false;
}
int TcpListener::Port() const {
  return 0;
}
bool TcpListener::Accept(TcpConnection&) {
  return false;
}
void TcpListener::Refuse() {}
void TcpListener::Close() {}

void SetSocketTimeouts(const SocketTimeouts& timeouts) {
  g_timeouts = timeouts;
}
const SocketTimeouts& CurrentSocketTimeouts() {
  return g_timeouts;
}
void SetListenAddress(const std::string& address) {
  g_listenAddress = address;
}
const std::string& ListenAddress() {
  return g_listenAddress;
}
std::string LocalAddress() {
  return "127.0.0.1";
}

}  // namespace zentor::platform
