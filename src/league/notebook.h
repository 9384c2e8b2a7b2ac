// The league notebook: free-text pages kept in the league folder, one for the league and one for
// each team, named after the team. A page is one quoted text followed by a line break.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentor {

inline constexpr std::string_view kLeagueNotesFile = "LEAGUENOTES.TXT";
inline constexpr std::string_view kTeamNotesPrefix = "NOTES ";
inline constexpr std::string_view kTeamNotesSuffix = ".TXT";
inline constexpr std::string_view kLeagueNotesEntry = "League Notes";

// The file of a page: 0 the league, otherwise the team number. The team's name becomes one
// plain name inside the league folder; empty when the team has no name.
std::filesystem::path NotebookPagePath(long page);

// The page's text without trailing blanks; a missing page is created empty, and a file of 3
// bytes or less is an empty page.
std::string ReadNotebookPage(long page);
// Writes the page (its text without trailing blanks); false when it could not be written.
bool WriteNotebookPage(long page, std::string_view text);

// The teams with a name, sorted by name: (team number, name without trailing blanks).
std::vector<std::pair<long, std::string>> NotebookTeams();

}  // namespace zentor
