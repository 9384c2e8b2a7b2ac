/*
 * Builds a team's play-calling percentages as three independent text columns and joins them row by
 * row into a report of 52 lines. Each column builder reads the tallies of one statistics set;
 * RunCallingColumn also repairs damaged ones in the team's record. ScoutingReport runs the
 * builders, writes the column files and the joined file, and fills ReportLines from memory. The
 * blank items in the columns are layout: they decide which blocks stand side by side.
 */
#include "reports/scouting_report.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

using Column = std::vector<std::string>;

// A share: label to column 11, then the percentage ending in column 18. A whole below 1
// counts as 1, so an empty team shows 0.0 throughout.
std::string ShareLine(std::string_view label, double part, double whole) {
  // This also prevents a division by zero. A part of 30 in a whole of 120 gives "25.0",
  // right-aligned in seven places after the label.
  if (whole < 1) whole = 1;
  return PadRight(label, 11) + PadLeft(FormatMask(100.0 * part / whole, "##0.0"), 7);
}

// Returns 38 items. The platoon shares are measured against the sum of the seven platoon tallies,
// the run and pass shares against the play totals of the set.
Column OffenceColumn(const TeamMiscRecord& m, long set) {
  Column c;
  static constexpr const char* kPlatoons[] = {"Basic 1", "Basic 2", "Basic 3", "Pass 1",
                                              "Pass 2",  "Run 1",   "Run 2"};
  double platoons = 0;
  for (long k = 1; k <= 7; ++k) platoons += m.OffPlatoonTally(k, set);
  c.push_back("Offense");
  for (long k = 1; k <= 7; ++k) c.push_back(ShareLine(kPlatoons[k - 1], m.OffPlatoonTally(k, set), platoons));
  c.push_back("");

  const double runs = m.RunPlayTally[set];
  const double passes = m.PassPlayTally[set];
  struct Kind {
    const char* label;
    long index;
  };
  // The off-tackle run is tally 4 and the trap 3; the report lists them in this order.
  static constexpr Kind kRuns[] = {{"Dive", 1},  {"Draw", 2},  {"Off Tkl", 4}, {"Trap", 3},
                                   {"Sweep", 5}, {"Pitch", 6}, {"Misc", 7}};
  c.push_back("Rushing");
  for (const Kind& k : kRuns) c.push_back(ShareLine(k.label, m.RunKindTally(k.index, set), runs));
  c.push_back("");
  // The second blank puts "PASSING" at row 19 counted from 0, beside "Coverage" in the defence
  // column. Adding or dropping an item above shifts the blocks against each other.
  c.push_back("");

  static constexpr const char* kDepths[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  c.push_back("PASSING");
  for (long k = 1; k <= 6; ++k) c.push_back(ShareLine(kDepths[k - 1], m.PassDepthTally(k, set), passes));
  c.push_back("");

  static constexpr const char* kRoutes[] = {"Cross", "Out", "Slant", "Hitch", "Straight", "Misc"};
  for (long k = 1; k <= 6; ++k) c.push_back(ShareLine(kRoutes[k - 1], m.PassRouteTally(k, set), passes));
  c.push_back("");

  c.push_back("Offense");
  c.push_back(ShareLine("Run%", runs, runs + passes));
  c.push_back(ShareLine("Pass%", passes, runs + passes));
  c.push_back("");
  return c;
}

// Run calling by down and distance. Tallies outside 0..999 are damaged and are zeroed in the
// record before they are shown.
Column RunCallingColumn(TeamMiscRecord& m, long set) {
  // The record is taken by non-const reference because the repair below is meant to reach it.
  // Tallies of the other sets are not touched.
  Column c;
  static constexpr const char* kDowns[] = {"1st ", "2nd ", "3rd "};
  static constexpr const char* kDistances[] = {"(0-1)", "(2-4)", "(5-8)", "(9-13)", "(14+)"};
  c.push_back("Run Calling%");
  for (long d = 1; d <= 3; ++d) {
    for (long k = 1; k <= 5; ++k) {
      Integer& run = m.RunDownTally(d, k, set);
      Integer& pass = m.PassDownTally(d, k, set);
      // 999 is kept and 1000 becomes 0. Repairing both tallies before the share is computed keeps
      // a damaged count out of the whole as well.
      if (run < 0 || run > 999) run = 0;
      if (pass < 0 || pass > 999) pass = 0;
      // The whole is the calls in this one situation, so 6 runs and 18 passes show 25.0 whatever
      // the other situations hold.
      c.push_back(ShareLine(std::string(kDowns[d - 1]) + kDistances[k - 1], run, double(run) + pass));
    }
    c.push_back(" ");
  }
  const double runs = m.RunPlayTally[set];
  // Without runs the block is left out and the column has 19 items instead of 24; ItemAt fills the
  // gap when the columns are joined.
  if (runs > 0) {
    const double left = m.RunSideTally(1, set), right = m.RunSideTally(2, set);
    c.push_back("");
    c.push_back("");
    // Inside runs have no tally of their own here and are taken as the remainder: 40 runs with 10
    // left and 6 right leave 24, shown as 60.0.
    c.push_back(ShareLine("Run Inside", runs - left - right, runs));
    c.push_back(ShareLine("Run Left", left, runs));
    c.push_back(ShareLine("Run Right", right, runs));
  }
  return c;
}

// Returns 32 items with two different wholes: platoons and alignments are shares of the platoon
// total, while coverage, depth and options are shares of man plus zone.
Column DefenceColumn(const TeamMiscRecord& m, long set) {
  Column c;
  static constexpr const char* kPlatoons[] = {"Basic 1", "Basic 2", "Nickel", "Dime",
                                              "Quarter", "Run 1",   "Run 2"};
  double platoons = 0;
  for (long k = 1; k <= 7; ++k) platoons += m.DefPlatoonTally(k, set);
  const double man = m.ManCoverageTally[set], zone = m.ZoneCoverageTally[set];
  const double coverages = man + zone;

  c.push_back("Defense");
  for (long k = 1; k <= 7; ++k) c.push_back(ShareLine(kPlatoons[k - 1], m.DefPlatoonTally(k, set), platoons));
  c.push_back("");

  const std::pair<const char*, double> alignments[] = {
      {"Basic", m.OtherAlignmentTally[set]}, {"Run", m.RunDefenseTally[set]},
      {"Pass", m.PassDefenseTally[set]},     {"Prevent", m.PreventTally[set]},
      {"Goal Line", m.GoalLineTally[set]},   {"Basic Blitz", m.OtherBlitzTally[set]},
      {"Run Blitz", m.RunBlitzTally[set]},   {"Pass Blitz", m.PassBlitzTally[set]}};
  c.push_back("Defense");
  for (const auto& [label, tally] : alignments) c.push_back(ShareLine(label, tally, platoons));
  c.push_back("");

  c.push_back("Coverage");
  c.push_back(ShareLine("Man", man, coverages));
  c.push_back(ShareLine("Zone", zone, coverages));
  c.push_back("");

  const std::pair<const char*, double> depths[] = {{"Tight", m.TightCoverageTally[set]},
                                                   {"Short", m.ShortCoverageTally[set]},
                                                   {"Normal", m.NormalCoverageTally[set]},
                                                   {"Deep", m.DeepCoverageTally[set]},
                                                   {"Very Deep", m.VeryDeepCoverageTally[set]}};
  for (const auto& [label, tally] : depths) c.push_back(ShareLine(label, tally, coverages));
  c.push_back("");

  static constexpr const char* kOptions[] = {"Line Slants", "Aggress", "Conserv"};
  for (long k = 1; k <= 3; ++k) c.push_back(ShareLine(kOptions[k - 1], m.DefOptionTally(k, set), coverages));
  return c;
}

std::string FileText(const Column& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A column as its file reads back: one item a line, a line of blanks an empty item.
Column Items(const Column& lines) {
  Column items;
  for (const std::string& line : lines) items.push_back(Trim(line));
  return items;
}

// The columns differ in length, so a row past a column's end yields an empty item instead of an
// invalid access.
std::string ItemAt(const Column& items, std::size_t k) {
  return k < items.size() ? items[k] : std::string();
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// Uses the selected TeamSlot and StatSet as they stand, so both must be set before the call.
bool ScoutingReport() {
  LeagueState& st = State();
  const long slot = st.sel.TeamSlot;
  const long set = st.sel.StatSet;
  TeamMiscRecord& misc = st.slots.TeamMiscRec[slot];

  const Column offence = OffenceColumn(misc, set);
  const Column calling = RunCallingColumn(misc, set);
  const Column defence = DefenceColumn(misc, set);

  const std::filesystem::path folder = st.sel.ProgramFolder;
  bool written = WriteFileAtomically(folder / "TEMPOFF", FileText(offence));
  // The write stands to the left of && so that it runs even after an earlier failure. With the
  // operands exchanged, one failed file would stop the later ones from being written.
  written = WriteFileAtomically(folder / "TEMPOFFSPECIAL", FileText(calling)) && written;
  written = WriteFileAtomically(folder / "TEMPDEF", FileText(defence)) && written;

  // The report is joined from the columns just built rather than from the column files read
  // back: the items are the same, and a failed write or another writer of those fixed names
  // cannot leave a column missing or mixed in.
  const Column left = Items(offence), middle = Items(calling), right = Items(defence);
  Column report;
  report.push_back(st.slots.TeamRec[slot].City.str() + " Scouting Report");
  report.push_back("");
  // Fifty rows leave room for the longest column, 38 items. Padding to 24 and then 25 characters
  // starts the right column at character 50; rows beyond all three columns come out empty.
  for (std::size_t k = 0; k < 50; ++k) {
    report.push_back(
        TrimRight(PadRight(ItemAt(left, k), 24) + PadRight(ItemAt(middle, k), 25) + ItemAt(right, k)));
  }
  // Replaced whole, so a viewer reading it never sees half a report.
  written = WriteFileAtomically(folder / "TEMPZOR.TXT", FileText(report)) && written;

  auto& lines = st.play.ReportLines;
  // Clearing first removes the lines of a longer report shown before.
  lines.clear();
  for (std::size_t k = 0; k < report.size(); ++k) lines[static_cast<long>(k) + 1] = report[k];
  return written;
}

}  // namespace zentor
