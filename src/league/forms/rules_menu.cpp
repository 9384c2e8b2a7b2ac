/*
 * Shows the league rules on a form and carries them between the controls, a RulesScreenValues
 * record and the rules record in the league state. Activation loads the stored rules and fills the
 * controls from them. The minute, challenge, home field and usage level lists write each choice
 * straight into the state, while the other controls count only when Save collects the whole form
 * through Values. Save stores the values, saves the rules and loads them again; Cancel just loads
 * them again, which replaces the choices already written by the lists.
 */
#include "league/forms/rules_menu.h"

#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"

namespace zentor {
namespace {

using namespace platform;

// The names and array indexes given here are the ones the header's Ctl and Arr references look up,
// so a control renamed here must be renamed there too. A frame's row stands before the rows placed
// in it.
std::vector<ControlDef> Layout() {
  // The wide rows of the first column end at 120 + 4080 = 4200, just short of the second column at
  // 4260; those of the third end at 8100 + 4080 = 12180, inside the window width of 12300.
  constexpr int kCol1 = 120, kCol2 = 4260, kCol3 = 8100, kWidth = 3480, kWide = 4080;
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      // First column: typed values and the lists of quarters, challenges, home field, injuries.
      row::Label("YearLabel", {kCol1, 165, 1800, 255}, "Rules Year"),
      row::TextBox("Text1", {kCol1 + 2280, 120, 1740, 315}).MaxLength(6),
      row::Label("SeasonLabel", {kCol1, 585, 1800, 255}, "Season Length"),
      row::TextBox("Text2", {kCol1 + 2280, 540, 1740, 315}).MaxLength(4),
      row::Label("MinuteLabel", {kCol1, 1005, 1800, 255}, "Minutes/Quarter"),
      row::ComboBox("MinuteList", {kCol1 + 2280, 960, 1740, 315}).Style(2).On(kClick),
      row::Label("ChallengeLabel", {kCol1, 1425, 2220, 255}, "Replay Challenges/Team"),
      row::ComboBox("ChallengeList", {kCol1 + 2280, 1380, 1740, 315}).Style(2).On(kClick),
      row::CheckBox("HomefieldCheck", {kCol1, 1860, kWide, 300}, "Homefield Advantage"),
      row::ComboBox("HomefieldList", {kCol1 + 240, 2190, kWide - 240, 315}).Style(2).On(kClick),
      row::CheckBox("INJURYRULECHECK", {kCol1, 2640, kWidth, 300}, "Injuries"),
      row::ComboBox("InjuryList", {kCol1 + 240, 2970, kWide - 240, 315}).Style(2),
      row::CheckBox("SalaryCheck", {kCol1, 3420, kWidth, 300}, "Use Salary Cap"),
      row::Label("DollarLabel", {kCol1 + 240, 3795, 240, 255}, "$"),
      row::TextBox("SALARYTEXT", {kCol1 + 480, 3750, 1560, 315}).MaxLength(9).Tip("Salary cap in thousands."),
      row::Frame("LeagueFrame", {kCol1, 4260, kWide, 1380}, "League Type"),
      row::OptionButton("LeagueOption", 1, {180, 300, 3000, 300}, "Pro League").In("LeagueFrame"),
      row::OptionButton("LeagueOption", 2, {180, 630, 3000, 300}, "Draft League").In("LeagueFrame"),
      row::OptionButton("LeagueOption", 3, {180, 960, 3000, 300}, "College League").In("LeagueFrame"),

      // Second column: game rules and the field.
      row::CheckBox("OvertimeCheck", {kCol2, 120, kWidth, 300}, "Play Overtime"),
      row::CheckBox("HighSchoolCheck", {kCol2, 450, kWidth, 300}, "High School Rules"),
      row::CheckBox("AudibleCheck", {kCol2, 780, kWidth, 300}, "Allow Audibles"),
      row::CheckBox("TICKERCHECK", {kCol2, 1110, kWidth, 300}, "Ten Minute Ticker"),
      row::CheckBox("TwoPointCheck", {kCol2, 1440, kWidth, 300}, "Two Point Conversions"),
      row::CheckBox("GameRestCheck", {kCol2, 1770, kWidth, 300}, "Game Fatigue"),
      row::Frame("MissFrame", {kCol2, 2220, kWidth, 1380}, "Field Goal Miss Line"),
      row::OptionButton("MissOption", 1, {180, 300, 3000, 300}, "Kick Spot").In("MissFrame"),
      row::OptionButton("MissOption", 2, {180, 630, 3000, 300}, "Scrimmage Line").In("MissFrame"),
      row::OptionButton("MissOption", 3, {180, 960, 3000, 300}, "20 Yard Line").In("MissFrame"),
      row::Frame("GoalFrame", {kCol2, 3720, kWidth, 1050}, "Goalpost Location"),
      row::OptionButton("GoalOption", 1, {180, 300, 3000, 300}, "Goaline").In("GoalFrame"),
      row::OptionButton("GoalOption", 2, {180, 630, 3000, 300}, "Endline").In("GoalFrame"),
      row::Frame("KickoffFrame", {kCol2, 4890, kWidth, 750}, "Kickoff Line"),
      row::OptionButton("KickoffOption", 1, {180, 330, 900, 300}, "30").In("KickoffFrame"),
      row::OptionButton("KickoffOption", 2, {1260, 330, 900, 300}, "35").In("KickoffFrame"),
      row::OptionButton("KickoffOption", 3, {2340, 330, 900, 300}, "40").In("KickoffFrame"),

      // Third column: usage penalties.
      row::CheckBox("GameUsageCheck", {kCol3, 120, kWide, 300}, "Game Usage Penalties"),
      row::CheckBox("SeasonUsageCheck", {kCol3, 450, kWide, 300}, "Season Usage Penalties"),
      row::CheckBox("SpecialUsageCheck", {kCol3, 780, kWide, 300}, "Special Teams Usage Penalties"),
      row::CheckBox("QbUsageCheck", {kCol3, 1110, kWide, 300}, "Quarterback Game Usage Penalties"),
      row::Frame("SeasonFrame", {kCol3, 1560, kWide, 1530}, "Season Usage Penalties Start At:"),
      row::Frame("GameFrame", {kCol3, 3210, kWide, 1530}, "Game Usage Penalties Start At:"),
      row::CommandButton("DefaultCommand", {kCol3, 4890, kWide, 420}, "Default Usage Penalties").On(kClick),

      row::Label("FolderLabel", {kCol1, 5910, 7560, 255}),
      row::CommandButton("SaveCommand", {kCol3, 5790, 1980, 480}, "&Save Changes").On(kClick),
      row::CommandButton("CancelCommand", {kCol3 + 2100, 5790, 1980, 480}, "&Cancel").Cancel().On(kClick),
  };
  static const char* kLevels[3] = {"Mild", "Moderate", "Major"};
  for (int level = 1; level <= 3; ++level) {
    // Levels 1 to 3 get tops of 330, 720 and 1110. The last list ends at 1110 + 315 = 1425, inside
    // the frame height of 1530. Both frames use the same positions because a top counts from the
    // frame.
    const int top = 330 + (level - 1) * 390;
    rows.push_back(row::Label("SeasonLevelLabel", level, {120, top + 30, 900, 255}, kLevels[level - 1])
                       .In("SeasonFrame"));
    rows.push_back(
        row::ComboBox("SeasonList", level, {1020, top, 2940, 315}).In("SeasonFrame").Style(2).On(kClick));
    rows.push_back(
        row::Label("GameLevelLabel", level, {120, top + 30, 900, 255}, kLevels[level - 1]).In("GameFrame"));
    rows.push_back(
        row::ComboBox("GameList", level, {1020, top, 2940, 315}).In("GameFrame").Style(2).On(kClick));
  }
  return rows;
}

// Replaces the entries and then selects one. The selection comes last because it is checked
// against the new count: with four entries, 3 selects the last one, while 4 or a negative number
// leaves nothing selected (-1).
void Fill(ComboBox& list, const std::vector<std::string>& entries, int chosen) {
  list.Clear();
  for (const std::string& entry : entries) list.AddItem(entry);
  list.SetListIndex(chosen >= 0 && chosen < list.ListCount() ? chosen : -1);
}

// Check boxes hold 1 for on and 0 for off; Values tests for exactly 1 when it reads them back.
int Checked(bool on) {
  return on ? 1 : 0;
}

// Returns a reference into the shared state, so an assignment through it changes the active rules
// at once.
RulesRecord& Rules() {
  return zentor::State().settings.RulesRec;
}

}  // namespace

