// The league web site: a folder of linked pages in the league folder, each the text of an
// existing report (standings, records, leaders, comparison charts, team reports, box scores)
// in a page frame.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr std::string_view kWebFolderName = "website";
inline constexpr std::string_view kHomePage = "index.htm";
inline constexpr std::string_view kRecordsPage = "records.htm";
inline constexpr std::string_view kLeadersPage = "leaders.htm";
inline constexpr std::string_view kOffensePage = "offense.htm";
inline constexpr std::string_view kDefensePage = "defense.htm";
inline constexpr std::string_view kTeamPagePrefix = "team";
inline constexpr std::string_view kWebSiteDoneMessage = "League web site created.";

struct WebSiteChoice {
  bool compare = false;
  bool leaders = false;
  bool team_pages = false;
  int box_scores = 0;  // 0 none, 1..5 the latest 10 x k games, 6 all
  int schedule = 0;    // 0 none, k: weeks k, k + 1 and k + 2
};

std::filesystem::path WebFolder();
// Record text (Windows-1252) as UTF-8, as the pages carry it.
std::string Windows1252ToUtf8(std::string_view bytes);
// Record text made safe for a page: UTF-8, with the markup characters escaped.
std::string PageText(std::string_view bytes);

// The entries of the screen's two choice lists.
std::vector<std::string> BoxScoreChoices();
std::vector<std::string> ScheduleChoices();

// Builds the site; returns the pages written (file names in the web folder).
std::vector<std::string> BuildWebSite(const WebSiteChoice& choice);

}  // namespace zentor
