/*
 * Tests how a game's weather is drawn from its stadium, its month and scripted die rolls.
 * SetWeather reads the record numbered GameParkNumber from the stadium file, draws temperature,
 * wind and rain or snow in a fixed order, and leaves the results in State().play; WeatherDrawn and
 * GameStarted keep it from drawing again. MonthOfGame, tested apart, derives the month number from
 * the home side's record. The fixture writes a three-stadium file into a temporary folder, so a
 * test can replace, cut or delete it.
 */
#include "game/weather.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/table_records.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
using testing_random::Face;

// Months count from 1, so month 3 gives 60 degrees and month 6 gives 30. Surface 1 is a dome and 2
// is open. The wind level is also the number of sides on the wind dice: d4 for level 4, d5 for
// level 5.
ParkRecord Park(Byte surface, Byte precip, Byte wind) {
  ParkRecord p;
  p.ParkName = "Field";
  p.ParkSurface = surface;
  p.ParkPrecipLevel = precip;
  p.ParkWindLevel = wind;
  const Byte temps[] = {80, 70, 60, 50, 40, 30};
  for (long m = 1; m <= 6; ++m) p.ParkTemperatures[m] = temps[m - 1];
  return p;
}

class WeatherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    folder = fixture::TempFolder("weather");
    // The folder has to be in use before ProgramFile is asked for a path, so that the stadium file
    // lands where TearDown removes it.
    fixture::UseFolder(folder);
    RecordFile parks(ProgramFile(kParksFile), kParkRecordLength);
    parks.Write(1, Park(2, 0, 0));  // open, calm, dry
    parks.Write(2, Park(1, 5, 5));  // domed
    parks.Write(3, Park(2, 3, 4));  // open, windy, wet
  }
  void TearDown() override {
    testing_random::Release();
    std::error_code ec;
    // The error code overload keeps a failed delete from throwing out of the teardown.
    fs::remove_all(folder, ec);
  }
  fs::path folder;
};

TEST_F(WeatherTest, OpenStadiumDrawsTemperatureWindAndRain) {
  PlayState& play = State().play;
  State().tables.GameParkNumber = 3;
  play.GameMonth = 3;                                             // October: 60 degrees
  testing_random::Script({Face(5, 15), Face(2, 15),               // temperature 60 + 5 - 2
                          Face(3, 4), Face(4, 4),                 // wind 7
                          Face(6, 10), Face(2, 5),                // wet enough
                          Face(1, 3), Face(10, 10), Face(2, 3)},  // warm: heavy rain
                         true);
  SetWeather();
  // All nine faces must be used; one left over would mean that a roll was skipped.
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(play.GameTemperature, 63);
  EXPECT_EQ(play.WindSpeed, 7);
  EXPECT_EQ(play.WindSetting, "15-25");
  EXPECT_EQ(play.WeatherSetting, "Heavy Rain");
  EXPECT_DOUBLE_EQ(play.WeatherEffect, -0.9);
  EXPECT_EQ(play.Raining, 6);
  EXPECT_EQ(play.Snowing, 0);
  EXPECT_EQ(play.WeatherDrawn, 1);

  // Drawn once: a second call changes nothing.
  play.GameTemperature = 0;
  // The 0 is a mark: another draw at around 60 degrees would overwrite it.
  SetWeather();
  EXPECT_EQ(play.GameTemperature, 0);
}

TEST_F(WeatherTest, ColdWetDayBringsSnowAndADryDrawBringsNone) {
  PlayState& play = State().play;
  State().tables.GameParkNumber = 3;
  play.GameMonth = 6;  // January: 30 degrees
  // 30 + 1 - 1 stays at 30 degrees, cold enough for snow. Two 1s are the lowest throw of the wind
  // dice, and that counts as calm with speed 0, not 2.
  testing_random::Script(
      {Face(1, 15), Face(1, 15), Face(1, 4), Face(1, 4), Face(7, 10), Face(1, 5), Face(1, 3), Face(4, 10)},
      true);
  SetWeather();
  EXPECT_EQ(play.WindSetting, "Calm");
  EXPECT_EQ(play.WindSpeed, 0);
  EXPECT_EQ(play.WeatherSetting, "Light Snow");
  EXPECT_DOUBLE_EQ(play.WeatherEffect, -0.7);
  EXPECT_EQ(play.Snowing, 1);

  // Clearing the flag lets SetWeather draw again. Wind 1 + 2 = 3 is one step above calm. A 5 on
  // the d10 with a 1 on the d5 is too dry, where 7 and 1 brought snow above, so the script ends
  // there.
  play.WeatherDrawn = 0;
  testing_random::Script({Face(1, 15), Face(1, 15), Face(1, 4), Face(2, 4), Face(5, 10), Face(1, 5)}, true);
  SetWeather();
  EXPECT_EQ(play.WindSetting, "0-5");
  EXPECT_EQ(play.WeatherSetting, "None");
  EXPECT_DOUBLE_EQ(play.WeatherEffect, 0.15);  // the stadium's wet level, no rain
  EXPECT_EQ(play.Snowing, 0);
}

