#include "engine/check_draws.h"

namespace zentor {

namespace check_draws_detail {
bool take_every_draw = false;
}  // namespace check_draws_detail

namespace testing_check_draws {
void TakeEveryDraw(bool on) {
  check_draws_detail::take_every_draw = on;
}
}  // namespace testing_check_draws

}  // namespace zentor
