/*
 * Runs a career draft from the saved settings to the last pick. BuildOldDraftTeams must come
 * first, since its count bounds the order and the team lists; the settings functions load and save
 * the order, and PlaceInCareerOrder or RandomCareerDraftOrder changes it. CareerDraftPlayer makes
 * the picks: it settles the team and the agent, places him through PutPlayerOnTeam, records the
 * pick and moves on with AdvanceCareerDraft. They share the round, pick, order and manager kinds
 * in TheDraft().
 */
#include "draft/career_draft.h"

#include <algorithm>

#include "draft/agent_pool.h"
#include "draft/draft_board.h"
#include "draft/draft_work.h"
#include "draft/general_manager.h"
#include "model/arith.h"
#include "model/delimited_text.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

DraftWork& D() {
  return TheDraft();
}

long Teams() {
  return std::min<long>(D().OldDraftTeamCount, 192);
}

std::string Yn(const TextItem* item) {
  return item == nullptr ? "" : item->text;
}

}  // namespace

// Packs the numbers of the named teams together: if only teams 3 and 7 have names, entries 1 and 2
// hold 3 and 7 and the count is 2. Each team appears once, which RandomCareerDraftOrder depends
// on.
void BuildOldDraftTeams() {
  auto& d = D();
  d.OldDraftTeams.clear();
  long t = 0;
  for (long team = 1; team <= 192; ++team)
    if (!DraftTeamName(team).empty()) d.OldDraftTeams[++t] = static_cast<Long>(team);
  d.OldDraftTeamCount = static_cast<Long>(t);
}

