// Finding the league's rostered players by the beginning of their name and position codes.
#pragma once

#include <string>
#include <vector>

namespace zentor {

struct PlayerSearchFilter {
  std::string name, offense, defense, special;
};
struct PlayerMatch {
  long team = 0;
  long roster_place = 0;
  std::string line;  // team abbreviation, a blank, the full name
};
// Every team of the team list in turn (slot 1 holds the last team afterwards).
std::vector<PlayerMatch> SearchPlayers(const PlayerSearchFilter& filter);

}  // namespace zentor
