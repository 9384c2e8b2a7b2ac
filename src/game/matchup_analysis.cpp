/*
 * Rates an offensive platoon against a defensive one and fills three tables of grade words: man
 * coverage, zone coverage and the run. ManMatchups ranks receivers and defenders by a sort key and
 * pairs them by rank; AnalyseMatchups scores those pairs, then scores zones and runs from the
 * platoon figures. Numbers become words through Grade and GradeWord, where 5 is average and a
 * higher grade favors the offence. Both functions also write to the shared state
 * (FormationWRCount, EraReceptionScale, TeamSlot), so an analysis is not a pure read.
 */
#include "game/matchup_analysis.h"

#include <array>
#include <utility>

#include "coach/lineups.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"

namespace zentor {
namespace {

// Indexed by grade 0..10, with "Average" in the middle at 5; GradeWord clamps to these bounds.
const std::string kGradeWords[11] = {"Terrible",  "Awful", "Very Poor", "Poor",      "Below Avg", "Average",
                                     "Above Avg", "Good",  "Very Good", "Excellent", "Superb"};

// The default key of -1 lies below any key built from catches or ratings of zero or more, so
// unfilled entries sort to the end.
struct Keyed {
  Long player = 0;
  double key = -1;
};

// Exchange sort over every pair, as the board has always sorted: entry i and entry j swap when
// i's key is above j's, which leaves the keys in descending order.
template <std::size_t N>
void SortDescending(std::array<Keyed, N>& entries, std::size_t count) {
  // Entries count from 1 and entry 0 is left alone, so the array needs count + 1 places. Players
  // with equal keys may end up in a different order from the lineup.
  for (std::size_t i = 1; i <= count; ++i)
    for (std::size_t j = 1; j <= count; ++j)
      if (entries[i].key > entries[j].key) std::swap(entries[i], entries[j]);
}

std::string OffCode(Long player, Long side) {
  return Trim(State().slots.PlayerBio(player, side).OffPositionCode.str());
}

std::string DefCode(Long player, Long side) {
  return Trim(State().slots.PlayerBio(player, side).DefPositionCode.str());
}

// Front players of each defensive platoon 1..7 (the corners' positions of 1..5 follow them).
constexpr long kFrontPlayers[8] = {0, 4, 4, 5, 6, 7, 3, 2};
// Covers platoons 1..5 only, so a caller must test the platoon before using it as an index.
constexpr long kFirstCorner[6] = {0, 8, 8, 7, 6, 5};

std::string Grid1(double value) {
  return FormatMask(value, "#0.0");
}

std::string Name(Long player, Long side) {
  return Trim(State().slots.PlayerBio(player, side).ShortName.str());
}

}  // namespace

const std::string& GradeWord(int grade) {
  if (grade < 0) grade = 0;
  if (grade > 10) grade = 10;
  return kGradeWords[grade];
}

// The value is clamped before it is rounded, so extreme inputs end at 0 or 10. Halves go to the
// even grade: 4.5 gives 4 and 5.5 gives 6.
int Grade(double value) {
  if (value > 10) value = 10;
  if (value < 0) value = 0;
  return static_cast<int>(RoundHalfEven(value));
}

// The number of catches that rates as average against a defender with pass defense 4, by season.
// Single years are tested before the ranges that contain them, so the order matters: 1984 gives
// 40, while 1983 falls through to 38.
double EraReceptionScaleOf(long year) {
  if (year == 1982) return 25;
  if (year == 1987) return 35;
  if (year < 1945) return 15;
  if (year < 1960) return 30;
  if (year == 1972 || year == 1975) return 34;
  if (year == 1984) return 40;
  if (year == 1967) return 32;
  if (year <= 1967) return 31;
  if (year <= 1977) return 35;
  if (year <= 1984) return 38;
  if (year <= 1990) return 40;
  if (year == 1991) return 43;
  if (year == 1992) return 41;
  if (year == 1993 || year == 1994) return 43.5;
  if (year == 1995) return 46;
  if (year == 1996 || year == 2000) return 44;
  return 43;
}

std::vector<ManMatchup> ManMatchups(const MatchupSides& sides) {
  LeagueState& s = State();
  const Long off = sides.offence, def = sides.defence;

  // 1. The targets, wide receivers first, then tight ends, each by their catches.
  std::array<Keyed, 7> receivers{};
  for (long k = 1; k <= 6; ++k) {
    const Long player = s.slots.OffenseLineups(off, k, sides.off_platoon);
    const std::string code = OffCode(player, off);
    // The bonuses make position outrank catches: a wide receiver with 10 catches (2010) comes
    // before a tight end with 90 (1090), who comes before a back with 60. Six players are ranked,
    // but the first five are matched.
    double key = s.slots.PlayerStats(player, off, 1).Receptions;
    if (code == "WR") key += 2000;
    if (code == "TE" || code == "TE-WR") key += 1000;
    receivers[k] = {player, key};
  }
  SortDescending(receivers, 6);

  // 2. How many of the first five places hold a receiver.
  Long wide = 0;
  for (long k = 1; k <= 5; ++k) {
    const Long player = s.slots.OffenseLineups(off, k, sides.off_platoon);
    const std::string code = OffCode(player, off);
    // A player at another position counts as a receiver once he has more than 800 receiving yards;
    // exactly 800 is not enough.
    if (IsCodeIn(code, {"WR", "TE-WR", "TE"}) || s.slots.PlayerStats(player, off, 1).ReceivingYards > 800)
      ++wide;
  }
  s.play.FormationWRCount = wide;

  // 3. The defenders who may cover, backs first.
  const long platoon = sides.def_platoon >= 1 && sides.def_platoon <= 7 ? sides.def_platoon : 1;
  // The defenders behind the front, plus one more place per receiver, held to 8..11. Platoon 1 has
  // 4 front players, so 3 receivers give 7 + 3 = 10; platoon 5 has 7, and 4 + 3 = 7 is raised to
  // 8.
  long n = (11 - kFrontPlayers[platoon]) + wide;
  if (n < 8) n = 8;
  if (n > 11) n = 11;
  std::array<Keyed, 12> defenders{};
  for (long k = 1; k <= n; ++k) {
    const Long player = s.slots.DefenseLineups(def, k, platoon);
    const std::string code = DefCode(player, def);
    // The position bonuses are 100 apart, so with ratings below 80 even the corner bonus of 20
    // cannot lift a player past the next position group. A cornerback with pass defense 6 in a
    // corner's place gets 6 + 400 + 20 = 426.
    double key = s.slots.PlayerBio(player, def).PassDefense;
    if (code == "CB") key += 400;
    if (code == "DB") key += 300;
    if (code == "S") key += 200;
    if (IsCodeIn(code, {"OLB", "ILB", "LB"})) key += 100;
    // The platoon test also keeps the index inside kFirstCorner, which ends at 5.
    if (platoon <= 5 && (k == kFirstCorner[platoon] || k == kFirstCorner[platoon] + 1)) key += 20;
    defenders[k] = {player, key};
  }
  const long extra_back = platoon == 3 ? 11 : platoon == 4 ? 10 : platoon == 5 ? 9 : 0;
  // Replaces whatever the loop put in that place. The flat key of 400 ranks this player just
  // behind cornerbacks with a positive rating, whatever his own position or rating.
  if (extra_back > 0) defenders[extra_back] = {s.slots.DefenseLineups(def, extra_back, platoon), 400};
  // All 11 places are sorted even if fewer were filled, because the extra back may sit beyond n.
  SortDescending(defenders, 11);

  // 4. and 5. Target i meets defender i; swapped corners trade the first two.
  std::vector<ManMatchup> matchups(6);
  for (long i = 1; i <= 5; ++i) matchups[i] = {receivers[i].player, defenders[i].player};
  // The swap comes after the pairing, so it exchanges the defenders of the two leading targets and
  // leaves the ranking itself unchanged.
  if (s.play.CornerSwapSides[def] == 1) std::swap(matchups[1].defender, matchups[2].defender);
  return matchups;
}

MatchupAnalysis AnalyseMatchups(const MatchupSides& sides) {
  LeagueState& s = State();
  const Long off = sides.offence, def = sides.defence;
  const std::vector<ManMatchup> matchups = ManMatchups(sides);
  s.play.EraReceptionScale = EraReceptionScaleOf(s.slots.TeamRec[off].BaseYear);
  // RateLineupUnits takes no arguments, so the slot is set first; TeamSlot stays at the offence's
  // slot afterwards. The platoon figures below are read after this call.
  s.sel.TeamSlot = off;
  RateLineupUnits();

  MatchupAnalysis out;
  const double pd = s.play.PlatoonPassDefense(def, sides.def_platoon);
  // A coverage figure of 30 is average, and every 4 points above it cost the offence one grade: 38
  // gives 5 - 2 = 3, "Poor". At 50 or more the word is "Terrible".
  auto coverage = [](double value) { return GradeWord(Grade(5 - (value - 30) / 4)); };

  out.man.header = {"Receiver (Catches) vs Defender", "Rating"};
  out.man.rows.push_back({"Pass Defense Overall", coverage(pd)});
  for (long i = 1; i <= 5; ++i) {
    const ManMatchup& m = matchups[i];
    const long catches = s.slots.PlayerStats(m.receiver, off, 1).Receptions;
    const long pass_defense = s.slots.PlayerBio(m.defender, def).PassDefense;
    const std::string cell = Name(m.receiver, off) + " (" + NumText(catches) + ") vs " +
                             Name(m.defender, def) + " (" + NumText(pass_defense) + ")";
    // Each point of pass defense above 4 raises the catches needed for average by 10, and 15
    // catches make one grade. With a scale of 43, 58 catches against a 4 give 5 + 15 / 15 = 6,
    // "Above Avg"; against a 5 they give 5.33, "Average".
    const double value = 5 + (catches - (s.play.EraReceptionScale + (pass_defense - 4) * 10.0)) / 15;
    out.man.rows.push_back({cell, GradeWord(Grade(value))});
  }

  out.zone.header = {"Zone", "Rating"};
  out.zone.rows = {
      {"Overall", coverage(pd)},
      {"Short", coverage(pd + s.play.PlatoonCoverage(def, sides.def_platoon))},
      {"Medium", coverage(pd + s.play.PlatoonCoverageMedium(def, sides.def_platoon))},
      {"Deep", coverage(pd + s.play.PlatoonCoverage(def, sides.def_platoon))},
  };

  // Blocking minus run defense, shifted by 28, is the base for every run. The middle, left and
  // right differences below are added to it in small shares, depending on where the play goes.
  const double r = s.play.PlatoonRunBlock(off, sides.off_platoon) + 28.0 -
                   s.play.PlatoonRunDefense(def, sides.def_platoon);
  const double b_m = static_cast<double>(s.play.PlatoonRunBonus(off, sides.off_platoon)) -
                     s.play.PlatoonRunDefMiddle(def, sides.def_platoon);
  const double left = static_cast<double>(s.play.PlatoonRunBlockLeft(off, sides.off_platoon)) -
                      s.play.PlatoonRunDefLeft(def, sides.def_platoon);
  const double right = static_cast<double>(s.play.PlatoonRunBlockRight(off, sides.off_platoon)) -
                       s.play.PlatoonRunDefRight(def, sides.def_platoon);
  const std::pair<const char*, double> runs[10] = {
      {"All Runs", r},
      {"Dive", r + 0.08 * b_m},
      {"Trap Left", r + 0.05 * b_m + 0.03 * left},
      {"Trap Right", r + 0.05 * b_m + 0.03 * right},
      {"Off Tackle Left", r + 0.04 * b_m + 0.05 * left},
      {"Off Tackle Right", r + 0.5 * b_m + 0.7 * right},
      {"Sweep Left", r + 0.07 * left},
      {"Sweep Right", r + 0.07 * right},
      {"Pitch Left", r + 0.09 * left},
      {"Pitch Right", r + 0.09 * right},
  };
  out.run.header = {"Run", "+/-", "Rating"};
  // A run value of 34.5 is the neutral point, shown as 0.0 and graded 5. A value of 42.5 is 8
  // above it, which shows 0.8 and gives 5 + 8 / 4 = 7, "Good".
  for (const auto& [label, v] : runs)
    out.run.rows.push_back({label, Grid1(0.1 * (v - 34.5)), GradeWord(Grade(5 + (v - 34.5) / 4))});
  return out;
}

}  // namespace zentor
