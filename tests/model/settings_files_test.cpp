/*
 * Checks how the preference, rules, division and team list files are loaded, corrected, created
 * when missing and written back. Each test works in the fixture's temporary folder, prepares files
 * there or leaves it empty, calls a loader, and compares both the shared league state and the
 * bytes on disk. Loaders change that state in place, so references taken before a call show the
 * new values after it. A test that loads twice must reset the state and name the folder again, or
 * old values could pass for loaded ones.
 */
#include "model/settings_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The bytes are taken unconverted, so comparisons see the \r\n line ends as they are on disk.
std::string Text(const fs::path& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteText(const fs::path& path, std::string_view text) {
  // Binary mode keeps \r\n from being translated on Windows. The temporary stream closes at the
  // end of the statement, so the text is on disk before a loader opens the file.
  std::ofstream(path, std::ios::binary) << text;
}

class SettingsFilesTest : public fixture::LeagueFolderTest {
 protected:
  // A team 1 of the given season, so the rules loader finds it.
  void WriteTeamOne(long year) {
    TeamRecord r;
    r.BaseYear = static_cast<Integer>(year);
    r.FormatYear = 2004;
    RecordFile(LeagueFile(kTeamsFile), 420).Write(1, r);
  }
};

// With no files present, memory ends up with usable defaults while the new text file keeps the raw
// values: CompSpeed is INSTANT in the state but an empty item in the file.
TEST_F(SettingsFilesTest, PreferencesOfANewProgramFolder) {
  LoadPreferences();
  auto& st = State();
  EXPECT_EQ(st.sel.LeagueFolder, folder_.string());
  EXPECT_EQ(st.settings.GameSpeed, 5);
  EXPECT_EQ(st.settings.CompSpeed, "INSTANT");
  const PrefsRecord& p = st.settings.PrefsRec;
  EXPECT_EQ(p.ScreenTabFont, 9);
  EXPECT_EQ(p.PbpFontBold, 1);
  EXPECT_EQ(p.PbpFontSize, 2);
  EXPECT_EQ(p.OpeningFontSize, 8);
  EXPECT_EQ(p.WhistleSound, 1);
  EXPECT_EQ(p.PlayerFontSize, 7);
  EXPECT_EQ(p.DisplayInset, 0);
  // Equal play-by-play colours become black text on white.
  EXPECT_EQ(p.PbpBackColour, 16777215);
  EXPECT_EQ(p.PbpForeColour, 0);
  EXPECT_EQ(st.tables.StatNames[52], "Tackles");
  const std::string text = Text(ProgramFile(kPreferenceFile));
  // Written before the corrections, as read: they reach the file with the next save.
  EXPECT_EQ(text, "\"" + folder_.string() + "\",0,\"\",5,\"\",\"\",\"\"\r\n" +
                      "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(SettingsFilesTest, PreferencesRoundTripAndCorrections) {
  const fs::path league = folder_ / "league";
  fs::create_directories(league);
  WriteText(ProgramFile(kPreferenceFile),
            "\"" + league.string() + "\",900,\"x\",12,\"REGULAR\",\"y\",\"NO\"\r\n" +
                "\"a\",\"b\",\"EXPANDED\",\"c\",\"spare1\",\"Y\",\"d\",\"s2\",\"s3\",\"s4\",\"s5\"\r\n");
  PrefsRecord stored;
  // Values outside their range fall back to a default: a pause of 11 becomes 5, conference choice
  // 22 becomes 0 and a window top of -5 becomes 0. The two colours differ, so they are left alone.
  stored.PbpPause = 11;
  stored.PbpBackColour = 255;
  stored.PbpForeColour = 65280;
  stored.ScreenTabFont = 4;
  // With these two markers stored, both font values of 4 survive the load; a new folder gets 9 and
  // 2 instead.
  stored.ScreenTabFontMarker = 1;
  stored.PbpFontMarker = 8;
  stored.PbpFontSize = 4;
  stored.LeadersConferenceChoice = 22;
  stored.LiveWindowTop = -5;
  RecordFile(ProgramFile(kPreferenceRecordFile), 10000).Write(1, stored);

  LoadPreferences();
  auto& st = State();
  EXPECT_EQ(st.sel.LeagueFolder, league.string());
  // 900 and 12 are out of range, so the state gets 10 and 5. The load writes the text file before
  // it corrects these numbers, which is why the file still shows 900 and 12.
  EXPECT_EQ(st.settings.BallSpeed, 10);
  EXPECT_EQ(st.settings.GameSpeed, 5);
  EXPECT_EQ(st.settings.CompSpeed, "REGULAR");
  EXPECT_EQ(st.settings.SpareSwitchA, "NO");
  EXPECT_EQ(st.settings.BoxScoreStyle, "EXPANDED");
  EXPECT_EQ(st.settings.DisableInternetOption, "Y");
  const PrefsRecord& p = st.settings.PrefsRec;
  EXPECT_EQ(p.PbpPause, 5);
  EXPECT_EQ(p.PbpBackColour, 255);
  EXPECT_EQ(p.ScreenTabFont, 4);
  EXPECT_EQ(p.PbpFontSize, 4);
  EXPECT_EQ(p.LeadersConferenceChoice, 0);
  EXPECT_EQ(p.LiveWindowTop, 0);
  // The file is written back with its corrected values: unused items empty, spares kept.
  EXPECT_EQ(Text(ProgramFile(kPreferenceFile)),
            "\"" + league.string() + "\",900,\"\",12,\"REGULAR\",\"\",\"NO\"\r\n" +
                "\"\",\"\",\"EXPANDED\",\"\",\"spare1\",\"Y\",\"\",\"s2\",\"s3\",\"s4\",\"s5\"\r\n");

  st.settings.PrefsRec.ShowVideo = 1;
  SavePreferences();
  // The reset clears the values in memory, so ShowVideo and the speed of 10 can only come from the
  // saved files.
  ResetLeagueState();
  fixture::UseFolder(folder_);
  LoadPreferences();
  EXPECT_EQ(State().settings.PrefsRec.ShowVideo, 1);
  EXPECT_EQ(State().settings.BallSpeed, 10);
  EXPECT_EQ(State().play.PrefsSpareTexts[5], "s5");
}

// The items are read one by one across lines: one item a line, or all on one line, read alike.
TEST_F(SettingsFilesTest, PreferenceItemsReadAcrossLines) {
  const fs::path league = folder_ / "league";
  fs::create_directories(league);
  const std::vector<std::string> items = {"\"" + league.string() + "\"",
                                          "40",
                                          "\"\"",
                                          "7",
                                          "\"REGULAR\"",
                                          "\"\"",
                                          "\"NO\"",
                                          "\"\"",
                                          "\"\"",
                                          "\"EXPANDED\"",
                                          "\"\"",
                                          "\"spare1\"",
                                          "\"Y\"",
                                          "\"\"",
                                          "\"s2\"",
                                          "\"s3\"",
                                          "\"s4\"",
                                          "\"s5\""};
  // Both layouts hold the same 18 items. The speeds 40 and 7 are in range, so they must arrive
  // unchanged.
  for (const char* separator : {"\r\n", ","}) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : separator) + items[i];
    WriteText(ProgramFile(kPreferenceFile), text + "\r\n");
    ResetLeagueState();
    fixture::UseFolder(folder_);
    LoadPreferences();
    const auto& st = State();
    EXPECT_EQ(st.sel.LeagueFolder, league.string()) << separator;
    EXPECT_EQ(st.settings.BallSpeed, 40) << separator;
    EXPECT_EQ(st.settings.GameSpeed, 7) << separator;
    EXPECT_EQ(st.settings.CompSpeed, "REGULAR") << separator;
    EXPECT_EQ(st.settings.SpareSwitchA, "NO") << separator;
    EXPECT_EQ(st.settings.BoxScoreStyle, "EXPANDED") << separator;
    EXPECT_EQ(st.settings.DisableInternetOption, "Y") << separator;
    EXPECT_EQ(st.play.PrefsSpareTexts[5], "s5") << separator;
    // Written back as its two lines.
    EXPECT_EQ(Text(ProgramFile(kPreferenceFile)),
              "\"" + league.string() + "\",40,\"\",7,\"REGULAR\",\"\",\"NO\"\r\n" +
                  "\"\",\"\",\"EXPANDED\",\"\",\"spare1\",\"Y\",\"\",\"s2\",\"s3\",\"s4\",\"s5\"\r\n")
        << separator;
  }
}

