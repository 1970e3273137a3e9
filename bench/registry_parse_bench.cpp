// Reading the password store: a file of n values is
// read in time that grows with n (the store's values were once looked up one
// by one as they were read: 30,000 values took 1.2 s, 3,000 values 12 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/posix/registry_store.h"

namespace orbelune::bench {
namespace {

std::string StoreOf(std::int64_t values) {
  std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n";
  for (std::int64_t i = 0; i < values; ++i)
    text += "\"Value" + std::to_string(i) + "\"=dword:00000001\n";
  return text;
}

void BM_RegistryStoreParse(benchmark::State& state) {
  const std::string text = StoreOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RegistryStore::Parse(text));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RegistryStoreParse)->RangeMultiplier(10)->Range(300, 30000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace orbelune::bench
