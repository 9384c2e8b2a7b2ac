/*
 * Checks how a game opens and how the controls around it follow the shared league state. Most
 * tests write fields of State(), call one function and then read the result from the state, from a
 * recording screen or from both. The set-up and coin toss tests lead from a fresh game to its
 * kickoff, with draws that are seeded or scripted and afterwards released. The option, blitz and
 * spy tests put a lineup on the field and compare the lists that the screen receives. The ticker
 * tests write a real record file into the test's folder and load it back. Steps within a test
 * often build on what earlier steps left, so their order matters.
 */
#include "engine/new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "engine/snap_fixture.h"
#include "exchange/net_services.h"
#include "game/recording_screen.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

using testing_game::DefencePlayer;
using testing_game::RecordingScreen;

// --- a new unseen game ---

class NewGameTest : public fixture::LeagueFolderTest {
 protected:
  // The base set-up comes first because the folder is used right after it, and the league must be
  // written before teams 1 and 17 can be read. PlayPace starts at 2 so that a later 0 proves the
  // game set-up wrote it.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    fixture::LoadFixtureTeams(folder_, 1, 17);
    auto& s = State();
    s.game.CoachTypes[1] = "C";
    s.game.CoachTypes[2] = "C";
    s.settings.CompSpeed = "INSTANT";
    s.play.PlayPace = 2;
  }
  void TearDown() override {
    // Gives the random draws back before the folder is taken down, so a seed set in one test does
    // not govern the next.
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
};

TEST_F(NewGameTest, KickoffSpotAndMonthFollowTheRulesAndTheHomeSidesGames) {
  struct Case {
    // The rows sit on the borders: 11 home games give month 4 and 12 give 5, while 17 give 6 and
    // 18 start again at 2. The spot is 100 less the kickoff line, so 35 gives 65.
    Long kickoff_line, home_games, spot, month;
  };
  // Months: 2 September, 3 October, 4 November, 5 December, 6 January; past 17 games the
  // months start again, as the game set-up counts them.
  for (const Case c : {Case{35, 4, 65, 3}, Case{25, 12, 75, 5}, Case{30, 0, 70, 2}, Case{40, 11, 60, 4},
                       Case{30, 17, 70, 6}, Case{30, 18, 70, 2}}) {
    SCOPED_TRACE(c.kickoff_line);
    auto& s = State();
    s.settings.KickoffLine = c.kickoff_line;
    // All the games go into the wins and the other two counts are cleared, so the home side's
    // record adds up to exactly home_games.
    s.slots.TeamRec[2].Wins = static_cast<Byte>(c.home_games);
    s.slots.TeamRec[2].Losses = 0;
    s.slots.TeamRec[2].Ties = 0;
    // Cleared so that the month of the row before cannot pass for this row's result.
    s.play.GameMonth = 0;
    InitNewGame();
    EXPECT_EQ(s.game.BallSpot, c.spot);
    EXPECT_EQ(s.play.GameMonth, c.month);
    EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
    EXPECT_EQ(s.game.Quarter, 1);
    EXPECT_EQ(s.game.GameClock, s.settings.RulesRec.MinutesPerQuarter * 60L);
    EXPECT_EQ(s.game.Down, 1);
    EXPECT_EQ(s.game.YardsToGo, 10);
    EXPECT_EQ(s.play.GameOver, "N");
    EXPECT_EQ(s.play.GameDoneRun, "N");
    EXPECT_EQ(s.play.ZoomTarget, "N");
    EXPECT_EQ(s.game.SideSpareCount[1], 3);
    EXPECT_EQ(s.play.FormMode, "GAME");
  }
}

TEST_F(NewGameTest, TheQuickGamesTossWinnerReceives) {
  // Collects the winners over all seeds. A toss that always fell to one side would satisfy each
  // round but not the comparison after the loop.
  std::set<Long> winners;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    testing_random::Seed(seed);
    InitNewGame();
    const auto& s = State();
    // Everything below holds only when the set-up tosses the coin itself, so the test stops here
    // if it did not.
    ASSERT_EQ(s.game.QuickGame, "Y");
    EXPECT_EQ(s.play.PlayPace, 0);
    const Long winner = s.play.CoinTossWinner;
    winners.insert(winner);
    EXPECT_EQ(s.game.OffenseTeam, winner);
    EXPECT_EQ(s.play.OpeningOffense, winner);
    // The sides are numbered 1 and 2, so 3 less one of them is the other.
    EXPECT_EQ(s.game.DefenseTeam, 3 - winner);
    EXPECT_EQ(s.play.OpeningDefense, 3 - winner);
  }
  EXPECT_EQ(winners, (std::set<Long>{1, 2}));
}

