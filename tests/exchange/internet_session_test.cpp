// One end of an internet game against a scripted or real peer: the call is made and accepted,
// the set-up goes over, and whatever a peer sends out of turn or out of shape ends the
// connection cleanly (the host's game saved) without touching the game.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "coach/human_call.h"
#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "exchange/internet_session.h"
#include "exchange/net_fuzz.h"
#include "exchange/net_messages.h"
#include "exchange/net_setup.h"
#include "game/league_game.h"
#include "model/league_state.h"

#ifndef ZENTOR_NET_WAIT
#define ZENTOR_NET_WAIT 120
#endif

namespace zentor {
namespace {

using namespace net;
using net_fuzz::CaptureLink;
using net_fuzz::ClientCopy;

class EventLog : public InternetUi {
 public:
  void OnNetEvent(NetEvent event, const std::string& text) override {
    events.push_back(event);
    if (event == NetEvent::Disconnected) reason = text;
  }
  bool Saw(NetEvent e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
  std::vector<NetEvent> events;
  std::string reason;
};

class InternetSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixture::FixtureLeague("internet_session");
    testing_game::OpenFixtureLeague(folder_);
    testing_game::SetUpGame(1, 17, "H", "C");
    State().settings.PrefsRec.MyScreenName = "Client Coach";
  }
  void TearDown() override {
    InstallNet(nullptr);
    ResetLeagueState();
  }
  // A host whose client (coaching the visitor) has applied the set-up, waiting for the client.
  void HostWithClient(InternetSession& host, CaptureLink& link) {
    InstallNet(&host);
    host.AttachHost(&link);
    host.Receive(BuildIdentity("Client Coach"));
    host.AcceptCall();
    host.StartHostedGame(1);
    State().game.CoachTypes[2] = "C";
    host.Receive(BareMessage(ClientReadyTag));
  }
  std::filesystem::path folder_;
};

TEST_F(InternetSessionTest, CallIsMadeAcceptedAndSetUp) {
  EventLog host_ui;
  InternetSession host(&host_ui);
  CaptureLink link;
  host.AttachHost(&link);
  ASSERT_EQ(link.sent.size(), 1u);
  EXPECT_EQ(link.sent[0], TagField(IdentityRequestTag));
  host.Receive(BuildIdentity("Client Coach").substr(0, 30));  // split across reads
  EXPECT_FALSE(host_ui.Saw(NetEvent::CallerIdentified));
  host.Receive(BuildIdentity("Client Coach").substr(30));
  EXPECT_EQ(host.CallerName(), "Client Coach");
  host.AcceptCall();
  EXPECT_EQ(State().net.NetGameFlag, "Y");
  host.StartHostedGame(2);  // "Coach Home": the client coaches side 2
  EXPECT_EQ(State().net.NetLocalSide, 2);
  EXPECT_EQ(State().net.NetRemoteSide, 1);
  ASSERT_EQ(link.sent.back().size(), kGameSetupLength);
  host.Receive(BareMessage(ClientReadyTag));
  EXPECT_EQ(State().net.NetGameLive, "Y");
  EXPECT_FALSE(link.closed);
}

TEST_F(InternetSessionTest, WhatAPeerMayNotSendEndsTheConnection) {
  struct Case {
    const char* why;
    std::string message;
  };
  LeagueState& s = State();
  s.game.TimeoutsLeft[1] = 0;
  const Case cases[] = {
      {"an unknown tag", TagField("WHATEVER") + std::string(60, 'x')},
      {"a message meant for the client", BareMessage(GameDoneTag)},
      {"a time-out with none left", BareMessage(TimeoutTag)},
      {"a challenge never offered", BareMessage(ChallengeTakenTag)},
      {"a coin-toss choice with no toss", BareMessage(KickChoiceTag)},
      {"a penalty answer with no penalty", BuildRefereeDecision("A")},
      {"a second ready", BareMessage(ClientReadyTag)},
      {"a defensive call while the host waits for the offense",
       [] {
         State().game.PlayPhase = "DEFENSE";
         std::string m = BuildDefenseCall();
         State().game.PlayPhase = "OFFENSE";
         return m;
       }()},
  };
  for (const Case& c : cases) {
    testing_game::SetUpGame(1, 17, "H", "C");
    s.game.TimeoutsLeft[1] = 0;
    EventLog ui;
    InternetSession host(&ui);
    CaptureLink link;
    HostWithClient(host, link);
    s.game.PlayPhase = "OFFENSE";
    s.game.OffenseTeam = 2, s.game.DefenseTeam = 1;  // the host's side has the ball
    const long clock = s.game.GameClock;
    host.Receive(c.message);
    EXPECT_TRUE(link.closed) << c.why;
    EXPECT_TRUE(ui.Saw(NetEvent::Disconnected)) << c.why;
    EXPECT_NE(ui.reason.find("saved"), std::string::npos) << c.why << ": " << ui.reason;
    EXPECT_EQ(s.net.NetGameFlag, "N") << c.why;
    EXPECT_EQ(s.game.GameClock, clock) << c.why;
    InstallNet(nullptr);
  }
}

TEST_F(InternetSessionTest, ClientRefusesASetUpDuringAGame) {
  const std::string setup = [] {
    State().net.NetLocalSide = 1, State().net.NetRemoteSide = 2;
    return BuildGameSetup();
  }();
  ClientCopy();
  EventLog ui;
  InternetSession client(&ui);
  CaptureLink link;
  client.AttachClient(&link);
  client.Receive(BareMessage(IdentityRequestTag) + " " + BareMessage(CallAcceptedTag));
  EXPECT_EQ(link.sent.front(), BuildIdentity("Client Coach"));
  EXPECT_EQ(State().net.InternetClient, "Y");
  client.Receive(setup);
  EXPECT_TRUE(ui.Saw(NetEvent::GameSetUp));
  EXPECT_EQ(link.sent.back(), BareMessage(ClientReadyTag));
  client.Receive(setup);
  EXPECT_TRUE(link.closed);
  EXPECT_NE(ui.reason.find("set-up arrived during a game"), std::string::npos);
}

TEST_F(InternetSessionTest, ClientTimeOutIsChargedToTheClientsSide) {
  EventLog ui;
  InternetSession host(&ui);
  CaptureLink link;
  HostWithClient(host, link);
  LeagueState& s = State();
  s.game.TimeoutsLeft[1] = 3, s.game.TimeoutsLeft[2] = 3;
  s.game.PlayPhase = "OFFENSE";
  host.Receive(BareMessage(TimeoutTag));
  EXPECT_FALSE(link.closed) << ui.reason;
  EXPECT_EQ(s.game.TimeoutsLeft[1], 2);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
}

TEST_F(InternetSessionTest, TheClientIsAskedEachCallOnce) {
  EventLog ui;
  InternetSession host(&ui);
  CaptureLink link;
  HostWithClient(host, link);
  LeagueState& s = State();
  const auto boxes = [&link] {
    return std::count_if(link.sent.begin(), link.sent.end(),
                         [](const std::string& m) { return m.rfind(TagField(PlayBoxTag), 0) == 0; });
  };
  // The host waits for the client's defence; its snap loop sends the box and sets the turn.
  s.game.PlayPhase = "DEFENSE";
  s.game.OffenseTeam = 2, s.game.DefenseTeam = 1;
  host.IntSendPlaybox();
  EXPECT_EQ(boxes(), 0);
  host.IntSetCallTurn();
  EXPECT_EQ(boxes(), 1);
  EXPECT_EQ(s.net.NetLocalCalls, "N");
  // The same question again is not news to the client.
  host.IntSendPlaybox();
  host.IntSetCallTurn();
  EXPECT_EQ(boxes(), 1);
  // The game clock's box from the middle of the play, which then moves the game on: never sent.
  host.IntSendPlaybox();
  s.game.PlayPhase = "OFFENSE";
  s.game.OffenseTeam = 1, s.game.DefenseTeam = 2;
  host.IntSetCallTurn();
  EXPECT_EQ(boxes(), 1);
  // The next question goes out; a box asked for goes out as it stands.
  host.IntSendPlaybox();
  host.IntSetCallTurn();
  EXPECT_EQ(boxes(), 2);
  host.Receive(BareMessage(PlayBoxRequestTag));
  EXPECT_EQ(boxes(), 3);
  EXPECT_FALSE(link.closed) << ui.reason;
  // Nothing after the game.
  s.play.GameOver = "Y";
  host.IntSendPlaybox();
  host.IntSetCallTurn();
  host.Receive(BareMessage(PlayBoxRequestTag));
  EXPECT_EQ(boxes(), 3);
}

TEST_F(InternetSessionTest, AGameEndingOnItsLastTryStillSendsTheFinalScore) {
  EventLog ui;
  InternetSession host(&ui);
  CaptureLink link;
  HostWithClient(host, link);
  LeagueState& s = State();
  s.game.Score[1] = 20, s.game.Score[2] = 21;
  s.play.GameOver = "Y";
  const std::size_t before = link.sent.size();
  host.IntSendScoreboard();  // nothing once the game is over...
  host.IntSendGameDone();    // ...but the end of the game carries the last score
  ASSERT_EQ(link.sent.size(), before + 2);
  EXPECT_EQ(link.sent.back(), BareMessage(GameDoneTag));
  const std::string board = link.sent[link.sent.size() - 2];
  ASSERT_EQ(board.rfind(TagField(ScoreboardTag), 0), 0u);
  s.game.Score[1] = s.game.Score[2] = 0;
  ApplyScoreboard(board);
  EXPECT_EQ(s.game.Score[1], 20);
  EXPECT_EQ(s.game.Score[2], 21);
}

TEST_F(InternetSessionTest, FuzzedMessagesNeverCrashEitherEnd) {
  // A few thousand here; the benchmark sends far more.
  EXPECT_GT(net_fuzz::FuzzMessages(NetEnd::Host, 1500, 7), 0);
  EXPECT_GT(net_fuzz::FuzzMessages(NetEnd::Client, 1500, 11), 0);
}

// --- two copies of the program on 127.0.0.1 ---

class SocketLink : public NetLink {
 public:
  explicit SocketLink(int fd) : fd_(fd) {}
  ~SocketLink() override { Close(); }
  bool Send(std::string_view text) override {
    while (!text.empty() && fd_ >= 0) {
      const ssize_t n = ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
    return fd_ >= 0;
  }
  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Waits up to `ms` for input and hands it to the session; false once the connection is gone.
  bool Pump(InternetSession& session, int ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return true;
    char buf[65536];
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) {
      session.PeerClosed("");
      return false;
    }
    session.Receive(std::string_view(buf, static_cast<std::size_t>(n)));
    return fd_ >= 0;
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The client's coach: when a play box has shown it is to call, the first call the phase takes.
class ScriptedClient : public InternetUi {
 public:
  void OnNetEvent(NetEvent event, const std::string& text) override {
    if (event == NetEvent::PlayBox) box_shown = true;
    if (event == NetEvent::Disconnected) reason = text;
  }
  bool box_shown = false;
  std::string reason;
};

void ClientCalls(ScriptedClient& coach) {
  LeagueState& s = State();
  if (!coach.box_shown) return;
  coach.box_shown = false;
  for (int tries = 0; tries < 30; ++tries) {
    const std::string phase = s.game.PlayPhase;
    if (phase.empty() || s.net.NetLocalCalls != "Y" || s.play.GameOver == "Y") return;
    s.call.CalledPlay = 1 + tries % 10;
    ApplyCalledPlay();
  }
}

TEST_F(InternetSessionTest, TwoCopiesPlayAWholeGameOverTcp) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t len = sizeof addr;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  int result_pipe[2];
  ASSERT_EQ(::pipe(result_pipe), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The client: its own copy of the program state from here on.
    ::close(listener);
    ClientCopy();
    State().settings.PrefsRec.MyScreenName = "Client Coach";
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(2);
    ScriptedClient coach;
    InternetSession client(&coach);
    SocketLink link(fd);
    InstallNet(&client);
    client.AttachClient(&link);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(ZENTOR_NET_WAIT);
    while (std::chrono::steady_clock::now() < end && link.Pump(client, 50)) ClientCalls(coach);
    const LeagueState& s = State();
    const std::string result = std::to_string(s.game.Score[1]) + " " + std::to_string(s.game.Score[2]) + " " +
                               std::to_string(s.game.PlayNumber) + " " + s.play.GameOver + " " + coach.reason;
    (void)!::write(result_pipe[1], result.data(), result.size());
    ::_exit(0);
  }

  // The host.
  ::close(result_pipe[1]);
  const int fd = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(fd, 0);
  // One connection at a time: a second caller finds nobody listening once the game is on.
  ::close(listener);
  EventLog ui;
  InternetSession host(&ui);
  SocketLink link(fd);
  InstallNet(&host);
  host.AttachHost(&link);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ZENTOR_NET_WAIT);
  while (host.CallerName().empty() && std::chrono::steady_clock::now() < deadline) link.Pump(host, 50);
  ASSERT_EQ(host.CallerName(), "Client Coach");
  host.AcceptCall();
  LeagueState& s = State();
  // The toss as the game's set-up decides it: the side on offense receives the opening kickoff.
  if (s.game.OffenseTeam < 1) s.game.OffenseTeam = 1, s.game.DefenseTeam = 2;
  s.play.OpeningOffense = s.game.OffenseTeam;
  s.play.OpeningDefense = s.game.DefenseTeam;
  host.StartHostedGame(1);
  s.game.CoachTypes[2] = "C";
  while (s.net.NetGameLive != "Y" && std::chrono::steady_clock::now() < deadline) link.Pump(host, 50);
  ASSERT_EQ(s.net.NetGameLive, "Y");
  SetPlaybox();
  while (s.play.GameOver != "Y" && std::chrono::steady_clock::now() < deadline && link.Pump(host, 50)) {
  }
  EXPECT_EQ(s.play.GameOver, "Y") << ui.reason;
  const std::string expected = std::to_string(s.game.Score[1]) + " " + std::to_string(s.game.Score[2]);
  // Let the client take the last messages, then end the connection.
  for (int i = 0; i < 10; ++i) link.Pump(host, 20);
  host.Disconnect();
  char buf[128] = {};
  const ssize_t n = ::read(result_pipe[0], buf, sizeof buf - 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_GT(n, 0);
  const std::string client_result(buf, static_cast<std::size_t>(n));
  EXPECT_EQ(client_result.substr(0, expected.size() + 1), expected + " ") << client_result;
  EXPECT_NE(client_result.find(" Y"), std::string::npos) << client_result;
}

}  // namespace
}  // namespace zentor
