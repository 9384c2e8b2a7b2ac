#include "model/types.h"

namespace zentor {
namespace {
long g_out_of_range = 0;
}
namespace detail {
void CountOutOfRange() { ++g_out_of_range; }
}  // namespace detail
long OutOfRangeCount() { return g_out_of_range; }
}  // namespace zentor
