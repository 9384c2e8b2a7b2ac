/*
 * Checks the stadium editor against a stadium file of four records, comparing the table in memory
 * with records read back from disk. Edits reach the shared table in State().tables as they are
 * made; Save writes them to the file and Cancel brings the stored values back. SetUp therefore
 * saves and reloads the table first, so that both sides agree when a test starts. The list is
 * sorted by name with stadium 1 repeated on top, so a row number is not a stadium number.
 */
#include "league/forms/park_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/forms/league_ui_test.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class ParkFormTest : public testing_league::LeagueUiTest {
 protected:
  void SetUp() override {
    LeagueUiTest::SetUp();
    // The stadium file of the program folder: the default stadium and three more.
    LoadParks();
    auto& t = State().tables;
    // LoadParks has put the default stadium at 1, so these three become 2, 3 and 4. The tests rely
    // on these numbers.
    Add("Riverside Park", "Harbor City", 2, 70);
    Add("Bay Dome", "Ironton", 1, 72);
    Add("Lakefront Field", "Lakeview", 3, 60);
    SaveParks();
    ResetTablesInMemory();
    ASSERT_EQ(t.ParkCount, 4);
  }
  static void Add(const char* name, const char* city, Byte surface, Byte august) {
    auto& t = State().tables;
    // The count is raised first because stadiums are numbered from 1. Fields not set below keep
    // the default stadium's values.
    ParkRecord& p = t.Parks[++t.ParkCount];
    p = DefaultPark();
    p.ParkName = name;
    p.ParkCity = city;
    p.ParkSurface = surface;
    // Index 1 is August; by the same count November is 4 and January is 6.
    p.ParkTemperatures[1] = august;
  }
  // As at start: the stadiums read from their file.
  static void ResetTablesInMemory() {
    // Zeroed first, so that the count seen afterwards can only come from the load.
    State().tables.ParkCount = 0;
    LoadParks();
  }
  // As the main menu opens the editor: built anew each time.
  PARKFORM& Open() {
    // A form reference from an earlier Open must not be used after this.
    platform::ReleaseForm<PARKFORM>();
    auto& form = platform::TheForm<PARKFORM>();
    form.Show();
    return form;
  }
  static std::vector<std::string> Lines(const platform::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    return lines;
  }
  static ParkRecord OnFile(long n) {
    // Opens the file anew for each call, so the result is what is on disk at that moment. Records
    // count from 1, as the stadiums do.
    return RecordFile(ProgramFile(kParksFile), kParkRecordLength).Read<ParkRecord>(n);
  }
  static long FileParks() { return RecordFile(ProgramFile(kParksFile), kParkRecordLength).RecordCount(); }
  static void Retype(platform::TextBox& box, const std::string& text) {
    box.SetText("");
    tp::TypeText(box, text);
  }
};

TEST_F(ParkFormTest, ListsStadiumOneFirstThenEveryStadiumByNameAndShowsStadiumOne) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Park Form");
  // Five rows for four stadiums, as stadium 1 is listed on top and again in its place by name.
  EXPECT_EQ(
      Lines(form.PARKLIST),
      (std::vector<std::string>{"Memorial Stadium Anycity", "Bay Dome Ironton", "Lakefront Field Lakeview",
                                "Memorial Stadium Anycity", "Riverside Park Harbor City"}));
  EXPECT_EQ(form.CurrentPark(), 1);
  EXPECT_EQ(form.STADIUMTEXT.Text(), "Memorial Stadium");
  EXPECT_EQ(form.SurfaceList.ListCount(), 3);
  EXPECT_EQ(form.SurfaceList.List(0), "Dome");
  // The row is the stored surface less one: 3 gives row 2 here, and Bay Dome's 1 gives row 0
  // below.
  EXPECT_EQ(form.SurfaceList.ListIndex(), 2);
  EXPECT_EQ(form.AugLabel.Caption(), "Aug:82");
  EXPECT_EQ(form.JanLabel.Caption(), "Jan:25");
  EXPECT_EQ(form.PrecipLabel.Caption(), "Precip:3");

  tp::ClickItem(form.PARKLIST, 1);
  EXPECT_EQ(form.CurrentPark(), 3);
  EXPECT_EQ(form.CITYTEXT.Text(), "Ironton");
  EXPECT_EQ(form.SurfaceList.ListIndex(), 0);
  EXPECT_EQ(form.AUGSCROLL.Value(), 72);
  EXPECT_EQ(form.AugLabel.Caption(), "Aug:72");
  platform::Screenshot(form);
}

