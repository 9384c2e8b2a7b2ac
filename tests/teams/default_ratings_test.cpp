#include "teams/default_ratings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// A small team in slot 1, its season 16 games long: offense players 1..8, the eleven platoon-1
// defenders 9..19 (a four-man front: DE, DT, DT, DE, three LB, two CB, two S) and a reserve
// safety 20.
class DefaultRatingsTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    auto& s = State();
    s.sel.TeamSlot = 1;
    s.slots.RosterSize[1] = 20;
    s.slots.TeamScheduleGames[1] = 16;
    Offense(1, "G", 8).GamesPlayed = 13;
    Offense(2, "T", 0).GamesPlayed = 8;
    auto& qb = Offense(3, "QB", 6);
    qb.PassAttempts = 400, qb.RushAttempts = 60;
    Bio(3).Age = 40;
    auto& young = Offense(4, "QB", 0);
    young.PassAttempts = 10, young.RushAttempts = 10, young.GamesPlayed = 8;
    Bio(4).Age = 22;
    auto& back = Offense(5, "RB", 1);
    back.RushAttempts = 100, back.RushYards = 520, back.RushTouchdowns = 5, back.LongestRun = 45;
    auto& plodder = Offense(6, "RB", 0);
    plodder.RushAttempts = 60, plodder.RushYards = 200, plodder.LongestRun = 20;
    Offense(7, "TE", 5);
    Bio(7).Age = 31;
    Bio(7).PassBlock = 4;
    Offense(8, "WR", 3).GamesPlayed = 0;
    for (long p = 1; p <= 5; ++p) s.slots.OffenseLineups(1, p, 1) = static_cast<Byte>(p);

    const char* codes[11] = {"DE", "DT", "DT", "DE", "LB", "LB", "LB", "CB", "CB", "S", "S"};
    for (long place = 1; place <= 11; ++place) {
      auto& st = Defense(8 + place, codes[place - 1], place);
      if (place <= 4) {
        st.TacklesForLoss = 2, st.Tackles = 40;
      } else if (place <= 7) {
        st.Interceptions = 1, st.PassesDefensed = 3, st.Tackles = 50, st.TacklesForLoss = 2;
      } else {
        st.Interceptions = 4, st.PassesDefensed = 10, st.Tackles = 45;
        Bio(8 + place).RunDefense = 1;
      }
    }
    Real(9).Sacks = 6;
    Real(12).Sacks = 4;
    Defense(20, "S", 0).Tackles = 5;
  }
  static PlayerBioRecord& Bio(long p) { return State().slots.PlayerBio(p, 1); }
  static PlayerStatsRecord& Real(long p) { return State().slots.PlayerStats(p, 1, 1); }
  static PlayerStatsRecord& Offense(long p, const char* code, long place) {
    Bio(p).TeamByte = 1;
    Bio(p).OffPositionCode = code;
    Bio(p).OffensePlatoonPositions[1] = static_cast<Byte>(place);
    Real(p).GamesPlayed = 16;
    return Real(p);
  }
  static PlayerStatsRecord& Defense(long p, const char* code, long place) {
    Bio(p).TeamByte = 1;
    Bio(p).DefPositionCode = code;
    Bio(p).DefensePlatoonPositions[1] = static_cast<Byte>(place);
    if (place > 0) State().slots.DefenseLineups(1, place, 1) = static_cast<Byte>(p);
    Real(p).GamesPlayed = 16;
    return Real(p);
  }

  // Opponents: rushing 4, 50% completions, 10 yards a completion, 7.5 sacks per 100.
  TeamFigures team_{4.5, 5.5, 4, 50, 10, 7.5};
  LeagueAverages league_{};
};

TEST_F(DefaultRatingsTest, LinemenBlockFromTheTeamsRushingAndSacksLessWhatTheyMissed) {
  CalculateDefaultRatings({.Linemen = true}, team_, league_, 1);
  // Starter with 3 games missed: 6.5 - 0.5 run, 6.5 - 0.5 pass.
  EXPECT_EQ(Bio(1).RunBlock, 6);
  EXPECT_EQ(Bio(1).PassBlock, 6);
  // Reserve with 8 missed: 6.5 - 2 - 1.5 = 3.
  EXPECT_EQ(Bio(2).RunBlock, 3);
  EXPECT_EQ(Bio(2).PassBlock, 3);
  // Others keep theirs.
  EXPECT_EQ(Bio(7).PassBlock, 4);
}

