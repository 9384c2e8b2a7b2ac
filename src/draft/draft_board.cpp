/*
 * Runs the league's draft on the tables in State() and the progress in TheDraft(). ContinueDraft
 * looks for the first open pick, returns to the view when a human team is on the clock, and for a
 * computer team chains FindFreeAgent and PlaceDraftPick before looking again. A pick touches the
 * roster, the draft state record, the pick's text and the taken file; PlaceDraftPick and
 * UndoDraftPick change these inside one LeagueChange so that they keep agreeing.
 * BuildDraftTeamList has to run before the order edits, because the random and the reversed order
 * count on DraftTeamCount.
 */
#include "draft/draft_board.h"

#include <algorithm>

#include "draft/draft_work.h"
#include "draft/general_manager.h"
#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// Picks in a round. It equals the highest team number, so a round has room for one pick by every
// team.
constexpr long kPicks = 192;

// Rounds follow each other in blocks of 192 records counted from 1: round 2, pick 5 is record 192
// + 5 = 197.
long TakenIndex(long round, long pick) {
  return kPicks * (round - 1) + pick;
}

long ReadTaken(long round, long pick) {
  RecordFile file(LeagueFile(kDraftTakenFile), 2);
  const auto bytes = file.ReadBytes(TakenIndex(round, pick));
  return bytes[0] | (bytes[1] << 8);
}

// The number is stored low byte first, as ReadTaken puts it together: agent 300 becomes 44 and 1,
// and 44 + 1 * 256 is 300 again.
void WriteTaken(long round, long pick, long agent) {
  RecordFile file(LeagueFile(kDraftTakenFile), 2);
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(agent & 0xff),
                                 static_cast<std::uint8_t>(agent >> 8)};
  file.WriteBytes(TakenIndex(round, pick), bytes);
}

// The state record and the one round's picks: all a pick changes of the draft files.
void SaveDraftRound(long round) {
  auto& t = State().tables;
  RecordFile(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength).Write(1, t.DraftRec);
  RecordFile(LeagueFile(kDraftPicksFile), kDraftPickRecordLength).Write(round, t.DraftPicks[round]);
}

// Guards the table and file indexes: a round or pick of 0, as in a draft not yet begun, must not
// reach them.
bool ValidPick(long round, long pick) {
  return round >= 1 && round <= 50 && pick >= 1 && pick <= kPicks;
}

}  // namespace

std::string RoundCompleteText(long round) {
  return "Round " + std::to_string(round) + " is complete.";
}

std::string PickLabelText(long round) {
  return "Round " + std::to_string(round);
}

std::string DraftTeamName(long team) {
  if (team < 1 || team > 192) return "";
  return Trim(State().tables.TeamNames[team]);
}

// Entry 0 of DraftTeamList stays unused, so a random number from 1 to DraftTeamCount can index it
// directly. Unnamed teams are left out and so never enter a random order.
void BuildDraftTeamList() {
  auto& d = TheDraft();
  std::vector<std::pair<std::string, long>> teams;
  for (long t = 1; t <= 192; ++t) {
    const std::string name = DraftTeamName(t);
    if (!name.empty()) teams.emplace_back(name, t);
  }
  ExchangeSort(teams, [](const auto& a, const auto& b) { return b.first < a.first; });
  d.DraftTeamList.clear();
  d.DraftTeamCount = static_cast<Long>(teams.size());
  for (std::size_t i = 0; i < teams.size(); ++i) d.DraftTeamList[static_cast<long>(i) + 1] = teams[i].second;
}

