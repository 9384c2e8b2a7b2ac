// The player card's texts: the page it opens on, the statistics lines of each set, the name
// line with its uniform number, and the size of the game log.
#include "teams/player_card.h"

#include <gtest/gtest.h>

#include <string>

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

class PlayerCardTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
  void TearDown() override { ResetLeagueState(); }

  static PlayerBioRecord Codes(const char* off, const char* def, const char* specialist) {
    PlayerBioRecord bio;
    bio.OffPositionCode = off;
    bio.DefPositionCode = def;
    bio.SpecPositionCode = specialist;
    return bio;
  }
};

TEST_F(PlayerCardTest, TheCardOpensOnThePagesThePlayersCodesCallFor) {
  struct Case {
    const char *off, *def, *specialist, *roster_page;
    long stat_page, log_page;
  } cases[] = {
      {"RB", "", "KR", "Skill ", kCardOffense, 0}, {"WR", "", "", "Skill ", kCardOffense, 1},
      {"TE-WR", "", "", "Alpha", kCardOffense, 1}, {"QB", "", "", "QB", kCardOffense, 2},
      {"", "LB", "", "LB", kCardDefense, 3},       {"", "CB", "PR", "Returns", kCardDefense, 0},
      {"", "", "P", "Kicking", kCardPunting, 0},   {"", "", "K", "Kicking", kCardKicking, 0},
      {"", "", "KR", "Returns", kCardReturns, 0},  {"G", "", "", "Def Line", kCardOffense, 3},
  };
  for (const Case& c : cases) {
    const PlayerBioRecord bio = Codes(c.off, c.def, c.specialist);
    EXPECT_EQ(FirstStatPage(bio), c.stat_page) << c.off << "/" << c.def << "/" << c.specialist;
    EXPECT_EQ(FirstLogPage(c.roster_page, bio), c.log_page) << c.off << " on " << c.roster_page;
  }
}

TEST_F(PlayerCardTest, StatisticsLinesShowEachSetWithAveragesToOneDecimal) {
  auto& st = State().slots;
  PlayerStatsRecord& real = st.PlayerStats(4, 1, 1);
  real.RushAttempts = 7;
  real.RushYards = 30;  // 4.29 -> 4.3
  real.LongestRun = 12;
  real.RushTouchdowns = 1;
  PlayerStatsRecord& computer = st.PlayerStats(4, 1, 2);
  computer.RushAttempts = 0;
  computer.PassAttempts = 20;
  computer.PassCompletions = 13;  // 65.0 %
  computer.PassingYards = 160;
  st.PlayerStats(4, 1, 3).RushAttempts = 123;

  State().game.GameInProgress = "N";
  auto grids = CardStatGrids(kCardOffense, 4, 1);
  ASSERT_EQ(grids.size(), 4u);
  EXPECT_EQ(grids[0].first_col_width, 4100);
  EXPECT_EQ(grids[2].first_col_width, 8300);
  for (const CardGrid& g : grids) ASSERT_EQ(g.lines.size(), 3u);
  EXPECT_EQ(grids[0].lines[0].substr(0, 7), "Rushing");
  // Name up to the tab stop at 12, attempts padded as a signed number, then the fields.
  EXPECT_EQ(grids[0].lines[1], "Real         7   30  4.3  0   0 12  1");
  // No attempts: the average is 0.0, not a division by zero.
  EXPECT_EQ(grids[0].lines[2], "Computer     0    0  0.0  0   0  0  0");
  EXPECT_EQ(grids[2].lines[2].substr(0, 12 + 13), "Computer     20  13  65.0");
  EXPECT_EQ(grids[3].lines[1], "Real       0");

  State().game.GameInProgress = "Y";
  grids = CardStatGrids(kCardOffense, 4, 1);
  for (const CardGrid& g : grids) ASSERT_EQ(g.lines.size(), 4u);
  // Three digits fill the attempts field: the padding counted a sign blank.
  EXPECT_EQ(grids[0].lines[3].substr(0, 14), "Game       123");

  // Every page's grids keep the heading and set lines; the analysis has nine and ten rows.
  for (long page : {kCardReturns, kCardKicking, kCardPunting, kCardDefense})
    for (const CardGrid& g : CardStatGrids(page, 4, 1)) EXPECT_EQ(g.lines.size(), 4u) << page;
  const auto anal = CardAnalysisGrids(4, 1);
  ASSERT_EQ(anal.size(), 3u);
  EXPECT_EQ(anal[0].lines.size(), 9u);
  EXPECT_EQ(anal[1].lines.size(), 10u);
  EXPECT_EQ(anal[2].lines.size(), 10u);
}

