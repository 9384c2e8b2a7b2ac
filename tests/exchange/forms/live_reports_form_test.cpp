// The live game reports window on the fixture league, with scripted league members on local
// ports: score lines listed once and newest first, lines about other games on the game screen,
// score lines sent to members once they greet and again after they went away, and address
// updates sent to every member and taken only for the member named, when the user agrees.
#include "exchange/forms/live_reports_form.h"

#include <gtest/gtest.h>

#include "exchange/forms/internet_forms.h"
#include "exchange/forms/net_test_support.h"
#include "exchange/net_live_reports.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using net_test::ScriptedPeer;
using net_test::WaitFor;
using platform::MsgResult;
using platform::TheForm;

// The live reports window both listens and calls, and the tests take the opposite end over local
// sockets. Where it listens, for score lines and for address updates, a test connects to the port
// it reports; where it calls members, a scripted peer holds the port. In both directions the
// listening end greets first and the caller sends its line after that. The lines are made and read
// with the program's own net functions, which take team names, scores and game kind from the
// shared league state. Address book entries are written to disk as well as memory, because some
// checks reload them.
struct Member {
  long k;
  const char* name;
  const char* address;
};

class LiveReportsTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_ = fixture::FixtureLeague("live-reports");
    fixture::LoadFixtureTeams(folder_);
    LoadPreferences();
    platform::SetListenAddress("127.0.0.1");
    // Both listeners get a port chosen by the system; tests in which the window calls out put the
    // scripted peer's port here instead.
    LiveScorePort() = 0;
    AddressUpdatePort() = 0;
    InstallInternetPlay();
    State().settings.PrefsRec.MyScreenName = "Commissioner";
    State().tables.AddressBook[1].AddressBookLeagueName = "Fixture League";
  }
  void TearDown() override {
    // The window is released and not merely hidden, so its listed lines, listeners and member
    // connections don't carry over into the next test. This comes before the network is taken out.
    platform::ReleaseForm<FBInternetLiveUpdates>();
    InstallNet(nullptr);
    LiveScorePort() = net::kLiveScorePort;
    AddressUpdatePort() = net::kAddressUpdatePort;
    platform::SetListenAddress("");
    UiTest::TearDown();
    ResetLeagueState();
  }
  // The address book on disk and in memory holds just these members.
  static void SetMembers(std::initializer_list<Member> members) {
    AddressBookRecord& book = State().tables.AddressBook[1];
    // All 50 entries are emptied first, so members of the fixture or of an earlier case can't be
    // called or matched by name.
    for (long k = 1; k <= 50; ++k) {
      book.MemberInUse[k] = 0;
      book.MemberNames[k] = "";
      book.MemberAddresses[k] = "";
    }
    for (const Member& m : members) {
      book.MemberInUse[m.k] = 1;
      book.MemberNames[m.k] = m.name;
      book.MemberAddresses[m.k] = m.address;
    }
    // Without saving, a later LoadAddressBook would bring back the older members.
    SaveAddressBook();
  }
  // A score line of a game between `visitor` and `home` as another copy would send it.
  static std::string LineAbout(const char* visitor, const char* home, const char* kind, const char* note) {
    // The line builder takes the cities and the game kind from the shared state, so they are
    // swapped in for the call and put back afterwards. Quarter and scores are not arguments
    // either: a line about Port Ellis and Mesa carries whatever score the state holds.
    LeagueState& s = State();
    // Copies as strings, since the records themselves are overwritten just below.
    const std::string v = s.slots.TeamRec[1].City.str(), h = s.slots.TeamRec[2].City.str();
    const std::string was_kind = s.game.GameKind;
    s.slots.TeamRec[1].City = visitor;
    s.slots.TeamRec[2].City = home;
    s.game.GameKind = kind;
    const std::string line = net::BuildLiveScoreLine("4:05", note);
    s.slots.TeamRec[1].City = v;
    s.slots.TeamRec[2].City = h;
    s.game.GameKind = was_kind;
    return line;
  }
  std::filesystem::path folder_;
};

