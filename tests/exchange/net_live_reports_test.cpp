// Live score lines and address updates: their fixed lengths, keys that leave the game's draws
// alone, and updates that change only the member they name.
#include <gtest/gtest.h>

#include "exchange/net_framing.h"
#include "exchange/net_live_reports.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

using namespace net;

// Sets up the values from which a score line is built. ResetLeagueState clears them after each
// test because State() outlives the fixture.
class LiveReports : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueState& s = State();
    s.slots.TeamRec[1].City = "Riverton";
    s.slots.TeamRec[2].City = "Lakeside";
    // Score and city are joined in the line: side 1 reads "Riverton 7" as the visitor, and side 2
    // "Lakeside 13" as the home team.
    s.game.Score[1] = 7, s.game.Score[2] = 13, s.game.Quarter = 3, s.game.GameKind = "L";
    s.tables.AddressBook[1].AddressBookLeagueName = "Fixture League";
  }
  void TearDown() override { ResetLeagueState(); }
};

TEST_F(LiveReports, ScoreLineHasItsFieldsAndAKeyOfItsOwn) {
  testing_random::Seed(42);
  // The first draw after seed 42 is noted, then the seed is set again and a line is built before
  // drawing. An equal value shows that building took no draw; one taken would shift the later
  // plays of a seeded game.
  const double before = UniformDraw();
  testing_random::Seed(42);
  const std::string line = BuildLiveScoreLine("4:05", "Touchdown Lakeside");
  EXPECT_EQ(UniformDraw(), before) << "the key draws nothing from the game's generator";
  ASSERT_EQ(line.size(), kLiveLineLength);
  const LiveScoreLine l = ReadLiveScoreLine(line);
  EXPECT_EQ(l.quarter, "3");
  EXPECT_EQ(l.visitor, "Riverton 7");
  EXPECT_EQ(l.home, "Lakeside 13");
  EXPECT_EQ(l.note, "Touchdown Lakeside");
  EXPECT_EQ(l.league, "Fixture League");
  EXPECT_EQ(l.key.size(), 10u);
  EXPECT_NE(ReadLiveScoreLine(BuildLiveScoreLine("4:05", "x")).key, l.key);
  EXPECT_TRUE(AboutThisGame(l));
  // The line is compared with the current state, so changing the visitor's city makes the same
  // line belong to another game.
  State().slots.TeamRec[1].City = "Elsewhere";
  EXPECT_FALSE(AboutThisGame(l));
  EXPECT_THROW(ReadLiveScoreLine(line.substr(0, 100)), MalformedMessage);
}

TEST_F(LiveReports, AddressUpdateChangesOnlyTheMemberItNames) {
  AddressBookRecord book{};
  // Slot 0 is a filler, so that names[k] matches entry k. Entries 2 and 4 share a name on purpose.
  const char* names[] = {"", "Pat", "Pat Morgan", "Lee", "Pat Morgan"};
  for (long k = 1; k <= 4; ++k) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = names[k];
  }
  const AddressUpdate u = ReadAddressUpdate(BuildAddressUpdate("Pat Morgan", "10.1.2.3"));
  EXPECT_EQ(u.address, "10.1.2.3");
  EXPECT_EQ(MemberForAddressUpdate(book, u.name), 4) << "the later of two exact matches";
  EXPECT_EQ(MemberForAddressUpdate(book, "Pa"), 0) << "a name's beginning is not the name";
  // The builder doesn't check its input; the reader does. An address with anything like "; rm"
  // after it, or an update without a name, is refused before a member is looked up.
  EXPECT_THROW(ReadAddressUpdate(BuildAddressUpdate("Pat", "10.0.0.1; rm")), MalformedMessage);
  EXPECT_THROW(ReadAddressUpdate(BuildAddressUpdate("", "10.0.0.1")), MalformedMessage);
}

}  // namespace
}  // namespace zentor
