// The roster grid editor's sections: which columns each shows for a player, and how a row of
// typed cells is stored (each cell only when it lies in its range).
#pragma once

#include <string>
#include <vector>

namespace zentor {

inline constexpr int kEditSectionCount = 7;

// Tab 0..6 of a section keyword (EditSection); 0 for an unknown one.
int EditSectionTab(const std::string& keyword);
// The keyword and the tab caption of tab 0..6.
const char* EditSectionKeyword(int tab);
const char* EditSectionCaption(int tab);

// The headings and widths (twips) of the section's columns; column 0 is the short name.
struct EditGridColumns {
  std::vector<std::string> headings;
  std::vector<int> widths;
};
EditGridColumns EditGridColumnsOf(int tab);

// The cells of `player` of `slot` (statistics set 1) in the section, column 0 first; values of 0
// are shown empty (the uniform number always).
std::vector<std::string> EditGridCells(int tab, long player, long slot);

// Stores the row's cells in `player` of `slot` (set 1), each where it lies in its range, and
// returns a line for each cell that was typed (differs from `shown`) but not stored as typed.
std::vector<std::string> StoreEditGridCells(int tab, long player, long slot,
                                            const std::vector<std::string>& cells,
                                            const std::vector<std::string>& shown);

}  // namespace zentor
