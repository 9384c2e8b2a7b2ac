// Random, cut-short and bit-flipped messages of every tag sent to one end of an internet game
// (the host or the client of a game in the fixture league): each is taken or ends the
// connection, and nothing crashes or hangs. Shared by the tests and the benchmark.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "exchange/internet_session.h"
#include "exchange/net_messages.h"
#include "exchange/net_setup.h"
#include "game/game_screen_services.h"
#include "game/league_game.h"
#include "model/league_state.h"

namespace zentor::net_fuzz {

// Keeps what the session sends.
class CaptureLink : public NetLink {
 public:
  bool Send(std::string_view text) override {
    if (closed) return false;
    sent.emplace_back(text);
    return true;
  }
  void Close() override { closed = true; }
  std::vector<std::string> sent;
  bool closed = false;
};

// The state of a copy that has not started a game: what a client has before the set-up.
inline void ClientCopy() {
  LeagueState& s = State();
  s.game.GameInProgress = "N";
  s.net = NetState{};
  s.play.GameOver = "N";
}

// The game screen of the fuzzing: saving the game on each ended connection is what the tests of
// the session check; here it would only write the same files thousands of times.
class NoSaveScreen : public HeadlessGameScreen {
 public:
  void SaveGameAndBoxScore() override { ++saves; }
  long saves = 0;
};

// Sends `messages` fuzzed messages to a fresh end of a game between teams 1 and 17 of the open
// fixture league; returns how many times the connection was ended.
inline long FuzzMessages(net::NetEnd end, long messages, unsigned seed) {
  using namespace net;
  std::mt19937 rng(seed);
  NoSaveScreen screen;
  InstallGameScreen(&screen);
  const std::vector<std::string> tags = {std::string(IdentityRequestTag),
                                         std::string(CallAcceptedTag),
                                         std::string(GameSetupTag),
                                         std::string(PlayBoxTag),
                                         std::string(PlayByPlayTag),
                                         std::string(StatsTag),
                                         std::string(ScoreboardTag),
                                         std::string(SpecialResultTag),
                                         std::string(RefereeTag),
                                         std::string(RefereeDecisionTag),
                                         std::string(ClockStateTag),
                                         std::string(CoinTossTag),
                                         std::string(ChallengeTag),
                                         std::string(ChallengeResultTag),
                                         std::string(LineupTag),
                                         std::string(ChatTag),
                                         std::string(IdentityTag),
                                         std::string(TimeoutTag),
                                         "OFFENSE",
                                         "DEFENSE",
                                         "PUNT",
                                         "KICKOFF",
                                         "EXTRAPOINT",
                                         std::string(ClockChoiceTag),
                                         std::string(KickChoiceTag),
                                         std::string(ChallengeTakenTag),
                                         std::string(ClientReadyTag),
                                         std::string(ClockCloseTag),
                                         std::string(GameDoneTag),
                                         std::string(CoinTossDoneTag)};
  testing_game::SetUpGame(1, 17, "H", "C");
  State().net.NetLocalSide = 1, State().net.NetRemoteSide = 2;
  const std::string setup = BuildGameSetup();
  long ended = 0;
  long sent = 0;
  while (sent < messages) {
    InternetSession session;
    CaptureLink link;
    InstallNet(&session);
    if (end == NetEnd::Host) {
      if (State().game.GameInProgress != "Y" || State().play.GameOver == "Y")
        testing_game::SetUpGame(1, 17, "H", "C");
      session.AttachHost(&link);
      session.Receive(BuildIdentity("x"));
      session.AcceptCall();
      session.StartHostedGame(1);
      State().game.CoachTypes[2] = "C";
      session.Receive(BareMessage(ClientReadyTag));
    } else {
      ClientCopy();
      session.AttachClient(&link);
      session.Receive(BareMessage(CallAcceptedTag));
      session.Receive(setup);
    }
    // The handshake counts as one message, so a copy that can no longer start a game still ends.
    ++sent;
    while (!link.closed && sent < messages) {
      const std::string& tag = tags[rng() % tags.size()];
      const std::size_t length = std::max<std::size_t>(MessageLength(tag, end), 20);
      std::string m = TagField(tag);
      while (m.size() < length) m += static_cast<char>(rng() % 4 == 0 ? rng() % 256 : "0123 AXY"[rng() % 8]);
      if (rng() % 4 == 0) m.resize(rng() % m.size());
      if (rng() % 8 == 0 && !m.empty()) m[rng() % m.size()] = static_cast<char>(rng() % 256);
      session.Receive(m);
      ++sent;
    }
    if (link.closed) ++ended;
    InstallNet(nullptr);
  }
  InstallGameScreen(nullptr);
  return ended;
}

}  // namespace zentor::net_fuzz
