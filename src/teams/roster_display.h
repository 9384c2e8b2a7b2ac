// What the roster screen shows and the assignments made on it: the roster table of a position
// page, the five depth charts, the lineup list of a side and platoon, and the lineup and depth
// assignments with their position checks. All work on one team slot.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zentor {

// The roster grid's position pages, in tab order.
enum RosterPage {
  kSkillPage,
  kQbPage,
  kOffLinePage,
  kDefLinePage,
  kLbPage,
  kDbPage,
  kKickingPage,
  kReturnsPage,
  kSpecialPage,
  kAlphaPage,
  kRosterPageCount
};
const std::array<std::string, kRosterPageCount>& RosterPageCaptions();

// The depth-chart pages; page d keeps its rank in DepthRanks(d + 1).
inline constexpr int kDepthPageCount = 5;
const std::array<std::string, kDepthPageCount>& DepthPageCaptions();

struct RosterTable {
  // Column 0 the player number, 1 the sort key (both hidden), 2 status, 3 position, 4 name.
  std::vector<std::string> headings;
  std::vector<int> widths;  // twips at a window 12,000 wide
  std::vector<std::vector<std::string>> rows;
};
// The players of `team` in the slot that fit the page, sorted as the page sorts. An empty short
// name becomes "Noname" on the way.
RosterTable BuildRosterTable(long slot, long team, int page);

// The passer rating of the roster grid, 0 without attempts.
double RosterPasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions);

// Names of the ten rows of a depth chart (index 1 = row 1 = rank 10).
std::array<std::string, 11> DepthChartRows(long slot, long team, int page);
bool DepthCodeFits(int page, const std::string& offensive_code);
// The player gets the rank of `row` (1..10) on the page; whoever had it loses it.
void AssignDepth(long slot, long team, int page, int row, long player);

// The platoon names of the offense and defense lists.
const std::array<std::string, 8>& OffensePlatoonNames();
const std::array<std::string, 8>& DefensePlatoonNames();

// The skill position (RB, WR or TE) that code `code` plays at place p (1..5).
std::string SkillPositionAt(const std::string& code, long p);
// Counts the formation of offensive platoon `platoon` and finds its tailback and lead blocker
// (FormationRBCount, FormationTECount, FormationWRCount, Tailback(Slot), LeadBlocker(Slot)).
void AnalyseFormation(long slot, long platoon);
// The eleven lines of the lineup list for side "O", "D" or "S".
std::vector<std::string> LineupListLines(long slot, const std::string& side, long platoon);

// Whether the player fits place k (1..11) of the side's platoon.
bool LineupPlaceFits(long slot, const std::string& side, long platoon, long k, long player);
// Puts the player into place k of the side's platoon (side "S": the special-team role k).
void AssignLineupPlace(long slot, const std::string& side, long platoon, long k, long player);

}  // namespace zentor
