#include "model/league_paths.h"

#include <system_error>

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

namespace fs = std::filesystem;

fs::path ProgramFolderPath() {
  const std::string& folder = State().sel.ProgramFolder;
  if (!folder.empty()) return fs::path(folder);
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  return ec ? fs::path(".") : here;
}

fs::path LeagueFolderPath() {
  const std::string& folder = State().sel.LeagueFolder;
  if (!folder.empty()) return fs::path(folder);
  return ProgramFolderPath();
}

fs::path LeagueFile(std::string_view name) {
  return LeagueFolderPath() / fs::path(std::string(name));
}

fs::path ProgramFile(std::string_view name) {
  return ProgramFolderPath() / fs::path(std::string(name));
}

std::string PlayerFileName(long team) {
  return "FB3." + std::to_string(team);
}

fs::path PlayerFilePath(long team) {
  return LeagueFile(PlayerFileName(team));
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  return true;
}

fs::path ConfinedPath(const fs::path& folder, std::string_view name) {
  std::string bare = Trim(name);
  if (!IsPlainFileName(bare)) return {};
  return folder / fs::path(bare);
}

std::string PlainNamePart(std::string_view text) {
  std::string part(text);
  for (char& c : part) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
  }
  return part;
}

}  // namespace zentor
