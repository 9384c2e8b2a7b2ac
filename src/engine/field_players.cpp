/*
 * Gives the play rules trimmed copies of texts and short names, tests for the defensive position
 * groups, and an addition on byte counters.
 */
#include "engine/field_players.h"

#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

std::string TrimRight(std::string_view text) {
  return std::string(TrimRightView(text));
}

std::string ShortNameOf(long player, long side) {
  return TrimRight(State().slots.PlayerShortNames(player, side));
}

void SetShortName(std::string& name, long player, long side) {
  name.assign(TrimRightView(State().slots.PlayerShortNames(player, side)));
}

bool IsLinemanCode(std::string_view code) {
  return IsOneOf(code, {"DE", "DT", "DL"});
}
bool IsLinebackerCode(std::string_view code) {
  return IsOneOf(code, {"LB", "OLB", "ILB"});
}
bool IsDefBackCode(std::string_view code) {
  return IsOneOf(code, {"CB", "S", "DB"});
}

// The sum is made as a long and then clamped, so 250 plus 10 ends at the byte's limit instead of
// wrapping to 4.
void AddToByte(Byte& counter, long amount) {
  counter = ClampByte(static_cast<long>(counter) + amount);
}

}  // namespace zentor
