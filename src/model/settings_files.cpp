/*
 * Moves the program's preferences, a league's rules, its division names and its team names between
 * their files and the shared State(). Preferences and rules are each split over a delimited text
 * file and a fixed-length record; loading reads the text item by item, then the record, then
 * replaces values outside their ranges. The order of items is the only link between a stored text
 * and the variables, so the code that builds the lines and the code that reads them must change
 * together. LoadPreferences chooses the league folder, so it belongs before the league loaders,
 * and LoadDivisionNames may put that folder back to the program folder. Failed saves are reported
 * as file problems, not returned to the caller.
 */
#include "model/settings_files.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "draft/agents_file.h"
#include "model/arith.h"
#include "model/delimited_text.h"
#include "model/file_problems.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kTeams = 192;
constexpr long kDivisions = 18;

// A settings text file holds a few short lines; one far longer is read as missing, and kept
// beside it before the loader writes its defaults over it.
constexpr std::size_t kMostSettingsText = std::size_t{1} << 20;

// A missing, unreadable or refused file looks the same to the caller: an empty text, which leads
// to defaults.
std::string ReadText(const fs::path& path) {
  bool refused = false;
  const auto bytes = ReadWholeFile(path, kMostSettingsText, &refused);
  if (refused) KeepOriginalCopy(path);
  return std::string(bytes.begin(), bytes.end());
}

// Nothing is returned on failure, so callers carry on with the values in memory.
void RewriteText(const fs::path& path, const std::string& text) {
  if (!WriteFileAtomically(path, text)) {
    ReportFileProblem("The settings file " + path.filename().string() + " could not be written.");
  }
}

// Hands out the items of a settings file one at a time; a reader past the end leaves its
// variable as it was, and a number that does not read as one is passed over.
class ItemReader {
 public:
  explicit ItemReader(std::vector<TextItem> items) : items_(std::move(items)) {}
  bool AtEnd() const { return next_ >= items_.size(); }
  void Text(std::string& out) {
    if (!AtEnd()) out = items_[next_++].text;
  }
  // The position moves on even when the item is no number, so one bad item leaves its own variable
  // alone and the following items still reach theirs.
  void Number(Long& out) {
    if (!AtEnd()) ItemToLong(items_[next_++], out);
  }
  void Skip() {
    if (!AtEnd()) ++next_;
  }

 private:
  std::vector<TextItem> items_;
  // Moves only while it is below the item count, so reading past the end is harmless however often
  // it happens.
  std::size_t next_ = 0;
};

// The folder and game speed are parameters because LoadPreferences also builds its default line
// here, with the program folder and 5 in place of the current values. The empty texts hold the
// places that the loader skips; dropping one would shift the items behind it.
std::string PreferenceLine1(const std::string& league_folder, Long game_speed) {
  const auto& set = State().settings;
  return DelimitedLine()
      .Text(league_folder)
      .Number(set.BallSpeed)
      .Text("")
      .Number(game_speed)
      .Text(set.CompSpeed)
      .Text("")
      .Text(set.SpareSwitchA)
      .str();
}

// Continues the item sequence of PreferenceLine1: 7 items there and 11 here make the 18 that
// LoadPreferences walks through.
std::string PreferenceLine2() {
  const auto& set = State().settings;
  const auto& spare = State().play.PrefsSpareTexts;
  return DelimitedLine()
      .Text("")
      .Text("")
      .Text(set.BoxScoreStyle)
      .Text("")
      .Text(spare[1])
      .Text(set.DisableInternetOption)
      .Text("")
      .Text(spare[2])
      .Text(spare[3])
      .Text(spare[4])
      .Text(spare[5])
      .str();
}

