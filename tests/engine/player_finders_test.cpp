#include "engine/player_finders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "engine/check_draws.h"
#include "engine/snap_fixture.h"
#include "model/random.h"

namespace zentor {
namespace {

using testing_game::DefencePlayer;
using testing_game::OffencePlayer;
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

// A try of a tackle search skips the draws of checks that cannot change it: all that are left
// once its candidate is ruled out, and those of checks that cannot drop him on this play.
// Taking every one of them instead names the same players and leaves the generator at the same
// draw, for every kind of play, role and candidate.
TEST_F(PlayerFindersTest, SkippedDrawsNameTheSamePlayersAsTakingEveryDraw) {
  struct Case {
    const char* what;
    long kind;  // 1 run, 2 pass, 3 punt, 5 kickoff
    const char* result;
    long yards;
    long air;
    const char* direction;
    bool man;
    long base_year;
  };
  const Case cases[] = {
      {"run left", 1, "", 3, 0, "L", false, 2000},
      {"run right, loss", 1, "", -2, 0, "R", false, 2000},
      {"long run", 1, "", 25, 0, "", false, 2000},
      {"breakaway", 1, "", 60, 0, "L", false, 1980},
      // The most yards (or the fewest) at which a check by position can still drop a man.
      {"two-yard run", 1, "", 2, 0, "R", false, 2000},
      {"five-yard run", 1, "", 5, 0, "", false, 2000},
      {"eight-yard run", 1, "", 8, 0, "L", false, 2000},
      {"nine-yard run", 1, "", 9, 0, "", false, 2000},
      {"twelve-yard run", 1, "", 12, 0, "L", false, 2000},
      {"run of 51", 1, "", 51, 0, "R", false, 2000},
      {"five-yard catch", 2, "C", 5, 3, "", false, 2000},
      {"short catch, man", 2, "C", 4, 2, "", true, 2000},
      {"deep catch", 2, "C", 40, 30, "", false, 2000},
      {"catch, old team", 2, "C", 12, 8, "", true, 1950},
      {"incomplete", 2, "X", 0, 15, "", false, 2000},
      {"sack", 2, "S", -7, 0, "", false, 2000},
      {"punt", 3, "", 0, 0, "", false, 2000},
      {"kickoff", 5, "", 0, 0, "", false, 2000},
      {"kickoff, old teams", 5, "", 0, 0, "", false, 1950},
  };
  struct Outcome {
    Long tackler, assist1, assist2, second;
    std::string position;
    std::uint64_t draws;
    long next;
    bool operator==(const Outcome&) const = default;
  };
  auto& s = State();
  // Two blitzers, a spy, an inactive lineman, a star tackler with many tackles for loss, a
  // linebacker with the most a check by them can still drop, and a safety rated nothing, whose
  // weight an old team's checks can lift to 1.
  s.call.PlayerDefenderPick[DefencePlayer(5)] = 1;
  s.slots.PlayerStats(DefencePlayer(5), 2, 1).TacklesForLoss = 9;
  {
    auto& safety = s.slots.PlayerBio(DefencePlayer(10), 2);
    safety.RunDefense = safety.PassDefense = safety.PassRush = 0;
  }
  s.call.PlayerDefenderPick[DefencePlayer(7)] = 1;
  s.play.QBSpy[2] = DefencePlayer(6);
  s.slots.PlayerBio(DefencePlayer(3), 2).InactiveMark = 1;
  s.slots.PlayerStats(DefencePlayer(6), 2, 1).TacklesForLoss = 20;
  s.play.DefenderPicks[1] = OffencePlayer(3);
  // Kick coverage: on both sides two bench men with no offensive code are listed only in a late
  // platoon, one on offence and one on defence.
  for (long side : {1, 2}) {
    s.slots.OffenseLineups(side, 2, 6) = 28;
    s.slots.DefenseLineups(side, 10, 7) = 27;
  }
  auto play = [&](const Case& c, bool shown, std::uint32_t seed, bool every_draw) {
    testing_random::Seed(seed);
    s.game.NoShowFlag = shown ? "N" : "Y";
    s.slots.TeamRec[1].BaseYear = s.slots.TeamRec[2].BaseYear = static_cast<Integer>(c.base_year);
    s.call.RunDirection = c.direction;
    s.call.CoverageScheme = c.man ? "MAN" : "ZONE";
    if (c.kind == 1) {
      SetRun(c.yards);
    } else {
      SetPass(c.result, c.yards, c.air);
      s.game.PlayKind = c.kind;
    }
    testing_check_draws::TakeEveryDraw(every_draw);
    FindTackler("");
    testing_check_draws::TakeEveryDraw(false);
    const auto& p = s.play;
    return Outcome{p.Tackler,
                   p.AssistTackler1,
                   p.AssistTackler2,
                   p.SecondDefender,
                   p.DefPosition,
                   testing_random::DrawCount(),
                   RandomNumber(1000000)};
  };
  // A try that ends on nobody goes on through the drops of player 0's code.
  for (const char* nobody : {"", "OLB", "DT"}) {
    s.slots.PlayerBio(0, 2).DefPositionCode = nobody;
    for (const Case& c : cases) {
      for (bool shown : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
          const Outcome skipped = play(c, shown, seed, false);
          const Outcome every = play(c, shown, seed, true);
          EXPECT_TRUE(skipped == every)
              << c.what << (shown ? ", shown" : "") << ", player 0 '" << nobody << "', seed " << seed
              << ": tackler " << skipped.tackler << " / " << every.tackler << ", draws " << skipped.draws
              << " / " << every.draws;
        }
      }
    }
  }
}

// A defender numbered at the end of the record tables, or past them, is weighed as his records
// say: standing in for a defender with the same records (the checked tables read past their end
// as empty) leaves the search's draws and the man it finds the same.
TEST_F(PlayerFindersTest, DefenderAtTheEndOfTheTablesIsReadLikeAnyOther) {
  auto& s = State();
  struct Case {
    const char* what;
    long place;
    Long number;
    bool blitzer;
  };
  const Case cases[] = {
      {"last of every table, blitzing", 5, 75, true},
      {"last of the records, past the blitz picks", 8, 76, false},
      {"past every table", 2, 200, false},
  };
  struct Outcome {
    long place;  // the tackler's lineup place, 0 for nobody
    std::string position;
    std::uint64_t draws;
    bool operator==(const Outcome&) const = default;
  };
  auto search = [&](bool pass, std::uint32_t seed) {
    testing_random::Seed(seed);
    if (pass)
      SetPass("C", 14, 9);
    else
      SetRun(2);
    FindTackler("");
    long place = 0;
    for (long k = 1; k <= 11; ++k)
      if (s.slots.DefenseLineups(2, k, 1) == s.play.Tackler) place = k;
    return Outcome{place, s.play.DefPosition, testing_random::DrawCount()};
  };
  s.game.NoShowFlag = "Y";
  for (const Case& c : cases) {
    const Long was = DefencePlayer(c.place);
    s.call.PlayerDefenderPick[was] = c.blitzer ? 1 : 0;
    const bool past = c.number > 76;
    if (past) {
      // Past the tables he reads as nobody's records.
      s.slots.PlayerBio(was, 2) = PlayerBioRecord{};
      s.slots.PlayerStats(was, 2, 1) = PlayerStatsRecord{};
    } else {
      s.slots.PlayerBio(c.number, 2) = s.slots.PlayerBio(was, 2);
      s.slots.PlayerStats(c.number, 2, 1) = s.slots.PlayerStats(was, 2, 1);
      if (c.number <= 75) s.call.PlayerDefenderPick[c.number] = c.blitzer ? 1 : 0;
    }
    for (bool pass : {false, true}) {
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        s.slots.DefenseLineups(2, c.place, 1) = static_cast<Byte>(was);
        const Outcome before = search(pass, seed);
        s.slots.DefenseLineups(2, c.place, 1) = static_cast<Byte>(c.number);
        testing_types::AbsorbOutOfRange absorb;
        const Outcome after = search(pass, seed);
        EXPECT_TRUE(before == after) << c.what << (pass ? ", pass" : ", run") << ", seed " << seed
                                     << ": place " << before.place << " / " << after.place << ", draws "
                                     << before.draws << " / " << after.draws;
      }
    }
    s.slots.DefenseLineups(2, c.place, 1) = static_cast<Byte>(was);
  }
}

