// The career tools' own draft: one order of teams used in every round (reversed in even rounds
// of a loop draft), its general-manager marks and progress in a text settings file, and the
// picks made in a list file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

inline constexpr std::string_view kDraftSettingsFile = "DRAFTSET.TXT";
inline constexpr std::string_view kDraftListFile = "DRAFTLIST";
inline constexpr std::size_t kDraftListRecordLength = 80;

// One pick made (56 of the 80 bytes used).
struct DraftListRecord {
  Byte Round = 0;
  Byte Pick = 0;
  FixedText<15> TeamName;
  FixedText<20> FullName;
  FixedText<6> OffPositionCode;
  FixedText<6> DefPositionCode;
  FixedText<6> SpecPositionCode;
  Byte TeamNumber = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.Round), io(r.Pick), io(r.TeamName), io(r.FullName), io(r.OffPositionCode), io(r.DefPositionCode);
    io(r.SpecPositionCode), io(r.TeamNumber);
  }
};
static_assert(codec::PackedSize<DraftListRecord>() == 56);

// OldDraftTeams: the named teams in number order.
void BuildOldDraftTeams();
// Reads the settings file (created when missing; shorter than 10 bytes counts as absent) and
// repairs the switches and counters.
void ReadCareerDraftSettings();
// Writes the settings file whole.
void WriteCareerDraftSettings();

// The order list's lines and the general-manager list's lines.
std::vector<std::string> CareerDraftOrderLines();
std::vector<std::string> CareerGmLines();
inline constexpr char kComputerGmMark[] = " (Computer)";
inline constexpr char kHumanGmMark[] = " (Human)";

// A random order of the named teams.
void RandomCareerDraftOrder();
// Puts `team` at position `position` of the order, removed from every other position.
void PlaceInCareerOrder(long team, long position);
// True when positions 1..t all hold a team.
bool CareerOrderComplete();

// Moves to the next pick: OldDraftRound and OldDraftPick.
void AdvanceCareerDraft();
// "Round r  Pick p"
std::string CareerPickText();

// Appends the pick of `agent` for DraftCurrentTeam at the current round and pick.
void AppendDraftListRecord(long agent);
// The draft list for the report viewer: every team, or only `team`.
std::vector<std::string> CareerDraftListReport(bool all_teams, long team);
// Deletes the draft list (restarting the draft).
void DeleteDraftList();

// The career draft's questions and messages; the drafting needs no window.
class CareerDraftView {
 public:
  virtual ~CareerDraftView() = default;
  virtual void Message(const std::string& text, const std::string& title) = 0;
  virtual bool Ask(const std::string& text, const std::string& title, bool critical) = 0;
  // The agent highlighted in the list, 0 none.
  virtual long HighlightedAgent() { return 0; }
  virtual void ShowActiveTeam() {}
  virtual void ShowPicked(const std::string& /*text*/) {}
  virtual void ShowCurrent() {}
  virtual void RebuildList() {}
  virtual void ComputerNote(const std::string& /*text*/) {}
  virtual void RefreshGmList() {}
  virtual void Refresh() {}
};

inline constexpr char kDraftOverText[] = "The draft is over.";
inline constexpr char kOrderIncompleteText[] = "The draft order is incomplete: every position needs a team.";

// "&Draft " with PlacedAgent (0: the highlighted agent) and the settings as they stand.
void CareerDraftPlayer(CareerDraftView& view);

}  // namespace zentor
