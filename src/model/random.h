// The program's one random generator. Most chance goes through RandomNumber(N); the formulas
// that need a uniform draw take it from the same generator.
#pragma once

#include <cstdint>
#include <vector>

namespace zentor {

// A whole number 1..N, each equally likely: Int(u * N) + 1. N of 0 or 1 gives 1.
long RandomNumber(long n);
// A uniform draw u with 0 <= u < 1.
double UniformDraw();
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