TEST_F(NewGameTest, AHumanSideLeavesTheTossToTheDialog) {
  // One human side is enough; side 1 is still coached by the computer. A winner of 0 then means
  // that no toss has taken place.
  State().game.CoachTypes[2] = "H";
  InitNewGame();
  EXPECT_EQ(State().game.QuickGame, "N");
  EXPECT_EQ(State().play.CoinTossWinner, 0);
}

// --- coin toss ---

TEST(CoinTossTest, TheWinnerOffersTheChoiceAndAComputerWinnerAgainstAHumanSaysSo) {
  // There is no fixture behind this test, so it clears the shared state itself.
  ResetLeagueState();
  RecordingScreen screen;
  auto& s = State();
  s.slots.TeamRec[1].City = "Rivertown";
  s.slots.TeamRec[2].City = "Hillcrest";
  for (Long winner : {1, 2}) {
    // The scripted draw makes the two-way toss land on the chosen side, so both results are
    // checked without luck.
    testing_random::Script({testing_random::Face(winner, 2)});
    TossCoin();
    EXPECT_EQ(s.play.CoinTossWinner, winner);
    EXPECT_EQ(s.play.CoinTossLoser, 3 - winner);
    EXPECT_EQ(s.play.DeferringTeam, 3 - winner);
    EXPECT_EQ(s.play.TossChoiceSide, winner);
    EXPECT_EQ(s.game.OffenseTeam, winner);
    EXPECT_EQ(s.game.DefenseTeam, 3 - winner);
  }
  testing_random::Release();

  // Computer winner (side 2) against a human: a message, the winner receives.
  s.game.CoachTypes[1] = "H";
  s.game.CoachTypes[2] = "C";
  // Shows the last toss of the loop above, which side 2 won.
  ShowCoinToss();
  ASSERT_EQ(screen.messages.size(), 1u);
  // A search that may only match at position 0 is a test for how the text begins.
  EXPECT_EQ(screen.messages[0].rfind("Hillcrest ", 0), 0u);
  EXPECT_EQ(screen.coin_toss_shown, 0);
  EXPECT_EQ(s.game.OffenseTeam, 2);

  // Human winner: the dialog.
  s.game.CoachTypes[2] = "H";
  ShowCoinToss();
  EXPECT_EQ(screen.coin_toss_shown, 1);
  // The winner's side is selected for the dialog.
  EXPECT_EQ(s.sel.TeamSlot, 2);

  // Two computers: nothing shown.
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "C";
  ShowCoinToss();
  // The counters run through the whole test, so unchanged values mean that this call showed
  // neither a dialog nor a message.
  EXPECT_EQ(screen.coin_toss_shown, 1);
  EXPECT_EQ(screen.messages.size(), 1u);
}

TEST(CoinTossTest, AnInternetHostTellsThePeerWhoWonAndCaptionsTheDialog) {
  ResetLeagueState();
  struct CaptionScreen : RecordingScreen {
    void SetCoinTossCaption(const std::string& text) override { caption = text; }
    std::string caption;
  } screen;
  struct SentNet : HeadlessNet {
    void HostSend(const std::string& message) override { sent.push_back(message); }
    std::vector<std::string> sent;
  } net;
  InstallNet(&net);
  auto& s = State();
  s.slots.TeamRec[1].City = "Rivertown";
  s.slots.TeamRec[2].City = "Hillcrest";
  s.net.NetGameFlag = "Y";
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
  // The winner is set by hand; no coin is tossed in this test.
  s.play.CoinTossWinner = 2;
  ShowCoinToss();
  // The net object lives on this test's stack, so it is taken out before the checks. A failed
  // ASSERT below returns at once and would otherwise leave a pointer to a dead object installed.
  InstallNet(nullptr);
  const std::string caption = "Rivertown @ Hillcrest";
  EXPECT_EQ(screen.caption, caption);
  ASSERT_EQ(net.sent.size(), 1u);
  // The message has fixed widths: the tag, eight blanks, two digits and the caption filled up to
  // 50 characters. This caption has 21, so 29 blanks follow.
  EXPECT_EQ(net.sent[0], std::string(CoinTossTag) + std::string(8, ' ') + "22" + caption +
                             std::string(50 - caption.size(), ' '));
  EXPECT_EQ(screen.coin_toss_shown, 1);
}

