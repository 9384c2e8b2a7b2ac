/*
 * These tests run the draft board on a fixture league with 120 agents and a recording view in
 * place of the window. ContinueDraft picks for computer teams until it meets a pause, a human
 * team, a full team or the end, and tells the view why it stopped. Each pick has to agree in three
 * places: the draft record in memory, the agents file and the team's own file. The tests compare
 * these after drafting, refusal and undo, then check the orders, list texts and loading that the
 * board relies on.
 */
#include "draft/draft_board.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "draft/agent_pool.h"
#include "draft/draft_pool.h"
#include "draft/draft_work.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Keeps what the board tells its window, so a test can see why the loop stopped.
struct RecordingView : DraftBoardView {
  std::vector<std::string> messages;
  long rebuilds = 0;
  bool draft_enabled = false;
  void Message(const std::string& text) override { messages.push_back(text); }
  void RebuildList() override { ++rebuilds; }
  void SetDraftEnabled(bool on) override { draft_enabled = on; }
};

// Players of team `team` in its file.
std::vector<PlayerBioRecord> TeamFile(long team) {
  RecordFile file(PlayerFilePath(team), kPlayerRecordLength, false);
  std::vector<PlayerBioRecord> out;
  // A player takes 700 bytes in seven records. The division drops an incomplete last player, and
  // record 7i-6 is the first of player i.
  const long n = static_cast<long>(file.ByteLength() / 700);
  for (long i = 1; i <= n; ++i) out.push_back(file.Read<PlayerBioRecord>(7 * i - 6));
  return out;
}

class DraftBoardTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    LoadPreferences();
    LoadLeagueRules();
    LoadTeamList();
    LoadDraftFiles();
    draft_test::WriteAgents(draft_test::VariedPool(120));
    testing_random::Seed(11);
    auto& rec = State().tables.DraftRec;
    rec.DraftMode = 2;
    // As the tests below use it, 1 pauses after each pick and 2 after each round, while 3 runs on
    // until something else stops the draft.
    rec.DraftPause = 3;
    rec.DraftStyle = 1;
    rec.DraftRounds = 3;
    // The random order is drawn from the team list, so the list has to be built first.
    BuildDraftTeamList();
    SetRandomDraftOrder();
    for (long t : fixture::kFixtureTeams) rec.DraftGMKind[t] = 1;
    // Counted before any pick, so that later tests can measure what the draft added.
    for (long t : fixture::kFixtureTeams) before_[t] = Count(t);
    ASSERT_TRUE(LoadAgents());
  }
  void TearDown() override {
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
  static long Count(long team) {
    long n = 0;
    // Counts only players whose own record names the team, so it can differ from the number of
    // players in the file.
    for (const auto& b : TeamFile(team)) n += b.TeamByte == team;
    return n;
  }
  std::map<long, long> before_;
  RecordingView view_;
};

