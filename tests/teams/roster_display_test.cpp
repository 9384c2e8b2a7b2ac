// The roster screen's display and assignments on a small hand-made team: the formation marks,
// the special-team and platoon assignments, the depth charts and the roster table.
#include "teams/roster_display.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_state.h"

namespace zentor {
namespace {

constexpr long kSlot = 1;
constexpr long kTeam = 5;

// Puts team 5 into slot 1 with twelve roster places. The league state is global, so it is reset
// before and after each test to keep one test's players out of the next.
class RosterDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    State().sel.TeamSlot = kSlot;
    State().sel.SlotTeam[kSlot] = kTeam;
    State().slots.RosterSize[kSlot] = 12;
  }
  void TearDown() override { ResetLeagueState(); }

  // Player p of the team with an offensive code and a short name.
  PlayerBioRecord& Player(long p, const std::string& off, const std::string& name = "") {
    auto& bio = State().slots.PlayerBio(p, kSlot);
    bio.TeamByte = kTeam;
    bio.OffPositionCode = off;
    // An empty name argument becomes P and the number, so a test that needs a blank name must
    // clear ShortName itself afterwards.
    bio.ShortName = name.empty() ? "P" + std::to_string(p) : name;
    bio.FullName = "Full " + std::string(bio.ShortName.str());
    // The short name is held both in the bio and in PlayerShortNames, and the two are kept equal
    // here.
    State().slots.PlayerShortNames(p, kSlot) = bio.ShortName.str();
    return bio;
  }
  static void Place(long platoon, long position, long p) {
    // The lineup is indexed by position and then platoon, the reverse of this helper's parameters.
    State().slots.OffenseLineups(kSlot, position, platoon) = static_cast<Byte>(p);
  }
};

TEST_F(RosterDisplayTest, TheLeadBlockerIsTheBetterBlockerAndOnATieTheLessUsedRunner) {
  auto& s = State();
  Player(1, "RB").RunBlock = 3;
  Player(2, "RB").RunBlock = 3;
  // Both backs block at 3, so the rushing attempts decide: player 2 has 40 against 100 and becomes
  // the lead blocker, which leaves player 1 as tailback.
  s.slots.PlayerStats(1, kSlot, 1).RushAttempts = 100;
  s.slots.PlayerStats(2, kSlot, 1).RushAttempts = 40;
  Player(3, "WR");
  Player(4, "WR");
  Player(5, "TE");
  for (long p = 1; p <= 5; ++p) Place(1, p, p);
  // The results go into State().play, so the analysis must be run again after each change to the
  // lineup or to a rating.
  AnalyseFormation(kSlot, 1);
  EXPECT_EQ(s.play.LeadBlocker, 2);
  EXPECT_EQ(s.play.Tailback, 1);
  EXPECT_EQ(s.play.FormationRBCount, 2);
  EXPECT_EQ(s.play.FormationWRCount, 2);
  EXPECT_EQ(s.play.FormationTECount, 1);
  const auto lines = LineupListLines(kSlot, "O", 1);
  // The list has a line for each of the eleven places, even though only five are filled.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], " RB P1");
  EXPECT_EQ(lines[1], " FB P2");
  EXPECT_EQ(lines[4], " TE P5");

  // A lead blocker below 2 is none; so is the only back of a formation.
  s.slots.PlayerBio(1, kSlot).RunBlock = 1;
  s.slots.PlayerBio(2, kSlot).RunBlock = 1;
  AnalyseFormation(kSlot, 1);
  EXPECT_EQ(s.play.LeadBlocker, 0);
  // A rating of 5 would be enough to lead, but player 2 then loses his place, so player 1 is the
  // only back left.
  s.slots.PlayerBio(2, kSlot).RunBlock = 5;
  Place(1, 2, 0);
  AnalyseFormation(kSlot, 1);
  EXPECT_EQ(s.play.LeadBlocker, 0);
  // An empty place is shown by its number and a dash.
  EXPECT_EQ(LineupListLines(kSlot, "O", 1)[1], " 2- ");
}

