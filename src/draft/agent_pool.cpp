/*
 * Keeps the free agents in State().large, turns them into sorted, fixed-width lists, and moves a
 * chosen agent from the free-agent file into a team. LoadAgents fills the pool from blocks of
 * seven records; BuildAgentList then filters it with InGroup, ranks it with GroupKey and returns
 * pool numbers that AgentListLine, AgentCodes, PickText and PutPlayerOnTeam accept. An agent is
 * available while his TeamByte is 255, and placing him changes that in memory and on disk.
 * PutPlayerOnTeam works on DraftCurrentTeam and borrows team slot 2 when that team is not the
 * selected one.
 */
#include "draft/agent_pool.h"

#include <algorithm>
#include <span>

#include "draft/draft_work.h"
#include "draft/general_manager.h"
#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/position_codes.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// Entry 0 is an empty placeholder, so a group number indexes the table directly; the order must
// match the cases in InGroup, GroupKey, GroupColumns and AgentListHeading.
constexpr const char* kGroupNames[kAgentGroups + 1] = {"",
                                                       "Quarterbacks",
                                                       "Running Backs",
                                                       "Wide Receivers",
                                                       "Tight Ends",
                                                       "Centers",
                                                       "Guards",
                                                       "Tackles",
                                                       "Defensive Tackles",
                                                       "Defensive Ends",
                                                       "Inside Linebackers",
                                                       "Outside Linebackers",
                                                       "Cornerbacks",
                                                       "Safeties",
                                                       "Kick Returners",
                                                       "Punt Returners",
                                                       "Kickers",
                                                       "Punters",
                                                       "Long Snappers",
                                                       "Holders",
                                                       "Coverage Unit",
                                                       "All Agents"};
constexpr const char* kSortNames[kAgentSorts + 1] = {"", "Name", "Value", "Salary", "Age"};

// The letter the list shows for the third special unit.
constexpr char kThirdUnitLetter[] = "C";

using Stats = PlayerStatsRecord;