TEST_F(ParkFormTest, EditsOfAStadiumAndOfStadiumOneAreSavedAndSurviveTheNextLoad) {
  auto& form = Open();
  tp::ClickItem(form.PARKLIST, 4);  // Riverside Park
  ASSERT_EQ(form.CurrentPark(), 2);
  Retype(form.STADIUMTEXT, "Riverside Stadium");
  Retype(form.CITYTEXT, "Port Harbor");
  tp::ClickItem(form.SurfaceList, 0);
  form.WINDSCROLL.SetValue(5);
  form.NOVSCROLL.SetValue(38);
  EXPECT_EQ(form.NovLabel.Caption(), "Nov:38");
  EXPECT_EQ(form.WindLabel.Caption(), "Wind:5");

  // Moving to another stadium must not lose Riverside's edits: the single Save below has to store
  // both.
  tp::ClickItem(form.PARKLIST, 0);  // stadium 1
  form.AUGSCROLL.SetValue(90);
  tp::Click(form.SaveCommand);
  EXPECT_FALSE(form.Visible());

  const ParkRecord riverside = OnFile(2);
  EXPECT_EQ(riverside.ParkName.str(), "Riverside Stadium");
  EXPECT_EQ(riverside.ParkCity.str(), "Port Harbor");
  EXPECT_EQ(riverside.ParkSurface, 1);
  EXPECT_EQ(riverside.ParkWindLevel, 5);
  EXPECT_EQ(riverside.ParkTemperatures[4], 38);
  ResetTablesInMemory();
  EXPECT_EQ(State().tables.Parks[1].ParkTemperatures[1], 90);  // stadium 1 is the user's too

  auto& again = Open();
  tp::ClickItem(again.PARKLIST, 4);
  EXPECT_EQ(again.STADIUMTEXT.Text(), "Riverside Stadium");
  EXPECT_EQ(again.NOVSCROLL.Value(), 38);
}

TEST_F(ParkFormTest, ANewStadiumReachesTheFileOnlyWhenSaved) {
  auto& form = Open();
  tp::Click(form.AddCommand);
  EXPECT_EQ(form.CurrentPark(), 5);
  EXPECT_EQ(form.STADIUMTEXT.Text(), "Noname");
  EXPECT_EQ(form.PARKLIST.ListCount(), 6);
  // Rows 1 to 3 are Bay Dome, Lakefront Field and Memorial Stadium, and Riverside Park moves down
  // to row 5.
  EXPECT_EQ(form.PARKLIST.List(4), "Noname Anycity");  // sorted among the others
  EXPECT_EQ(FileParks(), 4);
  Retype(form.STADIUMTEXT, "Prairie Bowl");
  form.PRECIPSCROLL.SetValue(1);
  tp::Click(form.SaveCommand);
  EXPECT_EQ(FileParks(), 5);
  const ParkRecord added = OnFile(5);
  EXPECT_EQ(added.ParkName.str(), "Prairie Bowl");
  EXPECT_EQ(added.ParkCity.str(), "Anycity");
  EXPECT_EQ(added.ParkPrecipLevel, 1);
  // Surface and temperatures were not touched, so they come from the default stadium.
  EXPECT_EQ(added.ParkSurface, 3);
  EXPECT_EQ(added.ParkTemperatures[2], 67);
}

TEST_F(ParkFormTest, CancelLeavesTheStoredStadiumsAsTheyWere) {
  auto& form = Open();
  tp::ClickItem(form.PARKLIST, 4);
  form.AUGSCROLL.SetValue(101);
  Retype(form.STADIUMTEXT, "Changed");
  EXPECT_EQ(State().tables.Parks[2].ParkTemperatures[1], 101);  // in memory as it is moved
  tp::Click(form.CancelCommand);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(State().tables.Parks[2].ParkTemperatures[1], 70);
  EXPECT_EQ(State().tables.Parks[2].ParkName.str(), "Riverside Park");
  EXPECT_EQ(OnFile(2).ParkTemperatures[1], 70);
}

TEST_F(ParkFormTest, AStoredValueOutsideItsRangeShowsAndSavesAtTheNearestEnd) {
  // Set in memory after the load, so the file still holds values within range. Choosing the
  // stadium and saving is enough to store the limits: wind 9 becomes 5 and January 200 becomes
  // 120.
  State().tables.Parks[3].ParkWindLevel = 9;
  State().tables.Parks[3].ParkTemperatures[6] = 200;
  auto& form = Open();
  tp::ClickItem(form.PARKLIST, 0);  // stadium 1, then the one with the stray values
  tp::ClickItem(form.PARKLIST, 1);
  EXPECT_EQ(form.WINDSCROLL.Value(), 5);
  EXPECT_EQ(form.WindLabel.Caption(), "Wind:5");
  EXPECT_EQ(form.JANSCROLL.Value(), 120);
  tp::Click(form.SaveCommand);
  EXPECT_EQ(OnFile(3).ParkWindLevel, 5);
  EXPECT_EQ(OnFile(3).ParkTemperatures[6], 120);
  // Stadium 1 was on screen just before. Its 3 shows that fitting the next stadium's values to the
  // scroll bars did not write into it.
  EXPECT_EQ(OnFile(1).ParkWindLevel, 3);
}

}  // namespace
}  // namespace zentor
