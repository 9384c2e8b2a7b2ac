// The free-agent pool in memory, the lists of available agents the draft screens show, and the
// placing of a drafted agent on his new team.
#pragma once

#include <string>
#include <vector>

namespace zentor {

inline constexpr long kAgentGroups = 21;
inline constexpr long kAgentSorts = 4;
// The most agents the pool holds.
inline constexpr long kMaxAgents = 12000;

// Group 1..21 and sort order 1..4 as the lists show them.
std::string AgentGroupName(long group);
std::string AgentSortName(long sort);

// (Re)loads the pool from the free-agent file and values every agent. False when the file
// holds no agent (the caller tells the user).
bool LoadAgents();
// Erases the pool in memory; AgentsLoaded becomes "N".
void EraseAgents();

// One listed agent.
struct AgentListEntry {
  std::string name;
  long key = 0;
  long salary = 0;
  long age = 0;
  long agent = 0;
};
// The available agents of a group, in the sort order.
std::vector<AgentListEntry> BuildAgentList(long group, long sort);
// An agent's fixed-width list line for a group; `career` narrows the salary gap.
std::string AgentListLine(long agent, long group, bool career);
// The heading line above a group's list.
std::string AgentListHeading(long group, bool career);
// "<count> <group name> available"
std::string AvailableText(long count, long group);
// The agent's position codes, trimmed and joined by single blanks.
std::string AgentCodes(long agent);

// Reads agent `agent`'s seven records from the free-agent file into player row `row` of team
// slot `slot` (the draft screens show an agent as row 76).
void ReadAgentIntoRow(long agent, long row, long slot);

// Why a pick could not be placed.
enum class PlaceResult { kPlaced, kNoAgent, kTeamFull, kWriteFailed };
// Places agent `agent` on team DraftCurrentTeam: writes him into the team's player file and
// marks him taken in the free-agent file, as one league change. `mark_pick_cell` sets the team
// of the current pick cell (round-by-round drafting).
PlaceResult PutPlayerOnTeam(long agent, bool mark_pick_cell = false);
// The text a placed pick shows: team name, separator, short name and codes, cut to 25.
std::string PickText(long team, long agent);

}  // namespace zentor