TEST_F(LiveReportsTest, ScoreLinesAreListedOnceNewestFirstAndOtherGamesShowOnTheGameScreen) {
  LeagueState& s = State();
  s.settings.PrefsRec.ReceiveLiveScores = 1;
  // These values end up in each line built in this test: quarter 4, 14 for the visitor and 10 for
  // the home team.
  s.game.Quarter = 4;
  s.game.Score[1] = 14;
  s.game.Score[2] = 10;
  s.game.GameInProgress = "Y";
  // Fixes the time of day at 20:17:05, given in seconds since midnight, so the time column can be
  // compared exactly.
  tp::SetClock(20 * 3600 + 17 * 60 + 5);
  auto& live = TheForm<FBInternetLiveUpdates>();
  live.Show();
  EXPECT_EQ(live.Caption(), "Live Game Reports");
  // The heading is row 0 and counts, so an empty list has one row and n reports give n + 1.
  EXPECT_EQ(live.ReportGrid.Rows(), 1);
  EXPECT_EQ(live.ReportGrid.TextMatrix(0, 2), "Visitor");
  EXPECT_EQ(live.ReportGrid.TextMatrix(0, 3), "Home");
  EXPECT_EQ(live.ReportGrid.ColWidth(7), 0) << "the key is not shown";
  EXPECT_EQ(live.ScreenNameText.Text(), "Commissioner");
  ASSERT_NE(live.ScoreListeningPort(), 0);
  GAMEFORM& game = GameForm();
  const std::string label_before = game.LiveUpdateLabel.Caption();

  platform::TcpConnection member;
  std::string greeting;
  member.OnDataArrival = [&](std::size_t) { greeting += member.Take(member.BytesAvailable()); };
  member.Connect("127.0.0.1", live.ScoreListeningPort());
  ASSERT_TRUE(WaitFor([&] { return greeting == net::LiveGreetingText; }));

  // Another game, sent after a stray zero, split across two sends, and then once more.
  const std::string other = LineAbout("Port Ellis", "Mesa", "L", "Touchdown Mesa");
  // The receiver has to drop the leading zero and hold the first 70 characters until the rest
  // comes. If it took the zero as part of the line, each field would be off by one.
  member.Send(std::string(1, '\0') + other.substr(0, 70));
  // The end of the first line and a full second copy go out together, so one arrival may hold more
  // than one line.
  member.Send(other.substr(70) + other);
  // Two rows are the heading and one report. The repeated line could still be on its way at this
  // point, so the check that it was dropped comes later.
  ASSERT_TRUE(WaitFor([&] { return live.ReportGrid.Rows() == 2; }));
  const struct {
    int col;
    std::string text;
  } cells[] = {{0, "   4"},           {1, "  4:05"},         {2, "Port Ellis 14"}, {3, "Mesa 10"},
               {4, "Touchdown Mesa"}, {5, "Fixture League"}, {6, "20:17:05"}};
  for (const auto& c : cells) EXPECT_EQ(live.ReportGrid.TextMatrix(1, c.col), c.text) << c.col;
  EXPECT_EQ(game.LiveUpdateLabel.Caption(), "4 4:05 Port Ellis 14 Mesa 10    Touchdown Mesa");

  // A line about the game played here is listed, not shown on its screen.
  const std::string here = LineAbout(s.slots.TeamRec[1].City.str().c_str(),
                                     s.slots.TeamRec[2].City.str().c_str(), "L", "Field goal");
  // The same teams as before, but the kind "E" makes it an exhibition.
  const std::string exhibition = LineAbout("Port Ellis", "Mesa", "E", "Safety");
  member.Send(here);
  ASSERT_TRUE(WaitFor([&] { return live.ReportGrid.Rows() == 3; }));
  EXPECT_EQ(live.ReportGrid.TextMatrix(1, 4), "Field goal") << "the newest line comes first";
  // The label still shows the earlier game although the grid has a new row.
  EXPECT_EQ(game.LiveUpdateLabel.Caption(), "4 4:05 Port Ellis 14 Mesa 10    Touchdown Mesa");
  member.Send(exhibition);
  ASSERT_TRUE(WaitFor([&] { return live.ReportGrid.Rows() == 4; }));
  // For an exhibition the mark takes the place of the note, so "Safety" is not in the label.
  EXPECT_EQ(game.LiveUpdateLabel.Caption(), std::string("4 4:05 Port Ellis 14 Mesa 10") + kExhibitionMark);
  // Three different lines were sent, newest on top, so the first one is now in row 3. Had the
  // repeat been listed, there would be a fifth row and this line would have moved.
  EXPECT_EQ(live.ReportGrid.TextMatrix(3, 4), "Touchdown Mesa") << "the duplicate was not listed";
  EXPECT_NE(game.LiveUpdateLabel.Caption(), label_before);
  platform::Screenshot(live);

  tp::Click(live.ClearCommand);
  EXPECT_EQ(live.ReportGrid.Rows(), 1);
  EXPECT_EQ(live.ReportGrid.TextMatrix(0, 2), "Visitor");
  live.Move(900, 600, live.Width(), live.Height());
  tp::Click(live.HideCommand);
  EXPECT_FALSE(live.Visible());
  // Loading the preferences again shows that the window's place was saved to disk when it was
  // hidden.
  LoadPreferences();
  EXPECT_EQ(s.settings.PrefsRec.LiveWindowLeft, live.Left());
  EXPECT_EQ(s.settings.PrefsRec.LiveWindowTop, live.Top());
}

