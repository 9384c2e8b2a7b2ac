// Terms that several of the play formulas share: position-code tests, player lookups, the blitz
// weight, the wind, home field and special-teams usage.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/code_view.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/types.h"

namespace zentor::formula {

// dN and U as the formulas write them.
inline long D(long n) {
  return RandomNumber(n);
}
inline double U() {
  return UniformDraw();
}
// s x U - s x U, the two draws in that order.
inline double Scatter(double s) {
  const double up = U();
  return s * up - s * U();
}
// s x U + s x U, the two draws in that order.
inline double Spread(double s) {
  const double first = U();
  return s * first + s * U();
}
// The product of n uniform draws.
inline double UniformProduct(int n) {
  double product = 1;
  for (int k = 0; k < n; ++k) product *= U();
  return product;
}
// dN - dN, the two draws in that order.
inline long DiceDifference(long n) {
  const long up = D(n);
  return up - D(n);
}

// A record code as the system compares it: trailing blanks removed. No allocation.
template <std::size_t N>
std::string_view CodeText(const FixedText<N>& field) {
  std::size_t n = N;
  while (n > 0 && (field.bytes[n - 1] == ' ' || field.bytes[n - 1] == '\0')) --n;
  return std::string_view(field.bytes, n);
}
template <std::size_t N>
bool IsCode(const FixedText<N>& field, std::string_view code) {
  return IsText(CodeText(field), code);
}
// The field is trimmed once for the whole list.
template <std::size_t N>
bool IsAnyCode(const FixedText<N>& field, std::initializer_list<std::string_view> codes) {
  const std::string_view text = CodeText(field);
  for (std::string_view c : codes)
    if (IsText(text, c)) return true;
  return false;
}

inline bool IsAny(std::string_view value, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (IsText(value, c)) return true;
  return false;
}

// Player p of a slot and his statistics: set 1 real life, 2 computer season, 3 this game.
inline const PlayerBioRecord& Bio(long p, long slot) {
  return State().slots.PlayerBio(p, slot);
}
inline const PlayerStatsRecord& Real(long p, long slot) {
  return State().slots.PlayerStats(p, slot, 1);
}
inline const PlayerStatsRecord& Season(long p, long slot) {
  return State().slots.PlayerStats(p, slot, 2);
}
inline const PlayerStatsRecord& Game(long p, long slot) {
  return State().slots.PlayerStats(p, slot, 3);
}

// The player in a lineup position of the side's current platoon (0 when empty).
inline long OffensePlayerAt(long position) {
  const auto& st = State();
  return st.slots.OffenseLineups(st.game.OffenseTeam, position, st.game.OffPlatoon);
}
inline long DefensePlayerAt(long position) {
  const auto& st = State();
  return st.slots.DefenseLineups(st.game.DefenseTeam, position, st.game.DefPlatoon);
}

// Blitzers weighed: each added blitzer k counts 1 - step x (k - 1), rounded after each one.
long BlitzWeightOf(long blitzCount, double step);

// Sets DefenseHasSafety and DefenseHasCorner: "Y" when a blitzing defender at defensive
// positions 4..11 is listed "S" (a safety) or "CB" (a corner).
void MarkBlitzingBacks();

// Whether the defender at a defensive position (4..11 when scanning) is sent on the blitz.
bool Blitzes(long defender);

// The home-field share of an amount for the offence: +amount for the home offence, -amount for
// the visitor, 0 when the rule is off; outside a game the match-up board's home mark decides.
// The amount is scaled by the stadium's advantage level over 3.
double HomeFieldShare(double amount);

// Sets WindDirection for the side in OffenseTeam: with the wind in quarters 2, 3 and 6 when it
// won the coin toss and in quarters 1, 4 and 5 when it did not, else against. With
// boardOutsideGame the match-up board's mark is used when no game is in progress.
void SetWindDirection(bool boardOutsideGame);
// +1 with the wind, -1 against it, 0 for any other mark.
int WindSign();

// Special-teams usage level 0..3 of a player for a counter (real, computer-season and game
// values of it), with the level step m in percent per rules setting. 0 unless the rules' usage
// penalties are on.
long UsageLevel(double realCount, double seasonCount, double gameCount, long side, double m);

}  // namespace zentor::formula
