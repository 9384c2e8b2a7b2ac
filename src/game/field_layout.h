// Where the field displays put the players: the vertical close-up (marks in twips of a reference
// field, the yard rows around the ball) and the horizontal field (frame 0 of the animation's key
// frames, in lateral units and yards). The game screen scales and draws what these return.
#pragma once

#include <array>
#include <string>

#include "model/types.h"

namespace zentor {

// The reference field of the vertical display's positions, in twips.
inline constexpr double kReferenceFieldWidth = 10318.18;
inline constexpr double kReferenceFieldHeight = 3596.859;
// How far the receiving front line stands from the ball at a kickoff, on the horizontal field.
inline constexpr long kKickoffFrontLineGap = 10;

// One player mark of the vertical display: its corner on the reference field and its texts.
struct FieldMark {
  double x = 0, y = 0;
  std::string caption, tip;
};
using FieldMarks = std::array<FieldMark, 12>;  // lineup positions 1..11

// The kind a skill position 1..5 lines up as ("RB", "TE" or "WR"). The horizontal field reads
// "HB" as a tight end only in position 5.
std::string SkillKind(const std::string& code, long position, bool horizontal = false);
// The place 1..n of each receiver (by lineup position, 0 for others): receivers sorted by their
// real-life receptions, most first; sets FormationWRCount.
std::array<long, 6> ReceiverPlaces(bool horizontal);

// The marks of the offence and the defence in their formation. Positions a formation does not
// name keep the place they had; `mark_height` is the marks' height in twips.
void PlaceOffenseMarks(FieldMarks& marks, double mark_height);
void PlaceDefenseMarks(FieldMarks& marks);
// The skill positions' tool tips: the defender covering each one.
void CoverageTips(FieldMarks& offence);

// The thirteen yard rows of the vertical display, row 0 at the top.
struct YardRow {
  enum Kind { Hidden, GoalLine, EndLine, YardLine, Hash };
  long yard = 0;
  Kind kind = Hidden;
  long number = 0;  // the yard line's number
};
std::array<YardRow, 13> VerticalYardRows();

// Frame 0 of the horizontal field, written into the key frames with the boxes' labels: the
// offence first (it also clears frames 2..30 of both offensive arrays and, at a kickoff, puts the
// ball on the kicking line), then the defence.
void OffenseFrameZero();
void DefenseFrameZero();
// The lateral unit of a box in the scrimmage phases: true when depths are yards of 100 twips.
bool ScrimmageSpacing();

}  // namespace zentor
