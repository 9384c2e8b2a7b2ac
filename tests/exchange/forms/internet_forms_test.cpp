// The internet windows on the fixture league: the host window takes a call on a local port and
// refuses a second caller, the client window lists the members with an address, the call
// dialog gives the client its side, and chat, settings and message windows work as a user
// drives them.
#include "exchange/forms/internet_forms.h"

#include <gtest/gtest.h>

#include "exchange/forms/net_test_support.h"
#include "exchange/net_framing.h"
#include "exchange/net_messages.h"
#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/sockets.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

using net_test::WaitFor;

// These tests use real sockets on the local machine and play the other end themselves, either with
// a bare connection that calls the host or with a scripted peer that the client calls. The first
// two follow the same opening from both sides: the host asks who is calling, the caller sends a
// screen name, and the host accepts. Data arrives only while events are processed, so each step
// that depends on the peer goes through WaitFor. The session, the ports and the league state are
// shared by the whole program, and TearDown therefore closes and restores them.
class InternetFormsTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_ = fixture::FixtureLeague("internet-forms");
    fixture::LoadFixtureTeams(folder_);
    LoadPreferences();
    platform::SetListenAddress("127.0.0.1");
    // Port 0 lets the system pick a free port, so a test can't collide with another program; the
    // host test asks ListeningPort which one it got.
    InternetGamePort() = 0;
    InstallInternetPlay();
    auto& book = State().tables.AddressBook[1];
    const struct {
      long k;
      const char* name;
      const char* address;
    } members[] = {{1, "Pat Morgan", "10.0.0.11"}, {2, "Lee Chen", ""}, {3, "Kim Novak", "192.168.1.20"}};
    for (const auto& m : members) {
      book.MemberInUse[m.k] = 1;
      book.MemberNames[m.k] = m.name;
      book.MemberAddresses[m.k] = m.address;
    }
    State().settings.PrefsRec.MyScreenName = "Commissioner";
  }
  void TearDown() override {
    // Connection and listener are closed before the network and the league state are taken away,
    // so nothing arrives from a peer in between.
    TheInternetPlay().Disconnect();
    TheInternetPlay().StopListening();
    TheForm<FbInternetHost>().Hide();
    InstallNet(nullptr);
    InternetGamePort() = kInternetGamePort;
    platform::SetListenAddress("");
    UiTest::TearDown();
    ResetLeagueState();
  }
  std::filesystem::path folder_;
};

