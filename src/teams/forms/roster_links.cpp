/*
 * Holds the one shared set of window hooks, created on first use.
 */
#include "teams/forms/roster_links.h"

namespace zentor {

RosterLinks& RosterWindows() {
  static RosterLinks links;
  return links;
}

}  // namespace zentor
