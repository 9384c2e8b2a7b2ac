#include "teams/roster_grid_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_state.h"

namespace zentor {
namespace {

// Slot 1: player 1 a quarterback, 2 a tight end, 3 a running back, 4 a safety, 5 a receiver.
class RosterGridEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    const char* off[5] = {"QB", "TE", "RB", "", "WR"};
    const char* def[5] = {"", "", "", "S", ""};
    for (long p = 1; p <= 5; ++p) {
      auto& bio = Bio(p);
      bio.TeamByte = 5;
      bio.ShortName = "P" + std::to_string(p);
      bio.FullName = "Player " + std::to_string(p);
      bio.OffPositionCode = off[p - 1];
      bio.DefPositionCode = def[p - 1];
      bio.RunnerStyle = "O";
      bio.ShortYardage = 2;
      bio.Breakaway = 2;
      bio.Durability = 3;
      bio.UniformNumber = static_cast<Byte>(10 + p);
    }
    Bio(2).RunBlock = 3;
    Bio(4).RunDefense = 2;
    Bio(4).PassDefense = 3;
    Stats(1).PassAttempts = 10;
    Stats(1).PassCompletions = 6;
  }
  void TearDown() override { ResetLeagueState(); }

  static PlayerBioRecord& Bio(long p) { return State().slots.PlayerBio(p, 1); }
  static PlayerStatsRecord& Stats(long p) { return State().slots.PlayerStats(p, 1, 1); }

  // Types `text` into column `col` of the player's row of section `tab` and stores the row.
  static std::vector<std::string> Type(int tab, long player, std::size_t col, const std::string& text) {
    const auto shown = EditGridCells(tab, player, 1);
    auto cells = shown;
    cells.at(col) = text;
    return StoreEditGridCells(tab, player, 1, cells, shown);
  }
};

TEST_F(RosterGridEditorTest, SectionsHaveTheirColumnsAndShowNonZeroValues) {
  const int counts[kEditSectionCount] = {17, 12, 18, 10, 12, 10, 18};
  for (int tab = 0; tab < kEditSectionCount; ++tab) {
    EXPECT_EQ(EditGridColumnsOf(tab).headings.size(), static_cast<std::size_t>(counts[tab]));
    EXPECT_EQ(EditGridCells(tab, 1, 1).size(), static_cast<std::size_t>(counts[tab]));
    EXPECT_EQ(EditSectionTab(EditSectionKeyword(tab)), tab);
  }
  EXPECT_EQ(EditSectionTab("PASSING"), 3);
  EXPECT_EQ(EditGridColumnsOf(0).widths[1], 1600);
  const auto passing = EditGridCells(3, 1, 1);
  EXPECT_EQ(passing[0], "P1");
  EXPECT_EQ(passing[1], "10");
  EXPECT_EQ(passing[3], "");  // no yards: empty
  const auto general = EditGridCells(0, 4, 1);
  EXPECT_EQ(general[5], "S");
  EXPECT_EQ(general[9], "14");
  Bio(4).UniformNumber = 0;
  EXPECT_EQ(EditGridCells(0, 4, 1)[9], "0");  // the uniform number always shows
}

// A cell is stored only within its range; the old value stays otherwise, or the named default.
TEST_F(RosterGridEditorTest, CellsAreStoredOnlyWithinTheirRanges) {
  struct Case {
    int tab;
    long player;
    std::size_t col;
    const char* typed;
    long (*stored)();
    long expected;
    bool refused;  // reported as not stored as typed
  };
  const std::vector<Case> cases = {
      {3, 1, 2, "12", [] { return long{Stats(1).PassCompletions}; }, 6, true},  // 12 of 10 attempts
      {3, 1, 2, "9", [] { return long{Stats(1).PassCompletions}; }, 9, false},
      {3, 1, 3, "-100", [] { return long{Stats(1).PassingYards}; }, 0, true},
      {3, 1, 3, "abc", [] { return long{Stats(1).PassingYards}; }, 0, true},
      {1, 4, 4, "5", [] { return long{Bio(4).RunDefense}; }, 2, true},  // a safety's cap is 4
      {1, 4, 4, "4", [] { return long{Bio(4).RunDefense}; }, 4, false},
      {1, 4, 5, "9", [] { return long{Bio(4).PassDefense}; }, 3, true},  // 2 + 9: over 10
      {1, 2, 2, "6", [] { return long{Bio(2).RunBlock}; }, 3, true},     // a tight end's cap is 5
      {1, 2, 2, "5", [] { return long{Bio(2).RunBlock}; }, 5, false},
      {1, 1, 2, "4", [] { return long{Bio(1).RunBlock}; }, 0, true},  // a quarterback's is 0
      {1, 3, 8, "0", [] { return long{Bio(3).ShortYardage}; }, 3, true},
      {1, 5, 8, "0", [] { return long{Bio(5).ShortYardage}; }, 1, true},
      {1, 5, 1, "6", [] { return long{Bio(5).Durability}; }, 3, true},
      {0, 1, 3, "100", [] { return long{Bio(1).Age}; }, 0, true},
      {0, 1, 8, "26", [] { return long{Stats(1).GamesPlayed}; }, 0, true},
      {0, 1, 7, "32000", [] { return long{Bio(1).Salary}; }, 32000, false},
      {0, 1, 13, "y", [] { return long{Bio(1).SnapperFlag}; }, 1, false},
      {6, 1, 3, "4", [] { return long{Stats(1).FieldGoalAttempts}; }, 4, false},
      {6, 1, 6, "1", [] { return long{Stats(1).FieldGoalBands[2]}; }, 0, true},  // no field goals tried
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.tab) + " col " + std::to_string(c.col) + " \"" + c.typed + "\"");
    SetUp();
    const auto refused = Type(c.tab, c.player, c.col, c.typed);
    EXPECT_EQ(c.stored(), c.expected);
    EXPECT_EQ(refused.size(), c.refused ? 1u : 0u);
  }
}

TEST_F(RosterGridEditorTest, CodesStoreOnlyValidOnesAndRatingsKeepValidStyles) {
  // Clearing the offensive code leaves it; a valid one is stored.
  EXPECT_EQ(Type(0, 2, 4, "").size(), 1u);
  EXPECT_EQ(Bio(2).OffPositionCode.str(), "TE");
  EXPECT_TRUE(Type(0, 2, 4, "TE-WR").empty());
  EXPECT_EQ(Bio(2).OffPositionCode.str(), "TE-WR");
  Type(0, 2, 5, "QB");
  EXPECT_EQ(Bio(2).DefPositionCode.str(), "");
  // A bad style keeps a valid stored one, and mends an invalid one.
  Type(1, 3, 7, "X");
  EXPECT_EQ(Bio(3).RunnerStyle.str(), "O");
  Bio(3).RunnerStyle = "Z";
  Type(1, 3, 7, "Q");
  EXPECT_EQ(Bio(3).RunnerStyle.str(), "B");
  Type(1, 3, 7, "I");
  EXPECT_EQ(Bio(3).RunnerStyle.str(), "I");
  // Untouched cells are not reported, even when they hold a stored value out of range.
  Stats(1).GamesPlayed = 30;
  const auto shown = EditGridCells(0, 1, 1);
  EXPECT_TRUE(StoreEditGridCells(0, 1, 1, shown, shown).empty());
  EXPECT_EQ(Stats(1).GamesPlayed, 30);
}

}  // namespace
}  // namespace zentor
