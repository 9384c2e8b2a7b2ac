/*
 * Writes the league's web site as HTML files into the web folder and returns the names of the
 * pages that were written. BuildWebSite reads the games, the schedule and the team order once,
 * then fills one Page after another with headings, links and lines from the text reports, and has
 * each write itself. Report text passes through PageText, which turns it into escaped UTF-8. The
 * reports work on shared state, so filters, preferences and the team in slot 1 must be set before
 * the report that reads them.
 */
#include "reports/web_site.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "game/saved_game_file.h"
#include "league/exchange_sort.h"
#include "league/league_reports.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "reports/leaders.h"
#include "reports/report_kinds.h"
#include "reports/report_viewer.h"
#include "reports/team_compare.h"
#include "reports/team_report.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// This is markup and must go through Page::Raw; Page::Text would escape it and show the tag as
// text.
constexpr std::string_view kSeparator = "<hr>";
constexpr std::string_view kLeadersPageTitle = " League Leaders";
constexpr std::string_view kOffenseTitle = " Offense Comparison";
constexpr std::string_view kDefenseTitle = " Defense Comparison";
constexpr std::string_view kRecordsTitle = " Record Book";
constexpr std::string_view kBoxScoresHeading = "Latest Games";
constexpr std::string_view kScheduleHeading = "Coming Games";
constexpr std::string_view kTeamsHeading = "Teams";
constexpr std::string_view kWeekHeading = "Week ";
constexpr std::string_view kScheduleEntryPrefix = "Weeks from ";
// The place in this list is the value of WebSiteChoice::box_scores: 0 for none, 1 to 5 for that
// many tens, 6 for all. BuildWebSite counts on this order.
constexpr std::string_view kBoxScoreEntries[7] = {
    "None", "Last 10 Games", "Last 20 Games", "Last 30 Games", "Last 40 Games", "Last 50 Games", "All Games"};

