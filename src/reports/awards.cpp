/*
 * Ranks coaches and players by weighted scores and lays the result out as a text report. One
 * included team after another is loaded into slot 1 and rated into the same set of ranked lists.
 * Each score is built in rounded steps from statistics, ratings and wins, then entered into a
 * position list and, for offence and defence, an overall list as well. The printing step only
 * reads the lists. Slot, team and statistics set are chosen through the shared state, and that
 * selection is not put back afterwards.
 */
#include "reports/awards.h"

#include <algorithm>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/team_files.h"
#include "reports/box_score.h"
#include "reports/report_kinds.h"

namespace zentor {

namespace {

namespace h = report_headings;

// One size per AwardListId in the enum's order, so a new list needs its size at the same position.
// Size 6 prints as two rows; another size in the three-column part prints as one row of three.
constexpr std::size_t kListSizes[kAwardLists] = {3, 6, 6, 3, 3, 6, 6, 20, 6, 6, 3, 6, 6, 6, 20, 3, 3, 3, 20};
constexpr std::string_view kTitle = " Season Awards";
constexpr std::string_view kTeamNames[3] = {" - 1st", " - 2nd", " - 3rd"};
constexpr std::string_view kTopHeadings[3] = {"Top Offensive Players", "Top Defensive Players",
                                              "Top Coaches"};
// Print columns counted from 1. A first cell of 25 or more characters makes the next Tab start a
// new line.
constexpr int kColumns[3] = {1, 25, 50};

std::string Label(const std::string& name, const TeamRecord& team) {
  return Trim(name) + " " + team.Abbreviation.str();
}

// The list of a position code, or none.
int OffenseList(const std::string& code) {
  if (code == "QB") return kQuarterbacks;
  if (code == "RB") return kRunningBacks;
  if (code == "WR") return kWideReceivers;
  if (code == "TE") return kTightEnds;
  if (code == "C") return kCenters;
  if (code == "G") return kGuards;
  if (code == "T") return kTackles;
  // No position list fits; the caller still enters such a player in the overall list.
  return -1;
}
int DefenseList(const std::string& code) {
  if (code == "DT") return kDefensiveTackles;
  if (code == "DE") return kDefensiveEnds;
  if (code == "ILB") return kInsideLinebackers;
  if (code == "OLB") return kOutsideLinebackers;
  if (code == "CB") return kCornerbacks;
  if (code == "S") return kSafeties;
  return -1;
}

// A player of two positions goes to the list where his score takes the better place; the
// first-named position when it is the same either way.
int PlaceBetween(const AwardLists& lists, long score, int first, int second) {
  // A lower place is better, and the strict test gives a tie to first, as when both lists are
  // still empty. The choice rests on the entries so far and is not revisited when later players
  // arrive.
  return lists[static_cast<AwardListId>(second)].PlaceOf(score) <
                 lists[static_cast<AwardListId>(first)].PlaceOf(score)
             ? second
             : first;
}

int OffensePlacement(const AwardLists& lists, const std::string& code, long score) {
  if (code == "G-T") return PlaceBetween(lists, score, kGuards, kTackles);
  if (code == "C-T") return PlaceBetween(lists, score, kCenters, kTackles);
  // Guards are passed first, so they win a tie even though the code starts with C.
  if (code == "C-G") return PlaceBetween(lists, score, kGuards, kCenters);
  return OffenseList(code);
}
int DefensePlacement(const AwardLists& lists, const std::string& code, long score) {
  if (code == "DL") return PlaceBetween(lists, score, kDefensiveTackles, kDefensiveEnds);
  if (code == "LB") return PlaceBetween(lists, score, kOutsideLinebackers, kInsideLinebackers);
  if (code == "DB") return PlaceBetween(lists, score, kCornerbacks, kSafeties);
  return DefenseList(code);
}

// Weights the passer rating by workload: a rating of 90 adds 292.5 at 351 attempts but only 9 at
// 50. The bounds are exclusive, so 350 attempts still get 2.75.
double PassingFactor(long attempts) {
  if (attempts > 350) return 3.25;
  if (attempts > 300) return 2.75;
  if (attempts > 200) return 1.5;
  if (attempts > 100) return 0.75;
  if (attempts > 50) return 0.25;
  return 0.1;
}

// Each step of a score ends by storing the result as a whole number.
long Step(long score, double add) {
  // Merging steps can change a score: adding 0.5 twice to 1000 leaves 1000 both times, as halves
  // go to the even number, while adding 1 at once gives 1001.
  return RoundHalfEven(static_cast<double>(score) + add);
}

}  // namespace

void AwardList::Enter(long score, const std::string& label) {
  if (score <= 0) return;
  // The place is at most one past the last entry, so the insert position below is always valid.
  const std::size_t place = PlaceOf(score);
  if (place > size) return;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place - 1), Entry{score, label});
  // Inserting into a full list makes it one too long for a moment, and the lowest entry drops out.
  if (entries.size() > size) entries.resize(size);
}