TEST_F(RosterDisplayTest, ALeadBlockerWhoIsAlsoTheTailbackHandsTheBallToTheLastOtherBack) {
  auto& s = State();
  Player(1, "RB").RunBlock = 6;
  Player(2, "HB").RunBlock = 2;
  Player(3, "RB").RunBlock = 1;
  Place(1, 1, 1);
  Place(1, 2, 2);
  Place(1, 3, 3);  // an RB at place 3 is still a running back
  AnalyseFormation(kSlot, 1);
  EXPECT_EQ(s.play.LeadBlocker, 1);
  // Player 1 blocks best with 6 and keeps that role. Players 2 and 3 are both free to run, and the
  // later place wins, so the ball goes to player 3.
  EXPECT_EQ(s.play.Tailback, 3);
  EXPECT_EQ(s.play.TailbackSlot, 3);
}

TEST_F(RosterDisplayTest, SkillCodesMapByPlace) {
  const struct {
    const char* code;
    long place;
    const char* shown;
  } cases[] = {{"HB", 5, "TE"},    {"HB", 2, "RB"},    {"RB-WR", 3, "WR"}, {"RB-WR", 2, "RB"},
               {"TE-WR", 5, "TE"}, {"TE-WR", 1, "WR"}, {"QB-RB", 4, "RB"}, {"QB-WR", 1, "WR"},
               {"C", 1, "RB"},     {"", 4, "WR"},      {"G", 5, "TE"},     {"WR", 1, "WR"}};
  // The place settles codes that allow more than one role: RB-WR is a receiver at place 3 but a
  // back at place 2. Place 5 turns even HB or G into TE, and codes with no skill role also take
  // one from the place, so C at place 1 is shown as RB.
  for (const auto& c : cases)
    EXPECT_EQ(SkillPositionAt(c.code, c.place), c.shown) << c.code << " " << c.place;
}

TEST_F(RosterDisplayTest, SpecialTeamAssignmentsMoveTheRoleAndItsMark) {
  auto& slots = State().slots;
  Player(1, "").SpecPositionCode = "K";
  Player(2, "").SpecPositionCode = "K-P";
  Player(3, "WR").SpecPositionCode = "RET";
  EXPECT_TRUE(LineupPlaceFits(kSlot, "S", 1, 1, 1));
  // Place 3 needs a code that includes P: K-P fits, while the plain K of player 1 is refused.
  EXPECT_TRUE(LineupPlaceFits(kSlot, "S", 1, 3, 2));
  EXPECT_FALSE(LineupPlaceFits(kSlot, "S", 1, 3, 1));
  EXPECT_FALSE(LineupPlaceFits(kSlot, "S", 1, 8, 1));

  AssignLineupPlace(kSlot, "S", 1, 1, 1);
  EXPECT_EQ(slots.SpecialSlot1[kSlot], 1);
  EXPECT_EQ(slots.PlayerBio(1, kSlot).KickerMark, 1);
  AssignLineupPlace(kSlot, "S", 1, 1, 2);
  EXPECT_EQ(slots.SpecialSlot1[kSlot], 2);
  // The role is stored twice, in the slot and as a mark on the player. Replacing the kicker must
  // clear the old mark, or two players would both count as kicker.
  EXPECT_EQ(slots.PlayerBio(1, kSlot).KickerMark, 0);
  EXPECT_EQ(slots.PlayerBio(2, kSlot).KickerMark, 1);

  // A returner moved from place 5 to place 7 leaves place 5 empty.
  AssignLineupPlace(kSlot, "S", 1, 5, 3);
  // Returner places are stored from index 1, so place 5 is entry 1 and place 7 is entry 3.
  EXPECT_EQ(slots.ReturnerSlots(kSlot, 1), 3);
  AssignLineupPlace(kSlot, "S", 1, 7, 3);
  EXPECT_EQ(slots.ReturnerSlots(kSlot, 1), 0);
  EXPECT_EQ(slots.ReturnerSlots(kSlot, 3), 3);
  // The mark holds the returner entry, not the lineup place: 3 for place 7.
  EXPECT_EQ(slots.PlayerBio(3, kSlot).KickReturnerMark, 3);
  EXPECT_EQ(LineupListLines(kSlot, "S", 1)[6], "Kick Returns 3 P3");
}