TEST_F(PlayerCardTest, KickingAndPuntingFiguresComeFromTheirPairs) {
  auto& s = State().slots.PlayerStats(9, 1, 2);
  s.ExtraPointAttempts = 4;
  s.ExtraPointsMade = 3;
  s.FieldGoalAttempts = 8;
  s.FieldGoalsMade = 6;
  s.FieldGoalBands[1] = 1;  // made from 40 yards
  s.FieldGoalBands[2] = 4;  // tried from 40 yards
  s.Punts = 4;
  s.PuntYards = 180;
  s.PuntReturnYardsAllowed = 20;
  s.Reserved83 = 1;  // a touchback
  const auto kicking = CardStatGrids(kCardKicking, 9, 1);
  const std::string line = kicking[0].lines[2];
  // 75.0 % of the extra points, 75.0 % of the field goals, 25.0 % from 40 and 0.0 from 50,
  // points 3 + 3 x 6.
  EXPECT_NE(line.find(" 75.0"), std::string::npos) << line;
  EXPECT_NE(line.find("   25.0   0.0"), std::string::npos) << line;
  EXPECT_EQ(line.substr(line.size() - 6), "    21");
  const std::string punting = CardStatGrids(kCardPunting, 9, 1)[0].lines[2];
  // Gross 45.0, net (180 - 20 - 20) / 4 = 35.0.
  EXPECT_EQ(punting.substr(punting.size() - 15), "   45.0    35.0");
}

TEST_F(PlayerCardTest, NumbersStandBeforeNamesOnlyWhenTheTeamUsesThem) {
  auto& st = State().slots;
  for (long p : {1L, 2L, 3L, 4L, 5L}) {
    st.PlayerFirstNames(p, 1) = "Al";
    st.PlayerShortNames(p, 1) = "Player" + std::to_string(p);
  }
  st.PlayerBio(4, 1).UniformNumber = 12;
  EXPECT_EQ(CardPlayerName(4, 1), "Al Player4");
  st.PlayerBio(2, 1).UniformNumber = 88;
  EXPECT_EQ(CardPlayerName(4, 1), "12  Al Player4");
  EXPECT_EQ(CardPlayerName(5, 1), "--  Al Player5");
  st.PlayerBio(5, 1).UniformNumber = 150;
  EXPECT_EQ(CardPlayerName(5, 1), "Al Player5");
  st.PlayerBio(kOutsidePlayer, 1).FullName = "Rookie, Ron";
  EXPECT_EQ(CardPlayerName(kOutsidePlayer, 1), "Rookie, Ron");
}

TEST_F(PlayerCardTest, RatingTextsNameTheTeamOnlyForItsOwnPlayers) {
  auto& st = State().slots;
  st.TeamRec[1].City = "Harbor City";
  st.TeamRec[1].Nickname = "Harbor City";
  PlayerBioRecord& bio = st.PlayerBio(7, 1);
  bio.RunnerStyle = "O";
  bio.RunDefense = 3;
  bio.PassDefense = 4;
  bio.PassRush = 5;
  bio.Salary = 1250;
  bio.HolderFlag = 1;
  bio.CoverageFlag = 1;
  st.PlayerStats(7, 1, 1).StatsYear = 135;
  CardRatings r = CardRatingTexts(7, 1);
  EXPECT_EQ(r.team, "Harbor City");
  EXPECT_EQ(r.nickname, "");
  EXPECT_EQ(r.style, "Run Style: Out");
  EXPECT_EQ(r.total, "Total: 12");
  EXPECT_EQ(r.salary, "Salary: $1,250,000");
  EXPECT_EQ(r.year, "Season: 1985");
  EXPECT_EQ(r.special, "Coverage Holder");
  st.TeamRec[1].Nickname = "Hawks";
  EXPECT_EQ(CardRatingTexts(7, 1).nickname, "Hawks");
  r = CardRatingTexts(kOutsidePlayer, 1);
  EXPECT_NE(r.team, "Harbor City");
  EXPECT_EQ(r.nickname, "");
}

TEST_F(PlayerCardTest, TheLogKeepsTwentyTwoRowsUntilTheGamesNeedMore) {
  auto& st = State().slots;
  for (const auto& [games, rows] : {std::pair{0L, 22}, {3L, 22}, {20L, 22}, {25L, 27}}) {
    st.TeamGamesPlayed[1] = games;
    const CardGameLog log = PlayerGameLog(0, 5, 1, 1);
    EXPECT_EQ(log.rows, rows) << games;
    EXPECT_EQ(log.games, games);
    // No scores file: every game line is empty figures, the season line the player's.
    EXPECT_EQ(static_cast<long>(log.lines.size()), games);
  }
  EXPECT_TRUE(PlayerGameLog(0, 0, 1, 1).lines.empty());
}

}  // namespace
}  // namespace zentor
