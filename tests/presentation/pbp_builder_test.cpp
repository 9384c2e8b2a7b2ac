// The text builder: the phrase of each group for the play, the situation lines, the early exits
// to the kick descriptions, the two-point try and the limits of the play-text buffer.
#include <gtest/gtest.h>

#include "engine/place_kick_play.h"
#include "engine/punt_play.h"
#include "presentation/narrative_fixture.h"
#include "presentation/pbp_builder.h"

namespace zentor {
namespace {

using testing_narrative::Draw;
using testing_narrative::Join;
using testing_narrative::NarrativeTest;
using testing_narrative::PreludeDraws;
using Text = std::vector<std::string>;

// Draws are fixed in three ways here: a complete script where the exact wording or phrase table is
// checked, a scripted start with seeded draws after it where only the first lines matter, and
// plain seeds where a rule has to hold whatever wording comes up.
class PbpBuilderTest : public NarrativeTest {
 protected:
  // The scripted draws first, then the generator from a fixed seed.
  static void ScriptedThenSeeded(const std::vector<Draw>& draws) {
    // The fixed seed keeps the draws after the script the same from run to run, so a failure in
    // the unscripted part of a play can be repeated.
    testing_random::Seed(5);
    testing_draws::ScriptThenFree(Join(PreludeDraws(), draws));
  }
};

TEST_F(PbpBuilderTest, EachGroupTakesTheVariantItsDrawChoosesAndTooShortOnesFallBack) {
  LeagueTables& t = State().tables;
  t.PlayByPlayText(1, 5) = "variant five";
  t.PlayByPlayText(2, 10) = "variant ten";
  t.PlayByPlayText(3, 20) = "variant twenty";
  t.PlayByPlayText(4, 11) = "ab";  // too short: the default stands in
  t.PlayByPlayText(5, 1) = "my own tackle";
  // After the lineman's two draws, a group's first draw picks a band of variants and a second one
  // the place in it: 41 then 4 of 4 gives variant 5, 81 then 6 of 6 gives 10, 100 then 5 of 5
  // gives 20, and 96 then 1 of 5 gives 11, the one too short to use.
  std::vector<Draw> draws = {{1, 5}, {1, 7},     {41, 100}, {4, 4},    {81, 100},
                             {6, 6}, {100, 100}, {5, 5},    {96, 100}, {1, 5}};
  // A draw of 40 still means the first variant and takes no second draw, so one entry per group is
  // enough from group 5 on.
  for (long g = 5; g <= 200; ++g) draws.push_back({40, 100});
  testing_draws::Script(draws);
  narrative::PreparePlay();
  const NetState& net = State().net;
  EXPECT_EQ(net.PhraseTable[1], "variant five");
  EXPECT_EQ(net.PhraseTable[2], "variant ten");
  EXPECT_EQ(net.PhraseTable[3], "variant twenty");
  EXPECT_EQ(net.PhraseTable[4], "he slipped and fell");
  EXPECT_EQ(net.PhraseTable[5], "my own tackle");
  ExpectAllDrawsTaken();
}

TEST_F(PbpBuilderTest, AWetFieldSometimesMakesTheBallSlip) {
  State().play.WeatherEffect = -1;
  // The wet field costs one draw more than the prelude, taken after the phrase groups; a 1 of 5
  // replaces phrases 4, 16 and 18 together.
  testing_draws::Script(Join(PreludeDraws(), {{1, 5}}));
  narrative::PreparePlay();
  const NetState& net = State().net;
  EXPECT_EQ(net.PhraseTable[16], "the wet ball slips away");
  EXPECT_EQ(net.PhraseTable[18], "the wet ball slips away");
  EXPECT_EQ(net.PhraseTable[4], "he slipped on the wet turf");
  ExpectAllDrawsTaken();
}

TEST_F(PbpBuilderTest, TheDownAndDistanceLineReadsAsTheBroadcasterSaysIt) {
  struct Case {
    long down, toGo, spot;
    std::vector<Draw> draws;
    Text first;
  };
  // BallSpot counts the yards left to the goal line, so 70 is told as the 30 and 55 as the 45.
  // With 0 yards to go the first draw words the distance (1 less than a foot, 2 a foot, 3 inches).
  // The draw also decides whether the spot shares the line with the down or stands before it.
  const Case cases[] = {
      {1, 3, 3, {{1, 10}}, {"1st and goal at the 3"}},
      {4, 0, 40, {{3, 10}, {5, 10}}, {"4th and inches"}},
      {4, 0, 40, {{1, 10}, {5, 10}}, {"4th and less than a foot"}},
      {4, 0, 40, {{2, 10}, {3, 10}}, {"4th and a foot", "from the 40"}},
      {2, 7, 70, {{6, 10}}, {"2nd and 7 from the 30"}},
      {3, 12, 55, {{2, 10}}, {"from the 45", "3rd and 12"}},
  };
  for (const Case& c : cases) {
    SetUp();
    GameState& g = State().game;
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    g.BallSpot = c.spot;
    RunBy(1, DiveCode, 1);
    ScriptedThenSeeded(c.draws);
    BuildPlayText();
    // Only the leading lines are compared, because what follows them comes from the seeded draws.
    const Text lines = Lines();
    ASSERT_GE(lines.size(), c.first.size());
    EXPECT_EQ(Text(lines.begin(), lines.begin() + static_cast<long>(c.first.size())), c.first);
  }
}

TEST_F(PbpBuilderTest, SixBlitzersOnACompletionGetOneBlitzLineAndAnExclaimedPickup) {
  LeagueState& s = State();
  PassTo(3, "MEDIUM", SlantRoute, "C", 10, 14);
  s.call.BlitzCount = 6;
  // Marks six defenders, lineup positions 5 to 10, so that the individual picks agree with
  // BlitzCount.
  for (long k = 5; k <= 10; ++k) s.call.PlayerDefenderPick[testing_game::DefencePlayer(k)] = 1;
  ScriptedThenSeeded({
      {6, 10},  // 1st and 10 from the 50
      {1, 500},
      {1, 10},  // no clock line
      {1, 4},   // no score line
      {1, 10},  // All out BLITZ!
      {1, 10},
      {2, 10},  // the pickup
  });
  BuildPlayText();
  const Text lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Text(lines.begin(), lines.begin() + 3),
            (Text{"1st and 10 from the 50", "All out BLITZ!", "well blocked!"}));
}

TEST_F(PbpBuilderTest, TheShortFormTellsOnlyThePlay) {
  LeagueState& s = State();
  s.settings.PrefsRec.ShortPlayByPlay = 1;
  // The blitz, the twelve-play drive and the first down give the builder something to say in each
  // area that the short form must leave out.
  s.call.BlitzCount = 1;
  s.play.DrivePlays = 12;
  s.play.DriveYards = 60;
  RunBy(1, DiveCode, 3);
  Tackler(15);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Lines are appended after PlayTextCount, so the text is emptied to keep one seed's lines out
    // of the next one's checks.
    s.text = PlayText{};
    testing_random::Seed(seed);
    BuildPlayText();
    for (const std::string& line : Lines()) {
      EXPECT_EQ(line.find("1st"), std::string::npos) << line;
      EXPECT_EQ(line.find("blitz"), std::string::npos) << line;
      EXPECT_EQ(line.find("drive"), std::string::npos) << line;
    }
    EXPECT_LE(s.text.PlayTextCount, 6);
    EXPECT_EQ(s.net.Phrase157Text, "they'll measure");
  }
}

