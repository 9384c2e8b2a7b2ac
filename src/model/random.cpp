#include "model/random.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

namespace zentor {
namespace random_detail {

constinit Generator generator;

namespace {

constexpr int kM = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;
constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7fffffffu;

// What the twist makes of word i from its neighbour and the word kM places on.
inline std::uint32_t Mix(std::uint32_t word, std::uint32_t neighbour, std::uint32_t far) {
  const std::uint32_t y = (word & kUpper) | (neighbour & kLower);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

// The script and the pinned seed: only tests use them.
struct Script {
  bool pinned = false;
  std::vector<double> draws;
  std::size_t next = 0;
  bool strict = false;
};

Script& TheScript() {
  static Script s;
  return s;
}

// Books the draws taken from the batch so far; the batch position is about to move otherwise
// than by a draw (a twist or a new seed).
void CountBatchDraws() {
  generator.counted += static_cast<std::uint64_t>(generator.engine.next - generator.counted_at);
}

void SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  CountBatchDraws();
  generator.engine.SeedSequence(static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32));
  generator.counted_at = generator.engine.next;
  generator.seeded = true;
}

void Refill() {
  CountBatchDraws();
  generator.engine.Twist();
  generator.counted_at = generator.engine.next;
}

// The fast path holds while the generator is seeded and no script is waiting.
void UpdateSlow() {
  const Script& s = TheScript();
  const bool slow = !generator.seeded || s.next < s.draws.size() || (s.strict && !s.draws.empty());
  generator.fast_end = slow ? 0 : Twister::kN;
}

}  // namespace

void Twister::Seed(std::uint32_t seed) {
  state[0] = seed;
  for (int i = 1; i < kN; ++i)
    state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  next = kN;
}

void Twister::SeedSequence(std::uint32_t low, std::uint32_t high) {
  std::seed_seq seq{low, high};
  seq.generate(state, state + kN);
  // A state of all zeros (the top bit of the first word aside) would never leave zero.
  bool zero = (state[0] & kUpper) == 0;
  for (int i = 1; zero && i < kN; ++i) zero = state[i] == 0;
  if (zero) state[0] = kUpper;
  next = kN;
}

namespace {
// The output the standard twister makes of a state word.
std::uint32_t Temper(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  return y ^ (y >> 18);
}

constexpr int kN = Twister::kN;

// The three runs of the standard twist, apart so that each is a plain loop on whole vectors; each
// new word is tempered while it is at hand. Where the processor has wider vectors, a build for
// them is chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("avx2", "default")]]
#endif
void TwistState(Twister& t) {
  std::uint32_t* state = t.state;
  std::uint32_t* out = t.out;
  for (int i = 0; i < kN - kM; ++i) {
    state[i] = Mix(state[i], state[i + 1], state[i + kM]);
    out[i] = Temper(state[i]);
  }
  for (int i = kN - kM; i < kN - 1; ++i) {
    state[i] = Mix(state[i], state[i + 1], state[i + kM - kN]);
    out[i] = Temper(state[i]);
  }
  state[kN - 1] = Mix(state[kN - 1], state[0], state[kM - 1]);
  out[kN - 1] = Temper(state[kN - 1]);
}
}  // namespace

void Twister::Twist() {
  TwistState(*this);
  next = 0;
}

double SlowDraw() {
  if (!generator.seeded) SeedFromClock();
  Script& s = TheScript();
  if (s.next < s.draws.size()) {
    ++generator.counted;
    const double u = s.draws[s.next++];
    UpdateSlow();
    return u;
  }
  if (s.strict && !s.draws.empty()) {
    ++generator.counted;
    throw std::logic_error("scripted random draws exhausted");
  }
  UpdateSlow();
  Twister& t = generator.engine;
  if (t.next >= Twister::kN) Refill();
  return static_cast<double>(t.out[t.next++]) / 4294967296.0;
}

long SlowRandomNumber(long n) {
  const double u = UniformDraw();
  if (n <= 1) return 1;
  // Truncation, not floor: the two differ only below zero, where the clamp gives 1 either way.
  const long r = static_cast<long>(u * static_cast<double>(n)) + 1;
  return r > n ? n : (r < 1 ? 1 : r);
}

}  // namespace random_detail

using random_detail::generator;
using random_detail::TheScript;
using random_detail::Twister;
using random_detail::UpdateSlow;

void random_detail::SlowSkipDraws(long n) {
  // A script or the first draw goes the slow way, one draw at a time.
  for (; n > 0 && generator.fast_end == 0; --n) random_detail::SlowDraw();
  Twister& t = generator.engine;
  while (n > 0) {
    if (t.next >= Twister::kN) random_detail::Refill();
    const long take = std::min<long>(n, Twister::kN - t.next);
    t.next += static_cast<int>(take);
    n -= take;
  }
}

void RandomizeFromClock() {
  if (TheScript().pinned) return;
  random_detail::SeedFromClock();
  UpdateSlow();
}

namespace testing_random {
void Seed(std::uint32_t seed) {
  auto& s = TheScript();
  generator.engine.Seed(seed);
  generator.counted = 0;
  generator.counted_at = generator.engine.next;
  generator.seeded = true;
  s.pinned = true;
  s.draws.clear();
  s.next = 0;
  s.strict = false;
  UpdateSlow();
}
void Script(std::vector<double> draws, bool strict) {
  auto& s = TheScript();
  s.draws = std::move(draws);
  s.next = 0;
  s.strict = strict;
  s.pinned = true;
  UpdateSlow();
}
double Face(long k, long n) {
  return n <= 0 ? 0.0 : (static_cast<double>(k) - 0.5) / static_cast<double>(n);
}
std::size_t ScriptConsumed() {
  return TheScript().next;
}
std::size_t ScriptRemaining() {
  return TheScript().draws.size() - TheScript().next;
}
std::uint64_t DrawCount() {
  return generator.counted + static_cast<std::uint64_t>(generator.engine.next - generator.counted_at);
}
void Release() {
  auto& s = TheScript();
  s.pinned = false;
  s.draws.clear();
  s.next = 0;
  s.strict = false;
  UpdateSlow();
}
}  // namespace testing_random

}  // namespace zentor
