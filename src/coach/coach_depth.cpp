#include "coach/coach_depth.h"

#include <string>
#include <utility>
#include <vector>

#include "model/league_state.h"

namespace zentor {
namespace {

struct Candidate {
  long player;
  double key;
};

// The exchange ordering, highest key first; it fixes where equal keys end up.
void OrderByKey(std::vector<Candidate>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i; j < list.size(); ++j) {
      if (list[i].key < list[j].key) std::swap(list[i], list[j]);
    }
  }
}

// The player's offensive code with every blank taken out.
std::string CodeWithoutBlanks(const FixedText<5>& code) {
  std::string out;
  for (char c : code.str()) {
    if (c != ' ') out += c;
  }
  return out;
}

}  // namespace

void ClearCoachDepth() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  for (long p = 1; p <= 75; ++p) st.slots.PlayerDepthRec(p, slot).DepthRanks.clear();
}

void BuildCoachDepth() {
  ClearCoachDepth();
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  auto& slots = st.slots;

  // Charts 1..5: quarterback, running back, blocking back, wide receiver, tight end.
  std::vector<Candidate> charts[6];
  for (long p = 1; p <= slots.RosterSize[slot]; ++p) {
    const std::string code = CodeWithoutBlanks(slots.PlayerBio(p, slot).OffPositionCode);
    const PlayerStatsRecord& real = slots.PlayerStats(p, slot, 1);
    const double run_block = slots.PlayerBio(p, slot).RunBlock;
    const double carries = real.RushAttempts + real.Receptions / 2.0;
    if (code == "QB" || code == "QB-RB") charts[1].push_back({p, static_cast<double>(real.PassAttempts)});
    if (code == "RB" || code == "HB" || code == "RB-WR") {
      charts[2].push_back({p, carries});
      charts[3].push_back({p, carries + 1000 * run_block});
    }
    if (code == "WR" || code == "TE-WR" || code == "RB-WR")
      charts[4].push_back({p, static_cast<double>(real.Receptions)});
    if (code == "TE" || code == "TE-WR" || code == "HB")
      charts[5].push_back({p, real.Receptions + 20 * run_block});
  }
  for (long chart = 1; chart <= 5; ++chart) {
    OrderByKey(charts[chart]);
    for (std::size_t place = 0; place < charts[chart].size() && place < 10; ++place) {
      slots.PlayerDepthRec(charts[chart][place].player, slot).DepthRanks[chart] =
          static_cast<Byte>(10 - place);
    }
  }
}

}  // namespace zentor
