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
  // Emptied in place: the array's clear() assigns a fresh string to each of the 101 lines.
  for (std::string& line : State().text.PlayTextLines) line.clear();
}

}  // namespace zentor
