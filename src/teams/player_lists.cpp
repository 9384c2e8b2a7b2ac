#include "teams/player_lists.h"

#include <utility>

#include "model/league_state.h"

namespace zentor {

std::vector<long> TeamPlayersByName(long slot, long team) {
  auto& s = State().slots;
  std::vector<long> players;
  for (long p = 1; p <= 75; ++p) {
    if (s.PlayerBio(p, slot).TeamByte == team) players.push_back(p);
  }
  auto name = [&](long p) { return s.PlayerBio(p, slot).FullName.str(); };
  // The exchange sort of the lists: equal names are never swapped.
  for (std::size_t i = 0; i + 1 < players.size(); ++i) {
    for (std::size_t j = i + 1; j < players.size(); ++j) {
      if (name(players[j]) < name(players[i])) std::swap(players[i], players[j]);
    }
  }
  return players;
}

}  // namespace zentor
