// The player editor's work on its boxes: filling them from a player, checking what was typed,
// storing it (a new player takes the lowest free place of the team) and the projection tools.
// The boxes are held by their control names so that the window only copies texts.
#pragma once

#include <map>
#include <string>

#include "model/types.h"

namespace zentor {

// Shared values of the editor: "Y" once its boxes hold the player ("N" after saving or
// cancelling), and the statistics set shown (1 or 2).
struct PlayerEditorState {
  std::string PlayerFieldsLoaded;
  Long EditorStatSet = 0;
};
PlayerEditorState& PlayerEditorShared();

// Box name -> text, for every box of the editor.
using PlayerEditorBoxes = std::map<std::string, std::string>;

// Every box of the editor, in the order they are checked and stored.
struct PlayerEditorBox {
  const char* name;
  const char* caption;  // how messages name the value
  bool statistic;       // a box of the statistics set (shown empty for 0)
};
const PlayerEditorBox* PlayerEditorBoxList(int& count);

inline constexpr char kDefaultKickoffDistance[] = "50";
inline constexpr char kDefaultSalaryText[] = "500";

// The boxes of a new player: the create-mode presets, every other box empty.
PlayerEditorBoxes NewPlayerBoxes();

// The boxes of `player` of `slot` with statistics set `set` (LoadPlayerFields).
PlayerEditorBoxes LoadPlayerBoxes(long player, long slot, long set);

// Checks the boxes; when every check passes stores them in `player` of `slot` (0 in create
// mode: the player takes the lowest free place of `team`, which is returned in `player`) and
// returns an empty text. Otherwise returns the message of the last check that failed and
// changes nothing.
std::string SavePlayerBoxes(const PlayerEditorBoxes& boxes, bool create, long& player, long slot, long team,
                            long set);

// The projection tools: group 0 rushing, 1 receiving, 2 passing, 3 kick returns, 4 punt returns,
// 5 defence, scaled up (`up`) or down by 10 %, on the box texts.
void ProjectStatistics(PlayerEditorBoxes& boxes, int group, bool up);

}  // namespace zentor
