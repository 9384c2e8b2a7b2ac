/*
 * Runs the chosen end-of-season steps on the league in a fixed order and reports on the league
 * before and after. RunCareerTools wraps each step that changes league files in one journal change
 * and leaves a mark file naming the step until it lands. TakeUnfinishedRollOverMessage later turns
 * a leftover mark into a message. Retirements and releases gather in the caller's summary, which
 * CareerSummaryReport sorts and lays out.
 */
#include "career/season_rollover.h"

#include <algorithm>

#include "career/encyclopedia.h"
#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"

namespace zentor {

namespace {

// The step names, as the career tools' check boxes and lists name them.
constexpr std::string_view kEncStep = "Add Stats To Encyclopedia";
// The names also serve as keys: RunCareerTools picks the work by comparing them and writes them to
// the mark file, so they must stay distinct.
constexpr std::string_view kResetStep = "Reset Stats To Zero";
constexpr std::string_view kAgeStep = "Age All Players One Year";
constexpr std::string_view kRetireStep = "Random Retirements";
constexpr std::string_view kFreeAgencyStep = "Random Free Agency";
constexpr std::string_view kRookieStep = "Random Rookies";

// Compares bytes as unsigned, since plain char may be signed and would then sort characters above
// 127 before the letters.
bool ByteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace

CareerLeagueToolLinks& CareerLeagueTools() {
  static CareerLeagueToolLinks links;
  return links;
}

CareerLeagueStatus ReadCareerLeagueStatus() {
  auto& st = State();
  CareerLeagueStatus status;
  LoadTeamList();
  for (long team = 1; team <= 192; ++team) {
    if (!Trim(st.tables.TeamNames[team]).empty()) ++status.teams;
  }
  // Adding a half rounds to the nearest record of 80 bytes: 850 bytes give 11.
  status.games_played = Int(static_cast<double>(FileSize(LeagueFile(kScoresFile))) / 80 + 0.5);
  {
    RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength, false);
    const long blocks = Int(static_cast<double>(agents.ByteLength()) / 700 + 0.5);
    for (long b = 0; b < blocks; ++b) {
      // Each block of seven 100-byte records starts with the bio, so block b begins at record 7 *
      // b + 1.
      const auto bytes = agents.ReadBytes(7 * b + 1);
      if (bytes.size() > 2 && bytes[2] == 255) ++status.free_agents;
    }
  }
  LoadSchedule();
  // Bounded by the table's top as well as the count, so a larger count cannot read past the array.
  for (long g = 1; g <= std::min<long>(st.tables.ScheduleCount, st.tables.ScheduleGames.Hi()); ++g) {
    const std::string code = st.tables.ScheduleGames[g].GameStatus.str();
    if (code == "N" || code == "U") ++status.unplayed_games;
  }
  return status;
}

CareerRunResult RunCareerTools(const CareerToolsChoice& choice, CareerSummary& summary,
                               const CareerProgress& progress) {
  CareerRunResult result;
  struct Step {
    std::string_view name;
    bool chosen;
    bool league_files;  // a change of the league folder, landing whole through the journal
  };
  // The steps run in this order. The encyclopedia takes the statistics before the reset clears
  // them, and rookies come after free agency because FreeAgents replaces the whole agents file and
  // would wipe them out.
  const Step steps[] = {
      {kEncStep, choice.encyclopedia, false},
      {kResetStep, choice.reset, true},
      {kAgeStep, choice.age, true},
      {kRetireStep, choice.retire, true},
      {kFreeAgencyStep, choice.free_agency_level > 0, true},
      {kRookieStep, choice.rookie_level > 0, true},
  };
  long total = 0;
  for (const Step& s : steps) total += s.chosen ? 1 : 0;
  LoadTeamList();
  long number = 0;
  const auto mark = LeagueFile(kRollOverMarkFile);
  for (const Step& s : steps) {
    if (!s.chosen) continue;
    ++number;
    // A stop takes effect between steps only; the steps already landed stay.
    if (progress && !progress(s.name, number, total)) {
      result.stopped = true;
      return result;
    }
    // Without both links the reset is skipped with a note, and the later steps still run.
    if (s.name == kResetStep && (!CareerLeagueTools().ResetStats || !CareerLeagueTools().WeeksOff)) {
      result.notes.push_back("\"" + std::string(kResetStep) +
                             "\" is not available yet; statistics were not reset.");
      continue;
    }
    if (!s.league_files) {
      CareerEnc();
      continue;
    }
    // The mark names the step until the step has landed: it goes in the same change.
    WriteFileAtomically(mark, s.name);
    // The mark is written before the change opens, so it is already in place if the step breaks
    // off.
    BeginLeagueChange(LeagueSync::kNow);
    if (s.name == kResetStep) {
      CareerLeagueTools().ResetStats();
      CareerLeagueTools().WeeksOff(kCareerWeeksOff);
    } else if (s.name == kAgeStep) {
      AgePlayers();
    } else if (s.name == kRetireStep) {
      RetirePlayers(summary);
    } else if (s.name == kFreeAgencyStep) {
      FreeAgents(choice.free_agency_level, summary);
    } else if (s.name == kRookieStep) {
      RandomRookies(50 * choice.rookie_level);
    }
    JournalRemove(mark);
    // A failed commit ends the run, so no later step builds on one that did not land.
    if (!CommitLeagueChange()) {
      result.failed_step = std::string(s.name);
      return result;
    }
  }
  return result;
}

std::string TakeUnfinishedRollOverMessage() {
  const auto mark = LeagueFile(kRollOverMarkFile);
  std::error_code ec;
  if (!std::filesystem::exists(mark, ec)) return "";
  const auto bytes = ReadWholeFile(mark);
  std::string step(bytes.begin(), bytes.end());
  // Removing the mark makes the message appear once; the next call returns an empty string.
  std::filesystem::remove(mark, ec);
  if (step.empty()) step = "a step";
  return "The career tools' step \"" + step +
         "\" did not finish the last time it ran: the league's files are as they were before that "
         "step. Run the career tools again for that step and the ones after it.";
}

std::vector<std::string> CareerSummaryReport(CareerSummary& summary) {
  auto& lines = summary.lines;
  // Sorts the caller's own lines in place, and since each starts with the team abbreviation, teams
  // stay together.
  std::stable_sort(lines.begin(), lines.end(), ByteLess);
  const long n = static_cast<long>(lines.size());
  // Half the lines, rounded up, fill the left column. With 5 lines there are 3 rows: 1 beside 4, 2
  // beside 5, and 3 alone.
  const long rows = Int(n / 2.0 + 0.5);
  std::vector<std::string> report{std::string(kCareerSummaryHeading), ""};
  for (long i = 1; i <= rows; ++i) {
    std::string row = lines[static_cast<std::size_t>(i - 1)];
    if (rows + i <= n) row = PadRight(row, 39) + lines[static_cast<std::size_t>(rows + i - 1)];
    report.push_back(row);
  }
  return report;
}

}  // namespace zentor