std::string N(long v, std::size_t width) {
  return PadLeft(NumText(v), width);
}
// One decimal, right-aligned.
std::string D(double v, std::size_t width) {
  return PadLeft(FormatMask(v, "0.0"), width);
}
// A zero denominator gives 0, so a player without attempts shows 0.0 instead of infinity or NaN.
double Per(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// Tests whether an agent belongs to a list group. Combined codes count for each position they
// cover, so one agent can appear in several lists: "C-G" matches groups 5 and 6, and "OL" matches
// 5, 6 and 7. A group outside 1 to 21 matches nobody.
bool InGroup(const PlayerBioRecord& bio, long group) {
  const CodeKey off = bio.OffPositionCode.trimmed_key();
  const CodeKey def = bio.DefPositionCode.trimmed_key();
  const CodeKey specialist = bio.SpecPositionCode.trimmed_key();
  constexpr CodeKey lbdb = KeyOfCode(LbDbPositionCode);
  constexpr CodeKey kr = KeyOfCode(SpecialistPositionCode);
  switch (group) {
    case 1:
      return IsKeyIn(off, {"QB"_code, "QB-RB"_code, "QB-WR"_code});
    case 2:
      return IsKeyIn(off, {"RB"_code, "QB-RB"_code, "RB-WR"_code, "HB"_code});
    case 3:
      return IsKeyIn(off, {"WR"_code, "TE-WR"_code, "RB-WR"_code});
    case 4:
      return IsKeyIn(off, {"TE"_code, "TE-WR"_code, "HB"_code});
    case 5:
      return IsKeyIn(off, {"C"_code, "C-G"_code, "C-T"_code, "OL"_code});
    case 6:
      return IsKeyIn(off, {"G"_code, "C-G"_code, "G-T"_code, "OL"_code});
    case 7:
      return IsKeyIn(off, {"T"_code, "G-T"_code, "C-T"_code, "OL"_code});
    case 8:
      return IsKeyIn(def, {"DT"_code, "DL"_code});
    case 9:
      return IsKeyIn(def, {"DE"_code, "DL"_code, "DE-LB"_code});
    case 10:
      return IsKeyIn(def, {"ILB"_code, "LB"_code, lbdb});
    case 11:
      return IsKeyIn(def, {"OLB"_code, "LB"_code, "DE-LB"_code, lbdb});
    case 12:
      return IsKeyIn(def, {"CB"_code, "DB"_code});
    case 13:
      return IsKeyIn(def, {"S"_code, "DB"_code, lbdb});
    case 14:
      return IsKeyIn(specialist, {"KR"_code, "RET"_code, kr});
    case 15:
      return IsKeyIn(specialist, {"PR"_code, "RET"_code, kr});
    case 16:
      return IsKeyIn(specialist, {"K"_code, "K-P"_code, kr});
    case 17:
      return IsKeyIn(specialist, {"P"_code, "K-P"_code, kr});
    case 18:
      return bio.SnapperFlag == 1;
    case 19:
      return bio.HolderFlag == 1;
    case 20:
      return bio.CoverageFlag == 1;
    case 21:
      return true;
    default:
      return false;
  }
}

// The 1 added to the punts avoids division by zero and pulls down averages from few punts; more
// than 30 punts add 110, which lifts regular punters above occasional ones. With 1720 yards on 40
// punts the key is 1720 / 41 + 110, about 152, while 250 yards on 5 punts give 250 / 6, about 42.
double PuntKey(const Stats& s) {
  return s.PuntYards / (1.0 + s.Punts) + (s.Punts > 30 ? 110 : 0);
}

double GroupKey(const PlayerBioRecord& bio, const Stats& s, long group) {
  switch (group) {
    case 1:
      // More than 200 attempts add 200, so a passer rated 80 on 300 attempts gets 280 and stands
      // ahead of one rated 120 on 50 attempts.
      return PasserRatingOf(s) + (s.PassAttempts > 200 ? 200 : 0);
    case 2:
      return s.RushYards;
    case 3:
    case 4:
      return s.Receptions;
    case 5:
    case 6:
    case 7:
      return bio.PassBlock + bio.RunBlock;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      return bio.RunDefense + bio.PassDefense + bio.PassRush;
    case 14:
      return s.KickReturnYardsTotal / (1.0 + s.KickReturns) + (s.KickReturns > 16 ? 110 : 0);
    case 15:
      return s.PuntReturnYardsTotal / (1.0 + s.PuntReturns) + (s.PuntReturns > 16 ? 110 : 0);
    case 16:
      return 100.0 * s.FieldGoalsMade / (1.0 + s.FieldGoalAttempts) + (s.FieldGoalAttempts > 20 ? 200 : 0);
    case 17:
      return PuntKey(s);
    case 18:
    case 19:
      return s.GamesPlayed;
    case 20:
      return s.Tackles;
    default:
      return PuntKey(s);
  }
}

// Builds the group's part of a list line. The widths and gaps are paired with those in
// AgentListHeading, so change both together or the headings drift off their columns. Groups 19 to
// 21 have no columns of their own and give an empty string.
std::string GroupColumns(const PlayerBioRecord& b, const Stats& s, long group) {
  std::string o;
  const std::string specialist = b.SpecPositionCode.str();
  switch (group) {
    case 1: {
      const double a = s.PassAttempts;
      o += N(s.PassAttempts, 3);
      o += D(100 * Per(s.PassCompletions, a), 5) + D(100 * Per(s.InterceptionsThrown, a), 5) +
           D(100 * Per(s.PassingTouchdowns, a), 5);
      o += D(a == 0 ? 0 : Per(s.PassingYards, s.PassCompletions), 5) + D(100 * Per(s.TimesSacked, a), 5);
      o += D(PasserRatingOf(s), 6) + " " + N(s.Fumbles, 2) + "  " + NumText(b.Durability);
      break;
    }
    case 2:
      o += N(s.RushAttempts, 3) + N(s.RushYards, 5) + D(Per(s.RushYards, s.RushAttempts), 5) +
           N(s.LongestRun, 3) + N(s.RushTouchdowns, 3) + " " + N(s.Receptions, 4) +
           D(Per(s.ReceivingYards, s.Receptions), 5) + "   " + NumText(b.RunBlock) + "  " + N(s.Fumbles, 2) +
           "  " + NumText(b.Durability);
      break;
    case 3:
    case 4:
      o += N(s.Receptions, 3) + N(s.ReceivingYards, 5) + D(Per(s.ReceivingYards, s.Receptions), 5) +
           N(s.LongestReception, 3) + N(s.ReceivingTouchdowns, 3) + " " + N(s.RushAttempts, 4) +
           D(Per(s.RushYards, s.RushAttempts), 5);
      if (group == 4) o += "  " + NumText(b.RunBlock);
      o += "  " + N(s.Fumbles, 2) + "  " + NumText(b.Durability);
      break;
    case 5:
    case 6:
    case 7:
      o += " " + N(b.RunBlock, 3) + "  " + N(b.PassBlock, 3) + "  " + N(b.Durability, 3);
      break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      o += PadRight(b.DefPositionCode.str(), 5) + N(b.RunDefense + b.PassDefense + b.PassRush, 3) +
           N(b.RunDefense, 3) + N(b.PassDefense, 3) + N(b.PassRush, 3) + " " + N(s.Interceptions, 3) +
           N(s.Sacks, 3) + " " + N(b.Durability, 3) + " ";
      break;
    case 14:
      o += PadRight(specialist, 5) + N(s.KickReturns, 4) + N(s.KickReturnYardsTotal, 5) +
           N(s.LongestKickReturn, 4) + N(s.KickReturnTouchdowns, 2) +
           D(Per(s.KickReturnYardsTotal, s.KickReturns), 6) + " " + N(s.Fumbles, 2);
      break;
    case 15:
      o += PadRight(specialist, 5) + N(s.PuntReturns, 4) + N(s.FairCatches, 4) +
           N(s.PuntReturnYardsTotal, 5) + N(s.LongestPuntReturn, 4) + N(s.PuntReturnTouchdowns, 2) +
           D(Per(s.PuntReturnYardsTotal, s.PuntReturns), 6) + " " + N(s.Fumbles, 2);
      break;
    case 16:
      o += PadRight(specialist, 5) + N(s.FieldGoalAttempts, 4) +
           D(100 * Per(s.FieldGoalsMade, s.FieldGoalAttempts), 6) + N(s.LongestFieldGoal, 4) +
           N(s.ExtraPointAttempts, 4) + D(100 * Per(s.ExtraPointsMade, s.ExtraPointAttempts), 6);
      break;
    case 17:
      // The last column is net yards per punt: return yards and 20 yards for each count in
      // Reserved83 come off the gross first. With 50 punts, 2200 yards, 300 returned and a count
      // of 5 it is (2200 - 300 - 100) / 50 = 36.0.
      o += PadRight(specialist, 5) + N(s.Punts, 4) + N(s.PuntsBlocked, 2) + " " + N(s.LongestPunt, 3) +
           D(Per(s.PuntYards, s.Punts), 5) + " " +
           D(Per(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.Reserved83, s.Punts), 6);
      break;
    case 18:
      o += Trim(b.OffPositionCode.str() + " " + b.DefPositionCode.str() + " " + specialist);
      break;
    default:
      break;
  }
  return o;
}

bool SalaryShown() {
  return Trim(State().settings.SalaryCapSwitch) == "YES";
}

}  // namespace

