// The players on the field for the current snap and the few lookups every play rule makes on
// them: who stands at a lineup position, his records, his short name and position code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/arith.h"
#include "model/position_codes.h"
#include "model/random.h"
#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

// Player number at offensive position k of the offence's platoon (0 when the place is empty).
Long OffensePlayerAt(long k);
// Player number at defensive position k of the defence's platoon.
Long DefensePlayerAt(long k);

PlayerBioRecord& BioOf(long player, long side);
// set 1 real-life season, 2 computer season, 3 this game
PlayerStatsRecord& StatsOf(long player, long side, long set);

// The player's short name with trailing blanks removed.
std::string ShortNameOf(long player, long side);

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
