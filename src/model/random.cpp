#include "model/random.h"

#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>

namespace zentor {
namespace {

struct Generator {
  std::mt19937 engine{
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  bool pinned = false;
  std::vector<double> script;
  std::size_t next = 0;
  bool strict = false;
  std::uint64_t draws = 0;
};

Generator& Gen() {
  static Generator g;
  return g;
}

}  // namespace

double UniformDraw() {
  Generator& g = Gen();
  ++g.draws;
  if (g.next < g.script.size()) return g.script[g.next++];
  if (g.strict && !g.script.empty()) throw std::logic_error("scripted random draws exhausted");
  // 32 random bits scaled into [0, 1).
  return static_cast<double>(g.engine()) / 4294967296.0;
}

long RandomNumber(long n) {
  double u = UniformDraw();
  if (n <= 1) return 1;
  // Truncation, not floor: the two differ only below zero, where the clamp below gives 1 either way.
  long r = static_cast<long>(u * static_cast<double>(n)) + 1;
  return r > n ? n : (r < 1 ? 1 : r);
}

void RandomizeFromClock() {
  Generator& g = Gen();
  if (g.pinned) return;
  auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  g.engine.seed(seq);
}

namespace testing_random {
void Seed(std::uint32_t seed) {
  Generator& g = Gen();
  g.engine.seed(seed);
  g.pinned = true;
  g.script.clear();
  g.next = 0;
  g.strict = false;
  g.draws = 0;
}
void Script(std::vector<double> draws, bool strict) {
  Generator& g = Gen();
  g.script = std::move(draws);
  g.next = 0;
  g.strict = strict;
  g.pinned = true;
}
double Face(long k, long n) {
  return n <= 0 ? 0.0 : (static_cast<double>(k) - 0.5) / static_cast<double>(n);
}
std::size_t ScriptConsumed() {
  return Gen().next;
}
std::size_t ScriptRemaining() {
  return Gen().script.size() - Gen().next;
}
std::uint64_t DrawCount() {
  return Gen().draws;
}
void Release() {
  Generator& g = Gen();
  g.pinned = false;
  g.script.clear();
  g.next = 0;
  g.strict = false;
}
}  // namespace testing_random

}  // namespace zentor