TEST_F(PbpBuilderTest, ATwoPointTryIsGoodFromTwoYards) {
  // From the 2, a gain of 2 reaches the goal line and a gain of 1 falls short. SetUp runs for each
  // gain because the builder overwrites TryType with the result.
  for (long gain : {2, 1}) {
    SetUp();
    LeagueState& s = State();
    s.call.TryType = "TRYTWO";
    s.game.BallSpot = 2;
    s.game.YardsToGo = 2;
    RunBy(1, DiveCode, gain);
    // RunBy has already set the flag to Y for the gain of 2, since it reaches BallSpot. Clearing
    // it makes the later check prove that the builder sets it.
    s.play.TouchdownFlag = "N";
    Tackler(15);
    testing_random::Seed(3);
    BuildPlayText();
    const Text lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines.front() == "going for two" ||
                lines.front() == "they'll go for the two-point conversion");
    if (gain == 2) {
      EXPECT_EQ(s.call.TryType, TwoPointGoodCode);
      EXPECT_EQ(s.play.TouchdownFlag, "Y");
      EXPECT_EQ(lines.back(), "the conversion is good");
    } else {
      EXPECT_EQ(s.call.TryType, TwoPointFailedCode);
      EXPECT_EQ(lines.back(), "the conversion fails");
    }
    EXPECT_EQ(s.play.TextLineBallSpot[s.text.PlayTextCount], 0);
  }
}

