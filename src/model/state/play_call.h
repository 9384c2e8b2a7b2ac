// What the two sides chose for the next snap.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct PlayCall {
  std::string OffensePlayType, PassModifier, RunDirection;
  std::string DefenseAlignment, CoverageDepth, CoverageScheme, DefenseOption, CoverSpread;
  std::string DefenderPickCode;
  Long BlitzCount = 0;
  Long CalledPlay = 0;
};

}  // namespace zentor
