/*
 * Turns one player's ratings and single-season statistics into a whole-number salary, stored in
 * his record in memory; no file is written here. ComputePlayerSalary picks player and slot from
 * the shared selection state, then adds an offence, a defence and a special-teams part for each
 * position code that is not blank. Fumbles, durability, a floor of 150 and the era factor are then
 * applied in that order. The quarterback branch also goes through shared state: PasserRating takes
 * no arguments and leaves its result in the selection, so StatSet must be set before it runs.
 */
#include "model/salary_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"

namespace zentor {
namespace {

// The era factor, in double precision like the rest of the value: a 1991 factor of
// 1 + (1991 - 1998) * 0.1 falls just short of 0.3, so 150 becomes 44, not 45.
double EraFactor(long base_year) {
  if (base_year <= 1950) return 0.005;
  if (base_year <= 1955) return 0.01;
  if (base_year <= 1960) return 0.015;
  if (base_year <= 1965) return 0.02;
  if (base_year <= 1970) return 0.03;
  if (base_year <= 1975) return 0.05;
  if (base_year <= 1980) return 0.11;
  if (base_year <= 1985) return 0.21;
  if (base_year <= 1990) return 0.41;
  return 1 + (base_year - 1998) * 0.1;
}

bool IsBackOrReceiver(const std::string& code) {
  return code == "RB-WR" || code == "RB" || code == "WR" || code == "TE" || code == "TE-WR" || code == "HB";
}

double OffenceValue(const std::string& code, const PlayerBioRecord& bio, const PlayerStatsRecord& s) {
  if (code == "QB") {
    // StatSet is already 1, the real-life season.
    PasserRating();
    const double attempts = s.PassAttempts;
    // The divisor of 7 holds only up to 200 attempts, where it gives about 28.6; from 201 on a
    // fixed step replaces it, starting at 50.
    double f = attempts / 7;
    if (attempts > 500)
      f = 67;
    else if (attempts > 400)
      f = 62;
    else if (attempts > 300)
      f = 57;
    else if (attempts > 200)
      f = 50;
    double v = State().sel.PasserRatingResult * f;
    if (s.PassingTouchdowns > 25) v += 50.0 * (s.PassingTouchdowns - 25);
    return v + attempts / 3;
  }
  if (IsBackOrReceiver(code)) {
    double v = 2.0 * (double(s.RushYards) + s.ReceivingYards);
    // Only the two busy-runner steps read the average, so a divisor of 0 never reaches it.
    if (s.RushAttempts > 125) {
      // The 1 added to the attempts lowers the average slightly: 300 rushes for 1505 yards give
      // 1505 / 301 = 5, so this step adds 115 * (50 - 30) = 2300. An average under 3 makes it a
      // deduction.
      const double y = double(s.RushYards) / (double(s.RushAttempts) + 1);
      v += (s.RushAttempts > 250 ? 115.0 : 55.0) * (10 * y - 30);
    }
    if (s.RushTouchdowns > 12) v += 35.0 * (s.RushTouchdowns - 12);
    if (s.ReceivingTouchdowns > 12) v += 45.0 * (s.ReceivingTouchdowns - 12);
    if (s.Receptions > 60) v += 12.0 * (s.Receptions - 60);
    return v + 125.0 * (bio.RunBlock - 1);
  }
  const long blocking = RoundHalfEven((double(bio.RunBlock) + bio.PassBlock) / 2);
  // Blocking below 3 counts against the player, and points above 5 are paid twice: 7 gives 355 * 4
  // + 375 * 2 = 2170.
  double v = 355.0 * (blocking - 3);
  if (blocking > 5) v += 375.0 * (blocking - 5);
  return v;
}

double DefenceValue(const PlayerBioRecord& bio, const PlayerStatsRecord& s) {
  // The three ratings are summed, not averaged, so a sum of 3 is worth nothing and a sum of 8
  // gives 335 * 5 + 365 * 3 = 2770.
  const long rating = long(bio.RunDefense) + bio.PassDefense + bio.PassRush;
  double v = 335.0 * (rating - 3);
  if (rating > 5) v += 365.0 * (rating - 5);
  return v + 15.0 * s.Sacks + 25.0 * s.Interceptions + s.LongestInterceptionReturn;
}

double SpecialTeamsValue(const PlayerStatsRecord& s) {
  double v = double(s.PuntReturnYardsTotal) / 3 + double(s.KickReturnYardsTotal) / 3;
  // The 1 in the divisor keeps a player without attempts from dividing by zero; 20 made of 24
  // gives 20 / 25 = 0.8, worth 320.
  const double g = double(s.FieldGoalsMade) / (1.0 + s.FieldGoalAttempts);
  if (s.FieldGoalsMade > 15) v += 400 * g;
  if (s.FieldGoalsMade > 25) v += 15.0 * (s.FieldGoalsMade - 25);
  if (s.ExtraPointsMade > 20 && s.ExtraPointsMade == s.ExtraPointAttempts) v += 100;
  if (s.LongestFieldGoal > 53) v += 50;
  const double a = double(s.PuntYards) / (1.0 + s.Punts);
  if (s.Punts > 40 && a > 40) v += (a - 40) * 80;
  return v;
}

}  // namespace

void ComputePlayerSalary() {
  LeagueState& st = State();
  const long player = st.sel.LoopIndex;
  const long slot = st.sel.TeamSlot;
  // This test comes before StatSet is touched, so a call without a selection changes nothing.
  if (player == 0 || slot == 0) return;
  st.sel.StatSet = 1;

  PlayerBioRecord& bio = st.slots.PlayerBio(player, slot);
  const PlayerStatsRecord& stats = st.slots.PlayerStats(player, slot, 1);
  const std::string offence = Trim(bio.OffPositionCode.str());
  const std::string defence = Trim(bio.DefPositionCode.str());
  const std::string special = Trim(bio.SpecPositionCode.str());

  double v = 0;
  if (!offence.empty()) v += OffenceValue(offence, bio, stats);
  if (!defence.empty()) v += DefenceValue(bio, stats);
  if (!special.empty()) v += SpecialTeamsValue(stats);
  v -= 50.0 * stats.Fumbles;
  v += 75.0 * stats.FumblesRecovered;

  // A durability of 3.5 would leave the value unchanged; 5 raises it by 10 / 8.5, about 18
  // percent.
  v = v * (5.0 + bio.Durability) / 8.5;
  // The ratings and statistics fields bound v far below this; the cap only keeps the
  // whole-number steps defined.
  v = std::min(v, 1e12);
  double value = 10.0 * Int(v / 10);
  // The floor also catches negative totals. It applies before the era factor, so an early team can
  // still end far lower: 150 * 0.005 = 0.75, which the next floor lifts to 1.
  if (value < 150) value = 150;

  value *= EraFactor(st.slots.TeamRec[slot].BaseYear);
  if (value < 1) value = 1;
  const double whole = std::floor(value);
  // The limit is tested while the value is still a double, because converting one that does not
  // fit in Long is undefined.
  bio.Salary = whole >= double(std::numeric_limits<Long>::max()) ? std::numeric_limits<Long>::max()
                                                                 : static_cast<Long>(whole);
}

}  // namespace zentor
