// Tests guard against no power cut: league changes are written as always but not synced, which
// would only make the suites wait on the disk. A test of the syncs turns them back on.
#include "model/league_journal.h"

namespace {

const bool skipped = [] {
  zentor::testing_journal::SkipSyncs(true);
  return true;
}();

}  // namespace
