/*
 * Drives the playoff screen from empty seed lists to a champion, comparing the bracket in
 * State().tables.PlayoffData with the one record of the playoffs file. Seeds 1 to 8 belong to one
 * conference and 9 to 16 to the other; games 1 to 8 are the first round, 9 to 12 the second, 13
 * and 14 the conference finals and 15 the final. Seeds are chosen in order, the pairings button
 * turns them into games, and a game's button leads through the game preferences to a result whose
 * winner moves on. The screen hides itself for a game, so it has to be opened again before the
 * next one.
 */
#include "league/forms/playoffs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay.h"
#include "game/forms/game_setup_form.h"
#include "league/forms/league_ui_test.h"
#include "league/playoffs.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class PlayoffsScreenTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    // A fixed seed makes the played games come out the same on each run. The checks still hold for
    // whichever team wins.
    testing_random::Seed(1515);
  }
  void TearDown() override {
    testing_random::Release();
    LeagueUiTest::TearDown();
  }

  // As the main menu's Playoffs item opens the screen.
  FBPLAYOFFS& Open() {
    // The main menu is bypassed, so the state it would set is set here. The bracket is loaded
    // before Show, so that the screen comes up on what is stored.
    auto& s = State();
    s.game.GameKind = "E";
    s.tables.PlayoffGame = "Y";
    s.game.GameInProgress = "Y";
    s.game.SavingGame = "N";
    LoadPlayoffs();
    auto& form = platform::TheForm<FBPLAYOFFS>();
    form.Show();
    return form;
  }
  // Finds the team by its name in the list, since rows do not follow team numbers. This overload
  // hides the base class's Choose for the main menu, and a missing name is recorded as a failure
  // without ending the test.
  static void Choose(FBPLAYOFFS& form, int seed, long team) {
    platform::ComboBox& list = form.TeamList(seed);
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == State().tables.TeamNames[team]) {
        tp::ClickItem(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no team " << team << " in seed list " << seed;
  }
  static PlayoffRecord OnFile() {
    return RecordFile(LeagueFile(kPlayoffsFile), kPlayoffRecordLength).Read<PlayoffRecord>(1);
  }
  // Season records straight into the team file, as a played season leaves them.
  static void SetRecord(long team, long wins, long losses, long ties) {
    RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength);
    // The record is read first so that its other fields survive the write. The file is changed and
    // not the memory, because the standings are worked out from the file.
    TeamRecord r = teams.Read<TeamRecord>(team);
    r.Wins = static_cast<Byte>(wins);
    r.Losses = static_cast<Byte>(losses);
    r.Ties = static_cast<Byte>(ties);
    teams.Write(team, r);
  }
};

TEST_F(PlayoffsScreenTest, OpensWithEmptySeedsAndDisabledGames) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Zentor Playoffs");
  ASSERT_EQ(form.TeamList(1).ListCount(), 9);  // the empty entry and the eight teams
  EXPECT_EQ(form.TeamList(1).List(0), "");
  EXPECT_EQ(form.TeamList(16).ListIndex(), -1);
  for (int g = 1; g <= 15; ++g) {
    EXPECT_FALSE(form.GameCommand(g).Enabled()) << g;
    EXPECT_EQ(form.GameCommand(g).Caption(), "(to be decided)");
  }
  EXPECT_EQ(form.UpdateCheck.Value(), 0);
}

TEST_F(PlayoffsScreenTest, ASeedWaitsForTheOneBeforeItAndPairingsWaitForBothFirstSeeds) {
  auto& form = Open();
  tp::AnswerMessage(MsgResult::Ok, "Choose seed 2 before seed 3.");
  Choose(form, 3, 1);
  // The refused choice is taken back on both sides: the list shows no selection and the seed stays
  // 0, which stands for an unfilled seed.
  EXPECT_EQ(form.TeamList(3).ListIndex(), -1);
  EXPECT_EQ(State().tables.PlayoffData.PlayoffSeeds[3], 0);

  Choose(form, 1, 1);
  EXPECT_EQ(OnFile().PlayoffSeeds[1], 1);  // a seed is saved at once
  tp::AnswerMessage(MsgResult::Ok, "Each conference needs its first seed");
  tp::Click(form.PairingsCommand);
  // Seed 9 is the other conference's first seed. Giving it team 1 again is accepted here and
  // refused only when the pairings are asked for.
  Choose(form, 9, 1);
  tp::AnswerMessage(MsgResult::Ok, "A team is seeded twice");
  tp::Click(form.PairingsCommand);
  EXPECT_EQ(tp::Shown().back().title, "Playoffs");

  // One seed a conference: both go straight to the final.
  Choose(form, 9, 17);
  tp::Click(form.PairingsCommand);
  // With a single seed in each conference the earlier rounds are skipped, and seed 1 is at home to
  // seed 9.
  EXPECT_EQ(State().tables.PlayoffData.PlayoffHomeTeam[15], 1);
  EXPECT_EQ(State().tables.PlayoffData.PlayoffVisitorTeam[15], 17);
  EXPECT_TRUE(form.GameCommand(15).Enabled());
  // The visitor comes first, and each name is cut to nine characters.
  EXPECT_EQ(form.GameCommand(15).Caption(),
            State().tables.TeamNames[17].substr(0, 9) + " @ " + State().tables.TeamNames[1].substr(0, 9));
}