// The names are placed by statistic number, so inserting or reordering an entry renames the ones
// after it. Entry 0 is a filler that keeps the numbers starting at 1, and it is not copied.
void FillStatNames() {
  static constexpr const char* kNames[64] = {"",
                                             "Rushing Att",
                                             "Rushing Yds",
                                             "Rushing TDs",
                                             "Rushing Long",
                                             "Rushing 10+",
                                             "Rushing FDs",
                                             "Fumbles",
                                             "Fumble Rec",
                                             "Fumble TD",
                                             "Total Off",
                                             "Total Ret",
                                             "Touchdowns",
                                             "Kicker Pts",
                                             "Receptions",
                                             "Rec Yards",
                                             "Rec Long",
                                             "Rec TDs",
                                             "Rec 25+",
                                             "Rec FDs",
                                             "Drops",
                                             "Catch Att",
                                             "Receiving RAC",
                                             "Off Mistakes",
                                             "Pass Att",
                                             "Pass Comp",
                                             "Pass Yards",
                                             "Int Thrown",
                                             "Pass Long",
                                             "Pass TDs",
                                             "Times Sacked",
                                             "Bad Throws",
                                             "Punt Returns",
                                             "Punt Ret Yds",
                                             "Fair Catches",
                                             "Punt Ret Long",
                                             "Punt Ret TD",
                                             "Kick Returns",
                                             "Kick Ret Yds",
                                             "Kick Ret Long",
                                             "Kick Ret TD",
                                             "XP Att",
                                             "XP Made",
                                             "FG Att",
                                             "FG Made",
                                             "FG Long",
                                             "FG 40+",
                                             "FG 50+",
                                             "Interceptions",
                                             "Int Ret Yds",
                                             "Int Ret Long",
                                             "Int TDs",
                                             "Tackles",
                                             "Sacks",
                                             "Sack Yards",
                                             "Stuffs",
                                             "Stuff Yards",
                                             "Passes Def",
                                             "Hurries",
                                             "Safeties",
                                             "Punts",
                                             "Punt Yards",
                                             "Punts Blocked",
                                             "Punt Long"};
  for (long i = 1; i <= 63; ++i) State().tables.StatNames[i] = kNames[i];
}

// Works on the values in memory only. A marker field tells whether its setting was ever stored:
// any other marker value puts in the default and sets the marker, so a later load keeps the user's
// choice. A new record reads as zeros, fails the marker tests and so receives these defaults.
void CorrectPreferences() {
  auto& st = State();
  PrefsRecord& p = st.settings.PrefsRec;
  if (p.ScreenTabFontMarker == 0 || p.ScreenTabFontMarker >= 15) {
    p.ScreenTabFont = 9;
    p.ScreenTabFontMarker = 1;
  }
  if (p.PbpPause > 10) p.PbpPause = 5;
  // Only the exact text REGULAR is kept; a blank or differently written value becomes INSTANT.
  if (st.settings.CompSpeed != "REGULAR") st.settings.CompSpeed = "INSTANT";
  if (Trim(st.sel.LeagueFolder).empty()) st.sel.LeagueFolder = st.sel.ProgramFolder;
  if (p.ShortPlayByPlay > 1) p.ShortPlayByPlay = 0;
  // Text in the colour of its background could not be read. A new record has 0 in both fields, so
  // this step also gives it its first pair of colours.
  if (p.PbpBackColour == p.PbpForeColour) {
    p.PbpBackColour = 16777215;
    p.PbpForeColour = 0;
  }
  if (p.OffensiveStatsOnField > 1) p.OffensiveStatsOnField = 1;
  if (p.DefensiveStatsOnField > 1) p.DefensiveStatsOnField = 1;
  // The lower bound matters for a new record, whose size of 0 becomes 7.
  if (p.PlayerFontSize < 1 || p.PlayerFontSize > 20) p.PlayerFontSize = 7;
  if (p.PbpFontMarker != 8) {
    p.PbpFontBold = 1;
    p.PbpFontSize = 2;
    p.PbpFontMarker = 8;
  }
  if (p.OpeningFontMarker != 8) {
    p.OpeningFontSize = 8;
    p.OpeningFontMarker = 8;
  }
  if (p.OpeningLeaderSortMarker != 8) {
    p.OpeningLeaderSort = 0;
    p.OpeningLeaderSortMarker = 8;
  }
  if (p.PenaltyDisplayPause > 1) p.PenaltyDisplayPause = 1;
  if (p.ShowLiveUpdates > 1) p.ShowLiveUpdates = 0;
  if (p.ClickToHidePbp > 1) p.ClickToHidePbp = 0;
  if (p.PlayerLabelBorder > 1) p.PlayerLabelBorder = 0;
  if (p.DisplayInset > 1) p.DisplayInset = 1;
  if (p.LiveWindowTop < 0) p.LiveWindowTop = 0;
  if (p.LiveWindowLeft < 0) p.LiveWindowLeft = 0;
  if (p.LeadersStatSetChoice > 1) p.LeadersStatSetChoice = 0;
  if (p.LeadersConferenceChoice > 21) p.LeadersConferenceChoice = 0;
  if (p.WhistleSoundMarker != 1) {
    p.WhistleSound = 1;
    p.WhistleSoundMarker = 1;
  }
}

