#include "reports/team_box_view.h"

#include <fstream>
#include <system_error>

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/record_file.h"

namespace zentor {

namespace {

std::string RightTrimmed(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
  return line;
}

// Record `n` of the box file as a text line of its record length.
std::string LineAt(RecordFile& file, long n) {
  const auto bytes = file.ReadBytes(n);
  std::string line(bytes.begin(), bytes.end());
  for (char& c : line)
    if (c == '\0') c = ' ';
  return line;
}

// Reads the box-score text and the play log of a box file: records first..last, jumping past
// the blank rest of the box text and of the play log at their end marks, which are not shown.
void ReadBlocks(RecordFile& file, long first, long last, long box_end_before, long box_resume,
                long log_end_before, long log_resume, std::vector<std::string>& lines) {
  for (long r = first; r <= last; ++r) {
    const std::string line = LineAt(file, r);
    const std::string trimmed = RightTrimmed(line);
    if (trimmed == kBoxTextEndMark) {
      if (r < box_end_before) r = box_resume - 1;
      continue;
    }
    if (trimmed == kPlayLogEndMark) {
      if (r >= log_end_before) continue;
      if (log_resume == 0) return;
      r = log_resume - 1;
      continue;
    }
    lines.push_back(line);
  }
}

}  // namespace

bool BoxScoreViewLines(long game_number, int layout, std::vector<std::string>& lines) {
  lines.clear();
  if (layout == 3 || layout == 2) {
    const bool current = layout == 3;
    RecordFile file(GameFilePath(GameBoxFile(game_number)), current ? 100 : 80, false);
    if (file.ok()) {
      // The current layout's play log ends at record 420; the team records follow it, and
      // are no text.
      if (current)
        ReadBlocks(file, 35, 420, 159, 160, 379, 380, lines);
      else
        ReadBlocks(file, 36, 380, 160, 161, 380, 0, lines);
    }
  } else {
    const auto path = GameFilePath(std::string(kPlainBoxFilePrefix) + NumText(game_number));
    std::error_code ec;
    const auto size = path.empty() ? 0 : std::filesystem::file_size(path, ec);
    if (path.empty() || ec || size < 500) return false;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  if (lines.empty()) lines.emplace_back(" ");

  // The box score ends at the first line that carries the end text at characters 5 to 10.
  long n = static_cast<long>(lines.size());
  for (long i = n; i >= 1; --i) {
    const std::string& l = lines[static_cast<std::size_t>(i - 1)];
    if (l.size() >= 10 && l.compare(4, kBoxScoreEndText.size(), kBoxScoreEndText) == 0) n = i;
  }
  lines.resize(static_cast<std::size_t>(n));
  // A long box score stops before its closing "GAME" line.
  for (long i = 201; i <= n; ++i) {
    if (ToUpper(lines[static_cast<std::size_t>(i - 1)].substr(0, 4)) == "GAME") {
      lines.resize(static_cast<std::size_t>(i - 1));
      break;
    }
  }
  return true;
}

}  // namespace zentor
