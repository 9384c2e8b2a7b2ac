// How much the computer coach uses each player: active or not, and a level 0..9 for rushing,
// receiving and passing plays (3 is his real-life share).
#pragma once

#include <string>

namespace zentor {

inline constexpr int kRealUsage = 3;

// The word shown for a usage level 0..9.
const char* UsageLevelWord(long level);
// The status word: inactive for the mark 99, active otherwise.
const char* UsageStatusWord(long inactive_mark);

// The level after one more click: up by one, from 9 back to 0.
long NextUsageLevel(long level);

// Every player place 1..RosterSize of `slot` back to real usage, or made active.
void SetAllToRealUsage(long slot);
void SetAllActive(long slot);

}  // namespace zentor