// --- the human side's controls ---

class UnitDisplayTest : public testing_game::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    // Installed after the base set-up, so that this screen is the one in place when a test starts.
    InstallGameScreen(&screen);
  }
  RecordingScreen screen;
};

TEST_F(UnitDisplayTest, OffenceOptionsToggleWithTheirPartners) {
  auto& call = State().call;
  State().game.PlayPhase = "OFFENSE";
  call.CoachOptionD = "Y";
  screen.checks[OptionCheck::Counter] = true;

  call.CalledPlay = 2;  // play fake while the counter is on
  TogglePlayOptions();
  EXPECT_EQ(call.CoachOptionC, "Y");
  EXPECT_EQ(call.CoachOptionD, "N");
  EXPECT_TRUE(screen.checks[OptionCheck::PlayFake]);
  EXPECT_TRUE(screen.checks[OptionCheck::Counter]);  // the partner's box keeps its tick

  // An unset switch: "N"-first options become "N", "Y"-first ones "Y".
  call.MaxProtect.clear();
  // An empty switch takes its first value on the first toggle and turns over on the second, here
  // from empty to "N" to "Y".
  call.CalledPlay = 9;
  TogglePlayOptions();
  EXPECT_EQ(call.MaxProtect, "N");
  TogglePlayOptions();
  EXPECT_EQ(call.MaxProtect, "Y");

  call.CoachOptionA.clear();
  call.SpecialPlayFlag = 1;
  call.CalledPlay = 4;
  TogglePlayOptions();
  EXPECT_EQ(call.CoachOptionA, "Y");
  EXPECT_EQ(call.SpecialPlayFlag, 0);
  // The count covers all four toggles so far, and only one of them redrew the offence.
  EXPECT_EQ(screen.offense_redraws, 1);

  // The two partners live in different records, one in the call and one in the play, and switching
  // one on must switch the other off.
  call.StayInBoundsOption = "Y";
  State().play.HeadOutOfBoundsOption = "N";
  call.CalledPlay = 7;
  TogglePlayOptions();
  EXPECT_EQ(State().play.HeadOutOfBoundsOption, "Y");
  EXPECT_EQ(call.StayInBoundsOption, "N");
}