// A search leaves the code of the man it looked at last, without its padding, whatever code the
// play held before (longer, shorter or as long).
TEST_F(PlayerFindersTest, SearchLeavesTheLastCodeItLookedAt) {
  auto& s = State();
  struct Case {
    const char* before;
    const char* code;  // every man's code, as stored
    std::size_t length;
    const char* left;
  };
  const Case cases[] = {
      {"OLB", "S    ", 5, "S"},    {"S", "DE-LB", 5, "DE-LB"}, {"DT", "CB   ", 5, "CB"},
      {"DB", "\0\0\0\0\0", 5, ""}, {"", "LB\0\0\0", 5, "LB"},
  };
  for (const Case& c : cases) {
    for (long k = 0; k <= 11; ++k) {
      auto& code = s.slots.PlayerBio(k == 0 ? 0 : DefencePlayer(k), 2).DefPositionCode;
      std::memcpy(code.bytes, c.code, c.length);
    }
    for (bool pass : {false, true}) {
      testing_random::Seed(3);
      if (pass)
        SetPass("C", 9, 4);
      else
        SetRun(3);
      s.play.DefPosition = c.before;
      FindTackler("");
      EXPECT_EQ(s.play.DefPosition, c.left) << c.code << (pass ? ", pass" : ", run");
    }
  }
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