// Windows-1252 characters 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr unsigned kHighCodes[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Codes below 0x80 take one byte, below 0x800 two, and the others three, which covers codes up to
// 0xFFFF and so the whole table above. For example 0xE9 becomes C3 A9, and 0x20AC becomes E2 82
// AC.
std::string Utf8(unsigned code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// One page being written: the frame around a preformatted block of report lines.
class Page {
 public:
  // The title is escaped here, but head_extra goes in as it is, so the caller must escape whatever
  // text it contains. The body reads title_ because the parameter has already been moved from.
  Page(std::string title, std::string head_extra = {}) : title_(std::move(title)) {
    lines_ = {"<!DOCTYPE html>", "<html lang=\"en\"><head><meta charset=\"utf-8\">",
              "<title>" + PageText(title_) + "</title>" + head_extra + "</head>", "<body>"};
  }
  void Heading(std::string_view text, int level = 1) {
    // The open block must end first, or the heading would land inside the preformatted text.
    CloseBlock();
    const std::string tag = "h" + std::to_string(level);
    lines_.push_back("<" + tag + ">" + PageText(text) + "</" + tag + ">");
  }
  // The line is taken as finished markup and is not escaped.
  void Raw(std::string line) {
    CloseBlock();
    lines_.push_back(std::move(line));
  }
  void Text(std::string_view line) {
    // The first text line opens the block and the following ones join it, so a run of Text calls
    // forms one preformatted piece until another kind of element closes it.
    if (!open_) lines_.push_back("<pre>");
    open_ = true;
    lines_.push_back(PageText(line));
  }
  // Calling this with no block open does nothing, so the other methods can call it without asking.
  void CloseBlock() {
    if (open_) lines_.push_back("</pre>");
    open_ = false;
  }
  void List(const std::vector<std::pair<std::string, std::string>>& links) {
    // Raw closes an open text block, after which the items can be added directly. The link texts
    // are escaped, while the targets are written as given.
    Raw("<ul>");
    for (const auto& [href, text] : links)
      lines_.push_back("<li><a href=\"" + href + "\">" + PageText(text) + "</a></li>");
    lines_.push_back("</ul>");
  }
  // Writes the page with its foot, through a temporary file.
  bool Write(const std::string& name) {
    // The foot is put together apart from lines_, so the page's own content is not changed by
    // writing. The result tells whether the file was written.
    CloseBlock();
    const std::vector<std::string> foot = {
        "<hr>", "<p>",     "<a href=\"" + std::string(kHomePage) + "\">League home page</a>",
        "</p>", "<p>",     PageText(State().settings.LeagueName),
        "</p>", "</body>", "</html>"};
    std::string text;
    for (const auto& l : lines_) text += l + "\n";
    for (const auto& l : foot) text += l + "\n";
    return WriteFileAtomically(WebFolder() / name, text);
  }

 private:
  std::string title_;
  std::vector<std::string> lines_;
  bool open_ = false;
};

std::string TeamName(long team) {
  // A number outside 1 to 192 gives an empty name instead of reading past the table, which matters
  // for numbers taken from score records.
  return team >= 1 && team <= 192 ? State().tables.TeamNames[team] : std::string();
}

std::string BoxPageName(long first_record) {
  // The link on the home page and the file itself both get their name here, so they cannot drift
  // apart. The game starting at record 5 is GAME5.htm.
  return "GAME" + NumText(first_record) + ".htm";
}
std::string TeamPageName(long team) {
  // It also serves both the home page link and the file, as BoxPageName does for games.
  return std::string(kTeamPagePrefix) + NumText(team) + ".htm";
}

struct GameEntry {
  // The number counts from 1 and names the box page, so a game keeps its page name when newer
  // games are added behind it.
  long first_record;
  GameScoreRecord score;
};

// Every game's first score record, newest first.
std::vector<GameEntry> GamesNewestFirst() {
  std::vector<GameEntry> games;
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  // Without a scores file the list is empty, and the site is built without box scores.
  if (!file.ok()) return games;
  const long count = RoundHalfEven(static_cast<double>(file.ByteLength()) / kGameScoreRecordLength);
  // Games start at odd records, so the walk begins at the last odd one and goes back by two: 10
  // records give 9, 7, 5, 3, 1. With an odd count it begins at the last record itself. An empty
  // file starts at -1 and the loop does not run.
  for (long r = count % 2 == 0 ? count - 1 : count; r >= 1; r -= 2)
    games.push_back({r, file.Read<GameScoreRecord>(r)});
  return games;
}

std::string GameLine(const GameScoreRecord& g) {
  // The line reads team, points, opponent, opponent's points, and serves as link text on the home
  // page and as title of the box page.
  return Trim(TeamName(g.TeamNumber)) + " " + NumText(g.Points) + " " + Trim(TeamName(g.OpponentNumber)) +
         " " + NumText(g.OpponentPoints);
}

std::string RightTrimmed(const std::vector<std::uint8_t>& bytes) {
  std::string line(bytes.begin(), bytes.end());
  while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
  return line;
}

// The box text and the play log of a game, with a separator between them.
std::vector<std::string> BoxPageLines(const GameScoreRecord& g, bool& separated) {
  std::vector<std::string> lines;
  // The layout decides the record length and both ranges: the current one has 100 bytes, box text
  // from record 35 and a log up to 420; otherwise it is 80 bytes, from 36 and up to 380. The log
  // starts at 161 in both.
  const bool current = g.BoxLayout == kCurrentBoxLayout;
  RecordFile file(GameFilePath(GameBoxFile(g.GameNumber)), current ? 100 : 80, false);
  // A game whose box file cannot be opened gives no lines, so its page has just the title and the
  // foot.
  if (!file.ok()) return lines;
  const long box_first = current ? 35 : 36, log_first = 161, log_last = current ? 420 : 380;
  for (long r = box_first; r < log_first; ++r) {
    const auto bytes = file.ReadBytes(r);
    const std::string line = RightTrimmed(bytes);
    // The end mark stops the box text early; without one it runs to the record before the log.
    if (line == kBoxTextEndMark) break;
    lines.push_back(line);
  }
  separated = true;
  // The marker goes in even when the box text is empty. BuildWebSite turns it into a rule between
  // box and log.
  lines.emplace_back(ReportControlMarker);
  for (long r = log_first; r <= log_last; ++r) {
    const auto bytes = file.ReadBytes(r);
    const std::string line = RightTrimmed(bytes);
    // The log also ends at a line starting with "GAME" in upper or lower case, and that line is
    // left out. Empty lines before it are kept.
    if (line == kPlayLogEndMark || ToUpper(line.substr(0, 4)) == "GAME") break;
    lines.push_back(line);
  }
  return lines;
}

void IncludeEverything() {
  // These flags are shared with the reports, so they are set before the leaders or the comparison
  // are loaded. They stay set afterwards.
  auto& rep = State().rep;
  for (long d = 1; d <= 18; ++d) rep.DivisionIncluded[d] = 1;
  for (long t = 1; t <= 192; ++t) rep.TeamIncluded[t] = 1;
}

}  // namespace

fs::path WebFolder() {
  return LeagueFolderPath() / kWebFolderName;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The loop variable must be unsigned: where char is signed, bytes from 0x80 up would be negative
  // and pass the first test as plain ASCII.
  for (unsigned char c : bytes) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else if (c < 0xA0)
      out += Utf8(kHighCodes[c - 0x80]);
    else
      out += Utf8(c);
  }
  return out;
}

