// Preparing and describing a play: the per-play reset, the check of a called play against its
// ball carrier, the man-coverage match-ups and the opening of the play-log entry.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "model/types.h"

namespace zentor {

// Clears the per-play values before a play and decides whether the game is a blowout.
void ResetPlayState();

// Checks the called play against BallCarrier (and Passer for the trick pass), completes the
// trick pass, the hook and ladder and the Hail Mary, and sets InvalidPlayCall and PlayKind.
void CheckPlayCallCombination();

// Works out which defender covers each of the five receivers (CoveringDefender) and, when the
// game is shown, which defensive backs are left free.
void AssignFieldPersonnel();

// Opens the play-log entry of the next play: down and distance, clock, spot, platoon and
// coverage texts.
void BuildSituationText();

// The position a lineup place gives a player: the offensive code read by slot 1..11 ("HB" in
// slot 1 counts as "RB", elsewhere as "TE" ...), and the defensive code by position 1..11.
std::string OffensiveRoleBySlot(const std::string& code, Long slot);
std::string DefensiveRoleBySlot(const std::string& code, Long position);

// Sorts places 1..n of `keys` highest first and moves `players` along, leaving both exactly as
// the exchange sort "for i in 1..n, for j in 1..n: swap places i and j when keys[i] > keys[j]"
// does, ties included. That sort's first round leaves a lowest key in place 1, and each later
// round i has one in place i once its steps j < i are done, so its steps j >= i never swap:
// they are skipped (65 comparisons instead of 121 for eleven places).
template <std::size_t N>
void SortHighestFirst(Long n, std::array<Long, N>& keys, std::array<Long, N>& players) {
  auto step = [&](Long i, Long j) {
    if (keys[i] > keys[j]) {
      std::swap(keys[i], keys[j]);
      std::swap(players[i], players[j]);
    }
  };
  for (Long j = 2; j <= n; ++j) step(1, j);
  for (Long i = 2; i <= n; ++i)
    for (Long j = 1; j < i; ++j) step(i, j);
}

// The three-character platoon abbreviations of the play log.
std::string OffensePlatoonAbbreviation(Long platoon);
std::string DefensePlatoonAbbreviation(Long platoon);

}  // namespace zentor