TEST_F(PlayoffsScreenTest, ABracketSeededFromTheStandingsIsPlayedToAChampion) {
  // Division 1 ends 3 (6-1), then 1 and 4 level at 5-2, then 2; division 2 ends 18 (4-3),
  // then 17 and 20 level at 3-3-1, then 19. Level teams keep the order the standings' exchange
  // sort leaves them in: 1 before 4, 17 before 20.
  SetRecord(1, 5, 2, 0);
  SetRecord(2, 1, 6, 0);
  SetRecord(3, 6, 1, 0);
  SetRecord(4, 5, 2, 0);
  SetRecord(17, 3, 3, 1);
  SetRecord(18, 4, 3, 0);
  SetRecord(19, 2, 5, 0);
  SetRecord(20, 3, 3, 1);
  const std::vector<DivisionStandings> standings = DisplayAutoplayStandings();
  std::vector<long> first, second;
  for (const StandingsRow& row : standings[0].rows) first.push_back(row.team);
  for (const StandingsRow& row : standings[1].rows) second.push_back(row.team);
  ASSERT_EQ(first, (std::vector<long>{3, 1, 4, 2}));
  ASSERT_EQ(second, (std::vector<long>{18, 17, 20, 19}));

  auto& form = Open();
  for (int i = 0; i < 4; ++i) {
    // Going upwards matters, since a seed is refused until the one before it is filled. The two
    // conferences use seeds 1 to 4 and 9 to 12.
    Choose(form, 1 + i, first[static_cast<std::size_t>(i)]);
    Choose(form, 9 + i, second[static_cast<std::size_t>(i)]);
  }
  tp::Click(form.UpdateCheck);
  tp::Click(form.PairingsCommand);
  // A reference and not a copy, so the reads of b further down see the bracket as the games have
  // changed it.
  const PlayoffRecord& b = State().tables.PlayoffData;
  // Four seeds: 1 v 4 and 2 v 3 in the second round, the better seed at home.
  EXPECT_EQ(b.PlayoffHomeTeam[9], 3);
  EXPECT_EQ(b.PlayoffVisitorTeam[9], 2);
  EXPECT_EQ(b.PlayoffHomeTeam[10], 1);
  EXPECT_EQ(b.PlayoffVisitorTeam[10], 4);
  // Seeds 9 to 12 are 18, 17, 20 and 19, so game 11 has 18 at home to 19, and game 12 has 17 at
  // home to 20.
  EXPECT_EQ(b.PlayoffHomeTeam[11], 18);
  EXPECT_EQ(b.PlayoffVisitorTeam[12], 20);
  for (int g = 1; g <= 8; ++g) EXPECT_FALSE(form.GameCommand(g).Enabled()) << g;

  // Each game goes through the game preferences, where the user hands both sides to the
  // computer to be played unseen.
  int human_sides_offered = 0;
  auto play = [&](int game) {
    SCOPED_TRACE(game);
    // After a game the main menu opens the screen again.
    if (!form.Visible()) Open();
    tp::AnswerModal<GAMESETUP>([&](GAMESETUP& setup) {
      // Adds 1 only when both sides are set to human as the preferences open, before the clicks
      // below change them.
      human_sides_offered += setup.VISITORHUMAN.Value() && setup.HOMEHUMAN.Value();
      EXPECT_TRUE(setup.LEAGUEOPTION.Value());
      tp::Click(setup.VISITORCOMPUTER);
      tp::Click(setup.HOMECOMPUTER);
      tp::Click(setup.INSTANTOPTION);
      tp::Click(setup.Command2);
    });
    // The preferences and the unseen game both run inside this click, so the result can be checked
    // as soon as it returns.
    tp::Click(form.GameCommand(game));
    EXPECT_FALSE(form.Visible());
    const PlayoffRecord& after = State().tables.PlayoffData;
    EXPECT_NE(after.PlayoffWinner[game], 0);
    // A playoff game must not end level, as somebody has to move on.
    EXPECT_NE(after.PlayoffVisitorPoints[game], after.PlayoffHomePoints[game]);
  };
  // The second round must be complete before games 13 and 14 have their teams.
  for (int game : {9, 10, 11, 12}) play(game);
  EXPECT_EQ(human_sides_offered, 4);  // two human coaches by default
  EXPECT_EQ(OnFile().PlayoffStatsUpdate, 1);

  Open();
  // The conference finals wait with their better seeds at home.
  for (int game : {13, 14}) {
    const long home = b.PlayoffHomeTeam[game], visitor = b.PlayoffVisitorTeam[game];
    ASSERT_NE(home, 0);
    ASSERT_NE(visitor, 0);
    // A lower seed number is the better seed.
    EXPECT_LT(PlayoffSeedOf(home), PlayoffSeedOf(visitor)) << game;
  }
  // A played game's caption no longer has the visitor @ home form.
  EXPECT_EQ(form.GameCommand(9).Caption().find(" @ "), std::string::npos);
  platform::Screenshot(form, "mid-playoffs");

  // A played game keeps its button and says so when pressed.
  tp::AnswerMessage(MsgResult::Ok, "This game has already been played.");
  tp::Click(form.GameCommand(9));
  EXPECT_TRUE(form.Visible());
  tp::AnswerMessage(MsgResult::Ok, "The playoffs have begun");
  tp::Click(form.PairingsCommand);

  for (int game : {13, 14, 15}) play(game);
  const PlayoffRecord file = OnFile();
  const long champion = file.PlayoffWinner[15];
  EXPECT_TRUE(champion == file.PlayoffWinner[13] || champion == file.PlayoffWinner[14]);
  for (int game = 9; game <= 15; ++game) {
    SCOPED_TRACE(game);
    const long winner = file.PlayoffWinner[game];
    const long home = file.PlayoffHomeTeam[game], visitor = file.PlayoffVisitorTeam[game];
    EXPECT_TRUE(winner == home || winner == visitor);
    // The winner is the home team exactly when it has more points. Level scores were ruled out as
    // each game was played, so this covers both outcomes.
    EXPECT_EQ(winner == home, file.PlayoffHomePoints[game] > file.PlayoffVisitorPoints[game]);
    if (game < 15) {
      // Integer division pairs the games: 9 and 10 give 13, 11 and 12 give 14, and both conference
      // finals lead to 15. The winner may be on either side there, because home goes to the better
      // seed.
      const int next = game <= 12 ? 13 + (game - 9) / 2 : 15;
      EXPECT_TRUE(file.PlayoffHomeTeam[next] == winner || file.PlayoffVisitorTeam[next] == winner);
    }
  }
  auto& shown = Open();
  const std::string final_caption = shown.GameCommand(15).Caption();
  EXPECT_NE(final_caption.find(State().tables.TeamNames[champion].substr(0, 9)), std::string::npos);
  EXPECT_NE(final_caption.find(std::to_string(file.PlayoffHomePoints[15])), std::string::npos);
  EXPECT_EQ(final_caption.find(" @ "), std::string::npos);
  platform::Screenshot(shown, "champion");

  // Clearing asks first, then empties the bracket; the next seed choice saves it.
  tp::AnswerMessage(MsgResult::No, "Clear the playoffs?");
  tp::Click(shown.Command2);
  EXPECT_NE(State().tables.PlayoffData.PlayoffWinner[15], 0);
  tp::AnswerMessage(MsgResult::Yes, "Clear the playoffs?");
  tp::Click(shown.Command2);
  EXPECT_EQ(State().tables.PlayoffData.PlayoffWinner[15], 0);
  EXPECT_EQ(shown.TeamList(1).ListIndex(), -1);
  EXPECT_FALSE(shown.GameCommand(15).Enabled());
  Choose(shown, 1, 2);
  EXPECT_EQ(OnFile().PlayoffWinner[15], 0);
  EXPECT_EQ(OnFile().PlayoffSeeds[1], 2);
}

TEST_F(PlayoffsScreenTest, ExitKeepsTheUpdateChoiceAndEndsThePlayoffSetUp) {
  auto& form = Open();
  tp::Click(form.UpdateCheck);
  tp::Click(form.Command1);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(OnFile().PlayoffStatsUpdate, 1);
  EXPECT_EQ(State().game.GameInProgress, "N");
  // Asks the main menu to rebuild its standings the next time it is shown.
  EXPECT_EQ(State().play.StandingsChanged, "Y");
  Open();
  // The tick comes back from the playoffs file, where leaving the screen stored it.
  EXPECT_EQ(form.UpdateCheck.Value(), 1);
  tp::CloseBox(form);
  // Open had set this to Y, so the close box ends the playoff set-up just as the exit button does.
  EXPECT_EQ(State().tables.PlayoffGame, "N");
}

}  // namespace
}  // namespace zentor
