/*
 * Holds the single set of career window links, created on first use.
 */
#include "career/forms/career_links.h"

namespace zentor {

CareerLinks& CareerWindows() {
  static CareerLinks links;
  return links;
}

}  // namespace zentor
