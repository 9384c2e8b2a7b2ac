/*
 * Checks who gets hurt, tired or ejected, for how long, and what happens to the lineups and the
 * narrative. Two full rosters are placed by the automatic lineups, a test adjusts one player's
 * history or condition, and a script then fixes the draws that pick side, place and outcome.
 * CheckInjuryAndFatigue and CheckFight make those choices themselves, whereas
 * ReplaceSidelinedPlayers is told the player through the shared selection fields. Scripts follow
 * the exact order of the draws, so a draw added or moved in the engine shifts the ones behind it.
 */
#include "engine/injuries.h"

#include <gtest/gtest.h>

#include <string>

#include "coach/lineups.h"
#include "game_test_support.h"
#include "game_watchers.h"
#include "model/league_state.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

using testing_draws::Draw;

class InjuriesTest : public ::testing::Test {
 protected:
  // StartedGame comes first because it resets the whole state; rosters filled before it would be
  // lost.
  void SetUp() override {
    testing_game::StartedGame();
    State().game.GameInProgress = "Y";
    testing_game::FillRoster(1);
    testing_game::FillRoster(2);
  }
  void TearDown() override { testing_random::Release(); }
};

// ReplaceSidelinedPlayers reads the slot from TeamSlot, the player from LoopIndex9 and the kind of
// absence from InjuryLength and FatigueCheck, so all four are set before the call.
TEST_F(InjuriesTest, InjuredStarterIsReplacedInEveryPlatoonAndSpecialPlace) {
  TeamSlots& t = State().slots;
  const Long qb = t.OffenseLineups(1, 6, 1);
  ASSERT_NE(qb, 0);
  int places = 0;
  for (Long k = 1; k <= 7; ++k) places += t.OffenseLineups(1, 6, k) == qb;
  // Guards the test itself: if he started in one platoon only, the loop below would not show that
  // the others are handled too.
  ASSERT_GT(places, 1);
  t.SpecialSlot6[1] = qb;  // he also holds for the kicker
  t.SpecialPlayers(1, 2) = qb;

  testing_watch::Watchers watch;
  State().net.NetGameFlag = "Y";
  State().play.InjuryLength = 3;
  State().play.FatigueCheck = 0;
  State().sel.TeamSlot = 1;
  State().sel.LoopIndex9 = qb;
  ReplaceSidelinedPlayers();

  for (Long k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    for (Long place = 1; place <= 11; ++place) {
      EXPECT_NE(t.OffenseLineups(1, place, k), qb);
      EXPECT_NE(t.DefenseLineups(1, place, k), qb);
    }
    // The flag holds the player's place in that platoon, 0 for none. It has to change together
    // with the lineup, for the man who leaves and for the one who comes in.
    EXPECT_EQ(t.OffensePlatoonFlags(qb, 1, k), 0);
    const Long stand_in = t.OffenseLineups(1, 6, k);
    EXPECT_NE(stand_in, 0);
    EXPECT_EQ(t.OffensePlatoonFlags(stand_in, 1, k), 6);
  }
  EXPECT_NE(t.SpecialSlot6[1], qb);
  EXPECT_NE(t.SpecialPlayers(1, 2), qb);
  EXPECT_EQ(t.PlayerBio(qb, 1).InjuryGames, 3);
  EXPECT_EQ(t.PlayerStats(qb, 1, 3).GameInjuryGames, 3);
  // One less than the full length of 3, as the game being played is not counted here.
  EXPECT_EQ(t.PlayerStats(qb, 1, 2).GameInjuryGames, 2);
  // Seven platoons change, but the lineup goes out once, after the replacement as a whole.
  EXPECT_EQ(watch.net.lineups_sent, 1);
}

// Tiredness is a length of 0 with FatigueCheck set. It takes him out of the offensive platoons but
// leaves his special place alone and books no missed games.
TEST_F(InjuriesTest, TiredPlayerKeepsHisSpecialPlaces) {
  TeamSlots& t = State().slots;
  const Long runner = t.OffenseLineups(1, 1, 1);
  t.SpecialSlot3[1] = runner;
  t.PlayerGameInjury(runner, 1) = 1;
  State().play.InjuryLength = 0;
  State().play.FatigueCheck = 1;
  State().sel.TeamSlot = 1;
  State().sel.LoopIndex9 = runner;
  ReplaceSidelinedPlayers();
  EXPECT_EQ(t.SpecialSlot3[1], runner);
  for (Long k = 1; k <= 7; ++k) EXPECT_EQ(t.OffensePlatoonFlags(runner, 1, k), 0);
  EXPECT_EQ(t.PlayerBio(runner, 1).InjuryGames, 0);
}

