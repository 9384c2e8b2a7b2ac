#include "engine/formation_roles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/snap_fixture.h"

namespace zentor {
namespace {

using testing_game::SnapTest;

class FormationRolesTest : public SnapTest {
 protected:
  // Offensive positions 1..5 of platoon 1 with these codes and run-blocking ratings.
  static void SetSkillPlayers(const char* const codes[5], const int blocks[5]) {
    for (long k = 1; k <= 5; ++k) {
      auto& bio = State().slots.PlayerBio(k, 1);
      bio.OffPositionCode = codes[k - 1];
      bio.RunBlock = static_cast<Byte>(blocks[k - 1]);
    }
  }
};

TEST_F(FormationRolesTest, FormationCountsTailbackAndLeadBlocker) {
  struct Case {
    const char* label;
    const char* codes[5];
    int blocks[5];
    long backs, ends, receivers, tailback, lead;
  };
  const Case cases[] = {
      {"one back leads nobody", {"RB", "WR", "WR", "WR", "TE"}, {5, 1, 1, 1, 1}, 1, 1, 3, 1, 0},
      {"the better blocker leads, the other carries",
       {"RB", "RB", "WR", "WR", "TE"},
       {2, 4, 1, 1, 1},
       2,
       1,
       2,
       1,
       2},
      {"a first back who blocks best hands the carries on",
       {"RB", "RB", "WR", "WR", "TE"},
       {5, 3, 1, 1, 1},
       2,
       1,
       2,
       2,
       1},
      {"backs who cannot block lead nobody", {"RB", "RB", "WR", "WR", "TE"}, {1, 1, 1, 1, 1}, 2, 1, 2, 1, 0},
      {"codes read by position", {"HB", "QB-RB", "RB-WR", "TE-WR", "HB"}, {1, 1, 1, 1, 1}, 2, 1, 2, 1, 0},
      {"unknown codes go by position; a tie goes to the back who ran less",
       {"X", "X", "X", "X", "X"},
       {3, 3, 1, 1, 1},
       2,
       1,
       2,
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetSkillPlayers(c.codes, c.blocks);
    FindOffensivePlayer();
    const auto& p = State().play;
    EXPECT_EQ(State().sel.TeamSlot, 1);
    EXPECT_EQ(p.FormationRBCount, c.backs);
    EXPECT_EQ(p.FormationTECount, c.ends);
    EXPECT_EQ(p.FormationWRCount, c.receivers);
    EXPECT_EQ(p.Tailback, c.tailback);
    EXPECT_EQ(p.TailbackSlot, c.tailback);
    EXPECT_EQ(p.LeadBlocker, c.lead);
    EXPECT_EQ(p.LeadBlockerSlot, c.lead);
  }
}

TEST_F(FormationRolesTest, LandmarkLines) {
  auto& s = State();
  s.net.PasserName = "Runner";
  // A run that takes the back past 100 yards for the day.
  s.slots.PlayerStats(1, 1, 3).RushYards = 95;
  SetRun(8);
  testing_random::Seed(1);
  AddMilestoneComment();
  EXPECT_TRUE(Has("103 yards rushing today for Runner"));
  // Already past 100: no line for that landmark.
  SetUp();
  s.net.PasserName = "Runner";
  s.slots.PlayerStats(1, 1, 3).RushYards = 120;
  SetRun(8);
  testing_random::Seed(1);
  AddMilestoneComment();
  EXPECT_FALSE(Has("yards rushing today"));
  // A receiver's 100-yard line comes again with every later catch.
  SetUp();
  s.net.PasserName = "Catcher";
  s.slots.PlayerStats(3, 1, 3).ReceivingYards = 120;
  s.slots.PlayerStats(3, 1, 3).Receptions = 6;
  SetPass("C", 9, 9);
  testing_random::Seed(1);
  AddMilestoneComment();
  EXPECT_TRUE(Has("7 catches for 129 yards today by Catcher"));
  // A season total crossing 1000 yards.
  SetUp();
  s.net.PasserName = "Catcher";
  s.slots.PlayerStats(3, 1, 2).ReceivingYards = 990;
  SetPass("C", 12, 12);
  testing_random::Seed(1);
  AddMilestoneComment();
  EXPECT_TRUE(Has("1002 receiving yards this season for Catcher"));
  // A game's interception count is told up to the seventh; past it no line, not even an
  // empty one, only the season count.
  for (const long before : {6, 7}) {
    SetUp();
    s.play.PassDefender = testing_game::DefencePlayer(8);
    s.slots.PlayerStats(s.play.PassDefender, 2, 3).Interceptions = static_cast<Byte>(before);
    SetPass("I", 0, 15);
    testing_random::Seed(1);
    AddMilestoneComment();
    EXPECT_EQ(s.text.PlayTextCount, before == 6 ? 2 : 1) << before;
    EXPECT_TRUE(Has("interception number " + std::to_string(before + 1) + " this season"));
    for (long i = 1; i <= s.text.PlayTextCount; ++i) EXPECT_FALSE(s.text.PlayTextLines[i].empty());
  }
}

TEST_F(FormationRolesTest, RestedPlayerReturnsToHisPlaces) {
  auto& s = State();
  auto& sl = s.slots;
  // Player 4 left position 4 of offensive platoons 1 and 4; player 26 stands in for him.
  sl.PlayerBio(4, 1).Durability = 5;
  sl.PlayerGameInjury(4, 1) = 1;
  for (long plat : {1, 4}) {
    s.play.SavedOffensePlaces(4, 1, plat) = 4;
    sl.OffenseLineups(1, 4, plat) = 26;
    sl.OffensePlatoonFlags(26, 1, plat) = 4;
    sl.OffensePlatoonFlags(4, 1, plat) = 0;
  }
  long returned = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    sl.PlayerGameInjury(4, 1) = 1;
    for (long plat : {1, 4}) s.play.SavedOffensePlaces(4, 1, plat) = 4;
    s.text.PlayTextCount = 0;  // each try is a play of its own
    testing_random::Seed(seed);
    RecoverTiredPlayers();
    if (sl.PlayerGameInjury(4, 1) == 0) {
      ++returned;
      for (long plat : {1, 4}) {
        EXPECT_EQ(sl.OffenseLineups(1, 4, plat), 4);
        EXPECT_EQ(sl.OffensePlatoonFlags(4, 1, plat), 4);
        EXPECT_EQ(sl.OffensePlatoonFlags(26, 1, plat), 0);
        EXPECT_EQ(s.play.SavedOffensePlaces(4, 1, plat), 0);
      }
    }
  }
  // Durability 5 comes back 95 times in 100.
  EXPECT_GT(returned, 175);

  // The least durable come back 2 times in 100; nothing happens while the offence hurries.
  sl.PlayerBio(4, 1).Durability = 1;
  returned = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    sl.PlayerGameInjury(4, 1) = 1;
    s.text.PlayTextCount = 0;
    testing_random::Seed(seed);
    RecoverTiredPlayers();
    if (sl.PlayerGameInjury(4, 1) == 0) ++returned;
  }
  EXPECT_LT(returned, 20);
  sl.PlayerBio(4, 1).Durability = 5;
  sl.PlayerGameInjury(4, 1) = 1;
  s.play.KeepFormationFlag = "Y";
  const long lines = s.text.PlayTextCount;
  RecoverTiredPlayers();
  EXPECT_EQ(sl.PlayerGameInjury(4, 1), 1);
  EXPECT_EQ(s.text.PlayTextCount, lines);
}

// Only a mark of 1 within the roster brings a player back: the last man of the second side
// is found, a mark past the roster or of another value is left alone.
TEST_F(FormationRolesTest, SittingPlayersAreFoundToTheEndOfTheRoster) {
  auto& s = State();
  auto& sl = s.slots;
  const long last = sl.RosterSize[2];
  sl.PlayerBio(last, 2).Durability = 5;
  sl.PlayerBio(last + 1, 2).Durability = 5;
  sl.PlayerBio(3, 1).Durability = 5;
  sl.PlayerStats(last, 2, 1).RushAttempts = 50;  // a regular, never held back
  long returned = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    sl.PlayerGameInjury(last, 2) = 1;
    sl.PlayerGameInjury(last + 1, 2) = 1;
    sl.PlayerGameInjury(3, 1) = 2;
    s.text.PlayTextCount = 0;
    testing_random::Seed(seed);
    RecoverTiredPlayers();
    if (sl.PlayerGameInjury(last, 2) == 0) ++returned;
    EXPECT_EQ(sl.PlayerGameInjury(last + 1, 2), 1);
    EXPECT_EQ(sl.PlayerGameInjury(3, 1), 2);
  }
  EXPECT_GT(returned, 30);
}