std::size_t AwardList::PlaceOf(long score) const {
  // Equal scores are passed over, so the earlier entrant stays ahead: with 1200, 1100 and 1100
  // listed, another 1100 gets place 4.
  std::size_t place = 1;
  while (place <= entries.size() && entries[place - 1].score >= score) ++place;
  return place;
}

const AwardList::Entry& AwardList::At(std::size_t place) const {
  // One shared blank entry answers for places outside the list, so the printer can ask for a place
  // nobody filled.
  static const Entry kEmpty;
  return place >= 1 && place <= entries.size() ? entries[place - 1] : kEmpty;
}

AwardLists::AwardLists() {
  for (std::size_t size : kListSizes) lists.emplace_back(size);
}

long CoachScore() {
  namespace k = season_total;
  const TeamRecord& t = State().slots.TeamRec[1];
  const double w = t.Wins, l = t.Losses, ti = t.Ties;
  // At least 1, so a team with no games does not divide by zero.
  const double n = std::max(w + l + ti, 1.0);
  const double pct = (w + 0.5 * ti) / n;
  long score = RoundHalfEven(1000 + 1000 * pct);
  // The share of wins the point difference suggests; beating it adds to the score. A 12-4 team
  // that outscored its opponents by 100 has 0.75 against 0.65625, so 1750 rises by 9.375 to 1759.
  const double expected =
      0.5 + 0.025 * (t.SeasonTotals[k::kPointsFor] - t.SeasonTotals[k::kPointsAgainst]) / n;
  score = Step(score, 100 * (pct - expected));
  return score;
}

void RateAwardCandidates(AwardLists& lists) {
  auto& st = State();
  st.sel.StatSet = 2;
  const TeamRecord& team = st.slots.TeamRec[1];
  lists[kCoaches].Enter(CoachScore(), Label(team.NetCoachName.str(), team));
  const long wins = team.Wins;
  const double games_plus = wins + team.Losses + team.Ties + 1.0;
  for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
    const PlayerBioRecord& b = st.slots.PlayerBio(p, 1);
    if (st.sel.TeamNumber == 0 || b.TeamByte != st.sel.TeamNumber) continue;
    const PlayerStatsRecord& s = st.slots.PlayerStats(p, 1, 2);
    const std::string label = Label(b.ShortName.str(), team);
    const std::string off = Trim(b.OffPositionCode.str()), def = Trim(b.DefPositionCode.str());
    const std::string specialist = Trim(b.SpecPositionCode.str());
    // The three blocks are not exclusive: a player with codes in more than one gets a separate
    // score and entry for each.
    if (!off.empty()) {
      const bool qb = off == "QB";
      long score = Step(1000, PasserRatingOf(s) * PassingFactor(s.PassAttempts));
      score = Step(score, s.ReceivingYards / 5.0 + 2.0 * s.ReceivingTouchdowns);
      // Running counts far less for a quarterback: 350 yards and 2 touchdowns add 7.5 + 2 = 9.5
      // for him and 50 + 8 = 58 for others.
      score = qb ? Step(score, 0.15 * s.RushYards / 7 + s.RushTouchdowns)
                 : Step(score, s.RushYards / 7.0 + 4.0 * s.RushTouchdowns);
      score = Step(score, -double(s.Fumbles));
      score = Step(score, games_plus * (b.RunBlock + b.PassBlock) / 2);
      score = Step(score, double(wins) + (qb ? 2.0 * wins : 0.0));
      // Placement compares scores, so it has to wait for the last step.
      const int list = OffensePlacement(lists, off, score);
      if (list >= 0) lists[static_cast<AwardListId>(list)].Enter(score, label);
      lists[kAllOffense].Enter(score, label);
    }
    if (!def.empty()) {
      // Starts from the ratings, not from the 1000 of the other two blocks.
      long score = RoundHalfEven(games_plus * (b.RunDefense + b.PassDefense + b.PassRush));
      score = Step(score, 2.0 * s.Sacks);
      score = Step(score, s.Tackles / 5.0);
      score = Step(score, 4.0 * s.Interceptions);
      score = Step(score, 10.0 * (s.InterceptionTouchdowns + s.FumbleTouchdowns));
      score = Step(score, 2.0 * wins);
      const int list = DefensePlacement(lists, def, score);
      if (list >= 0) lists[static_cast<AwardListId>(list)].Enter(score, label);
      lists[kAllDefense].Enter(score, label);
    }
    if (!specialist.empty()) {
      long score = 1000;
      if (specialist == "K" || specialist == "K-P") {
        score = Step(score, 10.0 * s.FieldGoalsMade + 3.0 * s.ExtraPointsMade);
        // The 2 added to the attempts avoids a division by zero and holds back small samples: 1 of
        // 1 adds 33, 20 of 25 adds 74.
        score = Step(score, 100.0 * s.FieldGoalsMade / (s.FieldGoalAttempts + 2));
        lists[kKickers].Enter(score, label);
      }
      // For K-P the kicking points stay in the score, so the punting score builds on them and not
      // on 1000.
      if (specialist == "P" || specialist == "K-P") {
        score = Step(score, s.PuntYards / 10.0);
        // Ten times the average with one extra punt in the divisor: 1800 yards on 40 punts add
        // 439.
        score = Step(score, 10.0 * s.PuntYards / (1 + s.Punts));
        lists[kPunters].Enter(score, label);
      }
      if (specialist == "PR" || specialist == "RET" || specialist == "KR") {
        score = Step(score, double(s.PuntReturnYardsTotal) + s.KickReturnYardsTotal);
        score = Step(score, 10.0 * (s.PuntReturnTouchdowns + s.KickReturnTouchdowns));
        lists[kReturners].Enter(score, label);
      }
    }
  }
}

