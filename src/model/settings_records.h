// Settings records: preferences, league rules and the team list.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

// Program preferences (record 1 of the preference record file).
struct PrefsRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};

// League rules (record 1 of the rules record file).
struct RulesRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};

}  // namespace zentor
