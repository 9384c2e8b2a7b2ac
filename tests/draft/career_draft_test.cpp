/*
 * These tests drive the career draft without a window: a scripted view answers its questions and
 * keeps its messages. Setup writes a fixture league and 60 agents, loads both, and sets an
 * eight-team, two-round draft in the shared draft work. CareerDraftPlayer then makes picks from
 * that state, and the tests compare the round and pick reached, the list file and the team files.
 * The loads come before the draft settings, which the tests change further.
 */
#include "draft/career_draft.h"

#include <gtest/gtest.h>

#include "draft/agent_pool.h"
#include "draft/draft_board.h"
#include "draft/draft_pool.h"
#include "draft/draft_work.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// Stands in for the user. Messages and questions share one list, in the order shown, so a test can
// compare the whole conversation.
struct ScriptedView : CareerDraftView {
  std::vector<std::string> said;
  std::vector<bool> answers;
  long highlighted = 0;
  void Message(const std::string& text, const std::string&) override { said.push_back(text); }
  bool Ask(const std::string& text, const std::string&, bool) override {
    said.push_back("? " + text);
    // With no answers left the reply is no, so an unexpected question declines the pick.
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  long HighlightedAgent() override { return highlighted; }
};

class CareerDraftTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    LoadPreferences();
    LoadLeagueRules();
    LoadTeamList();
    // The agents must be on disk before LoadAgents, and the fixed seed comes first so that a run
    // can be repeated. TearDown releases the generator again for later tests.
    draft_test::WriteAgents(draft_test::VariedPool(60));
    testing_random::Seed(5);
    ASSERT_TRUE(LoadAgents());
    BuildOldDraftTeams();
    auto& d = TheDraft();
    for (long i = 1; i <= 8; ++i) d.DraftOrder[i] = static_cast<Long>(fixture::kFixtureTeams[i - 1]);
    d.OldDraftRound = d.OldDraftPick = 1;
    d.OldDraftRounds = 2;
    d.UseDraftOrder = "Y";
    d.PauseAfterRound = "N";
    d.LoopDraft = "Y";
  }
  void TearDown() override {
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
};

TEST_F(CareerDraftTest, LoopDraftOrderOfPositions) {
  auto& d = TheDraft();
  // Ten teams in loop style: odd rounds count up and even rounds count down. The turn keeps the
  // pick number, so round 1 pick 10 is followed by round 2 pick 10, and round 2 pick 1 by round 3
  // pick 1.
  d.OldDraftTeamCount = 10;
  d.OldDraftRound = 1;
  d.OldDraftPick = 10;
  std::vector<std::pair<long, long>> seen;
  for (int i = 0; i < 12; ++i) {
    AdvanceCareerDraft();
    seen.emplace_back(d.OldDraftRound, d.OldDraftPick);
  }
  const std::vector<std::pair<long, long>> want = {{2, 10}, {2, 9}, {2, 8}, {2, 7}, {2, 6}, {2, 5},
                                                   {2, 4},  {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}};
  EXPECT_EQ(seen, want);
  // The loop above ended in round 3. Without loop style, pick 10 of that round leads to pick 1 of
  // round 4.
  d.LoopDraft = "N";
  d.OldDraftPick = 10;
  AdvanceCareerDraft();
  EXPECT_EQ(d.OldDraftRound, 4);
  EXPECT_EQ(d.OldDraftPick, 1);
}

TEST_F(CareerDraftTest, ComputerDraftWritesTheListAndStopsWhenTheRoundsAreUsed) {
  auto& d = TheDraft();
  // Kind 1 lets the computer pick for a team, so one call runs the draft to its end without a
  // question.
  for (long t : fixture::kFixtureTeams) d.OldDraftGMKind[t] = 1;
  ScriptedView view;
  CareerDraftPlayer(view);
  EXPECT_EQ(view.said, std::vector<std::string>{kDraftOverText});
  EXPECT_EQ(d.OldDraftRound, 3);
  const auto lines = CareerDraftListReport(true, 0);
  ASSERT_EQ(lines.size(), 16u);
  // Golden text of the first and last lines: round, pick, team, name and codes.
  RecordFile list(LeagueFile(kDraftListFile), kDraftListRecordLength);
  const auto first = list.Read<DraftListRecord>(1);
  EXPECT_EQ(lines[0], " 1  1 " + first.TeamName.padded() + " " + first.FullName.padded() + " " +
                          (first.OffPositionCode.empty() ? "" : first.OffPositionCode.str() + " ") +
                          (first.DefPositionCode.empty() ? "" : first.DefPositionCode.str() + " ") +
                          (first.SpecPositionCode.empty() ? "" : first.SpecPositionCode.str() + " "));
  EXPECT_EQ(lines[8].substr(0, 6), " 2  8 ");
  EXPECT_EQ(lines[15].substr(0, 6), " 2  1 ");
  EXPECT_EQ(first.TeamNumber, 1);
  // Passing false and a team number limits the report to that team, which picked once in each
  // round.
  EXPECT_EQ(CareerDraftListReport(false, 1).size(), 2u);
}

