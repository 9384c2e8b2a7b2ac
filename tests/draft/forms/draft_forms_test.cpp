// The draft screens on the fixture league with a pool of free agents: the board mid-draft, the
// order and general-manager screens, and the career tools' draft.
#include <gtest/gtest.h>

#include <string>

#include "draft/agent_pool.h"
#include "draft/career_draft.h"
#include "draft/draft_board.h"
#include "draft/draft_pool.h"
#include "draft/draft_work.h"
#include "draft/forms/draftform.h"
#include "draft/forms/fbdraft.h"
#include "draft/forms/fbdraftorder.h"
#include "league/forms/league_ui_test.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Counts a team's players from its file on disk, not from memory, so a pick or an undo shows here
// once it has been saved. Each player takes a block of 700 bytes with his bio in its first record:
// 7 * 1 - 6 = 1 for the first player, 7 * 2 - 6 = 8 for the second. The division drops a last
// block that is cut short.
long OnTeam(long team) {
  RecordFile file(PlayerFilePath(team), kPlayerRecordLength, false);
  long n = 0;
  for (long i = 1; i <= static_cast<long>(file.ByteLength() / 700); ++i)
    n += file.Read<PlayerBioRecord>(7 * i - 6).TeamByte == team;
  return n;
}

// A league whose draft is set up with no pick made: eight teams, two rounds, a human at pick 3 of
// round 1 and computer managers for the rest. The tests go on from there by changing the shared
// draft record.
class DraftFormsTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    draft_test::WriteAgents(draft_test::VariedPool(90));
    // Seeded before the order is drawn below, so that each run gives the same teams the same
    // picks.
    testing_random::Seed(21);
    LoadDraftFiles();
    auto& rec = State().tables.DraftRec;
    rec.DraftMode = 2;
    // Pause setting 3 lets the computer teams draft on until a human's turn; setting 1 stops after
    // a single pick.
    rec.DraftPause = 3;
    // Style 1 turns the order round in round 2: with eight teams, the team at pick p of round 1
    // has pick 9 - p of round 2.
    rec.DraftStyle = 1;
    rec.DraftRounds = 2;
    BuildDraftTeamList();
    SetRandomDraftOrder();
    for (long t : fixture::kFixtureTeams) rec.DraftGMKind[t] = 1;
    // Read after the draw, because the human is whichever team got pick 3. Two computer picks
    // therefore come before his first turn. Kind 0 means a human manager, kind 1 a computer one.
    human_ = rec.DraftPickTeam(1, 3);
    rec.DraftGMKind[human_] = 0;
    // Saved after the last change, so that the files and the record in memory agree when a screen
    // opens.
    SaveDraftFiles();
    State().sel.TeamNumber = 0;
    TheDraft().SavedTeamNumber = 0;
  }
  void TearDown() override {
    testing_random::Release();
    LeagueUiTest::TearDown();
  }
  long human_ = 0;
};

