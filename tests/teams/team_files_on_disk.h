// What a team's league files hold, read straight from disk, for tests of the screens and moves
// that write them.
#pragma once

#include <map>
#include <string>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/record_file.h"
#include "model/settings_records.h"
#include "model/team_files.h"
#include "model/team_records.h"

namespace zentor::testing_teams {

// The record of `team` in the league's "TEAMS" file.
inline TeamRecord TeamOnFile(long team) {
  return RecordFile(LeagueFile(kTeamsFile), kTeamRecordLength, false).Read<TeamRecord>(team);
}

inline TeamMiscRecord MiscOnFile(long team) {
  return RecordFile(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength, false).Read<TeamMiscRecord>(team);
}

// The players of a team's player file that name the team: place -> full name.
inline std::map<long, std::string> PlayersOnFile(long team) {
  std::map<long, std::string> players;
  const bool new_format = TeamOnFile(team).FormatYear == kPlayerFileFormatYear;
  RecordFile file(PlayerFilePath(team), kPlayerRecordLength, false);
  if (!file.ok()) return players;
  const long block = new_format ? 7 : 3;
  const long count = PlayersInPlayerFile(file.ByteLength(), new_format);
  for (long p = 1; p <= count; ++p) {
    const auto bio = file.Read<PlayerBioRecord>(block * (p - 1) + 1);
    if (bio.TeamByte == team) players[p] = Trim(bio.FullName.str());
  }
  return players;
}

// The team's name in the league's team list on disk.
inline std::string NameOnFile(long team) {
  return Trim(RecordFile(LeagueFile(kTeamListFile), kTeamListRecordLength, false)
                  .Read<TeamListRecord>(team)
                  .Name.str());
}

}  // namespace zentor::testing_teams
