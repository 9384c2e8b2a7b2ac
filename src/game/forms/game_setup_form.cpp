/*
 * Runs the preferences window, which doubles as the set-up dialog of a new game. Form_Activate
 * loads the stored preferences into the shared league state, fills the lists, selects the stored
 * entries, and for a game not yet begun also offers its type, month, stadium, coaches and
 * kick-off. Lists, scroll bars and several option buttons write to that state as they change,
 * while the check boxes wait for OK, which stores and saves the preferences and, in a game, hands
 * the set-up choices to ConfirmGameSetup. GameInProgress and GameStarted decide what is enabled
 * and what each way of closing does. Selecting a month from code runs under quiet_, so it does not
 * set off the work a player's click does.
 */
#include "game/forms/game_setup_form.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/new_game.h"
#include "game/forms/scenario_form.h"
#include "game/game_setup.h"
#include "game/weather.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/colors.h"
#include "platform/sockets.h"

namespace zentor {

using namespace platform;

namespace {

// Indexed by game month, not calendar month: 1 is August, 3 is October and 6 is January. Slot 0
// only shifts the names so that the month number can be used directly; the loops start at 1 and
// ChooseMonth refuses anything outside 1 to 6. The names must match the rows in Layout, because
// the buttons are looked up by them.
constexpr const char* kMonthOptions[7] = {"",
                                          "AUGUSTOPTION",
                                          "SEPTEMBEROPTION",
                                          "OCTOBEROPTION",
                                          "NOVEMBEROPTION",
                                          "DECEMBEROPTION",
                                          "JANUARYOPTION"};

// Each rectangle is left, top, width and height, and a control placed in a frame is measured from
// that frame's corner. The frames also divide the option buttons into groups in which one choice
// excludes the others, so moving a button to another frame changes what it excludes. Rows that
// name an event are the ones the constructor gives a handler; the remaining inputs are read when
// OK is pressed.
std::vector<ControlDef> Layout() {
  const Events click = kClick;
  return {
      row::Resizer("ReSize1"),
      row::CommonDialog("CommonDialog1"),
      // Left column.
      row::Frame("Frame5", {120, 60, 1740, 900}, "Game Type"),
      row::OptionButton("LEAGUEOPTION", {150, 270, 1500, 255}, "League").In("Frame5").On(click),
      row::OptionButton("EXHIBITIONOPTION", {150, 555, 1500, 255}, "Exhibition").In("Frame5").On(click),
      row::Frame("Frame8", {1980, 60, 1740, 900}, "Box Score Type"),
      row::OptionButton("TraditionOption", {150, 270, 1500, 255}, "Tradition").In("Frame8"),
      row::OptionButton("ExpandedOption", {150, 555, 1500, 255}, "Expanded").In("Frame8"),
      row::Frame("Frame11", {120, 1080, 3600, 4080}, "Play-By-Play"),
      row::Label("Label3", {150, 270, 600, 225}, "Fast").In("Frame11"),
      row::Label("Label7", {750, 270, 2100, 225}, "< PBP Speed >").In("Frame11").Aligned(Align::Center),
      row::Label("Label2", {2850, 270, 600, 225}, "Slow ").In("Frame11").Aligned(Align::Right),
      row::HScrollBar("HScroll1", {150, 510, 3300, 255}).In("Frame11").Range(0, 10, 1, 2).On(kChange),
      row::Label("Label15", {150, 840, 3300, 225}, "< PBP Pause between Plays >")
          .In("Frame11")
          .Aligned(Align::Center),
      row::HScrollBar("HScroll2", {150, 1080, 3300, 255}).In("Frame11").Range(0, 10, 1, 2).On(kChange),
      row::CheckBox("ClickToHidePbpCheck", {150, 1410, 3300, 255}, "Always Click To Hide PBP").In("Frame11"),
      row::CheckBox("ShortPBPCheck", {150, 1680, 3300, 255}, "Short Play-By-play").In("Frame11"),
      row::CheckBox("PBPfontBoldCheck", {150, 1950, 3300, 255}, "PBP Font Bold").In("Frame11"),
      row::Label("Label12", {150, 2310, 1500, 255}, "PBP Font Size").In("Frame11"),
      row::ComboBox("PBPFontList", {1680, 2265, 1770, 315}).In("Frame11").Style(2).On(click),
      row::CommandButton("Command4", {150, 2700, 1620, 390}, "Background Color").In("Frame11").On(click),
      row::CommandButton("Command3", {1830, 2700, 1620, 390}, "Foreground Color").In("Frame11").On(click),
      row::Label("PBPlabel", {150, 3210, 3300, 720}, "Smith fades back to pass")
          .In("Frame11")
          .Framed()
          .Aligned(Align::Center),
      row::Frame("Frame1", {120, 5280, 1740, 900}, "Visiting Coach"),
      row::OptionButton("VISITORCOMPUTER", {150, 270, 1500, 255}, "Computer").In("Frame1"),
      row::OptionButton("VISITORHUMAN", {150, 555, 1500, 255}, "Human").In("Frame1"),
      row::Frame("Frame2", {1980, 5280, 1740, 900}, "Home Coach"),
      row::OptionButton("HOMECOMPUTER", {150, 270, 1500, 255}, "Computer").In("Frame2"),
      row::OptionButton("HOMEHUMAN", {150, 555, 1500, 255}, "Human").In("Frame2"),

      // Middle column.
      row::Label("Label1", {3900, 60, 2340, 255}, "At:"),
      row::ListBox("List1", {3900, 330, 2340, 1590}).Tip("Double click to choose stadium").On(kDblClick),
      row::Frame("Frame3", {6360, 60, 1740, 1860}, "Month"),
      row::OptionButton("AUGUSTOPTION", {150, 255, 1500, 255}, "August").In("Frame3").On(click),
      row::OptionButton("SEPTEMBEROPTION", {150, 510, 1500, 255}, "September").In("Frame3").On(click),
      row::OptionButton("OCTOBEROPTION", {150, 765, 1500, 255}, "October").In("Frame3").On(click),
      row::OptionButton("NOVEMBEROPTION", {150, 1020, 1500, 255}, "November").In("Frame3").On(click),
      row::OptionButton("DECEMBEROPTION", {150, 1275, 1500, 255}, "December").In("Frame3").On(click),
      row::OptionButton("JANUARYOPTION", {150, 1530, 1500, 255}, "January").In("Frame3").On(click),
      row::Frame("Frame7", {3900, 2010, 2340, 900}),
      row::OptionButton("RECEIVE1STHALF", {150, 270, 2100, 255}, "Receive 1st Half").In("Frame7").Value(1),
      row::OptionButton("KICKOFF1ST", {150, 555, 2100, 255}, "Kick 1st Half").In("Frame7"),
      row::Frame("Frame6", {6360, 2010, 1740, 900}, "Weather Conditions"),
      row::Label("TEMPLABEL", {120, 240, 1560, 210}, "Label5").In("Frame6"),
      row::Label("WINDLABEL", {120, 450, 1560, 210}, "Label5").In("Frame6"),
      row::Label("PRECIPLABEL", {120, 660, 1560, 210}, "Label5").In("Frame6"),
      row::Frame("Frame9", {3900, 3000, 4200, 600}, "Computer Coach"),
      row::CheckBox("BOTHDEFENSECheck", {150, 255, 1950, 255}, "Both Defenses").In("Frame9"),
      row::CheckBox("BOTHOFFENSECheck", {2160, 255, 1950, 255}, "Both Offenses").In("Frame9"),
      row::Label("HOMEFIELDLABEL", {3900, 3705, 4200, 255}, "homefield"),
      row::Label("SPREADLABEL", {3900, 3990, 4200, 255}, "Point Spread"),
      row::Frame("Frame4", {3900, 4350, 1980, 900}, "Comp vs Comp Speed"),
      row::OptionButton("INSTANTOPTION", {150, 270, 1500, 255}, "Instant").In("Frame4").On(click),
      row::OptionButton("REGULAROPTION", {150, 555, 1500, 255}, "Regular").In("Frame4").On(click),
      row::Frame("Frame12", {6000, 4350, 2100, 1590}, "Opening Screen"),
      row::Label("Label13", {150, 300, 900, 255}, "Font Size").In("Frame12"),
      row::ComboBox("OpeningFontCheck", {1080, 255, 900, 315}).In("Frame12").Style(2).On(click),
      row::Label("Label14", {150, 660, 1830, 435}, "Opening Menu Leader Sort").In("Frame12"),
      row::ComboBox("OpeningLeadersList", {150, 1140, 1830, 315}).In("Frame12").Style(2).On(click),
      row::CheckBox("DISABLEINTERNET", {3900, 5370, 1980, 255}, "Disable Internet"),
      row::CommandButton("TickerCommand", {3900, 5700, 1980, 390}, "Ten Minute Ticker").On(click),
      row::Label("ipLabel", {3900, 6180, 4200, 255}, "IPLABEL"),
      row::CommandButton("Command2", {5220, 6660, 1380, 450}, "&Ok").Cancel().On(click),
      row::CommandButton("Command1", {6720, 6660, 1380, 450}, "&Cancel").On(click),

      // Right column.
      row::Frame("PlayClockFrame", {8220, 60, 3960, 1290}, "Play Clock"),
      row::CheckBox("PlayClockCheck", {150, 255, 2400, 255}, "Use Play Clock").In("PlayClockFrame"),
      row::Label("Label9", {150, 600, 900, 255}, "Offense").In("PlayClockFrame"),
      row::ComboBox("OffenseList", {1080, 555, 2760, 315}, "Combo1").In("PlayClockFrame").Style(2).On(click),
      row::Label("Label10", {150, 945, 900, 255}, "Defense").In("PlayClockFrame"),
      row::ComboBox("DefenseList", {1080, 900, 2760, 315}, "Combo1").In("PlayClockFrame").Style(2).On(click),
      row::Frame("Frame10", {8220, 1440, 3960, 5670}, "Game Display"),
      row::ComboBox("DisplayList", {150, 270, 3660, 315}, "Combo1").In("Frame10").Style(2).On(click),
      row::Label("Label6", {150, 690, 1800, 255}, "Player Font Size").In("Frame10"),
      row::ComboBox("FontList", {2040, 645, 1770, 315}).In("Frame10").Style(2).On(click),
      row::CheckBox("PlayerFontBoldCheck", {150, 1020, 3660, 255}, "Player Font Bold").In("Frame10"),
      row::Label("Label16", {150, 1365, 1800, 255}, "Player Label Border").In("Frame10"),
      row::ComboBox("PlayerLabelBorderList", {2040, 1320, 1770, 315}).In("Frame10").Style(2).On(click),
      row::Label("Label17", {150, 1725, 1800, 255}, "Screen Tab Font").In("Frame10"),
      row::ComboBox("ScreenTabFont", {2040, 1680, 1770, 315}).In("Frame10").Style(2).On(click),
      row::CheckBox("UniformCheck", {150, 2070, 3660, 255}, "Display Uniform Numbers").In("Frame10"),
      row::CheckBox("EndZoneCheck", {150, 2325, 3660, 255}, "Display End Zone Logos").In("Frame10"),
      row::CheckBox("OffensiveStatsCheck", {150, 2580, 3660, 255}, "Offensive Stats On Field").In("Frame10"),
      row::CheckBox("DefensiveStatsCheck", {150, 2835, 3660, 255}, "Defensive Stats On Field").In("Frame10"),
      row::CheckBox("HideCheck", {150, 3090, 3660, 255}, "Hide Offensive Options").In("Frame10"),
      row::CheckBox("TeamTdCheck", {150, 3345, 3660, 255}, "Team TD Music").In("Frame10").Hidden(),
      row::CheckBox("SoundCheck", {150, 3345, 3660, 255}, "Sound Effects").In("Frame10"),
      row::CheckBox("WhistleCheck", {150, 3600, 3660, 255}, "Whistle Sound Effect").In("Frame10"),
      row::CheckBox("DelayReveailingPenaltiesCheck", {150, 3855, 3660, 255}, "Penalty Display Pause")
          .In("Frame10"),
      row::CheckBox("ChalkboardCheck", {150, 4110, 3660, 255}, "Show Video").In("Frame10"),
      row::CheckBox("DisplayInsetCheck", {150, 4365, 3660, 255}, "Display Inset Field (Vertical Only)")
          .In("Frame10"),
      row::Label("Label8", {150, 4710, 600, 225}, "Fast").In("Frame10"),
      row::Label("Label4", {750, 4710, 2460, 225}, "<Video Speed>").In("Frame10").Aligned(Align::Center),
      row::Label("Label11", {3210, 4710, 600, 225}, "Slow ").In("Frame10").Aligned(Align::Right),
      row::HScrollBar("VideoScroll", {150, 4950, 3660, 255}).In("Frame10").Range(0, 10, 1, 2).On(kChange),
      row::Label("Label5", {150, 5295, 720, 255}, "Zoom:").In("Frame10"),
      row::ComboBox("ZOOMCombo", {870, 5250, 2940, 315}, "Zoom").In("Frame10").Style(2),
  };
}

// True when either flag is set, so both ends of such a game count. Form_Activate then locks the
// coach frames and draws no toss preview.
bool InternetHostOrClient() {
  const NetState& n = zentor::State().net;
  return n.NetGameFlag == "Y" || n.InternetClient == "Y";
}

// Both ends are included, so an entry's position is its number minus first. With 5 to 180 the list
// has 176 entries: position 0 reads "5 seconds" and position 25 reads "30 seconds". The
// preferences keep the position, not the number, so changing first would shift the meaning of
// every stored choice.
void FillNumbers(ComboBox& list, int first, int last, const std::string& before, const std::string& after) {
  list.Clear();
  for (int n = first; n <= last; ++n) list.AddItem(before + std::to_string(n) + after);
}

// The order of the entries is part of the stored format, since the preferences hold positions. New
// entries belong at the end, or old settings will select a different text.
void FillEntries(ComboBox& list, const std::vector<std::string>& entries) {
  list.Clear();
  for (const std::string& entry : entries) list.AddItem(entry);
}

// Selects the stored position when the list has it; a position it lacks leaves no choice.
void Position(ComboBox& list, long stored) {
  // The list must be filled first: on an empty one ListCount is 0 and even position 0 is refused.
  if (stored >= 0 && stored < list.ListCount()) list.SetListIndex(static_cast<int>(stored));
}

// A list's choice written into its preference at once.
template <class Field>
void StoreChoice(ComboBox& list, Field& field) {
  // With nothing selected ListIndex is negative and the field keeps its old value, so a stored
  // position the list could not show is not overwritten. The highest position in these lists is
  // 175, from the play-clock lists, which still fits a one-byte field.
  if (list.ListIndex() >= 0) field = static_cast<Field>(list.ListIndex());
}

}  // namespace

// Connects the controls to the state. A handler here changes the state in memory only; writing the
// preferences out is left to SavePreferences in Command2_Click.
GAMESETUP::GAMESETUP()
    : Form(row::Window("GAMESETUP", "Zentor Game Preferences", 12300, 7260).Sizable(), Layout()) {
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
  Command4.On(kClick, [this] { Command4_Click(); });
  TickerCommand.On(kClick, [this] { TickerCommand_Click(); });
  // The month is captured by value because the loop variable is gone by the time a button is
  // clicked.
  for (long month = 1; month <= 6; ++month)
    Ctl<OptionButton>(kMonthOptions[month]).On(kClick, [this, month] { Month_Click(month); });
  List1.On(kDblClick, [this] { List1_DblClick(); });
  // The handlers for game type and speed do not test quiet_. When Form_Activate selects the button
  // that matches the state, a click would merely write back the value being shown.
  LEAGUEOPTION.On(kClick, [] { zentor::State().game.GameKind = "L"; });
  EXHIBITIONOPTION.On(kClick, [] { zentor::State().game.GameKind = "E"; });
  REGULAROPTION.On(kClick, [] { zentor::State().settings.CompSpeed = "REGULAR"; });
  INSTANTOPTION.On(kClick, [] { zentor::State().settings.CompSpeed = "INSTANT"; });
  // The record is looked up at each event, so no handler holds a reference taken while the window
  // was being built.
  auto prefs_of = []() -> PrefsRecord& { return zentor::State().settings.PrefsRec; };
  OffenseList.On(kClick, [this, prefs_of] { StoreChoice(OffenseList, prefs_of().OffensePlayClockSetting); });
  DefenseList.On(kClick, [this, prefs_of] { StoreChoice(DefenseList, prefs_of().DefensePlayClockSetting); });
  DisplayList.On(kClick, [this, prefs_of] { StoreChoice(DisplayList, prefs_of().DisplayStyle); });
  FontList.On(kClick, [this, prefs_of] { StoreChoice(FontList, prefs_of().PlayerFontSize); });
  PlayerLabelBorderList.On(
      kClick, [this, prefs_of] { StoreChoice(PlayerLabelBorderList, prefs_of().PlayerLabelBorder); });
  ScreenTabFont.On(kClick, [this, prefs_of] { StoreChoice(ScreenTabFont, prefs_of().ScreenTabFont); });
  OpeningLeadersList.On(kClick,
                        [this, prefs_of] { StoreChoice(OpeningLeadersList, prefs_of().OpeningLeaderSort); });
  OpeningFontCheck.On(kClick,
                      [this, prefs_of] { StoreChoice(OpeningFontCheck, prefs_of().OpeningFontSize); });
  // Unlike the other lists this one also repaints the sample line, so the new size is seen at
  // once.
  PBPFontList.On(kClick, [this, prefs_of] {
    StoreChoice(PBPFontList, prefs_of().PbpFontSize);
    ShowSample();
  });
  HScroll1.On(kChange, [this] { zentor::State().settings.GameSpeed = HScroll1.Value(); });
  // The bars run from 0 to 10, so narrowing their value to a byte loses nothing.
  HScroll2.On(kChange, [this, prefs_of] { prefs_of().PbpPause = static_cast<Byte>(HScroll2.Value()); });
  VideoScroll.On(kChange,
                 [this, prefs_of] { prefs_of().VideoSpeed = static_cast<Byte>(VideoScroll.Value()); });
}

// TeamTdCheck occupies the same place in Frame10 as SoundCheck, so the two cannot be shown
// together. Though hidden, it still takes part in ShowPreferences and StorePreferences, which is
// how a stored 1 survives a visit to this window.
void GAMESETUP::Form_Load() {
  TeamTdCheck.SetVisible(false);
}

// Reads the month back from the buttons, 1 for August to 6 for January. It returns 0 when none is
// selected, which SetWeather passes on as "no month chosen".
long GAMESETUP::ChosenMonth() {
  for (long month = 1; month <= 6; ++month)
    if (Ctl<OptionButton>(kMonthOptions[month]).Value()) return month;
  return 0;
}

// Selects a month without the effects of a click. Month_Click returns at once while quiet_ is set;
// without that, SetWeather would select the month, the click would call SetWeather again, and so
// on. The flag is cleared at the end whatever it was before, so do not call this inside another
// quiet stretch.
void GAMESETUP::ChooseMonth(long month) {
  if (month < 1 || month > 6) return;
  quiet_ = true;
  Ctl<OptionButton>(kMonthOptions[month]).SetValue(true);
  quiet_ = false;
}

// Clearing a list drops its selection, so this has to run before ShowPreferences selects the
// stored positions. The two play-clock lists are filled there instead, because an internet client
// leaves them alone.
void GAMESETUP::FillLists() {
  FillNumbers(OpeningFontCheck, 1, 20, "", "");
  FillNumbers(ScreenTabFont, 1, 14, " ", "");
  FillEntries(PlayerLabelBorderList, {"Square", "Rounded"});
  FillEntries(OpeningLeadersList, {"Yards/Play", "Yards/Game", "Points/Game"});
  FillEntries(PBPFontList, {"Very Small", "Small", "Average", "Large", "Very Large"});
  FillEntries(DisplayList, {"Vertical Display", "Horizontal Display"});
  FillNumbers(FontList, 1, 20, "", "");
  FillEntries(ZOOMCombo, {kZoomEntries.begin(), kZoomEntries.end()});
}

void GAMESETUP::ShowSample() {
  const PrefsRecord& p = zentor::State().settings.PrefsRec;
  PBPlabel.SetForeColor(p.PbpForeColour);
  PBPlabel.SetBackColor(p.PbpBackColour);
  PBPlabel.SetFontBold(p.PbpFontBold == 1);
  // The stored size is a position from 0 to 4, added to a base of 8 points: "Very Small" gives 8,
  // "Average" (2) gives 10 and "Very Large" (4) gives 12.
  PBPlabel.SetFontSize(8 + p.PbpFontSize);
}

// Copies the preferences in the state to the controls; StorePreferences is its mirror, and a new
// check box needs a line in both. If it is missing here, OK will store whatever the box happened
// to hold.
void GAMESETUP::ShowPreferences() {
  const LeagueState& s = zentor::State();
  const PrefsRecord& p = s.settings.PrefsRec;
  // Only the value 1 ticks a box. Any other byte shows as unticked and is stored as 0 on the next
  // OK.
  auto show = [](CheckBox& box, Byte value) { box.SetValue(value == 1 ? 1 : 0); };
  show(ShortPBPCheck, p.ShortPlayByPlay);
  show(OffensiveStatsCheck, p.OffensiveStatsOnField);
  show(DefensiveStatsCheck, p.DefensiveStatsOnField);
  show(ChalkboardCheck, p.ShowVideo);
  show(UniformCheck, p.UniformNumbersShown);
  show(EndZoneCheck, p.EndZoneLogosShown);
  show(PBPfontBoldCheck, p.PbpFontBold);
  show(PlayerFontBoldCheck, p.PlayerFontBold);
  show(HideCheck, p.HideOffensiveOptions);
  show(SoundCheck, p.SoundEffects);
  show(TeamTdCheck, p.TeamTdMusic);
  show(WhistleCheck, p.WhistleSound);
  show(ClickToHidePbpCheck, p.ClickToHidePbp);
  show(DelayReveailingPenaltiesCheck, p.PenaltyDisplayPause);
  show(DisplayInsetCheck, p.DisplayInset);
  // The internet client keeps the host's play clock.
  if (s.net.InternetClient != "Y") {
    show(PlayClockCheck, p.UsePlayClock);
    FillNumbers(OffenseList, 5, 180, "", " seconds");
    FillNumbers(DefenseList, 5, 180, "", " seconds");
    Position(OffenseList, p.OffensePlayClockSetting);
    Position(DefenseList, p.DefensePlayClockSetting);
  }
  Position(FontList, p.PlayerFontSize);
  Position(PBPFontList, p.PbpFontSize);
  Position(OpeningFontCheck, p.OpeningFontSize);
  Position(OpeningLeadersList, p.OpeningLeaderSort);
  Position(PlayerLabelBorderList, p.PlayerLabelBorder);
  Position(ScreenTabFont, p.ScreenTabFont);
  Position(DisplayList, p.DisplayStyle);
  ShowSample();
}

// Takes the check boxes back into the record in memory. It must run before SavePreferences, or the
// ticks made in this visit are left out of what is saved.
void GAMESETUP::StorePreferences() {
  LeagueState& s = zentor::State();
  PrefsRecord& p = s.settings.PrefsRec;
  auto store = [](const CheckBox& box, Byte& field) { field = box.Value() == 1 ? 1 : 0; };
  store(ShortPBPCheck, p.ShortPlayByPlay);
  store(OffensiveStatsCheck, p.OffensiveStatsOnField);
  store(DefensiveStatsCheck, p.DefensiveStatsOnField);
  store(ChalkboardCheck, p.ShowVideo);
  store(UniformCheck, p.UniformNumbersShown);
  store(EndZoneCheck, p.EndZoneLogosShown);
  store(PBPfontBoldCheck, p.PbpFontBold);
  store(PlayerFontBoldCheck, p.PlayerFontBold);
  store(HideCheck, p.HideOffensiveOptions);
  store(SoundCheck, p.SoundEffects);
  store(TeamTdCheck, p.TeamTdMusic);
  store(WhistleCheck, p.WhistleSound);
  store(ClickToHidePbpCheck, p.ClickToHidePbp);
  store(DelayReveailingPenaltiesCheck, p.PenaltyDisplayPause);
  store(DisplayInsetCheck, p.DisplayInset);
  if (s.net.InternetClient != "Y") {
    store(PlayClockCheck, p.UsePlayClock);
    // The play clock is kept twice, as a stored preference and as the "Y" or "N" flag in the play
    // state, and both are set here so that they agree.
    s.play.PlayClockOn = PlayClockCheck.Value() == 1 ? "Y" : "N";
    StoreChoice(OffenseList, p.OffensePlayClockSetting);
    StoreChoice(DefenseList, p.DefensePlayClockSetting);
  }
}

// In a dome, park surface 1, the word "Dome" replaces wind and precipitation, while the
// temperature is still given as a number.
void GAMESETUP::ShowWeather() {
  const LeagueState& s = zentor::State();
  const bool dome = s.tables.GamePark.ParkSurface == 1;
  HOMEFIELDLABEL.SetCaption(HomeFieldText());
  TEMPLABEL.SetCaption("Temp: " + NumText(s.play.GameTemperature));
  WINDLABEL.SetCaption("Wind: " + (dome ? std::string("Dome") : s.play.WindSetting));
  PRECIPLABEL.SetCaption("Precip: " + (dome ? std::string("Dome") : s.play.WeatherSetting));
}

// Works out the weather for the selected month and shows it. The call to the function of the same
// name needs its full ::zentor:: qualification, since the plain name would find this method and
// recurse without end.
void GAMESETUP::SetWeather() {
  PlayState& p = zentor::State().play;
  // ChosenMonth gives 0 when no button is selected. GameMonth is read again after the call, so a
  // month filled in by it appears on the buttons.
  p.GameMonth = ChosenMonth();
  ::zentor::SetWeather();
  // With no month chosen the home side's games chose it.
  ChooseMonth(p.GameMonth);
  ShowWeather();
}

// Brings the whole window into line with the state each time it is activated. The order matters:
// preferences are loaded before they are shown, lists are filled before a position is selected,
// and the month is selected before the weather is set.
void GAMESETUP::Form_Activate() {
  LeagueState& s = zentor::State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const bool in_game = g.GameInProgress == "Y";
  const bool started = p.GameStarted == "Y";
  // What defines a game is chosen only while one is being set up.
  const bool defining = in_game && !started;

  // 1. The stored preferences, shown.
  LoadPreferences();
  CorrectGamePreferences();
  List1.SetEnabled(defining);
  DISABLEINTERNET.SetValue(s.settings.DisableInternetOption == "Y" ? 1 : 0);
  FillLists();
  ShowPreferences();

  // 2. Coaches, each frame titled with its team, ticker, play clock.
  if (in_game) {
    // Slot 1 is the visiting side and slot 2 the home side, here as in CoachTypes and TeamRec
    // below. Outside a game the frames keep their own titles.
    Frame1.SetCaption(s.tables.TeamNames[s.sel.SlotTeam[1]]);
    Frame2.SetCaption(s.tables.TeamNames[s.sel.SlotTeam[2]]);
  }
  Frame1.SetEnabled(in_game && !InternetHostOrClient());
  Frame2.SetEnabled(in_game && !InternetHostOrClient());
  TickerCommand.SetEnabled(s.settings.TickerOn == "YES" && started && g.AutoplayOn == "Y");
  // Outside a game, OK, Cancel and the close box each set this back to 0; a new way of closing the
  // window there has to do the same.
  s.net.GameSetupOpen = 1;
  PlayClockFrame.SetEnabled(s.net.InternetClient != "Y");

  // 3. The game's labels.
  p.GameFormStarted = "Y";
  if (in_game) SPREADLABEL.SetCaption(PointSpreadText());
  HOMEFIELDLABEL.SetCaption(HomeFieldText());
  const std::string address = platform::LocalAddress();
  // An address of three characters or fewer is treated as none, and the label is left blank.
  ipLabel.SetCaption(address.size() > 3 ? "IP:" + address : "");
  ZOOMCombo.SetEnabled(s.net.NetRemoteSide == 0);

  // 4. The toss, drawn ahead so the kick-off choice can name its winner.
  if (in_game && !InternetHostOrClient()) {
    DrawTossPreview();
    Frame7.SetCaption(TossCaption());
  }

  // 5. and 6. Zoom, game type, box score, weather, speeds, coaches.
  g.NoShowFlag = "N";
  ZOOMCombo.SetListIndex(0);
  ZOOMCombo.SetListIndex(ZoomIndexOf(p.ZoomTarget));
  // Holds off Month_Click while the option buttons and bars are brought to the stored values.
  quiet_ = true;
  (g.GameKind == "L" ? LEAGUEOPTION : EXHIBITIONOPTION).SetValue(true);
  // Anything other than "EXPANDED" is turned into "TRADITIONAL" in the state itself, so one of the
  // two buttons always matches.
  if (s.settings.BoxScoreStyle != "EXPANDED") s.settings.BoxScoreStyle = "TRADITIONAL";
  (s.settings.BoxScoreStyle == "EXPANDED" ? ExpandedOption : TraditionOption).SetValue(true);
  HScroll1.SetValue(static_cast<int>(s.settings.GameSpeed));
  HScroll2.SetValue(s.settings.PrefsRec.PbpPause);
  VideoScroll.SetValue(s.settings.PrefsRec.VideoSpeed);
  (g.CoachTypes[1] == "C" ? VISITORCOMPUTER : VISITORHUMAN).SetValue(true);
  (g.CoachTypes[2] == "C" ? HOMECOMPUTER : HOMEHUMAN).SetValue(true);
  (s.settings.CompSpeed == "REGULAR" ? REGULAROPTION : INSTANTOPTION).SetValue(true);
  quiet_ = false;
  ShowWeather();
  if (!in_game) {
    // No game, no weather to show.
    TEMPLABEL.SetCaption("");
    WINDLABEL.SetCaption("");
    PRECIPLABEL.SetCaption("");
  }

  // 7. Only a game not yet begun can change its kick-off, type, month and stadium.
  Frame7.SetEnabled(defining);
  Frame5.SetEnabled(defining);
  Frame3.SetEnabled(defining);
  List1.SetEnabled(defining);

  // 8. The stadium and month of a new game, and its weather.
  if (defining && p.WeatherDrawn == 0) {
    // A new game starts at the home team's own park. This block is skipped once WeatherDrawn is
    // set, so activating the window again does not undo a stadium or month picked by hand.
    s.tables.GameParkNumber = s.slots.TeamRec[2].HomePark;
    List1.Clear();
    // Parks count from 1 and list rows from 0, so park 3 stands in row 2. List1_DblClick relies on
    // this, which means the parks must stay unsorted and unfiltered.
    for (long park = 1; park <= s.tables.ParkCount; ++park)
      List1.AddItem(Trim(s.tables.Parks[park].ParkName.str()));
    // Must come before SetWeather, which takes the month from the buttons. A month outside 1 to 6
    // leaves them as they were.
    ChooseMonth(MonthOfGame());
    SetWeather();
  }

  // 9.
  if (in_game && s.tables.GameParkNumber >= 1 && s.tables.GameParkNumber <= s.tables.ParkCount)
    Label1.SetCaption(Trim(s.tables.Parks[s.tables.GameParkNumber].ParkName.str()));
  BOTHOFFENSECheck.SetValue(p.ComputerCallsOffense == "Y" ? 1 : 0);
  BOTHDEFENSECheck.SetValue(p.ComputerCallsDefense == "Y" ? 1 : 0);
}

// The month clicked is not used, since SetWeather reads it from the buttons. Clicks made by code,
// and clicks outside a game being set up, change nothing.
void GAMESETUP::Month_Click(long) {
  if (quiet_) return;
  PlayState& p = zentor::State().play;
  if (zentor::State().game.GameInProgress != "Y" || p.GameStarted == "Y") return;
  // The mark is cleared first, so the weather drawn for the former month does not count for the
  // new one.
  p.WeatherDrawn = 0;
  SetWeather();
}

void GAMESETUP::List1_DblClick() {
  LeagueState& s = zentor::State();
  if (List1.ListIndex() < 0 || s.play.GameStarted == "Y") return;
  // Row 2 gives park 3. The number is stored before SetWeather is called, so the new stadium is
  // already in the state when the weather is worked out.
  s.tables.GameParkNumber = List1.ListIndex() + 1;
  Label1.SetCaption(List1.List(List1.ListIndex()));
  s.play.WeatherDrawn = 0;
  SetWeather();
}

// OK, also reached from Cancel during set-up and from the close box once a game has started. The
// preferences are saved in every case, the set-up choices are confirmed only in a game, and the
// scenario or coin toss follows only if that game has not begun.
void GAMESETUP::Command2_Click() {
  LeagueState& s = zentor::State();
  GameState& g = s.game;
  PlayState& p = s.play;

  // 1. The preferences, stored whatever the occasion.
  Frame3.SetEnabled(false);
  List1.SetEnabled(false);
  // This and the box score style have no handler of their own, so they are read here, ahead of
  // SavePreferences.
  s.settings.DisableInternetOption = DISABLEINTERNET.Value() == 1 ? "Y" : "N";
  s.settings.BoxScoreStyle = ExpandedOption.Value() ? "EXPANDED" : "TRADITIONAL";
  StorePreferences();
  SavePreferences();

  // 2. Outside a game that is all.
  if (g.GameInProgress != "Y") {
    s.net.GameSetupOpen = 0;
    Hide();
    return;
  }

  // 3. to 9.
  GameSetupChoices choices;
  choices.visitor_computer = VISITORCOMPUTER.Value();
  choices.home_computer = HOMECOMPUTER.Value();
  choices.both_offenses = BOTHOFFENSECheck.Value() == 1;
  choices.both_defenses = BOTHDEFENSECheck.Value() == 1;
  choices.zoom_index = ZOOMCombo.ListIndex();
  // Receiving is the default: if neither button were selected, this would still be true.
  choices.receive_first = !KICKOFF1ST.Value();
  choices.game_speed = HScroll1.Value();
  ConfirmGameSetup(choices);

  // 10. and 11. A new game's scenario and coin toss. A scenario says itself who has the ball.
  if (p.GameStarted != "Y") {
    if (g.ScenarioGame == "Y") TheForm<SCENARIOFORM>().ShowModal();
    // The flag is read again rather than handled with an else, because the scenario window has run
    // in between. If the flag is no longer "Y" when it returns, the game gets an ordinary coin
    // toss.
    if (g.ScenarioGame != "Y") {
      TossCoin();
      ShowCoinToss();
    }
  }
  // Hidden last, so this window stays up until the scenario and toss calls have returned.
  Hide();  // 12
}

// Outside a game, or once one has started, this only closes: check boxes are not read and nothing
// is saved, though lists and bars have already written their choices to the state. While a game is
// being set up it acts as OK, because the game cannot go on without its set-up.
void GAMESETUP::Command1_Click() {
  LeagueState& s = zentor::State();
  if (s.game.GameInProgress != "Y") {
    s.net.GameSetupOpen = 0;
    Hide();
  } else if (s.play.GameStarted == "Y") {
    s.net.GameSetupOpen = 0;
    Hide();
  } else {
    Command2_Click();
  }
}

// Only the close box is handled; any other reason for unloading passes straight through. Its
// answers differ from those of Cancel: during set-up it refuses to close, and once a game has
// started it stores and confirms as OK does.
void GAMESETUP::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != kUnloadFromCloseBox) return;
  const LeagueState& s = zentor::State();
  if (s.game.GameInProgress != "Y") {
    zentor::State().net.GameSetupOpen = 0;  // outside a game the close box is Cancel
  } else if (s.play.GameStarted != "Y") {
    cancel = true;  // a game being set up is confirmed with OK
  } else {
    Command2_Click();
  }
}

void GAMESETUP::Command4_Click() {
  ChooseColour(zentor::State().settings.PrefsRec.PbpBackColour);
}

void GAMESETUP::Command3_Click() {
  ChooseColour(zentor::State().settings.PrefsRec.PbpForeColour);
}

// The colour is a reference into the preferences record, so one routine serves both buttons and
// the choice takes effect in memory at once. The dialog opens on the present colour, and
// dismissing it leaves both the record and the sample untouched.
void GAMESETUP::ChooseColour(Long& colour) {
  CommonDialog1.SetColor(colour);
  if (!CommonDialog1.ShowColor()) return;
  colour = CommonDialog1.Color();
  ShowSample();
}

void GAMESETUP::TickerCommand_Click() {
  LoadTicker();
}

}  // namespace zentor
