/*
 * Scores passing as four per-attempt terms; the selected player's record and a lone record both go
 * through the five-number form, so they round alike.
 */
#include "model/passer_rating.h"

#include <algorithm>

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

double PasserRatingOf(const PlayerStatsRecord& s) {
  return PasserRatingOf(s.PassAttempts, s.PassCompletions, s.PassingTouchdowns, s.InterceptionsThrown,
                        s.PassingYards);
}

double PasserRatingOf(double A, double C, double T, double I, double Y) {
  // The terms below divide by A.
  if (A == 0) return 0;
  const double a = std::clamp((100 * C / A - 30) / 47.5 * 2.375, 0.0, 2.375);
  const double b = std::clamp(100 * T / A * 0.2, 0.0, 2.375);
  // Needs no upper clamp: zero interceptions already give 2.375, and 9.5 per 100 attempts give 0.
  const double c = std::max(9.5 - 100 * I / A, 0.0) / 9.5 * 2.375;
  const double d = std::clamp((Y / A - 3) / 9.5 * 2.375, 0.0, 2.375);
  const double r = 100 * (a + b + c + d) / 6;
  // Rounds to one decimal: four full terms make 158.33, and Int(1583.83) / 10 is 158.3.
  const double rounded = static_cast<double>(Int(r * 10 + 0.5)) / 10;
  return rounded < 0 ? 0 : rounded;
}

void PasserRating() {
  LeagueState& st = State();
  st.sel.PasserRatingResult =
      PasserRatingOf(st.slots.PlayerStats(st.sel.LoopIndex, st.sel.TeamSlot, st.sel.StatSet));
}

}  // namespace zentor
