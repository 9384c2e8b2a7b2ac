// Whole games in the fixture league, for the tests and the benchmarks.
#pragma once

#include <algorithm>
#include <filesystem>
#include <utility>

#include "coach/lineups.h"
#include "engine/new_game.h"
#include "model/game_records.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor::testing_game {

// The fixture league in `folder` read as the main menu reads a league; games between two
// computer coaches run unseen.
inline void OpenFixtureLeague(const std::filesystem::path& folder) {
  fixture::UseFolder(folder);
  LoadPreferences();
  fixture::LoadFixtureTeams(folder);
  State().settings.CompSpeed = "INSTANT";
}

// A league game between `visitor` and `home` at its opening kickoff, coached as given ("H" or
// "C"), as automatic play sets it up.
inline void SetUpGame(long visitor, long home, const char* visitor_coach, const char* home_coach) {
  auto& s = State();
  s.sel.SlotTeam[1] = visitor;
  s.sel.SlotTeam[2] = home;
  StartGame();
  s.game.CoachTypes[1] = visitor_coach;
  s.game.CoachTypes[2] = home_coach;
  s.game.GameKind = "L";
  for (long slot = 1; slot <= 2; ++slot) {
    s.sel.TeamSlot = slot;
    s.sel.TeamNumber = s.sel.SlotTeam[slot];
    LoadTeam();
    RebuildTeamLineups();
    FillTeamLineups();
  }
  InitNewGame();
}

// Records in the league's scores file: two per booked game.
inline long ScoresRecords() {
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  return file.ok() ? file.RecordCount() : 0;
}

// Adds the return game of every scheduled game, in later weeks: a double round robin.
inline void AddReturnGames() {
  auto& t = State().tables;
  LoadSchedule();
  const long first = t.ScheduleCount;
  Byte last_week = 0;
  for (long i = 1; i <= first; ++i) last_week = std::max(last_week, t.ScheduleGames[i].GameWeek);
  for (long i = 1; i <= first; ++i) {
    ScheduleRecord game = t.ScheduleGames[i];
    std::swap(game.HomeTeam, game.VisitorTeam);
    game.GameWeek = static_cast<Byte>(game.GameWeek + last_week);
    t.ScheduleGames[first + i] = game;
  }
  t.ScheduleCount = 2 * first;
  SaveSchedule();
}

}  // namespace zentor::testing_game
