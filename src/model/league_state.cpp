#include "model/league_state.h"

#include <memory>

#include "draft/draft_work.h"

namespace zentor {
namespace {

// Static storage: the store's records are zero-filled pages that the system maps on first use.
LargeTables g_large;

}  // namespace

LeagueState detail::g_state{g_large};

namespace {
using detail::g_state;

template <class Group>
void Reinit(Group& group) {
  std::destroy_at(&group);
  std::construct_at(&group);
}

}  // namespace

void ResetLeagueState() {
  Reinit(g_state.sel);
  Reinit(g_state.tables);
  Reinit(g_state.large);
  Reinit(g_state.settings);
  Reinit(g_state.slots);
  Reinit(g_state.game);
  Reinit(g_state.call);
  Reinit(g_state.text);
  Reinit(g_state.play);
  Reinit(g_state.net);
  Reinit(g_state.rep);
  Reinit(g_state.after);
  Reinit(g_state.teams);
  ResetDraftWork();
}

}  // namespace zentor
