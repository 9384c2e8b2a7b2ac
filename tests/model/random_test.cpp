#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <vector>

#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/random.h"

namespace zentor {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void TearDown() override { testing_random::Release(); }
};

TEST_F(RandomTest, StaysInRangeAndIsUniform) {
  testing_random::Seed(12345);
  std::array<long, 8> counts{};
  const long draws = 60000;
  for (long i = 0; i < draws; ++i) {
    long r = RandomNumber(6);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 6);
    ++counts[r];
  }
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[7], 0);
  for (long face = 1; face <= 6; ++face) EXPECT_NEAR(counts[face], draws / 6.0, draws / 6.0 * 0.05);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RandomNumber(0), 1);
    EXPECT_EQ(RandomNumber(1), 1);
  }
}

TEST_F(RandomTest, SeedIsRepeatableAndClockReseedIsIgnoredWhilePinned) {
  testing_random::Seed(7);
  std::vector<long> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomNumber(100));
  testing_random::Seed(7);
  RandomizeFromClock();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomNumber(100), first[i]);
}

// Seeded seasons and their saved results depend on the exact sequence of the standard twister,
// across several twists of its state.
TEST_F(RandomTest, SeededDrawsFollowTheStandardTwister) {
  for (std::uint32_t seed : {0u, 1u, 2024u, 4294967295u}) {
    testing_random::Seed(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(UniformDraw(), static_cast<double>(standard()) / 4294967296.0)
          << "seed " << seed << " draw " << i;
  }
  // A script that ran out hands over to the generator where it stood.
  testing_random::Seed(5);
  std::mt19937 standard(5);
  testing_random::Script({0.5});
  EXPECT_EQ(UniformDraw(), 0.5);
  EXPECT_EQ(UniformDraw(), static_cast<double>(standard()) / 4294967296.0);
  EXPECT_EQ(testing_random::DrawCount(), 2u);
}

// RandomNumber takes its face straight from the twister's bits; it must be the face
// Int(u * N) + 1 of the same draw for every N, small dice, large ones past the exact range, and
// the largest draw of all.
TEST_F(RandomTest, FacesAreThoseOfTheUniformDraw) {
  const long faces[] = {2, 3, 6, 7, 10, 11, 100, 1000, 30000, (1L << 21) - 1, 1L << 21, 2147483647L};
  for (long n : faces) {
    testing_random::Seed(99);
    std::mt19937 standard(99);
    for (int i = 0; i < 3000; ++i) {
      const double u = static_cast<double>(standard()) / 4294967296.0;
      const long expected = std::min(n, static_cast<long>(u * static_cast<double>(n)) + 1);
      ASSERT_EQ(RandomNumber(n), expected) << "N " << n << " draw " << i;
    }
  }
  // The twister's largest output, 2^32 - 1, is the top face even where no clamp is left.
  random_detail::Twister& twister = random_detail::generator.engine;
  for (long n : faces) {
    testing_random::Seed(1);
    twister.next = 0;
    twister.out[0] = 0xffffffffu;
    EXPECT_EQ(RandomNumber(n), n) << "N " << n;
  }
}

TEST_F(RandomTest, ClockSeedsSetUpTheTwisterAsTheStandardDoes) {
  for (auto [low, high] : {std::pair<std::uint32_t, std::uint32_t>{0, 0}, {123456789u, 424242u}}) {
    random_detail::Twister ours;
    ours.SeedSequence(low, high);
    std::seed_seq seq{low, high};
    std::mt19937 standard(seq);
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(ours.Next(), standard()) << i;
  }
}

TEST_F(RandomTest, ScriptedDrawsDriveBothKindsOfDraw) {
  using testing_random::Face;
  testing_random::Script({Face(3, 6), 0.25, Face(100, 100), 0.0}, /*strict=*/true);
  EXPECT_EQ(RandomNumber(6), 3);
  EXPECT_DOUBLE_EQ(UniformDraw(), 0.25);
  EXPECT_EQ(RandomNumber(100), 100);
  EXPECT_EQ(RandomNumber(0), 1);  // N = 0 still takes its draw
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_THROW(RandomNumber(6), std::logic_error);
}

TEST_F(RandomTest, ScriptChoosesABranch) {
  // A routine that decides "1 in 20" then draws a gain: the script forces the rare branch.
  auto rare_then_gain = [] {
    bool rare = RandomNumber(20) == 1;
    long gain = RandomNumber(10);
    return rare ? -gain : gain;
  };
  testing_random::Script({testing_random::Face(1, 20), testing_random::Face(7, 10)});
  EXPECT_EQ(rare_then_gain(), -7);
  testing_random::Script({testing_random::Face(2, 20), testing_random::Face(7, 10)});
  EXPECT_EQ(rare_then_gain(), 7);
}

// Skipped draws leave the generator and the draw count as the draws themselves would: from
// several places in the twister's batch, across one and several twists, with none, and through
// a script, which is used up draw by draw before the generator takes over.
TEST_F(RandomTest, SkippedDrawsLeaveTheGeneratorAsTakenDrawsWould) {
  for (long before : {0L, 1L, 300L, 623L, 624L}) {
    for (long skipped : {0L, 1L, 2L, 323L, 324L, 625L, 1248L, 2000L}) {
      testing_random::Seed(11);
      for (long k = 0; k < before + skipped; ++k) UniformDraw();
      std::vector<double> taken;
      for (int k = 0; k < 5; ++k) taken.push_back(UniformDraw());
      const auto count = testing_random::DrawCount();

      testing_random::Seed(11);
      for (long k = 0; k < before; ++k) UniformDraw();
      SkipDraws(skipped);
      for (int k = 0; k < 5; ++k) ASSERT_EQ(UniformDraw(), taken[k]) << before << " " << skipped;
      EXPECT_EQ(testing_random::DrawCount(), count) << before << " " << skipped;
    }
  }
  testing_random::Seed(3);
  std::mt19937 standard(3);
  standard.discard(1);
  testing_random::Script({0.5, 0.25, 0.75});
  SkipDraws(4);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(UniformDraw(), static_cast<double>(standard()) / 4294967296.0);
  EXPECT_EQ(testing_random::DrawCount(), 5u);
}

struct RatingCase {
  int att, comp, yards, td, ints;
  double expected;
};

TEST(PasserRating, KnownCasesAndLimits) {
  const RatingCase cases[] = {
      {20, 10, 150, 1, 1, 70.8},                                  // a = b = 1.0, c = d = 1.125
      {40, 31, 500, 5, 0, 158.3},                                 // every term at its upper limit
      {100, 100, 2000, 20, 0, 158.3},                             // far past the limits
      {10, 0, 0, 0, 10, 0.0},                                     // every term at its lower limit
      {10, 3, 30, 0, 0, 39.6},                                    // a = 0, b = 0, c = 2.375, d = 0
      {0, 5, 200, 3, 1, 0.0},                                     // no attempts: 0 whatever else
      {1, 1, 99, 1, 0, 158.3},        {33, 20, 240, 2, 1, 90.5},  // 1.5303 + 1.2121 + 1.6174 + 1.0682
  };
  for (const auto& c : cases) {
    PlayerStatsRecord s;
    s.PassAttempts = static_cast<Integer>(c.att);
    s.PassCompletions = static_cast<Integer>(c.comp);
    s.PassingYards = static_cast<Integer>(c.yards);
    s.PassingTouchdowns = static_cast<Byte>(c.td);
    s.InterceptionsThrown = static_cast<Byte>(c.ints);
    EXPECT_NEAR(PasserRatingOf(s), c.expected, 1e-9) << c.att << "/" << c.comp << "/" << c.yards;
  }
}

TEST(PasserRating, ReadsTheSharedIndexes) {
  ResetLeagueState();
  LeagueState& st = State();
  auto& s = st.slots.PlayerStats(12, 2, 3);
  s.PassAttempts = 20;
  s.PassCompletions = 10;
  s.PassingYards = 150;
  s.PassingTouchdowns = 1;
  s.InterceptionsThrown = 1;
  st.sel.LoopIndex = 12;
  st.sel.TeamSlot = 2;
  st.sel.StatSet = 3;
  PasserRating();
  EXPECT_DOUBLE_EQ(st.sel.PasserRatingResult, 70.8);
  EXPECT_EQ(st.sel.LoopIndex, 12);
}

}  // namespace
}  // namespace zentor
