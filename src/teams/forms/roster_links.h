// Windows that the roster screen opens and that other screens own. Each stays empty until the
// screen that owns it is built and installs it; until then the command says it is not available.
#pragma once

#include <functional>

namespace zentor {

struct RosterLinks {
  // PLAYERCARD, modal, for player LoopIndex of the team slot TeamSlot.
  std::function<void()> ShowPlayerCard;
  // The player editor, modal, prepared by the roster screen (FormMode create or modify).
  std::function<void()> ShowPlayerEditor;
  // The roster grid editor, modal, on the section EditSection.
  std::function<void()> ShowRosterGridEditor;
  // The printed-card screen, modal, listing the players of the roster grid.
  std::function<void()> ShowPrintedCards;
  // The draft screen, modal, for DraftCurrentTeam.
  std::function<void()> ShowDraft;
  // The computer coach's depth-chart screen, modal (LoopIndex 0).
  std::function<void()> ShowCoachDepthCharts;
  // The offensive and the defensive coach-program screens, modal.
  std::function<void()> ShowOffenseCoachProgram;
  std::function<void()> ShowDefenseCoachProgram;
  // The league notebook, modal, on the page of TeamNumber.
  std::function<void()> ShowNotebook;
};
RosterLinks& RosterWindows();

}  // namespace zentor