void ReadCareerDraftSettings() {
  auto& d = D();
  const auto path = LeagueFile(kDraftSettingsFile);
  { RecordFile create(path, 1); }
  const auto bytes = ReadWholeFile(path, 1 << 20);
  d.DraftOrder.clear();
  d.OldDraftRound = d.OldDraftPick = d.OldDraftRounds = 1;
  d.OldDraftSpare = 0;
  if (bytes.size() >= 10) {
    const auto items = Flatten(
        ReadDelimitedLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    auto at = [&](std::size_t i) { return i < items.size() ? &items[i] : nullptr; };
    auto num = [&](std::size_t i, Long& out) {
      if (const TextItem* item = at(i)) ItemToLong(*item, out);
    };
    num(0, d.OldDraftRound);
    num(1, d.OldDraftPick);
    num(2, d.OldDraftRounds);
    num(3, d.OldDraftSpare);
    d.UseDraftOrder = Yn(at(4));
    d.PauseAfterRound = Yn(at(5));
    d.AnnounceComputerPicks = Yn(at(6));
    d.LoopDraft = Yn(at(7));
    // Twelve items come before the pairs of team and manager kind: four numbers, four settings and
    // four blanks. Position 1 is at items 12 and 13, position 2 at 14 and 15.
    std::size_t i = 12;
    for (long position = 1; position <= 192 && i < items.size(); ++position, i += 2) {
      Long team = 0, kind = 0;
      ItemToLong(items[i], team);
      if (team < 0 || team > 192) team = 0;
      d.DraftOrder[position] = team;
      if (i + 1 < items.size() && ItemToLong(items[i + 1], kind) && team > 0) d.OldDraftGMKind[team] = kind;
    }
  }
  if (d.PauseAfterRound != "N") d.PauseAfterRound = "Y";
  if (d.UseDraftOrder != "Y") d.UseDraftOrder = "N";
  if (d.OldDraftRound < 1) d.OldDraftRound = 1;
  if (d.OldDraftPick < 1) d.OldDraftPick = 1;
  if (d.OldDraftRounds < 1) d.OldDraftRounds = 1;
}

// The items must keep the order in which ReadCareerDraftSettings counts them, including the four
// blanks. All 192 positions are written; an empty one stores team 0, whose kind the reader
// ignores.
void WriteCareerDraftSettings() {
  const auto& d = D();
  std::string text =
      DelimitedLine().Number(d.OldDraftRound).Number(d.OldDraftPick).Number(d.OldDraftRounds).str();
  text += DelimitedLine().Number(d.OldDraftSpare).str();
  text += DelimitedLine()
              .Text(d.UseDraftOrder)
              .Text(d.PauseAfterRound)
              .Text(d.AnnounceComputerPicks)
              .Text(d.LoopDraft)
              .Text("")
              .Text("")
              .Text("")
              .Text("")
              .str();
  for (long i = 1; i <= 192; ++i) {
    text += DelimitedLine().Number(d.DraftOrder[i]).str();
    text += DelimitedLine().Number(d.OldDraftGMKind[d.DraftOrder[i]]).str();
  }
  WriteFileAtomically(LeagueFile(kDraftSettingsFile), text);
}

std::vector<std::string> CareerDraftOrderLines() {
  const auto& d = D();
  std::vector<std::string> lines;
  for (long p = 1; p <= Teams(); ++p) lines.push_back(Str(p) + " " + DraftTeamName(d.DraftOrder[p]));
  return lines;
}

std::vector<std::string> CareerGmLines() {
  const auto& d = D();
  std::vector<std::string> lines;
  for (long i = 1; i <= Teams(); ++i) {
    const long team = d.OldDraftTeams[i];
    lines.push_back(DraftTeamName(team) + (d.OldDraftGMKind[team] == 1 ? kComputerGmMark : kHumanGmMark));
  }
  return lines;
}

// Draws a team for each position and draws again when it is already used. This ends because there
// are as many distinct teams as positions; a repeated entry in OldDraftTeams would leave it
// looping.
void RandomCareerDraftOrder() {
  auto& d = D();
  d.DraftOrder.clear();
  const long t = Teams();
  std::vector<bool> used(193, false);
  for (long p = 1; p <= t; ++p) {
    long team = 0;
    do team = d.OldDraftTeams[RandomNumber(t)];
    while (used[static_cast<std::size_t>(team)]);
    used[static_cast<std::size_t>(team)] = true;
    d.DraftOrder[p] = static_cast<Long>(team);
  }
}

// A team holds one position at a time. Placing team 9 first in 5, 8, 9 clears its old place and
// overwrites 5, giving 9, 8, 0; the order is then incomplete until the gap is filled.
void PlaceInCareerOrder(long team, long position) {
  auto& d = D();
  if (position < 1 || position > Teams()) return;
  for (long p = 1; p <= Teams(); ++p)
    if (d.DraftOrder[p] == team) d.DraftOrder[p] = 0;
  d.DraftOrder[position] = static_cast<Long>(team);
}

bool CareerOrderComplete() {
  for (long p = 1; p <= Teams(); ++p)
    if (D().DraftOrder[p] == 0) return false;
  return true;
}

// With LoopDraft on, even rounds run backwards and the pick stays put when the round changes, so
// the team at the turn picks twice in a row. For four teams the picks run 1, 2, 3, 4, then 4, 3,
// 2, 1, then 1 again. Otherwise each round starts over at pick 1. The round can pass the last one;
// CareerDraftPlayer stops there.
void AdvanceCareerDraft() {
  auto& d = D();
  const long t = Teams();
  if (d.LoopDraft == "Y" && d.OldDraftRound % 2 == 0) {
    if (d.OldDraftPick <= 1)
      ++d.OldDraftRound;
    else
      --d.OldDraftPick;
  } else if (d.LoopDraft == "Y") {
    if (d.OldDraftPick >= t)
      ++d.OldDraftRound;
    else
      ++d.OldDraftPick;
  } else if (d.OldDraftPick >= t) {
    ++d.OldDraftRound;
    d.OldDraftPick = 1;
  } else {
    ++d.OldDraftPick;
  }
}

std::string CareerPickText() {
  return "Round " + std::to_string(D().OldDraftRound) + "  Pick " + std::to_string(D().OldDraftPick);
}

void AppendDraftListRecord(long agent) {
  const auto& st = State();
  const auto& d = TheDraft();
  const PlayerBioRecord& bio = st.large.AgentBios[agent];
  DraftListRecord rec;
  rec.Round = ClampByte(d.OldDraftRound);
  rec.Pick = ClampByte(d.OldDraftPick);
  rec.TeamName = DraftTeamName(d.DraftCurrentTeam);
  rec.FullName = bio.FullName.str();
  rec.OffPositionCode = bio.OffPositionCode.str();
  rec.DefPositionCode = bio.DefPositionCode.str();
  rec.SpecPositionCode = bio.SpecPositionCode.str();
  rec.TeamNumber = ClampByte(d.DraftCurrentTeam);
  RecordFile file(LeagueFile(kDraftListFile), kDraftListRecordLength);
  // The next record number: 240 bytes are three records of 80, so 240 / 80 + 1 = 4.
  const long n = RoundHalfEven(static_cast<double>(file.ByteLength()) / 80 + 1);
  file.Write(n, rec);
}

std::vector<std::string> CareerDraftListReport(bool all_teams, long team) {
  std::vector<std::string> lines;
  RecordFile file(LeagueFile(kDraftListFile), kDraftListRecordLength);
  const long count = Int(static_cast<double>(file.ByteLength()) / 80 + 0.5);
  auto two = [](long v) { return (v < 10 ? " " : "") + std::to_string(v); };
  for (long n = 1; n <= count; ++n) {
    const auto rec = file.Read<DraftListRecord>(n);
    if (!all_teams && rec.TeamNumber != team) continue;
    std::string line = two(rec.Round) + " " + two(rec.Pick) + " " + rec.TeamName.padded() + " " +
                       rec.FullName.padded() + " ";
    for (const auto* code : {&rec.OffPositionCode, &rec.DefPositionCode, &rec.SpecPositionCode})
      if (!code->empty()) line += code->str() + " ";
    lines.push_back(line);
  }
  return lines;
}

void DeleteDraftList() {
  const auto path = LeagueFile(kDraftListFile);
  { RecordFile create(path, kDraftListRecordLength); }
  JournalRemove(path);
}

// Each pass of the loop makes one pick. Without the order there is a single pass; with it, passes
// repeat while the next team has a computer manager, and the function returns when a human must
// choose. An early return leaves round and pick where the next call can resume.
void CareerDraftPlayer(CareerDraftView& view) {
  auto& st = State();
  auto& d = TheDraft();
  const bool by_order = d.UseDraftOrder == "Y";
  auto named = [&](long team) { return team >= 1 && team <= 192 && !DraftTeamName(team).empty(); };
  for (;;) {
    if (by_order && d.OldDraftRound == 1 && d.OldDraftPick == 1) d.DraftCurrentTeam = d.DraftOrder[1];
    if (!named(d.DraftCurrentTeam)) {
      view.Message(kNoTeamSelectedText, "Draft");
      return;
    }
    view.ShowActiveTeam();
    if (by_order) {
      if (d.OldDraftRound - 1 >= d.OldDraftRounds) {
        view.Message(kDraftOverText, "Draft");
        view.RebuildList();
        return;
      }
      d.DraftCurrentTeam = d.DraftOrder[std::clamp<long>(d.OldDraftPick, 1, 192)];
      if (!CareerOrderComplete()) {
        view.Message(kOrderIncompleteText, "Draft");
        return;
      }
      if (!named(d.DraftCurrentTeam)) {
        view.Message(kNoTeamSelectedText, "Draft");
        return;
      }
    }
    const long team = d.DraftCurrentTeam;
    if (by_order && d.OldDraftGMKind[team] == 1) {
      FindFreeAgent();
      d.PlacedAgent = d.BestAgent;
      if (d.AnnounceComputerPicks == "Y" && d.PlacedAgent > 0)
        view.Message(st.large.AgentBios[d.PlacedAgent].FullName.str() + " - " + DraftTeamName(team),
                     CareerPickText());
    } else if (!by_order) {
      // Kind 1 here also means that the question before placing is skipped, as only kind 0 asks.
      d.OldDraftGMKind[team] = 1;
      view.RefreshGmList();
    }
    // An agent already set in PlacedAgent wins over the highlighted one, and a computer team that
    // finds nobody falls back on the highlighted one too. Paths that give up after this clear
    // PlacedAgent, or the next call would take the same agent.
    if (d.PlacedAgent < 1) d.PlacedAgent = static_cast<Long>(view.HighlightedAgent());
    if (d.PlacedAgent < 1) {
      view.Message(kNoPlayerSelectedText, "Draft");
      return;
    }
    // The team's own file says whether it has room.
    {
      const long saved_number = st.sel.TeamNumber;
      st.sel.TeamNumber = static_cast<Long>(team);
      st.sel.TeamSlot = 2;
      LoadTeam();
      long players = 0;
      // Rows inside the roster can belong to players who left, so the TeamByte decides: 75 rows
      // with one vacated still leave room, and PutPlayerOnTeam will reuse that row.
      for (long p = 1; p <= st.slots.RosterSize[2]; ++p)
        if (st.slots.PlayerBio(p, 2).TeamByte == team) ++players;
      st.sel.TeamSlot = 1;
      st.sel.TeamNumber = static_cast<Long>(saved_number);
      if (players >= 75) {
        view.Message(kTeamFullText, "Draft");
        d.PlacedAgent = 0;
        return;
      }
    }
    const long agent = d.PlacedAgent;
    const std::string who = st.large.AgentBios[agent].FullName.str() + " " + AgentCodes(agent);
    if (d.OldDraftGMKind[team] == 0 &&
        !view.Ask("Draft " + who + " for the " + DraftTeamName(team) + "?", "Draft", true)) {
      d.PlacedAgent = 0;
      return;
    }
    view.ShowPicked(who);
    {
      // This outer change joins the placing and the list record, so that a pick is not saved
      // without its entry.
      LeagueChange change(LeagueSync::kLater);
      const PlaceResult placed = PutPlayerOnTeam(agent);
      if (placed != PlaceResult::kPlaced) {
        change.Abandon();
        d.PlacedAgent = 0;
        view.Message(PlaceFailureText(placed), "Draft");
        return;
      }
      if (by_order) AppendDraftListRecord(agent);
      if (!change.Commit()) {
        // The pool in memory already shows the agent as taken, so it is marked for reading again
        // from the file.
        st.play.AgentsLoaded = "N";
        d.PlacedAgent = 0;
        view.Message(kPickNotSavedText, "Draft");
        return;
      }
    }
    d.PlacedAgent = 0;
    d.DraftChanged = "Y";
    if (!by_order || d.OldDraftGMKind[team] == 0)
      view.RebuildList();
    else
      view.ComputerNote("The computer drafted " + who + ".");
    if (!by_order) return;

    const long old_round = d.OldDraftRound;
    AdvanceCareerDraft();
    d.DraftCurrentTeam = d.DraftOrder[std::clamp<long>(d.OldDraftPick, 1, 192)];
    view.ShowCurrent();
    view.Refresh();
    const bool computer_next = d.OldDraftGMKind[d.DraftCurrentTeam] == 1;
    if (d.OldDraftRound != old_round) {
      const long r = d.OldDraftRound;
      // Asks after every fifth round up to the fiftieth: r is the round about to start, so 6 asks
      // about rounds 1 to 5. The position has already moved on, so after a no the next call
      // resumes with round r.
      if (r >= 6 && r <= 51 && (r - 1) % 5 == 0 &&
          !view.Ask("Rounds 1 to " + std::to_string(r - 1) + " are complete. Continue the draft?", "Draft",
                    false))
        return;
      if (d.PauseAfterRound == "Y" &&
          view.Ask("Round " + std::to_string(r - 1) + " is complete. Pause the draft?", "Draft", false)) {
        view.RebuildList();
        return;
      }
      if (!computer_next) return;
    } else if (!computer_next) {
      return;
    }
  }
}

}  // namespace zentor
