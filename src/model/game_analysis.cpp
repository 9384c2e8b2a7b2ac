/*
 * Adds one game's tables onto running totals, changing a and b in place. AddGameAnalysis pairs the
 * tables, AddEntries walks their entries and Saturated picks the clamp. Nothing marks a game as
 * added, so a second call with the same records counts it twice.
 */
#include "model/game_analysis.h"

#include "model/arith.h"

namespace zentor {
namespace {

// The unnamed first argument only selects the overload, by the entry's type.
Byte Saturated(Byte, long sum) {
  return ClampByte(sum);
}
Integer Saturated(Integer, long sum) {
  return ClampInteger(sum);
}

template <class A>
void AddEntries(A& into, const A& game) {
  // Adding as long hands the clamp the full sum: 250 + 10 arrives as 260.
  for (long i = A::Lo(); i <= A::Hi(); ++i) into[i] = Saturated(into[i], long{into[i]} + game[i]);
}

}  // namespace

void AddGameAnalysis(PlayerAnalysisARecord& a, PlayerAnalysisBRecord& b, const PlayerAnalysisARecord& game_a,
                     const PlayerAnalysisBRecord& game_b) {
  AddEntries(a.PassAttemptsByCall, game_a.PassAttemptsByCall);
  AddEntries(a.CompletionsByCall, game_a.CompletionsByCall);
  AddEntries(a.PassYardsByCall, game_a.PassYardsByCall);
  AddEntries(a.PassTouchdownsByCall, game_a.PassTouchdownsByCall);
  AddEntries(a.InterceptionsByCall, game_a.InterceptionsByCall);
  AddEntries(a.SacksByCall, game_a.SacksByCall);
  AddEntries(b.TargetsByCall, game_b.TargetsByCall);
  AddEntries(b.ReceptionsByCall, game_b.ReceptionsByCall);
  AddEntries(b.ReceivingYardsByCall, game_b.ReceivingYardsByCall);
  AddEntries(b.ReceivingTouchdownsByCall, game_b.ReceivingTouchdownsByCall);
  AddEntries(b.RushesByCall, game_b.RushesByCall);
  AddEntries(b.RushYardsByCall, game_b.RushYardsByCall);
  AddEntries(b.RushTouchdownsByCall, game_b.RushTouchdownsByCall);
  AddEntries(b.GainingRunsByCall, game_b.GainingRunsByCall);
}

}  // namespace zentor
