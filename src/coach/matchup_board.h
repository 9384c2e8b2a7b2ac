// The match-up board: one offensive call tried against one defensive call outside any game,
// evaluated once by the engine's own run or pass result formula. The board works in the shared
// game state as a game does (offence in slot 1, defence in slot 2); each evaluation leaves the
// random generator as it found it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zentor {

// The board's own two defence codes: a basic defence with a keyed runner, and one with doubled
// receivers. The evaluation turns both into the basic defence before a formula runs.
inline constexpr char BoardKeyDefenseCode[] = "BOARDKEY";
inline constexpr char BoardDoubleDefenseCode[] = "BOARDDOUBLE";

// The entries of the board's lists, in list order.
const std::vector<std::string>& BoardPlayEntries();
const std::vector<std::string>& BoardPrecipEntries();
const std::vector<std::string>& BoardWindEntries();
const std::vector<std::string>& BoardSpecialFormationEntries();
const std::vector<std::string>& BoardDefenseEntries();
const std::vector<std::string>& BoardLineEntries();
const std::vector<std::string>& BoardStyleEntries();
const std::vector<std::string>& BoardDepthEntries();
const std::vector<std::string>& BoardSpreadEntries();
inline constexpr const char* kRunKeyEntry = "Key on the Run";

// The shared values a fresh board starts from.
void BoardActivate();
// Loads `team` into `slot` (1 offence, 2 defence) with its lineups; false for team 0.
bool BoardLoadTeam(long slot, long team);

// Lines of offensive lineup slots 1..6 of OffPlatoon: slot, short name, position.
std::vector<std::string> OffenseSlotLines();
// The first two "RB" players of slots 1..5 (RbWidePlayer, RbWideSlot); the captions of their
// boxes.
std::vector<std::string> FindRbWideBoxes();
// The coverage match-ups of offensive slots 1..5; empty while either slot holds no team.
std::vector<std::string> CoverLines();

// The blitz boxes 1..8 of the defence's platoon (index 0 unused): shown or not, caption.
struct BlitzBox {
  bool shown = false;
  std::string caption;
};
std::array<BlitzBox, 9> SetGameboardBlitzList();
// Box k ticked or unticked: toggles the blitz mark of its defender.
void ToggleBlitz(long k);

// Sets the call of play entry `entry`; a refused play leaves the call and fills `refusal`.
bool ApplyBoardPlay(long entry, std::string& refusal);
// DefenseAlignment of defence entry `entry` (-1 none: the basic defence).
void ApplyDefenseEntry(long entry);
// The wind entry: WindSpeed and BoardWindDirection.
void ApplyWindEntry(long entry);
// StrongSide flipped; the letter it now has.
std::string ToggleStrongSide();

// What the evaluation reads from the board's controls.
struct BoardInputs {
  long precip = 0;        // entry of the precipitation list
  long temperature = -1;  // entry of the temperature list (-1 none)
  bool home = false, shotgun = false, rollout = false, playAction = false;
  long defence = -1;  // entry of the defence list (-1 none)
  long key = 0;       // entry of the key list
  long double1 = 0, double2 = 0;
  long style = 0;
};
struct BoardRow {
  std::string label, value;
};
struct BoardResult {
  bool valid = false;
  std::vector<BoardRow> rows;
};
// The inputs the board prepares for the pass result formula (the pass path of the evaluation,
// after the combination has been checked).
struct BoardPassInputs {
  double pool = 0, completion = 0, interception = 0, scramble = 0, sack = 0;
};
BoardPassInputs PrepareBoardPass(const BoardInputs& in);

// The board's evaluation: checks the combination, prepares the formula's inputs and runs the run
// or pass result formula once; the rows of the results grid.
BoardResult EvaluateBoard(const BoardInputs& in);

}  // namespace zentor