TEST_F(DefaultRatingsTest, DefendersFromTheirStatisticsAgainstTheirUnit) {
  CalculateDefaultRatings({.Defense = true}, team_, league_, 1);
  const struct {
    long player;
    int run, pass, rush;
  } cases[] = {
      {9, 4, 0, 5},   // DE, 6 of the unit's 10 sacks
      {10, 4, 0, 1},  // DT without sacks still rushes 1
      {12, 4, 0, 3},  // DE, 4 sacks
      {13, 3, 4, 0},  // LB: 0.08 x 45 cover, 0.122 x 25 against the run
      {16, 1, 9, 0},  // CB: 0.2 x 45
      {18, 1, 7, 0},  // S at place 10: 0.17 x 45 - 1
      {19, 1, 8, 0},  // S at place 11: 0.2 x 45 - 1
      {20, 1, 2, 0},  // reserve S with 5 tackles: the fixed ratings
      {5, 0, 0, 0},   // no defensive code
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bio(c.player).RunDefense, c.run) << c.player;
    EXPECT_EQ(Bio(c.player).PassDefense, c.pass) << c.player;
    EXPECT_EQ(Bio(c.player).PassRush, c.rush) << c.player;
  }
}

TEST_F(DefaultRatingsTest, ALeagueWithoutSacksTakesTheFloorOfThePassRushFactor) {
  league_.Sacks = 0;
  EXPECT_EQ(DefaultRatingsProblem({.Defense = true}, team_, league_, 1), "");
  CalculateDefaultRatings({.Defense = true}, team_, league_, 1);
  // 2 x 6 / 10 + 0.5.
  EXPECT_EQ(Bio(9).PassRush, 1);
}

TEST_F(DefaultRatingsTest, RushersBlockersQuarterbacksStyleAndDurability) {
  CalculateDefaultRatings({.Skill = true,
                           .ShortYardage = true,
                           .Breakaway = true,
                           .Audible = true,
                           .Pressure = true,
                           .Style = true,
                           .Durability = true},
                          team_, league_, 1);
  // Skill blocking.
  EXPECT_EQ(Bio(5).RunBlock, 1);
  EXPECT_EQ(Bio(5).PassBlock, 0);
  EXPECT_EQ(Bio(7).RunBlock, 3);
  EXPECT_EQ(Bio(7).PassBlock, 4);
  EXPECT_EQ(Bio(8).RunBlock, 0);
  // A 5.2-yard back with a 45-yard run breaks away at 4; a 3.3-yard back with no long run
  // gets short yardage 4 and breakaway 2.
  EXPECT_EQ(Bio(5).ShortYardage, 3);
  EXPECT_EQ(Bio(5).Breakaway, 4);
  EXPECT_EQ(Bio(6).ShortYardage, 4);
  EXPECT_EQ(Bio(6).Breakaway, 2);
  EXPECT_EQ(Bio(8).ShortYardage, 1);
  // Quarterbacks: 40 years and 400 attempts, 22 years and 10 attempts.
  EXPECT_EQ(Bio(3).QbAudible, 5);
  EXPECT_EQ(Bio(3).QbPressure, 5);
  EXPECT_EQ(Bio(4).QbAudible, 1);
  EXPECT_EQ(Bio(4).QbPressure, 1);
  EXPECT_EQ(Bio(5).QbAudible, 0);
  // Style.
  EXPECT_EQ(Bio(5).RunnerStyle.str(), "B");
  EXPECT_EQ(Bio(3).RunnerStyle.str(), "B");
  EXPECT_EQ(Bio(4).RunnerStyle.str(), "O");
  EXPECT_EQ(Bio(8).RunnerStyle.str(), "O");
  // Durability: 16 of 16 gives 5, 8 of 16 Int(2.5) = 2, none played counts as 1 and gives 2.
  EXPECT_EQ(Bio(3).Durability, 5);
  EXPECT_EQ(Bio(4).Durability, 2);
  EXPECT_EQ(Bio(8).Durability, 2);
  EXPECT_EQ(Real(8).GamesPlayed, 1);
}

