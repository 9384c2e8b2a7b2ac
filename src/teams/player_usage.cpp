/*
 * Turns usage levels and the inactive mark into display words, steps a level on a click, and
 * resets a slot's roster to real usage or to active.
 */
#include "teams/player_usage.h"

#include <algorithm>

#include "model/league_state.h"

namespace zentor {

namespace {
constexpr const char* kLevelWords[10] = {"Never", "Rarely", "Seldom",    "Real", "More",
                                         "Often", "Much",   "Very Much", "Most", "Always"};
long RosterOf(long slot) {
  // The cap keeps both resets within the 75 player places if the stored size is larger.
  return std::min<long>(State().slots.RosterSize[slot], 75);
}
}  // namespace

const char* UsageLevelWord(long level) {
  return level >= 0 && level <= 9 ? kLevelWords[level] : "";
}

const char* UsageStatusWord(long inactive_mark) {
  return inactive_mark == 99 ? "Inactive" : "Active";
}

long NextUsageLevel(long level) {
  // A level outside 0..9 also restarts at 0, so a click brings a bad value back into range.
  return level >= 9 || level < 0 ? 0 : level + 1;
}

void SetAllToRealUsage(long slot) {
  for (long p = 1; p <= RosterOf(slot); ++p) {
    auto& bio = State().slots.PlayerBio(p, slot);
    bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = kRealUsage;
  }
}

void SetAllActive(long slot) {
  for (long p = 1; p <= RosterOf(slot); ++p) State().slots.PlayerBio(p, slot).InactiveMark = 0;
}

}  // namespace zentor
