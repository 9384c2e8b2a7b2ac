#include "support/fixture_league.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "model/league_state.h"

namespace zentor::fixture {

namespace fs = std::filesystem;

fs::path TempFolder(std::string_view tag) {
  fs::path folder =
      fs::temp_directory_path() / ("zentor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

void UseFolder(const fs::path& folder) {
  State().sel.ProgramFolder = folder.string();
  State().sel.LeagueFolder = folder.string();
}

}  // namespace zentor::fixture
