#include "engine/play_lines.h"

#include "model/league_state.h"

namespace zentor {

void AddPlayTextLine(const std::string& text) {
  auto& t = State().text;
  ++t.PlayTextCount;
  t.PlayTextLines[t.PlayTextCount] = text;
}

void ReplacePlayTextLine(long n, const std::string& text) {
  State().text.PlayTextLines[n] = text;
}

void ClearPlayTextLines() {
  // The array empties its texts in place, testing their lengths four at a time: most of the
  // 101 lines of a play are empty already.
  State().text.PlayTextLines.clear();
}

}  // namespace zentor