TEST_F(DefaultRatingsTest, TheRushingRulesFollowTouchdownsAndLongRuns) {
  const struct {
    long attempts, yards, touchdowns, longest;
    int short_yardage, breakaway;
  } cases[] = {
      {100, 480, 5, 45, 3, 4},   // 4.8 a carry, long 45
      {100, 480, 11, 45, 3, 5},  // and 11 touchdowns
      {100, 550, 5, 55, 3, 5},   // 5.5 a carry, long 55
      {10, 30, 16, 40, 4, 4},    // 16 touchdowns: short yardage 4, a back over 12 one more
      {10, 30, 10, 30, 5, 3},    // 10 touchdowns, long 30
  };
  for (const auto& c : cases) {
    auto& st = Real(5);
    st.RushAttempts = static_cast<Integer>(c.attempts), st.RushYards = static_cast<Integer>(c.yards);
    st.RushTouchdowns = static_cast<Byte>(c.touchdowns), st.LongestRun = static_cast<Integer>(c.longest);
    CalculateDefaultRatings({.ShortYardage = true, .Breakaway = true}, team_, league_, 1);
    EXPECT_EQ(Bio(5).ShortYardage, c.short_yardage) << c.attempts << " " << c.touchdowns;
    EXPECT_EQ(Bio(5).Breakaway, c.breakaway) << c.attempts << " " << c.touchdowns;
  }
}

TEST_F(DefaultRatingsTest, TheChecksRefuseMissingStartersAndFiguresOutOfRange) {
  EXPECT_EQ(DefaultRatingsProblem({.Linemen = true, .Defense = true}, team_, league_, 1), "");
  EXPECT_EQ(DefaultRatingsProblem({.Skill = true}, TeamFigures{}, league_, 1), "");
  TeamFigures bad = team_;
  bad.Rushing = 0.5;
  EXPECT_NE(DefaultRatingsProblem({.Linemen = true}, bad, league_, 1).find("team rushing"),
            std::string::npos);
  bad = team_;
  bad.OppCompletion = 95;
  EXPECT_NE(DefaultRatingsProblem({.Defense = true}, bad, league_, 1).find("completion"), std::string::npos);
  LeagueAverages sackless = league_;
  sackless.Sacks = 21;
  EXPECT_FALSE(DefaultRatingsProblem({.Linemen = true}, team_, sackless, 1).empty());
  State().slots.DefenseLineups(1, 7, 1) = 0;
  EXPECT_NE(DefaultRatingsProblem({.Defense = true}, team_, league_, 1).find("starting defense"),
            std::string::npos);
  State().slots.OffenseLineups(1, 2, 1) = 0;
  EXPECT_NE(DefaultRatingsProblem({.Linemen = true}, team_, league_, 1).find("starting offense"),
            std::string::npos);
}

TEST_F(DefaultRatingsTest, TheLeagueAveragesFileHoldsOneLine) {
  const auto file = LeagueFile(kRatingsFile);
  auto text = [&] {
    const auto bytes = ReadWholeFile(file);
    return std::string(bytes.begin(), bytes.end());
  };
  // Missing: the defaults, and the file is made.
  const LeagueAverages defaults = LoadLeagueAverages();
  EXPECT_DOUBLE_EQ(defaults.Completion, 56.9);
  EXPECT_EQ(text(), "4,56.9,12,7.5\r\n");

  ASSERT_TRUE(SaveLeagueAverages({4.2, 60, 11.5, 6}));
  const LeagueAverages read = LoadLeagueAverages();
  EXPECT_DOUBLE_EQ(read.Rushing, 4.2);
  EXPECT_DOUBLE_EQ(read.YardsPerCompletion, 11.5);
  EXPECT_EQ(text(), "4.2,60,11.5,6\r\n");

  // A line that is not four numbers gives the defaults again.
  std::ofstream(file, std::ios::binary) << "4.2,abc\r\n";
  EXPECT_DOUBLE_EQ(LoadLeagueAverages().Sacks, 7.5);
}

TEST(TypedDecimalTest, ReadsPlainDecimalsOnly) {
  EXPECT_EQ(TypedDecimal(" 4.5 "), 4.5);
  EXPECT_EQ(TypedDecimal("12"), 12.0);
  EXPECT_EQ(TypedDecimal(".5"), 0.5);
  EXPECT_EQ(TypedDecimal("-1"), -1.0);
  EXPECT_FALSE(TypedDecimal(""));
  EXPECT_FALSE(TypedDecimal("4,5"));
  EXPECT_FALSE(TypedDecimal("abc"));
  EXPECT_FALSE(TypedDecimal("1e3"));
}

}  // namespace
}  // namespace zentor
