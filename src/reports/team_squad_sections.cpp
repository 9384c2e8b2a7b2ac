// The team report's sections on the squad: roster, depth chart and salaries.
#include <algorithm>
#include <initializer_list>

#include "coach/lineups.h"
#include "league/exchange_sort.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/team_files.h"
#include "reports/report_cells.h"
#include "reports/team_report.h"

namespace zentor {

using namespace cells;

namespace {

constexpr std::string_view kCoachLabel = "Coach: ";
constexpr std::string_view kRatingSeparator = " |";
// Marks of the special units 1, 3 and 2 in the special text.
constexpr std::string_view kUnitMarks[3] = {" SU1", " SU3", " SU2"};
// Further codes of the defensive groups.
constexpr std::string_view kSecondLineCode = "NT";
constexpr std::string_view kSecondLinebackerCode = "MLB";
constexpr std::string_view kSecondBackCode = "NB";
constexpr std::string_view kSalaryTitle = " Salaries";
constexpr std::string_view kPayrollLabel = "Payroll";
constexpr std::string_view kSalaryMask = "#,##0";

// The squad sections read the players of slot 1, so the report's team must be loaded there before
// a section runs.
const PlayerBioRecord& Bio(long player) {
  return State().slots.PlayerBio(player, 1);
}

// TeamNumber 0 means no team and matches nobody; without that test, player records whose TeamByte
// is 0 would pass as members.
bool OfTeam(long player) {
  auto& st = State();
  return st.sel.TeamNumber != 0 && Bio(player).TeamByte == st.sel.TeamNumber;
}

long Roster() {
  return State().slots.RosterSize[1];
}

// A rating in two characters: a blank before one digit.
std::string Rating(long r) {
  // A rating of 7 gives " 7" and 12 stays "12", so the ratings line up under two-letter headings
  // such as RB and PB.
  return r < 10 ? " " + NumText(r) : NumText(r);
}

// The special-teams code and a mark for each special unit the player is in.
std::string SpecialText(const PlayerBioRecord& b) {
  // The marks start with a blank to stand off from the code. A player without a code but with
  // CoverageFlag 1 would give " SU3", and the Trim at the end makes that "SU3". With neither code
  // nor flag the result is empty, which SpecialColumn and the quarterback lines test for.
  std::string s = b.SpecPositionCode.str();
  if (b.SnapperFlag == 1) s += kUnitMarks[0];
  if (b.CoverageFlag == 1) s += kUnitMarks[1];
  if (b.HolderFlag == 1) s += kUnitMarks[2];
  return Trim(s);
}

// The special text at its column, ending the line.
void SpecialColumn(ReportText& out, long column, const PlayerBioRecord& b) {
  // The line is ended even when there is no special text, because the three line writers leave
  // their last line break to this helper.
  const std::string text = SpecialText(b);
  if (!text.empty()) out.Tab(column).Print(text);
  out.EndLine();
}

// The three cells follow the heading "Run SY BA": style, short yardage, breakaway. The quarterback
// lines and OFFENSEPRINT share them.
std::string RunnerCells(const PlayerBioRecord& b) {
  return b.RunnerStyle.str() + "  " + NumText(b.ShortYardage) + "  " + NumText(b.Breakaway);
}

// Every team player whose code (offensive or defensive) is one of `codes`, in roster order.
template <class Print>
void Group(ReportText& out, bool offense, std::initializer_list<std::string_view> codes, Print print) {
  // The order of the Group calls sets the order on paper, and roster order holds inside one call.
  // A code given in two calls would list its players twice, and a code given in none leaves them
  // out.
  auto& st = State();
  for (long p = 1; p <= Roster(); ++p) {
    const std::string code = offense ? Bio(p).OffPositionCode.str() : Bio(p).DefPositionCode.str();
    if (!IsCodeIn(code, codes)) continue;
    // The line writers take no player argument and read LoopIndex instead, so it must be set
    // before print runs. Group does not test the team; the writers do that themselves.
    st.sel.LoopIndex = p;
    print(out);
  }
}

std::string TeamTitle() {
  const TeamRecord& team = State().slots.TeamRec[1];
  std::string s = NumText(team.BaseYear) + " " + team.City.str();
  // A team whose nickname equals its city is named once, so the title does not repeat the same
  // word.
  if (team.Nickname.str() != team.City.str()) s += " " + team.Nickname.str();
  return s;
}

}  // namespace

void OFFENSEPRINT(ReportText& out) {
  const long p = State().sel.LoopIndex;
  if (!OfTeam(p)) return;
  const PlayerBioRecord& b = Bio(p);
  // The column numbers here belong to the headings in RosterPrint: the ratings start at 28, where
  // "RB PB" is printed. Move both together.
  out.Print(b.OffPositionCode.str()).Tab(7).Print(b.FullName.str()).Tab(28);
  out.Print(Rating(b.RunBlock) + "  " + Rating(b.PassBlock) + std::string(kRatingSeparator) + " " +
            NumText(b.Durability) + std::string(kRatingSeparator) + " " + RunnerCells(b));
  SpecialColumn(out, 58, b);
}

void LINEMANPRINT(ReportText& out) {
  const long p = State().sel.LoopIndex;
  if (!OfTeam(p)) return;
  const PlayerBioRecord& b = Bio(p);
  out.Print(b.OffPositionCode.str()).Tab(7).Print(b.FullName.str()).Tab(28);
  out.Print(Rating(b.RunBlock) + "  " + Rating(b.PassBlock) + std::string(kRatingSeparator) + " " +
            NumText(b.Durability));
  // Linemen have no runner cells, so their special text starts at column 48 instead of 58.
  SpecialColumn(out, 48, b);
}

void DEFENSEPRINT(ReportText& out) {
  const long p = State().sel.LoopIndex;
  if (!OfTeam(p)) return;
  const PlayerBioRecord& b = Bio(p);
  // The total is the plain sum of the three defensive ratings, so 4, 3 and 2 print as " 9".
  // Widening the first one to long makes the whole sum a long.
  const long total = long{b.RunDefense} + b.PassDefense + b.PassRush;
  out.Print(b.DefPositionCode.str()).Tab(7).Print(b.FullName.str()).Tab(27);
  out.Print(Rating(total) + std::string(kRatingSeparator) + " " + Rating(b.RunDefense) + "  " +
            Rating(b.PassDefense) + "  " + Rating(b.PassRush) + std::string(kRatingSeparator) + " " +
            NumText(b.Durability));
  SpecialColumn(out, 58, b);
}

void RosterPrint(ReportText& out) {
  auto& st = State();
  const TeamRecord& team = st.slots.TeamRec[1];
  // Group moves LoopIndex through the roster, so the caller's value is kept here and put back at
  // the end.
  const long kept = st.sel.LoopIndex;
  out.Print(TeamTitle()).Print("    ").Print(kCoachLabel).Print(team.NetCoachName.str()).EndLine();
  out.Line();

  out.Tab(7).Print("Quarterbacks").Tab(26).Print("Dur | Run SY BA").EndLine();
  Group(out, true, {"QB"}, [](ReportText& o) {
    const PlayerBioRecord& b = Bio(State().sel.LoopIndex);
    // The team test comes before the first Print, so a player of another team leaves neither text
    // nor an empty line.
    if (!OfTeam(State().sel.LoopIndex)) return;
    o.Print("QB").Tab(7).Print(b.FullName.str()).Tab(27).Print(NumText(b.Durability));
    o.Print(std::string(kRatingSeparator) + " " + RunnerCells(b));
    // For quarterbacks the special text follows the runner cells directly, two blanks on, and not
    // at a fixed column as in the other groups.
    if (!SpecialText(b).empty()) o.Print("  " + SpecialText(b));
    o.EndLine();
  });

  out.Line();
  out.Tab(7).Print("Offense").Tab(28).Print("RB PB | Dur | Run SY BA").EndLine();
  Group(out, true, {"RB"}, OFFENSEPRINT);
  Group(out, true, {"WR"}, OFFENSEPRINT);
  Group(out, true, {"TE"}, OFFENSEPRINT);
  // Players with a combined or less common code come after the single-code groups. The offensive
  // line below is ordered the same way.
  Group(out, true, {"TE-WR", "RB-WR", "QB-WR", SpecialistPositionCode, "QB-RB", "HB"}, OFFENSEPRINT);

  out.Line();
  out.Tab(7).Print("Offensive Line").Tab(28).Print("RB PB | Dur").EndLine();
  Group(out, true, {"G"}, LINEMANPRINT);
  Group(out, true, {"T"}, LINEMANPRINT);
  Group(out, true, {"C"}, LINEMANPRINT);
  Group(out, true, {"C-G", "C-T", "G-T", "OL"}, LINEMANPRINT);

  out.Line();
  out.Tab(7).Print("Defense").Tab(27).Print("Tot | RD PD PR | Dur").EndLine();
  Group(out, false, {"DT"}, DEFENSEPRINT);
  Group(out, false, {"DL", kSecondLineCode}, DEFENSEPRINT);
  Group(out, false, {"DE"}, DEFENSEPRINT);
  Group(out, false, {"DE-LB"}, DEFENSEPRINT);
  Group(out, false, {"ILB"}, DEFENSEPRINT);
  Group(out, false, {"LB", kSecondLinebackerCode, LbDbPositionCode}, DEFENSEPRINT);
  Group(out, false, {"OLB"}, DEFENSEPRINT);
  Group(out, false, {"CB"}, DEFENSEPRINT);
  Group(out, false, {"DB", kSecondBackCode}, DEFENSEPRINT);
  Group(out, false, {"S"}, DEFENSEPRINT);

  out.Line();
  out.Tab(4).Print("Specialists").EndLine();
  for (long p = 1; p <= Roster(); ++p) {
    const PlayerBioRecord& b = Bio(p);
    // Only players without an offensive and a defensive code are listed here. One who also has
    // such a code belongs to the groups above, where his special text stands at the end of his
    // line.
    if (!OfTeam(p) || b.SpecPositionCode.empty() || !b.OffPositionCode.empty() || !b.DefPositionCode.empty())
      continue;
    out.Print(b.SpecPositionCode.str()).Tab(6).Print(b.FullName.str()).EndLine();
  }
  st.sel.LoopIndex = kept;
}

void DEPTHPRINT(ReportText& out) {
  auto& st = State();
  auto& slots = st.slots;
  const std::string name = st.tables.TeamNames[st.sel.TeamNumber];
  out.Print("Offensive Platoons  ").Print(name).EndLine();
  out.Line();
  // The slot is set and the lineups are rebuilt before the first lineup is read, so the strengths
  // and the printed names come from the same platoons. TeamSlot stays 1 afterwards.
  st.sel.TeamSlot = 1;
  RebuildTeamLineups();

  // Offensive platoons: the line's blocking, a misfit at 70 %; the backs add to the run block.
  const auto fits_line = [](long position, const std::string& code) {
    // Positions 7 and 11 take tackles, 8 and 10 guards, and 9 centers. A combined code fits both
    // of its places: a G-T fits at 7, 8, 10 and 11 but is a misfit at 9.
    if (position == 7 || position == 11) return IsCodeIn(code, {"T", "G-T", "C-T", "OL"});
    if (position == 8 || position == 10) return IsCodeIn(code, {"G", "G-T", "C-G", "OL"});
    return IsCodeIn(code, {"C", "C-T", "C-G", "OL"});
  };
  for (long k = 1; k <= 7; ++k) {
    long run = 0, pass = 0;
    for (long pos = 7; pos <= 11; ++pos) {
      const long p = slots.OffenseLineups(1, pos, k);
      // Player 0 is an empty place and adds nothing, so a platoon with gaps shows a lower
      // strength.
      if (p == 0) continue;
      const PlayerBioRecord& b = Bio(p);
      if (fits_line(pos, b.OffPositionCode.str())) {
        run += b.RunBlock;
        pass += b.PassBlock;
      } else {
        // The cut to a whole number is made per player and rating, before adding: a misfit rated 5
        // gives 3.5 and counts 3. Two of them add 6, where the defensive sums below would reach 7.
        run += Int(0.7 * b.RunBlock);
        pass += Int(0.7 * b.PassBlock);
      }
    }
    for (long pos = 1; pos <= 5; ++pos) {
      const long p = slots.OffenseLineups(1, pos, k);
      if (p == 0) continue;
      const PlayerBioRecord& b = Bio(p);
      const bool lineman = IsCodeIn(b.OffPositionCode.str(), {"C", "G", "T", "C-G", "OL", "C-T", "G-T"});
      // A lineman in one of the positions 1 to 5 adds his run block less 2, but at least 1: a 7
      // counts 5 and a 2 counts 1. These positions add nothing to the pass block.
      run += lineman ? std::max<long>(b.RunBlock - 2, 1) : b.RunBlock;
    }
    // The strengths go into the shared play state, and the lines under the names are printed from
    // there.
    st.play.PlatoonRunBlock(1, k) = run;
    st.play.PlatoonPassBlock(1, k) = pass;
  }

  // Defensive platoons: a misfit counts 70 % of each rating, unrounded.
  for (long k = 1; k <= 7; ++k) {
    double rd = 0, pd = 0, pr = 0;
    for (long pos = 1; pos <= 11; ++pos) {
      const long p = slots.DefenseLineups(1, pos, k);
      if (p == 0) continue;
      const PlayerBioRecord& b = Bio(p);
      // The platoon number goes into the test along with the position, so the code wanted at one
      // position can differ from platoon to platoon.
      const double share = DefensiveCodeFits(b.DefPositionCode.str(), pos, k) ? 1.0 : 0.7;
      rd += share * b.RunDefense;
      pd += share * b.PassDefense;
      pr += share * b.PassRush;
    }
    // The sums are kept as whole numbers, as the platoon strengths always are.
    st.play.PlatoonRunDefense(1, k) = RoundHalfEven(rd);
    st.play.PlatoonPassDefense(1, k) = RoundHalfEven(pd);
    st.play.PlatoonPassRush(1, k) = RoundHalfEven(pr);
    // The total is rounded from the exact sums and not added up from the three rounded ones, so it
    // can differ from them. With 10.4 in each rating the three lines show 10, while the total is
    // 31.2 and shows 31.
    st.play.PlatoonDefenseTotal(1, k) = RoundHalfEven(rd + pd + pr);
  }

  // Platoon 1 starts at column 1, platoon 2 at 13 and platoon 7 at 73. The step of 12 equals the
  // width of a name cell in both tables below.
  const auto cell_column = [](long k) { return 12 * (k - 1) + 1; };
  for (long k = 1; k <= 7; ++k) out.Tab(cell_column(k)).Print("Platoon " + NumText(k));
  out.EndLine();
  for (long pos = 1; pos <= 11; ++pos) {
    for (long k = 1; k <= 7; ++k) {
      const long p = slots.OffenseLineups(1, pos, k);
      const PlayerBioRecord& b = Bio(p);
      // Three characters of code, seven of the name and two blanks make 12, so the cells keep to
      // the platoon columns without a Tab. A change of one width needs cell_column changed too.
      out.Print(PadRight(b.OffPositionCode.str().substr(0, 3), 3) + b.ShortName.padded().substr(0, 7) + "  ");
    }
    out.EndLine();
  }
  out.Line();
  for (long k = 1; k <= 7; ++k)
    out.Tab(cell_column(k)).Print("Run:" + NumText(st.play.PlatoonRunBlock(1, k)));
  out.EndLine();
  for (long k = 1; k <= 7; ++k)
    out.Tab(cell_column(k)).Print("Pass:" + NumText(st.play.PlatoonPassBlock(1, k)));
  out.EndLine();
  out.Line().Line().Line().Line();

  out.Print("Defensive Platoons  ").Print(name).EndLine();
  out.Line();
  for (long k = 1; k <= 7; ++k) out.Tab(cell_column(k)).Print("Platoon " + NumText(k));
  out.EndLine();
  for (long pos = 1; pos <= 11; ++pos) {
    for (long k = 1; k <= 7; ++k) {
      const PlayerBioRecord& b = Bio(slots.DefenseLineups(1, pos, k));
      // Two characters of code, a blank, seven of the name and two blanks again make 12.
      out.Print(PadRight(b.DefPositionCode.str().substr(0, 2), 2) + " " + b.ShortName.padded().substr(0, 7) +
                "  ");
    }
    out.EndLine();
  }
  out.Line();
  struct Strength {
    std::string_view label;
    // True keeps the blank Str puts in place of a plus sign, as in "Rush: 40"; false trims it, as
    // in "Run D:40".
    bool sign_blank;
    // A plain function pointer, so the lambdas in the table may capture nothing and fetch the
    // state themselves.
    long (*value)(long k);
  };
  const Strength lines[] = {
      {"Run D:", false, [](long k) -> long { return State().play.PlatoonRunDefense(1, k); }},
      {"Pass D:", true, [](long k) -> long { return State().play.PlatoonPassDefense(1, k); }},
      {"Rush:", true, [](long k) -> long { return State().play.PlatoonPassRush(1, k); }},
      {"Total:", true, [](long k) -> long { return State().play.PlatoonDefenseTotal(1, k); }},
  };
  for (const Strength& s : lines) {
    for (long k = 1; k <= 7; ++k) {
      const std::string number = Str(s.value(k));
      out.Tab(cell_column(k)).Print(std::string(s.label) + (s.sign_blank ? number : Trim(number)));
    }
    out.EndLine();
  }
}

void SALARYREPORT(ReportText& out) {
  auto& st = State();
  // During a game the team is the one playing in the current slot. This must come before the
  // players are collected, because OfTeam compares with TeamNumber, which keeps the new value
  // afterwards.
  if (st.game.GameInProgress == "Y") st.sel.TeamNumber = st.sel.SlotTeam[st.sel.TeamSlot];
  std::vector<long> players;
  for (long p = 1; p <= Roster(); ++p)
    if (OfTeam(p)) players.push_back(p);
  // The test is true when b earns more than a, which brings the highest salary to the front. Equal
  // salaries give false both ways.
  ExchangeSort(players, [](long a, long b) { return Bio(b).Salary > Bio(a).Salary; });

  out.Print(State().slots.TeamRec[1].City.str()).Print(kSalaryTitle).EndLine();
  out.Line();
  const long count = static_cast<long>(players.size());
  // The number of lines comes from the roster size, not from the players found: 47 gives 16.17 and
  // so 16 lines, 45 gives 15.
  long n = Int(Roster() / 3.0 + 0.5);
  // A roster of 3k + 1 would leave its last player out: one more line takes him.
  while (3 * n < count) ++n;
  long total = 0;
  const long name_columns[3] = {1, 31, 63}, salary_columns[3] = {18, 46, 78};
  for (long i = 1; i <= n; ++i) {
    for (long c = 0; c < 3; ++c) {
      // The list runs down the columns, not across: with 16 lines the first one holds entries 1,
      // 17 and 33.
      const long entry = i + c * n;
      if (entry > count) continue;
      const PlayerBioRecord& b = Bio(players[static_cast<std::size_t>(entry - 1)]);
      // The list is sorted, so after a salary of 0 the next column on this line has none either.
      // The first column still prints players without a salary.
      if (c > 0 && b.Salary == 0) break;
      out.Tab(name_columns[c]).Print(c == 0 ? " " : "").Print(b.ShortName.str());
      out.Tab(salary_columns[c]).Print(F(b.Salary, kSalaryMask, 6));
      // The payroll is added up while printing; the entries left out by the break carry no salary,
      // so they do not change it.
      total += b.Salary;
    }
    out.EndLine();
  }
  out.Line();
  out.Print(kPayrollLabel).Tab(18).Print(F(total, kSalaryMask, 6)).EndLine();
}

}  // namespace zentor
