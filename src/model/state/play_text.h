// The narrative lines of the current play.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct PlayText {
  Vb<std::string, 0, 100> PlayTextLines;
  Long PlayTextCount = 0;
};

}  // namespace zentor
