/*
 * Works the rules screen through simulated typing and clicks, then compares what the controls show
 * with the settings in memory and with the rules files on disk. Opening loads the settings from
 * the files before the form is shown. A list choice changes the settings in memory at once, but
 * the files change only when Save accepts the input. The tests keep one form reference across
 * several openings, since the same form is shown again.
 */
#include "league/forms/rules_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/forms/league_ui_test.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;

class RulesMenuScreenTest : public testing_league::LeagueUiTest {
 protected:
  // As the main menu's Rules item opens the screen.
  RULESMENU& Open() {
    // The load comes before the form is shown, so the screen starts from the stored rules and
    // drops changes that an earlier step left in memory.
    LoadLeagueRules();
    auto& form = platform::TheForm<RULESMENU>();
    form.Show();
    return form;
  }
  // The box is emptied first because it opens already filled, Text1 with " 1998" for example, and
  // the new value must consist of the typed text alone.
  static void Retype(platform::TextBox& box, const std::string& text) {
    box.SetText("");
    tp::TypeText(box, text);
  }
  // Joins the bytes of both rules files, so that one comparison notices a change in either of
  // them.
  static std::vector<std::uint8_t> RulesFiles() {
    std::vector<std::uint8_t> bytes = ReadWholeFile(LeagueFile(kRulesFile));
    const std::vector<std::uint8_t> record = ReadWholeFile(LeagueFile(kRulesRecordFile));
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
  }
};

TEST_F(RulesMenuScreenTest, ShowsTheStoredRules) {
  auto& form = Open();
  EXPECT_EQ(form.Caption(), "Zentor Rules Menu");
  // The leading blank belongs to the expected text of the year and season length boxes; the salary
  // box is expected without one.
  EXPECT_EQ(form.Text1.Text(), " 1998");
  EXPECT_EQ(form.Text2.Text(), " 16");
  EXPECT_EQ(form.MinuteList.Text(), "15 minutes");
  EXPECT_EQ(form.InjuryList.Text(), "Normal Frequency");
  EXPECT_EQ(form.SeasonList(1).Text(), "110% Of Real Life Usage");
  EXPECT_EQ(form.GameList(3).Text(), "50% Of Real Life Usage");
  EXPECT_TRUE(form.LeagueOption(1).Value());
  EXPECT_TRUE(form.MissOption(1).Value());
  EXPECT_TRUE(form.GoalOption(2).Value());
  EXPECT_TRUE(form.KickoffOption(1).Value());
  EXPECT_EQ(form.OvertimeCheck.Value(), 1);  // professional rules of 1998
  EXPECT_EQ(form.TwoPointCheck.Value(), 1);
  EXPECT_EQ(form.TICKERCHECK.Value(), 0);
  EXPECT_NE(form.FolderLabel.Caption().find(folder_.string()), std::string::npos);
  platform::Screenshot(form);

  // A second opening fills every list anew rather than twice.
  tp::Click(form.CancelCommand);
  Open();
  // With 21 and 9 entries, the last rows are 20 and 8, as rows count from 0.
  EXPECT_EQ(form.SeasonList(2).ListCount(), 21);
  EXPECT_EQ(form.GameList(2).ListCount(), 9);
  EXPECT_EQ(form.MinuteList.ListCount(), 20);
  EXPECT_EQ(form.ChallengeList.ListCount(), 10);
}