std::string AgentGroupName(long group) {
  return group >= 1 && group <= kAgentGroups ? kGroupNames[group] : "";
}

std::string AgentSortName(long sort) {
  return sort >= 1 && sort <= kAgentSorts ? kSortNames[sort] : "";
}

void EraseAgents() {
  auto& st = State();
  auto& large = st.large;
  large.AgentBios.clear();
  large.AgentStats.clear();
  large.AgentAnalysisA.clear();
  large.AgentAnalysisB.clear();
  large.AgentPhotos.clear();
  large.AgentDepth.clear();
  large.AgentCount = 0;
  st.play.AgentsLoaded = "N";
}

bool LoadAgents() {
  auto& st = State();
  auto& large = st.large;
  EraseAgents();
  // Set after EraseAgents, which puts "N" here, and before the count is known, so an empty file
  // also leaves the pool marked as loaded.
  st.play.AgentsLoaded = "Y";
  // The image holds 700 bytes per agent. Adding 0.9 before the cut to a whole number makes a tail
  // of 70 bytes or more count as an agent: 1500 bytes give 3.04 and so 3, while 1410 give 2.91 and
  // so 2.
  const auto image = ReadWholeFile(LeagueFile(kAgentsFile), kMaxAgents * 7 * kPlayerRecordLength + 1);
  // A partly written last agent counts.
  const long count = std::min(Int(static_cast<double>(image.size()) / 700 + 0.9), kMaxAgents);
  large.AgentCount = static_cast<Long>(count);
  if (count <= 0) return false;
  // Record numbers start at 1. A record past the end gives an empty span and one cut short gives
  // just the bytes that exist, so a partial last agent does not make Unpack read beyond the image.
  auto record = [&](long n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
    if (start >= image.size()) return std::span<const std::uint8_t>();
    return std::span<const std::uint8_t>(image).subspan(start,
                                                        std::min(kPlayerRecordLength, image.size() - start));
  };
  for (long n = 1; n <= count; ++n) {
    // Agent n owns records 7n - 6 to 7n: agent 1 has 1 to 7 and agent 2 has 8 to 14.
    // ReadAgentIntoRow and PutPlayerOnTeam use the same formula.
    const long first = 7 * n - 6;
    PlayerBioRecord& bio = large.AgentBios[n];
    Unpack(record(first), bio);
    Unpack(record(first + 1), large.AgentStats(n, 1));
    Unpack(record(first + 2), large.AgentStats(n, 2));
    Unpack(record(first + 3), large.AgentAnalysisA[n]);
    Unpack(record(first + 4), large.AgentAnalysisB[n]);
    Unpack(record(first + 5), large.AgentPhotos[n]);
    Unpack(record(first + 6), large.AgentDepth[n]);
    // This and the salary correction change only the pool in memory; the file keeps the old code
    // and the out-of-range salary.
    if (bio.OffPositionCode == LegacyOffLineCode) bio.OffPositionCode = "OL";
    if (bio.Salary > 32000 || bio.Salary < 0) bio.Salary = 0;
  }
  ComputeAgentValues();
  return true;
}

