// The team match-up analysis: how an offensive platoon matches up against a defensive one, in
// pass coverage man to man and by zone, and in run blocking for ten kinds of run. Every rating
// is a word of an eleven-step scale.
#pragma once

#include <string>
#include <vector>

#include "model/types.h"

namespace zentor {

// Eleven words from 0 (worst for the offence) to 10 (best); 5 is "Average".
const std::string& GradeWord(int grade);
// A value clamped to 0..10 and rounded, halves to the even grade.
int Grade(double value);
// Receptions of a typical target in a season of `year`.
double EraReceptionScaleOf(long year);

// The analysed sides and platoons.
struct MatchupSides {
  Long offence = 0, defence = 0;
  Long off_platoon = 1, def_platoon = 1;
};

// Receiver i (1..5) of the platoon and the defender who covers him (0 none), strongest target
// first.
struct ManMatchup {
  Long receiver = 0;
  Long defender = 0;
};
std::vector<ManMatchup> ManMatchups(const MatchupSides& sides);

// One grid: its header row, then rows of cells.
struct MatchupGrid {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};
struct MatchupAnalysis {
  MatchupGrid man, zone, run;
};
// The three grids. Rates the offence's units first (TeamSlot := the offence).
MatchupAnalysis AnalyseMatchups(const MatchupSides& sides);

}  // namespace zentor
