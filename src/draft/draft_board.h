// The league's draft: the order kept in the draft state record, the loop that puts each team on
// the clock and lets the computer general managers pick, the picks placed, listed and undone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draft/agent_pool.h"

namespace zentor {

// The agent drafted with each pick (round r, pick p at record 192 (r - 1) + p, 16 bits each):
// what undoing a pick needs to take the player off his team again.
inline constexpr std::string_view kDraftTakenFile = "DRAFTTAKEN";

// What the draft loop shows on the draft screen; the loop itself needs no window.
class DraftBoardView {
 public:
  virtual ~DraftBoardView() = default;
  virtual void Message(const std::string& text) = 0;
  virtual void ShowRound(long /*round*/) {}
  virtual void ShowTeam(const std::string& /*name*/) {}
  virtual void ClearPlayer() {}
  virtual void RebuildList() {}
  virtual void SetDraftEnabled(bool /*on*/) {}
};

// The messages of the draft.
inline constexpr char kNoTeamSelectedText[] = "No team is selected.";
inline constexpr char kNoPlayerSelectedText[] = "No player is selected.";
inline constexpr char kDraftCompleteText[] = "The draft is complete.";
inline constexpr char kNoPlayerFoundText[] = "No player could be found for this team.";
inline constexpr char kNoAgentsText[] = "There are no free agents in this league.";
inline constexpr char kTeamFullText[] = "This team is full!";
inline constexpr char kPickNotSavedText[] =
    "The pick could not be saved; the league files were left as they were.";
std::string RoundCompleteText(long round);
std::string PickLabelText(long round);

// The trimmed name of team 1..192 ("" otherwise).
std::string DraftTeamName(long team);
// DraftTeamList: the named teams sorted by name; DraftTeamCount their number.
void BuildDraftTeamList();

// Places `agent` for the pick on the clock (DraftRound, DraftPickNumber, DraftCurrentTeam) as one
// league change with the draft files: `mark_made` marks the pick made, `store_text` keeps its
// text. The pick is marked only once the player is on his team.
PlaceResult PlaceDraftPick(long agent, bool mark_made, bool store_text);
// The message for a pick that could not be placed ("" for a placed one).
std::string PlaceFailureText(PlaceResult result);

// The draft loop behind "Continue Draft".
void ContinueDraft(DraftBoardView& view);

// A team's picks for the report viewer.
std::vector<std::string> TeamPicksReport(long team);
std::string TeamPickLine(long round, long pick);

// The order screen's edits.
// Gives `team` pick `pick` in rounds 2..DraftRounds (reversed in even rounds of loop style)
// wherever that pick is not made.
void GiveTeamEveryRound(long team, long pick);
// Empties the order of rounds 1..DraftRounds; made flags stay.
void ClearDraftOrder();
// True when any pick 1..DraftTeamCount of rounds 1..DraftRounds is made.
bool AnyDraftPickMade();
// A random order of the named teams over all 50 rounds.
void SetRandomDraftOrder();
// Reopens a made pick: the drafted player leaves his team and returns to the pool. False when
// the change could not be written.
bool UndoDraftPick(long round, long pick);

}  // namespace zentor