// Filters the pool by group, then sorts in place: names ascending, value and salary with the
// highest first, age with the youngest first. A sort number other than 1, 3 or 4 falls back to the
// value key. Each entry carries its pool number, so a sorted position can be traced back to the
// agent.
std::vector<AgentListEntry> BuildAgentList(long group, long sort) {
  const auto& large = State().large;
  std::vector<AgentListEntry> list;
  const long count = std::min<long>(large.AgentCount, kMaxAgents);
  for (long n = 1; n <= count; ++n) {
    const PlayerBioRecord& bio = large.AgentBios[n];
    // 255 marks an agent without a team. PutPlayerOnTeam accepts teams 1 to 192, so a placed agent
    // cannot match and drops out of later lists.
    if (bio.TeamByte != 255 || !InGroup(bio, group)) continue;
    list.push_back({bio.FullName.str(), RoundHalfEven(GroupKey(bio, large.AgentStats(n, 1), group)),
                    bio.Salary, bio.Age, n});
  }
  const std::size_t c = list.size();
  if (sort == 1) {
    for (std::size_t i = 0; i < c; ++i)
      for (std::size_t j = c; j-- > i;)
        if (list[i].name > list[j].name) std::swap(list[i], list[j]);
  } else {
    auto key = [sort](const AgentListEntry& e) { return sort == 3 ? e.salary : sort == 4 ? e.age : e.key; };
    // Here j covers the whole list, not just the entries after i, so swapping when list[i] is the
    // greater ends in descending order. Keys 10, 30 stay as they are for i = 0 and swap at i = 1,
    // j = 0, giving 30, 10.
    for (std::size_t i = 0; i < c; ++i)
      for (std::size_t j = 0; j < c; ++j) {
        // Every pair is compared, so the later of the two moves up when out of order.
        const bool swap = sort == 4 ? key(list[i]) < key(list[j]) : key(list[i]) > key(list[j]);
        if (swap) std::swap(list[i], list[j]);
      }
  }
  return list;
}