TEST_F(SettingsFilesTest, RulesOfANewLeague) {
  LoadLeagueRules();
  const auto& set = State().settings;
  EXPECT_EQ(set.RulesYear, 1998);
  EXPECT_EQ(set.SeasonLength, 16);
  EXPECT_EQ(set.TwoPointRule, "YES");
  EXPECT_EQ(set.HomeFieldRule, "YES");
  EXPECT_EQ(set.KickoffLine, 30);
  EXPECT_EQ(set.RulesLevel, "PRO");
  EXPECT_EQ(set.MissedFieldGoalSpot, "LINE+7");
  EXPECT_EQ(set.GoalPostRule, "ENDLINE");
  EXPECT_EQ(set.LeagueName, kDefaultLeagueName);
  EXPECT_EQ(set.RulesRec.MinutesPerQuarter, 15);
  EXPECT_EQ(set.RulesRec.PlayOvertime, 1);
  EXPECT_EQ(set.RulesRec.SeasonUsageLevels[3], 8);
  EXPECT_EQ(set.RulesRec.GameUsageLevels[1], 1);
  EXPECT_EQ(set.RulesRec.InjuryFrequency, 3);
  EXPECT_EQ(set.RulesRec.ChallengesPerTeam, 0);
  const std::string text = Text(LeagueFile(kRulesFile));
  // Only the first line is compared: year, season length and four switches.
  EXPECT_EQ(text.substr(0, text.find('\r')), "1998,16,\"YES\",\"YES\",\"YES\",\"YES\"");
  EXPECT_EQ(fs::file_size(LeagueFile(kRulesRecordFile)), 2022u);
  EXPECT_TRUE(fs::exists(PlayerFilePath(1)));  // team 1 was loaded and saved
}