PlaceResult PlaceDraftPick(long agent, bool mark_made, bool store_text) {
  auto& st = State();
  auto& d = TheDraft();
  auto& rec = st.tables.DraftRec;
  const long round = d.DraftRound, pick = d.DraftPickNumber;
  const bool cell = ValidPick(round, pick);
  // Opened before the player moves, so that the roster and the draft files are committed or
  // dropped together.
  LeagueChange change(LeagueSync::kLater);
  // Without a valid cell the player can still be placed; only the marking of the pick is skipped.
  const PlaceResult result = PutPlayerOnTeam(agent, rec.DraftMode == 2 && cell);
  if (result != PlaceResult::kPlaced) {
    change.Abandon();
    return result;
  }
  if (cell && (mark_made || store_text)) {
    if (mark_made) rec.DraftPickMade(round, pick) = 1;
    if (store_text) st.tables.DraftPicks[round].DraftPickText[pick] = PickText(d.DraftCurrentTeam, agent);
    // Written for every pick that is marked or given a text, since UndoDraftPick finds the player
    // only through this number.
    WriteTaken(round, pick, agent);
    SaveDraftRound(round);
  }
  st.sel.TeamNumber = d.SavedTeamNumber;
  if (!change.Commit()) {
    // The files hold the league as before the pick; so must the pool and the board.
    if (cell) {
      rec.DraftPickMade(round, pick) = 0;
      st.tables.DraftPicks[round].DraftPickText[pick] = "";
    }
    // Makes the next user of the pool read it from the files again instead of trusting the copy in
    // memory.
    st.play.AgentsLoaded = "N";
    return PlaceResult::kWriteFailed;
  }
  return PlaceResult::kPlaced;
}

std::string PlaceFailureText(PlaceResult result) {
  switch (result) {
    case PlaceResult::kPlaced:
      return "";
    case PlaceResult::kNoAgent:
      return kNoPlayerSelectedText;
    case PlaceResult::kTeamFull:
      return kTeamFullText;
    case PlaceResult::kWriteFailed:
      return kPickNotSavedText;
  }
  return "";
}

// Each turn of the loop searches again from round 1, so a pick reopened by UndoDraftPick is served
// before later ones. The loop ends at a human team, a due pause, the end of the draft or a pick
// that cannot be placed.
void ContinueDraft(DraftBoardView& view) {
  auto& st = State();
  auto& d = TheDraft();
  auto& rec = st.tables.DraftRec;
  // The picks go to the journal unsynced; the files are made durable once the loop stops.
  struct SyncAtEnd {
    // A destructor does this because the function has many returns, and each must leave the files
    // synced.
    ~SyncAtEnd() { SyncLeagueFiles(); }
  } sync;
  bool pause = false;
  long pause_round = 0;
  // The stored round count is limited to the 50 rounds the tables hold; a count of 0 ends at once
  // with the draft complete.
  const long rounds = std::clamp<long>(rec.DraftRounds, 0, 50);
  for (;;) {
    // Zero means that no open pick was found; it also keeps the outer search loop running until a
    // team is set.
    d.DraftCurrentTeam = 0;
    st.net.SelectedRosterRow = 0;
    view.ClearPlayer();
    for (long r = 1; r <= rounds && d.DraftCurrentTeam == 0; ++r) {
      for (long p = 1; p <= kPicks; ++p) {
        if (rec.DraftPickTeam(r, p) == 0 || rec.DraftPickMade(r, p) != 0) continue;
        d.DraftCurrentTeam = rec.DraftPickTeam(r, p);
        d.DraftRound = static_cast<Long>(r);
        d.DraftPickNumber = static_cast<Long>(p);
        // The pause takes effect here, after the next team is known, so the screen already shows
        // who is on the clock. The flag is local, so the next call starts without a pause.
        if (rec.DraftPause == 1 && pause) {
          view.ShowRound(r);
          view.ShowTeam(DraftTeamName(d.DraftCurrentTeam));
          return;
        }
        // With round 3 just finished, pause_round is 3 and the loop stops when the next open pick
        // lies in round 4.
        if (rec.DraftPause == 2 && pause && r == pause_round + 1) {
          view.ShowRound(r);
          view.ShowTeam(DraftTeamName(d.DraftCurrentTeam));
          view.Message(RoundCompleteText(r - 1));
          st.net.SelectedRosterRow = 0;
          return;
        }
        break;
      }
    }
    view.ShowRound(d.DraftRound);
    if (d.DraftCurrentTeam == 0) {
      view.Message(kDraftCompleteText);
      view.RebuildList();
      return;
    }
    const long team = d.DraftCurrentTeam;
    view.ShowTeam(DraftTeamName(team));
    const long kind = rec.DraftGMKind[team];
    if (kind == 0) {
      if (!LoadAgents()) view.Message(kNoAgentsText);
      view.RebuildList();
      view.SetDraftEnabled(true);
      return;
    }
    // Only kind 1 is drafted for by the computer; any other value stops the loop without a
    // message.
    if (kind != 1) return;
    view.SetDraftEnabled(false);
    st.sel.TeamSlot = 1;
    FindFreeAgent();
    if (d.BestAgent == 0) {
      view.Message(kNoPlayerFoundText);
      return;
    }
    st.net.SelectedRosterRow = d.BestAgent;
    const PlaceResult placed = PlaceDraftPick(d.BestAgent, true, rec.DraftMode == 2);
    // Stopping is necessary: the pick is still open, so another turn would find the same team and
    // fail again.
    if (placed != PlaceResult::kPlaced) {
      view.Message(PlaceFailureText(placed) + " (" + DraftTeamName(team) + ")");
      return;
    }
    const long round = d.DraftRound;
    if (rec.DraftPause == 1) pause = true;
    if (rec.DraftPause == 2) {
      pause_round = round;
      pause = true;
      // The round counts as finished only if no later pick in it has a team. With teams on picks 1
      // to 8, pick 7 clears the pause and pick 8 keeps it.
      for (long p = d.DraftPickNumber + 1; p <= kPicks; ++p)
        if (rec.DraftPickTeam(round, p) > 0) pause = false;
    }
  }
}