TEST_F(DraftBoardTest, ComputerDraftOfTheWholeLeague) {
  ContinueDraft(view_);
  ASSERT_EQ(view_.messages, std::vector<std::string>{kDraftCompleteText});
  auto& st = State();
  const auto& rec = st.tables.DraftRec;
  RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
  std::set<std::string> drafted;
  std::map<long, long> picks;
  for (long r = 1; r <= 3; ++r)
    for (long p = 1; p <= 8; ++p) {
      const long team = rec.DraftPickTeam(r, p);
      SCOPED_TRACE("round " + std::to_string(r) + " pick " + std::to_string(p));
      EXPECT_EQ(rec.DraftPickMade(r, p), 1);
      const std::string text = st.tables.DraftPicks[r].DraftPickText[p].str();
      // Searching backwards from position 0 tests for a prefix: the text of a pick opens with up
      // to ten characters of the team's name.
      EXPECT_EQ(text.rfind(DraftTeamName(team).substr(0, 10), 0), 0u) << text;
      ++picks[team];
    }
  // Every drafted agent's file copy names his team, and that team's file holds him once.
  long taken = 0;
  for (long n = 1; n <= 120; ++n) {
    const auto bio = agents.Read<PlayerBioRecord>(7 * n - 6);
    // 255 marks an agent who is still free.
    if (bio.TeamByte == 255) continue;
    ++taken;
    EXPECT_TRUE(drafted.insert(bio.FullName.str()).second) << "drafted twice: " << bio.FullName.str();
    long on_team = 0;
    for (const auto& b : TeamFile(bio.TeamByte))
      on_team += b.TeamByte == bio.TeamByte && b.FullName == bio.FullName;
    EXPECT_EQ(on_team, 1) << bio.FullName.str();
  }
  // Three rounds of eight teams take 24 of the 120 agents, which leaves the 96 expected in the
  // pool list.
  EXPECT_EQ(taken, 24);
  const struct {
    const char* check;
    bool ok;
  } checks[] = {
      {"eight teams picked three times",
       picks.size() == 8 && std::all_of(picks.begin(), picks.end(), [](auto& kv) { return kv.second == 3; })},
      {"every team three players more",
       std::all_of(before_.begin(), before_.end(),
                   [](auto& kv) { return Count(kv.first) == kv.second + 3; })},
      {"no team beyond 75",
       std::all_of(before_.begin(), before_.end(), [](auto& kv) { return TeamFile(kv.first).size() <= 75; })},
      {"the pool lists 96 agents", BuildAgentList(21, 1).size() == 96},
      {"the draft files were saved",
       [] {
         // Read from disk rather than memory: the last pick must have been saved too.
         RecordFile f(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength);
         return f.Read<DraftStateRecord>(1).DraftPickMade(3, 8) == 1;
       }()},
      {"no journal left", !fs::exists(LeagueFile("LEAGUE.JNL"))},
  };
  for (const auto& c : checks) EXPECT_TRUE(c.ok) << c.check;
}

TEST_F(DraftBoardTest, PausesAndHumanTeams) {
  auto& rec = State().tables.DraftRec;
  // After each pick: one computer pick, then the next team waits on the clock.
  rec.DraftPause = 1;
  ContinueDraft(view_);
  EXPECT_TRUE(view_.messages.empty());
  EXPECT_EQ(TheDraft().DraftPickNumber, 2);
  EXPECT_EQ(rec.DraftPickMade(1, 1), 1);
  EXPECT_EQ(rec.DraftPickMade(1, 2), 0);

  // A human team on the clock stops the loop with the draft button enabled.
  rec.DraftPause = 3;
  // Kind 0 hands the team to a human. Pick 1 is already made, so the loop fills picks 2 and 3 and
  // stops at 4.
  rec.DraftGMKind[rec.DraftPickTeam(1, 4)] = 0;
  ContinueDraft(view_);
  EXPECT_TRUE(view_.draft_enabled);
  EXPECT_EQ(TheDraft().DraftPickNumber, 4);
  EXPECT_EQ(TheDraft().DraftCurrentTeam, rec.DraftPickTeam(1, 4));

  // The human drafts; after each round the loop stops at the next round with a message.
  rec.DraftGMKind[rec.DraftPickTeam(1, 4)] = 1;
  rec.DraftPause = 2;
  ContinueDraft(view_);
  EXPECT_EQ(view_.messages, std::vector<std::string>{RoundCompleteText(1)});
  EXPECT_EQ(TheDraft().DraftRound, 2);
  EXPECT_EQ(TheDraft().DraftPickNumber, 1);
}

TEST_F(DraftBoardTest, AnOrderWithoutTeamsEndsAtOnce) {
  // With no team at any pick there is nothing to wait for, so the loop must end instead of
  // searching on.
  ClearDraftOrder();
  ContinueDraft(view_);
  EXPECT_EQ(view_.messages, std::vector<std::string>{kDraftCompleteText});
}

