/*
 * Turns a picture name from the league data into a path the dialogs can open, or into an empty
 * path. The chosen or default folder is settled first, the name is then confined to it, and the
 * size on disk decides last.
 */
#include "game/dialog_pictures.h"

#include <string>
#include <system_error>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"

namespace zentor {
namespace fs = std::filesystem;
namespace {

fs::path Folder(const std::string& chosen, std::string_view default_name) {
  return chosen.empty() ? ProgramFolderPath() / default_name : fs::path(chosen);
}

// The file of a league-data name in the folder when it holds more than 50 bytes.
fs::path FileIfPicture(const fs::path& folder, const std::string& name) {
  if (Trim(name).empty()) return {};
  const fs::path path = ConfinedPath(folder, name);
  if (path.empty()) return {};
  std::error_code ec;
  const auto length = fs::file_size(path, ec);
  // The error must be tested as well as the size: on failure file_size returns the largest
  // unsigned value, which would pass as more than 50.
  return !ec && length > 50 ? path : fs::path();
}

}  // namespace

fs::path TeamLogoPath(Long side) {
  const LeagueState& s = State();
  const TeamMiscRecord& misc = s.slots.TeamMiscRec[side];
  if (misc.MiscInitialised != 1) return {};
  return FileIfPicture(Folder(s.sel.LogoFolder, kLogoFolderName), misc.LogoFile.str());
}

fs::path PlayerPhotoPath(Long player, Long side) {
  const LeagueState& s = State();
  return FileIfPicture(Folder(s.sel.PhotoFolder, kPhotoFolderName),
                       s.slots.PlayerPhotoRec(player, side).PhotoFile.str());
}

}  // namespace zentor