TEST_F(LiveReportsTest, MembersGetScoreLinesOnceTheyGreetAndAreCalledAgainAfterTheyWentAway) {
  LeagueState& s = State();
  // This peer has no greeting of its own, so the test decides when the member greets and can look
  // at the state before that.
  ScriptedPeer member;
  LiveScorePort() = member.Port();
  SetMembers({{1, "Pat Morgan", "127.0.0.1"}, {2, "Lee Chen", ""}});
  s.settings.PrefsRec.SendLiveScores = 1;
  s.settings.PrefsRec.ReceiveLiveScores = 0;
  s.play.PointSpreadText = "Even";
  // 245 seconds are 4 minutes and 5 seconds, read back below as "4:05".
  s.game.GameClock = 245;
  s.net.LiveUpdateLine = "Touchdown";
  auto& live = TheForm<FBInternetLiveUpdates>();
  InternetSession& session = TheInternetPlay().Session();

  session.SendLiveUpdates();
  // The state is 0 with no connection, -1 while connecting or waiting for the greeting, and 1 once
  // the member has greeted.
  EXPECT_EQ(live.SendScoreState(1), -1) << "connecting; nothing sent yet";
  EXPECT_EQ(live.SendScoreState(2), 0) << "a member without an address is left alone";
  ASSERT_TRUE(WaitFor([&] { return member.Links().size() == 1; }));
  auto& link = *member.Links()[0];
  EXPECT_EQ(live.SendScoreState(1), -1) << "still waiting for the greeting";
  link.connection.Send(net::LiveGreetingText);
  ASSERT_TRUE(WaitFor([&] { return link.received.size() == net::kLiveLineLength; }));
  EXPECT_EQ(live.SendScoreState(1), 1);
  // The first line a member gets carries the point spread in its note, not the "Touchdown" that
  // was set as the current update.
  EXPECT_EQ(net::ReadLiveScoreLine(link.received).note, std::string(kFirstLineNote) + "Even");

  session.SendLiveUpdates();
  // The received text keeps growing, so the second line is complete at twice the line length and
  // starts after the first.
  ASSERT_TRUE(WaitFor([&] { return link.received.size() == 2 * net::kLiveLineLength; }));
  const net::LiveScoreLine second = net::ReadLiveScoreLine(link.received.substr(net::kLiveLineLength));
  EXPECT_EQ(second.note, "Touchdown");
  EXPECT_EQ(second.clock, "4:05");

  // The member goes away: the next line calls him again.
  link.connection.Close();
  // The close is noticed only when events are processed. The next send waits for state 0, so that
  // it finds no connection and has to make a new one.
  ASSERT_TRUE(WaitFor([&] { return live.SendScoreState(1) == 0; }));
  session.SendLiveUpdates();
  ASSERT_TRUE(WaitFor([&] { return member.Links().size() == 2; }));
  EXPECT_FALSE(live.Visible()) << "sending needs the window loaded, not shown";
}

