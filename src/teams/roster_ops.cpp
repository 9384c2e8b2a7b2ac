/*
 * Works on one of the two team slots held in State() and carries some of the results to the league
 * files. Releasing a player copies his seven records to the free-agent file and only then takes
 * him out of his lineups. Releasing a whole team and resetting statistics wrap their file writes
 * in a LeagueChange, which is abandoned when a write fails. The erasing, injury, salary and
 * payroll functions alter the slot in memory and do no saving of their own, while the reports only
 * read it and build text lines.
 */
#include "teams/roster_ops.h"

#include <algorithm>
#include <memory>

#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/misc_tallies.h"
#include "model/record_file.h"
#include "model/salary_value.h"
#include "model/team_files.h"
#include "model/team_records.h"
#include "teams/roster_state.h"

namespace zentor {

namespace {

constexpr long kPlatoons = 7;
// Records per player in a player file, so player i starts at record (i - 1) * 7 + 1.
constexpr long kBlockRecords = 7;
// In thousands, as Salary is, so 32,000,000.
constexpr long kMostSalary = 32000;

// The bio as it goes to the free agents: released, with no lineup place and no kicking or
// returning role.
PlayerBioRecord ReleasedBio(PlayerBioRecord bio) {
  // `bio` is a copy, so the caller's record stays as it was until the result is assigned to it.
  // 255 marks a released player, apart from the 0 that ErasePlayer gives a vacant place.
  bio.TeamByte = 255;
  bio.OffensePlatoonPositions.clear();
  bio.DefensePlatoonPositions.clear();
  bio.KickoffKickerMark = 0;
  bio.KickReturnerMark = 0;
  bio.PuntReturnerMark = 0;
  bio.PunterMark = 0;
  bio.KickerMark = 0;
  return bio;
}

// Writes the player's block as records first..first+6 of the agents file, in the order of a
// team's player file.
bool WriteAgentBlock(RecordFile& file, long first, long slot, long p) {
  const auto& slots = State().slots;
  bool ok = file.Write(first, ReleasedBio(slots.PlayerBio(p, slot)));
  // Each Write stands before `&& ok`, so the later records are still tried after a failure, yet
  // one failure is enough to return false.
  ok = file.Write(first + 1, slots.PlayerStats(p, slot, 1)) && ok;
  ok = file.Write(first + 2, slots.PlayerStats(p, slot, 2)) && ok;
  ok = file.Write(first + 3, slots.PlayerAnalysisA(p, slot, 2)) && ok;
  ok = file.Write(first + 4, slots.PlayerAnalysisB(p, slot, 2)) && ok;
  ok = file.Write(first + 5, slots.PlayerPhotoRec(p, slot)) && ok;
  ok = file.Write(first + 6, slots.PlayerDepthRec(p, slot)) && ok;
  return ok;
}

bool ValidSlot(long slot) {
  return slot >= 1 && slot <= 2;
}

// Caps the size without storing it back, unlike ComputePayroll. A size of 0 leaves the callers'
// loops empty.
long RosterEnd(long slot) {
  return std::min<long>(State().slots.RosterSize[slot], kMaxRosterPlayers);
}

// Text placed from a 1-based column, the line padded with blanks up to it.
void PutAt(std::string& line, std::size_t column, const std::string& text) {
  // Once padded, the line has at least column - 1 characters, so the subtraction below cannot
  // wrap. Text already there is overwritten: on a 25-character name, 10 characters put at column
  // 22 replace the last 4 and the line grows to 31.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  line.replace(column - 1, std::min(text.size(), line.size() - (column - 1)), text);
}

}  // namespace

RosterScreenState& RosterShared() {
  // Built on the first call and shared by all callers through the reference.
  static RosterScreenState state;
  return state;
}

void ResetRosterShared() {
  // Assigns into the same object, so references already handed out stay valid and see the zeros.
  RosterShared() = RosterScreenState{};
}

bool RosterInGameMode() {
  return State().play.FormMode.rfind("GAME", 0) == 0;
}

long RosterTeam() {
  const auto& s = State();
  const long slot = s.sel.TeamSlot;
  // An invalid slot falls through to TeamNumber even in game mode, which keeps SlotTeam from being
  // indexed outside 1..2.
  if (RosterInGameMode() && ValidSlot(slot)) return s.sel.SlotTeam[slot];
  return s.sel.TeamNumber;
}

long CountTeamPlayers(long slot, long team) {
  if (!ValidSlot(slot)) return 0;
  long n = 0;
  // Goes through all 75 places whatever RosterSize says. The test on `team` keeps vacant places,
  // whose TeamByte is 0, from counting as team 0.
  for (long p = 1; p <= kMaxRosterPlayers; ++p)
    if (team > 0 && State().slots.PlayerBio(p, slot).TeamByte == team) ++n;
  return n;
}

void ClearPlayerPlaces(long slot, long p) {
  if (!ValidSlot(slot) || p < 1 || p > kMaxRosterPlayers) return;
  auto& slots = State().slots;
  PlayerBioRecord& bio = slots.PlayerBio(p, slot);
  for (long k = 1; k <= kPlatoons; ++k) {
    const long off = slots.OffensePlatoonFlags(p, slot, k);
    // The flag gives the place to look at, and the lineup has the last word. If the player's flag
    // says place 4 but place 4 now holds player 12, player 12 stays. The range test guards the
    // index, since 0 means no place.
    if (off >= 1 && off <= 11 && slots.OffenseLineups(slot, off, k) == p)
      slots.OffenseLineups(slot, off, k) = 0;
    const long def = slots.DefensePlatoonFlags(p, slot, k);
    if (def >= 1 && def <= 11 && slots.DefenseLineups(slot, def, k) == p)
      slots.DefenseLineups(slot, def, k) = 0;
    // Cleared only after both lineups were looked up through them.
    slots.OffensePlatoonFlags(p, slot, k) = 0;
    slots.DefensePlatoonFlags(p, slot, k) = 0;
  }
  bio = ReleasedBio(bio);
}

bool AppendPlayerToAgents(long slot, long p) {
  if (!ValidSlot(slot) || p < 1 || p > kMaxRosterPlayers) return false;
  RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength);
  if (!file.ok()) return false;
  // A last record written only in part (the 90-byte analysis, the 95-byte depth record)
  // still takes its whole place.
  const long n = Int(static_cast<double>(file.ByteLength()) / kPlayerRecordLength + 0.9);
  // With 100-byte records, 690 bytes give 6.9 + 0.9 = 7.8, so n is 7 and the block starts at
  // record 8. A full 700 bytes give 7.9 and the same start.
  return WriteAgentBlock(file, n + 1, slot, p);
}

