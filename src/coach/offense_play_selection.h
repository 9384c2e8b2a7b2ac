// The second half of the computer's offensive call: run or pass, the play and its route, the
// ball carrier or target, the options and the late-game overrides.
#pragma once

#include <string_view>

#include "model/types.h"

namespace zentor::coaching {

// What the first half of the call has worked out and the second half reads.
struct OffenseSituation {
  long down_class = 0, distance_class = 0, zone = 0, score_class = 0, time_class = 0;
  long margin = 0;         // offence's score minus the defence's
  Long entry_platoon = 0;  // OffPlatoon when the call began
  // The inside and outside runs of this call: codes of the play call, which live for the program.
  std::string_view inside_kind;
  std::string_view outside_kind;
};

// Chooses and completes the play; the call is left in the shared state.
void SelectOffensivePlay(const OffenseSituation& situation);

// The run share P (0..100) that the run-or-pass draw is made against.
double RunShare(const OffenseSituation& situation);

}  // namespace zentor::coaching
