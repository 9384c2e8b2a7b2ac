/*
 * Builds lists of player numbers for screens, either by scanning the 75 places of a slot for a
 * team number or by copying the roster grid's drawn order, and sorts them by full name with one
 * shared exchange sort.
 */
#include "teams/player_lists.h"

#include <algorithm>
#include <utility>

#include "model/league_state.h"

namespace zentor {
namespace {

// The exchange sort of the lists: equal names are never swapped.
void SortByName(std::vector<long>& players, long slot) {
  auto& s = State().slots;
  // Names are read from the records at each comparison, so the sort moves player numbers and
  // leaves the records alone.
  auto name = [&](long p) { return s.PlayerBio(p, slot).FullName.str(); };
  for (std::size_t i = 0; i + 1 < players.size(); ++i) {
    for (std::size_t j = i + 1; j < players.size(); ++j) {
      if (name(players[j]) < name(players[i])) std::swap(players[i], players[j]);
    }
  }
}

}  // namespace

std::vector<long> TeamPlayersByName(long slot, long team) {
  auto& s = State().slots;
  std::vector<long> players;
  for (long p = 1; p <= 75; ++p) {
    if (s.PlayerBio(p, slot).TeamByte == team) players.push_back(p);
  }
  SortByName(players, slot);
  return players;
}

std::vector<long> RosterGridOrder() {
  const TeamWork& work = State().teams;
  std::vector<long> players;
  // Grid rows count from 1, and the cap of 75 holds whatever count the grid reports.
  for (long r = 1; r <= std::min<long>(work.RosterGridCount, 75); ++r)
    players.push_back(work.RosterGridPlayers[r]);
  return players;
}

std::vector<long> GridPlayersByName(long slot, long team) {
  std::vector<long> players = RosterGridOrder();
  if (players.empty()) return TeamPlayersByName(slot, team);
  SortByName(players, slot);
  return players;
}

}  // namespace zentor