TEST_F(WeatherTest, DomeAndCalmStadiums) {
  PlayState& play = State().play;
  State().tables.GameParkNumber = 2;
  play.GameMonth = 5;
  // The script starts with the wind dice, since a dome takes the 80 degrees of month 1 and not the
  // 40 of month 5. Whatever the wind and rain faces say, both settings read "Dome".
  testing_random::Script({Face(5, 5), Face(5, 5), Face(6, 10), Face(5, 5), Face(1, 3), Face(7, 10)}, true);
  SetWeather();
  EXPECT_EQ(play.GameTemperature, 80);  // the August temperature, undrawn
  EXPECT_EQ(play.WindSetting, "Dome");
  EXPECT_EQ(play.WindSpeed, 0);
  EXPECT_EQ(play.WeatherSetting, "Dome");

  play.WeatherDrawn = 0;
  State().tables.GameParkNumber = 1;
  // Stadium 1 has wind level 0, so the script goes from the temperature straight to the rain
  // check.
  testing_random::Script({Face(1, 15), Face(1, 15), Face(1, 10), Face(1, 5)}, true);
  SetWeather();
  EXPECT_EQ(play.WindSetting, "Calm");
  EXPECT_EQ(play.WeatherSetting, "None");

  // Nothing is drawn once the game has started.
  play.WeatherDrawn = 0;
  play.GameStarted = "Y";
  // The flag staying 0 shows that a started game turns SetWeather back before it does its work.
  testing_random::Script({}, true);
  SetWeather();
  EXPECT_EQ(play.WeatherDrawn, 0);
}

TEST_F(WeatherTest, MonthFollowsTheHomeSidesGamesPlayed) {
  TeamRecord& home = State().slots.TeamRec[2];
  struct Case {
    Byte wins, losses, ties;
    Long month;
  };
  // Wins, losses and ties add up to the games played: 3 games still give month 2 and 4 give month
  // 3, while 10 + 5 + 1 = 16 gives month 5 and 17 gives month 6. At 18 the month falls back to 2.
  const Case cases[] = {{0, 0, 0, 2},  {2, 1, 0, 2},  {4, 0, 0, 3}, {8, 3, 0, 4},
                        {10, 5, 1, 5}, {12, 5, 0, 6}, {12, 6, 0, 2}};
  for (const Case& c : cases) {
    home.Wins = c.wins;
    home.Losses = c.losses;
    home.Ties = c.ties;
    EXPECT_EQ(MonthOfGame(), c.month) << int(c.wins + c.losses + c.ties);
  }
  // The record still stands at 18 games, month 2 by the table; the playoff flag overrides it.
  State().tables.PlayoffGame = "Y";
  EXPECT_EQ(MonthOfGame(), 6);
}

// The game's stadium by the length of the file: a file no longer than one stadium always gives
// stadium 1, a byte more makes a second; past the file's end a stadium reads empty; far numbers
// read the same as near ones.
TEST_F(WeatherTest, TheStadiumIsReadByItsNumberAndTheFilesLength) {
  // These stadiums differ only in name, so the name tells which record was read.
  auto named = [](const char* name) {
    ParkRecord p = Park(2, 0, 0);
    p.ParkName = name;
    return p;
  };
  struct Case {
    std::uint64_t file_length;
    Long number;
    Long expected_number;
    const char* expected_name;
  };
  // One byte past the first record holds just the first letter of "Two", hence "T". Number 0
  // becomes 1, yet 4 in a file of three stays 4 and reads an empty name.
  const Case cases[] = {
      {kParkRecordLength, 3, 1, "One"},
      {kParkRecordLength + 1, 2, 2, "T"},
      {3 * kParkRecordLength, 0, 1, "One"},
      {3 * kParkRecordLength, 3, 3, "Three"},
      {3 * kParkRecordLength, 4, 4, ""},
      {3 * kParkRecordLength, 2, 2, "Two"},
      {80 * kParkRecordLength, 70, 70, "Seventy"},
      {80 * kParkRecordLength, 64, 64, "Sixty-four"},
      {0, 5, 1, ""},
  };
  for (const Case& c : cases) {
    // Each case starts without a file, and length 0 leaves it that way.
    fs::remove(ProgramFile(kParksFile));
    if (c.file_length > 0) {
      RecordFile parks(ProgramFile(kParksFile), kParkRecordLength);
      parks.Write(1, named("One"));
      parks.Write(2, named("Two"));
      parks.Write(3, named("Three"));
      parks.Write(64, named("Sixty-four"));
      parks.Write(70, named("Seventy"));
      // Writing stadium 70 makes the file 70 records long. This cuts it to the length of the case
      // or, for 80 records, extends it with zeros.
      fs::resize_file(ProgramFile(kParksFile), c.file_length);
    }
    // Without these resets a later case would return early and keep the stadium of the one before.
    State().play.WeatherDrawn = 0;
    State().play.GameStarted = "N";
    State().tables.GameParkNumber = c.number;
    SetWeather();
    EXPECT_EQ(State().tables.GameParkNumber, c.expected_number) << c.file_length << " " << c.number;
    EXPECT_EQ(State().tables.GamePark.ParkName.str(), c.expected_name) << c.file_length << " " << c.number;
  }
}

// With no file to read, number 7 falls back to 1, and the empty stadium has no wind.
TEST_F(WeatherTest, AMissingStadiumFileLeavesStadiumOne) {
  fs::remove(ProgramFile(kParksFile));
  State().tables.GameParkNumber = 7;
  SetWeather();
  EXPECT_EQ(State().tables.GameParkNumber, 1);
  EXPECT_EQ(State().play.WindSetting, "Calm");
}

}  // namespace
}  // namespace zentor
