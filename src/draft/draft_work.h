// The draft's working state: who is on the clock, the computer general manager's choice and
// needs, the agents' unit values, and the career tools' own draft order and settings.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct DraftWork {
  // The main draft.
  Long DraftRound = 0, DraftPickNumber = 0;
  Long DraftCurrentTeam = 0;  // the team on the clock, 0 none
  Long SavedTeamNumber = 0;
  Long BestAgent = 0;
  Long BestAgentValue = 0;
  Long PlacedAgent = 0;
  std::string SkipNextActivate;  // "Y": the next activation only resets it
  // The named teams sorted by name, and how many there are.
  Vb<Long, 0, 192> DraftTeamList;
  Long DraftTeamCount = 0;
  // The team chosen on the order and general-manager screens, 0 none.
  Long SelectedTeam = 0;

  // Unit values of every agent (offense, defense, special teams), never below 0.
  Vb<Long, 0, 12000> AgentOffValue, AgentDefValue, AgentSpecValue;

  // The drafting team's need per position.
  double NeedQB = 0, NeedRB = 0, NeedWR = 0, NeedTE = 0, NeedC = 0, NeedG = 0, NeedT = 0;
  double NeedDT = 0, NeedDE = 0, NeedILB = 0, NeedOLB = 0, NeedCB = 0, NeedS = 0;
  double NeedK = 0, NeedP = 0, NeedKR = 0, NeedPR = 0;

  // The career tools' draft: one order used in every round.
  Vb<Long, 0, 192> DraftOrder;
  Vb<Long, 0, 192> OldDraftGMKind;  // per team: 1 computer, 0 human
  Vb<Long, 0, 192> OldDraftTeams;   // named teams in number order
  Long OldDraftTeamCount = 0;
  Long OldDraftRound = 0, OldDraftPick = 0, OldDraftRounds = 0, OldDraftSpare = 0;
  std::string UseDraftOrder, PauseAfterRound, LoopDraft, AnnounceComputerPicks, QuickDraft;
  std::string DraftChanged;
  Long OldDraftGroup = 0, OldDraftSort = 0;
};

// The draft's working state, one for the program, cleared with the league state.
DraftWork& TheDraft();
void ResetDraftWork();

}  // namespace zentor
