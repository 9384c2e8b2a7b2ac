// Shared values of the roster screen and the screens it opens: the platoon its lineup list
// shows, the section the roster grid editor opens on, the team kept across the draft and the
// notebook, and the team drafting.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct RosterScreenState {
  Long SelectedPlatoon = 0;  // 1..7
  std::string EditSection;
  Long SavedTeamNumber = 0;
  Long DraftCurrentTeam = 0;
};
RosterScreenState& RosterShared();
// Back to zeros (tests, and a league opened anew).
void ResetRosterShared();

}  // namespace zentor
