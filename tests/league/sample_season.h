// The sample league a few weeks into its season, for window tests and their pictures.
#pragma once

#include <filesystem>

#include "game/autoplay.h"
#include "league/sample_league.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"

namespace zentor::testing_league {

// Plays the first weeks of the schedule of the active league unseen, seeded; the store is
// reset afterwards (the folders kept), as before the main menu reads the league.
inline void PlayFirstWeeks(long weeks) {
  LoadPreferences();
  LoadTeamList();
  LoadDivisionNames();
  LoadLeagueRules();
  LoadParks();
  State().settings.CompSpeed = "INSTANT";
  testing_random::Seed(17);
  AutoplayView view;
  for (long w = 1; w <= weeks; ++w) {
    ActivateAutoplay();
    SelectWeek();
    RunAutoplay(view);
  }
  testing_random::Release();
  const auto folders = State().sel;
  ResetLeagueState();
  State().sel.ProgramFolder = folders.ProgramFolder;
  State().sel.LeagueFolder = folders.LeagueFolder;
}

// A program folder with the sample league opened as a first start opens it, three weeks
// played.
inline std::filesystem::path OpenSampleSeason(const std::filesystem::path& program_folder) {
  State().sel.ProgramFolder = program_folder.string();
  OpenSampleLeagueWhenNoneConfigured();
  PlayFirstWeeks(3);
  return program_folder / std::string(kSampleLeagueFolderName);
}

}  // namespace zentor::testing_league
