// What the penalty dialog shows of a foul and who may answer it: the situation, the yardage
// and its marks, the note of a forced answer, and the referee's signal for the foul.
#pragma once

#include <string>
#include <string_view>

namespace zentor {

// The seventeen signals of the penalty dialog, in the order of its pictures.
enum class RefereeSignal {
  None,  // the foul has no signal of its own: the dialog keeps the picture it shows
  Decline,
  PasserOverLine,
  IntentionalGrounding,
  RoughingPasser,
  Unsportsmanlike,
  Touchdown,
  FirstDown,
  Facemask,
  IneligibleReceiver,
  PersonalFoul,
  IllegalShift,
  Delay,
  FalseStart,
  Offside,
  Interference,
  Holding,
  Tripping,
};
inline constexpr int kRefereeSignalCount = 17;

// The signal of a foul by its name as the engine writes it (PenaltyCalled), in any case.
RefereeSignal SignalOfFoul(std::string_view called);

// "Down: 3  To Go: 7  Ball On: 42  Play Gain: -2".
std::string RefereeSituationText();
// The absolute yardage with its leading blank, " yards ", and the marks of loss of down, yards
// added to the play and an automatic first down, in that order.
std::string RefereeYardageText();
// The note of a forced answer: acceptance wins over an automatic decline; a single blank when
// the coach may choose.
std::string RefereeNoteText();

// Whether the coach at this machine answers the foul: always outside an internet game; on the
// host when the side that gains is the host's, on the client when it is the client's.
bool RefereeAnswersHere();

}  // namespace zentor