std::string TeamPickLine(long round, long pick) {
  const auto& t = State().tables;
  std::string line = PadLeft(std::to_string(round), 2) + "-" + PadRight(std::to_string(pick), 2) + "  ";
  line += t.DraftRec.DraftPickMade(round, pick) != 0 ? t.DraftPicks[round].DraftPickText[pick].str() : " ";
  return line;
}

std::vector<std::string> TeamPicksReport(long team) {
  const auto& rec = State().tables.DraftRec;
  std::vector<std::string> lines = {DraftTeamName(team) + " Draft Picks", ""};
  const long rounds = std::clamp<long>(rec.DraftRounds, 0, 50);
  for (long r = 1; r <= rounds; ++r)
    for (long p = 1; p <= kPicks; ++p)
      if (rec.DraftPickTeam(r, p) == team) lines.push_back(TeamPickLine(r, p));
  return lines;
}

// Round 1 is left to the caller. In loop style with 8 teams, pick 3 becomes 8 + 1 - 3 = 6 in even
// rounds and stays 3 in odd ones. A reversed pick that falls below 1 is skipped by ValidPick.
void GiveTeamEveryRound(long team, long pick) {
  auto& st = State();
  auto& rec = st.tables.DraftRec;
  const long t = TheDraft().DraftTeamCount;
  const long rounds = std::clamp<long>(rec.DraftRounds, 0, 50);
  for (long r = 2; r <= rounds; ++r) {
    const long p = rec.DraftStyle == 1 && r % 2 == 0 ? t + 1 - pick : pick;
    if (!ValidPick(r, p) || rec.DraftPickMade(r, p) != 0) continue;
    rec.DraftPickTeam(r, p) = static_cast<Byte>(team);
  }
}

void ClearDraftOrder() {
  auto& t = State().tables;
  const long rounds = std::clamp<long>(t.DraftRec.DraftRounds, 0, 50);
  for (long r = 1; r <= rounds; ++r)
    for (long p = 1; p <= kPicks; ++p) {
      t.DraftRec.DraftPickTeam(r, p) = 0;
      t.DraftPicks[r].DraftPickText[p] = "";
    }
}

bool AnyDraftPickMade() {
  auto& st = State();
  const auto& rec = st.tables.DraftRec;
  const long rounds = std::clamp<long>(rec.DraftRounds, 0, 50);
  const long t = std::min<long>(TheDraft().DraftTeamCount, kPicks);
  for (long r = 1; r <= rounds; ++r)
    for (long p = 1; p <= t; ++p)
      if (rec.DraftPickMade(r, p) != 0) return true;
  return false;
}

