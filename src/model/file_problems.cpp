#include "model/file_problems.h"

#include <utility>

namespace zentor {
namespace {

std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

}  // namespace

void ReportFileProblem(std::string message) {
  auto& problems = Problems();
  // A file read again and again (team 1 at every league open) is reported once.
  for (const auto& seen : problems) {
    if (seen == message) return;
  }
  problems.push_back(std::move(message));
}

std::vector<std::string> TakeFileProblems() {
  return std::exchange(Problems(), {});
}

const std::vector<std::string>& PendingFileProblems() {
  return Problems();
}

}  // namespace zentor
