// One end of an internet game over one connection: the host (runs the game) or the client
// (mirrors it and sends its calls). The session builds every message from the league state,
// takes received input apart, checks each message whole (tag, length, every field's range and
// whose turn it is) before it touches the game, and acts on it. A message that does not fit
// ends the connection with a clear reason; the host saves its game as it stood.
#pragma once

#include <string>
#include <string_view>

#include "exchange/net_framing.h"
#include "exchange/net_services.h"

namespace zentor {

// The connection the session sends on; the windows give it the TCP connection, tests their own.
class NetLink {
 public:
  virtual ~NetLink() = default;
  virtual bool Send(std::string_view text) = 0;
  virtual void Close() = 0;
};

// What the session asks of the windows; the defaults do nothing (tests, unseen games).
enum class NetEvent {
  CallerIdentified,  // host: the caller's screen name (text) is known
  CallAccepted,      // client: the host accepted the call
  CallDeclined,      // client: the host declined it
  GameSetUp,         // client: the set-up is applied, the game screen should show
  ClientReady,       // host: the client applied the set-up
  TurnChanged,       // either: NetLocalCalls changed, the turn light follows
  PlayBox,           // client: a play box was applied
  PlayByPlay,        // client: a play-by-play was applied, the play should show
  Referee,           // client: a penalty ruling to show (modal)
  RefereeAnswered,   // the peer answered the penalty (text "A" accept, "D" decline)
  ClockState,        // client: the clock-management dialog to show (modal)
  ClockClose,        // client: hide the clock dialog
  ClockCancel,       // either: the peer finished the clock dialog
  ClockChoice,       // host: the client's clock choice (text)
  ClockReply,        // host: the client answered the clock dialog
  CoinToss,          // client: show the coin-toss dialog (modal)
  CoinTossDone,      // either: hide the coin-toss dialog
  Challenge,         // client: show the challenge dialog with the question (text)
  ChallengeTaken,    // host: the client challenged; the review was drawn
  ChallengeCancel,   // host: the client let the ruling stand
  ChallengeResult,   // client: the ruling's text
  ChallengeClear,    // client: hide the challenge dialog
  GameDone,          // client: the game is over
  Chat,              // either: a chat line (text) arrived
  CallDialog,        // host: the internet-call dialog should show (modal)
  Disconnected,      // either: the connection ended; text says why
  LiveScore,         // a live score line (text, 160 characters) to send to the league members
};

class InternetUi {
 public:
  virtual ~InternetUi() = default;
  virtual void OnNetEvent(NetEvent /*event*/, const std::string& /*text*/) {}
};

// The texts of a lost connection.
inline constexpr const char* kPeerClosedText = "The other computer closed the connection.";
inline constexpr const char* kGameSavedText = "The game was saved as it stood; it can be resumed later.";

class InternetSession : public HeadlessNet {
 public:
  explicit InternetSession(InternetUi* ui = nullptr);
  ~InternetSession() override;

  void SetUi(InternetUi* ui) { ui_ = ui; }
  // The host's accepted connection, or the client's connected one; sends IDENTIFY on the host.
  void AttachHost(NetLink* link);
  void AttachClient(NetLink* link);
  bool Attached() const { return link_ != nullptr; }
  net::NetEnd End() const { return end_; }
  const std::string& CallerName() const { return caller_; }

  // Input taken from the connection: kept and handled message by message.
  void Receive(std::string_view bytes);
  // Handles what is waiting (a challenge held while a play was showing).
  void Pump();
  // The connection ended from the other side (closed, lost or timed out).
  void PeerClosed(const std::string& reason);
  // Ends the connection from this side without a reason shown.
  void Disconnect();

  // --- the host window ---
  void AcceptCall();
  void DeclineCall();
  // The internet-call dialog: the client coaches `client_side`, and the set-up goes out; or the
  // game goes on without a peer.
  void StartHostedGame(long client_side);
  void DeclineHostedGame();

  // --- operations the windows call ---
  void IntSendClientReady();
  void IntSendChat(const std::string& line);

  // --- the core's operations ---
  void IntSetCallTurn() override;
  void IntSendPlaybox() override;
  void IntSendOffenseCall() override;
  void IntSendDefenseCall() override;
  void IntSendSpecialCall() override;
  void IntSendPlayByPlay() override;
  void IntSendStats() override;
  void IntSendScoreboard() override;
  void IntSendClockState() override;
  void IntSendGameMessage() override;
  void IntSendGameDone() override;
  void IntSendLineup() override;
  void IntSendReferee() override;
  void IntSendRefereeReply() override;
  void IntSendSpecialResult(const std::array<SpecialParticipant, 5>& participants) override;
  void HostSend(const std::string& message) override;
  void SendLiveUpdates() override;
  void ShowInternetCallDialog() override;
  void IntSendTimeout() override;
  void IntSendPlayBoxRequest() override;
  void IntSendClockOpen() override;
  void IntSendClockCancel() override;
  void IntSendClockClose() override;
  void IntSendClockChoice() override;
  void IntSendTossChoice(TossChoice choice) override;
  void IntSendTossDone() override;
  void IntSendChallenge(const std::string& question) override;
  void IntSendChallengeTaken() override;
  void IntSendChallengeCancel() override;
  void IntSendChallengeResult(const std::string& text) override;
  void IntSendChallengeClear() override;

 private:
  bool Host() const;
  bool Client() const;
  bool Send(const std::string& message);
  void ReleasePlayBox();
  void Event(NetEvent event, const std::string& text = {});
  void Handle(const std::string& tag, std::string_view message);
  void HandleAtHost(const std::string& tag, std::string_view message);
  void HandleAtClient(const std::string& tag, std::string_view message);
  void HostCall(const std::string& tag, std::string_view message);
  void HostSpecialCall(std::string_view message);
  void ClientPlayBox(std::string_view message);
  // Ends the connection because of what the peer sent or failed to send.
  void Fail(const std::string& reason);
  void Reset();

  InternetUi* ui_;
  NetLink* link_ = nullptr;
  net::NetEnd end_ = net::NetEnd::Host;
  std::string buffer_;
  std::string caller_;
  int depth_ = 0;
  bool accepted_ = false;
  bool setup_sent_ = false;
  // The host's play box waiting for the snap loop, and the last one the client was sent.
  std::string held_box_, last_box_;
  // What the host has asked of the client and may answer once.
  bool toss_open_ = false, challenge_open_ = false, referee_open_ = false, clock_open_ = false;
};

}  // namespace zentor
