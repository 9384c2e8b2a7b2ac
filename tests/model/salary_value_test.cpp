/*
 * Checks the salary worked out for one player against sums done by hand. SalaryOf resets the
 * shared league state, puts a Player and a season year into it, runs ComputePlayerSalary and
 * returns the salary left in the bio record. The expected figures show the order of the steps:
 * points by position, the durability factor, a cut to whole tens with a floor of 150, then the era
 * factor with its own floor of 1. Further tests cover the era bands, an empty selection and a
 * result too large for Long.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "model/league_state.h"
#include "model/salary_value.h"

namespace zentor {
namespace {

// The case tables fill the members by position, so their order matters. With every default kept,
// {} is a player with no position and no points, who gets only the floor salary.
struct Player {
  const char* off = "";
  const char* def = "";
  const char* special = "";
  int durability = 12;  // (5 + 12) / 8.5 doubles the value
  std::function<void(PlayerBioRecord&, PlayerStatsRecord&)> fill = [](auto&, auto&) {};
};

// Loads the player as number 5 of slot 2 and computes his salary. The computer-season set
// holds other figures, and StatSet starts at 2, so a value read from the wrong set shows.
long SalaryOf(const Player& p, int base_year) {
  ResetLeagueState();
  LeagueState& st = State();
  st.sel.TeamSlot = 2;
  st.sel.LoopIndex = 5;
  st.sel.StatSet = 2;
  st.slots.TeamRec[2].BaseYear = static_cast<Integer>(base_year);
  PlayerBioRecord& bio = st.slots.PlayerBio(5, 2);
  bio.OffPositionCode = p.off;
  bio.DefPositionCode = p.def;
  bio.SpecPositionCode = p.special;
  bio.Durability = static_cast<Byte>(p.durability);
  // fill gets references into the live records and runs after the codes and durability are set, so
  // it may override them.
  p.fill(bio, st.slots.PlayerStats(5, 2, 1));
  PlayerStatsRecord& other = st.slots.PlayerStats(5, 2, 2);
  other.PassAttempts = 600;
  other.PassCompletions = 600;
  other.PassingYards = 9000;
  other.RushAttempts = 400;
  other.RushYards = 3000;
  other.Interceptions = 50;
  other.Fumbles = 30;
  ComputePlayerSalary();
  EXPECT_EQ(st.sel.StatSet, 1);
  return st.slots.PlayerBio(5, 2).Salary;
}

// A passer whose four rating parts are all at their cap: rating 158.3.
auto TopPasser(int attempts, int touchdowns) {
  // Integer division cuts the completions: 201 attempts give 160, or 79.6 %, still above the 77.5
  // % cap. The caller must pass touchdowns of at least 11.875 % of the attempts, as 36 of 301
  // (11.96 %) are.
  return [=](PlayerBioRecord&, PlayerStatsRecord& s) {
    s.PassAttempts = static_cast<Integer>(attempts);
    s.PassCompletions = static_cast<Integer>(attempts * 4 / 5);
    s.PassingYards = static_cast<Integer>(attempts * 13);
    s.PassingTouchdowns = static_cast<Byte>(touchdowns);
  };
}

struct Case {
  const char* name;
  Player player;
  int year;
  long salary;
};

// With durability 12 in 1998 the hand sum is doubled, then cut down to tens: 4261.4 gives 4260.
// Blocking averages that end in a half round to the even number, so 5.5 becomes 6 but 4.5 becomes
// 4. A recovered fumble is worth 75 and a fumble costs 50: 4 * 75 - 2 * 50 = 200, doubled 400.
TEST(SalaryValue, PositionsByHand) {
  const Case cases[] = {
      // Rating 97.1: 60 % completions, 8.0 a throw, 6 % touchdowns, 2 % interceptions.
      {"QB 150 attempts, f = 150/7",
       {"QB", "", "", 12,
        [](auto&, PlayerStatsRecord& s) {
          // The four rating parts are 1.5, 1.25, 1.2 and 1.875; their sum 5.825, divided by 6 and
          // times 100, is 97.1.
          s.PassAttempts = 150, s.PassCompletions = 90, s.PassingYards = 1200;
          s.PassingTouchdowns = 9, s.InterceptionsThrown = 3;
        }},
       1998,
       4260},  // (97.1 * 150/7 + 50) * 2 = 4261.4
      {"QB 200 attempts still f = 200/7", {"QB", "", "", 12, TopPasser(200, 24)}, 1998, 9170},
      {"QB 201 attempts f = 50", {"QB", "", "", 12, TopPasser(201, 24)}, 1998, 15960},
      {"QB 301 attempts f = 57, 11 touchdowns over 25", {"QB", "", "", 12, TopPasser(301, 36)}, 1998, 19340},
      {"QB 401 attempts f = 62", {"QB", "", "", 12, TopPasser(401, 48)}, 1998, 22190},
      {"QB 501 attempts f = 67", {"QB", "", "", 12, TopPasser(501, 60)}, 1998, 25040},
      // 3000 + 115 * 19.83 = 5280.9, doubled 10561.8
      {"RB 300 runs for 1500 yards: the 115 step",
       {"RB", "", "", 12,
        [](PlayerBioRecord& b, PlayerStatsRecord& s) {
          b.RunBlock = 1, s.RushAttempts = 300, s.RushYards = 1500;
        }},
       1998,
       10560},
      {"the same back in 1993",
       {"RB", "", "", 12,
        [](PlayerBioRecord& b, PlayerStatsRecord& s) {
          b.RunBlock = 1, s.RushAttempts = 300, s.RushYards = 1500;
        }},
       1993,
       5280},
      // 2 * 1500 + 55 * 19.751 + 35 * 3 + 45 * 2 + 12 * 10 + 125 * 2 = 4651.3
      {"HB 200 runs: the 55 step and every bonus",
       {"HB", "", "", 12,
        [](PlayerBioRecord& b, PlayerStatsRecord& s) {
          // Bonuses count only what lies above a limit: 15 - 12 = 3 rushing touchdowns, 14 - 12 =
          // 2 receiving touchdowns, 70 - 60 = 10 catches. Blocking counts from 1, so 3 gives 125 *
          // 2.
          b.RunBlock = 3, s.RushAttempts = 200, s.RushYards = 1000, s.ReceivingYards = 500;
          s.RushTouchdowns = 15, s.ReceivingTouchdowns = 14, s.Receptions = 70;
        }},
       1998,
       9300},
      {"WR at 125 runs, 12 touchdowns, 60 catches: no step, no bonus",
       {"WR", "", "", 12,
        [](PlayerBioRecord& b, PlayerStatsRecord& s) {
          // Twice 1250 yards plus 125 for blocking of 2 is 2625, doubled 5250. The step for runs
          // starts only above 125, so a comparison that included the limit would raise this
          // salary.
          b.RunBlock = 2, s.RushAttempts = 125, s.RushYards = 50, s.ReceivingYards = 1200;
          s.RushTouchdowns = 12, s.ReceivingTouchdowns = 12, s.Receptions = 60;
        }},
       1998,
       5250},
      {"TE-WR without blocking loses 125",
       {"TE-WR", "", "", 12, [](auto&, PlayerStatsRecord& s) { s.ReceivingYards = 400; }},
       1998,
       1350},
      {"tackle: blocking 5.5 rounds to 6",
       {"OT", "", "", 12, [](PlayerBioRecord& b, auto&) { b.RunBlock = 5, b.PassBlock = 6; }},
       1998,
       2880},
      {"QB-RB counts as a lineman: 4.5 rounds to 4",
       {"QB-RB", "", "", 12, [](PlayerBioRecord& b, auto&) { b.RunBlock = 4, b.PassBlock = 5; }},
       1998,
       710},
      {"weak guard falls to the 150 floor",
       {"G", "", "", 12, [](PlayerBioRecord& b, auto&) { b.RunBlock = 1, b.PassBlock = 2; }},
       1998,
       150},
      {"centre of durability 0: 1440 * 5 / 8.5 = 847.1",
       {"C", "", "", 0, [](PlayerBioRecord& b, auto&) { b.RunBlock = 6, b.PassBlock = 6; }},
       1998,
       840},
      // 335 * 6 + 365 * 4 + 15 * 12 + 25 + 30 = 3705
      {"defensive end",
       {"", "DE", "", 12,
        [](PlayerBioRecord& b, PlayerStatsRecord& s) {
          b.RunDefense = 3, b.PassDefense = 2, b.PassRush = 4;
          s.Sacks = 12, s.Interceptions = 1, s.LongestInterceptionReturn = 30;
        }},
       1998,
       7410},
      // 400 * 20/26 + 100 + 50 = 457.7
      {"kicker 21 of 21 extra points and a 54-yard goal",
       {"", "", "K", 12,
        [](auto&, PlayerStatsRecord& s) {
          // The goal share divides by attempts plus one, here 26, so a kicker without attempts
          // causes no division by zero. The 100 for extra points needs more than 20 made and none
          // missed.
          s.FieldGoalsMade = 20, s.FieldGoalAttempts = 25, s.ExtraPointsMade = 21, s.ExtraPointAttempts = 21;
          s.LongestFieldGoal = 54;
        }},
       1998,
       910},
      // 400 * 30/36 + 15 * 5 = 408.3; 20 of 20 extra points and a 53-yard goal add nothing
      {"kicker 20 of 20 extra points, 30 goals",
       {"", "", "K", 12,
        [](auto&, PlayerStatsRecord& s) {
          s.FieldGoalsMade = 30, s.FieldGoalAttempts = 35, s.ExtraPointsMade = 20, s.ExtraPointAttempts = 20;
          s.LongestFieldGoal = 53;
        }},
       1998,
       810},
      // 300 / 3 + 600 / 3 + 50; 15 goals and 21 of 22 extra points add nothing
      {"returner with a long goal",
       {"", "", "KR", 12,
        [](auto&, PlayerStatsRecord& s) {
          s.PuntReturnYardsTotal = 300, s.KickReturnYardsTotal = 600, s.FieldGoalsMade = 15;
          s.FieldGoalAttempts = 16, s.ExtraPointsMade = 21, s.ExtraPointAttempts = 22,
          s.LongestFieldGoal = 54;
        }},
       1998,
       700},
      // (2300 / 51 - 40) * 80 = 407.8
      {"punter over 40 punts",
       {"", "", "P", 12, [](auto&, PlayerStatsRecord& s) { s.Punts = 50, s.PuntYards = 2300; }},
       1998,
       810},
      {"punter at 40 punts",
       {"", "", "P", 12, [](auto&, PlayerStatsRecord& s) { s.Punts = 40, s.PuntYards = 2000; }},
       1998,
       150},
      {"fumbles and recoveries count without a position",
       {"", "", "", 12, [](auto&, PlayerStatsRecord& s) { s.Fumbles = 2, s.FumblesRecovered = 4; }},
       1998,
       400},
      {"codes are trimmed",
       {" OT ", "", "", 12, [](PlayerBioRecord& b, auto&) { b.RunBlock = 5, b.PassBlock = 6; }},
       1998,
       2880},
      {"blank codes, 1993: 150 * 0.5", {}, 1993, 75},
      // The era factor is a double: 1 + (1991 - 1998) * 0.1 falls just short of 0.3.
      {"blank codes, 1991: 150 * 0.3", {}, 1991, 44},
      // 300 * 0.41 is just short of 123 in double precision.
      {"two recoveries, 1988: 300 * 0.41",
       {"", "", "", 12, [](auto&, PlayerStatsRecord& s) { s.FumblesRecovered = 2; }},
       1988,
       122},
      {"blank codes, 1990: 150 * 0.41", {}, 1990, 61},
      {"blank codes, 2006: 150 * 1.8", {}, 2006, 270},
      {"blank codes, 1950: never below 1", {}, 1950, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SalaryOf(c.player, c.year), c.salary) << c.name;
}

// The years are the first and last of each band up to 1990, where the factor is fixed. From 1991
// it is 1 + (year - 1998) * 0.1, so it falls from 0.41 to about 0.3 before it climbs again.
TEST(SalaryValue, EraFactorsAtEveryBoundary) {
  // 25 * 20 interceptions, doubled: 1000 before the era factor.
  const Player back{"", "CB", "", 12, [](PlayerBioRecord& b, PlayerStatsRecord& s) {
                      // Defence grades of 1 add nothing, so the interceptions are the whole sum
                      // and the salary shows the factor directly.
                      b.RunDefense = 1, b.PassDefense = 1, b.PassRush = 1, s.Interceptions = 20;
                    }};
  const std::pair<int, long> eras[] = {{0, 5},      {1950, 5},    {1951, 10},   {1955, 10},  {1956, 15},
                                       {1960, 15},  {1961, 20},   {1965, 20},   {1966, 30},  {1970, 30},
                                       {1971, 50},  {1975, 50},   {1976, 110},  {1980, 110}, {1981, 210},
                                       {1985, 210}, {1986, 410},  {1990, 410},  {1991, 299}, {1992, 399},
                                       {1997, 900}, {1998, 1000}, {2005, 1700}, {2006, 1800}};
  for (const auto& [year, salary] : eras) EXPECT_EQ(SalaryOf(back, year), salary) << year;
}

TEST(SalaryValue, NoPlayerOrNoSlotChangesNothing) {
  // Index 0 means nothing is selected. Each pair has one index at 0 and the other valid, so each
  // of the two checks is tested alone.
  for (const auto& [player, slot] : {std::pair{0, 1}, std::pair{3, 0}}) {
    ResetLeagueState();
    LeagueState& st = State();
    st.sel.LoopIndex = player;
    st.sel.TeamSlot = slot;
    st.sel.StatSet = 3;
    st.slots.TeamRec[1].BaseYear = 1998;
    st.slots.PlayerBio(3, 1).Salary = 777;
    st.slots.PlayerBio(0, 1).Salary = 777;
    ComputePlayerSalary();
    EXPECT_EQ(st.slots.PlayerBio(3, 1).Salary, 777);
    EXPECT_EQ(st.slots.PlayerBio(0, 1).Salary, 777);
    EXPECT_EQ(st.sel.StatSet, 3);
  }
}

TEST(SalaryValue, AbsurdSeasonYearSaturates) {
  // The yards give 2 * 65534 and blocking 254 * 125, at least 162818 in all. Durability multiplies
  // that by 260 / 8.5 = 30.6 and the year by 3077.9, past 15 billion. The value must be clamped
  // before conversion, because converting a double that does not fit an integer type is undefined.
  const Player busy{"RB", "", "", 255, [](PlayerBioRecord& b, PlayerStatsRecord& s) {
                      b.RunBlock = 255, s.RushAttempts = 32767, s.RushYards = 32767, s.ReceivingYards = 32767;
                    }};
  EXPECT_EQ(SalaryOf(busy, 32767), std::numeric_limits<Long>::max());
}

}  // namespace
}  // namespace zentor
