/*
 * Checks how playoff seeds become a bracket and how its games are turned, captioned and refused.
 * The tests fill PlayoffData in the shared State() directly, call the bracket functions, and read
 * the same record back, with no files involved. Seeds must be in place before SetPairings, and a
 * recorded winner blocks further pairing until ClearPlayoffs.
 */
#include "league/playoffs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/league_state.h"

namespace zentor {
namespace {

// Returns a reference, so the tests write straight into the shared state.
PlayoffRecord& Bracket() {
  return State().tables.PlayoffData;
}

// Seeds 1..8 are teams 101..108, seeds 9..16 teams 109..116 (team numbers of convenience).
void Seed(long first_count, long second_count) {
  // Writes all 16 places, with 0 beyond each count, so an earlier seeding leaves nothing behind.
  // Seed(5, 1) gives 101 to 105, three zeros, 109 and seven zeros.
  for (long i = 1; i <= 8; ++i) {
    Bracket().PlayoffSeeds[i] = static_cast<Byte>(i <= first_count ? 100 + i : 0);
    Bracket().PlayoffSeeds[i + 8] = static_cast<Byte>(i <= second_count ? 108 + i : 0);
  }
}

// The placed games as "home-visitor" by seed numbers, 0 for an empty place.
std::map<long, std::string> Placed() {
  std::map<long, std::string> games;
  for (long g = 1; g <= kPlayoffGames; ++g) {
    const long home = Bracket().PlayoffHomeTeam[g], visitor = Bracket().PlayoffVisitorTeam[g];
    // A game with one team is kept, since a bye shows up as a half-filled game.
    if (home == 0 && visitor == 0) continue;
    // Taking 100 off turns the team number back into its seed: 101 against 108 reads "1-8", and
    // 101 alone at home reads "1-0".
    games[g] = std::to_string(home ? home - 100 : 0) + "-" + std::to_string(visitor ? visitor - 100 : 0);
  }
  return games;
}

class PlayoffsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
};

TEST_F(PlayoffsTest, PairingsGiveByesToTheBestSeedsOfEachConference) {
  // The fewer the seeds, the later the round they enter: one seed goes straight to game 15, two
  // meet in game 13 or 14, and eight fill games 1 to 8. With six, seeds 1 and 2 wait in games 9
  // and 10 while 3 to 6 play.
  const struct {
    long count;
    std::map<long, std::string> first, second;
  } cases[] = {
      {1, {{15, "1-9"}}, {{15, "1-9"}}},
      {2, {{13, "1-2"}}, {{14, "9-10"}}},
      {3, {{13, "1-0"}, {9, "2-3"}}, {{14, "9-0"}, {11, "10-11"}}},
      {4, {{9, "1-4"}, {10, "2-3"}}, {{11, "9-12"}, {12, "10-11"}}},
      {5, {{9, "1-0"}, {2, "4-5"}, {10, "2-3"}}, {{11, "9-0"}, {6, "12-13"}, {12, "10-11"}}},
      {6,
       {{9, "1-0"}, {2, "3-6"}, {10, "2-0"}, {3, "4-5"}},
       {{11, "9-0"}, {6, "11-14"}, {12, "10-0"}, {7, "12-13"}}},
      {7,
       {{9, "1-0"}, {2, "2-7"}, {3, "4-5"}, {4, "3-6"}},
       {{11, "9-0"}, {6, "10-15"}, {7, "12-13"}, {8, "11-14"}}},
      {8,
       {{1, "1-8"}, {2, "4-5"}, {3, "2-7"}, {4, "3-6"}},
       {{5, "9-16"}, {6, "12-13"}, {7, "10-15"}, {8, "11-14"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ResetLeagueState();
    Seed(c.count, c.count);
    ASSERT_EQ(SetPairings(), PairingsResult::Set);
    std::map<long, std::string> expected = c.first;
    for (const auto& [game, pair] : c.second) expected[game] = pair;
    if (c.count == 1) expected[15] = "1-9";
    EXPECT_EQ(Placed(), expected);
  }
  // Five seeds: seed 1 waits in game 9 for the winner of seeds 4 and 5 (game 2).
  ResetLeagueState();
  // The conferences may differ in size. The single seed of the second one goes to game 15 as
  // visitor, and the home place stays empty for the first conference's winner, hence "0-9".
  Seed(5, 1);
  SetPairings();
  EXPECT_EQ(Placed(), (std::map<long, std::string>{{9, "1-0"}, {2, "4-5"}, {10, "2-3"}, {15, "0-9"}}));
}

TEST_F(PlayoffsTest, PairingsAreRefusedOnceBegunWithoutFirstSeedsOrWithATeamTwice) {
  Seed(4, 4);
  Bracket().PlayoffHomeTeam[3] = 55;  // an old bracket is cleared by the pairing
  ASSERT_EQ(SetPairings(), PairingsResult::Set);
  EXPECT_EQ(Bracket().PlayoffHomeTeam[3], 0);

  // One recorded winner is enough for the playoffs to count as begun.
  Bracket().PlayoffWinner[9] = 101;
  EXPECT_EQ(SetPairings(), PairingsResult::Begun);
  ClearPlayoffs();
  for (long g = 1; g <= kPlayoffGames; ++g) EXPECT_FALSE(PlayoffGameHasTeam(g)) << g;
  EXPECT_EQ(Bracket().PlayoffSeeds[1], 0);

  // Each conference needs its own first seed, so either one missing is refused, even when the
  // other list is filled.
  Seed(3, 0);
  EXPECT_EQ(SetPairings(), PairingsResult::FirstSeedMissing);
  Seed(0, 3);
  EXPECT_EQ(SetPairings(), PairingsResult::FirstSeedMissing);
  Seed(3, 3);
  // Place 11 is the third seed of the second conference; giving it team 102 shows that duplicates
  // are found across conferences.
  Bracket().PlayoffSeeds[11] = Bracket().PlayoffSeeds[2];
  EXPECT_EQ(SetPairings(), PairingsResult::SeededTwice);
}

TEST_F(PlayoffsTest, ASeedListWaitsForTheSeedBeforeIt) {
  Seed(0, 0);
  EXPECT_TRUE(SeedChoiceAllowed(1));
  EXPECT_TRUE(SeedChoiceAllowed(9));
  EXPECT_FALSE(SeedChoiceAllowed(2));
  EXPECT_FALSE(SeedChoiceAllowed(3));
  // A seed may be chosen once the one before it is set; 1 and 9 start their lists and wait for
  // none. With seeds 1 and 2 filled, 3 opens, but 4 still waits for 3 and 10 for 9.
  Seed(2, 0);
  EXPECT_TRUE(SeedChoiceAllowed(3));
  EXPECT_FALSE(SeedChoiceAllowed(4));
  EXPECT_FALSE(SeedChoiceAllowed(10));
}

TEST_F(PlayoffsTest, TheBetterSeedPlaysAtHomeAfterTheFirstRound) {
  Seed(8, 8);
  SetPairings();
  // Seed 4 beat seed 5 and seed 8 upset seed 1: both wait in game 9, the worse seed at home.
  Bracket().PlayoffHomeTeam[9] = 108;
  Bracket().PlayoffVisitorTeam[9] = 104;
  // A lone team and a played game stay as they are.
  Bracket().PlayoffHomeTeam[10] = 107;
  Bracket().PlayoffHomeTeam[11] = 116;
  Bracket().PlayoffVisitorTeam[11] = 109;
  // The points mark the game as played. By seed, 109 would move home ahead of 116, but a finished
  // game must keep its sides.
  Bracket().PlayoffVisitorPoints[11] = 10;
  Bracket().PlayoffHomePoints[11] = 13;
  // Game 1 keeps its pairing whatever the seeds: only games 9..14 turn.
  Bracket().PlayoffHomeTeam[1] = 108;
  Bracket().PlayoffVisitorTeam[1] = 101;
  TurnBetterSeedHome();
  EXPECT_EQ(Bracket().PlayoffHomeTeam[9], 104);
  EXPECT_EQ(Bracket().PlayoffVisitorTeam[9], 108);
  EXPECT_EQ(Bracket().PlayoffHomeTeam[10], 107);
  EXPECT_EQ(Bracket().PlayoffHomeTeam[11], 116);
  EXPECT_EQ(Bracket().PlayoffHomeTeam[1], 108);
}

TEST_F(PlayoffsTest, GameCaptionsShowTheTeamsAndAPlayedGamesScore) {
  auto& names = State().tables.TeamNames;
  names[3] = "Harbor City";
  names[4] = "Ironton";
  EXPECT_EQ(PlayoffGameCaption(5), "");
  Bracket().PlayoffHomeTeam[5] = 3;
  // Names are cut to nine characters in captions: "Harbor City" becomes "Harbor Ci".
  EXPECT_EQ(PlayoffGameCaption(5), "Harbor Ci");
  EXPECT_TRUE(PlayoffGameHasTeam(5));
  EXPECT_FALSE(PlayoffGameHasBothTeams(5));
  Bracket().PlayoffVisitorTeam[5] = 4;
  EXPECT_EQ(PlayoffGameCaption(5), "Ironton @ Harbor Ci");
  EXPECT_FALSE(PlayoffGamePlayed(5));
  // Once there are points, the "@" gives way to the scores, still with the visitor first.
  Bracket().PlayoffVisitorPoints[5] = 17;
  Bracket().PlayoffHomePoints[5] = 20;
  EXPECT_TRUE(PlayoffGamePlayed(5));
  EXPECT_EQ(PlayoffGameCaption(5), "Ironton 17 Harbor Ci 20");
}

}  // namespace
}  // namespace zentor
