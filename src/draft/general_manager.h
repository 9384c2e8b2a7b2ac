// The computer general manager: the unit values of the free agents, a team's need per position
// and the agent the computer drafts for the team on the clock.
#pragma once

#include "model/position_codes.h"
#include "model/team_records.h"

namespace zentor {

// A dual offensive or defensive code turned into one position by coin flips.
CodeKey ResolveOffenseCode(CodeKey code);
CodeKey ResolveDefenseCode(CodeKey code);
// "RET" and "K-P" turned into one role by the player's own returns and punts.
CodeKey ResolveSpecialCode(CodeKey code, const PlayerStatsRecord& real);

// The offensive, defensive and special-teams unit values of one available agent.
struct UnitValues {
  long off = 0, def = 0, specialist = 0;
};
UnitValues AgentUnitValues(const PlayerBioRecord& bio, const PlayerStatsRecord& real);
// Values every agent of the pool (AgentOffValue, AgentDefValue, AgentSpecValue); agents that
// are not available get 0.
void ComputeAgentValues();

// The 17 need weights of team DraftCurrentTeam from its players in slot TeamSlot.
void TeamNeed();
// The computer's choice for DraftCurrentTeam in BestAgent (0 none); TeamSlot is 1 afterwards.
void FindFreeAgent();

}  // namespace zentor
