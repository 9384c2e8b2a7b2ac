#include "model/league_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/league_state.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// A league file's path is the folder's path joined with the name, whichever folder is set and
// however it is written.
TEST(LeaguePaths, AFileIsItsFolderJoinedWithItsName) {
  struct Case {
    std::string league, program;
  };
  const Case cases[] = {
      {"/tmp/league", "/tmp/program"},
      {"/tmp/league/", "/tmp/program/"},
      {"relative/league", ""},
      {"", "/tmp/program"},
      {"", "/tmp/program/"},
      {"/", "/"},
      {"/tmp//league", ""},
  };
  for (const Case& c : cases) {
    ResetLeagueState();
    State().sel.LeagueFolder = c.league;
    State().sel.ProgramFolder = c.program;
    for (const std::string name : {"SCHEDULE", "FB3.12", "GAME7.BOX"}) {
      EXPECT_EQ(LeagueFile(name).native(), (LeagueFolderPath() / name).native()) << c.league << " " << name;
      EXPECT_EQ(LeagueFile(name), LeagueFolderPath() / name);
      EXPECT_EQ(ProgramFile(name).native(), (ProgramFolderPath() / name).native())
          << c.program << " " << name;
    }
  }
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