// Builds the 19 items in four lines in the order in which LoadLeagueRules reads them back.
// SpareSwitchA is also an item of the preference text, so loading a league can replace the value
// that the preferences supplied.
std::vector<std::string> RulesLines() {
  const auto& set = State().settings;
  const auto& spare = State().play.RulesSpareTexts;
  return {DelimitedLine()
              .Number(set.RulesYear)
              .Number(set.SeasonLength)
              .Text(set.TwoPointRule)
              .Text(set.HomeFieldRule)
              .Text(set.SpareSwitchA)
              .Text(set.SpareSwitchB)
              .str(),
          DelimitedLine()
              .Text(set.SeasonUsageRule)
              .Text(spare[1])
              .Number(set.KickoffLine)
              .Text(set.InjuryRule)
              .Text(set.GameUsageRule)
              .Text(set.GoalPostRule)
              .str(),
          DelimitedLine()
              .Text(set.MissedFieldGoalSpot)
              .Text(set.RulesLevel)
              .Text(set.TickerOn)
              .Text(set.SalaryCapSwitch)
              .Text(set.LeagueName)
              .Text(spare[2])
              .str(),
          DelimitedLine().Number(set.SalaryCapAmount).str()};
}

// Puts nothing between the lines, so each one has to bring its own line end.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line;
  return text;
}

// Brings the text rules and the rules record to values in range. The order matters: the rules year
// is settled before the goal posts, the missed field goal spot and overtime are derived from it. A
// year of 0 with both texts blank becomes 1994, then ENDLINE and LINE.
void CorrectRules() {
  auto& st = State();
  auto& set = st.settings;
  RulesRecord& r = set.RulesRec;
  if (r.InjuryFrequency < 1 || r.InjuryFrequency > 5) r.InjuryFrequency = 3;
  // The P of the default lines is none of the three names and so becomes PRO here.
  if (set.RulesLevel != "PRO" && set.RulesLevel != "COLLEGE" && set.RulesLevel != "DRAFT")
    set.RulesLevel = "PRO";
  // Only the exact text NO switches a rule off; the Y of the default lines, a blank or anything
  // else becomes YES.
  for (std::string* rule : {&set.SeasonUsageRule, &set.GameUsageRule, &set.TwoPointRule, &set.SpareSwitchA,
                            &set.SpareSwitchB, &set.InjuryRule, &set.HomeFieldRule}) {
    if (*rule != "NO") *rule = "YES";
  }
  if (set.SeasonLength < 5) set.SeasonLength = 16;
  if (set.KickoffLine < 10 || set.KickoffLine > 50) set.KickoffLine = 30;
  if (set.RulesYear < 1920) set.RulesYear = 1994;
  // A valid stored choice wins over the year; the year decides only when the text is neither of
  // the two.
  if (set.GoalPostRule != "GOALLINE" && set.GoalPostRule != "ENDLINE") {
    set.GoalPostRule = set.RulesYear < 1973 ? "GOALLINE" : "ENDLINE";
  }
  if (set.MissedFieldGoalSpot != "20" && set.MissedFieldGoalSpot != "LINE" &&
      set.MissedFieldGoalSpot != "LINE+7") {
    // Years up to 1972 get 20, 1973 to 1994 get LINE, and 1995 onwards get LINE+7.
    if (set.RulesYear < 1973) {
      set.MissedFieldGoalSpot = "20";
    } else if (set.RulesYear <= 1994) {
      set.MissedFieldGoalSpot = "LINE";
    } else {
      set.MissedFieldGoalSpot = "LINE+7";
    }
  }
  if (Trim(set.RulesLevel).empty()) set.RulesLevel = "PRO";
  // As in CorrectPreferences, a marker with another value means that the setting was not stored
  // yet, so the default is put in once and later choices survive.
  if (r.GameFatigueMarker != 1) {
    r.GameFatigueRule = 1;
    r.GameFatigueMarker = 1;
  }
  if (r.MinutesMarker != 1) {
    r.MinutesPerQuarter = 15;
    r.MinutesMarker = 1;
  }
  if (r.ChallengesPerTeam > 9) r.ChallengesPerTeam = 9;
  if (r.ChallengesMarker != 7) {
    // Reads the base year of slot 1, which LoadLeagueRules has filled with team 1 by now: 1984
    // gives no challenges, 1985 gives two.
    r.ChallengesPerTeam = st.slots.TeamRec[1].BaseYear < 1985 ? 0 : 2;
    r.ChallengesMarker = 7;
  }
  if (r.HighSchoolRules > 1) r.HighSchoolRules = 0;
  if (r.OvertimeMarker != 99) {
    r.PlayOvertime = 0;
    const bool college = set.RulesLevel == "C" || set.RulesLevel == "COLLEGE";
    // Overtime starts with rules year 2000 for college and 1973 for the other levels, so 1998
    // gives 1 under PRO and 0 under COLLEGE.
    if ((college && set.RulesYear >= 2000) || (!college && set.RulesYear >= 1973)) r.PlayOvertime = 1;
    r.OvertimeMarker = 99;
  }
}

