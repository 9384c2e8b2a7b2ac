// Records written during and after a game.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

// One play of the game's play log.
struct PlayLogRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};

}  // namespace zentor