TEST_F(DraftFormsTest, BoardRunsTheComputerPicksAndTheHumanDrafts) {
  auto& f = TheForm<FBdraft>();
  f.Show();
  EXPECT_TRUE(f.DraftOption(2).Value());
  EXPECT_TRUE(f.PauseOption(3).Value());
  EXPECT_FALSE(f.DraftCommand.Enabled());
  EXPECT_TRUE(f.ContinueCommand.Enabled());
  EXPECT_EQ(f.DraftOptionList.ListCount(), 21);
  EXPECT_EQ(f.DraftOptionList.List(6), "Tackles");
  // Row 0 holds no agent, so a second row is needed before row 1 can be clicked below.
  ASSERT_GT(f.Grid.Rows(), 1);

  // The options set the draft state: manual mode frees the draft button and the team list.
  auto& rec = State().tables.DraftRec;
  tp::Click(f.PauseOption(1));
  EXPECT_EQ(rec.DraftPause, 1);
  tp::Click(f.PauseOption(3));
  tp::Click(f.DraftOption(1));
  EXPECT_EQ(rec.DraftMode, 1);
  EXPECT_TRUE(f.DraftCommand.Enabled());
  EXPECT_TRUE(f.TeamList.Enabled());
  tp::Click(f.DraftOption(2));
  EXPECT_FALSE(f.DraftCommand.Enabled());
  // Switching the draft mode back and forth must leave the pause setting as it was.
  EXPECT_EQ(rec.DraftPause, 3);

  // Picks 1 and 2 belong to computer teams and are made in this one click; the run stops with pick
  // 3 open and the draft button free for the human.
  tp::Click(f.ContinueCommand);
  EXPECT_EQ(rec.DraftPickMade(1, 1), 1);
  EXPECT_EQ(rec.DraftPickMade(1, 2), 1);
  EXPECT_EQ(rec.DraftPickMade(1, 3), 0);
  EXPECT_EQ(f.TeamLabel.Caption(), DraftTeamName(human_));
  EXPECT_EQ(f.PickLabel.Caption(), "Round 1");
  EXPECT_TRUE(f.DraftCommand.Enabled());

  // No player highlighted: the draft button says so.
  tp::AnswerMessage(MsgResult::Ok, kNoPlayerSelectedText);
  tp::Click(f.DraftCommand);

  // Counted just before the pick, so the check below sees this one player and no other change.
  const long before = OnTeam(human_);
  tp::ClickCell(f.Grid, 1, 0);
  const long agent = f.AgentOfRow(1);
  ASSERT_GT(agent, 0);
  const std::string name = Trim(State().large.AgentBios[agent].FullName.str());
  EXPECT_EQ(f.PlayerFrame.Caption(), name);
  EXPECT_EQ(f.PositionLabel.Caption(), AgentCodes(agent));
  platform::Screenshot(f, "middraft");

  // The human's pick is placed and the computer teams draft on until the human's next turn.
  tp::Click(f.DraftCommand);
  EXPECT_EQ(OnTeam(human_), before + 1);
  EXPECT_EQ(rec.DraftPickMade(1, 3), 1);
  // rfind with position 0 tests for a prefix. The first eight characters of the team name are
  // compared, whatever follows them in the pick's text.
  EXPECT_EQ(State().tables.DraftPicks[1].DraftPickText[3].str().rfind(DraftTeamName(human_).substr(0, 8), 0),
            0u);
  // The human's pick 3 of round 1 becomes pick 6 of round 2. The click therefore also ran computer
  // picks 4 to 8 and then 1 to 5, ten in all.
  EXPECT_EQ(TheDraft().DraftRound, 2);
  EXPECT_EQ(TheDraft().DraftCurrentTeam, human_);
  for (int r = 1; r < f.Grid.Rows(); ++r) EXPECT_NE(f.AgentOfRow(r), agent);

  // The team's picks as a report.
  tp::AnswerModal<STATREPORT>([&](STATREPORT& viewer) {
    // The answer has to be in place before the list is clicked, because the click opens the
    // viewer. The third line must be the pick made above, round 1, pick 3.
    const auto lines = ReadReportFile();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(0, 7), " 1-3   ");
    viewer.Hide();
  });
  // The list on screen counts from 0 and DraftTeamList from 1, hence i + 1.
  for (int i = 0; i < f.ViewDraftPicksList.ListCount(); ++i)
    if (TheDraft().DraftTeamList[i + 1] == human_) tp::ClickItem(f.ViewDraftPicksList, i);

  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
  // Read from the file and not from memory, to show that the progress was saved by the time the
  // board closed.
  RecordFile state(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength);
  EXPECT_EQ(state.Read<DraftStateRecord>(1).DraftPickMade(1, 3), 1);
}

