/*
 * Times one RandomNumber(100) draw per iteration, with the generator seeded once beforehand.
 */
#include <benchmark/benchmark.h>

#include "model/random.h"

static void BM_RandomNumber(benchmark::State& state) {
  zentor::testing_random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(zentor::RandomNumber(100));
}
BENCHMARK(BM_RandomNumber);
