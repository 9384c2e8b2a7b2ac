/*
 * Builds the text of one week's report from the league's scores file and the box file of each game
 * of that week. The scores file holds two records in a row per game, so the code steps through it
 * in pairs and works from the first of each pair. For each game both teams go into slots 1 and 2
 * of the shared state, their game statistics are cleared, and the box file is read over them.
 * Players who reach a minimum become lines in five groups, three of them sorted by yards.
 * Afterwards the selection and slots still hold the last game loaded.
 */
#include "reports/weekly_report.h"

#include <algorithm>

#include "game/saved_game_file.h"
#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "reports/box_score.h"
#include "reports/report_kinds.h"

namespace zentor {

namespace {

namespace h = report_headings;

constexpr std::string_view kTouchdownSuffix = " TD";
constexpr std::string_view kInterceptionSuffix = " Int";
// In the order of the figures array in BuildWeekReport, which pairs the two by index.
constexpr std::string_view kDefenseSuffixes[3] = {" Int", " Sacks", " Tkl"};
constexpr std::string_view kFieldGoalSuffix = " FG";
constexpr std::string_view kKickReturnSuffix = " KR";
constexpr std::string_view kPuntReturnSuffix = " PR";
constexpr std::string_view kReturnTouchdownSuffix = " Ret TD";

// Positions in the array of minimums given to BuildWeekReport, so the order must stay that of
// kWeekMinimumLabels and kWeekMinimumDefaults. The last two are compared with return yards, not
// with the number of returns.
enum Minimum {
  kRushYards,
  kRushAtt,
  kRushTd,
  kRecYards,
  kReceptions,
  kRecTd,
  kPassYards,
  kPassComp,
  kPassTd,
  kTackles,
  kSacks,
  kInts,
  kFieldGoals,
  kKickReturnYards,
  kPuntReturnYards,
};

// Reads the whole scores file into memory. A file that cannot be opened gives an empty list, which
// the callers turn into no weeks and no games.
std::vector<GameScoreRecord> ScoreRecords() {
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  std::vector<GameScoreRecord> records;
  if (!file.ok()) return records;
  // The last record is shorter than its slot; it still counts.
  const long count = RoundHalfEven(static_cast<double>(file.ByteLength()) / kGameScoreRecordLength);
  // Record numbers start at 1. A file of 3.8 record lengths rounds to 4 and keeps its short last
  // record, where whole-number division would stop at 3.
  for (long r = 1; r <= count; ++r) records.push_back(file.Read<GameScoreRecord>(r));
  return records;
}

// A number outside 1 to 192 gives an empty name instead of an index beyond the team names.
std::string Name(long team) {
  return team >= 1 && team <= 192 ? State().tables.TeamNames[team] : "";
}

// A finished report line with the yards it is sorted by; the groups that are not sorted leave
// yards at 0.
struct Line {
  std::string text;
  long yards = 0;
};

// The fixed 16-character player column that keeps the figures aligned. A 12-character name with a
// 3-letter abbreviation comes to 18 with the blank and the brackets, so its last two characters
// are cut.
std::string Who(const PlayerBioRecord& b, long slot) {
  std::string s = " " + b.ShortName.str() + "(" + State().slots.TeamRec[slot].Abbreviation.str() + ")";
  return PadRight(s, 16).substr(0, 16);
}

// The last `n` characters of a number's text, right-aligned in `n`.
std::string Last(long x, std::size_t n) {
  // Last(105, 2) gives "05": the column keeps its width and the leading digit is lost.
  const std::string t = NumText(x);
  return PadLeft(t.size() > n ? t.substr(t.size() - n) : t, n);
}

}  // namespace

std::vector<WeekEntry> WeekListEntries() {
  const auto records = ScoreRecords();
  // Indexed by week number, so entry 0 stays unused. Marking weeks here removes duplicates and
  // lets the second loop list them in ascending order, whatever the order of the games on file.
  bool has[31] = {};
  for (std::size_t r = 0; r < records.size(); r += 2) {
    const long w = records[r].Week;
    if (w >= 1 && w <= 30) has[w] = true;
  }
  std::vector<WeekEntry> weeks;
  for (long w = 1; w <= 30; ++w)
    if (has[w]) weeks.push_back({w, Str(w) + std::string(kWeekEntrySuffix)});
  return weeks;
}

std::vector<std::string> BuildWeekReport(const WeekEntry& entry, const double (&minimums)[kWeekMinimums]) {
  auto& st = State();
  const auto records = ScoreRecords();
  ReportText out;
  out.Line(" " + entry.text);
  out.Line();
  out.Line(h::kWeekly[0]);

  // Holds the index of the first record of each game of the week; the test on r + 1 passes over a
  // last record that has no partner.
  std::vector<std::size_t> games;
  for (std::size_t r = 0; r + 1 < records.size(); r += 2)
    if (records[r].Week == entry.week) games.push_back(r);
  for (std::size_t r : games) {
    const GameScoreRecord& g = records[r];
    out.Print(" " + Name(g.TeamNumber) + Str(long{g.Points}) + " " + Name(g.OpponentNumber) +
              Str(long{g.OpponentPoints}));
    out.Tab(45).Print(Str(long{g.Temperature})).Tab(49).Print(g.Wind.str());
    if (ToUpper(Trim(g.Weather.str())) != "NONE") out.Print(" " + g.Weather.str());
    out.EndLine();
  }

  // A minimum of 0 or less switches its test off, and a figure equal to the minimum passes. With
  // all of a group's minimums at 0 the group prints its heading alone.
  const auto met = [&](int m, double figure) { return minimums[m] > 0 && figure >= minimums[m]; };
  std::vector<Line> rushing, receiving, passing, defense, special;
  for (std::size_t r : games) {
    const GameScoreRecord& g = records[r];
    for (long slot = 1; slot <= 2; ++slot) {
      // LoadTeam takes no arguments, so the slot and team must be selected first. The statistics
      // are cleared after the load and before the box file is read, or figures from elsewhere
      // could pass for this game's.
      st.sel.TeamSlot = slot;
      st.sel.TeamNumber = slot == 1 ? g.TeamNumber : g.OpponentNumber;
      st.sel.SlotTeam[slot] = st.sel.TeamNumber;
      LoadTeam();
      // Only the game's own figures count: a box file that cannot be read shows nobody.
      for (long p = 0; p <= 76; ++p) st.slots.PlayerStats(p, slot, 3) = PlayerStatsRecord{};
    }
    // The reader gets the layout but no file name, so the name has to be in the state before the
    // call.
    st.game.SavedGameFile = GameBoxFile(g.GameNumber);
    ReadGameFileOfLayout(g.BoxLayout);

    for (long slot = 1; slot <= 2; ++slot) {
      const long team = st.sel.SlotTeam[slot];
      for (long p = 1; p <= 75; ++p) {
        const PlayerBioRecord& b = st.slots.PlayerBio(p, slot);
        // Skips an empty slot and roster places whose player does not carry this team's number.
        if (team == 0 || b.TeamByte != team) continue;
        const PlayerStatsRecord& s = st.slots.PlayerStats(p, slot, 3);
        const std::string off = b.OffPositionCode.str(), def = b.DefPositionCode.str();
        const std::string specialist = b.SpecPositionCode.str();
        const bool offense = IsCodeIn(off, {"QB", "RB", "WR", "TE", "RB-WR", "QB-WR", "QB-RB"});
        const std::string who = Who(b, slot);
        const auto tds = [](long n) {
          return n > 0 ? " " + Str(n) + std::string(kTouchdownSuffix) : std::string();
        };

        // One minimum reached is enough, but the upper limits must hold too: 555 rushing yards or
        // 12 touchdowns drop the whole line, not just the figure. The group tests are independent,
        // so a quarterback can appear under both rushing and passing.
        if (offense &&
            (met(kRushYards, s.RushYards) || met(kRushAtt, s.RushAttempts) ||
             met(kRushTd, s.RushTouchdowns)) &&
            s.RushTouchdowns < 12 && s.RushYards < 555) {
          rushing.push_back({who + " " + NumText(s.RushAttempts).substr(0, 3) + "-" +
                                 NumText(s.RushYards).substr(0, 3) + tds(s.RushTouchdowns),
                             s.RushYards});
        }
        if (offense &&
            (met(kRecYards, s.ReceivingYards) || met(kReceptions, s.Receptions) ||
             met(kRecTd, s.ReceivingTouchdowns)) &&
            s.Receptions < 32 && s.ReceivingTouchdowns < 12 && s.ReceivingYards < 555) {
          receiving.push_back({who + PadLeft(Str(long{s.Receptions}), 3) + "-" +
                                   PadLeft(Str(long{s.ReceivingYards}), 3) + tds(s.ReceivingTouchdowns),
                               s.ReceivingYards});
        }
        if (offense &&
            (met(kPassYards, s.PassingYards) || met(kPassComp, s.PassCompletions) ||
             met(kPassTd, s.PassingTouchdowns)) &&
            s.PassingTouchdowns < 32 && s.PassingYards < 800) {
          // Attempts, completions and yards, in that order; touchdowns and interceptions follow
          // when above 0.
          std::string line = who + " " + Last(s.PassAttempts, 2) + "-" + Last(s.PassCompletions, 2) + "-" +
                             PadLeft(NumText(s.PassingYards), 3) + " ";
          if (s.PassingTouchdowns > 0)
            line += " " + PadLeft(NumText(s.PassingTouchdowns), 2) + std::string(kTouchdownSuffix);
          if (s.InterceptionsThrown > 0)
            line += " " + PadLeft(NumText(s.InterceptionsThrown), 2) + std::string(kInterceptionSuffix);
          passing.push_back({line, s.PassingYards});
        }
        if (IsCodeIn(def, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "S", "CB"}) &&
            (met(kTackles, s.Tackles) || met(kSacks, s.Sacks) || met(kInts, s.Interceptions)) &&
            s.Sacks < 12 && s.Interceptions < 12 && s.Tackles < 32) {
          std::string line = who + " ";
          // With 1 interception, no sack and 9 tackles the line shows the first and last figures
          // and leaves the sacks out.
          const long figures[3] = {s.Interceptions, s.Sacks, s.Tackles};
          for (int i = 0; i < 3; ++i)
            if (figures[i] > 0) line += " " + NumText(figures[i]) + std::string(kDefenseSuffixes[i]);
          defense.push_back({line, 0});
        }
        if (IsCodeIn(specialist, {"K", "P", SpecialistPositionCode, "K-P", "RET", "KR", "PR"}) &&
            (met(kFieldGoals, s.FieldGoalsMade) || met(kKickReturnYards, s.KickReturnYardsTotal) ||
             met(kPuntReturnYards, s.PuntReturnYardsTotal)) &&
            s.FieldGoalAttempts < 32 && s.KickReturns < 32 && s.PuntReturns < 32) {
          std::string line = who;
          if (s.FieldGoalsMade > 0)
            line += " " + NumText(s.FieldGoalsMade) + "-" + NumText(s.FieldGoalAttempts) +
                    std::string(kFieldGoalSuffix);
          if (s.KickReturnYardsTotal > 0)
            line += " " + NumText(s.KickReturns) + "-" + NumText(s.KickReturnYardsTotal) +
                    std::string(kKickReturnSuffix);
          // Str brings its own leading blank, so none is added here.
          if (s.KickReturnTouchdowns > 0)
            line += Str(long{s.KickReturnTouchdowns}) + std::string(kReturnTouchdownSuffix);
          if (s.PuntReturnYardsTotal > 0)
            line += " " + NumText(s.PuntReturns) + "-" + NumText(s.PuntReturnYardsTotal) +
                    std::string(kPuntReturnSuffix);
          if (s.PuntReturnTouchdowns > 0)
            line += Str(long{s.PuntReturnTouchdowns}) + std::string(kReturnTouchdownSuffix);
          special.push_back({line, 0});
        }
      }
    }
  }
  // True when the second line has more yards than the first. Defense and special teams are not
  // sorted and stay in order of game, slot and roster place.
  const auto by_yards = [](const Line& a, const Line& b) { return b.yards > a.yards; };
  ExchangeSort(rushing, by_yards);
  ExchangeSort(receiving, by_yards);
  ExchangeSort(passing, by_yards);
  // The order must match the headings: entry 0 of kWeekly belongs to the games, entries 1 to 5 to
  // these groups.
  const std::vector<Line>* groups[5] = {&rushing, &receiving, &passing, &defense, &special};
  for (int i = 0; i < 5; ++i) {
    out.Line();
    out.Line(h::kWeekly[i + 1]);
    for (const Line& l : *groups[i]) out.Line(l.text);
  }
  st.play.ReportKind = WeeklyReportKind;
  return out.TakeLines();
}

}  // namespace zentor
