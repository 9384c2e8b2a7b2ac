// Players and teams moving between locations: a player traded to another team, a team moved to
// an empty location, a team brought in from another league folder. Each leaves the league
// files whole: a traded player is on exactly one of the two teams on file whatever happens
// next, and a refused move changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zentor {

// The locations of division 1..18, in order (8 for divisions 1..6, 12 for the others).
std::vector<long> DivisionLocations(long division);

// The place a player joining the team in `slot` takes: the lowest place 1..RosterSize whose
// TeamByte is 0 or 255, else RosterSize + 1; 0 when the team already has 75 places taken.
long VacantPlace(long slot);

enum class TradeOutcome {
  kTraded,
  kTeamFull,    // the destination has no free place; nothing changed
  kNotWritten,  // a league file could not be written; nothing changed in memory
};

// Trades player `player` of the team in slot 1 (team SlotTeam(1)) to team `to`. The
// destination is loaded into slot 2 and the player's seven records are written into its
// player file at its vacant place with its team number. The player is taken off the source's
// player file at once (his place there is left empty), not only when the roster is saved, so
// no later step can leave him on both teams or on neither. In memory his assignments in slot 1
// are cleared and his TeamByte becomes 255. Leaves TeamSlot 1 and TeamNumber SlotTeam(1).
TradeOutcome TradePlayer(long player, long to);

// Moves team `from` to the empty location `to`: its records and player file are written under
// the new number, the team list and every schedule game follow. The old location's files stay
// on disk. False (and nothing changed) when a number is outside 1..192, `to` holds a team or
// `from` does not.
bool RelocateTeam(long from, long to);

// The named teams of the league in `folder`, read without writing anything there: (location,
// name) in location order. Empty for a folder without a team list.
std::vector<std::pair<long, std::string>> TeamsOfFolder(const std::filesystem::path& folder);

// Copies team `source` of the league in `folder` into the empty location `target` of the
// active league, under `name`. False (and nothing changed) when a number is outside 1..192 or
// `target` holds a team.
bool ImportTeam(const std::filesystem::path& folder, long source, long target, const std::string& name);

}  // namespace zentor