TEST_F(RosterDisplayTest, TheFirstPlatoonsQuarterbackTakesEveryPlatoonOthersOnlyTheirOwn) {
  auto& slots = State().slots;
  Player(1, "QB");
  Player(2, "QB");
  EXPECT_TRUE(LineupPlaceFits(kSlot, "O", 1, 6, 1));
  EXPECT_FALSE(LineupPlaceFits(kSlot, "O", 1, 9, 1));
  AssignLineupPlace(kSlot, "O", 1, 6, 1);
  // A platoon flag holds the place the player fills, here 6, and not just a yes or no.
  for (long k = 1; k <= 7; ++k) EXPECT_EQ(slots.OffensePlatoonFlags(1, kSlot, k), 6) << k;
  // Player 1 is put into the lineup of every platoon, so that the next assignment has a holder to
  // replace in platoon 3.
  for (long k = 1; k <= 7; ++k) slots.OffenseLineups(kSlot, 6, k) = 1;
  AssignLineupPlace(kSlot, "O", 3, 6, 2);
  EXPECT_EQ(slots.OffensePlatoonFlags(2, kSlot, 3), 6);
  // Only platoon 3 changes hands: player 1 loses his flag there and keeps it in platoon 2.
  EXPECT_EQ(slots.OffensePlatoonFlags(1, kSlot, 3), 0);
  EXPECT_EQ(slots.OffensePlatoonFlags(2, kSlot, 2), 0);
  EXPECT_EQ(slots.OffensePlatoonFlags(1, kSlot, 2), 6);
}

TEST_F(RosterDisplayTest, DefensivePlacesFollowTheCoachesPositionCheck) {
  Player(1, "").DefPositionCode = "CB";
  Player(2, "").DefPositionCode = "DE";
  EXPECT_TRUE(LineupPlaceFits(kSlot, "D", 1, 8, 1));
  EXPECT_FALSE(LineupPlaceFits(kSlot, "D", 1, 1, 1));
  // Place 1 takes the DE and refuses the CB, who fits at place 8.
  EXPECT_TRUE(LineupPlaceFits(kSlot, "D", 1, 1, 2));
  AssignLineupPlace(kSlot, "D", 4, 1, 2);
  EXPECT_EQ(State().slots.DefensePlatoonFlags(2, kSlot, 4), 1);
  // The assignment was made for platoon 4, so platoon 1 must stay untouched.
  EXPECT_EQ(State().slots.DefensePlatoonFlags(2, kSlot, 1), 0);
}

TEST_F(RosterDisplayTest, DepthChartsShowTheTopRankFirstAndAnAssignmentTakesTheRankOnOnePageOnly) {
  auto& slots = State().slots;
  Player(1, "RB", "Alpha").FullName = "Al Alpha";
  Player(2, "RB", "Beta").FullName = "Bo Beta";
  // Ranks run against the rows: rank 10 is shown in row 1 and rank 1 in row 10, so the rank is 11
  // minus the row. Page 1 reads entry 2 of DepthRanks.
  slots.PlayerDepthRec(1, kSlot).DepthRanks[2] = 10;
  slots.PlayerDepthRec(2, kSlot).DepthRanks[2] = 1;
  slots.PlayerDepthRec(2, kSlot).DepthRanks[3] = 8;
  auto rows = DepthChartRows(kSlot, kTeam, 1);
  EXPECT_EQ(rows[1], "Al Alpha");
  EXPECT_EQ(rows[10], "Bo Beta");
  slots.PlayerDepthRec(1, kSlot).DepthRanks[2] = 8;
  // Row 3 stands for rank 8, which player 1 holds. Player 2 takes it over and player 1 drops to 0,
  // so no two players share a rank on the page.
  AssignDepth(kSlot, kTeam, 1, 3, 2);
  EXPECT_EQ(slots.PlayerDepthRec(2, kSlot).DepthRanks[2], 8);
  EXPECT_EQ(slots.PlayerDepthRec(1, kSlot).DepthRanks[2], 0);
  EXPECT_EQ(slots.PlayerDepthRec(2, kSlot).DepthRanks[3], 8);  // the BK page keeps its own
  EXPECT_TRUE(DepthCodeFits(1, "HB"));
  EXPECT_FALSE(DepthCodeFits(0, "RB"));
  EXPECT_TRUE(DepthCodeFits(4, "TE-WR"));
}

