// Season results written straight into a league's team records, so that standings, leaders
// and reports can be checked against texts worked out by hand (a played season would move
// with every change to the engine).
#pragma once

#include "model/league_paths.h"
#include "model/record_file.h"
#include "model/team_records.h"

namespace zentor::testing_league {

namespace st = season_total;

// One side of a team's season: its own play, or its opponents' play against it.
struct SeasonSide {
  long points = 0, rushes = 0, rush_yards = 0, passes = 0, pass_yards = 0;
  long sacked = 0, sack_yards = 0, turnovers = 0;
};

inline void SetTeamSeason(long team, long wins, long losses, long ties, const SeasonSide& own,
                          const SeasonSide& opponents = {}) {
  RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength);
  TeamRecord r = file.Read<TeamRecord>(team);
  r.Wins = static_cast<Byte>(wins);
  r.Losses = static_cast<Byte>(losses);
  r.Ties = static_cast<Byte>(ties);
  auto& t = r.SeasonTotals;
  auto put = [&](long index, long value) { t[index] = static_cast<Integer>(value); };
  put(st::kPointsFor, own.points);
  put(st::kOwnRushAttempts, own.rushes);
  put(st::kOwnRushYards, own.rush_yards);
  put(st::kOwnPassAttempts, own.passes);
  put(st::kOwnPassYards, own.pass_yards);
  put(st::kOwnTimesSacked, own.sacked);
  put(st::kOwnSackYardsLost, own.sack_yards);
  put(st::kOwnTurnovers, own.turnovers);
  put(st::kPointsAgainst, opponents.points);
  put(st::kOppRushAttempts, opponents.rushes);
  put(st::kOppRushYards, opponents.rush_yards);
  put(st::kOppPassAttempts, opponents.passes);
  put(st::kOppPassYards, opponents.pass_yards);
  put(st::kOppTimesSacked, opponents.sacked);
  put(st::kOppSackYardsLost, opponents.sack_yards);
  put(st::kOppTurnovers, opponents.turnovers);
  file.Write(team, r);
}

// The fixture league after a few weeks, as the standings and leaders tests read it.
inline void SetFixtureSeason() {
  SetTeamSeason(1, 5, 2, 0, {180, 200, 800, 220, 1540, 20, 140, 12}, {120, 190, 700, 230, 1400, 14, 98, 11});
  SetTeamSeason(2, 5, 2, 0, {150}, {140});
  SetTeamSeason(3, 2, 5, 0, {100}, {170});
  SetTeamSeason(4, 6, 1, 0, {200, 210, 840, 245, 1750, 15, 105, 9}, {90, 200, 760, 240, 1610, 18, 126, 15});
  SetTeamSeason(17, 3, 3, 1, {130}, {130});
  SetTeamSeason(18, 4, 3, 0, {160, 180, 630, 260, 1750, 10, 70, 14}, {150});
  SetTeamSeason(19, 0, 0, 0, {});
  SetTeamSeason(20, 3, 4, 0, {120}, {150});
}

}  // namespace zentor::testing_league
