// The players on the field for the current snap and the few lookups every play rule makes on
// them: who stands at a lineup position, his records, his short name and position code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"
#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

// These lookups are inline: the play rules make them in their innermost loops.

// Player number at offensive position k of the offence's platoon (0 when the place is empty).
inline Long OffensePlayerAt(long k) {
  auto& s = State();
  return s.slots.OffenseLineups(s.game.OffenseTeam, k, s.game.OffPlatoon);
}
// Player number at defensive position k of the defence's platoon.
inline Long DefensePlayerAt(long k) {
  auto& s = State();
  return s.slots.DefenseLineups(s.game.DefenseTeam, k, s.game.DefPlatoon);
}

inline PlayerBioRecord& BioOf(long player, long side) {
  return State().slots.PlayerBio(player, side);
}
// set 1 real-life season, 2 computer season, 3 this game
inline PlayerStatsRecord& StatsOf(long player, long side, long set) {
  return State().slots.PlayerStats(player, side, set);
}

// The player's short name with trailing blanks removed.
std::string ShortNameOf(long player, long side);
// ShortNameOf written over a text in place.
void SetShortName(std::string& name, long player, long side);

// Text without trailing blanks.
std::string TrimRight(std::string_view text);

inline bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
  return IsCodeIn(value, choices);
}

// The position codes read as groups by the play rules.
bool IsLinemanCode(std::string_view code);     // "DE", "DT", "DL"
bool IsLinebackerCode(std::string_view code);  // "LB", "OLB", "ILB"
bool IsDefBackCode(std::string_view code);     // "CB", "S", "DB"

// A draw 1..N where a weight stands for N: a real weight is rounded to the whole number the
// draw takes.
inline long DrawUpTo(double n) {
  return RandomNumber(RoundHalfEven(n));
}

// The chance "1 in n": one draw, true when it comes up 1.
inline bool OneIn(long n) {
  return RandomNumber(n) == 1;
}

// Adds to a counter of the record widths without wrapping.
void AddToByte(Byte& counter, long amount);

}  // namespace zentor
