// The one program-wide store of league data and game state. Every subsystem reads and writes it
// in place; procedures pass their inputs and results through it.
#pragma once

#include "model/state/after_game.h"
#include "model/state/game_state.h"
#include "model/state/large_tables.h"
#include "model/state/league_tables.h"
#include "model/state/net_state.h"
#include "model/state/play_call.h"
#include "model/state/play_state.h"
#include "model/state/play_text.h"
#include "model/state/report_state.h"
#include "model/state/selectors.h"
#include "model/state/settings.h"
#include "model/state/team_slots.h"
#include "model/state/team_work.h"

namespace zentor {

struct LeagueState {
  explicit LeagueState(LargeTables& large_tables) : large(large_tables) {}

  Selectors sel;
  LeagueTables tables;
  // Held apart so that its zero pages stay untouched (and out of the binary) until used.
  LargeTables& large;
  Settings settings;
  TeamSlots slots;
  GameState game;
  PlayCall call;
  PlayText text;
  PlayState play;
  NetState net;
  ReportState rep;
  AfterGameState after;
  TeamWork teams;
};

namespace detail {
extern LeagueState g_state;
}

// The store. It lives for the whole run; its large tables take no memory until used. Inline:
// every rule of a play reads it.
inline LeagueState& State() {
  return detail::g_state;
}

// Clears every group back to zeros and empty text, as at start (tests call it between cases).
void ResetLeagueState();

}  // namespace zentor