TEST_F(RosterDisplayTest, PasserRatingByTheFourClampedParts) {
  // With no attempts there is nothing to divide by, and the rating is 0.
  EXPECT_DOUBLE_EQ(RosterPasserRating(0, 0, 0, 0, 0), 0);
  // 1.5 + 1.0 + 1.0 + 1.625 = 5.125; x 100 / 6 = 85.416..
  EXPECT_DOUBLE_EQ(RosterPasserRating(100, 60, 700, 5, 3), 85.4);
  // All four parts reach their cap of 2.375; 9.5 x 100 / 6 = 158.33, rounded to one decimal.
  EXPECT_DOUBLE_EQ(RosterPasserRating(10, 10, 300, 5, 0), 158.3);
  // Ten interceptions in ten attempts would make that part negative; each part stops at 0, so the
  // rating does too.
  EXPECT_DOUBLE_EQ(RosterPasserRating(10, 0, 0, 0, 10), 0);
}

TEST_F(RosterDisplayTest, TheQuarterbackPageListsPassersByAttemptsWithTheirNumbers) {
  auto& slots = State().slots;
  Player(1, "QB", "Low");
  Player(2, "QB-RB", "High");
  Player(3, "RB", "Runner");
  Player(4, "QB", "");
  // Player() has filled in P4, so the bio name is cleared here to get a player without one.
  slots.PlayerBio(4, kSlot).ShortName = "";
  slots.PlayerStats(1, kSlot, 1).PassAttempts = 10;
  auto& high = slots.PlayerStats(2, kSlot, 1);
  high.PassAttempts = 100;
  high.PassCompletions = 60;
  high.PassingYards = 700;
  high.PassingTouchdowns = 5;
  high.InterceptionsThrown = 3;
  slots.PlayerGameInjury(1, kSlot) = 1;
  const RosterTable t = BuildRosterTable(kSlot, kTeam, kQbPage);
  ASSERT_EQ(t.headings.size(), 22u);
  // The running back is left out; the three quarterbacks follow by attempts: 100, 10 and 0.
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0][0], "2");
  EXPECT_EQ(t.rows[0][4], "High");
  EXPECT_EQ(t.rows[0][7], "60.0");   // completion %
  EXPECT_EQ(t.rows[0][9], "7.0");    // yards per attempt
  EXPECT_EQ(t.rows[0][17], "85.4");  // rating
  EXPECT_EQ(t.widths[17], 525);
  EXPECT_EQ(t.rows[1][2], "Out");
  EXPECT_EQ(t.rows[2][4], "Noname");
  // Building the table also writes to the league state: the substitute name is stored, not just
  // shown.
  EXPECT_EQ(slots.PlayerShortNames(4, kSlot), "Noname");

  const RosterTable alpha = BuildRosterTable(kSlot, kTeam, kAlphaPage);
  // The alphabetical page takes players of any position, so the running back is now included.
  ASSERT_EQ(alpha.rows.size(), 4u);
  EXPECT_EQ(alpha.rows[0][4], "High");
  EXPECT_EQ(alpha.rows[3][4], "Runner");
  EXPECT_EQ(alpha.headings.size(), 7u);

  // A player with no codes at all is a kick returner for the display.
  Player(5, "");
  const RosterTable returns = BuildRosterTable(kSlot, kTeam, kReturnsPage);
  // Only player 5 qualifies; the others have an offensive code and no return role.
  ASSERT_EQ(returns.rows.size(), 1u);
  EXPECT_EQ(returns.rows[0][3], "KR");
  EXPECT_EQ(returns.headings.size(), 16u);
}

}  // namespace
}  // namespace zentor
