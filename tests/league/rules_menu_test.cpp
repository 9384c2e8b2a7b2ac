/*
 * Checks the rules screen in both directions: stored settings turned into screen values, and
 * screen values checked and stored. The screen holds year, season length and salary cap as typed
 * text and most other choices as list positions or codes. Storing is all or nothing, so one bad
 * typed value must leave the settings untouched. The tests start from known settings in the shared
 * State().
 */
#include "league/rules_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_state.h"

namespace zentor {
namespace {

class RulesMenuTest : public ::testing::Test {
 protected:
  // Resets the state before filling it, so settings not named here, such as the ticker, hold their
  // reset values. The first test also calls this for each of its cases.
  void SetUp() override {
    ResetLeagueState();
    Settings& set = State().settings;
    set.RulesYear = 1998;
    set.SeasonLength = 16;
    set.SalaryCapAmount = 0;
    set.RulesLevel = "PRO";
    set.MissedFieldGoalSpot = "LINE+7";
    set.GoalPostRule = "ENDLINE";
    set.KickoffLine = 30;
    set.RulesRec.MinutesPerQuarter = 15;
    set.RulesRec.InjuryFrequency = 3;
  }
};

TEST_F(RulesMenuTest, TypedValuesOutsideTheirRangesAreRefusedAndNothingIsStored) {
  const struct {
    const char *year, *season, *cap;
    bool ok;
    const char* title;
  } cases[] = {
      {"1998", "16", "", true, ""},
      {" 1920 ", "5", "0", true, ""},
      {"2020", "50", "9999999", true, ""},
      {"1919", "16", "", false, "Invalid year!"},  // the rules loader would make it 1994
      {"1918", "16", "", false, "Invalid year!"},
      {"2021", "16", "", false, "Invalid year!"},
      {"19x8", "16", "", false, "Invalid year!"},
      {"", "16", "", false, "Invalid year!"},
      {"1998", "4", "", false, "Invalid season length!"},  // the loader would make it 16
      {"1998", "0", "", false, "Invalid season length!"},
      {"1998", "-3", "", false, "Invalid season length!"},
      {"1998", "51", "", false, "Invalid season length!"},
      {"1998", "16.5", "", false, "Invalid season length!"},
      {"1998", "16", "-1", false, "Invalid salary cap!"},
      {"1998", "16", "10000000", false, "Invalid salary cap!"},
      {"1998", "16", "1,500", false, "Invalid salary cap!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.year) + " / " + c.season + " / " + c.cap);
    // An accepted case stores its values, so the settings are put back before the next one.
    SetUp();
    RulesScreenValues v = RulesScreenFromState();
    v.rules_year = c.year;
    v.season_length = c.season;
    v.salary_cap = c.cap;
    // Two valid changes ride along with the typed values. In a refused case neither may be stored:
    // the ticker stays empty and the quarter stays at 15 minutes, although position 9 stands for
    // 10.
    v.ticker = true;
    v.minutes = 9;
    const RulesCheck check = StoreRulesScreen(v);
    EXPECT_EQ(check.ok, c.ok);
    EXPECT_EQ(check.title, c.title);
    if (!c.ok) {
      EXPECT_EQ(State().settings.TickerOn, "");
      EXPECT_EQ(State().settings.RulesRec.MinutesPerQuarter, 15);
      EXPECT_EQ(State().settings.RulesYear, 1998);
    }
  }
  RulesScreenValues v = RulesScreenFromState();
  v.rules_year = "1918";
  EXPECT_EQ(StoreRulesScreen(v).message, "You must select a valid year!");
}

TEST_F(RulesMenuTest, TheScreenShowsStoredValuesItCannotHoldAsTheirDefaults) {
  // A reference to the live settings, so the checks after StoreRulesScreen see what was stored.
  Settings& set = State().settings;
  // The list ends at "Advantage Of 5", so 6 has no entry and falls back to position 0.
  set.RulesRec.HomeAdvantageOverride = 6;
  set.RulesLevel = "SEMIPRO";
  set.MissedFieldGoalSpot = "GOAL";
  set.GoalPostRule = "MIDFIELD";
  set.KickoffLine = 25;
  set.RulesYear = 1975;
  set.SeasonLength = 14;
  const RulesScreenValues v = RulesScreenFromState();
  EXPECT_EQ(v.home_field, 0);  // "Use Actual Stadium"
  EXPECT_EQ(v.league_type, "PRO");
  EXPECT_EQ(v.missed_field_goal, "LINE");
  EXPECT_EQ(v.goal_posts, "");
  EXPECT_EQ(v.kickoff_line, 0);
  // The numbers come with a leading blank. Storing accepts it, as the unchanged screen is saved
  // successfully below.
  EXPECT_EQ(v.rules_year, " 1975");
  EXPECT_EQ(v.season_length, " 14");
  // List positions start at 0: 15 minutes is position 14, and an injury frequency of 3 is position
  // 2.
  EXPECT_EQ(v.minutes, 14);
  EXPECT_EQ(v.injury_frequency, 2);

  // Saved as shown: no goalposts chosen is the goal line, the kickoff line stays as it was,
  // the league type becomes "PRO", and the switch without a control is "NO".
  ASSERT_TRUE(StoreRulesScreen(v).ok);
  EXPECT_EQ(set.GoalPostRule, "GOALLINE");
  EXPECT_EQ(set.KickoffLine, 25);
  EXPECT_EQ(set.RulesLevel, "PRO");
  EXPECT_EQ(set.SpareSwitchB, "NO");
  EXPECT_EQ(set.RulesRec.HomeAdvantageOverride, 0);
}

TEST_F(RulesMenuTest, ListsHoldTheirEntries) {
  EXPECT_EQ(MinuteListEntries().size(), 20u);
  EXPECT_EQ(MinuteListEntries()[14], "15 minutes");
  EXPECT_EQ(ChallengeListEntries().front(), "None");
  EXPECT_EQ(ChallengeListEntries().back(), "9");
  EXPECT_EQ(HomefieldListEntries()[5], "Advantage Of 5");
  EXPECT_EQ(InjuryListEntries()[2], "Normal Frequency");
  ASSERT_EQ(SeasonUsageEntries().size(), 21u);
  EXPECT_EQ(SeasonUsageEntries()[2], "110% Of Real Life Usage");
  ASSERT_EQ(GameUsageEntries().size(), 9u);
  EXPECT_EQ(GameUsageEntries()[8], "50% Of Real Life Usage");

  // The defaults are positions in the usage lists, so they are checked through the entry they
  // select; a shift in either the list or the default would show here.
  RulesScreenValues v;
  DefaultUsagePenalties(v);
  EXPECT_EQ(SeasonUsageEntries()[v.season_usage[3]], "140% Of Real Life Usage");
  EXPECT_EQ(GameUsageEntries()[v.game_usage[1]], "10% Of Real Life Usage");
  EXPECT_EQ(GameUsageEntries()[v.game_usage[3]], "30% Of Real Life Usage");
}

}  // namespace
}  // namespace zentor