TEST_F(CareerDraftTest, GoldenListLines) {
  auto& d = TheDraft();
  d.DraftCurrentTeam = 17;
  d.OldDraftRound = 3;
  d.OldDraftPick = 12;
  auto& bio = State().large.AgentBios[1];
  bio.FullName = "Smith, Jo";
  bio.OffPositionCode = "QB";
  bio.DefPositionCode = "";
  bio.SpecPositionCode = "K-P";
  AppendDraftListRecord(1);
  d.OldDraftRound = 10;
  d.OldDraftPick = 2;
  AppendDraftListRecord(1);
  // The list holds team names at exactly 15 characters, so a short name is padded and a long one
  // cut.
  const std::string team = PadRight(DraftTeamName(17), 15).substr(0, 15);
  EXPECT_EQ(CareerDraftListReport(true, 0),
            (std::vector<std::string>{" 3 12 " + team + " Smith, Jo            QB K-P ",
                                      "10  2 " + team + " Smith, Jo            QB K-P "}));
}

TEST_F(CareerDraftTest, HumanTeamsAskAndFullTeamsAreRefused) {
  auto& d = TheDraft();
  ScriptedView view;
  view.highlighted = 3;
  // Refusing the question must leave the pick where it was.
  view.answers = {false};
  CareerDraftPlayer(view);
  ASSERT_EQ(view.said.size(), 1u);
  EXPECT_EQ(view.said[0].substr(0, 8), "? Draft ");
  EXPECT_EQ(d.OldDraftPick, 1);

  // 75 players on file: refused; 74: drafted.
  auto& st = State();
  // LoadTeam and SaveTeam work on the team and slot selected here. The number goes back to 0
  // before the draft runs, so the pick must find its team by itself.
  st.sel.TeamNumber = 1;
  st.sel.TeamSlot = 1;
  LoadTeam();
  for (long p = st.slots.RosterSize[1] + 1; p <= 75; ++p) st.slots.PlayerBio(p, 1) = st.slots.PlayerBio(1, 1);
  st.slots.RosterSize[1] = 75;
  SaveTeam();
  st.sel.TeamNumber = 0;
  view.said.clear();
  CareerDraftPlayer(view);
  EXPECT_EQ(view.said, std::vector<std::string>{kTeamFullText});

  st.sel.TeamNumber = 1;
  LoadTeam();
  // Shrinking the roster by one leaves room for exactly one pick, which brings the file back to 75
  // players of 700 bytes.
  st.slots.RosterSize[1] = 74;
  SaveTeam();
  st.sel.TeamNumber = 0;
  view.said.clear();
  view.answers = {true};
  CareerDraftPlayer(view);
  EXPECT_EQ(view.said.size(), 1u);
  EXPECT_EQ(d.OldDraftPick, 2);
  RecordFile file(PlayerFilePath(1), kPlayerRecordLength);
  EXPECT_EQ(file.ByteLength(), 75u * 700);
}

TEST_F(CareerDraftTest, SettingsRoundTripAndAnEmptyOrder) {
  auto& d = TheDraft();
  d.OldDraftGMKind[2] = 1;
  d.OldDraftRound = 2;
  d.OldDraftPick = 5;
  d.OldDraftRounds = 7;
  WriteCareerDraftSettings();
  // Wiping the work area proves that the values below come from the file. The team list is rebuilt
  // before the settings are read, the order a real start needs too.
  d = DraftWork{};
  BuildOldDraftTeams();
  ReadCareerDraftSettings();
  EXPECT_EQ(d.OldDraftRound, 2);
  EXPECT_EQ(d.OldDraftPick, 5);
  EXPECT_EQ(d.OldDraftRounds, 7);
  EXPECT_EQ(d.DraftOrder[2], 2);
  EXPECT_EQ(d.OldDraftGMKind[2], 1);
  EXPECT_EQ(d.LoopDraft, "Y");
  EXPECT_EQ(d.UseDraftOrder, "Y");

  // An empty order must read back as zeros in all 192 places, not keep what was in memory.
  d.DraftOrder.clear();
  WriteCareerDraftSettings();
  ReadCareerDraftSettings();
  for (long i = 1; i <= 192; ++i) EXPECT_EQ(d.DraftOrder[i], 0);
  // Place 2 of the order names no team now, so the draft must report the gap instead of picking.
  d.OldDraftRound = 1;
  d.OldDraftPick = 2;
  d.DraftCurrentTeam = 1;
  ScriptedView view;
  CareerDraftPlayer(view);
  EXPECT_EQ(view.said, std::vector<std::string>{kOrderIncompleteText});
}

}  // namespace
}  // namespace zentor