TEST_F(SettingsFilesTest, RulesCorrectionsByYearAndLevel) {
  // The spot and the goal posts follow the rules year, overtime follows year and level, and
  // challenges follow the season of team 1. Rules of 1995 with a team of 1984 therefore give 0
  // challenges, while rules of 1973 with a team of 1990 give 2. For COLLEGE, overtime starts
  // between 1999 and 2000.
  struct Case {
    long year;
    const char* level;
    long team_year;
    const char* missed_spot;
    const char* goal_posts;
    Byte overtime;
    Byte challenges;
  } cases[] = {
      {1972, "PRO", 1980, "20", "GOALLINE", 0, 0},        {1973, "PRO", 1990, "LINE", "ENDLINE", 1, 2},
      {1995, "PRO", 1984, "LINE+7", "ENDLINE", 1, 0},     {1999, "COLLEGE", 1985, "LINE+7", "ENDLINE", 0, 2},
      {2000, "COLLEGE", 2000, "LINE+7", "ENDLINE", 1, 2},
  };
  for (const auto& c : cases) {
    ResetLeagueState();
    fixture::UseFolder(folder_);
    // The previous pass left a rules record behind; without its removal, overtime and challenges
    // could carry over from that case.
    fs::remove(LeagueFile(kRulesRecordFile));
    WriteTeamOne(c.team_year);
    WriteText(LeagueFile(kRulesFile), std::to_string(c.year) + ",4,\"Y\",\"NO\",\"\",\"\"\r\n" +
                                          "\"YES\",\"\",60,\"NO\",\"N\",\"MIDFIELD\"\r\n" + "\"X\",\"" +
                                          c.level + "\",\"NO\",\"NO\",\"\",\"\"\r\n7000\r\n");
    LoadLeagueRules();
    const auto& set = State().settings;
    EXPECT_EQ(set.MissedFieldGoalSpot, c.missed_spot) << c.year;
    EXPECT_EQ(set.GoalPostRule, c.goal_posts) << c.year;
    EXPECT_EQ(set.RulesRec.PlayOvertime, c.overtime) << c.year << c.level;
    EXPECT_EQ(set.RulesRec.ChallengesPerTeam, c.challenges) << c.team_year;
    EXPECT_EQ(set.SeasonLength, 16);
    EXPECT_EQ(set.KickoffLine, 30);
    EXPECT_EQ(set.HomeFieldRule, "NO");
    EXPECT_EQ(set.GameUsageRule, "YES");
    EXPECT_EQ(set.SalaryCapAmount, 7000);
    // The corrected values are written back.
    EXPECT_NE(Text(LeagueFile(kRulesFile)).find("\"YES\",\"\",30,\"NO\",\"YES\""), std::string::npos);
  }
}

TEST_F(SettingsFilesTest, RulesFileWithOnlyItsFirstLineKeepsTheRest) {
  WriteTeamOne(1998);
  auto& set = State().settings;
  // These values belong to later lines of the file. As it ends after the first line, the loader
  // must leave them as they are instead of clearing them.
  set.KickoffLine = 35;
  set.LeagueName = "Kept League";
  set.TickerOn = "YES";
  set.SalaryCapAmount = 123;
  WriteText(LeagueFile(kRulesFile), "1985,14,\"YES\",\"NO\",\"YES\",\"YES\"\r\n");
  LoadLeagueRules();
  EXPECT_EQ(set.RulesYear, 1985);
  EXPECT_EQ(set.SeasonLength, 14);
  EXPECT_EQ(set.KickoffLine, 35);
  EXPECT_EQ(set.LeagueName, "Kept League");
  EXPECT_EQ(set.TickerOn, "YES");
  EXPECT_EQ(set.SalaryCapAmount, 123);
}

