// The places of the players on both field displays, checked against the formation tables for a
// set of situations: ball spots, platoons, the kicking phases and the options that move players.
#include "game/field_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "coach/play_call.h"
#include "engine/field_players.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class FieldLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new fs::path(fixture::FixtureLeague("field_layout")); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override {
    ResetLeagueState();
    testing_game::OpenFixtureLeague(*folder_);
    testing_random::Seed(5);
    testing_game::SetUpGame(1, 17, "C", "C");
    GameState& g = State().game;
    g.PlayPhase = "OFFENSE";
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = 1;
    g.DefPlatoon = 1;
    g.BallSpot = 65;
    g.YardsToGo = 10;
    PlayCall& c = State().call;
    c.CoachOptionA = "N";
    c.SpecialPlayFlag = 0;
    c.CoverageDepth = "";
    c.CoverSpread = "";
    c.DefenseOption = "";
    c.RbWide[1] = c.RbWide[2] = 0;
    State().play.CornerSwapSides[2] = 0;
  }
  void TearDown() override { testing_random::Release(); }

  // Gives offensive position k a code and real-life receptions.
  static void Offence(long k, const char* code, long receptions = 0) {
    PlayerBioRecord& bio = BioOf(OffensePlayerAt(k), 1);
    bio.OffPositionCode = code;
    StatsOf(OffensePlayerAt(k), 1, 1).Receptions =
        static_cast<decltype(PlayerStatsRecord{}.Receptions)>(receptions);
  }
  static void Defence(long k, const char* code, long pass_defense = 5) {
    PlayerBioRecord& bio = BioOf(DefensePlayerAt(k), 2);
    bio.DefPositionCode = code;
    bio.PassDefense = static_cast<Byte>(pass_defense);
  }
  // The usual pro set: two backs, a tight end and two receivers.
  static void ProSet() {
    Offence(1, "RB"), Offence(2, "RB"), Offence(3, "WR", 40), Offence(4, "WR", 20), Offence(5, "TE");
    State().play.FormationRBCount = 2;
    State().play.FormationTECount = 1;
    State().call.StrongSide = "R";
  }
  // A four-man front with linebackers and backs in platoon 1 order.
  static void FourThree() {
    const char* codes[12] = {"", "DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
    for (long k = 1; k <= 11; ++k) Defence(k, codes[k]);
  }

  static fs::path* folder_;
};

fs::path* FieldLayoutTest::folder_ = nullptr;

std::pair<double, double> At(const FieldMarks& marks, long k) {
  return {marks[static_cast<std::size_t>(k)].x, marks[static_cast<std::size_t>(k)].y};
}
std::pair<long, long> Frame0(bool offence, long k) {
  const PlayText& f = State().text;
  return offence ? std::pair<long, long>{f.OffenseScreenPos1(k, 0), f.OffenseScreenPos2(k, 0)}
                 : std::pair<long, long>{f.DefenseScreenPos1(k, 0), f.DefenseScreenPos2(k, 0)};
}

TEST_F(FieldLayoutTest, TheYardRowsFollowTheBall) {
  struct Case {
    const char* phase;
    long ball, kickoff_spot;
    std::vector<std::pair<long, YardRow::Kind>> rows;  // (row, kind)
    std::vector<std::pair<long, long>> numbers;        // (row, yard-line number)
  };
  const std::vector<Case> cases = {
      // On the 3: rows 0..2 in the end zone, the goal line at row 3, the 5 at row 8.
      {"OFFENSE",
       3,
       0,
       {{0, YardRow::Hidden}, {2, YardRow::Hidden}, {3, YardRow::GoalLine}, {4, YardRow::Hash}},
       {{8, 5}}},
      // Midfield: the 45, 50 and 55, the last told as the 45.
      {"OFFENSE", 50, 0, {{0, YardRow::Hash}}, {{1, 45}, {6, 50}, {11, 45}}},
      // The offence's own 5: the 95 and the end line behind.
      {"OFFENSE",
       95,
       0,
       {{5, YardRow::Hash}, {11, YardRow::EndLine}, {12, YardRow::Hidden}},
       {{6, 5}, {1, 10}}},
      // A kickoff from the 35 shows the rows around the 65.
      {"KICKOFF", 20, 35, {{0, YardRow::Hash}}, {{1, 40}, {6, 35}, {11, 30}}},
  };
  for (const Case& c : cases) {
    State().game.PlayPhase = c.phase;
    State().game.BallSpot = c.ball;
    State().play.KickoffSpot = c.kickoff_spot;
    const auto rows = VerticalYardRows();
    for (auto [row, kind] : c.rows) EXPECT_EQ(rows[row].kind, kind) << c.ball << " row " << row;
    for (auto [row, number] : c.numbers) {
      EXPECT_EQ(rows[row].kind, YardRow::YardLine) << c.ball << " row " << row;
      EXPECT_EQ(rows[row].number, number) << c.ball << " row " << row;
    }
  }
}