std::vector<std::string> PrintAwards(const AwardLists& lists) {
  ReportText out;
  out.Line(State().settings.LeagueName + std::string(kTitle));
  out.Line();
  const auto heading = [&](std::string_view section) {
    for (int c = 0; c < 3; ++c) out.Tab(kColumns[c]).Print(std::string(section) + std::string(kTeamNames[c]));
    out.EndLine();
  };
  // Six deep: two rows, column c holding places 2c - 1 and 2c; three deep: one row.
  const auto rows = [&](AwardListId id, std::string_view position) {
    const AwardList& list = lists[id];
    const int depth = list.size == 6 ? 2 : 1;
    for (int r = 1; r <= depth; ++r) {
      for (int c = 1; c <= 3; ++c) {
        const std::size_t place =
            depth == 2 ? static_cast<std::size_t>(2 * c - 2 + r) : static_cast<std::size_t>(c);
        // An unfilled place still prints its position code, since its label is blank.
        out.Tab(kColumns[c - 1]).Print(std::string(position) + list.At(place).label);
      }
      out.EndLine();
    }
  };
  heading(h::kAwards[0]);
  rows(kRunningBacks, "RB  ");
  rows(kWideReceivers, "WR  ");
  rows(kQuarterbacks, "QB  ");
  rows(kTightEnds, "TE  ");
  rows(kCenters, "C   ");
  rows(kGuards, "G   ");
  rows(kTackles, "T   ");
  out.Line();
  heading(h::kAwards[1]);
  rows(kDefensiveTackles, "DT  ");
  rows(kDefensiveEnds, "DE  ");
  rows(kInsideLinebackers, "ILB ");
  rows(kOutsideLinebackers, "OLB ");
  rows(kCornerbacks, "CB  ");
  rows(kSafeties, "S   ");
  out.Line();
  heading(h::kAwards[2]);
  rows(kKickers, "K   ");
  rows(kPunters, "P   ");
  rows(kReturners, "RET ");
  out.Line();
  for (int c = 0; c < 3; ++c) out.Tab(kColumns[c]).Print(kTopHeadings[c]);
  out.EndLine();
  // The 20 matches the size of the three overall lists. Offence and defence keep their numbers
  // when a place is empty, while an empty coach cell is left out.
  for (std::size_t r = 1; r <= 20; ++r) {
    const std::string number = PadLeft(NumText(static_cast<long>(r)), 3) + " ";
    out.Print(number + lists[kAllOffense].At(r).label);
    out.Tab(25).Print(number + lists[kAllDefense].At(r).label);
    if (!lists[kCoaches].At(r).label.empty()) out.Tab(50).Print(number + lists[kCoaches].At(r).label);
    out.EndLine();
  }
  return out.TakeLines();
}

std::vector<std::string> BuildAwards() {
  auto& st = State();
  AwardLists lists;
  for (long team = 1; team <= 192; ++team) {
    if (st.rep.TeamIncluded[team] != 1 || Trim(st.tables.TeamNames[team]).empty()) continue;
    // Loading and rating take no team argument, so the selection has to be set before both calls.
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    RateAwardCandidates(lists);
  }
  st.play.ReportKind = AwardsReportKind;
  return PrintAwards(lists);
}

}  // namespace zentor