TEST_F(SettingsFilesTest, DivisionNamesOfANewLeagueAndAMissingFolder) {
  LoadDivisionNames();
  auto& names = State().tables.DivisionNames;
  EXPECT_EQ(names[1], "East");
  EXPECT_EQ(names[4], "East");
  EXPECT_EQ(names[6], "West");
  EXPECT_EQ(names[7], "");
  EXPECT_EQ(names[18], "");
  const std::string text = Text(LeagueFile(kDivisionFile));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);

  names[2] = "Coastal";
  SaveDivisionNames();
  // Clearing the name first proves that "Coastal" is read from the file.
  names[2] = "";
  LoadDivisionNames();
  EXPECT_EQ(names[2], "Coastal");

  WriteText(ProgramFile(kPreferenceFile), "\"somewhere\"\r\n");
  // A league folder that does not exist makes the loader fall back to the program folder, empty
  // the preference file so the bad folder is not opened again, and report one problem.
  State().sel.LeagueFolder = (folder_ / "gone").string();
  LoadDivisionNames();
  EXPECT_EQ(State().sel.LeagueFolder, State().sel.ProgramFolder);
  EXPECT_EQ(Text(ProgramFile(kPreferenceFile)), "");
  EXPECT_EQ(TakeFileProblems().size(), 1u);

  // A league folder whose division file cannot be written back is given up the same way.
  const fs::path league = folder_ / "league";
  // A directory takes the place of the division file, so opening it for writing fails whatever
  // rights the user has. One problem is expected again, which relies on the earlier
  // TakeFileProblems call having emptied the list.
  fs::create_directories(league / kDivisionFile);
  WriteText(ProgramFile(kPreferenceFile), "\"somewhere\"\r\n");
  State().sel.LeagueFolder = league.string();
  LoadDivisionNames();
  EXPECT_EQ(State().sel.LeagueFolder, State().sel.ProgramFolder);
  EXPECT_EQ(Text(ProgramFile(kPreferenceFile)), "");
  EXPECT_EQ(TakeFileProblems().size(), 1u);
}

TEST_F(SettingsFilesTest, TeamListIsExtendedAndRoundTrips) {
  {
    // The inner block destroys the file object before the size is measured. The short list has 48
    // records of 15 bytes, 720 in all; loading extends it to 192 records and keeps the names.
    RecordFile file(LeagueFile(kTeamListFile), 15);
    TeamListRecord r;
    for (long n = 1; n <= 48; ++n) {
      r.Name = n == 7 ? "Seventh City" : "";
      file.Write(n, r);
    }
  }
  EXPECT_EQ(fs::file_size(LeagueFile(kTeamListFile)), 720u);
  LoadTeamList();
  EXPECT_EQ(fs::file_size(LeagueFile(kTeamListFile)), 192u * 15);
  auto& names = State().tables.TeamNames;
  EXPECT_EQ(names[7], "Seventh City");
  EXPECT_EQ(names[8], "");
  // Trailing blanks do not survive the round trip. Team 7 is emptied to show that a blank name
  // replaces the longer one already on disk.
  names[192] = "Last Place    ";
  names[7] = "";
  SaveTeamList();
  LoadTeamList();
  EXPECT_EQ(names[192], "Last Place");
  EXPECT_EQ(names[7], "");
}

TEST_F(SettingsFilesTest, AnEmptyFolderOpensAsAnEmptyLeague) {
  // Preferences come first because they set the league folder that the other three loaders use.
  LoadPreferences();
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  for (long n = 1; n <= 192; ++n) EXPECT_EQ(State().tables.TeamNames[n], "");
  // Creating missing files is normal for a new league and must not be reported as a problem.
  EXPECT_TRUE(TakeFileProblems().empty());
  for (auto name : {kPreferenceFile, kPreferenceRecordFile})
    EXPECT_TRUE(fs::exists(ProgramFile(name))) << name;
  for (auto name : {kRulesFile, kRulesRecordFile, kDivisionFile, kTeamListFile}) {
    EXPECT_TRUE(fs::exists(LeagueFile(name))) << name;
  }
}

}  // namespace
}  // namespace zentor
