// The league that ships with the program: built by code, the same every time, and written
// through the league's own save routines. A first start with no league gets it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "model/types.h"

namespace zentor {

// The folder under the program folder that holds the sample league.
inline constexpr std::string_view kSampleLeagueFolderName = "SampleLeague";
inline constexpr std::string_view kSampleLeagueName = "Sample League";

// What makes one built team: its number and identity, the seed of its players' names and the
// size of its roster (27..53: the starters, then the backups in a fixed order).
struct TeamBlueprint {
  long team = 0;
  long name_seed = 0;
  long roster_size = 53;
  std::string city, nickname, abbreviation;
  Long home_fore = 0, home_back = 0, road_fore = 0, road_back = 0;
  Byte fore_colour_index = 0;
  Integer home_park = 1;
  // Name lists of its players; empty uses the short lists of the test league.
  std::span<const char*const> last_names, first_names;
  // Contact fields of the league directory; empty leaves them blank.
  std::string coach_name, street, contact_city, state, zip, phone, email;
};

// Builds the team into slot 1 and saves it under its number in the league folder: a 1998
// roster with real-life season lines, ratings on the league's scales, stored lineup places
// for all seven platoons, special-team roles, depth charts and computer-coach programs.
void BuildLeagueTeam(const TeamBlueprint& blueprint);

// Writes the sample league into `folder` (created when missing): 24 teams in six divisions of
// four, their stadiums (added to the program folder's stadium list), a 16-week schedule,
// rules, record book and playoffs. The store is reset before and after; afterwards its
// program folder is as it was and its league folder is `folder`.
void WriteSampleLeague(const std::filesystem::path& folder);

// True when `folder` holds a league: a team list with at least one named team.
bool FolderHoldsLeague(const std::filesystem::path& folder);

// Start-up: reads the preferences (created with defaults when missing) and, when no league is
// configured (the league folder is the program folder and holds none), writes the sample
// league under the program folder (unless it is there already) and points the preferences at
// it. Returns true when it did so.
bool OpenSampleLeagueWhenNoneConfigured();

}  // namespace zentor
