// Writes the seed inputs of every fuzz target, made from the fixture league, into
// <folder>/<target>/seed-<n> (a seed already there is left as it is).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/harness.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  for (const auto& target : zentor::fuzz::Targets()) {
    const fs::path folder = fs::path(argv[1]) / std::string(target.name);
    fs::create_directories(folder);
    long n = 0;
    for (const auto& seed : zentor::fuzz::Seeds(target.name)) {
      const fs::path path = folder / ("seed-" + std::to_string(++n));
      if (fs::exists(path)) continue;
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    std::printf("%-14s %ld seeds\n", std::string(target.name).c_str(), n);
  }
  return 0;
}
