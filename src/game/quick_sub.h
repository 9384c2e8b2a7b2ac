// The quick substitution of one player of the formation on the field: who may take the clicked
// lineup position, how each candidate is listed, the clicked player's ratings and statistics,
// and the change of the lineup when a candidate is chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace zentor {

// Why a substitution cannot be made now, with the message's title; empty text when it can.
struct QuickSubRefusal {
  std::string title;
  std::string text;
  bool computer = false;  // refused for a computer-coached side
};
// The checks of a click on an offensive (defensive) player: the coach, then the lineup lock and
// the phase, in the order each side makes them.
QuickSubRefusal QuickSubRefused(bool offence);

// The position codes that may replace a player of code `clicked` at lineup position
// `position` while the defence uses `def_platoon`.
std::vector<std::string> AllowedSubCodes(std::string_view clicked, Long position, Long def_platoon);

// The window's subject: the side of SelectedTeam, offence when it has the ball.
bool QuickSubForOffence();

struct QuickSubCandidate {
  Long player = 0;
  std::string line;
};
// The candidates for position QuickSubLineupIndex of SelectedTeam, replacing SelectedRosterRow,
// in roster order; the clicked player himself carries a marker.
std::vector<QuickSubCandidate> QuickSubCandidates();

// One line of the statistics panel; bold lines are headings.
struct PanelLine {
  std::string text;
  bool bold = false;
};
// The panel of player SelectedRosterRow of SelectedTeam.
std::vector<PanelLine> QuickSubPanel();
// The window's caption and the player label: "Quick Sub: " and the short name; the short name
// and the position code.
std::string QuickSubCaption();
std::string QuickSubPlayerLabel();

// Puts `player` into position QuickSubLineupIndex of the current platoon of SelectedTeam; he
// becomes SelectedRosterRow and the lineups count as confirmed.
void ApplyQuickSub(Long player);

inline constexpr std::string_view kQuickSubMarker = "  *";

}  // namespace zentor