bool ReleasePlayer(long slot, long p) {
  // The file first: when it cannot take him, the player stays where he was.
  if (!AppendPlayerToAgents(slot, p)) return false;
  ClearPlayerPlaces(slot, p);
  State().play.AgentsLoaded = "N";
  return true;
}

long ReleaseAllPlayers(long slot, long team) {
  if (!ValidSlot(slot)) return -1;
  auto& s = State();
  const long end = RosterEnd(slot);
  long released = 0;
  // What the slot held, for a change that does not land.
  const auto kept = std::make_unique<TeamSlots>(s.slots);
  {
    // The agents and the emptied team land together.
    LeagueChange change;
    RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength);
    bool ok = file.ok();
    for (long p = 1; ok && p <= end; ++p) {
      // Only players of the team: a vacant or already released place is nobody to release.
      if (team < 1 || s.slots.PlayerBio(p, slot).TeamByte != team) continue;
      // The count is taken anew for each player, so a block starts behind the one written before
      // it.
      ok = WriteAgentBlock(file, file.RecordCount() + 1, slot, p);
      ++released;
    }
    if (!ok) {
      // Up to here the slot in memory was only read, so it needs no restoring.
      change.Abandon();
      return -1;
    }
    // A separate pass, so that no player loses his places before all blocks are written.
    for (long p = 1; p <= end; ++p) {
      if (team >= 1 && s.slots.PlayerBio(p, slot).TeamByte == team) ClearPlayerPlaces(slot, p);
    }
    SaveTeam();
    if (!change.Commit()) {
      // The players were already cleared in memory, so the copy taken at the start brings them
      // back.
      s.slots = *kept;
      return -1;
    }
  }
  LoadTeam();
  // Set after the reload, so the zero stands whatever LoadTeam left there.
  s.slots.RosterSize[slot] = 0;
  s.play.AgentsLoaded = "N";
  return released;
}

