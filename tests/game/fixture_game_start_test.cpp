// A whole set-up on the fixture league: two teams loaded, the game started, the lineups
// filled, up to the opening kickoff.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "coach/lineups.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Marks two starters unfit, runs StartGame and then FillTeamLineups for both slots, and checks the
// lineups, ratings and kickoff state that result. The fixture and the test work on the one global
// State(), so SetUp must load the teams before anything reads a slot. The unfit marks go in before
// StartGame, and the lineups are emptied after it, so the players checked are the ones the fill
// chose. Usable is the shared measure of a valid choice.
class FixtureGameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fixture::FixtureLeague("fixture_game_start");
    fixture::LoadFixtureTeams(folder, 1, 17);
    testing_random::Seed(2024);
  }
  void TearDown() override {
    testing_random::Release();
    // With an error code, remove_all reports a failed delete through ec instead of throwing, so a
    // leftover folder does not fail the test.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Empties a slot's lineups and the special places the fill chooses, as the league tool
  // that refills every team does.
  static void EmptyLineups(Long slot) {
    TeamSlots& t = State().slots;
    for (Long f = 1; f <= 7; ++f) {
      for (Long p = 0; p <= 11; ++p) t.OffenseLineups(slot, p, f) = t.DefenseLineups(slot, p, f) = 0;
      // The flags are indexed by n first and slot second, while the lineups above take the slot
      // first.
      for (Long n = 0; n <= 75; ++n)
        t.OffensePlatoonFlags(n, slot, f) = t.DefensePlatoonFlags(n, slot, f) = 0;
    }
    // Zero stands for an empty place. Usable rejects it, so a place the fill misses fails the
    // checks below.
    t.SpecialSlot1[slot] = t.SpecialSlot2[slot] = t.SpecialSlot3[slot] = t.SpecialSlot4[slot] = 0;
    for (Long k = 1; k <= 3; ++k) t.ReturnerSlots(slot, k) = 0;
  }

  static bool Usable(Long slot, Long player) {
    const LeagueState& s = State();
    const PlayerBioRecord& bio = s.slots.PlayerBio(player, slot);
    // Both injury counts must be zero: the starter given InjuryGames = 3 fails here, as does the
    // one whose InactiveMark is 99.
    return player >= 1 && player <= s.slots.RosterSize[slot] && bio.TeamByte != 0 && bio.TeamByte != 255 &&
           bio.InactiveMark != 99 && bio.InjuryGames == 0 && s.slots.PlayerGameInjury(player, slot) == 0;
  }

  fs::path folder;
};

TEST_F(FixtureGameStartTest, TwoTeamsReachTheOpeningKickoff) {
  LeagueState& s = State();
  // A starter set inactive and one hurt before the game: neither may play.
  const Long inactive = s.slots.OffenseLineups(1, 6, 1);
  const Long hurt = s.slots.DefenseLineups(2, 9, 1);
  // An empty place would give player 0, and marking him would exclude nobody, so the test stops
  // here.
  ASSERT_NE(inactive, 0);
  ASSERT_NE(hurt, 0);
  s.slots.PlayerBio(inactive, 1).InactiveMark = 99;
  s.slots.PlayerBio(hurt, 2).InjuryGames = 3;

  s.game.GameKind = "L";
  StartGame();
  s.game.GameInProgress = "Y";
  for (Long slot = 1; slot <= 2; ++slot) {
    EmptyLineups(slot);
    // FillTeamLineups takes no argument; the slot has to be selected before each call.
    s.sel.TeamSlot = slot;
    FillTeamLineups();
  }

  for (Long slot = 1; slot <= 2; ++slot) {
    const TeamSlots& t = s.slots;
    for (Long f = 1; f <= 7; ++f) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " platoon " << f);
      std::set<Long> offence, defence;
      for (Long p = 1; p <= 11; ++p) {
        const Long o = t.OffenseLineups(slot, p, f);
        const Long d = t.DefenseLineups(slot, p, f);
        EXPECT_TRUE(Usable(slot, o)) << "offence " << p << " player " << o;
        EXPECT_TRUE(Usable(slot, d)) << "defence " << p << " player " << d;
        offence.insert(o);
        defence.insert(d);
      }
      // A set drops repeats, so a player used twice in one platoon leaves 10. Offence and defence
      // are counted apart.
      EXPECT_EQ(offence.size(), 11u);
      EXPECT_EQ(defence.size(), 11u);
      const std::string qb = t.PlayerBio(t.OffenseLineups(slot, 6, f), slot).OffPositionCode.str();
      EXPECT_TRUE(qb == "QB" || qb == "QB-RB" || qb == "QB-WR") << qb;
      const std::string centre = t.PlayerBio(t.OffenseLineups(slot, 9, f), slot).OffPositionCode.str();
      EXPECT_TRUE(centre == "C" || centre == "OL" || centre == "C-G" || centre == "C-T") << centre;
      // Only the four front positions are held to a code; positions 5 to 11 need just a usable
      // player who is not repeated.
      for (Long p = 1; p <= 4; ++p) {
        const std::string front = t.PlayerBio(t.DefenseLineups(slot, p, f), slot).DefPositionCode.str();
        EXPECT_TRUE(DefensiveCodeFits(front, p, f)) << p << " " << front;
      }
    }
    // These places are not compared with each other, so one player may hold several.
    for (Long place : {t.SpecialSlot1[slot], t.SpecialSlot2[slot], t.SpecialSlot3[slot], t.SpecialSlot4[slot],
                       t.ReturnerSlots(slot, 1), t.ReturnerSlots(slot, 2), t.ReturnerSlots(slot, 3)})
      EXPECT_TRUE(Usable(slot, place)) << place;
    // Every platoon was rated.
    for (Long f = 1; f <= 7; ++f) {
      EXPECT_GT(s.play.PlatoonRunBlock(slot, f), 0);
      EXPECT_GT(s.play.PlatoonDefenseTotal(slot, f), 0);
    }
  }

  // The opening kickoff as the game start leaves it (the fixture's kickoff line is 30).
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  // The spot counts from the far goal line: a kickoff line of 30 gives 70.
  EXPECT_EQ(s.game.BallSpot, 100 - s.settings.KickoffLine);
  EXPECT_EQ(s.game.Quarter, 1);
  // The clock runs in seconds, so 15-minute quarters would start at 900.
  EXPECT_EQ(s.game.GameClock, s.settings.RulesRec.MinutesPerQuarter * 60L);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.game.ChallengesLeft[1], s.settings.RulesRec.ChallengesPerTeam);
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.PlayLog[1].PlayText.str(), "1st Quarter");
  // The calibration stays within its limits whatever the sample.
  EXPECT_GE(s.game.RunAvgCorrection, -0.9);
  EXPECT_LE(s.game.RunAvgCorrection, 0.9);
  EXPECT_GE(s.game.PassAvgCorrection, -1.5);
  EXPECT_LE(s.game.PassAvgCorrection, 1.5);
  // The remaining three ranges centre on 1, the two above on 0.
  EXPECT_GE(s.game.CompletionCorrection, 0.9);
  EXPECT_LE(s.game.CompletionCorrection, 1.1);
  EXPECT_GE(s.game.InterceptionCorrection, 0.7);
  EXPECT_LE(s.game.InterceptionCorrection, 1.3);
  EXPECT_GE(s.game.SackCorrection, 0.7);
  EXPECT_LE(s.game.SackCorrection, 1.3);
}

}  // namespace
}  // namespace zentor