TEST_F(DraftBoardTest, AFullTeamIsRefusedAndItsPickStaysOpen) {
  auto& st = State();
  // The team on the clock first is the one to fill, so that the very first pick is refused.
  const long team = st.tables.DraftRec.DraftPickTeam(1, 1);
  // Fill the team's file to 75 players.
  st.sel.TeamNumber = static_cast<Long>(team);
  st.sel.TeamSlot = 1;
  LoadTeam();
  const long have = st.slots.RosterSize[1];
  for (long p = have + 1; p <= 75; ++p) {
    st.slots.PlayerBio(p, 1) = st.slots.PlayerBio(1, 1);
    // Distinct names keep the copies of player 1 from looking like the same man.
    st.slots.PlayerBio(p, 1).FullName = "Extra" + std::to_string(p) + ", Ed";
  }
  st.slots.RosterSize[1] = 75;
  SaveTeam();
  st.sel.TeamNumber = 0;
  // Comparing the whole file byte for byte shows that a refused pick marks no agent as taken.
  const auto agents_before = ReadWholeFile(LeagueFile(kAgentsFile));
  ContinueDraft(view_);
  ASSERT_EQ(view_.messages.size(), 1u);
  EXPECT_EQ(view_.messages[0].rfind(kTeamFullText, 0), 0u);
  EXPECT_EQ(st.tables.DraftRec.DraftPickMade(1, 1), 0);
  EXPECT_EQ(TeamFile(team).size(), 75u);
  EXPECT_EQ(ReadWholeFile(LeagueFile(kAgentsFile)), agents_before);
}

TEST_F(DraftBoardTest, UndoTakesThePlayerOffHisTeam) {
  auto& rec = State().tables.DraftRec;
  rec.DraftPause = 1;
  ContinueDraft(view_);
  const long team = rec.DraftPickTeam(1, 1);
  ASSERT_EQ(Count(team), before_[team] + 1);
  ASSERT_TRUE(UndoDraftPick(1, 1));
  EXPECT_EQ(rec.DraftPickMade(1, 1), 0);
  EXPECT_EQ(State().tables.DraftPicks[1].DraftPickText[1].str(), "");
  EXPECT_EQ(Count(team), before_[team]);
  // The file has to shrink as well: a player merely marked as gone would satisfy Count but still
  // take up a place.
  EXPECT_EQ(static_cast<long>(TeamFile(team).size()), before_[team]);
  EXPECT_EQ(BuildAgentList(21, 1).size(), 120u);
  RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength);
  long available = 0;
  for (long n = 1; n <= 120; ++n) available += agents.Read<PlayerBioRecord>(7 * n - 6).TeamByte == 255;
  EXPECT_EQ(available, 120);
  // The reopened pick is on the clock again.
  view_.messages.clear();
  // As a human team it stops the loop at the reopened pick, where a computer team would fill it
  // again at once.
  rec.DraftGMKind[team] = 0;
  ContinueDraft(view_);
  EXPECT_EQ(TheDraft().DraftCurrentTeam, team);
  EXPECT_EQ(TheDraft().DraftPickNumber, 1);
}

TEST_F(DraftBoardTest, PickLinesAndOrders) {
  auto& rec = State().tables.DraftRec;
  // An open pick shows a single blank after the two.
  EXPECT_EQ(TeamPickLine(12, 7), "12-7    ");
  rec.DraftPickMade(1, 123) = 1;
  State().tables.DraftPicks[1].DraftPickText[123] = "Team: Smith QB";
  EXPECT_EQ(TeamPickLine(1, 123), " 1-123  Team: Smith QB");

  // Twelve teams, loop style: pick 3 of round 1 is pick 10 in even rounds.
  TheDraft().DraftTeamCount = 12;
  rec.DraftRounds = 5;
  rec.DraftStyle = 1;
  // In even rounds the pick is mirrored as teams + 1 - pick, here 12 + 1 - 3 = 10.
  GiveTeamEveryRound(9, 3);
  EXPECT_EQ(rec.DraftPickTeam(2, 10), 9);
  EXPECT_EQ(rec.DraftPickTeam(3, 3), 9);
  EXPECT_EQ(rec.DraftPickTeam(4, 10), 9);
  EXPECT_EQ(rec.DraftPickTeam(5, 3), 9);

  // One team: pick 1 of every round.
  TheDraft().DraftTeamCount = 1;
  TheDraft().DraftTeamList[1] = 4;
  SetRandomDraftOrder();
  // DraftRounds is still 5, yet the order is filled for all 50 rounds, so raising the number of
  // rounds later finds teams there.
  for (long r = 1; r <= 50; ++r) EXPECT_EQ(rec.DraftPickTeam(r, 1), 4) << r;
}