TEST_F(FieldLayoutTest, TheVerticalOffenceStandsAsItsFormationTableSays) {
  ProSet();
  FieldMarks m;
  PlaceOffenseMarks(m, 300);
  // The line, the centre a little ahead, the quarterback under centre.
  EXPECT_EQ(At(m, 7), std::make_pair(1975.0, 2010.0));
  EXPECT_EQ(At(m, 9), std::make_pair(4475.0, 1970.0));
  EXPECT_EQ(At(m, 11), std::make_pair(6975.0, 2010.0));
  EXPECT_EQ(At(m, 6), std::make_pair(4475.0, 1970.0 + 300 + 20));
  // Two backs split; the receiver with more catches takes place 1 (right), the tight end the
  // strong side.
  EXPECT_EQ(At(m, 1), std::make_pair(3245.0, 3020.0));
  EXPECT_EQ(At(m, 2), std::make_pair(5705.0, 3020.0));
  EXPECT_EQ(At(m, 3), std::make_pair(8850.0, 2550.0));
  EXPECT_EQ(At(m, 4), std::make_pair(350.0, 2550.0));
  EXPECT_EQ(At(m, 5), std::make_pair(8350.0, 2010.0));

  State().call.CoachOptionA = "Y";
  PlaceOffenseMarks(m, 300);
  EXPECT_EQ(At(m, 6).second, 1970.0 + 450);
}

TEST_F(FieldLayoutTest, ReceiversTakeTheirPlacesByRealLifeCatches) {
  // Three receivers with 10, 50 and 30 catches in position order take places 2, 3 and 1: the
  // m-th receiver takes the order number at entry m of the list sorted by catches.
  Offence(1, "RB"), Offence(2, "RB"), Offence(3, "WR", 10), Offence(4, "WR", 50), Offence(5, "WR", 30);
  for (bool horizontal : {false, true}) {
    const auto places = ReceiverPlaces(horizontal);
    EXPECT_EQ(State().play.FormationWRCount, 3);
    EXPECT_EQ(places[3], 2);
    EXPECT_EQ(places[4], 3);
    EXPECT_EQ(places[5], 1);
  }
}

TEST_F(FieldLayoutTest, TheVerticalDefenceStandsAsItsPlatoonTableSays) {
  FourThree();
  struct Case {
    long platoon;
    std::vector<std::pair<long, std::pair<double, double>>> places;
  };
  const std::vector<Case> cases = {
      {1,
       {{1, {6345, 1537}},
        {4, {3845, 1537}},
        {5, {4475, 860}},
        {8, {8850, 1300}},
        {9, {350, 1300}},
        {10, {5400, 275}}}},
      {3, {{5, {5675, 860}}, {6, {3175, 860}}, {7, {8850, 1300}}, {11, {4450, 275}}}},
      {4, {{5, {4425, 860}}, {10, {7200, 900}}, {11, {1900, 900}}}},
      {5, {{5, {8850, 1300}}, {6, {350, 1300}}, {9, {7200, 900}}}},
      // Platoons 6 and 7 with a lineman in position 4.
      {6, {{1, {6965, 1537}}, {4, {3175, 1537}}, {6, {4450, 860}}, {9, {8850, 1300}}, {11, {350, 1300}}}},
      {7, {{1, {7775, 1537}}, {6, {2575, 1537}}, {9, {6025, 860}}, {10, {5500, 350}}}},
  };
  for (const Case& c : cases) {
    State().game.DefPlatoon = c.platoon;
    FieldMarks m;
    PlaceDefenseMarks(m);
    for (auto [k, place] : c.places)
      EXPECT_EQ(At(m, k), place) << "platoon " << c.platoon << " position " << k;
  }
  // A three-man front: a linebacker in position 4.
  Defence(4, "LB");
  State().game.DefPlatoon = 1;
  FieldMarks m;
  PlaceDefenseMarks(m);
  EXPECT_EQ(At(m, 3), std::make_pair(4475.0, 1537.0));
  EXPECT_EQ(At(m, 4), std::make_pair(5105.0, 860.0 + 0));
  EXPECT_EQ(At(m, 5), std::make_pair(3795.0, 860.0));
  // An out-of-range platoon is drawn as platoon 1.
  State().game.DefPlatoon = 9;
  PlaceDefenseMarks(m);
  EXPECT_EQ(State().game.DefPlatoon, 1);
}

TEST_F(FieldLayoutTest, TheBetterCoverManTakesTheRightAndDepthMovesTheBacks) {
  FourThree();
  Defence(8, "CB", 4);
  Defence(9, "CB", 7);
  FieldMarks m;
  PlaceDefenseMarks(m);
  EXPECT_EQ(At(m, 8).first, 350.0);
  EXPECT_EQ(At(m, 9).first, 8850.0);
  State().call.CoverageDepth = VeryDeepCoverageCode;
  PlaceDefenseMarks(m);
  EXPECT_EQ(At(m, 10).second, 275.0 - 80);
  EXPECT_EQ(At(m, 1).second, 1537.0);  // linemen stay
  // Swapped corners trade names, not places.
  const std::string right = m[9].caption;
  State().play.CornerSwapSides[2] = 1;
  PlaceDefenseMarks(m);
  EXPECT_EQ(m[8].caption, right);
  EXPECT_EQ(At(m, 9).first, 8850.0);
}

