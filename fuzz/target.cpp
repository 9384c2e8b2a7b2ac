// One libFuzzer target: ZENTOR_FUZZ_TARGET names the harness function it runs (harness.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/harness.h"

namespace {

zentor::fuzz::Target Find(std::string_view name) {
  for (const auto& target : zentor::fuzz::Targets()) {
    if (target.name == name) return target;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zentor::fuzz::Target target = Find(ZENTOR_FUZZ_TARGET);
  target.run(zentor::fuzz::Input(data, size));
  return 0;
}