std::string AgentListLine(long agent, long group, bool career) {
  const auto& large = State().large;
  const PlayerBioRecord& b = large.AgentBios[agent];
  const Stats& s = large.AgentStats(agent, 1);
  std::string line = b.FullName.str().substr(0, 18) + "  " + NumText(b.Age);
  // Padding and then cutting fixes this part at 26 characters whatever the name and age, so the
  // flags and columns start at the same place on each line.
  line = PadRight(line, 26).substr(0, 26);
  std::string flags;
  if (b.HolderFlag == 1) flags += "H";
  if (b.SnapperFlag == 1) flags += "LS";
  if (b.CoverageFlag == 1) flags += kThirdUnitLetter;
  line += " " + PadRight(flags, 4).substr(0, 4);
  line += GroupColumns(b, s, group);
  if (SalaryShown()) line += std::string(career ? 2 : 3, ' ') + N(b.Salary, 6);
  return line;
}

std::string AgentListHeading(long group, bool career) {
  // Each heading sits over its column: the same widths as the lines.
  auto c = [](const char* text, std::size_t width) { return PadLeft(text, width); };
  // 26 characters and five blanks make 31, the same as name, blank and flags in AgentListLine.
  std::string h = PadRight("Name  Age", 26) + "     ";
  switch (group) {
    case 1:
      h += c("Att", 3) + c("Cmp%", 5) + c("Int%", 5) + c("TD%", 5) + c("Y/C", 5) + c("Sk%", 5) +
           c("Rate", 6) + " " + c("Fu", 2) + " Du";
      break;
    case 2:
      h += c("Att", 3) + c("Yds", 5) + c("Avg", 5) + c("Lg", 3) + c("TD", 3) + " " + c("Rec", 4) +
           c("Avg", 5) + "  RB  Fu Du";
      break;
    case 3:
    case 4:
      h +=
          c("Rec", 3) + c("Yds", 5) + c("Avg", 5) + c("Lg", 3) + c("TD", 3) + " " + c("Att", 4) + c("Avg", 5);
      if (group == 4) h += " RB";
      h += "  Fu Du";
      break;
    case 5:
    case 6:
    case 7:
      h += " " + c("RB", 3) + "  " + c("PB", 3) + "  " + c("Du", 3);
      break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      h += PadRight("Pos", 5) + c("Tot", 3) + c("RD", 3) + c("PD", 3) + c("PR", 3) + " " + c("Int", 3) +
           c("Sk", 3) + " " + c("Du", 3) + " ";
      break;
    case 14:
      h += PadRight("Pos", 5) + c("KR", 4) + c("Yds", 5) + c("Lg", 4) + c("TD", 2) + c("Avg", 6) + " " +
           c("Fu", 2);
      break;
    case 15:
      h += PadRight("Pos", 5) + c("PR", 4) + c("FC", 4) + c("Yds", 5) + c("Lg", 4) + c("TD", 2) +
           c("Avg", 6) + " " + c("Fu", 2);
      break;
    case 16:
      h += PadRight("Pos", 5) + c("FGA", 4) + c("FG%", 6) + c("Lg", 4) + c("XPA", 4) + c("XP%", 6);
      break;
    case 17:
      h += PadRight("Pos", 5) + c("Pnt", 4) + c("Bk", 2) + " " + c("Lg", 3) + c("Avg", 5) + " " + c("Net", 6);
      break;
    case 18:
      h += "Positions";
      break;
    default:
      break;
  }
  if (SalaryShown()) h += std::string(career ? 2 : 3, ' ') + c("Salary", 6);
  return h;
}