std::string PageText(std::string_view bytes) {
  // The input must still be Windows-1252. Text that is already UTF-8 would be converted a second
  // time, and its accented letters would come out as two or three wrong characters.
  return EscapeHtml(Windows1252ToUtf8(bytes));
}

std::vector<std::string> BoxScoreChoices() {
  return {std::begin(kBoxScoreEntries), std::end(kBoxScoreEntries)};
}

std::vector<std::string> ScheduleChoices() {
  std::vector<std::string> out = {"None"};
  // Entry k stands at place k, after "None" at 0, so the chosen place is itself the first week to
  // show.
  for (int k = 1; k <= 20; ++k) out.push_back(std::string(kScheduleEntryPrefix) + std::to_string(k));
  return out;
}

std::vector<std::string> BuildWebSite(const WebSiteChoice& choice) {
  auto& st = State();
  std::vector<std::string> written;
  // A page that fails to write is left out of the returned list, and the remaining pages are still
  // tried.
  const auto write = [&](Page& page, const std::string& name) {
    if (page.Write(name)) written.push_back(name);
  };
  const std::vector<GameEntry> games = GamesNewestFirst();
  std::error_code ec;
  // This form reports through ec instead of throwing. If the folder cannot be made, the pages fail
  // to write and do not appear in the result.
  fs::create_directories(WebFolder(), ec);
  LoadSchedule();
  const std::string league = st.settings.LeagueName;
  const std::vector<long> teams = TeamListOrder();
  // The games are newest first, so the first entries are the latest: a choice of 3 shows up to 30,
  // fewer if fewer were played. The home page links and the box pages at the end both use this
  // number, so they cover the same games.
  const std::size_t shown_games = choice.box_scores <= 0 ? 0
                                  : choice.box_scores >= 6
                                      ? games.size()
                                      : std::min<std::size_t>(games.size(), 10 * choice.box_scores);

  // Home page: the standings, the other pages, the latest games, the coming weeks, the teams.
  {
    Page home(league);
    home.Heading(league);
    // Control lines steer the report viewer and mean nothing on a web page, so they are dropped
    // here and on the records page.
    for (const std::string& line : BuildStandings())
      if (!IsControlLine(line)) home.Text(line);
    // The records page is built whatever the choice, so its link needs no condition.
    std::vector<std::pair<std::string, std::string>> links = {{std::string(kRecordsPage), "Record Book"}};
    // Only the pages of this build are linked.
    if (choice.leaders) links.emplace_back(std::string(kLeadersPage), "League Leaders");
    if (choice.compare) {
      links.emplace_back(std::string(kOffensePage), "Offense Comparison");
      links.emplace_back(std::string(kDefensePage), "Defense Comparison");
    }
    home.List(links);
    if (shown_games > 0) {
      home.Heading(kBoxScoresHeading, 2);
      std::vector<std::pair<std::string, std::string>> entries;
      for (std::size_t i = 0; i < shown_games; ++i)
        entries.emplace_back(BoxPageName(games[i].first_record), GameLine(games[i].score));
      home.List(entries);
    }
    if (choice.schedule > 0) {
      home.Heading(kScheduleHeading, 2);
      // Three weeks are shown from the chosen one on: a choice of 4 gives weeks 4, 5 and 6.
      for (long week = choice.schedule; week <= choice.schedule + 2; ++week) {
        bool headed = false;
        for (long i = 1; i <= st.tables.ScheduleCount; ++i) {
          const ScheduleRecord& g = st.tables.ScheduleGames[i];
          if (g.GameWeek != week || (g.GameStatus.str() != "U" && g.GameStatus.str() != "P")) continue;
          // The week heading waits for the first game that qualifies, so a week without one leaves
          // no empty heading.
          if (!headed) {
            home.Text(" ");
            home.Text(std::string(kWeekHeading) + std::to_string(week));
            headed = true;
          }
          home.Text(TeamName(g.HomeTeam) + " @ " + TeamName(g.VisitorTeam));
        }
      }
    }
    if (choice.team_pages) {
      home.Heading(kTeamsHeading, 2);
      // The nickname and coach are read straight from the teams file, so no team has to be loaded
      // into slot 1 just for the list.
      RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength, false);
      std::vector<std::pair<std::string, std::string>> entries;
      for (long t : teams) {
        const TeamRecord rec = file.Read<TeamRecord>(t);
        std::string text = st.tables.TeamNames[t] + " ";
        if (rec.Nickname.str() != st.tables.TeamNames[t]) text += " " + rec.Nickname.str();
        text += "  " + rec.NetCoachName.str();
        entries.emplace_back(TeamPageName(t), text);
      }
      home.List(entries);
    }
    write(home, std::string(kHomePage));
  }

  // Records page.
  {
    Page page(league + std::string(kRecordsTitle));
    page.Heading(league + std::string(kRecordsTitle));
    for (const std::string& line : BuildRecords())
      if (!IsControlLine(line)) page.Text(line);
    write(page, std::string(kRecordsPage));
  }

  if (choice.leaders) {
    IncludeEverything();
    PrefsRecord& prefs = st.settings.PrefsRec;
    // The two preferences belong to the user. They are set for this report before LoadLeaders runs
    // and put back once the lines are made.
    const Byte kept_set = prefs.LeadersStatSetChoice, kept_part = prefs.LeadersConferenceChoice;
    prefs.LeadersStatSetChoice = 1;
    prefs.LeadersConferenceChoice = 0;
    LoadLeaders();
    LeaderReportChoice report;
    for (int c = 1; c <= kLeaderCategories; ++c) {
      report.on[c] = true;
      // A length of 0 in the preferences means none was set, and 10 lines are used.
      report.primary_lines[c] = prefs.MaxText[c] > 0 ? prefs.MaxText[c] : 10;
      report.board_length[c] = prefs.OptionText[c];
    }
    // The lines must be taken before ClearLeaders empties the loaded leaders.
    const std::vector<std::string> lines = LeadersReport(report);
    ClearLeaders();
    prefs.LeadersStatSetChoice = kept_set;
    prefs.LeadersConferenceChoice = kept_part;
    Page page(league + std::string(kLeadersPageTitle));
    page.Heading(league + std::string(kLeadersPageTitle));
    const std::string heading = std::string(kLeadersTitle).substr(0, 9);
    for (const std::string& line : lines) {
      // The first nine characters of the leaders title mark the start of a board. Such a line
      // becomes a heading of its own, which also closes the text block of the board before it.
      if (Trim(line).substr(0, 9) == heading)
        page.Heading("  " + line, 2);
      else
        page.Text(line);
    }
    write(page, std::string(kLeadersPage));
  }

  if (choice.compare) {
    IncludeEverything();
    // The teams are loaded once and serve both the offense and the defense page.
    const std::vector<CompareTeam> compared = LoadCompareTeams();
    for (bool defense : {false, true}) {
      const std::string title = league + std::string(defense ? kDefenseTitle : kOffenseTitle);
      Page page(title);
      page.Heading(title);
      for (const std::string& line : BuildCompareCharts(compared, defense, 48, 10)) page.Text(line);
      write(page, std::string(defense ? kDefensePage : kOffensePage));
    }
  }

  if (choice.team_pages) {
    // The other five sections stay off, and real_stats stays false, so the player statistics are
    // those of the computer season.
    TeamReportChoice sections;
    sections.section[kTeamStatsSection] = true;
    sections.section[kPlayerStatsSection] = true;
    sections.section[kRosterSection] = true;
    for (long t : teams) {
      // Loading comes first: the title, coach, logo, game list and report below all read the team
      // in slot 1 or TeamNumber. The last team stays loaded after the loop.
      LoadReportTeam(t);
      const TeamRecord& rec = st.slots.TeamRec[1];
      std::string title = st.tables.TeamNames[t];
      if (rec.Nickname.str() != title) title += " " + rec.Nickname.str();
      const std::string logo = st.slots.TeamMiscRec[1].LogoFile.str();
      Page page(title,
                logo.empty() ? std::string() : "<meta name=\"logo\" content=\"" + PageText(logo) + "\">");
      page.Heading(title + "    ");
      page.Heading(rec.NetCoachName.str(), 2);
      ReportText out;
      // The game list is read anew for each team, because LoadGameScores picks the records of the
      // current TeamNumber.
      BuildReport(out, sections, GameListLines(LoadGameScores()));
      for (const std::string& line : out.TakeLines()) {
        // A control line ends a piece of the report for the viewer; on the page it becomes a rule,
        // which also closes the text block.
        if (IsControlLine(Trim(line)))
          page.Raw(std::string(kSeparator));
        else
          page.Text(line);
      }
      write(page, TeamPageName(t));
    }
  }

  // These are the same entries the home page links to, with the same page names.
  for (std::size_t i = 0; i < shown_games; ++i) {
    const GameEntry& g = games[i];
    const std::string title = GameLine(g.score);
    Page page(title);
    page.Heading(title);
    bool separated = false;
    for (const std::string& line : BoxPageLines(g.score, separated)) {
      if (IsControlLine(line))
        page.Raw(std::string(kSeparator));
      else
        page.Text(line);
    }
    write(page, BoxPageName(g.first_record));
  }
  return written;
}

}  // namespace zentor