void SetRandomDraftOrder() {
  auto& st = State();
  auto& d = TheDraft();
  auto& rec = st.tables.DraftRec;
  for (long r = 1; r <= 50; ++r)
    for (long p = 1; p <= kPicks; ++p) rec.DraftPickTeam(r, p) = 0;
  const long t = std::min<long>(d.DraftTeamCount, kPicks);
  // Indexed by team number, 1 to 192, hence one element more than there are teams.
  std::vector<bool> placed(193, false);
  for (long p = 1; p <= t; ++p) {
    long team = 0;
    // Draws again until a team comes up that has no place yet. This ends because the list holds t
    // different teams and fewer than t are placed at each draw.
    do team = d.DraftTeamList[RandomNumber(t)];
    while (placed[static_cast<std::size_t>(team)]);
    placed[static_cast<std::size_t>(team)] = true;
    rec.DraftPickTeam(1, p) = static_cast<Byte>(team);
    for (long r = 2; r <= 50; ++r)
      rec.DraftPickTeam(r, rec.DraftStyle == 1 && r % 2 == 0 ? t + 1 - p : p) = static_cast<Byte>(team);
  }
}

// Puts the player back in the pool and reopens the pick. If no agent is recorded or the pick has
// no team, only the mark and the text are cleared.
bool UndoDraftPick(long round, long pick) {
  auto& st = State();
  auto& rec = st.tables.DraftRec;
  if (!ValidPick(round, pick)) return false;
  LeagueChange change;
  const long team = rec.DraftPickTeam(round, pick);
  const long agent = ReadTaken(round, pick);
  if (agent > 0 && team > 0) {
    RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
    // An agent takes seven records and the first holds his bio: agent 1 is at record 1, agent 2 at
    // record 8.
    auto bio = agents.Read<PlayerBioRecord>(7 * agent - 6);
    // A player who has since left the drafting team is not touched; the pick is reopened all the
    // same.
    if (bio.TeamByte == team) {
      auto& slots = st.slots;
      const long saved_number = st.sel.TeamNumber, saved_slot = st.sel.TeamSlot;
      // If the team is already in a slot, that copy is edited; otherwise slot 2 is loaded with it
      // and the selection is put back afterwards.
      const bool same = team == saved_number && saved_slot >= 1 && saved_slot <= 2;
      if (!same) {
        st.sel.TeamNumber = static_cast<Long>(team);
        st.sel.TeamSlot = 2;
        LoadTeam();
      }
      const long slot = st.sel.TeamSlot;
      // The roster is searched from the end by team and full name, since the taken file holds the
      // agent's number and not his roster row.
      for (long r = slots.RosterSize[slot]; r >= 1; --r) {
        PlayerBioRecord& p = slots.PlayerBio(r, slot);
        if (p.TeamByte != team || !(p.FullName == bio.FullName)) continue;
        // His place empties; the last place leaves the roster.
        p.TeamByte = 0;
        for (long k = 1; k <= 7; ++k)
          slots.OffensePlatoonFlags(r, slot, k) = slots.DefensePlatoonFlags(r, slot, k) = 0;
        // Only the last row can shorten the roster. A row in the middle stays as an empty place,
        // so the other players keep their row numbers.
        if (r == slots.RosterSize[slot]) slots.RosterSize[slot] = static_cast<Byte>(r - 1);
        break;
      }
      SaveTeam();
      if (!same) {
        st.sel.TeamNumber = static_cast<Long>(saved_number);
        st.sel.TeamSlot = static_cast<Long>(saved_slot);
      }
      bio.TeamByte = 255;
      agents.Write(7 * agent - 6, bio);
      // The pool in memory gets the same mark, but only if it holds this agent.
      if (agent <= st.large.AgentCount) st.large.AgentBios[agent].TeamByte = 255;
    }
    // Zero stands for no agent, so undoing the same pick twice does not touch a roster again.
    WriteTaken(round, pick, 0);
  }
  rec.DraftPickMade(round, pick) = 0;
  st.tables.DraftPicks[round].DraftPickText[pick] = "";
  SaveDraftFiles();
  if (!change.Commit()) {
    st.play.AgentsLoaded = "N";
    // The mark and the text were already cleared in memory, so after a failed commit they are read
    // back from the files.
    LoadDraftFiles();
    return false;
  }
  return true;
}

}  // namespace zentor