TEST_F(InternetFormsTest, HostTakesOneCallAndRefusesASecond) {
  auto& host = TheForm<FbInternetHost>();
  host.Show();
  EXPECT_EQ(host.Caption(), "Host Internet Game Session");
  ASSERT_TRUE(TheInternetPlay().Listening());
  // Accept stays off until a caller has given a name; being connected is not enough.
  EXPECT_FALSE(host.AcceptCommand.Enabled());
  EXPECT_EQ(host.ScreenNameLabel.Caption(), "Your screen name: Commissioner");
  platform::Screenshot(host, "waiting");

  platform::TcpConnection caller;
  std::string received;
  // TCP keeps no message borders, so the bytes are gathered in one string and read by position: 0
  // to 19 is the identity request, 20 to 39 the acceptance, and the game set-up starts at 40.
  caller.OnDataArrival = [&](std::size_t) { received += caller.Take(caller.BytesAvailable()); };
  caller.Connect("127.0.0.1", TheInternetPlay().ListeningPort());
  ASSERT_TRUE(WaitFor([&] { return received.size() >= 20; }));
  EXPECT_EQ(received.substr(0, 20), net::TagField(net::IdentityRequestTag));
  caller.Send(net::BuildIdentity("Pat Morgan"));
  ASSERT_TRUE(WaitFor([&] { return host.AcceptCommand.Enabled(); }));
  EXPECT_NE(host.MessageLabel.Caption().find("Pat Morgan"), std::string::npos);
  platform::Screenshot(host, "call");

  // A second caller is refused; the first stays connected.
  platform::TcpConnection intruder;
  bool intruder_closed = false;
  intruder.OnClose = [&] { intruder_closed = true; };
  intruder.Connect("127.0.0.1", TheInternetPlay().ListeningPort());
  // The second caller learns of the refusal only by its connection being closed.
  ASSERT_TRUE(WaitFor([&] { return intruder_closed; }));
  EXPECT_TRUE(TheInternetPlay().Connected());

  tp::Click(host.AcceptCommand);
  EXPECT_FALSE(host.Visible());
  EXPECT_EQ(State().net.NetGameFlag, "Y");
  auto& menu = TheForm<MAINMENU>();
  EXPECT_EQ(menu.MessageLabel.Caption(), kConnectedText);
  EXPECT_TRUE(menu.InternetChat.Enabled());
  EXPECT_FALSE(menu.Ctl<platform::MenuItem>("HostGameSession").Enabled());
  EXPECT_FALSE(menu.Ctl<platform::MenuItem>("JoinGameSession").Enabled());
  EXPECT_TRUE(menu.PLAYGAME.Enabled()) << "the host plays its game from its own menus";
  EXPECT_FALSE(TheInternetPlay().Listening()) << "nobody is taken while a peer is connected";
  ASSERT_TRUE(WaitFor([&] { return received.size() >= 40; }));
  EXPECT_EQ(received.substr(20, 20), net::TagField(net::CallAcceptedTag));

  // The call dialog: "Coach Home" gives the client side 2 and sends the set-up.
  auto& call = TheForm<FBINTERNETCALL>();
  call.Show();
  EXPECT_NE(call.Command2.Caption().find("Coach Home"), std::string::npos);
  platform::Screenshot(call);
  tp::Click(call.Command2);
  EXPECT_EQ(State().net.NetLocalSide, 2);
  EXPECT_EQ(State().net.NetRemoteSide, 1);
  // The two tags before it take 40 bytes, so this length means the whole set-up has arrived and
  // not just its tag.
  ASSERT_TRUE(WaitFor([&] { return received.size() >= 40 + net::kGameSetupLength; }));
  EXPECT_EQ(received.substr(40, 20), net::TagField(net::GameSetupTag));

  // The caller goes away: the host learns it and says so.
  tp::AnswerMessage(MsgResult::Ok, "closed the connection");
  // The answer is queued first because the host's message comes up while WaitFor is processing
  // events.
  caller.Close();
  ASSERT_TRUE(WaitFor([&] { return State().net.NetGameFlag != "Y"; }));
  EXPECT_EQ(menu.MessageLabel.Caption(), "");
  EXPECT_FALSE(menu.InternetChat.Enabled());
  EXPECT_TRUE(menu.Ctl<platform::MenuItem>("HostGameSession").Enabled());
}

