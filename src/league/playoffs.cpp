/*
 * Turns up to eight seeds per conference into a fifteen-game bracket, answers questions about
 * single games and prepares one for play. The functions share the PlayoffRecord in the league
 * state, whose seeds and games count from 1 and where 0 means an empty place. SetPairings checks
 * the seeds, wipes the old pairings and hands each conference to PlaceConference, which writes
 * through Place. The game queries read teams and points back; SetUpPlayoffGame copies a game's two
 * teams into the playing slots.
 */
#include "league/playoffs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/game_setup.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

// A reference into the league state, so writes take effect at once; no function here saves them to
// disk.
PlayoffRecord& Bracket() {
  return State().tables.PlayoffData;
}

std::string ShortName(long team) {
  return State().tables.TeamNames[team].substr(0, 9);
}

// Home and visitor of one game (0 leaves a place empty).
void Place(long game, long home, long visitor = 0) {
  // The home place is written even when it is 0, while a visitor of 0 leaves the old entry.
  // SetPairings therefore clears the games before it places anyone.
  PlayoffRecord& b = Bracket();
  b.PlayoffHomeTeam[game] = static_cast<Byte>(home);
  if (visitor != 0) b.PlayoffVisitorTeam[game] = static_cast<Byte>(visitor);
}

// One conference's seeds s[1..count] into its games. The second conference uses the same
// shapes in its own games: game 15's visitor place, 14 for 13, 11 and 12 for 9 and 10, 5..8
// for 1..4.
void PlaceConference(const long* s, long count, bool second) {
  const long final_game = 15;
  const long conference_final = second ? 14 : 13;
  const long round2a = second ? 11 : 9;
  const long round2b = second ? 12 : 10;
  const long first = second ? 5 : 1;
  // Missing seeds become byes. With five teams, seed 1 waits at home in game 9 while seeds 4 and 5
  // meet in game 2; in the second conference the same shape uses games 11 and 6.
  switch (count) {
    case 1:
      if (second) {
        // Written directly, because Place would also overwrite the home side, which may already
        // hold the first conference's only team.
        Bracket().PlayoffVisitorTeam[final_game] = static_cast<Byte>(s[1]);
      } else {
        Place(final_game, s[1]);
      }
      break;
    case 2:
      Place(conference_final, s[1], s[2]);
      break;
    case 3:
      Place(conference_final, s[1]);
      Place(round2a, s[2], s[3]);
      break;
    case 4:
      Place(round2a, s[1], s[4]);
      Place(round2b, s[2], s[3]);
      break;
    case 5:
      Place(round2a, s[1]);
      Place(first + 1, s[4], s[5]);
      Place(round2b, s[2], s[3]);
      break;
    case 6:
      Place(round2a, s[1]);
      Place(first + 1, s[3], s[6]);
      Place(round2b, s[2]);
      Place(first + 2, s[4], s[5]);
      break;
    case 7:
      Place(round2a, s[1]);
      Place(first + 1, s[2], s[7]);
      Place(first + 2, s[4], s[5]);
      Place(first + 3, s[3], s[6]);
      break;
    case 8:
      Place(first, s[1], s[8]);
      Place(first + 1, s[4], s[5]);
      Place(first + 2, s[2], s[7]);
      Place(first + 3, s[3], s[6]);
      break;
    default:
      break;
  }
}

}  // namespace

long PlayoffSeedOf(long team) {
  // Empty seeds hold 0, so without this test team 0 would match the first empty seed.
  if (team == 0) return 0;
  for (long i = 1; i <= kPlayoffSeeds; ++i)
    if (Bracket().PlayoffSeeds[i] == team) return i;
  return 0;
}

PairingsResult SetPairings() {
  // The three refusals come before the first write, so a refused call leaves the bracket as it
  // was.
  PlayoffRecord& b = Bracket();
  for (long g = 1; g <= kPlayoffGames; ++g)
    if (b.PlayoffWinner[g] != 0) return PairingsResult::Begun;
  if (b.PlayoffSeeds[1] == 0 || b.PlayoffSeeds[9] == 0) return PairingsResult::FirstSeedMissing;
  // Seeds are compared across both conferences; empty ones are skipped, or two of them would count
  // as a team seeded twice.
  for (long i = 1; i <= kPlayoffSeeds; ++i)
    for (long j = i + 1; j <= kPlayoffSeeds; ++j)
      if (b.PlayoffSeeds[i] != 0 && b.PlayoffSeeds[i] == b.PlayoffSeeds[j])
        return PairingsResult::SeededTwice;

  for (long g = 1; g <= kPlayoffGames; ++g) b.PlayoffHomeTeam[g] = b.PlayoffVisitorTeam[g] = 0;
  long s[9] = {}, t[9] = {};
  long first_count = 0, second_count = 0;
  for (long i = 1; i <= 8; ++i) {
    s[i] = b.PlayoffSeeds[i];
    t[i] = b.PlayoffSeeds[i + 8];
    // PlaceConference takes the count as the highest filled seed, so a conference's seeds must run
    // without gaps.
    if (s[i] != 0) ++first_count;
    if (t[i] != 0) ++second_count;
  }
  PlaceConference(s, first_count, false);
  PlaceConference(t, second_count, true);
  return PairingsResult::Set;
}

