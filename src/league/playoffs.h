// The playoff bracket: sixteen seeds in two conferences, fifteen games, pairings with byes for
// missing seeds, and the set-up of a bracket game. The bracket is PlayoffData, kept in the
// league's playoff file; the end of a playoff game moves its winner on.
#pragma once

#include <string>

namespace zentor {

inline constexpr long kPlayoffSeeds = 16;
inline constexpr long kPlayoffGames = 15;

// The seed 1..16 of a team, 0 when it is not seeded.
long PlayoffSeedOf(long team);

enum class PairingsResult { Set, Begun, FirstSeedMissing, SeededTwice };
// Places the seeds in the bracket; refused once a game has a winner, without both first seeds
// or with a team seeded twice.
PairingsResult SetPairings();

// Seed list i may take a team: lists 1 and 9 always, any other once seed i - 1 is set.
bool SeedChoiceAllowed(long list);

// Empties every seed and every game.
void ClearPlayoffs();

// Turns the second-round and conference games (9..14) so that the better seed is at home.
void TurnBetterSeedHome();
// Both scores add up to more than 0.
bool PlayoffGamePlayed(long game);
bool PlayoffGameHasTeam(long game);
bool PlayoffGameHasBothTeams(long game);
// The caption of a game button; empty for a game without a team.
std::string PlayoffGameCaption(long game);

// A bracket game as the screen starts it: both coaches human, a league game marked as playoff
// game `game`, both teams loaded into their slots with their lineups, the home stadium read.
void SetUpPlayoffGame(long game);

}  // namespace zentor