TEST_F(LiveReportsTest, AnAddressUpdateChangesOnlyTheMemberItNamesWhenTheUserAgrees) {
  State().settings.PrefsRec.SendLiveScores = 1;
  auto& live = TheForm<FBInternetLiveUpdates>();
  live.Show();
  ASSERT_NE(live.AddressListeningPort(), 0);
  // The cases are a refusal, a text that is no address, a name in other letter case, which matches
  // nobody and raises no question, and an agreement. Only the last changes member 4.
  const struct {
    const char* name;
    const char* address;
    MsgResult answer;  // Ok: no question is asked
    const char* message;
    const char* member4;  // the address of the later "Pat Morgan" afterwards
  } cases[] = {
      {"Pat Morgan", "10.9.9.9", MsgResult::No, "Pat Morgan sends a new internet address: 10.9.9.9",
       "10.0.0.4"},
      {"Pat Morgan", "10.0.0.1;rm", MsgResult::Ok, "not an address", "10.0.0.4"},
      {"pat morgan", "10.1.2.3", MsgResult::Ok, "", "10.0.0.4"},
      {"Pat Morgan", "10.1.2.3", MsgResult::Yes, "Put it in the league address book?", "10.1.2.3"},
  };
  for (const auto& c : cases) {
    // Written anew for each case, so that no case starts from what another left in the book.
    SetMembers({{1, "Pat Morgan", "10.0.0.1"}, {2, "Pat", "10.0.0.2"}, {4, "Pat Morgan", "10.0.0.4"}});
    // Nothing is queued for the case without a message; its line must be dropped silently.
    if (*c.message != '\0') tp::AnswerMessage(c.answer, c.message);
    platform::TcpConnection sender;
    bool greeted = false, closed = false;
    sender.OnDataArrival = [&](std::size_t) {
      sender.Take(sender.BytesAvailable());
      greeted = true;
    };
    sender.OnClose = [&] { closed = true; };
    sender.Connect("127.0.0.1", live.AddressListeningPort());
    ASSERT_TRUE(WaitFor([&] { return greeted; })) << c.address;
    sender.Send(net::BuildAddressUpdate(c.name, c.address));
    // The window closes the connection when it is done with the update, so by then the user's
    // answer has been dealt with.
    ASSERT_TRUE(WaitFor([&] { return closed; })) << c.address;
    // Read from disk, so an address changed only in memory would not pass.
    LoadAddressBook();
    const AddressBookRecord& book = State().tables.AddressBook[1];
    EXPECT_EQ(book.MemberAddresses[4].str(), c.member4) << c.name << " " << c.address;
    EXPECT_EQ(book.MemberAddresses[1].str(), "10.0.0.1") << "the earlier namesake keeps his address";
    EXPECT_EQ(book.MemberAddresses[2].str(), "10.0.0.2") << "a name that begins alike is another member";
    // No answer left over means the expected message really came up; an unasked question would
    // leave its answer waiting.
    EXPECT_EQ(tp::StepsLeft(), 0u) << c.name << " " << c.address;
  }
}

TEST_F(LiveReportsTest, TheSettingsWindowSendsTheAddressToEveryMemberWithANameAndAnAddress) {
  // One peer stands for all members, since their addresses are all this machine; each call becomes
  // a link of its own, greeted at once.
  ScriptedPeer members(std::string(net::LiveGreetingText));
  AddressUpdatePort() = members.Port();
  SetMembers({{1, "Pat Morgan", "127.0.0.1"},
              {2, "Al", "127.0.0.1"},
              {3, "Lee Chen", ""},
              {5, "Kim Novak", "127.0.0.1"}});
  // An empty own address is under the three-character minimum, so the first click must end in the
  // message.
  State().settings.PrefsRec.MyIpAddress = "";
  State().settings.PrefsRec.ReceiveLiveScores = 0;
  auto& settings = TheForm<FBInternetSettings>();
  settings.Show();
  tp::AnswerMessage(MsgResult::Ok, "at least 3 characters");
  tp::Click(settings.SendAddressCommand);
  EXPECT_EQ(State().settings.PrefsRec.ReceiveLiveScores, 0) << "nothing changes while the texts are short";

  tp::TypeText(settings.OwnAddressText, "10.0.0.5");
  tp::Click(settings.SendAddressCommand);
  // Sending the address also turns on receiving live scores, both in the preferences and in the
  // window's check box.
  EXPECT_EQ(State().settings.PrefsRec.ReceiveLiveScores, 1);
  EXPECT_EQ(settings.ReceiveCheck.Value(), 1);
  // The number of links is tested first, so the two entries are read only when they exist. Waiting
  // for both to close makes sure that the texts compared below are complete.
  ASSERT_TRUE(WaitFor([&] {
    return members.Links().size() == 2 && members.Links()[0]->closed && members.Links()[1]->closed;
  })) << "Pat Morgan and Kim Novak; Al's name is too short and Lee Chen has no address";
  for (const auto& link : members.Links())
    EXPECT_EQ(link->received, net::BuildAddressUpdate("Commissioner", "10.0.0.5"));
  platform::Screenshot(settings, "sent");

  // The only member left has no address, so there is nobody to call; the button on the reports
  // window must say so.
  SetMembers({{3, "Lee Chen", ""}});
  auto& live = TheForm<FBInternetLiveUpdates>();
  live.Show();
  tp::AnswerMessage(MsgResult::Ok, "No league member");
  tp::Click(live.SendAddressCommand);
}

}  // namespace
}  // namespace zentor
