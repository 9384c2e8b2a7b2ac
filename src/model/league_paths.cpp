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

namespace {

// `folder` / `name` made as one text and read as a path once: a game makes some hundred paths of
// league files, and building the folder's path first, then joining, reads every part twice. For
// a relative name this is the text the join makes (a separator only after a folder that does not
// end in one).
fs::path Joined(const std::string& folder, std::string_view name, fs::path (*folder_path)()) {
  if (folder.empty() || name.empty() || name.front() == '/')
    return folder_path() / fs::path(std::string(name));
  std::string text;
  text.reserve(folder.size() + 1 + name.size());
  text += folder;
  if (text.back() != '/') text += '/';
  text += name;
  return fs::path(std::move(text));
}

}  // namespace

fs::path LeagueFile(std::string_view name) {
  const auto& sel = State().sel;
  return Joined(sel.LeagueFolder.empty() ? sel.ProgramFolder : sel.LeagueFolder, name, LeagueFolderPath);
}

fs::path ProgramFile(std::string_view name) {
  return Joined(State().sel.ProgramFolder, name, ProgramFolderPath);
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
