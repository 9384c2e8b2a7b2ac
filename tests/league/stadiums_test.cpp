/*
 * Checks the order and wording of the stadium list, the defaults and the limit when a stadium is
 * added, and the length check on its texts. Tests start from a reset store and put stadiums
 * straight into the table in memory, with no league files.
 */
#include "league/stadiums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_state.h"

namespace zentor {
namespace {

class StadiumsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
  static void Add(const std::string& name, const std::string& city) {
    auto& t = State().tables;
    ParkRecord& p = t.Parks[++t.ParkCount];
    p.ParkName = name;
    p.ParkCity = city;
  }
};

TEST_F(StadiumsTest, TheListShowsStadiumOneFirstThenEveryStadiumByName) {
  Add("Memorial Stadium", "Anycity");
  Add("Riverside Park", "Harbor City");
  Add("Bay Field", "Ironton");
  Add("Noname", "Anycity");
  Add("Bay Field", "Elmwood");  // level names keep the order the exchange sort leaves
  const std::vector<long> order = ParkListOrder();
  // The list holds stadium numbers: 1 leads and comes again at its place by name, so five stadiums
  // give six entries.
  EXPECT_EQ(order, (std::vector<long>{1, 3, 5, 1, 4, 2}));
  // The argument is a stadium number, not a place in the list.
  EXPECT_EQ(ParkListLine(3), "Bay Field Ironton");
  EXPECT_EQ(ParkListLine(2), "Riverside Park Harbor City");
}

TEST_F(StadiumsTest, ANewStadiumTakesTheDefaultsUntilTheTableIsFull) {
  Add("Memorial Stadium", "Anycity");
  ASSERT_EQ(AddNewStadium(), 2);
  const ParkRecord& p = State().tables.Parks[2];
  EXPECT_EQ(p.ParkName.str(), "Noname");
  EXPECT_EQ(p.ParkCity.str(), "Anycity");
  EXPECT_EQ(p.ParkSurface, 3);
  EXPECT_EQ(p.ParkPrecipLevel, 3);
  EXPECT_EQ(p.ParkWindLevel, 3);
  EXPECT_EQ(p.ParkHomeAdvantage, 3);
  const long temperatures[] = {82, 67, 55, 45, 30, 25};
  for (long m = 1; m <= 6; ++m) EXPECT_EQ(p.ParkTemperatures[m], temperatures[m - 1]);

  // Raising the count alone makes the table full; 0 then means that no stadium was added.
  State().tables.ParkCount = kMostParks;
  EXPECT_EQ(AddNewStadium(), 0);
  EXPECT_EQ(State().tables.ParkCount, kMostParks);
}

TEST_F(StadiumsTest, NamesAndCitiesHoldTwentyFiveCharacters) {
  EXPECT_EQ(CheckParkText("name", std::string(25, 'x')), "");
  // Outer blanks do not count: these 29 characters pass because 25 remain.
  EXPECT_EQ(CheckParkText("name", "  " + std::string(25, 'x') + "  "), "");
  EXPECT_EQ(CheckParkText("location", std::string(26, 'x')),
            "The stadium's location can be at most 25 characters long.");
}

}  // namespace
}  // namespace zentor