// The pool is loaded while the board is open and emptied when it closes. The callback checks the
// first half, with no team on turn yet, and the lines after the call check the second.
TEST_F(DraftFormsTest, MainMenuOpensTheBoardAndErasesThePoolAfterwards) {
  tp::AnswerModal<FBdraft>([](FBdraft& f) {
    EXPECT_EQ(TheDraft().DraftCurrentTeam, 0);
    EXPECT_GT(State().large.AgentCount, 0);
    tp::Click(f.Command1);
  });
  ShowDraftFromMainMenu();
  EXPECT_EQ(State().play.AgentsLoaded, "N");
  EXPECT_EQ(State().large.AgentCount, 0);
}

TEST_F(DraftFormsTest, OrderScreenGivesPicksAndUndoesAMadePick) {
  auto& rec = State().tables.DraftRec;
  rec.DraftPause = 1;
  // ContinueDraft reports through a view. This one swallows the messages, so a pick can be made
  // without a board on screen.
  struct View : DraftBoardView {
    void Message(const std::string&) override {}
  } view;
  // The pool has to be in memory before the draft goes on, since the computer's pick is taken from
  // it.
  LoadAgents();
  ContinueDraft(view);
  SaveDraftFiles();
  const long first = rec.DraftPickTeam(1, 1);
  // Taken after the computer's pick, so the count includes the drafted player and the undo must
  // lower it by one.
  const long before = OnTeam(first);

  auto& f = TheForm<FBDRAFTORDER>();
  f.Show();
  // One heading row and eight picks, one heading column and two rounds: the row is the pick and
  // the column the round.
  ASSERT_EQ(f.Grid.Rows(), 9);
  ASSERT_EQ(f.Grid.Cols(), 3);
  // A star in front of the name marks a pick already made; the undo below must take it away again.
  EXPECT_EQ(f.Grid.TextMatrix(1, 1).substr(0, 2), "* ");
  EXPECT_EQ(f.Grid.TextMatrix(2, 1), DraftTeamName(rec.DraftPickTeam(1, 2)));
  platform::Screenshot(f);

  // Undo: the player leaves his team again.
  tp::AnswerMessage(MsgResult::Yes, "Undo");
  // The undo asks first and then reports the removal, so two answers are queued in that order
  // before the click.
  tp::AnswerMessage(MsgResult::Ok, "removed");
  tp::ClickCell(f.Grid, 1, 1);
  EXPECT_EQ(rec.DraftPickMade(1, 1), 0);
  EXPECT_EQ(OnTeam(first), before - 1);
  EXPECT_EQ(f.Grid.TextMatrix(1, 1), DraftTeamName(first));

  // A team given pick 2 of round 1 in every round: loop style puts it at pick 7 of round 2.
  tp::AnswerMessage(MsgResult::Ok, "Choose a team");
  // With no team chosen in the list the click changes nothing but brings up the message. Entry 0
  // of the list is then DraftTeamList[1].
  tp::ClickCell(f.Grid, 2, 1);
  tp::ClickItem(f.TeamList, 0);
  const long team = TheDraft().DraftTeamList[1];
  tp::AnswerMessage(MsgResult::Yes, "every round");
  tp::ClickCell(f.Grid, 2, 1);
  EXPECT_EQ(rec.DraftPickTeam(1, 2), team);
  EXPECT_EQ(rec.DraftPickTeam(2, 7), team);

  // With the only made pick undone, the order may be drawn at random again.
  tp::AnswerMessage(MsgResult::Yes, "random");
  tp::ChooseMenu(f.SetRandomDraftOrder);
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
  RecordFile state(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength);
  // The random draw may give any team pick 1, so the file is compared with memory and not with a
  // fixed team.
  EXPECT_EQ(state.Read<DraftStateRecord>(1).DraftPickTeam(1, 1), rec.DraftPickTeam(1, 1));
}

