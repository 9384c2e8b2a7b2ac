/*
 * Wraps Qt's sockets as buffered connections and a listener that report through their owners'
 * handlers. Whether dialled by Connect or taken over by Accept, a socket passes through Use, which
 * wires its signals; arriving bytes then move into the buffer, where Peek and Take find them.
 * Socket failures and the three timers end in Lost, which closes the connection and then raises
 * OnClose, while Close raises no event. The listener offers one incoming socket at a time, and the
 * handler has to call Accept during OnConnectionRequest or the socket is dropped.
 */
#include "platform/sockets.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/platform_internal.h"

namespace zentor::platform {
namespace {

// Shared by all connections and read when a timer is started, so a change leaves running timers
// alone.
SocketTimeouts g_timeouts;
std::string g_listenAddress;

int Milliseconds(double seconds) {
  return seconds > 0 ? static_cast<int>(seconds * 1000 + 0.5) : 0;
}

// Lets go of a socket we are done with: what was sent still goes out, then it closes and is
// deleted; a peer that never lets it close cannot keep it for long.
void Release(QTcpSocket* socket) {
  if (socket == nullptr) return;
  // Cuts off the old owner's handlers first, so none of them runs for a socket it no longer holds.
  socket->disconnect();
  if (socket->state() == QAbstractSocket::ConnectedState) {
    // Connected before disconnectFromHost(), which can emit the signal at once when no data is
    // waiting to go out.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, [socket] { socket->abort(), socket->deleteLater(); });
    socket->disconnectFromHost();
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

}  // namespace

struct TcpConnection::Impl {
  TcpConnection* owner = nullptr;
  QTcpSocket* socket = nullptr;
  State state = State::Closed;
  std::string buffer;
  std::string error;
  double idleSeconds = 0;
  QTimer connectTimer;
  QTimer readTimer;
  QTimer idleTimer;

  explicit Impl(TcpConnection* o) : owner(o) {
    for (QTimer* t : {&connectTimer, &readTimer, &idleTimer}) t->setSingleShot(true);
    QObject::connect(&connectTimer, &QTimer::timeout,
                     [this] { Lost("The connection could not be made in time."); });
    QObject::connect(&readTimer, &QTimer::timeout,
                     [this] { Lost("The rest of a message did not arrive in time."); });
    QObject::connect(&idleTimer, &QTimer::timeout,
                     [this] { Lost("Nothing arrived from the other side in time."); });
  }

  void Use(QTcpSocket* s, State newState) {
    Release(socket);
    socket = s;
    state = newState;
    buffer.clear();
    error.clear();
    QObject::connect(s, &QAbstractSocket::connected, s, [this] { Connected(); });
    QObject::connect(s, &QIODevice::readyRead, s, [this] { Arrived(); });
    QObject::connect(s, &QAbstractSocket::disconnected, s, [this] {
      // Takes in the last bytes before Lost gives up the socket; a closing message could otherwise
      // be missed.
      Arrived();
      Lost("The other side closed the connection.");
    });
    QObject::connect(s, &QAbstractSocket::errorOccurred, s, [this](QAbstractSocket::SocketError) {
      // Read before Arrived(), since the data handler may close the connection and leave no socket
      // to ask.
      const std::string why =
          socket != nullptr ? socket->errorString().toStdString() : "The connection failed.";
      Arrived();
      Lost(why);
    });
    RestartIdle();
  }

  void RestartIdle() {
    if (state == State::Connected && idleSeconds > 0) {
      idleTimer.start(Milliseconds(idleSeconds));
    } else {
      idleTimer.stop();
    }
  }

  void Connected() {
    connectTimer.stop();
    state = State::Connected;
    RestartIdle();
    Notify([](TcpConnection& c) {
      if (c.OnConnect) c.OnConnect();
    });
  }

  // Moves what the socket holds into our buffer; true when anything came.
  bool Drain() {
    if (socket == nullptr) return false;
    const QByteArray bytes = socket->readAll();
    buffer.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return !bytes.isEmpty();
  }

  void Arrived() {
    if (!Drain()) return;
    RestartIdle();
    Notify([](TcpConnection& c) {
      // The count is all that is buffered, not just the new bytes. The state is checked here
      // because a pause can delay this event until after the connection has closed.
      if (c.OnDataArrival && c.impl_->state != State::Closed) c.OnDataArrival(c.impl_->buffer.size());
      c.impl_->ArmReadTimer();
    });
  }

  // A message begun and left waiting must be finished before the time-out.
  void ArmReadTimer() {
    // Called after the data handler, so what is left counts as an unfinished message. If 60 of 100
    // bytes came, the wait starts; once the other 40 arrive and the handler takes everything, the
    // timer stops.
    if (state == State::Connected && !buffer.empty() && g_timeouts.readSeconds > 0) {
      readTimer.start(Milliseconds(g_timeouts.readSeconds));
    } else {
      readTimer.stop();
    }
  }

  void StopTimers() {
    connectTimer.stop();
    readTimer.stop();
    idleTimer.stop();
  }

  // The connection ended from the other side or by a time-out.
  void Lost(std::string why) {
    if (state == State::Closed) return;
    // Set first, so that a second signal or time-out finds the connection closed and returns. The
    // buffer is kept, and Take still works on it until the next Use.
    state = State::Closed;
    error = std::move(why);
    StopTimers();
    QTcpSocket* s = socket;
    socket = nullptr;
    if (s != nullptr) {
      s->disconnect();
      s->abort();
      s->deleteLater();
    }
    Notify([](TcpConnection& c) {
      if (c.OnClose) c.OnClose();
    });
  }

  // Runs an event handler of the owner, after the pause that is running, if any.
  void Notify(void (*event)(TcpConnection&)) {
    // The timer lives inside this object, so the pointer turns null when the connection is
    // destroyed and a delayed event is then dropped.
    QPointer<QObject> alive(&connectTimer);
    detail::AfterPause([alive, this, event] {
      if (alive) event(*owner);
    });
  }
};

TcpConnection::TcpConnection() : impl_(std::make_unique<Impl>(this)) {}

TcpConnection::~TcpConnection() {
  impl_->StopTimers();
  Release(impl_->socket);
}

void TcpConnection::Connect(const std::string& host, int port) {
  Close();
  auto* socket = new QTcpSocket();
  impl_->Use(socket, State::Connecting);
  if (g_timeouts.connectSeconds > 0) impl_->connectTimer.start(Milliseconds(g_timeouts.connectSeconds));
  socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

bool TcpConnection::Send(std::string_view text) {
  if (impl_->state != State::Connected || impl_->socket == nullptr) return false;
  // True means that the socket took the text for sending, not that it was delivered.
  return impl_->socket->write(text.data(), static_cast<qint64>(text.size())) ==
         static_cast<qint64>(text.size());
}

std::size_t TcpConnection::BytesAvailable() const {
  return impl_->buffer.size();
}

std::string TcpConnection::Peek(std::size_t count) const {
  return impl_->buffer.substr(0, count);
}

std::string TcpConnection::Take(std::size_t count) {
  std::string taken = impl_->buffer.substr(0, count);
  impl_->buffer.erase(0, taken.size());
  if (impl_->buffer.empty()) impl_->readTimer.stop();
  return taken;
}

void TcpConnection::Close() {
  impl_->StopTimers();
  impl_->state = State::Closed;
  Release(impl_->socket);
  impl_->socket = nullptr;
}

TcpConnection::State TcpConnection::GetState() const {
  return impl_->state;
}

std::string TcpConnection::RemoteAddress() const {
  if (impl_->socket == nullptr) return {};
  QHostAddress address = impl_->socket->peerAddress();
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  // A socket listening on both protocols reports an IPv4 peer as a mapped IPv6 address; this turns
  // it back into the plain form.
  if (mapped) address = QHostAddress(v4);
  return address.toString().toStdString();
}

const std::string& TcpConnection::LastError() const {
  return impl_->error;
}

void TcpConnection::SetIdleTimeout(double seconds) {
  impl_->idleSeconds = seconds;
  impl_->RestartIdle();
}

struct TcpListener::Impl {
  TcpListener* owner = nullptr;
  QTcpServer server;
  QTcpSocket* pending = nullptr;

  explicit Impl(TcpListener* o) : owner(o) {
    QObject::connect(&server, &QTcpServer::newConnection, [this] { Requests(); });
  }

  void Requests() {
    QPointer<QTcpServer> alive(&server);
    detail::AfterPause([alive, this] {
      if (!alive) return;
      while (server.hasPendingConnections()) {
        pending = server.nextPendingConnection();
        if (pending == nullptr) break;
        // The server is the parent of its sockets and would delete them with itself; an accepted
        // one has to outlive the listener.
        pending->setParent(nullptr);
        if (owner->OnConnectionRequest) owner->OnConnectionRequest();
        // The handler may have destroyed the listener, and then pending must not be touched. After
        // a successful Accept pending is null and Refuse does nothing.
        if (!alive) return;
        Refuse();
      }
    });
  }

  void Refuse() {
    if (pending == nullptr) return;
    pending->disconnect();
    pending->abort();
    pending->deleteLater();
    pending = nullptr;
  }
};

TcpListener::TcpListener() : impl_(std::make_unique<Impl>(this)) {}

TcpListener::~TcpListener() {
  impl_->Refuse();
}

bool TcpListener::Listen(int port) {
  Close();
  const QHostAddress address = g_listenAddress.empty()
                                   ? QHostAddress(QHostAddress::Any)
                                   : QHostAddress(QString::fromStdString(g_listenAddress));
  return impl_->server.listen(address, static_cast<quint16>(port));
}

bool TcpListener::IsListening() const {
  return impl_->server.isListening();
}

int TcpListener::Port() const {
  return impl_->server.serverPort();
}

bool TcpListener::Accept(TcpConnection& into) {
  if (impl_->pending == nullptr) return false;
  if (into.IsOpen()) {
    impl_->Refuse();
    return false;
  }
  QTcpSocket* socket = impl_->pending;
  // Cleared so that the Refuse after the request handler leaves the accepted socket alone.
  impl_->pending = nullptr;
  into.impl_->Use(socket, TcpConnection::State::Connected);
  // What came before the connection was ours counts as arrived now.
  if (socket->bytesAvailable() > 0) {
    // Qt does not repeat its signal for bytes already received. Waiting for the event loop lets
    // the caller of Accept finish before OnDataArrival is raised.
    QTimer::singleShot(0, socket, [impl = into.impl_.get()] { impl->Arrived(); });
  }
  return true;
}

void TcpListener::Refuse() {
  impl_->Refuse();
}

void TcpListener::Close() {
  impl_->server.close();
}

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
  // With several network interfaces the first IPv4 address listed wins; loopback is the answer
  // when there is no other.
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      return address.toString().toStdString();
    }
  }
  return "127.0.0.1";
}

}  // namespace zentor::platform
