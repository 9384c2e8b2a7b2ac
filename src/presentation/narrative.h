// What the play-by-play descriptions share: the narrative's own per-play values, the writers of
// the play-text buffer and the small helpers every description uses.
//
// Draws follow the descriptions' order exactly, one per statement: C++ leaves the order of
// operands open, so a line is never built from two draws in one expression.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor::narrative {

// The values the descriptions prepare and pass between them for one play. Values that the engine
// or the animation read afterwards live in the league state instead.
struct Narrative {
  // Short names of the offence's players for this play (the passer's is ThrowerName).
  std::string OffenseCoachName, QuarterbackName, BallCarrierName, SkillSlot1Name, OtherBackName;
  std::string LinemanName, SpecialName5, SpecialName6;
  // The carrier's position class: "QB", "RB", "WR" or "TE" (the run description keeps his code).
  std::string OffPosition;
  std::string OptionDText;
  Long EndYardLine = 0;

  // The pass description.
  Long CoverageCloseness = 0;  // 0 not told, 1 open, 2 tight, 3 picked defender, 4 doubled
  bool TargetNamed = false;
  bool ThrowRemark = false;
  Long ReceiverRemark = 0;
  std::string ThrowLineText, RouteWording;
  std::string TargetWording, TargetSecondLine;  // the second line of a two-line target wording
  Long CoverageRemarkShown = 0;
  std::string DefenderName;  // the defender covering the target
  bool CoverageTold = false, CatchRemarkTold = false, ExclamationTold = false;
};

Narrative& Narr();
// Every value back to its start, at each play.
void ResetNarrative();
// The builder's first steps, which every description relies on: the blitzing backs, the names
// of the play, the phrase of every group for this play and the wet-field phrases.
void PreparePlay();

// --- draws ---
inline long D(long n) {
  return RandomNumber(n);
}
// A chance of 1 in n is OneIn(n) of the engine's field players.

// --- the play-text buffer ---
// Lines are kept trimmed and with single blanks, so a missing name leaves no gap or stray blank.
long Count();
// A new line after the last one; past the buffer's 100 lines it is dropped.
void Line(std::string_view text);
// The current last line rewritten.
void Replace(std::string_view text);
void Append(std::string_view text);
const std::string& Last();
// The last line taken back (emptied and uncounted).
void TakeBack();
// Sound kind and ball spot of a line; lines past 25 carry neither.
void SoundAt(long line, long kind);
void Sound(long kind);
void SpotAt(long line, long spot);
void Spot(long spot);
// The current line's ball spot with its spot flag.
void FlaggedSpot(long spot);
void FlagOnly();

// --- text ---
// The phrase of group g drawn for this play.
const std::string& G(long group);
// The choice whose upper bound is the first at or above r (the last one for anything beyond).
std::string_view By(long r, std::initializer_list<std::pair<long, std::string_view>> choices);
// A number as text without and with the leading blank of a positive number.
std::string Num(long n);
std::string Signed(long n);
// A spot told as a yard line: 100 - spot beyond midfield.
long Fold(long spot);
std::string Lower(std::string_view text);
bool ShortForm();

// --- the players and sides ---
long Offence();
long Defence();
std::string OffName(long player);
std::string DefName(long player);
// The offensive lineup position (1..11) the player stands in, 0 when none.
long OffenseSlotOf(long player);
bool Touchdown();
bool IsCall(std::string_view code);
bool IsCallIn(std::initializer_list<std::string_view> codes);
// The quick pass: a dump-off, to a back or to a lineman.
bool IsQuickPass();

}  // namespace zentor::narrative

namespace zentor {

// Play types and marks as the descriptions name them. Most stand for a type the coaches or the
// engine write; the rest are distinct from every call and every type the engine writes.
inline constexpr std::string_view BotchedExchangeCode = LinemanCarryCode;  // a lineman ends up with it
inline constexpr std::string_view InsideRunCode = WrongWayRunCode;         // the run the wrong way
inline constexpr std::string_view CoachRunCodeA = QbOptionCode;
inline constexpr std::string_view CoachRunCodeB = "COACHRUN";  // a coach-program run no call makes today
inline constexpr std::string_view RunPlayCodeV = DrawCode;
inline constexpr std::string_view QuickPassCode = DumpOffCode;  // with LinemanDumpOffCode, see IsQuickPass
inline constexpr std::string_view TippedPassCode = "TIPPED";    // a pass tipped to another receiver
inline constexpr std::string_view FleaFlickerRoute = "FLEAROUTE";
inline constexpr std::string_view WindBehindCode = WithWindCode;

}  // namespace zentor
