#include "league/notebook.h"

#include <fstream>
#include <system_error>

#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

std::string WithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

fs::path NotebookPagePath(long page) {
  if (page == 0) return LeagueFile(kLeagueNotesFile);
  if (page < 1 || page > 192) return {};
  const std::string name = WithoutTrailingBlanks(State().tables.TeamNames[page]);
  if (Trim(name).empty()) return {};
  // The team's name is league data: it may carry separators or dots, so it is made one plain
  // name and kept inside the league folder.
  return ConfinedPath(LeagueFolderPath(),
                      std::string(kTeamNotesPrefix) + PlainNamePart(name) + std::string(kTeamNotesSuffix));
}

std::string ReadNotebookPage(long page) {
  const fs::path path = NotebookPagePath(page);
  if (path.empty()) return {};
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    std::ofstream create(path, std::ios::binary | std::ios::app);
    return {};
  }
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  if (bytes.size() <= 3) return {};
  const std::string content(bytes.begin(), bytes.end());
  // The first field: a quoted text runs to its closing quote, line breaks included; an unquoted
  // one to the end of its line.
  std::size_t start = content.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  std::string field;
  if (content[start] == '"') {
    const std::size_t close = content.find('"', start + 1);
    field = content.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
  } else {
    const std::size_t end = content.find_first_of(",\r\n", start);
    field = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return WithoutTrailingBlanks(field);
}

bool WriteNotebookPage(long page, std::string_view text) {
  const fs::path path = NotebookPagePath(page);
  if (path.empty()) return false;
  std::string field = WithoutTrailingBlanks(text);
  // A double quote would end the text early when it is read back.
  for (char& c : field) {
    if (c == '"') c = '\'';
  }
  return WriteFileAtomically(path, "\"" + field + "\"\r\n");
}

std::vector<std::pair<long, std::string>> NotebookTeams() {
  std::vector<std::pair<long, std::string>> teams;
  const auto& names = State().tables.TeamNames;
  for (long team = 1; team <= 192; ++team) {
    if (!Trim(names[team]).empty()) teams.emplace_back(team, WithoutTrailingBlanks(names[team]));
  }
  ExchangeSort(teams, [](const auto& a, const auto& b) { return a.second > b.second; });
  return teams;
}

}  // namespace zentor