TEST_F(RulesMenuScreenTest, RulesRoundTripThroughTheScreenAndTheirFiles) {
  auto& form = Open();
  Retype(form.Text1, "1975");
  Retype(form.Text2, "14");
  // What is stored depends on the list. Row 11 of the minutes is kept as 12 and row 0 of the
  // injuries as 1, while the challenge, home field and usage lists keep the row itself, 3, 4, 6
  // and 3 here.
  tp::ClickItem(form.MinuteList, 11);    // 12 minutes
  tp::ClickItem(form.ChallengeList, 3);  // 3 a team
  tp::ClickItem(form.HomefieldList, 4);  // advantage of 4
  tp::ClickItem(form.InjuryList, 0);     // very high
  tp::ClickItem(form.SeasonList(2), 6);  // 130 %
  tp::ClickItem(form.GameList(1), 3);    // 25 %
  // A click flips a check box from its stored state: the ticker goes from 0 to "YES", the
  // two-point rule from 1 to "NO".
  tp::Click(form.TICKERCHECK);
  tp::Click(form.TwoPointCheck);
  tp::Click(form.HighSchoolCheck);
  tp::Click(form.QbUsageCheck);
  tp::Click(form.SalaryCheck);
  Retype(form.SALARYTEXT, "62500");
  // Each of the four choices differs from the fixture's own (1, 1, 2 and 1), so a choice that was
  // not saved shows up as a failure below.
  tp::Click(form.LeagueOption(3));
  tp::Click(form.MissOption(3));
  tp::Click(form.GoalOption(1));
  tp::Click(form.KickoffOption(3));
  tp::Click(form.SaveCommand);
  EXPECT_FALSE(form.Visible());

  // What a later run reads from the files.
  ResetLeagueState();
  // With the state reset and the folder named again, the values checked below can come only from
  // the files just written.
  fixture::UseFolder(folder_);
  LoadLeagueRules();
  const Settings& set = State().settings;
  EXPECT_EQ(set.RulesYear, 1975);
  EXPECT_EQ(set.SeasonLength, 14);
  EXPECT_EQ(set.RulesRec.MinutesPerQuarter, 12);
  EXPECT_EQ(set.RulesRec.ChallengesPerTeam, 3);
  EXPECT_EQ(set.RulesRec.HomeAdvantageOverride, 4);
  EXPECT_EQ(set.RulesRec.InjuryFrequency, 1);
  EXPECT_EQ(set.RulesRec.SeasonUsageLevels[2], 6);
  EXPECT_EQ(set.RulesRec.GameUsageLevels[1], 3);
  EXPECT_EQ(set.TickerOn, "YES");
  EXPECT_EQ(set.TwoPointRule, "NO");
  EXPECT_EQ(set.RulesRec.HighSchoolRules, 1);
  EXPECT_EQ(set.RulesRec.QbGameUsage, 1);
  EXPECT_EQ(set.SalaryCapSwitch, "YES");
  EXPECT_EQ(set.SalaryCapAmount, 62500);
  EXPECT_EQ(set.RulesLevel, "COLLEGE");
  EXPECT_EQ(set.MissedFieldGoalSpot, "20");
  EXPECT_EQ(set.GoalPostRule, "GOALLINE");
  EXPECT_EQ(set.KickoffLine, 40);
  // The league name was not edited, so saving must carry it through unchanged.
  EXPECT_EQ(set.LeagueName, "Fixture League");

  // And the screen shows them again.
  auto& again = Open();
  EXPECT_EQ(again.Text1.Text(), " 1975");
  EXPECT_EQ(again.MinuteList.Text(), "12 minutes");
  EXPECT_EQ(again.SeasonList(2).Text(), "130% Of Real Life Usage");
  EXPECT_TRUE(again.LeagueOption(3).Value());
  EXPECT_TRUE(again.KickoffOption(3).Value());
  EXPECT_EQ(again.SALARYTEXT.Text(), "62500");
  EXPECT_EQ(again.TICKERCHECK.Value(), 1);
}

TEST_F(RulesMenuScreenTest, AnInvalidValueIsRefusedWithItsMessageAndNothingIsWritten) {
  auto& form = Open();
  const std::vector<std::uint8_t> before = RulesFiles();
  // Each case spoils one box. The pointers stay good through the loop because reopening shows the
  // same form.
  const struct {
    platform::TextBox* box;
    const char* typed;
    const char* message;
    const char* title;
  } cases[] = {
      {&form.Text1, "2021", "You must select a valid year!", "Invalid year!"},
      {&form.Text1, "1919", "You must select a valid year!", "Invalid year!"},
      {&form.Text2, "0", "The season length must be a whole number of games from 5 to 50.",
       "Invalid season length!"},
      {&form.SALARYTEXT, "lots", "The salary cap must be a whole number of thousands", "Invalid salary cap!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Reopening restores valid values, so the text refused in the case before cannot set off its
    // own message here.
    Open();
    Retype(*c.box, c.typed);
    // A valid change goes along with the bad one, so the file comparison shows that a refused save
    // writes nothing at all, not even the good part.
    tp::ClickItem(form.MinuteList, 4);
    // The answer is set up before the click, because the message appears while the click is being
    // handled.
    tp::AnswerMessage(MsgResult::Ok, c.message);
    tp::Click(form.SaveCommand);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(tp::Shown().back().title, c.title);
    EXPECT_EQ(RulesFiles(), before);
    tp::Click(form.CancelCommand);
  }
  // Cancel dropped the minutes chosen with the list, which took effect in memory at once.
  EXPECT_EQ(State().settings.RulesRec.MinutesPerQuarter, 15);
}

TEST_F(RulesMenuScreenTest, TheDefaultUsagePenaltiesButtonSetsTheSixLists) {
  auto& form = Open();
  for (int level = 1; level <= 3; ++level) {
    // All six lists are first moved to their last rows, away from the defaults, so the button has
    // to change every one of them.
    tp::ClickItem(form.SeasonList(level), 20);
    tp::ClickItem(form.GameList(level), 8);
  }
  tp::Click(form.DefaultCommand);
  const char* season[] = {"110%", "120%", "140%"};
  const char* game[] = {"10%", "20%", "30%"};
  for (int level = 1; level <= 3; ++level) {
    // rfind with position 0 finds the text only at the start, so this checks that the entry begins
    // with the percentage.
    EXPECT_EQ(form.SeasonList(level).Text().rfind(season[level - 1], 0), 0u) << level;
    EXPECT_EQ(form.GameList(level).Text().rfind(game[level - 1], 0), 0u) << level;
  }
  // Row 4 is the 30% entry of a game list; the setting follows the button without a save.
  EXPECT_EQ(State().settings.RulesRec.GameUsageLevels[3], 4);
}

}  // namespace
}  // namespace zentor
