/*
 * Checks how a computer general manager values free agents and chooses one. AgentUnitValues turns
 * an agent's real-life figures into offence, defence and specialist values; TeamNeed sets the
 * needs from the roster in the selected slot; FindFreeAgent brings both together and leaves its
 * choice in BestAgent. They work on the shared league state and draft work area, so each test
 * fills in the drafting team, the roster and the pool before the call. Random draws are scripted
 * or seeded where a result could depend on them.
 */
#include "draft/general_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draft/agent_pool.h"
#include "draft/draft_pool.h"
#include "draft/draft_work.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

using draft_test::Agent;
using draft_test::MakeAgent;

class GeneralManagerTest : public fixture::LeagueFolderTest {
 protected:
  void TearDown() override {
    // The scripted or seeded draws are given back before the base class clears up, so that they
    // don't run on into the next test.
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
  // Player p of slot 1 on team 5.
  void Player(long p, const std::string& off, const std::string& def, const std::string& specialist) {
    // Both records are reset before they are filled, so nothing is left from an earlier player in
    // this place. Figures with last index 1 are the real-life ones that the needs are worked out
    // from.
    auto& bio = State().slots.PlayerBio(p, 1);
    bio = PlayerBioRecord{};
    bio.TeamByte = 5;
    bio.OffPositionCode = off;
    bio.DefPositionCode = def;
    bio.SpecPositionCode = specialist;
    bio.Durability = 3;
    State().slots.PlayerStats(p, 1, 1) = PlayerStatsRecord{};
  }
};

TEST_F(GeneralManagerTest, UnitValuesWithoutDraws) {
  auto kicker = [] {
    auto a = MakeAgent("Kick, Ken", "", "", "K");
    a.real.FieldGoalsMade = 20, a.real.FieldGoalAttempts = 25, a.real.ExtraPointsMade = 30;
    a.real.ExtraPointAttempts = 30, a.real.LongestFieldGoal = 55;
    return a;
  };
  // A perfect record on a single try must not rate as high as a season's work: the value shrinks
  // to 2 where the regular kicker gets 70.
  auto one_try = [] {
    auto a = MakeAgent("Kick, Ken", "", "", "K");
    a.real.FieldGoalsMade = 1, a.real.FieldGoalAttempts = 1, a.real.LongestFieldGoal = 30;
    return a;
  };
  auto punter = [] {
    auto a = MakeAgent("Punt, Pat", "", "", "P");
    a.real.Punts = 90, a.real.PuntYards = 4000;
    return a;
  };
  // The rating of 89.6 is the usual passer rating: 60 per cent completed gives 1.5, 7 yards an
  // attempt 1.0, 5 per cent touchdowns 1.0 and 2 per cent interceptions 1.875. Their sum, 5.375,
  // is divided by 6 and multiplied by 100.
  auto passer = [] {
    auto a = MakeAgent("Pass, Pete", "QB", "", "");
    a.real.PassAttempts = 500, a.real.PassCompletions = 300, a.real.PassingYards = 3500;
    a.real.PassingTouchdowns = 25, a.real.InterceptionsThrown = 10, a.real.RushYards = 100;
    a.real.Fumbles = 2, a.real.TimesSacked = 30;
    return a;
  };
  // Team byte 0 marks an agent who is already gone. He has two positions and 500 passes, yet each
  // of his values must be 0.
  auto taken = [] {
    auto a = MakeAgent("Gone, Gus", "QB", "", "K");
    a.bio.TeamByte = 0;
    a.real.PassAttempts = 500;
    return a;
  };
  // 65*20/26 = 50, +14.5 = 65, +5 = 70 | 32.5 -> 32, x 1/20 -> 2 | 1.5*4000/91 = 65.9 -> 66
  // rating 89.6 x 1.35 = 121, x 1.05 = 127, +1 -2x2 -3 = 121
  const struct {
    // In the sums above, the divisors 26, 2 and 91 are the attempts or punts plus one.
    const char* what;
    Agent agent;
    UnitValues want;
  } cases[] = {{"kicker", kicker(), {0, 0, 70}},
               {"kicker with one attempt", one_try(), {0, 0, 2}},
               {"punter", punter(), {0, 0, 66}},
               {"quarterback", passer(), {121, 0, 0}},
               {"taken agent", taken(), {0, 0, 0}}};
  testing_random::Script({}, true);  // none of these draws
  for (const auto& c : cases) {
    const UnitValues v = AgentUnitValues(c.agent.bio, c.agent.real);
    EXPECT_EQ(v.off, c.want.off) << c.what;
    EXPECT_EQ(v.def, c.want.def) << c.what;
    EXPECT_EQ(v.specialist, c.want.specialist) << c.what;
  }
}

TEST_F(GeneralManagerTest, EmptyRosterKeepsTheStartingNeeds) {
  auto& st = State();
  TheDraft().DraftCurrentTeam = 5;
  st.sel.TeamSlot = 1;
  // With no players to count, nothing lowers or raises a need, so the starting figures come out
  // unchanged.
  st.slots.RosterSize[1] = 0;
  testing_random::Script({0.5, 0.5}, true);
  TeamNeed();
  const auto& d = TheDraft();
  EXPECT_DOUBLE_EQ(d.NeedQB, 2.4);
  EXPECT_DOUBLE_EQ(d.NeedTE, 2.2);
  EXPECT_DOUBLE_EQ(d.NeedC, 2);
  EXPECT_DOUBLE_EQ(d.NeedCB, 2.3);
  EXPECT_DOUBLE_EQ(d.NeedK, 1.3);
  EXPECT_DOUBLE_EQ(d.NeedKR, 1.4);
}

TEST_F(GeneralManagerTest, FullSquadWithoutKickerDraftsTheKicker) {
  // 49 players, every position deep enough that rule 7 zeroes its need, and no kicker or punter.
  long p = 0;
  // Numbers players on from the last one, so p ends as the roster size. The counts add up to 48,
  // and one man without a position makes 49.
  auto add = [&](int count, const char* off, const char* def) {
    for (int i = 0; i < count; ++i) Player(++p, off, def, "");
  };
  add(3, "QB", ""), add(7, "RB", ""), add(7, "WR", ""), add(3, "TE", ""), add(2, "C", ""), add(3, "G", "");
  add(3, "T", ""), add(3, "", "DE"), add(3, "", "DT"), add(3, "", "OLB"), add(3, "", "ILB"), add(4, "", "CB");
  add(4, "", "S"), add(1, "", "");
  // Enough real-life work at every skill position that no late rule raises a need again.
  for (long i = 1; i <= p; ++i) {
    auto& real = State().slots.PlayerStats(i, 1, 1);
    real.KickReturns = 10;
    real.PuntReturns = 10;
    const auto& off = State().slots.PlayerBio(i, 1).OffPositionCode;
    if (off == "QB") real.PassAttempts = 200;
    if (off == "RB") real.RushAttempts = 100;
    if (off == "WR") real.Receptions = 60;
  }
  auto& st = State();
  st.slots.RosterSize[1] = static_cast<Byte>(p);
  // The selected team is also the drafting team, so the roster built in slot 1 is the one judged.
  // A different team is read from its file into slot 2, as the last test shows.
  st.sel.TeamNumber = 5;
  TheDraft().DraftCurrentTeam = 5;

  // By his figures the quarterback is far the better player. He must still be passed over, because
  // his position has a need of 0.
  auto star = MakeAgent("Star, Sam", "QB", "", "");
  star.real.PassAttempts = 520, star.real.PassCompletions = 350, star.real.PassingYards = 4200;
  star.real.PassingTouchdowns = 35;
  auto lineman = MakeAgent("Big, Bob", "G", "", "", 22);
  lineman.bio.RunBlock = lineman.bio.PassBlock = 5;
  auto kicker = MakeAgent("Toe, Tim", "", "", "K", 26);
  kicker.real.FieldGoalsMade = 15, kicker.real.FieldGoalAttempts = 22, kicker.real.ExtraPointsMade = 20;
  kicker.real.ExtraPointAttempts = 20;
  // Agents are numbered in the order written, so the kicker is agent 3.
  draft_test::WriteAgents({star, lineman, kicker});
  testing_random::Seed(7);
  ASSERT_TRUE(LoadAgents());
  // The random sequence runs on from one pass to the next, so five passes try the choice with
  // different draws.
  for (int run = 0; run < 5; ++run) {
    FindFreeAgent();
    EXPECT_DOUBLE_EQ(TheDraft().NeedQB, 0);
    // A squad with no kicker gets the need 999, which outweighs the other two agents' values.
    EXPECT_DOUBLE_EQ(TheDraft().NeedK, 999);
    EXPECT_EQ(TheDraft().BestAgent, 3) << "run " << run;
    EXPECT_EQ(st.sel.TeamSlot, 1);
  }
}

TEST_F(GeneralManagerTest, AnotherTeamsNeedsReadTheLastPlayerOfAFileEndingShortOfItsBlock) {
  // Team 6 drafts: one quarterback in a player file that ends five bytes short, as older files do.
  {
    // The inner block closes the file before it is resized below. Record 1 holds the bio and
    // record 7 is the last of the player's block.
    RecordFile file(PlayerFilePath(6), kPlayerRecordLength);
    PlayerBioRecord bio;
    bio.TeamByte = 6;
    bio.OffPositionCode = "QB";
    file.Write(1, bio);
    file.Write(7, PlayerDepthRecord{});
  }
  // Five bytes off the end leave the block incomplete. A player count that rounded down would give
  // 0 and lose the team's one quarterback.
  std::filesystem::resize_file(PlayerFilePath(6), 7 * kPlayerRecordLength - 5);
  State().sel.TeamNumber = 5;
  TheDraft().DraftCurrentTeam = 6;
  FindFreeAgent();
  EXPECT_EQ(State().slots.RosterSize[2], 1);
  EXPECT_EQ(State().slots.PlayerBio(1, 2).OffPositionCode.str(), "QB");
}

}  // namespace
}  // namespace zentor
