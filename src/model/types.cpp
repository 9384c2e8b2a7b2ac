/*
 * Keeps the program-wide count of absorbed out-of-range array accesses and the switch that lets
 * tests absorb them in checked builds, where such an index otherwise prints its bounds and aborts.
 */
#include "model/types.h"

#include <cstdio>
#include <cstdlib>

namespace zentor {
namespace {
long g_out_of_range = 0;
bool g_absorbing = false;
}  // namespace
namespace detail {
void CountOutOfRange() {
  ++g_out_of_range;
}
bool AbsorbingOutOfRange() {
  return g_absorbing;
}

void StopOutOfRange(std::size_t dimension, long index, long lo, long hi) {
  std::fprintf(stderr, "zentor: array index %ld (dimension %zu) is outside %ld..%ld\n", index, dimension, lo,
               hi);
  std::abort();
}
}  // namespace detail
long OutOfRangeCount() {
  return g_out_of_range;
}

namespace testing_types {
// Remembering the earlier state lets scopes nest: when an inner one ends, absorbing stays on.
AbsorbOutOfRange::AbsorbOutOfRange() : was_(g_absorbing) {
  g_absorbing = true;
}
AbsorbOutOfRange::~AbsorbOutOfRange() {
  g_absorbing = was_;
}
}  // namespace testing_types
}  // namespace zentor