TEST_F(PbpBuilderTest, AKickIsToldWithoutTheSituationLines) {
  LeagueState& s = State();
  s.game.PlayKind = 3;
  s.game.PlayPhase = "PUNT";
  s.game.BallSpot = 70;
  s.call.OffensePlayType = "PUNTDEEP";
  s.play.PuntYardage = 40;
  s.play.PuntResult = PuntResultCodeB;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    s.text = PlayText{};
    testing_random::Seed(seed);
    BuildPlayText();
    ASSERT_GE(s.text.PlayTextCount, 1);
    EXPECT_EQ(s.text.PlayTextLines[1], "Bench26 back to punt");
    // A run fills this phrase even in the short form; here it stays empty because the punt leaves
    // the builder before that step.
    EXPECT_TRUE(s.net.Phrase157Text.empty());
  }
}

TEST_F(PbpBuilderTest, TheBufferHoldsAHundredLinesAndMarksOnlyTheFirstTwentyFive) {
  LeagueState& s = State();
  // The count of stray indexes is taken first and compared at the end, so the test needs no
  // assumption that it starts at zero.
  const long strays = OutOfRangeCount();
  s.text.PlayTextCount = 95;
  for (long k = 1; k <= 10; ++k) {
    narrative::Line("line " + std::to_string(k));
    narrative::Sound(3);
    narrative::FlaggedSpot(40);
  }
  EXPECT_EQ(s.text.PlayTextCount, 100);
  EXPECT_EQ(s.text.PlayTextLines[100], "line 5");
  for (long line = 0; line <= 25; ++line) EXPECT_EQ(s.play.SoundKinds[line], 0);

  // A whole play started near the end of the buffer stays inside it.
  s.text.PlayTextCount = 97;
  RunBy(1, DiveCode, 45);
  s.game.BallSpot = 60;
  Tackler(15);
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    // Leaves room for three lines, fewer than a told play may need, so each seed runs into the
    // limit from the same place.
    s.text.PlayTextCount = 97;
    testing_random::Seed(seed);
    BuildPlayText();
    EXPECT_LE(s.text.PlayTextCount, 100);
  }
  EXPECT_EQ(OutOfRangeCount(), strays);
}

TEST_F(PbpBuilderTest, TheWindCommentFollowsTheWindsClassAndDirection) {
  struct Case {
    const char* setting;
    const char* direction;
    std::vector<Draw> draws;
    Text lines;
  };
  // The second draw is weighed against the wind's class: an 8 still gets a remark at 20-30, while
  // a 5 gets none at 10-20. Plus puts the wind at his back and minus in his face; 40+ adds a
  // gusting line first.
  const Case cases[] = {
      {"20-30", "+", {{1, 10}, {8, 10}}, {"the wind is at his back"}},
      {"40+", "+", {{1, 10}, {1, 10}}, {"the wind is gusting", "the wind is at his back"}},
      {"5-15", "-", {{1, 10}, {4, 10}}, {"a breeze in his face"}},
      {"10-20", "-", {{1, 10}, {5, 10}}, {}},
      {"Dome", "+", {{1, 10}, {2, 10}}, {"hardly any wind"}},
      {"0-10", "-", {{1, 10}, {3, 10}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    SetUp();
    // WindComment is called without PreparePlay, so the phrase table is filled by hand and the
    // script holds only the comment's own two draws.
    for (long g = 1; g <= 200; ++g) State().net.PhraseTable[g] = std::string(DefaultPlayPhrase(g));
    State().play.WindSetting = c.setting;
    State().play.WindDirection = c.direction;
    testing_draws::Script(c.draws);
    WindComment();
    EXPECT_EQ(Lines(), c.lines);
    // Both draws are taken even when no line results, so a silent case must use up its script too.
    ExpectAllDrawsTaken();
  }
}

}  // namespace
}  // namespace zentor