// The 18 division names, one a line.
std::string DivisionNamesText() {
  std::string text;
  for (long d = 1; d <= kDivisions; ++d) text += DelimitedLine().Text(State().tables.DivisionNames[d]).str();
  return text;
}

}  // namespace

void LoadPreferences() {
  auto& st = State();
  auto& sel = st.sel;
  auto& set = st.settings;
  if (sel.ProgramFolder.empty()) sel.ProgramFolder = ProgramFolderPath().string();
  // Each load starts again from the program folder, whatever league was in use before.
  sel.LeagueFolder = sel.ProgramFolder;

  // The items are read one by one across lines, so the line breaks of the stored file do not
  // matter; items the file lacks come from the default lines of current values.
  const fs::path path = ProgramFile(kPreferenceFile);
  std::vector<TextItem> items = Flatten(ReadDelimitedLines(ReadText(path)));
  const auto defaults =
      Flatten(ReadDelimitedLines(PreferenceLine1(sel.ProgramFolder, 5) + PreferenceLine2()));
  // Filling is by position: a file with 5 items keeps those and takes items 6 to 18 from the
  // defaults. The list is therefore complete before the reader starts.
  for (std::size_t i = items.size(); i < defaults.size(); ++i) items.push_back(defaults[i]);

  // The calls below follow PreferenceLine1 and then PreferenceLine2 item for item, with a Skip for
  // each empty text.
  ItemReader in(std::move(items));
  in.Text(sel.LeagueFolder);
  in.Number(set.BallSpeed);
  in.Skip();
  in.Number(set.GameSpeed);
  in.Text(set.CompSpeed);
  in.Skip();
  in.Text(set.SpareSwitchA);
  auto& spare = st.play.PrefsSpareTexts;
  in.Skip();
  in.Skip();
  in.Text(set.BoxScoreStyle);
  in.Skip();
  in.Text(spare[1]);
  in.Text(set.DisableInternetOption);
  in.Skip();
  for (long i = 2; i <= 5; ++i) in.Text(spare[i]);

  // Written before the range checks below, so the file keeps the values as read; a value out of
  // range is corrected again on each load until SavePreferences stores the corrected one.
  RewriteText(path, PreferenceLine1(sel.LeagueFolder, set.GameSpeed) + PreferenceLine2());
  if (set.BallSpeed < 0 || set.BallSpeed > 500) set.BallSpeed = 10;
  if (set.GameSpeed > 10) set.GameSpeed = 5;

  // Opening creates a missing record file and the read then gives zeros, which CorrectPreferences
  // turns into defaults. It must follow the text items too, because it also checks the league
  // folder and CompSpeed.
  RecordFile(ProgramFile(kPreferenceRecordFile), kPrefsRecordLength).Read(1, set.PrefsRec);
  CorrectPreferences();
  FillStatNames();
}

