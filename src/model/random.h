// The program's one random generator. Most chance goes through RandomNumber(N); the formulas
// that need a uniform draw take it from the same generator. A game takes well over a hundred
// thousand draws, so the usual path is inline; seeding, scripts and the first use go the slow way.
#pragma once

#include <cstdint>
#include <vector>

namespace zentor {

namespace random_detail {

// The 32-bit Mersenne Twister: the same sequence as std::mt19937 from the same seed, with its
// state in 32-bit words so that the twist runs on whole vectors. The twist also tempers the
// whole new state into the outputs, where it runs on vectors too, so a draw is only a load.
struct Twister {
  static constexpr int kN = 624;
  std::uint32_t state[kN] = {};
  std::uint32_t out[kN] = {};  // state[i] tempered, valid from the last twist on
  int next = kN;

  void Seed(std::uint32_t seed);
  // As std::mt19937::seed(seed_seq) with these two words.
  void SeedSequence(std::uint32_t low, std::uint32_t high);
  void Twist();
  std::uint32_t Next() {
    if (next >= kN) [[unlikely]]
      Twist();
    return out[next++];
  }
};

struct Generator {
  Twister engine;
  // Draws take the inline path while engine.next < fast_end: kN while the generator is seeded and
  // no script waits, 0 otherwise, so that one test catches both a spent batch and the slow way.
  int fast_end = 0;
  bool seeded = false;
  // The draw count is `counted` plus the draws taken from the batch since position `counted_at`,
  // so that the inline path moves nothing but engine.next.
  int counted_at = Twister::kN;
  std::uint64_t counted = 0;
};

extern constinit Generator generator;

// A draw the slow way: seeds on first use, follows a script and twists a spent batch.
double SlowDraw();

}  // namespace random_detail

// A uniform draw u with 0 <= u < 1.
inline double UniformDraw() {
  random_detail::Twister& t = random_detail::generator.engine;
  if (t.next >= random_detail::generator.fast_end) [[unlikely]]
    return random_detail::SlowDraw();
  // 32 random bits scaled into [0, 1).
  return static_cast<double>(t.out[t.next++]) / 4294967296.0;
}

namespace random_detail {
// Below this N the product of 32 random bits and N is exact in a double, so Int(u * N) + 1 cannot
// leave 1..N and needs no clamp.
inline constexpr long kExactFaces = 1L << 21;
// RandomNumber for a script, the first draw, or N outside 2..kExactFaces - 1.
long SlowRandomNumber(long n);
}  // namespace random_detail

// A whole number 1..N, each equally likely: Int(u * N) + 1. N of 0 or 1 gives 1.
inline long RandomNumber(long n) {
  random_detail::Twister& t = random_detail::generator.engine;
  if (t.next >= random_detail::generator.fast_end || n <= 1 || n >= random_detail::kExactFaces) [[unlikely]]
    return random_detail::SlowRandomNumber(n);
  // (bits / 2^32) * N and bits * (N / 2^32) round the same exact product, and N / 2^32 is a
  // constant wherever N is: one multiplication a draw instead of two.
  const double scale = static_cast<double>(n) * 0x1p-32;
  return static_cast<long>(static_cast<double>(t.out[t.next++]) * scale) + 1;
}

namespace random_detail {
// SkipDraws past the end of the batch, for a script or before the first draw.
void SlowSkipDraws(long n);
}  // namespace random_detail

// Takes n draws whose numbers are not needed: the generator and the draw count end as after n
// draws, without working the numbers out (a search that has ruled out its candidate still takes
// the draws of the checks left). Inline, so that skipping even one draw costs less than taking it.
inline void SkipDraws(long n) {
  random_detail::Twister& t = random_detail::generator.engine;
  if (n >= 0 && n <= random_detail::generator.fast_end - t.next) [[likely]] {
    t.next += static_cast<int>(n);
    return;
  }
  random_detail::SlowSkipDraws(n);
}

// Whether a check whose terms without draws are `can_hold` may still hold. When it cannot, the
// `draws` draws it would take decide nothing and are passed over (SkipDraws), so the generator ends
// where the check would have left it.
inline bool PassOverUnless(bool can_hold, long draws) {
  if (!can_hold) SkipDraws(draws);
  return can_hold;
}

// Reseeds from the clock, where the system reseeds (main menu, coin toss, kickoff ...).
void RandomizeFromClock();

namespace testing_random {
// Fixes the seed; later clock reseeds are ignored until Release(), so tests are repeatable.
void Seed(std::uint32_t seed);
// Scripts the next uniform draws: each draw (direct or through RandomNumber) takes the next
// value. When the script runs out, draws come from the generator again, unless strict, in
// which case an exhausted script throws std::logic_error.
void Script(std::vector<double> draws, bool strict = false);
// A uniform value that makes RandomNumber(n) return k.
double Face(long k, long n);
// Draws taken from the current script so far, and how many are left.
std::size_t ScriptConsumed();
std::size_t ScriptRemaining();
// Counts every draw since the last reset.
std::uint64_t DrawCount();
// Back to clock seeding, no script.
void Release();
}  // namespace testing_random

}  // namespace zentor
