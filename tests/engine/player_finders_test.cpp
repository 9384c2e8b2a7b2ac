#include "engine/player_finders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/snap_fixture.h"

namespace zentor {
namespace {

using testing_game::DefencePlayer;
using testing_game::SnapTest;

class PlayerFindersTest : public SnapTest {
 protected:
  // The players of the defence's platoon on the field.
  static std::set<Long> DefenceOnField() {
    std::set<Long> on;
    auto& s = State();
    for (long k = 1; k <= 11; ++k)
      on.insert(s.slots.DefenseLineups(s.game.DefenseTeam, k, s.game.DefPlatoon));
    return on;
  }
};

// Whatever the play, every defender a finder names stands in the defence's lineup, and a
// lineup player marked inactive is never the tackler or one of his assistants.
TEST_F(PlayerFindersTest, FindersNameOnlyDefendersOnTheField) {
  auto& s = State();
  // The platoon on the field leaves four starters of platoon 1 on the sideline.
  s.game.DefPlatoon = 3;
  for (long k = 1; k <= 4; ++k) s.slots.DefenseLineups(2, k, 3) = static_cast<Byte>(26 + k);
  const Long inactive = 27;  // front position 2
  s.slots.PlayerBio(inactive, 2).InactiveMark = 99;
  s.game.NoShowFlag = "N";
  const std::set<Long> on = DefenceOnField();
  struct Play {
    long kind;
    const char* result;
    long yards;
  };
  const Play plays[] = {{1, "", 3}, {1, "", -2}, {1, "", 25}, {2, "C", 12}, {2, "C", 40}, {2, "X", 0}};
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    for (const Play& play : plays) {
      testing_random::Seed(seed);
      if (play.kind == 1)
        SetRun(play.yards);
      else
        SetPass(play.result, play.yards, 15);
      FindTackler("");
      for (Long named :
           {s.play.Tackler, s.play.AssistTackler1, s.play.AssistTackler2, s.play.SecondDefender}) {
        EXPECT_TRUE(on.count(named)) << "seed " << seed << " named " << named;
      }
      EXPECT_NE(s.play.Tackler, inactive);
      EXPECT_NE(s.play.AssistTackler1, inactive);
      EXPECT_NE(s.play.AssistTackler2, inactive);
      EXPECT_EQ(s.play.TacklerName, s.slots.PlayerShortNames(s.play.Tackler, 2));
      FindPassDefender();
      FindDeflector();
      FindPassRusher();
      PickDefender();
      for (Long named : {s.play.PassDefender, s.play.Deflector, s.play.PassRusher, s.play.SecondPassRusher,
                         s.play.PickedDefender}) {
        EXPECT_TRUE(on.count(named)) << "seed " << seed << " named " << named;
      }
      EXPECT_EQ(s.play.BattingLineman, s.play.PickedDefender);
      EXPECT_EQ(s.play.PassTextDefender, s.play.PickedDefenderName);
    }
  }
}

// On a kick the covering side's tackler is anyone who may cover a kick: never the quarterback,
// the kicker, an injured or inactive player; the assistants are marked as none and the
// second defender is a player number 1..30.
TEST_F(PlayerFindersTest, KickCoverageTacklerComesFromTheCoveringSide) {
  auto& s = State();
  s.game.NoShowFlag = "N";
  s.game.PlayKind = 5;  // kickoff: the defence covers
  s.slots.PlayerBio(26, 2).InjuryGames = 2;
  s.slots.PlayerGameInjury(27, 2) = 1;
  s.slots.PlayerBio(28, 2).InactiveMark = 99;
  s.slots.PlayerBio(29, 2).OffPositionCode = "QB";
  std::map<Long, int> count;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    testing_random::Seed(seed);
    FindTackler("");
    const Long t = s.play.Tackler;
    ++count[t];
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 30);
    EXPECT_NE(t, 23) << "the kicker";
    EXPECT_NE(t, 26) << "injured";
    EXPECT_NE(t, 27) << "resting";
    EXPECT_NE(t, 28) << "inactive";
    EXPECT_NE(t, 29) << "quarterback";
    EXPECT_EQ(s.play.AssistTackler1, 999);
    EXPECT_EQ(s.play.AssistTackler2, 999);
    EXPECT_GE(s.play.SecondDefender, 1);
    EXPECT_LE(s.play.SecondDefender, 30);
  }
  // In the modern game starters seldom cover kicks: the bench makes most tackles.
  int bench = 0;
  for (const auto& [player, n] : count)
    if (player >= 23) bench += n;
  EXPECT_GT(bench, 200);
}

// A lineman never intercepts a medium or long pass; a linebacker far outweighs a back on a screen.
TEST_F(PlayerFindersTest, InterceptorFitsTheDepthOfThePass) {
  auto& s = State();
  std::map<std::string, int> by_code;
  for (const char* call : {"MEDIUM", "LONG", "BOMB"}) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      testing_random::Seed(seed);
      SetPass("I", 0, 20, call);
      FindPassDefender();
      const std::string code = s.slots.PlayerBio(s.play.PassDefender, 2).DefPositionCode.str();
      EXPECT_TRUE(code != "DE" && code != "DT") << call << " seed " << seed;
    }
  }
  // Every defender with the same line: the screen goes to the linebackers.
  for (long k = 1; k <= 11; ++k) {
    s.slots.PlayerStats(DefencePlayer(k), 2, 1).Interceptions = 2;
    s.slots.PlayerBio(DefencePlayer(k), 2).DefensePlatoonPositions[3] = static_cast<Byte>(k);
  }
  for (long k = 1; k <= 5; ++k) s.play.CoveringDefender[k] = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    testing_random::Seed(seed);
    SetPass("I", 0, 2, "SCREEN");
    FindPassDefender();
    ++by_code[s.slots.PlayerBio(s.play.PassDefender, 2).DefPositionCode.str()];
  }
  const int linebackers = by_code["OLB"] + by_code["ILB"];
  EXPECT_GT(linebackers, 180);
}

// With nobody on the field a search gives up instead of running for ever.
TEST_F(PlayerFindersTest, SearchWithNobodyOnTheFieldEnds) {
  auto& s = State();
  for (long k = 1; k <= 11; ++k) s.slots.DefenseLineups(2, k, 1) = 0;
  testing_random::Seed(7);
  SetPass("I", 0, 20);
  FindPassDefender();
  EXPECT_EQ(s.play.PassDefender, 0);
  SetRun(4);
  FindTackler("");
  EXPECT_EQ(s.play.Tackler, 0);
}

}  // namespace
}  // namespace zentor
