// The draws of a check that cannot hold decide nothing: they are passed over (SkipDraws) in the
// place where the check would take them, unless a test asks for every draw, to compare both ways.
#pragma once

#include "model/random.h"

namespace zentor {

namespace check_draws_detail {
extern bool take_every_draw;
}  // namespace check_draws_detail

// Whether a test has asked for every draw to be taken.
inline bool TakingEveryDraw() {
  return check_draws_detail::take_every_draw;
}

// Whether a check of `draws` draws whose terms without draws are `can_hold` may still hold;
// when it cannot, its draws are passed over.
inline bool CheckMayHold(bool can_hold, long draws) {
  return TakingEveryDraw() || PassOverUnless(can_hold, draws);
}

namespace testing_check_draws {
// On, checks that cannot hold take their draws as they would, and the tackle searches take every
// draw of a try, also those of checks that can no longer change it.
void TakeEveryDraw(bool on);
}  // namespace testing_check_draws

}  // namespace zentor
