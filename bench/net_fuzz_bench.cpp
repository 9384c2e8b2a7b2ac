// Fuzzed internet-game messages to both ends, far more than the tests send: no crash, no hang.
#include <benchmark/benchmark.h>

#include "exchange/net_fuzz.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

void BM_NetFuzz(benchmark::State& state) {
  const auto folder = fixture::FixtureLeague("net-fuzz-bench");
  testing_game::OpenFixtureLeague(folder);
  for (auto _ : state) {
    benchmark::DoNotOptimize(net_fuzz::FuzzMessages(net::NetEnd::Host, 50000, 3));
    benchmark::DoNotOptimize(net_fuzz::FuzzMessages(net::NetEnd::Client, 50000, 5));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  ResetLeagueState();
}
BENCHMARK(BM_NetFuzz)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentor
