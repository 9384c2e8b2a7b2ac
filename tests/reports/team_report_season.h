// The fixture league after a seeded season of unseen games, played once per test program and
// shared by the team report tests: the team reports read what the season left on disk.
#pragma once

#include <filesystem>

#include "engine/record_book.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor::testing_team_report {

// The league folder of the played season (played on first use; removed at exit).
inline const std::filesystem::path& PlayedSeason() {
  static const std::filesystem::path folder = [] {
    const auto f = fixture::TempFolder("TeamReportSeason");
    testing_today::Set(2026, 9, 13);
    testing_game::ReadyFixtureSeason(f, 31);
    AutoplayView view;
    RunAutoplay(view);
    testing_random::Release();
    testing_today::Release();
    ResetLeagueState();
    return f;
  }();
  static const struct Remover {
    ~Remover() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } remover;
  return folder;
}

// The store reset and pointed at the played season, with its team list, divisions and rules read.
inline void OpenPlayedSeason() {
  const auto& folder = PlayedSeason();
  ResetLeagueState();
  fixture::UseFolder(folder);
  LoadPreferences();
  fixture::UseFolder(folder);
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
}

}  // namespace zentor::testing_team_report