TEST_F(DraftFormsTest, GeneralManagerScreen) {
  auto& f = TheForm<FBDRAFTGENERALMANAGERS>();
  f.Show();
  const long first = TheDraft().DraftTeamList[1];
  EXPECT_EQ(f.TeamList.ListIndex(), 0);
  EXPECT_EQ(f.TeamLabel.Caption(), DraftTeamName(first));
  // Option 1 is the human and option 2 the computer, while the record stores 0 and 1. The first
  // team listed may or may not be the human one, hence the choice.
  EXPECT_TRUE(f.GMOption(first == human_ ? 1 : 2).Value());
  platform::Screenshot(f);
  tp::Click(f.GMOption(1));
  EXPECT_TRUE(f.GMOption(1).Value());
  EXPECT_EQ(State().tables.DraftRec.DraftGMKind[first], 0);
  // Covers the human's team and the one switched to human just above, so the saved record must
  // hold 1 for each fixture team.
  tp::ChooseMenu(f.AllComputerGeneralManagers);
  EXPECT_TRUE(f.GMOption(2).Value());
  tp::Click(f.Command1);
  RecordFile state(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength);
  const auto saved = state.Read<DraftStateRecord>(1);
  for (long t : fixture::kFixtureTeams) EXPECT_EQ(saved.DraftGMKind[t], 1) << t;
}

// The career tools keep their own order, round and manager kinds in the draft work area, apart
// from the draft record that the other screens use.
TEST_F(DraftFormsTest, CareerToolsDraftRunsItsOwnOrder) {
  auto& d = TheDraft();
  BuildOldDraftTeams();
  // DraftOrder counts from 1 and the fixture's team array from 0.
  for (long i = 1; i <= 8; ++i) d.DraftOrder[i] = static_cast<Long>(fixture::kFixtureTeams[i - 1]);
  for (long t : fixture::kFixtureTeams) d.OldDraftGMKind[t] = 1;
  // One round of eight computer teams, so a single click can run the whole draft.
  d.OldDraftRound = d.OldDraftPick = d.OldDraftRounds = 1;
  d.UseDraftOrder = "Y";
  d.PauseAfterRound = "N";
  d.LoopDraft = "Y";
  WriteCareerDraftSettings();

  auto& f = TheForm<DRAFTFORM>();
  f.Show();
  EXPECT_EQ(f.Check1.Value(), 1);
  EXPECT_EQ(f.LOOPDRAFTCHECK.Value(), 1);
  EXPECT_EQ(f.draftorderlist.ListCount(), 8);
  EXPECT_EQ(f.GMLIST.List(0), DraftTeamName(1) + kComputerGmMark);
  EXPECT_GT(f.PLAYERLIST.ListCount(), 0);
  EXPECT_EQ(f.ACTIVELABEL.Caption(), DraftTeamName(1));
  platform::Screenshot(f);

  // The order cannot change once the draft is under way.
  tp::AnswerMessage(MsgResult::Ok, "draft is over");
  tp::Click(f.DRAFTCommand);
  // The round number has gone past the single round there is, which marks the draft as over; the
  // report has one line for each of the eight picks.
  EXPECT_EQ(d.OldDraftRound, 2);
  EXPECT_EQ(CareerDraftListReport(true, 0).size(), 8u);
  tp::AnswerMessage(MsgResult::Ok, "cannot change");
  tp::DoubleClickItem(f.draftorderlist, 0);

  tp::AnswerModal<STATREPORT>([](STATREPORT& viewer) {
    EXPECT_EQ(State().play.ReportKind, "DRAFTLIST");
    EXPECT_EQ(ReadReportFile().size(), 8u);
    viewer.Hide();
  });
  tp::Click(f.Check5);
  tp::Click(f.VIEWDRAFT);
  platform::Screenshot(f, "drafted");

  tp::Click(f.Command6);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(State().play.AgentsLoaded, "N");
  // The settings file keeps the progress.
  d = DraftWork{};
  // The work area was wiped just before, so the round and order checked below can come from the
  // settings file alone.
  BuildOldDraftTeams();
  ReadCareerDraftSettings();
  EXPECT_EQ(d.OldDraftRound, 2);
  EXPECT_EQ(d.DraftOrder[8], 20);
}

}  // namespace
}  // namespace zentor