// A mark is read whole: a value holding a byte of 1 elsewhere than a mark of 1 does (256,
// 65536 ...) never brings its player back, and a player sitting out right after it is still
// found, also as the side's last.
TEST_F(FormationRolesTest, OnlyAWholeMarkOfOneIsSittingOut) {
  auto& s = State();
  auto& sl = s.slots;
  const long last = sl.RosterSize[1];
  for (long player : {5L, 6L, last - 1, last}) {
    sl.PlayerBio(player, 1).Durability = 5;
    sl.PlayerStats(player, 1, 1).RushAttempts = 50;  // a regular, never held back
  }
  for (Long other : {Long{256}, Long{257}, Long{65536}, Long{16777216}, Long{0x01010100}, Long{-255}}) {
    long returned = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      sl.PlayerGameInjury(5, 1) = other;
      sl.PlayerGameInjury(6, 1) = 1;
      sl.PlayerGameInjury(last - 1, 1) = other;
      sl.PlayerGameInjury(last, 1) = 1;
      s.text.PlayTextCount = 0;
      testing_random::Seed(seed);
      RecoverTiredPlayers();
      EXPECT_EQ(sl.PlayerGameInjury(5, 1), other) << other;
      EXPECT_EQ(sl.PlayerGameInjury(last - 1, 1), other) << other;
      if (sl.PlayerGameInjury(6, 1) == 0 && sl.PlayerGameInjury(last, 1) == 0) ++returned;
    }
    // Both come back 95 times in 100 each.
    EXPECT_GT(returned, 13) << other;
  }
}

