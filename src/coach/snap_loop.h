// The per-snap loop: continues the game from PlayPhase, asking a computer side for its call
// and having the engine resolve the play, until a human side must call or the game is over.
#pragma once

#include <string>
#include <string_view>

#include "model/types.h"

namespace zentor {

// Continues the game from PlayPhase. Returns when a human side must call (its play-calling
// box shown unless the game is unseen), after an internet client has sent its call, or when
// the game has ended. Between two computer coaches it plays every remaining snap in one call.
//
// The loop is a flat driver: a call made while it runs (from a dialog or a routine it called)
// only notes that the game moved on, and the running loop starts over from its entry steps;
// the stack never grows with the game.
void SetPlaybox();

// Holds the loop while a human call is being applied: calls of SetPlaybox made meanwhile are
// only noted, and the loop runs once when the outermost hold ends.
class SnapLoopHold {
 public:
  SnapLoopHold();
  ~SnapLoopHold();
  SnapLoopHold(const SnapLoopHold&) = delete;
  SnapLoopHold& operator=(const SnapLoopHold&) = delete;
};

// What the loop and the human calls share.

// The rules levels: college ("COLLEGE") and the high-school switch of the rules.
bool CollegeRules();
bool HighSchoolRules();
// Under college or high-school rules, from an overtime side's third possession every try is for
// two points.
bool ForcedTwoPointTry();
// College overtime: the next possession starts first and 10 at the 25.
void CollegeOvertimeSeries();
// FieldGoalDistance from BallSpot, and KickerMaxRange from the offence's kicker (at least 49).
void SetFieldGoalRange();

// The tool tips of the platoon lists: the unit totals of the offence's (defence's) current
// platoon.
std::string OffensePlatoonTip();
std::string DefensePlatoonTip();
// The play clock's text: ":" and the seconds, below 10 seconds with a leading zero.
std::string PlayClockText(Long seconds);
// The caption of a pace label: "Pace: " and the name of the side's pace.
std::string PaceLabelText(Long side);
// The names of the paces 0..4 (SidePace).
inline constexpr std::string_view kPaceNames[5] = {"Normal", "Faster", "Hurry-Up", "Slow", "Slowest"};
// The defence's calls 8 and 9 of a human defence: these and the blitzer's short name.
inline constexpr std::string_view kTopBlitzerText = "8 Blitz ";
inline constexpr std::string_view kSecondBlitzerText = "9 Blitz ";

// The most passes of the loop in one call. A game between two computer coaches needs a few
// hundred; a game still running after this many has stopped making progress: the loop says so,
// books nothing and leaves the game unfinished. Tests lower the limit to make it fire.
long& SnapLoopPassLimit();
inline constexpr long kMaxSnapLoopPasses = 20000;

// The message shown when a game has stopped making progress.
inline constexpr const char* kStalledGameTitle = "Game stopped";

}  // namespace zentor