void ErasePlayer(long slot, long p) {
  if (!ValidSlot(slot) || p < 1 || p > kMaxRosterPlayers) return;
  auto& slots = State().slots;
  PlayerBioRecord& bio = slots.PlayerBio(p, slot);
  // With TeamByte 0 he no longer matches any team in the counts and reports. Bio fields not named
  // here, such as Salary, keep their values.
  bio.TeamByte = 0;
  bio.FullName = "";
  bio.ShortName = "";
  bio.OffPositionCode = "";
  bio.DefPositionCode = "";
  bio.SpecPositionCode = "";
  slots.PlayerStats(p, slot, 1) = PlayerStatsRecord{};
  slots.PlayerStats(p, slot, 2) = PlayerStatsRecord{};
}

void EraseLineups(long slot) {
  if (!ValidSlot(slot)) return;
  auto& s = State();
  auto& slots = s.slots;
  const bool in_game = s.game.GameInProgress == "Y";
  for (long p = 1; p <= RosterEnd(slot); ++p) {
    for (long k = 1; k <= kPlatoons; ++k) {
      slots.OffensePlatoonFlags(p, slot, k) = 0;
      slots.DefensePlatoonFlags(p, slot, k) = 0;
    }
    // During a game the marks in the players' records stay; the platoon flags and the slot's own
    // arrays below are emptied either way.
    if (!in_game) {
      PlayerBioRecord& bio = slots.PlayerBio(p, slot);
      bio.KickoffKickerMark = 0;
      bio.SnapperMark = 0;
      bio.HolderMark = 0;
      bio.CoverageMark = 0;
      bio.KickReturnerMark = 0;
      bio.PuntReturnerMark = 0;
      bio.PunterMark = 0;
      bio.KickerMark = 0;
    }
  }
  for (long k = 1; k <= kPlatoons; ++k) {
    for (long j = 1; j <= 11; ++j) {
      slots.OffenseLineups(slot, j, k) = 0;
      slots.DefenseLineups(slot, j, k) = 0;
    }
  }
  slots.SpecialSlot1[slot] = slots.SpecialSlot2[slot] = slots.SpecialSlot3[slot] = 0;
  slots.SpecialSlot4[slot] = slots.SpecialSlot5[slot] = slots.SpecialSlot6[slot] = 0;
  for (long r = 1; r <= 3; ++r) slots.ReturnerSlots(slot, r) = 0;
  for (long r = 1; r <= 2; ++r) slots.SpecialPlayers(slot, r) = 0;
}

std::vector<std::string> InjuryReportLines(long slot, long team) {
  std::vector<std::string> lines;
  if (!ValidSlot(slot)) return lines;
  const auto& slots = State().slots;
  lines.push_back(Trim(slots.TeamRec[slot].City.str()) + " Injury Report");
  lines.emplace_back();
  // Remembers the size after the heading, so that a list without injured players can be told at
  // the end.
  const std::size_t before = lines.size();
  for (long p = 1; p <= kMaxRosterPlayers; ++p) {
    const PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (team < 1 || bio.TeamByte != team || bio.InjuryGames == 0) continue;
    std::string line = Trim(bio.FullName.str());
    PutAt(line, 22, " " + NumText(bio.InjuryGames) + " game(s)");
    lines.push_back(line);
  }
  if (lines.size() == before) lines.emplace_back("No players are injured.");
  return lines;
}

std::vector<std::string> SalaryReportLines(long slot, long team) {
  std::vector<std::string> lines;
  if (!ValidSlot(slot)) return lines;
  const auto& slots = State().slots;
  std::vector<long> players;
  for (long p = 1; p <= RosterEnd(slot); ++p)
    if (team >= 1 && slots.PlayerBio(p, slot).TeamByte == team) players.push_back(p);
  // Highest salary first; players with equal pay keep their roster order.
  std::stable_sort(players.begin(), players.end(), [&](long a, long b) {
    return slots.PlayerBio(a, slot).Salary > slots.PlayerBio(b, slot).Salary;
  });
  lines.push_back(Trim(slots.TeamRec[slot].City.str()) + " Salaries");
  lines.emplace_back();
  const long n = static_cast<long>(players.size());
  // Rounds up to whole rows: 7 players give 2.33 + 0.99 = 3.32, so 3 rows, and 6 give 2.99, so 2.
  const long rows = Int(static_cast<double>(n) / 3 + 0.99);
  long total = 0;
  auto salary_text = [](long thousands, std::string_view mask) {
    // Salaries are in thousands, so the zeros are added as text: 1250 becomes " 1,250,000".
    return PadLeft(FormatMask(static_cast<double>(thousands), mask), 6) + ",000";
  };
  for (long i = 1; i <= rows; ++i) {
    std::string line;
    const std::size_t starts[3] = {1, 31, 63};
    const std::size_t amounts[3] = {18, 46, 78};
    for (int c = 0; c < 3; ++c) {
      // The order runs down the columns. With 7 players in 3 rows, row 1 shows players 1, 4 and 7,
      // and row 2 shows 2 and 5 and stops at 8.
      const long at = i + c * rows;
      if (at > n) break;
      const PlayerBioRecord& bio = slots.PlayerBio(players[static_cast<std::size_t>(at - 1)], slot);
      // Unpaid players are listed in the first column only. Leaving them out elsewhere does not
      // change the total.
      if (c > 0 && bio.Salary == 0) break;
      PutAt(line, starts[c], " " + Trim(bio.ShortName.str()));
      PutAt(line, amounts[c], salary_text(bio.Salary, "#,##0"));
      total += bio.Salary;
    }
    lines.push_back(line);
  }
  lines.emplace_back();
  std::string sum = "Total Payroll";
  PutAt(sum, 18, salary_text(total, "#,###,##0"));
  lines.push_back(sum);
  return lines;
}