std::string AvailableText(long count, long group) {
  return std::to_string(count) + " " + AgentGroupName(group) + " available";
}

std::string AgentCodes(long agent) {
  const PlayerBioRecord& b = State().large.AgentBios[agent];
  std::string codes;
  for (const std::string& c :
       {Trim(b.OffPositionCode.str()), Trim(b.DefPositionCode.str()), Trim(b.SpecPositionCode.str())}) {
    if (c.empty()) continue;
    if (!codes.empty()) codes += " ";
    codes += c;
  }
  return codes;
}

std::string PickText(long team, long agent) {
  const auto& st = State();
  const std::string name = team >= 0 && team <= 192 ? Trim(st.tables.TeamNames[team]) : "";
  const std::string text =
      Trim(name + ": " + Trim(st.large.AgentBios[agent].ShortName.str()) + " " + AgentCodes(agent));
  return text.substr(0, 25);
}

// Reads from disk, not from the pool, so edits made only to the pool do not reach the row. The two
// statistics records go to places 1 and 2 and both analysis records to place 2, where
// PutPlayerOnTeam picks them up when it writes the block back.
void ReadAgentIntoRow(long agent, long row, long slot) {
  auto& slots = State().slots;
  RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
  const long first = 7 * agent - 6;
  agents.Read(first, slots.PlayerBio(row, slot));
  agents.Read(first + 1, slots.PlayerStats(row, slot, 1));
  agents.Read(first + 2, slots.PlayerStats(row, slot, 2));
  agents.Read(first + 3, slots.PlayerAnalysisA(row, slot, 2));
  agents.Read(first + 4, slots.PlayerAnalysisB(row, slot, 2));
  agents.Read(first + 5, slots.PlayerPhotoRec(row, slot));
  agents.Read(first + 6, slots.PlayerDepthRec(row, slot));
}