// Stores the values as they stand; range checks happen only on loading.
void SavePreferences() {
  auto& st = State();
  RewriteText(ProgramFile(kPreferenceFile),
              PreferenceLine1(st.sel.LeagueFolder, st.settings.GameSpeed) + PreferenceLine2());
  RecordFile file(ProgramFile(kPreferenceRecordFile), kPrefsRecordLength);
  if (!file.Write(1, st.settings.PrefsRec)) {
    ReportFileProblem("The preference record file " + std::string(kPreferenceRecordFile) +
                      " could not be written.");
  }
}

void LoadLeagueRules() {
  auto& st = State();
  // Rules stay as they are during a game; the team selection and the files are not touched either.
  if (st.game.GameInProgress == "Y") return;
  auto& set = st.settings;

  // Loading and saving team 1 brings an older league to the current team format.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 1;
  LoadTeam();
  SaveTeam();
  if (st.play.AgentsUpgradeNeeded == "Y") ConvertAgentsFile();
  // Cleared whether or not the conversion ran, so one request converts the agents file once.
  st.play.AgentsUpgradeNeeded = "N";

  // A new league reads the defaults; a stored file is read as far as it goes, and what it
  // lacks keeps the values in memory.
  const fs::path path = LeagueFile(kRulesFile);
  std::vector<TextItem> items = Flatten(ReadDelimitedLines(ReadText(path)));
  // Only a text without items gets these defaults; a single stored item is enough to use the file
  // instead. Year, season length, the first two switches, goal posts, missed field goal spot and
  // level are fixed here, while the rest repeats what is in memory. The short forms Y and P are
  // expanded by CorrectRules.
  if (items.empty()) {
    const auto defaults = DelimitedLine()
                              .Number(1998)
                              .Number(16)
                              .Text("Y")
                              .Text("Y")
                              .Text(set.SpareSwitchA)
                              .Text(set.SpareSwitchB)
                              .str() +
                          DelimitedLine()
                              .Text(set.SeasonUsageRule)
                              .Text(st.play.RulesSpareTexts[1])
                              .Number(set.KickoffLine)
                              .Text(set.InjuryRule)
                              .Text(set.GameUsageRule)
                              .Text("ENDLINE")
                              .str() +
                          DelimitedLine()
                              .Text("LINE+7")
                              .Text("P")
                              .Text(set.TickerOn)
                              .Text(set.SalaryCapSwitch)
                              .Text(set.LeagueName)
                              .Text(st.play.RulesSpareTexts[2])
                              .str() +
                          DelimitedLine().Number(set.SalaryCapAmount).str();
    items = Flatten(ReadDelimitedLines(defaults));
  }
  // The same order as RulesLines. For a short file the reader runs out and the remaining variables
  // keep their values.
  ItemReader in(std::move(items));
  in.Number(set.RulesYear);
  in.Number(set.SeasonLength);
  in.Text(set.TwoPointRule);
  in.Text(set.HomeFieldRule);
  in.Text(set.SpareSwitchA);
  in.Text(set.SpareSwitchB);
  in.Text(set.SeasonUsageRule);
  in.Text(st.play.RulesSpareTexts[1]);
  in.Number(set.KickoffLine);
  in.Text(set.InjuryRule);
  in.Text(set.GameUsageRule);
  in.Text(set.GoalPostRule);
  in.Text(set.MissedFieldGoalSpot);
  in.Text(set.RulesLevel);
  in.Text(set.TickerOn);
  in.Text(set.SalaryCapSwitch);
  in.Text(set.LeagueName);
  in.Text(st.play.RulesSpareTexts[2]);
  in.Number(set.SalaryCapAmount);
  if (Trim(set.LeagueName).empty()) set.LeagueName = kDefaultLeagueName;

  RecordFile record(LeagueFile(kRulesRecordFile), kRulesRecordLength);
  record.Read(1, set.RulesRec);
  // A short or newly created record file has no usable levels, and its missing part was read as
  // zeros. The levels are set after the read, which would otherwise overwrite them.
  if (record.ByteLength() < 1000) {
    auto& r = set.RulesRec;
    r.SeasonUsageLevels[1] = 2;
    r.SeasonUsageLevels[2] = 4;
    r.SeasonUsageLevels[3] = 8;
    r.GameUsageLevels[1] = 1;
    r.GameUsageLevels[2] = 4;
    r.GameUsageLevels[3] = 8;
    r.InjuryFrequency = 3;
  }
  CorrectRules();
  // Saving after the corrections leaves both files with values in range, and gives a new league
  // its rules files.
  SaveLeagueRules();
}