// InjuryList gets no handler here: its choice reaches the rules only through Values when the form
// is saved. The handlers of the two control arrays are given the index of the list that was
// clicked.
RULESMENU::RULESMENU() : Form(row::Window("RULESMENU", "Zentor Rules Menu", 12300, 6390), Layout()) {
  MinuteList.On(kClick, [this] { MinuteList_Click(); });
  ChallengeList.On(kClick, [this] { ChallengeList_Click(); });
  HomefieldList.On(kClick, [this] { HomefieldList_Click(); });
  SeasonList.On(kClick, [this](int index) { SeasonList_Click(index); });
  GameList.On(kClick, [this](int index) { GameList_Click(index); });
  DefaultCommand.On(kClick, [this] { DefaultCommand_Click(); });
  SaveCommand.On(kClick, [this] { SaveCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// The rules are loaded before the screen values are taken from the state, so each activation
// starts from the stored rules and not from what was left in memory.
void RULESMENU::Form_Activate() {
  SaveCommand.SetEnabled(true);
  SetIcon(MainMenuIcon());
  LoadLeagueRules();
  FolderLabel.SetCaption("League folder: " + LeagueFolderPath().string());
  ShowValues(RulesScreenFromState());
}

// The reverse of Values: a field added to one needs its line in the other, or the setting is lost
// between showing and saving. The lists are refilled each time, so their entries need no earlier
// setup.
void RULESMENU::ShowValues(const RulesScreenValues& v) {
  Text1.SetText(v.rules_year);
  Text2.SetText(v.season_length);
  SALARYTEXT.SetText(v.salary_cap);
  Fill(MinuteList, MinuteListEntries(), v.minutes);
  Fill(ChallengeList, ChallengeListEntries(), v.challenges);
  Fill(HomefieldList, HomefieldListEntries(), v.home_field);
  Fill(InjuryList, InjuryListEntries(), v.injury_frequency);
  // The usage arrays are indexed by level, 1 to 3, like the control arrays; element 0 is not used
  // here.
  for (int level = 1; level <= 3; ++level) {
    Fill(SeasonList(level), SeasonUsageEntries(), v.season_usage[level]);
    Fill(GameList(level), GameUsageEntries(), v.game_usage[level]);
  }
  OvertimeCheck.SetValue(Checked(v.overtime));
  HighSchoolCheck.SetValue(Checked(v.high_school));
  AudibleCheck.SetValue(Checked(v.audibles));
  TICKERCHECK.SetValue(Checked(v.ticker));
  TwoPointCheck.SetValue(Checked(v.two_point));
  HomefieldCheck.SetValue(Checked(v.home_field_on));
  INJURYRULECHECK.SetValue(Checked(v.injuries));
  GameRestCheck.SetValue(Checked(v.game_fatigue));
  GameUsageCheck.SetValue(Checked(v.game_usage_on));
  SeasonUsageCheck.SetValue(Checked(v.season_usage_on));
  SpecialUsageCheck.SetValue(Checked(v.special_teams_usage));
  QbUsageCheck.SetValue(Checked(v.qb_game_usage));
  SalaryCheck.SetValue(Checked(v.salary_cap_on));
  // Element 0 is a filler that lets the option index serve as the array index. A league type that
  // matches none of the three leaves every option off, and Values then reads the form as PRO.
  static const char* kLeagueTypes[4] = {"", "PRO", "DRAFT", "COLLEGE"};
  for (int i = 1; i <= 3; ++i) LeagueOption(i).SetValue(v.league_type == kLeagueTypes[i]);
  static const char* kMissSpots[4] = {"", "LINE+7", "LINE", "20"};
  for (int i = 1; i <= 3; ++i) MissOption(i).SetValue(v.missed_field_goal == kMissSpots[i]);
  // Any other text leaves both goalpost options off, which Values returns as an empty string.
  GoalOption(1).SetValue(v.goal_posts == "GOALLINE");
  GoalOption(2).SetValue(v.goal_posts == "ENDLINE");
  // Options 1, 2 and 3 stand for 30, 35 and 40, matching their captions: 25 + 5 * 2 = 35. Another
  // stored number selects none of them.
  for (int i = 1; i <= 3; ++i) KickoffOption(i).SetValue(v.kickoff_line == 25 + 5 * i);
}

// Reads the form without checking anything: texts are passed on as typed, and a list without a
// selection gives -1. The checks are left to StoreRulesScreen.
RulesScreenValues RULESMENU::Values() {
  RulesScreenValues v;
  v.rules_year = Text1.Text();
  v.season_length = Text2.Text();
  v.salary_cap = SALARYTEXT.Text();
  v.minutes = MinuteList.ListIndex();
  v.challenges = ChallengeList.ListIndex();
  v.home_field = HomefieldList.ListIndex();
  v.injury_frequency = InjuryList.ListIndex();
  for (int level = 1; level <= 3; ++level) {
    v.season_usage[level] = SeasonList(level).ListIndex();
    v.game_usage[level] = GameList(level).ListIndex();
  }
  v.overtime = OvertimeCheck.Value() == 1;
  v.high_school = HighSchoolCheck.Value() == 1;
  v.audibles = AudibleCheck.Value() == 1;
  v.ticker = TICKERCHECK.Value() == 1;
  v.two_point = TwoPointCheck.Value() == 1;
  v.home_field_on = HomefieldCheck.Value() == 1;
  v.injuries = INJURYRULECHECK.Value() == 1;
  v.game_fatigue = GameRestCheck.Value() == 1;
  v.game_usage_on = GameUsageCheck.Value() == 1;
  v.season_usage_on = SeasonUsageCheck.Value() == 1;
  v.special_teams_usage = SpecialUsageCheck.Value() == 1;
  v.qb_game_usage = QbUsageCheck.Value() == 1;
  v.salary_cap_on = SalaryCheck.Value() == 1;
  // With no option chosen the league type falls back to PRO.
  v.league_type = LeagueOption(2).Value() ? "DRAFT" : LeagueOption(3).Value() ? "COLLEGE" : "PRO";
  // The fallback here is the middle option, LINE, so options 1 and 3 are the ones tested.
  v.missed_field_goal = MissOption(1).Value() ? "LINE+7" : MissOption(3).Value() ? "20" : "LINE";
  v.goal_posts = GoalOption(2).Value() ? "ENDLINE" : GoalOption(1).Value() ? "GOALLINE" : "";
  // Stays 0 when no kickoff option is chosen.
  v.kickoff_line = 0;
  for (int i = 1; i <= 3; ++i)
    if (KickoffOption(i).Value()) v.kickoff_line = 25 + 5 * i;
  return v;
}

// The stored number is the list position plus one, so the first entry stores 1. The other lists
// store the position itself. Position -1, nothing selected, leaves the record as it was, here and
// in the handlers below.
void RULESMENU::MinuteList_Click() {
  if (MinuteList.ListIndex() >= 0) Rules().MinutesPerQuarter = static_cast<Byte>(MinuteList.ListIndex() + 1);
}

void RULESMENU::ChallengeList_Click() {
  if (ChallengeList.ListIndex() >= 0)
    Rules().ChallengesPerTeam = static_cast<Byte>(ChallengeList.ListIndex());
}

void RULESMENU::HomefieldList_Click() {
  if (HomefieldList.ListIndex() >= 0)
    Rules().HomeAdvantageOverride = static_cast<Byte>(HomefieldList.ListIndex());
}

// The index is the level, 1 to 3, and picks the element of the record that takes the new position.
void RULESMENU::SeasonList_Click(int index) {
  const int position = SeasonList(index).ListIndex();
  if (position >= 0) Rules().SeasonUsageLevels[index] = static_cast<Byte>(position);
}

void RULESMENU::GameList_Click(int index) {
  const int position = GameList(index).ListIndex();
  if (position >= 0) Rules().GameUsageLevels[index] = static_cast<Byte>(position);
}

// DefaultUsagePenalties works on a copy of the whole form, but only the six level lists are set
// from it; the other controls keep what the user has entered.
void RULESMENU::DefaultCommand_Click() {
  RulesScreenValues v = Values();
  DefaultUsagePenalties(v);
  for (int level = 1; level <= 3; ++level) {
    SeasonList(level).SetListIndex(v.season_usage[level]);
    GameList(level).SetListIndex(v.game_usage[level]);
  }
}

// A refused value shows its message and leaves the form open with the entries in place, so the
// user can correct them. Saving comes only after the check has passed, and the rules are then read
// back so that memory holds what was stored.
void RULESMENU::SaveCommand_Click() {
  const RulesCheck check = StoreRulesScreen(Values());
  if (!check.ok) {
    Message(check.message, check.title);
    return;
  }
  SaveLeagueRules();
  LoadLeagueRules();
  Hide();
}

// Hiding alone would not be enough: list clicks have already changed the rules in memory, and
// loading them again undoes that.
void RULESMENU::CancelCommand_Click() {
  LoadLeagueRules();
  Hide();
}

}  // namespace zentor