bool ResetTeamStatistics() {
  auto& s = State();
  const long team = s.sel.TeamNumber;
  if (team < 1 || !ValidSlot(s.sel.TeamSlot)) return false;
  LeagueChange change;
  // Saved first, so that changes held only in memory survive the reload at the end.
  SaveTeam();
  bool ok = true;
  {
    RecordFile players(PlayerFilePath(team), kPlayerRecordLength);
    // The last record of a file may be short of its 100 bytes.
    const long count = Int(static_cast<double>(players.ByteLength()) / (kBlockRecords * 100.0) + 0.5);
    // Record 3 of a block is statistics set 2, as in WriteAgentBlock: record 3 for player 1,
    // record 10 for player 2. Set 1 in the record before it is not touched.
    for (long i = 1; i <= count && ok; ++i)
      ok = players.Write((i - 1) * kBlockRecords + 3, PlayerStatsRecord{});
  }
  {
    RecordFile misc_file(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength);
    // Read, changed and written back whole, so the fields that are not cleared keep their values.
    auto misc = misc_file.Read<TeamMiscRecord>(team);
    ClearSeasonTallies(misc);
    ok = ok && misc_file.Write(team, misc);
  }
  {
    RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
    auto rec = teams.Read<TeamRecord>(team);
    rec.Wins = rec.Losses = rec.Ties = 0;
    rec.SeasonTotals.clear();
    ok = ok && teams.Write(team, rec);
  }
  if (!ok) {
    change.Abandon();
    return false;
  }
  if (!change.Commit()) return false;
  // Only now does the slot in memory show the blanked statistics.
  LoadTeam();
  return true;
}

void WeekOff(long slot) {
  if (!ValidSlot(slot)) return;
  auto& slots = State().slots;
  for (long p = 1; p <= RosterEnd(slot); ++p) {
    Byte& games = slots.PlayerBio(p, slot).InjuryGames;
    // The test keeps a healthy player at 0 instead of counting below it.
    if (games > 0) --games;
  }
}

void ResetSalaries(long slot) {
  if (!ValidSlot(slot)) return;
  auto& sel = State().sel;
  // ComputePlayerSalary has no parameters and finds its player through TeamSlot and LoopIndex, so
  // both are borrowed for the loop and put back afterwards.
  const long saved_slot = sel.TeamSlot, saved_player = sel.LoopIndex;
  sel.TeamSlot = slot;
  for (long p = 1; p <= RosterEnd(slot); ++p) {
    sel.LoopIndex = p;
    ComputePlayerSalary();
  }
  sel.TeamSlot = saved_slot;
  sel.LoopIndex = saved_player;
}

Payroll ComputePayroll(long slot, long team) {
  Payroll pay;
  if (!ValidSlot(slot)) return pay;
  auto& slots = State().slots;
  if (slots.RosterSize[slot] > kMaxRosterPlayers) slots.RosterSize[slot] = kMaxRosterPlayers;
  for (long p = 1; p <= slots.RosterSize[slot]; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    // Repairs every player in the roster range, also those of another team. Salaries of 500, 40000
    // and 700 on the team count as 3 players and a sum of 1200.
    if (bio.Salary < 0 || bio.Salary > kMostSalary) bio.Salary = 0;
    if (team >= 1 && bio.TeamByte == team) {
      ++pay.players;
      pay.salaries += bio.Salary;
    }
  }
  return pay;
}

}  // namespace zentor