// Gives the agent a row in the team, saves the team, writes his block back as taken, and commits
// both as one change. DraftCurrentTeam must be set, and SavedTeamNumber must hold the selected
// team, because that number is selected again afterwards. A bad agent or team number returns
// kNoAgent before anything is touched.
PlaceResult PutPlayerOnTeam(long n, bool mark_pick_cell) {
  auto& st = State();
  auto& d = TheDraft();
  auto& large = st.large;
  auto& slots = st.slots;
  const long team = d.DraftCurrentTeam;
  if (n < 1 || n > std::min<long>(large.AgentCount, kMaxAgents) || team < 1 || team > 192)
    return PlaceResult::kNoAgent;

  LeagueChange change(LeagueSync::kLater);
  // When the drafting team is already selected, its loaded slot is used as it stands and nothing
  // is reloaded. Otherwise the team is loaded into slot 2, which replaces what that slot held.
  const bool same = team == st.sel.TeamNumber;
  long slot = st.sel.TeamSlot;
  if (same) {
    if (slot < 1 || slot > 2) slot = st.sel.TeamSlot = 1;
  } else {
    st.sel.TeamNumber = static_cast<Long>(team);
    slot = st.sel.TeamSlot = 2;
    LoadTeam();
  }
  auto restore = [&] {
    if (!same) {
      st.sel.TeamSlot = 1;
      st.sel.TeamNumber = d.SavedTeamNumber;
    }
  };
  // The lowest row not held by one of the team's players; a full team has none and the pick is
  // refused rather than overwrite a player.
  long row = 0;
  // A row within the roster is free when its TeamByte differs from the team's number. With a
  // roster of 53 and row 20 vacated, row 20 is taken; with no gap it is row 54. Only 75 held rows
  // leave row at 0.
  for (long r = 1; r <= 75 && row == 0; ++r)
    if (r > slots.RosterSize[slot] || slots.PlayerBio(r, slot).TeamByte != team) row = r;
  if (row == 0) {
    restore();
    return PlaceResult::kTeamFull;
  }

  PlayerBioRecord& agent = large.AgentBios[n];
  // This changes the pool's copy. The row is filled from disk below, so the same marks have to be
  // cleared there a second time.
  agent.TeamByte = static_cast<Byte>(team);
  for (long k = 1; k <= 7; ++k) agent.OffensePlatoonPositions[k] = agent.DefensePlatoonPositions[k] = 0;
  agent.KickReturnerMark = agent.PuntReturnerMark = agent.PunterMark = agent.KickerMark = 0;
  auto& rec = st.tables.DraftRec;
  if (mark_pick_cell && d.DraftRound >= 1 && d.DraftRound <= 50 && d.DraftPickNumber >= 1 &&
      d.DraftPickNumber <= 192)
    rec.DraftPickTeam(d.DraftRound, d.DraftPickNumber) = static_cast<Byte>(team);
  d.PlacedAgent = static_cast<Long>(n);

  // This overwrites the player's records in the row, so the team number and the cleared roles must
  // be set after it.
  ReadAgentIntoRow(n, row, slot);
  PlayerBioRecord& bio = slots.PlayerBio(row, slot);
  bio.TeamByte = static_cast<Byte>(team);
  for (long k = 1; k <= 3; ++k) slots.PlayerStats(row, slot, 2).DraftValues[k] = 0;
  bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
  bio.InactiveMark = 0;
  for (long k = 1; k <= 7; ++k) {
    bio.OffensePlatoonPositions[k] = bio.DefensePlatoonPositions[k] = 0;
    slots.OffensePlatoonFlags(row, slot, k) = 0;
    slots.DefensePlatoonFlags(row, slot, k) = 0;
  }
  bio.KickReturnerMark = bio.PuntReturnerMark = bio.PunterMark = bio.KickerMark = 0;
  bio.SnapperMark = bio.HolderMark = bio.CoverageMark = 0;
  // A reused row takes no role of the player who left it.
  for (auto* role : {&slots.SpecialSlot1, &slots.SpecialSlot2, &slots.SpecialSlot3, &slots.SpecialSlot4,
                     &slots.SpecialSlot5, &slots.SpecialSlot6})
    if ((*role)[slot] == row) (*role)[slot] = 0;
  for (long k = 0; k <= 3; ++k)
    if (slots.ReturnerSlots(slot, k) == row) slots.ReturnerSlots(slot, k) = 0;
  // A reused lower row is already counted in the roster.
  if (row > slots.RosterSize[slot]) slots.RosterSize[slot] = static_cast<Byte>(row);
  // The team's coach programs are rebuilt on its next load.
  if (!same) slots.CoachRec[slot].ProgramMarker = 0;
  // For a team that was already selected restore does nothing, so the slot is put back here in
  // case SaveTeam moves it.
  const long saved_slot = st.sel.TeamSlot;
  SaveTeam();
  st.sel.TeamSlot = static_cast<Long>(saved_slot);

  // The pool gets 0 while the block written below carries the team number. Neither is 255, so the
  // agent stays off the lists both now and after a reload.
  agent.TeamByte = 0;
  RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
  const long first = 7 * n - 6;
  agents.Write(first, bio);
  agents.Write(first + 1, slots.PlayerStats(row, slot, 1));
  agents.Write(first + 2, slots.PlayerStats(row, slot, 2));
  agents.Write(first + 3, slots.PlayerAnalysisA(row, slot, 2));
  agents.Write(first + 4, slots.PlayerAnalysisB(row, slot, 2));
  agents.Write(first + 5, slots.PlayerPhotoRec(row, slot));
  agents.Write(first + 6, slots.PlayerDepthRec(row, slot));
  // The selection is put back before the commit, so it is right again even when the commit fails.
  restore();
  if (!change.Commit()) return PlaceResult::kWriteFailed;
  return PlaceResult::kPlaced;
}

}  // namespace zentor