TEST_F(FormationRolesTest, PenaltyFlagLine) {
  auto& s = State();
  auto& p = s.play;
  p.PenaltyOnPlay = "Y";
  for (long count : {1L, 3L, 8L, 12L}) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
      s.text.PlayTextCount = count;
      p.PenaltyTextLine = 0;
      p.PenaltyCalled = "Offense Holding";
      testing_random::Seed(seed);
      PlacePenaltyRemark();
      EXPECT_GE(p.PenaltyTextLine, 2);
      EXPECT_LE(p.PenaltyTextLine, count < 7 ? 4 : count - 1);
    }
  }
  // A foul after the play shows after the last line; a line the play fixed stays.
  s.text.PlayTextCount = 9;
  p.PenaltyTextLine = 0;
  p.PenaltyCalled = " Defense Spearing ";
  PlacePenaltyRemark();
  EXPECT_EQ(p.PenaltyTextLine, 9);
  p.PenaltyTextLine = 5;
  p.PenaltyCalled = "Defense Holding";
  PlacePenaltyRemark();
  EXPECT_EQ(p.PenaltyTextLine, 5);
  // No flag, or a conversion try: no flag line.
  p.PenaltyOnPlay = "N";
  PlacePenaltyRemark();
  EXPECT_EQ(p.PenaltyTextLine, 0);
  p.PenaltyOnPlay = "Y";
  p.PenaltyTextLine = 5;
  s.call.TryType = "TRYONE";
  PlacePenaltyRemark();
  EXPECT_EQ(p.PenaltyTextLine, 0);
}

}  // namespace
}  // namespace zentor