TEST_F(InternetFormsTest, AnAcceptedClientKeepsTheMainMenuLockedUntilTheHostGoesAway) {
  auto& menu = TheForm<MAINMENU>();
  menu.Show();
  State().settings.PrefsRec.MyScreenName = "Commissioner";  // the menu loaded the preferences
  // The peer plays the host and sends the identity request as soon as the client connects.
  net_test::ScriptedPeer host(std::string(net::TagField(net::IdentityRequestTag)));
  // The client calls the port held here, so it must be set to the peer's before Connect is
  // clicked.
  InternetGamePort() = host.Port();
  auto& client = TheForm<FbInternetClient>();
  client.Show();
  tp::TypeText(client.AddressText, "127.0.0.1");
  tp::Click(client.ConnectCommand);
  EXPECT_EQ(client.MessageLabel.Caption(), kConnectingText);
  EXPECT_FALSE(client.ConnectCommand.Enabled());
  // The link list is empty until the call comes in, so it is tested before its first entry is
  // read. The 45 bytes are the complete identity message compared below.
  ASSERT_TRUE(WaitFor([&] { return !host.Links().empty() && host.Links()[0]->received.size() >= 45; }));
  auto& link = *host.Links()[0];
  EXPECT_EQ(link.received.substr(0, 45), net::BuildIdentity("Commissioner"));
  link.connection.Send(net::TagField(net::CallAcceptedTag));
  ASSERT_TRUE(WaitFor([&] { return State().net.InternetClient == "Y"; }));
  EXPECT_FALSE(client.Visible());

  // True only when all five menus and all seven buttons are off. A false result therefore shows
  // that at least one came back, not that each of them did.
  const auto locked = [&] {
    bool all = true;
    for (auto* item : {&menu.PLAYGAME, &menu.ORGANIZE, &menu.SETUPMENU, &menu.REPORTS, &menu.UTILITIES})
      all = all && !item->Enabled();
    for (int b = 0; b < 7; ++b) all = all && !menu.LabelButtons[b]->Enabled();
    return all;
  };
  EXPECT_TRUE(locked());
  EXPECT_TRUE(menu.ExitLabel.Enabled());
  EXPECT_TRUE(menu.InternetTools.Enabled());
  EXPECT_TRUE(menu.InternetChat.Enabled());
  EXPECT_EQ(menu.MessageLabel.Caption(), kConnectedText);
  // Hiding and showing the menu activates it again, which must not switch its items back on.
  menu.Hide();
  menu.Show();
  EXPECT_TRUE(locked()) << "activation keeps the client's lock";
  platform::Screenshot(menu, "internet-client");

  // Queued before the close, since the client's message appears while the wait below runs.
  tp::AnswerMessage(MsgResult::Ok, "closed the connection");
  link.connection.Close();
  ASSERT_TRUE(WaitFor([&] { return State().net.InternetClient != "Y"; }));
  EXPECT_FALSE(locked());
  EXPECT_FALSE(menu.InternetChat.Enabled());
  EXPECT_EQ(menu.MessageLabel.Caption(), "");
  EXPECT_TRUE(client.ConnectCommand.Enabled());
}

TEST_F(InternetFormsTest, ClientListsMembersWithAnAddress) {
  auto& client = TheForm<FbInternetClient>();
  client.Show();
  EXPECT_EQ(client.Caption(), "Join Internet Game Session");
  ASSERT_EQ(client.MemberList.ListCount(), 2) << "a member without an address is left out";
  // Lee Chen has no address and is left out, so row 1 is member 3, Kim Novak, and not member 2.
  tp::ClickItem(client.MemberList, 1);
  EXPECT_EQ(client.AddressText.Text(), "192.168.1.20");
  platform::Screenshot(client);
  tp::Click(client.CancelCommand);
  EXPECT_FALSE(client.Visible());
}

TEST_F(InternetFormsTest, ChatSettingsAndMessageWindows) {
  auto& chat = TheForm<FbInternetChat>();
  chat.Show();
  chat.ChatText.SetText("hello");
  tp::Click(chat.SendCommand);  // not connected: only a beep
  EXPECT_EQ(chat.ChatList.ListCount(), 0);
  // Lines can be put in the list directly, without a connection, for a peer's words as well as the
  // user's own.
  chat.AddLine(kChatFromPeer, "Good luck today!");
  chat.AddLine(kChatFromHere, "You too.");
  platform::Screenshot(chat);
  tp::Click(chat.ClearCommand);
  EXPECT_EQ(chat.ChatList.ListCount(), 0);

  auto& settings = TheForm<FBInternetSettings>();
  settings.Show();
  EXPECT_EQ(settings.ScreenNameText.Text(), "Commissioner");
  tp::TypeText(settings.OwnAddressText, "10.0.0.5");
  // The typed address is already in the preferences here, before OK is clicked.
  EXPECT_EQ(State().settings.PrefsRec.MyIpAddress.str(), "10.0.0.5");
  settings.SendCheck.SetValue(1);
  platform::Screenshot(settings);
  tp::Click(settings.OKCommand);
  EXPECT_FALSE(settings.Visible());
  // Read after OK, when the tick in the box has to be in the preferences.
  EXPECT_EQ(State().settings.PrefsRec.SendLiveScores, 1);

  auto& message = TheForm<FBInternetSendNetworkMessage>();
  message.Show();
  EXPECT_EQ(message.Caption(), "Send Message To League Network");
  platform::Screenshot(message);
  tp::Click(message.HideCommand);
  EXPECT_FALSE(message.Visible());
}

}  // namespace
}  // namespace zentor
