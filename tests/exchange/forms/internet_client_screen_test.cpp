// The game screen of an internet client partway through a game: the host's set-up, statistics,
// scoreboard and play box arrive, and the screen shows the host's game with the client to call.
#include <gtest/gtest.h>

#include <string>

#include "exchange/internet_session.h"
#include "exchange/net_fuzz.h"
#include "exchange/net_messages.h"
#include "exchange/net_setup.h"
#include "game/forms/game_screen_fixture.h"

namespace zentor::testing_game {
namespace {

using namespace net;

class InternetClientScreenTest : public GameScreenTest {
 protected:
  void TearDown() override {
    InstallNet(nullptr);
    GameScreenTest::TearDown();
  }
};

TEST_F(InternetClientScreenTest, TheClientsScreenShowsTheHostsGameMidway) {
  // The host's game, some snaps in, with the visitor (the client's side) to call its offence.
  SetUpShownGame("H", "C", 61);
  GAMEFORM& form = Screen();
  form.Show();
  const auto visitor_calls = [] {
    const auto& g = State().game;
    return g.PlayNumber >= 10 && g.PlayPhase == "OFFENSE" && g.OffenseTeam == 1;
  };
  ASSERT_TRUE(CallUntil(form, visitor_calls));
  form.Hide();
  LeagueState& s = State();
  s.net.NetLocalSide = 1, s.net.NetRemoteSide = 2;
  const std::string setup = BuildGameSetup();
  const std::string news = BuildStats() + BuildScoreboard() + BuildPlayBox();
  const long score1 = s.game.Score[1], score2 = s.game.Score[2], clock = s.game.GameClock;

  // The client's copy knows nothing of the game until the set-up arrives.
  net_fuzz::ClientCopy();
  InternetSession client;
  net_fuzz::CaptureLink link;
  InstallNet(&client);
  client.AttachClient(&link);
  client.Receive(BareMessage(CallAcceptedTag));
  client.Receive(setup);
  ASSERT_EQ(link.sent.back(), BareMessage(ClientReadyTag));
  form.Show();
  client.Receive(news);
  ASSERT_FALSE(link.closed);
  EXPECT_EQ(s.game.Score[1], score1);
  EXPECT_EQ(s.game.Score[2], score2);
  EXPECT_EQ(s.game.GameClock, clock);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.net.NetLocalCalls, "Y");
  EXPECT_GT(form.List1.ListCount(), 0);
  TakePicture(form, "internet-client");
  form.Hide();
  s.net = NetState{};
}

}  // namespace
}  // namespace zentor::testing_game
