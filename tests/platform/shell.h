// Runs a command line of the test's own (poppler's PDF tools) and returns what it printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zentor::testing_shell {

inline std::string Shell(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

// A path in single quotes, for the paths of the test's own temporary folders.
inline std::string Quoted(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

}  // namespace zentor::testing_shell