TEST_F(FieldLayoutTest, TheHorizontalScrimmageFormationsAreFrameZero) {
  ProSet();
  FourThree();
  OffenseFrameZero();
  DefenseFrameZero();
  EXPECT_EQ(Frame0(true, 6), std::make_pair(0L, -3L));
  EXPECT_EQ(Frame0(true, 7), std::make_pair(6L, 0L));
  EXPECT_EQ(Frame0(true, 11), std::make_pair(-6L, 0L));
  EXPECT_EQ(Frame0(true, 1), std::make_pair(-3L, -7L));
  EXPECT_EQ(Frame0(true, 2), std::make_pair(3L, -7L));
  EXPECT_EQ(Frame0(true, 3), std::make_pair(-14L, 0L));  // place 1
  EXPECT_EQ(Frame0(true, 4), std::make_pair(14L, -1L));  // place 2: 5 + 1 end + 2 > 7
  EXPECT_EQ(Frame0(true, 5), std::make_pair(-9L, 0L));
  EXPECT_EQ(State().text.OffenseScreenPos1(3, 2), -99);
  EXPECT_EQ(Frame0(false, 1), std::make_pair(6L, 0L));
  EXPECT_EQ(Frame0(false, 5), std::make_pair(0L, -5L));
  EXPECT_EQ(Frame0(false, 10), std::make_pair(6L, -11L));

  // Prevent coverage: the safeties 17 deep, or 9 inside the defence's 8.
  State().call.CoverageDepth = VeryDeepCoverageCode;
  DefenseFrameZero();
  EXPECT_EQ(Frame0(false, 10).second, -17);
  State().game.BallSpot = 7;
  DefenseFrameZero();
  EXPECT_EQ(Frame0(false, 10).second, -9);

  // Uniform numbers in the boxes.
  State().settings.PrefsRec.UniformNumbersShown = 1;
  BioOf(OffensePlayerAt(3), 1).UniformNumber = 7;
  OffenseFrameZero();
  EXPECT_EQ(State().text.OffenseVideoLabels[3], " 7");
}

TEST_F(FieldLayoutTest, TheKickingFormationsStandByTheBall) {
  GameState& g = State().game;
  // A punt from the own 3: the punter 12 yards back; a return from the opponent's 30: 20 deep.
  g.PlayPhase = "PUNT";
  g.BallSpot = 97;
  OffenseFrameZero();
  EXPECT_EQ(Frame0(true, 6), std::make_pair(0L, -12L));
  g.BallSpot = 60;
  OffenseFrameZero();
  DefenseFrameZero();
  EXPECT_EQ(Frame0(true, 6), std::make_pair(0L, -15L));
  EXPECT_EQ(Frame0(false, 1), std::make_pair(0L, -43L));
  g.PlayPhase = "PUNTRETURN";
  g.BallSpot = 30;
  DefenseFrameZero();
  EXPECT_EQ(Frame0(false, 1), std::make_pair(0L, -20L));
  EXPECT_EQ(Frame0(false, 2).first, -16);

  // A field goal: holder 7 back, kicker behind him.
  g.PlayPhase = "FIELDGOALRETURN";
  OffenseFrameZero();
  EXPECT_EQ(Frame0(true, 1), std::make_pair(0L, -7L));
  EXPECT_EQ(Frame0(true, 6), std::make_pair(3L, -9L));
  EXPECT_EQ(State().text.OffenseVideoLabels[6], "K");

  // A kickoff from the 35: the ball goes to the kicking line; the receiving front line stands 10
  // yards off it on its own side, the rows behind it as far apart as the table puts them, the
  // returner 65 back, where a kick from the 35 comes down.
  g.PlayPhase = "KICKOFF";
  State().settings.KickoffLine = 35;
  State().play.KickoffSpot = 35;
  State().play.KickoffPenaltyYards = 0;
  OffenseFrameZero();
  DefenseFrameZero();
  EXPECT_EQ(g.BallSpot, 65);
  EXPECT_EQ(Frame0(true, 9), std::make_pair(0L, -10L));
  EXPECT_EQ(Frame0(true, 7), std::make_pair(10L, -10L));
  EXPECT_EQ(Frame0(true, 5), std::make_pair(0L, -10 - 15L));
  EXPECT_EQ(Frame0(true, 2), std::make_pair(7L, -10 - 45L));
  EXPECT_EQ(Frame0(true, 1), std::make_pair(0L, -10 - 55L));
  EXPECT_EQ(Frame0(false, 6), std::make_pair(0L, -7L));
  EXPECT_EQ(Frame0(false, 1), std::make_pair(-15L, 0L));
  EXPECT_EQ(Frame0(false, 5), std::make_pair(-3L, -4L));
}

}  // namespace
}  // namespace zentor