TEST_F(DraftBoardTest, AgentListsBySortAndGroup) {
  // The first argument picks the position group and the second the sort: 1 by name, 2 by falling
  // key, 4 by rising age. Group 21 takes in every agent.
  const auto by_name = BuildAgentList(1, 1);
  ASSERT_FALSE(by_name.empty());
  for (std::size_t i = 1; i < by_name.size(); ++i) EXPECT_LE(by_name[i - 1].name, by_name[i].name);
  const auto by_value = BuildAgentList(1, 2);
  for (std::size_t i = 1; i < by_value.size(); ++i) EXPECT_GE(by_value[i - 1].key, by_value[i].key);
  const auto by_age = BuildAgentList(21, 4);
  for (std::size_t i = 1; i < by_age.size(); ++i) EXPECT_LE(by_age[i - 1].age, by_age[i].age);
  // "OL" agents are centers, guards and tackles alike; "DL" ends and tackles.
  const auto has = [](const std::vector<AgentListEntry>& list, long agent) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.agent == agent; });
  };
  for (long g : {5, 6, 7}) EXPECT_TRUE(has(BuildAgentList(g, 2), 8)) << g;
  for (long g : {8, 9}) EXPECT_TRUE(has(BuildAgentList(g, 2), 11)) << g;
  // Agent 9 is a plain DE, whom group 8 leaves out, whereas agent 11 with the general code DL
  // appears in both groups.
  EXPECT_FALSE(has(BuildAgentList(8, 2), 9));
  EXPECT_EQ(AvailableText(3, 7), "3 Tackles available");
  // Headings are as wide as the lines under them.
  for (long g : {1, 2, 3, 4, 5, 8, 14, 15, 16, 17}) {
    const auto list = BuildAgentList(g, 2);
    ASSERT_FALSE(list.empty()) << g;
    // Both texts are built for the same group, since the columns change with the position.
    EXPECT_EQ(AgentListHeading(g, false).size(), AgentListLine(list[0].agent, g, false).size()) << g;
  }
  EXPECT_EQ(AgentListLine(1, 1, false).substr(0, 26), "Agent1, Al  22            ");
}

// Runs without the fixture class, so it resets the league state and makes and removes its own
// folder.
TEST(AgentsLoad, APartlyWrittenLastAgentCountsFromATenth) {
  ResetLeagueState();
  const auto folder = fixture::TempFolder("agents_partial");
  fixture::UseFolder(folder);
  auto pool = draft_test::VariedPool(2);
  // Loading also tidies the records: this code must come back as OL, and the salary below as 0.
  pool[0].bio.OffPositionCode = "LINE";
  pool[0].bio.Salary = 40000;
  draft_test::WriteAgents(pool);
  // 780 bytes: the second agent's first 80 bytes count him (Int(1.11 + 0.9) = 2).
  fs::resize_file(LeagueFile(kAgentsFile), 780);
  EXPECT_TRUE(LoadAgents());
  EXPECT_EQ(State().large.AgentCount, 2);
  EXPECT_EQ(State().large.AgentBios[2].FullName.str(), "Agent2, Al");
  // One byte of a second agent is not yet an agent.
  fs::resize_file(LeagueFile(kAgentsFile), 701);
  // 701 / 700 + 0.9 is about 1.9, which is cut to 1.
  EXPECT_TRUE(LoadAgents());
  EXPECT_EQ(State().large.AgentCount, 1);
  EXPECT_EQ(State().large.AgentBios[1].OffPositionCode.str(), "OL");
  EXPECT_EQ(State().large.AgentBios[1].Salary, 0);
  fs::remove(LeagueFile(kAgentsFile));
  // A missing file makes the load fail and must also clear the count of 1 left by the load before.
  EXPECT_FALSE(LoadAgents());
  EXPECT_EQ(State().large.AgentCount, 0);
  fs::remove_all(folder);
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
