/*
 * Edits the stadium table in place: the controls' handlers write straight into the record of
 * stadium current_. FillParkList builds the list and order_ side by side, then ShowPark copies the
 * current record into the controls with showing_ set, which keeps the handlers from storing values
 * that are only being displayed. Saving checks the texts, stores the controls once more, writes
 * the table and reloads it; cancelling reloads without writing.
 */
#include "league/forms/park_form.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "league/forms/main_menu.h"
#include "league/stadiums.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/messages.h"

namespace zentor {
namespace {

using namespace platform;

constexpr char kTitle[] = "Park Form";
constexpr int kMaxTemperature = 120, kMaxLevel = 5;
// Indexed by month 1 to 6, as ParkTemperatures is, so entry 0 is a blank. The four month tables
// must keep the same order.
const char* const kMonthNames[7] = {"", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan"};
const char* const kMonthScrolls[7] = {"",          "AUGSCROLL", "SEPSCROLL", "OCTSCROLL",
                                      "NOVSCROLL", "DECSCROLL", "JANSCROLL"};
const char* const kMonthLabels[7] = {"",         "AugLabel", "SepLabel", "OctLabel",
                                     "NovLabel", "DecLabel", "JanLabel"};
const char* const kMonthCaptions[7] = {"", "Aug:75", "Sep:68", "Oct:58", "Nov:50", "Dec:30", "Jan:23"};

std::vector<ControlDef> Layout() {
  constexpr int kRight = 3960;
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      row::Label("ParksLabel", {120, 120, 3600, 255}, "Available Parks"),
      row::ListBox("PARKLIST", {120, 390, 3600, 4410}).On(kClick),
      row::Label("StadiumLabel", {kRight, 165, 1020, 255}, "Stadium"),
      row::TextBox("STADIUMTEXT", {kRight + 1080, 120, 3240, 315}).MaxLength(25).On(kChange),
      row::Label("CityLabel", {kRight, 585, 1020, 255}, "Location"),
      row::TextBox("CITYTEXT", {kRight + 1080, 540, 3240, 315}).MaxLength(25).On(kChange),
      row::Label("SurfaceLabel", {kRight, 1005, 1020, 255}, "Surface"),
      row::ListBox("SurfaceList", {kRight + 1080, 960, 3240, 750}).On(kClick),
      row::Label("PrecipLabel", {kRight, 1890, 1380, 255}, "Precip:3"),
      row::HScrollBar("PRECIPSCROLL", {kRight + 1440, 1890, 2880, 255})
          .Range(0, kMaxLevel)
          .On(kChange | kScroll),
      row::Label("WindLabel", {kRight, 2250, 1380, 255}, "Wind:3"),
      row::HScrollBar("WINDSCROLL", {kRight + 1440, 2250, 2880, 255})
          .Range(0, kMaxLevel)
          .On(kChange | kScroll),
      row::Label("AdvantageLabel", {kRight, 2610, 1380, 255}, "Advantage:3"),
      row::HScrollBar("ADVANTAGESCROLL", {kRight + 1440, 2610, 2880, 255})
          .Range(0, kMaxLevel)
          .On(kChange | kScroll),
      row::Frame("TemperatureFrame", {kRight, 3000, 4320, 1800}, "Temperatures"),
  };
  // Positions are relative to the frame: month 1 stands at 300 and month 6 at 300 + 5 * 240 =
  // 1500, so its bar ends at 1710, inside the frame's 1800.
  for (int m = 1; m <= 6; ++m) {
    const int top = 300 + (m - 1) * 240;
    rows.push_back(
        row::Label(kMonthLabels[m], {120, top, 1080, 225}, kMonthCaptions[m]).In("TemperatureFrame"));
    rows.push_back(row::HScrollBar(kMonthScrolls[m], {1260, top, 2940, 210})
                       .In("TemperatureFrame")
                       .Range(0, kMaxTemperature, 1, 10)
                       .On(kChange | kScroll));
  }
  rows.push_back(row::CommandButton("AddCommand", {120, 4980, 2400, 450}, "&Add New Stadium").On(kClick));
  rows.push_back(
      row::CommandButton("SaveCommand", {kRight + 1080, 4980, 1560, 450}, "&Save  Changes").On(kClick));
  rows.push_back(
      row::CommandButton("CancelCommand", {kRight + 2760, 4980, 1560, 450}, "&Cancel").Cancel().On(kClick));
  return rows;
}

// Returns a reference into the league state, so an assignment through it changes the table at
// once. Callers pass current_, which starts at 1 and afterwards comes from order_ or
// AddNewStadium.
ParkRecord& Park(long n) {
  return zentor::State().tables.Parks[n];
}

// A stored value outside a scroll bar's range shows at the nearest end of it.
void ShowValue(ScrollBar& bar, Label& label, const std::string& name, long value) {
  // With a temperature range of 0 to 120, a stored 130 shows as 120, and the caption is taken from
  // the bar so that the two agree. The record keeps 130 until the bar is moved or the changes are
  // saved.
  bar.SetValue(static_cast<int>(std::clamp<long>(value, bar.Min(), bar.Max())));
  label.SetCaption(name + ":" + NumText(bar.Value()));
}

}  // namespace

PARKFORM::PARKFORM() : Form(row::Window("PARKFORM", "Park Form", 8400, 5550), Layout()) {
  PARKLIST.On(kClick, [this] { PARKLIST_Click(); });
  STADIUMTEXT.On(kChange, [this] { STADIUMTEXT_Change(); });
  CITYTEXT.On(kChange, [this] { CITYTEXT_Change(); });
  SurfaceList.On(kClick, [this] { SurfaceList_Click(); });
  for (ScrollBar* bar : {&PRECIPSCROLL, &WINDSCROLL, &ADVANTAGESCROLL}) {
    bar->On(kChange, [this] { LevelScroll_Change(); });
    bar->On(kScroll, [this] { LevelScroll_Change(); });
  }
  for (int m = 1; m <= 6; ++m) {
    MonthScroll(m).On(kChange, [this, m] { MonthScroll_Change(m); });
    MonthScroll(m).On(kScroll, [this, m] { MonthScroll_Change(m); });
  }
  AddCommand.On(kClick, [this] { AddCommand_Click(); });
  SaveCommand.On(kClick, [this] { SaveCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

ScrollBar& PARKFORM::MonthScroll(int month) {
  return Ctl<ScrollBar>(kMonthScrolls[month]);
}

Label& PARKFORM::MonthLabel(int month) {
  return Ctl<Label>(kMonthLabels[month]);
}

void PARKFORM::Form_Load() {
  SurfaceList.Clear();
  for (const std::string& name : SurfaceNames()) SurfaceList.AddItem(name);
  SetIcon(MainMenuIcon());
  current_ = 1;
  FillParkList();
}

void PARKFORM::FillParkList() {
  // Rebuilt together with the list, since PARKLIST_Click turns a line into a stadium through it.
  order_ = ParkListOrder();
  PARKLIST.Clear();
  for (long park : order_) PARKLIST.AddItem(ParkListLine(park));
  ShowPark();
}

void PARKFORM::ShowPark() {
  const ParkRecord& park = Park(current_);
  // The bars are set one by one while the later ones still hold the previous stadium's values.
  // Without this flag, setting the first could run LevelScroll_Change, which stores all three bars
  // and would put the old wind and advantage into this record before they are read from it.
  showing_ = true;
  SurfaceList.SetListIndex(park.ParkSurface >= 1 && park.ParkSurface <= 3 ? park.ParkSurface - 1 : -1);
  const std::string name = park.ParkName.str();
  // A nameless stadium shows as Noname, and saving stores that word as its name, because
  // StoreControls takes the text from the box.
  STADIUMTEXT.SetText(name.empty() ? "Noname" : name);
  CITYTEXT.SetText(park.ParkCity.str());
  ShowValue(PRECIPSCROLL, PrecipLabel, "Precip", park.ParkPrecipLevel);
  ShowValue(WINDSCROLL, WindLabel, "Wind", park.ParkWindLevel);
  ShowValue(ADVANTAGESCROLL, AdvantageLabel, "Advantage", park.ParkHomeAdvantage);
  for (int m = 1; m <= 6; ++m)
    ShowValue(MonthScroll(m), MonthLabel(m), kMonthNames[m], park.ParkTemperatures[m]);
  showing_ = false;
}

void PARKFORM::PARKLIST_Click() {
  const int line = PARKLIST.ListIndex();
  if (line < 0 || line >= static_cast<int>(order_.size())) return;
  current_ = order_[static_cast<std::size_t>(line)];
  ShowPark();
}

void PARKFORM::STADIUMTEXT_Change() {
  if (!showing_) Park(current_).ParkName = Trim(STADIUMTEXT.Text());
}

void PARKFORM::CITYTEXT_Change() {
  if (!showing_) Park(current_).ParkCity = Trim(CITYTEXT.Text());
}

void PARKFORM::SurfaceList_Click() {
  if (!showing_ && SurfaceList.ListIndex() >= 0)
    Park(current_).ParkSurface = static_cast<Byte>(SurfaceList.ListIndex() + 1);
}

void PARKFORM::MonthScroll_Change(int month) {
  MonthLabel(month).SetCaption(std::string(kMonthNames[month]) + ":" + NumText(MonthScroll(month).Value()));
  if (!showing_) Park(current_).ParkTemperatures[month] = static_cast<Byte>(MonthScroll(month).Value());
}

void PARKFORM::LevelScroll_Change() {
  PrecipLabel.SetCaption("Precip:" + NumText(PRECIPSCROLL.Value()));
  WindLabel.SetCaption("Wind:" + NumText(WINDSCROLL.Value()));
  AdvantageLabel.SetCaption("Advantage:" + NumText(ADVANTAGESCROLL.Value()));
  if (showing_) return;
  ParkRecord& park = Park(current_);
  park.ParkPrecipLevel = static_cast<Byte>(PRECIPSCROLL.Value());
  park.ParkWindLevel = static_cast<Byte>(WINDSCROLL.Value());
  park.ParkHomeAdvantage = static_cast<Byte>(ADVANTAGESCROLL.Value());
}

// Brings the record into line with the controls, including values no handler stored, such as a
// level of 7 that ShowValue displayed as 5. The casts to Byte fit because the bars stop at 5 and
// 120.
void PARKFORM::StoreControls() {
  ParkRecord& park = Park(current_);
  park.ParkName = Trim(STADIUMTEXT.Text());
  park.ParkCity = Trim(CITYTEXT.Text());
  if (SurfaceList.ListIndex() >= 0) park.ParkSurface = static_cast<Byte>(SurfaceList.ListIndex() + 1);
  park.ParkPrecipLevel = static_cast<Byte>(PRECIPSCROLL.Value());
  park.ParkWindLevel = static_cast<Byte>(WINDSCROLL.Value());
  park.ParkHomeAdvantage = static_cast<Byte>(ADVANTAGESCROLL.Value());
  for (int m = 1; m <= 6; ++m) park.ParkTemperatures[m] = static_cast<Byte>(MonthScroll(m).Value());
}

void PARKFORM::AddCommand_Click() {
  const long added = AddNewStadium();
  // A result of 0 means there is no room; otherwise it is the new stadium's number, which becomes
  // current_ so that FillParkList shows it.
  if (added == 0) {
    Message("The stadium table is full: it holds " + NumText(kMostParks) + " stadiums.", kTitle);
    return;
  }
  current_ = added;
  FillParkList();
}

void PARKFORM::SaveCommand_Click() {
  for (const auto& [what, box] :
       {std::pair<const char*, TextBox*>{"name", &STADIUMTEXT}, {"location", &CITYTEXT}}) {
    // Both texts are checked before the file is written, and an empty result means no objection.
    // The first problem is reported and the window stays open for correction.
    const std::string problem = CheckParkText(what, box->Text());
    if (!problem.empty()) {
      Message(problem, kTitle);
      return;
    }
  }
  StoreControls();
  // Write first, then read: the other way round, the reload would replace the edits with the old
  // file.
  SaveParks();
  LoadParks();
  Hide();
}

void PARKFORM::CancelCommand_Click() {
  // The edits are in memory already, so hiding alone would leave them in use.
  LoadParks();
  Hide();
}

}  // namespace zentor
