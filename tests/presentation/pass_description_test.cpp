// The pass description and its outcome fragments against hand-worked draws.
#include <gtest/gtest.h>

#include "presentation/narrative_fixture.h"
#include "presentation/pass_description.h"
#include "presentation/pass_fragments.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using testing_narrative::Draw;
using testing_narrative::NarrativeTest;
using Text = std::vector<std::string>;

class PassDescriptionTest : public NarrativeTest {};

// The draws every pass takes before the throw when nothing special happens: the play's sound,
// the play-fake check, the plain drop-back and the scramble check of a passer who never runs.
std::vector<Draw> QuietStart(std::vector<Draw> waiting) {
  std::vector<Draw> draws = {{2, 5}, {5, 10}, {1, 6}, {2, 3}, {2, 3}};
  draws.insert(draws.end(), waiting.begin(), waiting.end());
  draws.push_back({1, 200});
  draws.push_back({2, 200});
  return draws;
}

TEST_F(PassDescriptionTest, ASackIsToldWithTheDefenderAndTheLoss) {
  PassTo(3, "MEDIUM", CrossRoute, "K", 0, -8);
  State().play.PassTextDefender = "Def13";
  std::vector<Draw> draws = {{1, 10}};  // the crossing route's wording
  for (const Draw& d : QuietStart({})) draws.push_back(d);
  for (const Draw& d : std::vector<Draw>{
           {30, 100},
           {1, 10},
           {2, 30},
           {2, 30},  // dropped by the defender
           {5, 10},
           {1, 30},
           {5, 10},
           {1, 3},   // not ruled down
           {2, 10},  // loss of 8
       })
    draws.push_back(d);
  Prepared(draws);
  DescribePassPlay();
  DescribePlayResult();
  EXPECT_EQ(Lines(), (Text{"Off6 fades back to pass", "dropped by Def13!", "loss of 8"}));
  const PlayState& p = State().play;
  EXPECT_EQ(p.SoundKinds[2], 8);  // the whistle on the vertical display
  EXPECT_EQ(p.SoundKinds[3], 6);  // the home crowd likes a sack
  EXPECT_EQ(State().net.CarrierDowned, "N");
  ExpectAllDrawsTaken();
}

TEST_F(PassDescriptionTest, AnInterceptionIsToldWithItsSpotAndReturn) {
  PassTo(3, "MEDIUM", SlantRoute, "I", 12, 0);
  PlayState& p = State().play;
  p.InterceptionDepth = 12;
  p.InterceptionReturnYardage = 15;
  p.PassDefenderName = "Def19";
  std::vector<Draw> draws = QuietStart({{2, 50}});
  for (const Draw& d : std::vector<Draw>{
           {2, 20},  {6, 10},                      // tight coverage stays
           {2, 7},   {1, 20},                      // no throw remark
           {1, 10},  {4, 10},                      // the throw line
           {2, 3},   {1, 20}, {1, 100},  {2, 10},  // no receiver remark
           {2, 7},                                 // throws on a slant
           {2, 3},   {1, 30}, {2, 2},              // target not named
           {20, 30}, {2, 5},                       // coverage not told
           {2, 100}, {5, 10}, {2, 20},             // intercepted by
           {1, 3},   {1, 2},  {2, 1500},           // no screen remark, not tipped
           {1, 10},  {1, 10}, {3, 3},              // the return: group 10
           {1, 10},  {1, 20}, {2, 20},             // group 186, the yards
       })
    draws.push_back(d);
  Prepared(draws);
  DescribePassPlay();
  EXPECT_EQ(Lines(),
            (Text{"Off6 fades back to pass", "throws on a slant to Off3", "intercepted by Def19!",
                  "picked off at the 38", "has room to run", "he brings it back", "a return of 15 yards"}));
  EXPECT_EQ(p.InterceptionReturnYardage, 15);
  ExpectAllDrawsTaken();
}

TEST_F(PassDescriptionTest, ADroppedPassNamesTheReceiverWhoDroppedIt) {
  PassTo(4, "SHORT", FlatRoute, "X", 5, 0);
  State().play.DroppedPass = "Y";
  std::vector<Draw> draws = QuietStart({{2, 20}});
  for (const Draw& d : std::vector<Draw>{
           {2, 20},  {1, 10},  {2, 5},                       // no coverage on a short pass
           {1, 20},                                          // no throw remark
           {1, 10},  {5, 10},                                // the throw line
           {2, 3},   {1, 20},  {1, 100},  {2, 10},           // no receiver remark
           {1, 10},                                          // dumps it in the flat
           {1, 3},   {10, 30},                               // the target is named
           {5, 10},                                          // throw line, joined
           {10, 30}, {2, 5},                                 // coverage not told
           {2, 3},   {1, 7},   {3, 3},    {1, 12},           // no penalty candidate
           {2, 5},   {2, 10},                                // no contact
           {1, 10},  {1, 10},  {1, 3},    {1, 100}, {1, 3},  // no coverage remark
           {1, 10},  {4, 10},  {2, 100},                     // the drop; incomplete
           {1, 3},   {1, 2},   {2, 1500},                    // no screen remark, not tipped
       })
    draws.push_back(d);
  Prepared(draws);
  DescribePassPlay();
  EXPECT_EQ(Lines(), (Text{"Off6 fades back to pass", "Off6 passes, dumps it in the flat",
                           "Off4 can't hang on", "the pass falls incomplete"}));
  EXPECT_EQ(State().play.FumbleResult, "N");
  ExpectAllDrawsTaken();
}

// The completion's penalty candidates: interference on the defence at the current line, or on
// the offence a line or two before it; the last that applies counts.
TEST_F(PassDescriptionTest, ACompletionChoosesItsPenaltyCandidateAndLine) {
  struct Case {
    std::vector<Draw> candidates;
    std::string code;
    long line;
  };
  const Case cases[] = {
      {{{1, 5}, {1, 12}, {2, 10}, {2, 5}, {1, 15}}, "DEF-INTERFERENCE", 3},
      {{{2, 5}, {1, 12}, {1, 10}, {1, 2}, {2, 2}, {2, 5}, {1, 15}}, "OFF-INTERFERENCE", 1},
      {{{1, 5}, {1, 12}, {2, 10}, {1, 5}, {1, 15}, {1, 2}}, "OFF-INTERFERENCE", 2},
      {{{2, 5}, {20, 12}, {2, 10}, {2, 5}, {20, 15}}, "", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    PassTo(3, "MEDIUM", SlantRoute, "C", 15, 15);
    std::vector<Draw> draws = c.candidates;
    for (const Draw& d : std::vector<Draw>{
             {2, 50},  // no contact
             {1, 10},
             {1, 10},
             {1, 3},
             {1, 100},
             {1, 3},  // no coverage remark
             {2, 10},
             {2, 50},
             {2, 50},  // complete; no exclamation
         })
      draws.push_back(d);
    Prepared(draws);
    narrative::Line("Off6 fades back to pass");
    narrative::Line("throws on a slant to Off3");
    narrative::Line("he's wide open");
    DescribeCompletion();
    EXPECT_EQ(Lines().back(), "complete");
    EXPECT_EQ(State().play.PenaltyCode, c.code);
    EXPECT_EQ(State().play.PenaltyTextLine, c.line);
    ExpectAllDrawsTaken();
  }
}

}  // namespace
}  // namespace zentor
