#include "coach/coach_depth_edit.h"

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

namespace {

std::string WithoutBlanks(const std::string& code) {
  std::string out;
  for (char c : code)
    if (c != ' ') out += c;
  return out;
}

long Slot() {
  return State().sel.TeamSlot;
}

}  // namespace

const std::string& DepthChartTitle(long chart) {
  static const std::string titles[6] = {
      "", "Quarterback", "Running Back", "Blocking Back", "Wide Receiver", "Tight End"};
  return titles[chart >= 1 && chart <= 5 ? chart : 0];
}

bool FitsDepthChart(const std::string& code, long chart) {
  const std::string c = WithoutBlanks(code);
  switch (chart) {
    case 1:
      return c == "QB" || c == "QB-RB";
    case 2:
    case 3:
      return c == "RB" || c == "QB-RB" || c == "RB-WR" || c == "HB";
    case 4:
      return c == "WR" || c == "RB-WR" || c == "TE-WR";
    case 5:
      return c == "TE" || c == "TE-WR" || c == "HB";
    default:
      return false;
  }
}

void PlaceOnDepthChart(long player, long chart, long grade) {
  if (chart < 1 || chart > 5 || grade < 1 || grade > 10) return;
  auto& slots = State().slots;
  const long slot = Slot();
  for (long p = 1; p <= 75; ++p) {
    Byte& g = slots.PlayerDepthRec(p, slot).DepthRanks[chart];
    if (g == grade) g = 0;
  }
  slots.PlayerDepthRec(player, slot).DepthRanks[chart] = static_cast<Byte>(grade);
}

std::vector<std::vector<std::string>> DepthChartCells() {
  std::vector<std::vector<std::string>> cells(11, std::vector<std::string>(6));
  const auto& st = State();
  const long slot = Slot();
  if (slot < 1 || slot > 2) return cells;
  // Outside a game the roster screen leaves the slot's team in TeamNumber only.
  const long team = st.sel.SlotTeam[slot] != 0 ? st.sel.SlotTeam[slot] : st.sel.TeamNumber;
  for (long p = 1; p <= 75; ++p) {
    const auto& bio = st.slots.PlayerBio(p, slot);
    if (bio.TeamByte != team) continue;
    for (long chart = 1; chart <= 5; ++chart) {
      const long g = st.slots.PlayerDepthRec(p, slot).DepthRanks[chart];
      if (g >= 1 && g <= 10)
        cells[static_cast<std::size_t>(11 - g)][static_cast<std::size_t>(chart)] = Trim(bio.FullName.str());
    }
  }
  return cells;
}

}  // namespace zentor
