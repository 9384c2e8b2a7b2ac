#include "reports/report_file.h"

#include <fstream>
#include <system_error>

#include "model/league_paths.h"
#include "model/record_file.h"

namespace zentor {

namespace fs = std::filesystem;

fs::path ReportFilePath() {
  return ProgramFile(kReportFileName);
}

bool WriteReportFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return WriteFileAtomically(ReportFilePath(), text);
}

std::string TruncatedReportLine(long file_lines) {
  return "*** Report cut short: only the first " + std::to_string(kMaxReportLines - 1) + " of its " +
         std::to_string(file_lines) + " lines are shown ***";
}

std::vector<std::string> ReadReportFile() {
  const fs::path path = ReportFilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) std::ofstream(path, std::ios::binary).flush();
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  long total = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++total;
    if (static_cast<long>(lines.size()) < kMaxReportLines) lines.push_back(std::move(line));
  }
  // The cap keeps the first lines and says so on the last, rather than letting the file's
  // last line stand in silently for everything in between.
  if (total > kMaxReportLines) lines.back() = TruncatedReportLine(total);
  return lines;
}

void DeleteReportFile() {
  std::error_code ec;
  fs::remove(ReportFilePath(), ec);
}

}  // namespace zentor
