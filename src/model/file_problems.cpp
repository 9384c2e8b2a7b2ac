/*
 * Holds one process-wide list of distinct messages, which reporting fills and taking empties, and
 * sets copies of files aside.
 */
#include "model/file_problems.h"

#include <system_error>
#include <utility>

namespace zentor {
namespace {

std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

}  // namespace

std::string KeepOriginalCopy(const std::filesystem::path& path) {
  std::filesystem::path keep = path;
  keep += ".damaged";
  std::error_code ec;
  // An existing copy stays as it is, so later calls cannot replace the first one; the error code
  // keeps file system errors from throwing.
  if (!std::filesystem::exists(keep, ec)) std::filesystem::copy_file(path, keep, ec);
  return keep.filename().string();
}

void ReportFileProblem(std::string message) {
  auto& problems = Problems();
  // A file read again and again (team 1 at every league open) is reported once.
  for (const auto& seen : problems) {
    if (seen == message) return;
  }
  problems.push_back(std::move(message));
}

std::vector<std::string> TakeFileProblems() {
  // Leaves an empty list behind, so a message already taken can be recorded again.
  return std::exchange(Problems(), {});
}

const std::vector<std::string>& PendingFileProblems() {
  return Problems();
}

}  // namespace zentor
