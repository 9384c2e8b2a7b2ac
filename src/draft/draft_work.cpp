/*
 * Holds the single draft state and resets it in place, so references from TheDraft() stay valid.
 */
#include "draft/draft_work.h"

#include <memory>

namespace zentor {
namespace {

DraftWork g_draft;

}  // namespace

DraftWork& TheDraft() {
  return g_draft;
}

void ResetDraftWork() {
  std::destroy_at(&g_draft);
  std::construct_at(&g_draft);
}

}  // namespace zentor
