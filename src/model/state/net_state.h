// Working values of internet play, live scores and the presentation that the core reads.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct NetState {
  // --- internet game ---

  // --- presentation and display ---
};

}  // namespace zentor
