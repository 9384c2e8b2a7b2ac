// Test and benchmark support: fresh league folders and the fixture league, a deterministic
// 8-team league in 2 divisions written through the league's own save routines.
#pragma once

#include <filesystem>
#include <string_view>

namespace zentor::fixture {

// The fixture league's team numbers: 1..4 play in division 1, 17..20 in division 2.
inline constexpr long kFixtureTeams[8] = {1, 2, 3, 4, 17, 18, 19, 20};

// An empty folder unique to this process and tag, created anew (an old one is removed).
std::filesystem::path TempFolder(std::string_view tag);

// Points the program folder and the league folder of the store at `folder`.
void UseFolder(const std::filesystem::path& folder);

// Writes the fixture league into `folder` (created when missing) and returns it: preferences,
// rules, division names, team list, stadiums, record book, playoffs and a schedule, and 8
// teams of 46 to 53 players with ratings, real-life season lines, stored lineup places,
// special-team roles and depth charts. The store is reset before and after; afterwards its
// program and league folders point at `folder`.
std::filesystem::path WriteFixtureLeague(const std::filesystem::path& folder);

// The fixture league in a fresh temporary folder named by `tag`.
std::filesystem::path FixtureLeague(std::string_view tag);

// The large fixture league: 32 teams (team numbers 1..32, four divisions of 8) built like the
// fixture league's, and a 17-week schedule in which every team plays every week: 272 games.
inline constexpr long kLargeFixtureTeamCount = 32;
std::filesystem::path WriteLargeFixtureLeague(const std::filesystem::path& folder);

// Points the store at the league in `folder`, reads its team list, division names and rules
// and loads `visitor` into slot 1 and `home` into slot 2, each with its lineups rebuilt from
// the stored places (LoadTeam, ResetTeamGameStats). Slot 1 is the current slot afterwards.
void LoadFixtureTeams(const std::filesystem::path& folder, long visitor = 1, long home = 17);

}  // namespace zentor::fixture