// With 18 lines already in the narrative there is no room for an injury report, so the check is
// expected to end before its first draw; hence the empty script.
TEST_F(InjuriesTest, CrowdedNarrativeHurtsNobody) {
  State().text.PlayTextCount = 18;
  testing_draws::Script({});
  CheckInjuryAndFatigue();
  EXPECT_EQ(State().play.InjuryOnPlay, "N");
  EXPECT_EQ(State().text.PlayTextCount, 18);
}

// A defender (side 2, place 3) who has missed no games while his real season missed two.
class DefenderInjuryTest : public InjuriesTest {
 protected:
  // Looks the player up at the moment of the call. Tests keep the result in a variable first,
  // since an injury can put someone else in the place.
  Long Defender() { return State().slots.DefenseLineups(2, 3, 1); }
  void SetUp() override {
    InjuriesTest::SetUp();
    // 14 of 16 games leaves two real-life absences, the figure that a drawn injury length is
    // measured against.
    State().slots.PlayerStats(Defender(), 2, 1).GamesPlayed = 14;
  }
};

// With durability 5 the injury costs no games, yet it still counts as one: the clock stops, he is
// marked as out for a while, and his place 3 is saved so that he can return to it.
TEST_F(DefenderInjuryTest, DurableDefenderIsOnlyShakenUp) {
  const Long d = Defender();
  State().slots.PlayerBio(d, 2).Durability = 5;
  testing_draws::Script({{2, 2},
                         {3, 11},
                         {3, 3},  // side, place, the light-knock draw
                         {1, 10},
                         {1, 2},
                         {1, 2},  // nine in ten: back to his real absences
                         {1, 200},
                         {1, 10},  // not a busy passer
                         {7, 10},  // "just shaken up"
                         {1, 10},
                         {1, 20},
                         {1, 3}});  // "someone is down", no "another", not bad
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  const PlayState& p = State().play;
  EXPECT_EQ(p.InjuryOnPlay, "Y");
  EXPECT_EQ(p.InjuredSide, 2);
  EXPECT_EQ(p.InjuredPlayer, d);
  EXPECT_EQ(p.InjuryLength, 0);
  EXPECT_EQ(p.InjuryOccurred, "Y");
  EXPECT_EQ(p.ClockStopped, "Y");
  EXPECT_EQ(State().slots.PlayerGameInjury(d, 2), 1);
  EXPECT_EQ(p.SavedDefensePlaces(d, 2, 1), 3);
  const PlayText& t = State().text;
  ASSERT_EQ(t.PlayTextCount, 5);
  EXPECT_EQ(t.PlayTextLines[2], "someone is down");
  EXPECT_EQ(t.PlayTextLines[3], "It's Inside1 from Denver");
  EXPECT_EQ(t.PlayTextLines[4], "just shaken up");
  EXPECT_EQ(t.PlayTextLines[5], "");
}

// The length of 3 includes the game in progress. What others get to read is the remainder, 3 - 1 =
// 2, in the injury list, the live update and the narrative alike.
TEST_F(DefenderInjuryTest, InjuryThatCostsGamesIsListedAndSent) {
  const Long d = Defender();
  State().slots.PlayerStats(d, 2, 1).GamesPlayed = 13;  // three games missed in real life
  testing_watch::Watchers watch;
  // Durability 3: 3 + d3 = 4 games, cut to his three real-life absences.
  testing_draws::Script({{2, 2},
                         {3, 11},
                         {3, 3},
                         {1, 3},
                         {1, 10},
                         {1, 200},
                         {10, 10},  // length
                         {9, 10},
                         {1, 20},
                         {1, 3}});  // lines
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  const PlayState& p = State().play;
  EXPECT_EQ(p.InjuryLength, 3);
  EXPECT_EQ(p.InjuryText, "Inside1(DEN-2)");
  EXPECT_EQ(State().slots.PlayerStats(d, 2, 3).GameInjuryGames, 3);
  // The mark for a short rest stays at 0, since he is out for whole games and not just for some
  // plays.
  EXPECT_EQ(State().slots.PlayerGameInjury(d, 2), 0);
  ASSERT_EQ(watch.net.live_lines.size(), 1u);
  EXPECT_EQ(watch.net.live_lines[0], "DEN Injury: Pat Inside1 2 game(s)");
  EXPECT_EQ(State().text.PlayTextLines[2], "there's an injury on the field");
  EXPECT_EQ(State().text.PlayTextLines[3], "It's Inside1 from Denver");
  EXPECT_EQ(State().text.PlayTextLines[4], "this looks bad");
  EXPECT_EQ(State().text.PlayTextLines[5], "Out this game plus 2 game(s).");
}

