/*
 * Works out terms shared by the play formulas from the current game state. Most functions just
 * return a number, but the blitzing-backs pair and the wind are stored as marks on the play.
 * WindSign reads the stored wind mark, so SetWindDirection has to run first for the side and
 * quarter in question. With no game in progress the match-up board supplies the home side, and the
 * wind too if the caller asks for it.
 */
#include "engine/formula_terms.h"

#include <string_view>

#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "model/arith.h"
#include "model/position_codes.h"

namespace zentor::formula {

using namespace std::string_view_literals;

long BlitzWeightOf(long blitzCount, double step) {
  long weight = 0;
  // Rounding inside the loop shapes the result: with step 0.2 the weight runs 1, 1.8 to 2, 2.6 to
  // 3, 3.4 to 3, so a fourth blitzer adds nothing. Counts above 8 weigh the same as 8.
  for (long k = 1; k <= 8; ++k)
    if (blitzCount >= k) weight = RoundHalfEven(static_cast<double>(weight) + 1.0 - step * (k - 1));
  return weight;
}

bool Blitzes(long defender) {
  return State().call.PlayerDefenderPick(defender) == 1;
}

void MarkBlitzingBacks() {
  auto& s = State();
  // The side and platoon are read once: the loop would read them again for every man.
  const long def = s.game.DefenseTeam, platoon = s.game.DefPlatoon;
  bool safety = false, corner = false;
  for (long pos = 4; pos <= 11; ++pos) {
    const long d = s.slots.DefenseLineups(def, pos, platoon);
    if (!Blitzes(d)) continue;
    const CodeKey code = Bio(d, def).DefPositionCode.key();
    if (code == "S"_code) safety = true;
    if (code == "CB"_code) corner = true;
  }
  SetMark(s.play.DefenseHasSafety, safety ? 'Y' : 'N');
  SetMark(s.play.DefenseHasCorner, corner ? 'Y' : 'N');
}

double HomeFieldShare(double amount) {
  const auto& st = State();
  double level = st.tables.GamePark.ParkHomeAdvantage;
  if (st.settings.RulesRec.HomeAdvantageOverride > 0) level = st.settings.RulesRec.HomeAdvantageOverride;
  const double share = amount * level / 3.0;
  if (IsMark(st.game.GameInProgress, 'Y')) {
    // The rule setting is consulted for a game in progress; the board figures below ignore it.
    if (st.settings.HomeFieldRule != "YES"sv && !IsMark(st.settings.HomeFieldRule, 'Y')) return 0;
    if (st.game.OffenseTeam == 1) return -share;
    if (st.game.OffenseTeam == 2) return share;
    return 0;
  }
  if (st.play.BoardOffenseHome == 1) return share;
  if (st.play.BoardOffenseHome == 0) return -share;
  return 0;
}

void SetWindDirection(bool boardOutsideGame) {
  auto& st = State();
  auto& wind = st.play.WindDirection;
  wind = "-";
  const long q = st.game.Quarter;
  const bool wonToss = st.game.OffenseTeam == st.play.CoinTossWinner;
  if (wonToss && (q == 2 || q == 3 || q == 6)) wind = WithWindCode;
  if (!wonToss && (q == 1 || q == 4 || q == 5)) wind = WithWindCode;
  if (boardOutsideGame && !IsMark(st.game.GameInProgress, 'Y')) wind = st.play.BoardWindDirection;
}

int WindSign() {
  const auto& wind = State().play.WindDirection;
  if (wind == CodeView(WithWindCode)) return 1;
  if (IsMark(wind, '-')) return -1;
  return 0;
}

long UsageLevel(double realCount, double seasonCount, double gameCount, long side, double m) {
  const auto& st = State();
  const auto& rules = st.settings.RulesRec;
  if (rules.SpecialTeamsUsage != 1) return 0;
  // Adding 1 keeps a player without a real-life count from giving a zero divisor; a zero scale is
  // caught below.
  const double divisor = (1 + realCount) * st.slots.RealLifeScale(side);
  if (divisor == 0) return 0;
  const double u = (gameCount + seasonCount) / divisor;
  // The highest level is tested first because the first hit returns. With m 10 and a setting of 2
  // the bar is 1.2, so 121 uses over a divisor of 100 pass and 120 do not.
  if (u > (100 + m * rules.SeasonUsageLevels(3)) / 100.0) return 3;
  if (u > (100 + m * rules.SeasonUsageLevels(2)) / 100.0) return 2;
  if (u > (100 + m * rules.SeasonUsageLevels(1)) / 100.0) return 1;
  return 0;
}

}  // namespace zentor::formula