bool SeedChoiceAllowed(long list) {
  // Lists 1 and 9 each open a conference. Testing them first keeps list 1 from reading seed 0 and
  // list 9 from depending on seed 8.
  return list == 1 || list == 9 || Bracket().PlayoffSeeds[list - 1] != 0;
}

void ClearPlayoffs() {
  PlayoffRecord& b = Bracket();
  for (long i = 1; i <= kPlayoffSeeds; ++i) b.PlayoffSeeds[i] = 0;
  for (long g = 1; g <= kPlayoffGames; ++g) {
    b.PlayoffHomeTeam[g] = b.PlayoffVisitorTeam[g] = b.PlayoffWinner[g] = 0;
    b.PlayoffVisitorPoints[g] = b.PlayoffHomePoints[g] = 0;
  }
}

void TurnBetterSeedHome() {
  PlayoffRecord& b = Bracket();
  for (long g = 9; g <= 14; ++g) {
    // Only a game that waits for its kickoff: a lone team keeps the place the winner's
    // advance expects, and a played game keeps its scores beside its sides.
    if (!PlayoffGameHasBothTeams(g) || PlayoffGamePlayed(g)) continue;
    // A lower seed number is better: with seed 4 at home and seed 1 visiting, the two change
    // places.
    if (PlayoffSeedOf(b.PlayoffHomeTeam[g]) > PlayoffSeedOf(b.PlayoffVisitorTeam[g]))
      std::swap(b.PlayoffHomeTeam[g], b.PlayoffVisitorTeam[g]);
  }
}

bool PlayoffGamePlayed(long game) {
  const PlayoffRecord& b = Bracket();
  // A game stored as 0 to 0 counts as not played.
  return b.PlayoffVisitorPoints[game] + b.PlayoffHomePoints[game] > 0;
}

bool PlayoffGameHasTeam(long game) {
  return Bracket().PlayoffHomeTeam[game] != 0 || Bracket().PlayoffVisitorTeam[game] != 0;
}

bool PlayoffGameHasBothTeams(long game) {
  return Bracket().PlayoffHomeTeam[game] != 0 && Bracket().PlayoffVisitorTeam[game] != 0;
}

std::string PlayoffGameCaption(long game) {
  const PlayoffRecord& b = Bracket();
  const long home = b.PlayoffHomeTeam[game];
  const long visitor = b.PlayoffVisitorTeam[game];
  if (home == 0 && visitor == 0) return "";
  // Tested before the pairing captions, so a finished game shows its score, visitor first, instead
  // of "visitor @ home".
  if (PlayoffGamePlayed(game)) {
    return ShortName(visitor) + " " + std::to_string(b.PlayoffVisitorPoints[game]) + " " + ShortName(home) +
           " " + std::to_string(b.PlayoffHomePoints[game]);
  }
  if (home == 0 || visitor == 0) return ShortName(home != 0 ? home : visitor);
  return ShortName(visitor) + " @ " + ShortName(home);
}

void SetUpPlayoffGame(long game) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  g.NoShowFlag = "N";
  g.CoachTypes[1] = g.CoachTypes[2] = "H";
  p.GameDoneRun = g.QuickGame = p.GameOver = p.GameFormStarted = p.GameStarted = "N";
  StartGame();
  p.PlayoffGameNumber = game;
  s.tables.PlayoffGame = "Y";
  g.GameInProgress = "Y";
  g.GameKind = "L";
  p.SidePace.clear();
  g.PeriodPoints.clear();
  g.Score.clear();
  StartGame();
  p.FormMode = "GAME";

  const PlayoffRecord& b = Bracket();
  // Slot 1 is the visitor and slot 2 the home team, which is why the stadium below comes from
  // TeamRec[2], and only after both teams are loaded.
  s.sel.SlotTeam[1] = b.PlayoffVisitorTeam[game];
  s.sel.SlotTeam[2] = b.PlayoffHomeTeam[game];
  LoadBothTeams();
  p.LineupSide = "O";
  s.tables.GameParkNumber = std::max<Long>(s.slots.TeamRec[2].HomePark, 1);
  RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
  s.tables.GamePark = parks.Read<ParkRecord>(s.tables.GameParkNumber);
}

}  // namespace zentor
