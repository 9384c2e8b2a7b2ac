// The scrimmage play's own steps: what it writes for the film before the snap and the draws it
// takes after the pass result letter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "engine/check_draws.h"
#include "engine/scrimmage_after.h"
#include "engine/scrimmage_resolution.h"
#include "engine/scrimmage_setup.h"
#include "model/league_state.h"
#include "model/random.h"
#include "scripted_draws.h"
#include "snap_fixture.h"

namespace zentor {
namespace {

using testing_draws::Draw;
using testing_game::SnapTest;

class ScrimmagePlayTest : public SnapTest {};

// A delay of game stops at the foul but after the film summary, so it shows what the summary
// wrote for the called platoons.
TEST_F(ScrimmagePlayTest, FilmNamesTheDefensivePlatoon) {
  struct Case {
    long platoon;
    std::string label;
  };
  const Case cases[] = {
      {1, std::string(OffensePlatoonName(1))},
      {2, std::string(OffensePlatoonName(2))},
      {3, "Nickel"},
      {4, "Dime"},
      {5, "Quarter"},
      {6, std::string(OffensePlatoonName(6))},
      {7, std::string(OffensePlatoonName(7))},
  };
  for (const Case& c : cases) {
    SetUp();
    LeagueState& s = State();
    s.game.DefPlatoon = c.platoon;
    s.call.OffensePlayType = "DELAY";
    s.call.DefenseAlignment = BasicDefenseCode;
    s.call.CoverageDepth = "NORMAL";
    s.call.CoachOptionA = "N";
    testing_random::Seed(7);
    const long k = s.play.KeptPlayCount + 1;
    RunScrimmagePlay();
    EXPECT_EQ(s.play.PlaySummaryDefenseCall(k, 1), c.label) << "platoon " << c.platoon;
  }
}

// The film keeps one line that every snap writes over: a label shorter than the one there is cut
// to its length, a longer one replaces it whole.
TEST_F(ScrimmagePlayTest, FilmLabelsAreWrittenOverTheLastSnaps) {
  LeagueState& s = State();
  s.call.OffensePlayType = "DELAY";
  s.call.DefenseAlignment = BasicDefenseCode;
  s.call.CoverageDepth = "NORMAL";
  s.call.CoachOptionA = "N";
  const long k = s.play.KeptPlayCount + 1;
  struct Snap {
    long platoon;
    std::string label;
  };
  const Snap snaps[] = {{5, "Quarter"}, {4, "Dime"}, {3, "Nickel"}, {4, "Dime"}, {5, "Quarter"}};
  testing_random::Seed(7);
  for (const Snap& snap : snaps) {
    s.game.DefPlatoon = snap.platoon;
    RunScrimmagePlay();
    EXPECT_EQ(s.play.PlaySummaryDefenseCall(k, 1), snap.label) << "platoon " << snap.platoon;
  }
}

// The defence's option tallies: 1 counts a line option, 2 and 3 the aggressive and the
// conservative style of the call (the scouting report's "Aggress" and "Conserv").
TEST_F(ScrimmagePlayTest, OptionTalliesCountLineOptionsAndStyles) {
  struct Case {
    std::string option, style;
    long line, aggressive, conservative;
  };
  const Case cases[] = {
      {"NORMAL", "NORMAL", 0, 0, 0},
      {InsideLineCode, "NORMAL", 1, 0, 0},
      {"NORMAL", AggressiveStyleCode, 0, 1, 0},
      {LeftLineCode, ConservativeStyleCode, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    LeagueState& s = State();
    s.call.OffensePlayType = "DELAY";
    s.call.DefenseAlignment = BasicDefenseCode;
    s.call.DefenseOption = c.option;
    s.call.DefenderPickCode = c.style;
    testing_random::Seed(7);
    RunScrimmagePlay();
    const TeamMiscRecord& def = s.slots.TeamMiscRec[s.game.DefenseTeam];
    for (long set = 2; set <= 3; ++set) {
      EXPECT_EQ(def.DefOptionTally(1, set), c.line) << c.option << " " << c.style;
      EXPECT_EQ(def.DefOptionTally(2, set), c.aggressive) << c.option << " " << c.style;
      EXPECT_EQ(def.DefOptionTally(3, set), c.conservative) << c.option << " " << c.style;
    }
  }
}

// The fatigue list is one condition: once the pass is considered every item's draws are made,
// those of the busy runner and of the busy receiver too, whatever the play and whoever has the
// ball. (Overtime keeps the pass itself from running, so only the list's draws are counted.)
TEST_F(ScrimmagePlayTest, EveryItemOfTheFatigueListIsDrawn) {
  struct Case {
    long kind;
    const char* code;
  };
  std::vector<std::uint64_t> counts;
  for (const Case& c : {Case{1, "RB"}, Case{1, "WR"}, Case{2, "WR"}, Case{2, "RB"}, Case{2, "QB"}}) {
    SetUp();
    LeagueState& s = State();
    s.settings.RulesRec.GameFatigueRule = 1;
    s.game.Quarter = 5;
    s.game.GameClock = 600;
    s.game.PlayKind = c.kind;
    s.play.InjuryOnPlay = "N";
    s.play.BallCarrier = 3;
    s.slots.PlayerBio(3, s.game.OffenseTeam).OffPositionCode = c.code;
    testing_random::Seed(11);
    const std::uint64_t before = testing_random::DrawCount();
    DrawFatigue();
    counts.push_back(testing_random::DrawCount() - before);
    EXPECT_EQ(s.play.FatigueCheck, 0);
  }
  for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_EQ(counts[i], counts[0]) << i;
}

// After an incompletion or an interception the batted-pass chances of all three letters are
// drawn, then the scramble-rate pressure, the depth pressures, the hurry and the bad-throw
// deflection: the later draws do not shift with the letter.
TEST_F(ScrimmagePlayTest, EveryPassLetterTakesTheSameDrawsAfterIt) {
  for (const char* letter : {"X", "I"}) {
    SetUp();
    LeagueState& s = State();
    s.game.PlayKind = 2;
    s.call.OffensePlayType = "MEDIUM";
    PlayState& p = s.play;
    p.PassResult = letter;
    p.PassAirYards = 5;
    p.PassDeflected = 0;
    p.DroppedPass = "N";
    p.PositionMismatch = "Y";  // a bad throw: not batted, and deflected only on the d15
    p.PasserPressured = "N";
    p.HurryCredited = "N";
    testing_draws::Script({
        {2, 10},     // batted "X": no
        {1, 10},     // batted "C": the air yards are not below it
        {2, 50},     // batted "C": no
        {2, 20},     // batted "I": no
        {300, 300},  // the passer is not pressured for his runs
        {5, 5},      // "SHORT" keeps pressure
        {4, 5},      // "MEDIUM" keeps pressure
        {100, 100},  // "SCREEN" pressure: no
        {10, 10},    // no hurry
        {2, 15},     // the bad throw is not deflected
    });
    AfterThePassLetter();
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u) << letter;
    EXPECT_EQ(p.BattedPass, "N") << letter;
    EXPECT_EQ(p.PasserPressured, "N") << letter;
    EXPECT_EQ(p.PassDeflected, 0) << letter;
    testing_random::Release();
  }
}

// Both looks at the flag pass over the draws of checks that cannot change the play; they must
// leave the play and the generator as taking every draw would, with a flag or without.
TEST_F(ScrimmagePlayTest, LooksAtTheFlagSkipOnlyDrawsThatDecideNothing) {
  struct Case {
    const char* flag;
    long quarter, clock;
    const char* touchdown;
    long yards;
    const char* punt;
  };
  const Case cases[] = {
      {"N", 1, 600, "N", 4, ""}, {"N", 2, 40, "N", 25, "BK"}, {"Y", 1, 600, "N", 4, ""},
      {"Y", 2, 40, "N", 25, ""}, {"Y", 4, 300, "Y", 30, ""},  {"Y", 3, 500, "N", 2, "BK"},
      {"", 2, 35, "N", 6, ""},   {"Y", 5, 600, "N", 10, ""},  {"N", 3, 200, "N", 70, "BK"},
  };
  struct Outcome {
    std::string flag, offsetting, code, text;
    long yards, jumped, text_line;
    std::uint64_t draws;
    long next;
    bool operator==(const Outcome&) const = default;
  };
  LeagueState& s = State();
  auto look = [&](void (*step)(), const Case& c, std::uint32_t seed, bool every_draw) {
    s.game.Quarter = c.quarter;
    s.game.GameClock = c.clock;
    s.game.YardsToGo = 5;
    s.game.TeamPenalties[1] = s.game.TeamPenalties[2] = 4;
    s.game.Score[1] = 21;
    s.game.Score[2] = 3;
    PlayState& p = s.play;
    p.PenaltyOnPlay = c.flag;
    p.TouchdownFlag = c.touchdown;
    p.PlayYards = c.yards;
    p.OffsettingFlag = "Y";
    p.PenaltyYards = 7;
    p.DefenseJumped = 0;
    p.PenaltyCode = "HOLDING";
    p.PenaltyText.clear();
    p.CulpritName = "CULPRIT";
    p.PuntResult = c.punt;
    p.PenaltyTextLine = 3;
    testing_random::Seed(seed);
    const std::uint64_t before = testing_random::DrawCount();
    testing_check_draws::TakeEveryDraw(every_draw);
    step();
    testing_check_draws::TakeEveryDraw(false);
    return Outcome{
        p.PenaltyOnPlay,      p.OffsettingFlag, p.PenaltyCode,     p.PenaltyText,
        p.PenaltyYards,       p.DefenseJumped,  p.PenaltyTextLine, testing_random::DrawCount() - before,
        RandomNumber(1000000)};
  };
  long flags_kept = 0;
  for (auto step : {&FirstSuppression, &SecondSuppression}) {
    for (const Case& c : cases) {
      for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        const Outcome skipped = look(step, c, seed, false);
        const Outcome every = look(step, c, seed, true);
        EXPECT_TRUE(skipped == every)
            << (step == &FirstSuppression ? "first" : "second") << " look, flag '" << c.flag << "', quarter "
            << c.quarter << ", seed " << seed << ": flag " << skipped.flag << " / " << every.flag
            << ", draws " << skipped.draws << " / " << every.draws;
        if (every.flag == "Y") ++flags_kept;
      }
    }
  }
  // The cases reach both ends: some flags stand, some are cleared.
  EXPECT_GT(flags_kept, 0);
  testing_random::Release();
}

// Out of bounds passes over the draws of checks that cannot change the mark; every kind of play
// must end as taking every draw would.
TEST_F(ScrimmagePlayTest, OutOfBoundsSkipsOnlyDrawsThatDecideNothing) {
  struct Case {
    const char *letter, *route, *play;
    long yards;
    const char *head_out, *stay, *touchdown;
  };
  const Case cases[] = {
      {"C", "OUT", "MEDIUM", 8, "N", "N", "N"},  {"C", "OUT", "MEDIUM", 35, "Y", "N", "N"},
      {"", "", "PITCH", 14, "Y", "Y", "N"},      {"", "", "TRAP", 3, "N", "N", "N"},
      {"", "", "TRAP", 40, "Y", "N", "N"},       {"I", "OUT", "SHORT", 0, "Y", "N", "N"},
      {"C", "OUT", "MEDIUM", 32, "Y", "Y", "Y"}, {"", "", "SWEEP", 12, "Y", "N", "N"},
      {"", "", "MEDIUM", 32, "N", "N", "N"},     {"", "", "MEDIUM", 12, "Y", "N", "N"},
  };
  struct Outcome {
    std::string out, fumble;
    std::uint64_t draws;
    long next;
    bool operator==(const Outcome&) const = default;
  };
  LeagueState& s = State();
  auto decide = [&](const Case& c, std::uint32_t seed, bool every_draw) {
    PlayState& p = s.play;
    s.call.OffensePlayType = c.play;
    s.call.PassModifier = c.route;
    s.call.StayInBoundsOption = c.stay;
    p.PassResult = c.letter;
    p.PlayYards = c.yards;
    p.HeadOutOfBoundsOption = c.head_out;
    p.TouchdownFlag = c.touchdown;
    p.SafetyFlag = "N";
    p.FumbleResult = "N";
    p.WentOutOfBounds = "N";
    testing_random::Seed(seed * 7919);  // seeds spread apart: the 1-in-60 long gain of 32 yards comes up
    const std::uint64_t before = testing_random::DrawCount();
    testing_check_draws::TakeEveryDraw(every_draw);
    DecideOutOfBounds();
    testing_check_draws::TakeEveryDraw(false);
    return Outcome{p.WentOutOfBounds, p.FumbleResult, testing_random::DrawCount() - before,
                   RandomNumber(1000000)};
  };
  long out = 0;
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 240; ++seed) {
      const Outcome skipped = decide(c, seed, false);
      const Outcome every = decide(c, seed, true);
      EXPECT_TRUE(skipped == every) << c.play << " for " << c.yards << ", seed " << seed << ": "
                                    << skipped.out << " / " << every.out << ", draws " << skipped.draws
                                    << " / " << every.draws;
      if (every.out == "Y") ++out;
    }
  }
  // The cases reach both marks.
  EXPECT_GT(out, 0);
  testing_random::Release();
}

}  // namespace
}  // namespace zentor