void SaveLeagueRules() {
  // The text file and the record are one set of rules.
  LeagueChange change(LeagueSync::kLater);
  RewriteText(LeagueFile(kRulesFile), Joined(RulesLines()));
  RecordFile file(LeagueFile(kRulesRecordFile), kRulesRecordLength);
  if (!file.Write(1, State().settings.RulesRec)) {
    ReportFileProblem("The rules record file " + std::string(kRulesRecordFile) + " could not be written.");
  }
}

void LoadDivisionNames() {
  auto& st = State();
  const fs::path folder = LeagueFolderPath();
  // A league folder that is gone, or whose division file cannot be written back, is given up:
  // the program folder becomes the league folder and the preferences start from defaults.
  auto give_up = [&](const std::string& why) {
    ReportFileProblem("The league folder " + folder.string() + " could not be used (" + why +
                      "); the program folder is the league folder again.");
    WriteFileAtomically(ProgramFile(kPreferenceFile), std::string_view(""));
    st.sel.LeagueFolder = st.sel.ProgramFolder;
  };
  std::error_code ec;
  // The form with an error code does not throw; a folder that cannot be examined counts as
  // missing. On this way out the division names in memory stay as they were.
  if (!fs::is_directory(folder, ec)) {
    give_up("it does not exist");
    return;
  }
  // Comes before the first read of a league file, so the names are read from the state that
  // recovery leaves.
  RecoverLeagueJournal();
  const fs::path path = LeagueFile(kDivisionFile);
  DelimitedLine defaults;
  for (int round = 0; round < 2; ++round) {
    for (auto name : kDefaultDivisionNames) defaults.Text(name);
  }
  for (int i = 0; i < 12; ++i) defaults.Text("");
  // The defaults follow whatever the file holds, as if appended to it.
  std::vector<TextItem> items = Flatten(ReadDelimitedLines(ReadText(path) + "\r\n" + defaults.str()));
  for (long d = 1; d <= kDivisions; ++d) st.tables.DivisionNames[d] = items[d - 1].text;
  // The write also tests whether the folder can be written to. The names just loaded stay in
  // memory even when it fails.
  if (!WriteFileAtomically(path, DivisionNamesText())) give_up("its division names could not be written");
}

// A failure here is only reported; the league folder stays selected, unlike in LoadDivisionNames.
void SaveDivisionNames() {
  RewriteText(LeagueFile(kDivisionFile), DivisionNamesText());
}

void LoadTeamList() {
  auto& names = State().tables.TeamNames;
  for (auto& name : names) name.clear();
  // Recovery runs before the list is opened, because opening creates a missing file and the
  // lengths below are measured on it.
  RecoverLeagueJournal();
  RecordFile file(LeagueFile(kTeamListFile), kTeamListRecordLength);
  const TeamListRecord blank = [] {
    TeamListRecord r;
    r.Name = "";
    return r;
  }();
  if (file.ByteLength() < 100) {
    for (long n = 1; n <= 48; ++n) file.Write(n, blank);
  }
  // The length is measured afresh after the first fill, so a new file can pass through both steps.
  // Starting at 49 leaves the first 48 names of a shorter list untouched.
  if (file.ByteLength() < 750) {
    for (long n = 49; n <= kTeams; ++n) file.Write(n, blank);
  }
  for (long n = 1; n <= kTeams; ++n) names[n] = file.Read<TeamListRecord>(n).Name.str();
}

// Trailing spaces are removed from the names in memory as well, not just from what is written.
void SaveTeamList() {
  RecordFile file(LeagueFile(kTeamListFile), kTeamListRecordLength);
  auto& names = State().tables.TeamNames;
  for (long n = 1; n <= kTeams; ++n) {
    while (!names[n].empty() && names[n].back() == ' ') names[n].pop_back();
    TeamListRecord r;
    r.Name = names[n];
    if (!file.Write(n, r)) {
      ReportFileProblem("The team list " + std::string(kTeamListFile) + " could not be written.");
      // Stops at the first failure, which gives one report instead of up to 192; the records
      // before it have already been written.
      return;
    }
  }
}

}  // namespace zentor