TEST_F(UnitDisplayTest, DefenceOptionsSetTheCallAndItsControls) {
  struct Case {
    long code;
    // A pointer to a member lets each row name the string field of the call that its code should
    // set.
    std::string PlayCall::*field;
    std::string value;
    CallList list;
    int row;
  };
  State().game.PlayPhase = "DEFENSE";
  const Case cases[] = {
      {201, &PlayCall::DefenderPickCode, AggressiveStyleCode, CallList::Style, 1},
      {9, &PlayCall::DefenderPickCode, ConservativeStyleCode, CallList::Style, 2},
      {2, &PlayCall::CoverageScheme, ManCoverageCode, CallList::Coverage, 1},
      {7, &PlayCall::CoverageDepth, VeryDeepCoverageCode, CallList::Depth, 4},
      {198, &PlayCall::CoverSpread, InsideSpreadCode, CallList::Passspread, 2},
      {95, &PlayCall::DefenseOption, RightLineCode, CallList::DefLine, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    State().call.CalledPlay = c.code;
    TogglePlayOptions();
    EXPECT_EQ(State().call.*c.field, c.value);
    // The second part of the key tells two recorded rows of one list apart, the other being one
    // higher: code 7 expects 4 here and 5 there. Coverage keeps its higher number in
    // coverage_option instead.
    EXPECT_EQ((screen.list_rows[{c.list, 0}]), c.row);
    if (c.list == CallList::Coverage)
      EXPECT_EQ(screen.coverage_option, c.row + 1);
    else
      EXPECT_EQ((screen.list_rows[{c.list, 1}]), c.row + 1);
  }
  // Earlier codes may have redrawn the defence too, so only the difference is compared.
  const int redraws = screen.defense_redraws;
  State().call.CalledPlay = 4;  // tight coverage redraws the defence
  TogglePlayOptions();
  EXPECT_EQ(screen.defense_redraws, redraws + 1);

  State().call.CalledPlay = 199;
  TogglePlayOptions();
  EXPECT_EQ(State().play.CornerSwapSides[2], 1);
  TogglePlayOptions();
  EXPECT_EQ(State().play.CornerSwapSides[2], 0);
}

TEST_F(UnitDisplayTest, BlitzListStartsAfterTheFrontOrAtARunPlatoon) {
  auto& s = State();
  // Platoon 1: a four-man front (position 4 is a DE), so the list starts at position 5.
  CountDefensiveFront();
  // Positions 5 to 11 remain after a front of four, which makes the seven rows expected next. The
  // eighth entry stays 0 and its box is off.
  EXPECT_EQ(s.play.FirstBlitzPosition, 5);
  ASSERT_EQ(screen.blitz_rows.size(), 7u);
  EXPECT_EQ(screen.blitz_rows[0], "81 Def16 OL 3");
  EXPECT_EQ(s.play.BlitzListPlayers[1], DefencePlayer(5));
  EXPECT_EQ(s.play.BlitzListPlayers[8], 0);
  EXPECT_FALSE(screen.blitz_checks[8].second);

  // A run platoon starts at its own number, whoever stands at position 4.
  s.game.DefPlatoon = 6;
  CountDefensiveFront();
  EXPECT_EQ(s.play.FirstBlitzPosition, 6);
  EXPECT_EQ(s.play.BlitzListPlayers[1], DefencePlayer(6));

  // A tackle in the first listed place uses up row 1.
  s.game.DefPlatoon = 1;
  s.slots.PlayerBio(DefencePlayer(5), 2).DefPositionCode = "DT";
  s.slots.PlayerBio(DefencePlayer(6), 2).DefPositionCode = "LB";
  CountDefensiveFront();
  // The tackle keeps entry 1 but gets no text row. The next man still carries number 82, so the
  // number follows the entry and not the place among the visible rows.
  EXPECT_EQ(s.play.BlitzListPlayers[1], DefencePlayer(5));
  EXPECT_FALSE(screen.blitz_checks[1].second);
  EXPECT_EQ(screen.blitz_rows[0], "82 Def17 LB 3");
  EXPECT_TRUE(screen.blitz_checks[2].second);
}

// The eleven characters include the number in front. "82 Smith LB" has exactly eleven and stays
// whole, while Washington's row is cut to "83 Washingt" and loses its position. The closing figure
// is the last argument plus one.
TEST(BlitzRowTest, NameAndPositionAreCutToElevenCharacters) {
  EXPECT_EQ(BlitzRowText(2, "Smith", "LB", 4), "82 Smith LB 5");
  EXPECT_EQ(BlitzRowText(3, "Washington", "OLB", 2), "83 Washingt 3");
}

TEST_F(UnitDisplayTest, UnitDisplayFindsRunningBacksAndTheSpyCandidates) {
  auto& s = State();
  s.game.PlayPhase = "OFFENSE";
  SetUpUnitDisplay();
  EXPECT_TRUE(screen.option_list_visible);
  EXPECT_EQ(screen.option_list.size(), 10u);
  EXPECT_EQ(s.call.RbWidePlayer[1], 1);
  EXPECT_EQ(s.call.RbWideSlot[2], 2);
  EXPECT_EQ(screen.rb_wide_checks[1].first.rfind("Off1", 0), 0u);
  EXPECT_TRUE(screen.rb_wide_checks[2].second);

  s.game.PlayPhase = "DEFENSE";
  s.play.QBSpy[2] = DefencePlayer(6);
  SetUpUnitDisplay();
  EXPECT_FALSE(screen.option_list_visible);
  // Linebackers at 5..7 are the candidates; corners and safeties are not.
  ASSERT_EQ(screen.qb_spy_rows.size(), 4u);
  // Row 0 stands for no spy and the three linebackers follow, so DefencePlayer(6), the second of
  // them, is row 2.
  EXPECT_EQ(screen.qb_spy_rows[0], "None");
  EXPECT_EQ(screen.qb_spy_rows[2], "ILB Def17");
  EXPECT_EQ(screen.qb_spy_selected, 2);
  EXPECT_EQ(s.play.FrontDefenderRows(2, 2), DefencePlayer(6));

  s.play.QBSpy[2] = DefencePlayer(9);  // a corner is not in the list
  SetUpUnitDisplay();
  // A spy who is not among the candidates falls back to the "None" row.
  EXPECT_EQ(screen.qb_spy_selected, 0);
}

// --- the score ticker ---

class TickerTest : public fixture::LeagueFolderTest {
 protected:
  RecordingScreen screen;

  // Builds one ticker record. The score line is the same in all of them, so the tests tell lines
  // apart by their scoring text.
  static TickerRecord Line(Byte week, Byte quarter, Byte moment, Byte home, Byte visitor, Integer entry,
                           const char* clock, const char* scoring) {
    TickerRecord r;
    r.Week = week;
    r.Quarter = quarter;
    r.Moment = r.MomentCopy = moment;
    r.HomeTeam = home;
    r.VisitorTeam = visitor;
    r.ScheduleEntry = entry;
    r.ClockText = clock;
    r.ScoreLine = "Away 7 Home 3";
    r.ScoringText = scoring;
    return r;
  }
  void Write(const std::vector<TickerRecord>& lines) {
    RecordFile file(LeagueFile(kTickerFile), kTickerRecordLength);
    // Records are numbered from 1, the vector from 0.
    for (std::size_t i = 0; i < lines.size(); ++i) file.Write(static_cast<long>(i + 1), lines[i]);
  }
};

TEST_F(TickerTest, CountsAPartialLastRecord) {
  Write({Line(1, 1, 1, 5, 6, 3, "9:58", "a"), Line(1, 1, 1, 7, 8, 4, "9:58", "b"),
         Line(1, 1, 1, 9, 10, 5, "9:57", "c")});
  // 600 bytes count as 3 records and 650 as 4, so a record that has only been started counts as a
  // whole one.
  std::filesystem::resize_file(LeagueFile(kTickerFile), 600);
  LoadTicker();
  EXPECT_EQ(State().play.TickerCount, 3);
  std::filesystem::resize_file(LeagueFile(kTickerFile), 650);
  LoadTicker();
  EXPECT_EQ(State().play.TickerCount, 4);
}

TEST_F(TickerTest, ShowsOnlyOtherGamesOfTheSameWeekQuarterAndMoment) {
  auto& s = State();
  s.tables.ScheduleGames[2].GameWeek = 3;
  // The current week comes from the schedule entry with this index, so entry 2 makes it week 3.
  s.play.ScheduleIndex = 2;
  s.sel.SlotTeam[1] = 1;
  s.sel.SlotTeam[2] = 17;
  s.game.Quarter = 2;
  s.game.GameClock = 610;  // moment 1
  // Each of the first four lines misses one condition: the teams, the week, the quarter and then
  // the moment. The "FINAL" line is hidden by its clock, and the one after it by repeating that
  // line's scoring text, although its own clock would do.
  Write({
      Line(3, 2, 1, 17, 9, 2, "9:59", "this game"),     // one of our teams
      Line(2, 2, 1, 5, 6, 7, "9:59", "other week"),     // another week
      Line(3, 1, 1, 5, 6, 7, "9:59", "other quarter"),  // another quarter
      Line(3, 2, 2, 5, 6, 7, "4:59", "other moment"),   // another moment
      Line(3, 2, 1, 5, 6, 7, "9:58", "shown"),
      Line(3, 2, 1, 18, 19, 8, "FINAL", "hidden clock"),
      Line(3, 2, 1, 18, 19, 8, "9:57", "hidden clock"),  // same scoring text as the line before
      Line(3, 2, 1, 2, 3, 9, "9:56", "also shown"),
      Line(3, 2, 1, 17, 1, 2, "9:55", "this game, written last"),
  });
  LoadTicker();
  // Two of the nine lines remain. The size is asserted because both entries are read below.
  ASSERT_EQ(screen.tickers.size(), 2u);
  EXPECT_EQ(screen.tickers[0].substr(0, 14), "Away 7 Home 3|");
  EXPECT_NE(screen.tickers[0].find("shown"), std::string::npos);
  EXPECT_NE(screen.tickers[0].find("9:58 2nd Qtr"), std::string::npos);
  EXPECT_NE(screen.tickers[1].find("also shown"), std::string::npos);
  EXPECT_EQ(s.play.TickerShown[1], 1);
  EXPECT_EQ(s.play.TickerMark, 1);
  EXPECT_EQ(s.play.ScheduleWeek, 3);
}

}  // namespace
}  // namespace zentor