// The draws match those of the injury that costs games up to the length itself, but the special
// position K turns the result into a length of 0, and the text draws that follow are those of a
// light knock.
TEST_F(DefenderInjuryTest, KickerIsNeverOutForGames) {
  State().slots.PlayerBio(Defender(), 2).SpecPositionCode = "K";
  testing_draws::Script({{2, 2},
                         {3, 11},
                         {3, 3},
                         {1, 3},
                         {1, 10},
                         {1, 200},
                         {10, 10},  // length
                         {7, 10},
                         {1, 10},
                         {1, 20},
                         {1, 3}});  // lines
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(State().play.InjuryLength, 0);
  EXPECT_EQ(State().text.PlayTextLines[4], "just shaken up");
}

// The wins alone make two games played, and with no appearances of his own he has missed both.
// From then on a d20 of 1 costs one game, a d100 of 1 costs d2 games, and other values cost none.
TEST_F(DefenderInjuryTest, PlayerWhoMissedHisRealAbsencesRarelyMissesMore) {
  // Two league games played without him: he has missed as many as in real life.
  State().slots.TeamRec[2].Wins = 2;
  struct Case {
    // A d2 of 0 means that the die is not rolled in that case, so it must not appear in the
    // script.
    long d20, d100, d2;
    long length;
  } cases[] = {{2, 2, 0, 0}, {1, 2, 0, 1}, {2, 1, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The fixture is not rebuilt between cases, so the narrative would otherwise pile up and the
    // injury list would keep the previous entry.
    State().text.PlayTextCount = 0;
    State().play.InjuryText.clear();
    std::vector<Draw> draws = {{2, 2}, {3, 11}, {3, 3},      {10, 10},
                               {1, 5}, {5, 5},  // taken by durability
                               {1, 3}, {1, 10}, {c.d20, 20}, {c.d100, 100}};
    if (c.d2 != 0) draws.push_back({c.d2, 2});
    draws.insert(draws.end(), {{1, 200}, {10, 10}});
    // Only an injury without missed games picks its wording with this extra d10; a longer one goes
    // straight on to the remaining text draws.
    if (c.length == 0) draws.push_back({7, 10});
    draws.insert(draws.end(), {{1, 10}, {1, 20}, {3, 3}});
    testing_draws::Script(draws);
    CheckInjuryAndFatigue();
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
    EXPECT_EQ(State().play.InjuryLength, c.length);
  }
}

// A 2 on the d3 picks the man in the drawn place at once, whatever his history; the defender tests
// draw a 3 there and go on to further tests. He has no real-life absences, and the length comes
// out as 0.
TEST_F(InjuriesTest, LightKnockTakesTheFirstPlayerAndCostsNoGames) {
  State().play.InjuryFocus = 1;
  const Long d = State().slots.DefenseLineups(2, 5, 1);
  testing_draws::Script({{2, 2},
                         {5, 11},
                         {2, 3},  // taken at once
                         {1, 3},
                         {1, 10},
                         {1, 2},
                         {1, 2},
                         {1, 200},
                         {1, 10},
                         {3, 10},  // "he'll be back"
                         {8, 10},
                         {1, 20},
                         {1, 3}});
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(State().play.InjuredPlayer, d);
  EXPECT_EQ(State().play.InjuryLength, 0);
  EXPECT_EQ(State().slots.PlayerGameInjury(d, 2), 1);
  EXPECT_EQ(State().text.PlayTextLines[2], "there's an injury on the field");
  EXPECT_EQ(State().text.PlayTextLines[4], "he'll be back");
}

TEST_F(InjuriesTest, QuarterbackInjuryWithoutAReplacementIsDropped) {
  TeamSlots& t = State().slots;
  // Runs over all 75 roster numbers and lowers each passer on side 1 to 20 real attempts, which
  // leaves no one fit to take over.
  for (Long q = 1; q <= 75; ++q) {
    if (t.PlayerBio(q, 1).OffPositionCode.str() == "QB") t.PlayerStats(q, 1, 1).PassAttempts = 20;
  }
  State().game.PlayKind = 2;
  State().play.PassResult = "C";
  // Side 1 has the ball; place 6 is the quarterback, taken by the fewer-games test.
  t.PlayerStats(t.OffenseLineups(1, 6, 1), 1, 1).GamesPlayed = 12;
  testing_draws::Script({{1, 2}, {6, 11}, {3, 3}, {2, 50}, {1, 5}, {2, 10}, {1, 4}, {2, 25}, {1, 4}});
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(State().play.InjuryOnPlay, "N");
  // Player and side are cleared along with the flag, so later steps of the play do not act on an
  // injury that was called off.
  EXPECT_EQ(State().play.InjuredPlayer, 0);
  EXPECT_EQ(State().play.InjuredSide, 0);
}

TEST_F(InjuriesTest, RunnerWhoCarriedTooOftenTires) {
  LeagueState& s = State();
  s.game.Quarter = 1;
  s.game.PlayKind = 1;
  s.play.PlayYards = 5;
  s.play.GameTemperature = 50;
  s.play.FatigueCheck = 1;
  const Long runner = s.slots.OffenseLineups(1, 1, 1);
  ASSERT_EQ(s.slots.PlayerBio(runner, 1).OffPositionCode.str(), "RB");
  s.play.BallCarrier = runner;
  // 12 carries in the first quarter stand against a real-life 200 in 16 games, or 12.5 for a whole
  // game.
  s.slots.PlayerStats(runner, 1, 3).RushAttempts = 12;
  testing_draws::Script({{1, 2},  {2, 20},                           // no tired lineman
                         {1, 4},  {1, 2},  {1, 4}, {1, 20}, {1, 4},  // no tired defender
                         {1, 2},  {2, 10}, {1, 2}, {1, 3},  {1, 2}, {2, 3},
                         {1, 20}, {1, 2},  {1, 7}, {1, 3},  {1, 5},  // the runner's second test
                         {1, 10}, {3, 10}});
  CheckInjuryAndFatigue();
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  const PlayState& p = s.play;
  EXPECT_EQ(p.InjuryOnPlay, "Y");
  EXPECT_EQ(p.InjuredSide, 1);
  EXPECT_EQ(p.InjuredPlayer, runner);
  EXPECT_EQ(p.InjuryLength, 0);
  // A tired runner is handled like a light knock: the short-rest mark is set, no games are lost,
  // and place 1 is saved for his return.
  EXPECT_EQ(s.slots.PlayerGameInjury(runner, 1), 1);
  EXPECT_EQ(p.SavedOffensePlaces(runner, 1, 1), 1);
  EXPECT_EQ(s.text.PlayTextLines[2], "Runner from Boston is tired");
  EXPECT_EQ(s.text.PlayTextLines[3], "he'll rest a few plays");
}

// A 1 on the d10 starts the fight, and 71 on the d100 lets everyone stay; the ejection tests draw
// 30 there.
TEST_F(InjuriesTest, FightWithoutEjections) {
  testing_draws::Script({{1, 10}, {71, 100}});
  CheckFight();
  const PlayText& t = State().text;
  ASSERT_EQ(t.PlayTextCount, 3);
  EXPECT_EQ(t.PlayTextLines[2], "fists are flying");
  EXPECT_EQ(t.PlayTextLines[3], "no ejections");
}

TEST_F(InjuriesTest, EjectedDefenderLeavesEveryLineup) {
  TeamSlots& t = State().slots;
  const Long d = t.DefenseLineups(2, 5, 1);
  // Only the fight's own draws are fixed: side 2, place 5, then the wording. Finding a replacement
  // may draw more, and those values do not matter to the test.
  testing_draws::ScriptThenFree({{3, 10}, {30, 100}, {2, 2}, {5, 11}, {5, 5}, {5, 10}});
  CheckFight();
  EXPECT_EQ(State().text.PlayTextLines[3], "Backer1 is being ejected!");
  for (Long k = 1; k <= 7; ++k) {
    for (Long place = 1; place <= 11; ++place) EXPECT_NE(t.DefenseLineups(2, place, k), d);
  }
  // An ejection is booked as one game out, meaning the current one.
  EXPECT_EQ(t.PlayerBio(d, 2).InjuryGames, 1);
  EXPECT_NE(t.DefenseLineups(2, 5, 1), 0);
}

// Place 0 means no player, so the sentence ends without a name. The last draw of 4 picks this
// wording, where 5 gives "is being ejected!".
TEST_F(InjuriesTest, EjectionFromAnEmptyPlaceRemovesNobody) {
  TeamSlots& t = State().slots;
  t.DefenseLineups(2, 5, 1) = 0;
  testing_draws::ScriptThenFree({{3, 10}, {30, 100}, {2, 2}, {5, 11}, {5, 5}, {4, 10}});
  CheckFight();
  EXPECT_EQ(State().text.PlayTextLines[3], "they're ejecting ");
}

}  // namespace
}  // namespace zentor
