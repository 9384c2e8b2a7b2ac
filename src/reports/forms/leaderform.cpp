/*
 * Shows the league's rushing, receiving and passing leaders in three grids and builds the printed
 * leaders report for up to twelve categories. Options live in the preferences record: ShowOptions
 * copies them to the controls, StoreOptions copies them back and saves. LoadLeaders must run
 * before DisplayLeaders, which has each board made and then reads its entry numbers from the
 * shared Leaders() store. The two selection lists save a choice at once, but the grids change only
 * on loading or Refresh. Leaving the form clears the store.
 */
#include "reports/forms/leaderform.h"

#include <QAbstractScrollArea>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_cells.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {

using namespace platform;
using namespace cells;

namespace {

// The check boxes in category order 1..12.
constexpr const char* kCheckNames[kLeaderCategories + 1] = {"",
                                                            "RUSHINGCHECK",
                                                            "RECEIVINGCheck",
                                                            "PASSINGCheck",
                                                            "INTERCEPTIONSCheck",
                                                            "SACKSCheck",
                                                            "TACKLESCheck",
                                                            "KICKRETURNSCheck",
                                                            "PUNTRETURNSCHECK",
                                                            "KICKINGCheck",
                                                            "PUNTINGCheck",
                                                            "FUMBLESCheck",
                                                            "ScoringCheck"};
// Runs parallel to kCheckNames; slot 0 is empty in both so that category numbers index them
// directly.
constexpr const char* kCheckCaptions[kLeaderCategories + 1] = {
    "",        "Rushing", "Receiving",    "Passing",      "Interceptions",
    "Sacks",   "Tackles", "Kick Returns", "Punt Returns", "Kicking",
    "Punting", "Fumbles", "Scoring"};
// The position in this list plus 1 is the statistics set, see LeaderZlist_Click.
constexpr const char* kSetEntries[2] = {"Real-Life Statistics", "Computer Season Statistics"};
// These take list positions 0 to 2; the 18 divisions follow at 3 to 20, so division d stands at d
// + 2.
constexpr const char* kConferenceEntries[3] = {"All Divisions", "First Conference", "Second Conference"};
constexpr const char* kDivisionPrefix = "Division: ";

// The grids' first counts include the heading row: 101 rows for 100 leaders, 51 for 50 passers.
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Grid("RushGrid", {120, 120, 7320, 2580}).Cells(101, 10, 1, 0),
      row::Grid("CatchGrid", {120, 2820, 7320, 2580}).Cells(101, 10, 1, 0),
      row::Grid("PassGrid", {120, 5520, 7320, 2580}).Cells(51, 14, 1, 0),
      row::Label("Label3", {120, 8220, 1560, 285}).Font(9, true),
      row::Label("Label4", {1740, 8220, 5700, 285}),
      row::Frame("Frame1", {7560, 120, 4920, 4320}, "Custom Leader Board Options"),
      row::Label("Label1", {2460, 240, 1140, 420}, "Primary Leaders").In("Frame1").Aligned(Align::Center),
      row::Label("Label2", {3660, 240, 1140, 420}, "Secondary    Leaders")
          .In("Frame1")
          .Aligned(Align::Center),
      row::Frame("Frame2", {7560, 4560, 2400, 780}, "Primary Leaders"),
      row::TextBox("PRIMARYText", {120, 300, 900, 345}, "10").In("Frame2"),
      row::CommandButton("Command1", {1140, 270, 1140, 405}, "Default").In("Frame2").On(kClick),
      row::Frame("Frame3", {10080, 4560, 2400, 780}, "Secondary"),
      row::TextBox("SECONDARYTEXT", {120, 300, 900, 345}, "5").In("Frame3"),
      row::CommandButton("Command3", {1140, 270, 1140, 405}, "Default").In("Frame3").On(kClick),
      row::Frame("Frame4", {7560, 5460, 2400, 2640}, "Conference"),
      row::ListBox("ConferenceList", {120, 270, 2160, 2250}).In("Frame4").On(kClick),
      row::Label("Label5", {10080, 5460, 2400, 255}, "Sort Options"),
      row::ListBox("LeaderZlist", {10080, 5715, 2400, 540}).On(kClick),
      row::Label("Label6", {10080, 6300, 2400, 255}, "Optional Leaders"),
      row::CommandButton("VIEWCommand", {10080, 6600, 2400, 405}, "Build/View Report").Default().On(kClick),
      row::CommandButton("Command4", {10080, 7050, 2400, 405}, "Select &All Categories").On(kClick),
      row::CommandButton("Command5", {10080, 7500, 2400, 405}, "&Clear Choices").On(kClick),
      row::CommandButton("Command6", {7560, 8160, 2400, 405}, "Refresh").On(kClick),
      row::CommandButton("Command2", {10080, 8160, 2400, 405}, "E&xit ").Cancel().On(kClick),
      row::ListBox("List1", {120, 8220, 600, 300}).Hidden(),
      row::ListBox("List2", {720, 8220, 600, 300}).Hidden(),
      row::ListBox("List3", {1320, 8220, 600, 300}).Hidden(),
  };
  for (int c = 1; c <= kLeaderCategories; ++c) {
    // One line per category at a distance of 300: category 1 at 690, category 12 at 3990, ending
    // at 4275 inside the frame's 4320. The check box and both number boxes share the line.
    const int top = 690 + (c - 1) * 300;
    rows.push_back(row::CheckBox(kCheckNames[c], {150, top, 2250, 285}, kCheckCaptions[c]).In("Frame1"));
    rows.push_back(row::TextBox("MAXTEXT", c, {2700, top, 600, 285}).In("Frame1"));
    rows.push_back(row::TextBox("OPTIONText", c, {3900, top, 600, 285}).In("Frame1"));
  }
  return rows;
}

// Reads the number at the start of the text and drops its fraction: "12.7" gives 12, while blank
// or non-numeric text gives 0.
long Val(const std::string& text) {
  return static_cast<long>(std::strtod(Trim(text).c_str(), nullptr));
}

// The columns' widths in the layout's proportions, stretched across the grid's inside on
// screen beside the rows' scroll bar. Whole pixels, so that rounding never adds up to a
// sideways scroll.
std::vector<int> ColumnsAcross(const Grid& grid, const std::vector<int>& layout) {
  const auto* area = static_cast<const QAbstractScrollArea*>(grid.Widget());
  // The scroll bar's width is taken off whether or not the bar is showing, so its appearance
  // cannot push the columns out of view.
  const int inside = area->width() - 2 * area->frameWidth() -
                     area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  int total = 0;
  for (int w : layout) total += w;
  // A widget too small to have any inside keeps the layout's own widths, which also rules out a
  // division by zero.
  if (inside <= 0 || total <= 0) return layout;
  std::vector<int> widths;
  int used = 0;
  for (int w : layout) {
    // Multiplied before dividing, in 64 bits, to keep precision without overflow. For the rushing
    // grid the widths total 6000; with 450 pixels inside, 350 becomes 26, 1250 becomes 93 and each
    // 550 becomes 41. That uses 447, and the 3 left over widen the names to 96.
    const int pixels = static_cast<int>(static_cast<long long>(w) * inside / total);
    widths.push_back(pixels * kTwipsPerPixel);
    used += pixels;
  }
  // What rounding left over goes to the names' column.
  if (widths.size() > 1) widths[1] += (inside - used) * kTwipsPerPixel;
  return widths;
}

// Row 0 holds the headings and column 0 the rank, so cells must return one value fewer than there
// are headings. It is also called with entry 0, for rows past the end of the list, and must cope
// with that.
void FillGrid(Grid& grid, int category, int rows, const std::vector<std::pair<std::string, int>>& headings,
              const std::function<std::vector<std::string>(long entry)>& cells) {
  grid.Clear();
  grid.SetCols(static_cast<int>(headings.size()));
  grid.SetRows(rows + 1);
  std::vector<int> widths;
  for (const auto& heading : headings) widths.push_back(heading.second);
  widths = ColumnsAcross(grid, widths);
  for (std::size_t c = 0; c < headings.size(); ++c) {
    grid.SetColWidth(static_cast<int>(c), widths[c]);
    grid.SetTextMatrix(0, static_cast<int>(c), headings[c].first);
  }
  const auto& list = Leaders().lists[category];
  for (int r = 1; r <= rows; ++r) {
    grid.SetTextMatrix(r, 0, NumText(r));
    // Ranks count from 1 and the list from 0. With 40 leaders on the board, rows 41 and on get
    // entry 0, so the grid keeps its full height.
    const long entry = r <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(r - 1)] : 0;
    const std::vector<std::string> values = cells(entry);
    for (std::size_t c = 0; c < values.size(); ++c) grid.SetTextMatrix(r, static_cast<int>(c + 1), values[c]);
  }
}

}  // namespace

// The members are bound to the controls by name before this body runs, so the fonts and handlers
// can be set through them.
LEADERFORM::LEADERFORM() : Form(row::Window("LEADERFORM", "Zentor League Leaders", 12600, 8700), Layout()) {
  for (Grid* grid : {&RushGrid, &CatchGrid, &PassGrid}) {
    grid->SetFontName(FromQString(FixedPitchFont().family()));
    grid->SetFontSize(8);
  }
  // Label4 shows a whole line of column headings as one text, which needs a fixed-pitch font to
  // keep its spacing.
  Label4.SetFontName(FromQString(FixedPitchFont().family()));
  Label4.SetFontSize(7);
  VIEWCommand.On(kClick, [this] { VIEWCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
  Command4.On(kClick, [this] { Command4_Click(); });
  Command5.On(kClick, [this] { Command5_Click(); });
  Command6.On(kClick, [this] { Command6_Click(); });
  ConferenceList.On(kClick, [this] { ConferenceList_Click(); });
  LeaderZlist.On(kClick, [this] { LeaderZlist_Click(); });
}

// Takes a category from 1 to 12; slot 0 has no control name.
CheckBox& LEADERFORM::CategoryCheck(int category) {
  return Ctl<CheckBox>(kCheckNames[category]);
}

// Runs on loading and on every activation. It rebuilds both lists and then applies the stored
// choices again, which also sets the statistics set in use.
void LEADERFORM::FillLists() {
  auto& st = zentor::State();
  const PrefsRecord& prefs = st.settings.PrefsRec;
  // Clearing and filling may raise clicks; while the flag is up the handlers ignore them and the
  // stored choices stay as they are.
  filling_ = true;
  LeaderZlist.Clear();
  for (const char* entry : kSetEntries) LeaderZlist.AddItem(entry);
  ConferenceList.Clear();
  for (const char* entry : kConferenceEntries) ConferenceList.AddItem(entry);
  for (long d = 1; d <= 18; ++d) ConferenceList.AddItem(kDivisionPrefix + st.tables.DivisionNames[d]);
  filling_ = false;
  // Choosing the stored entries again runs their handlers, as a user's choice would.
  const int set = std::clamp<int>(prefs.LeadersStatSetChoice, 0, 1);
  // The upper bound is the last list position: 3 fixed entries plus 18 divisions make 21, numbered
  // 0 to 20. Both values are copied out before the handlers below write to the same preferences
  // record.
  const int part = std::clamp<int>(prefs.LeadersConferenceChoice, 0, 20);
  LeaderZlist.SetListIndex(set);
  // Called directly so that the choice takes effect even if setting the index raises no click.
  LeaderZlist_Click();
  ConferenceList.SetListIndex(part);
  ConferenceList_Click();
}

void LEADERFORM::ShowOptions() {
  const PrefsRecord& prefs = zentor::State().settings.PrefsRec;
  for (int c = 1; c <= kLeaderCategories; ++c) {
    MAXTEXT(c).SetText(NumText(prefs.MaxText[c]));
    OPTIONText(c).SetText(NumText(prefs.OptionText[c]));
    // Any stored value other than 1 counts as off.
    CategoryCheck(c).SetValue(prefs.LeaderCategoryOn[c] == 1 ? 1 : 0);
  }
}

// The counterpart of ShowOptions. The numbers go through ClampByte because the preferences keep
// each of them in a byte.
void LEADERFORM::StoreOptions() {
  PrefsRecord& prefs = zentor::State().settings.PrefsRec;
  for (int c = 1; c <= kLeaderCategories; ++c) {
    prefs.LeaderCategoryOn[c] = CategoryCheck(c).Value() == 1 ? 1 : 0;
    prefs.MaxText[c] = ClampByte(Val(MAXTEXT(c).Text()));
    prefs.OptionText[c] = ClampByte(Val(OPTIONText(c).Text()));
  }
  SavePreferences();
}

// The order matters: FillLists puts the stored statistics set in force before LoadLeaders runs,
// and the grids are filled from what that loaded.
void LEADERFORM::Form_Load() {
  BusyPointer busy;
  FillLists();
  ShowOptions();
  LoadLeaders();
  DisplayLeaders();
}

void LEADERFORM::Form_Activate() {
  SetIcon(MainMenuIcon());
  // The first box of each array sets the size and font for the other eleven.
  for (int c = 2; c <= kLeaderCategories; ++c) {
    MAXTEXT(c).SetWidth(MAXTEXT(1).Width());
    MAXTEXT(c).SetHeight(MAXTEXT(1).Height());
    MAXTEXT(c).SetFontSize(MAXTEXT(1).FontSize());
    OPTIONText(c).SetWidth(OPTIONText(1).Width());
    OPTIONText(c).SetHeight(OPTIONText(1).Height());
    OPTIONText(c).SetFontSize(OPTIONText(1).FontSize());
  }
  FillLists();
}

// Expects a loaded store. Each grid follows the same pattern: make the board, then fill the rows
// from the entries it lists.
void LEADERFORM::DisplayLeaders() {
  // Report builds add to the report file, so removing it here makes the next build start afresh
  // after loading or Refresh.
  DeleteReportFile();
  const auto& large = zentor::State().large;
  const LeaderStore& store = Leaders();
  const auto at = [](long e) { return static_cast<std::size_t>(e); };
  // Entry 0 stands for an empty row here and in the lambdas below, and gives blank text.
  const auto name = [&](long e) { return e ? store.bios[at(e)].ShortName.str() : std::string(); };
  const auto team = [&](long e) {
    return e ? large.EntryTeamAbbrevs[store.bios[at(e)].TeamByte].str() : std::string();
  };
  const auto stats = [&](long e) { return store.stats[at(e)]; };

  // PrimaryBoard has to come before FillGrid, which reads the list of this category from the
  // store.
  PrimaryBoard(kRushingLeaders);
  FillGrid(RushGrid, kRushingLeaders, 100,
           {{"", 350},
            {"Rushing", 1250},
            {"Tm", 550},
            {"Att", 550},
            {"Yds", 550},
            {"Avg", 550},
            {"10+", 550},
            {"FD", 550},
            {"Lg", 550},
            {"TD", 550}},
           [&](long e) -> std::vector<std::string> {
             // An empty row is computed from a value-initialised record, so the store is not read
             // at entry 0. The same holds for the other two grids.
             const PlayerStatsRecord s = e ? stats(e) : PlayerStatsRecord{};
             return {name(e),
                     team(e),
                     NumText(s.RushAttempts),
                     NumText(s.RushYards),
                     FormatMask(Ratio(s.RushYards, s.RushAttempts), "#0.0"),
                     NumText(s.Runs10Plus),
                     NumText(s.RushFirstDowns),
                     NumText(s.LongestRun),
                     NumText(s.RushTouchdowns)};
           });
  PrimaryBoard(kReceivingLeaders);
  FillGrid(CatchGrid, kReceivingLeaders, 100,
           {{"", 350},
            {"Receiving", 1250},
            {"Tm", 550},
            {"Rec", 550},
            {"Dr", 550},
            {"Yds", 550},
            {"Avg", 550},
            {"25+", 550},
            {"Lg", 550},
            {"TD", 550}},
           [&](long e) -> std::vector<std::string> {
             // The average is per reception: 50 yards on 4 catches show as 12.5.
             const PlayerStatsRecord s = e ? stats(e) : PlayerStatsRecord{};
             return {name(e),
                     team(e),
                     NumText(s.Receptions),
                     NumText(s.Drops),
                     NumText(s.ReceivingYards),
                     FormatMask(Ratio(s.ReceivingYards, s.Receptions), "#0.0"),
                     NumText(s.Receptions25Plus),
                     NumText(s.LongestReception),
                     NumText(s.ReceivingTouchdowns)};
           });
  PrimaryBoard(kPassingLeaders);
  FillGrid(PassGrid, kPassingLeaders, 50,
           // Grid columns count from 0: the yards (6) and the rating (13) are the wide ones, long
           // gain, interceptions and touchdowns (8, 9, 11) the narrow ones, so all fit the grid.
           {{"", 350},
            {"Passing", 1050},
            {"Tm", 475},
            {"Att", 475},
            {"Cmp", 475},
            {"Pct", 475},
            {"Yds", 550},
            {"Y/C", 475},
            {"Lg", 350},
            {"Int", 350},
            {"Int%", 475},
            {"TD", 350},
            {"TD%", 475},
            {"Rate", 550}},
           [&](long e) -> std::vector<std::string> {
             // Percentages are of attempts, yards are per completion: 18 of 30 for 240 yards gives
             // 60.0 and 13.3. The rating comes from the store by entry number, so an empty row
             // gets a plain 0.0 without asking for it.
             const PlayerStatsRecord s = e ? stats(e) : PlayerStatsRecord{};
             return {name(e),
                     team(e),
                     NumText(s.PassAttempts),
                     NumText(s.PassCompletions),
                     FormatMask(100 * Ratio(s.PassCompletions, s.PassAttempts), "##0.0"),
                     NumText(s.PassingYards),
                     FormatMask(Ratio(s.PassingYards, s.PassCompletions), "#0.0"),
                     NumText(s.LongestPass),
                     NumText(s.InterceptionsThrown),
                     FormatMask(100 * Ratio(s.InterceptionsThrown, s.PassAttempts), "##0.0"),
                     NumText(s.PassingTouchdowns),
                     FormatMask(100 * Ratio(s.PassingTouchdowns, s.PassAttempts), "##0.0"),
                     FormatMask(e ? LeaderPassRating(e) : 0.0, "##0.0")};
           });
  Label3.SetCaption(std::string(LeaderCategoryTitle(kPassingLeaders)));
  Label4.SetCaption(LeaderColumnHeading(kPassingLeaders));
}

// Takes the options straight from the controls, so numbers typed but not yet stored count, and
// they are not limited to a byte here.
std::vector<std::string> LEADERFORM::ViewCommandRoutine() {
  LeaderReportChoice choice;
  for (int c = 1; c <= kLeaderCategories; ++c) {
    choice.on[c] = CategoryCheck(c).Value() == 1;
    choice.primary_lines[c] = Val(MAXTEXT(c).Text());
    choice.board_length[c] = Val(OPTIONText(c).Text());
  }
  std::vector<int> skipped;
  std::vector<std::string> lines = LeadersReport(choice, &skipped);
  // One message appears for each category the report skipped; the lines of the others are still
  // returned.
  for (std::size_t i = 0; i < skipped.size(); ++i)
    Message(std::string(kNoLinesMessage), std::string(kNoLinesTitle));
  return lines;
}

// Repeated clicks pile their reports up in the file one after another, until the grids are next
// rebuilt.
void LEADERFORM::VIEWCommand_Click() {
  SavePreferences();
  {
    BusyPointer busy;
    // The report goes after what the file holds already.
    std::vector<std::string> lines = ReadReportFile();
    const std::vector<std::string> report = ViewCommandRoutine();
    lines.insert(lines.end(), report.begin(), report.end());
    WriteReportFile(lines);
  }
  // Set before the viewer is opened, as is the file, so both are ready for it.
  zentor::State().play.ReportKind = LeadersReportKind;
  ShowStatReport();
}

// Copies one number to all twelve primary boxes. Passing it through Val tidies the text, so "7.9"
// arrives as 7. It only reaches the preferences with the next StoreOptions.
void LEADERFORM::Command1_Click() {
  for (int c = 1; c <= kLeaderCategories; ++c) MAXTEXT(c).SetText(NumText(Val(PRIMARYText.Text())));
}

void LEADERFORM::Command3_Click() {
  for (int c = 1; c <= kLeaderCategories; ++c) OPTIONText(c).SetText(NumText(Val(SECONDARYTEXT.Text())));
}

// StoreOptions saves the number boxes along with the checks, so pending edits in them are stored
// too.
void LEADERFORM::Command4_Click() {
  for (int c = 1; c <= kLeaderCategories; ++c) CategoryCheck(c).SetValue(1);
  StoreOptions();
}

void LEADERFORM::Command5_Click() {
  for (int c = 1; c <= kLeaderCategories; ++c) CategoryCheck(c).SetValue(0);
  StoreOptions();
}

// Storing comes first; otherwise reloading the preferences would discard what was just typed.
// Showing them again then makes visible any number that was limited on the way.
void LEADERFORM::Command6_Click() {
  StoreOptions();
  LoadPreferences();
  ShowOptions();
  LoadLeaders();
  DisplayLeaders();
}

void LEADERFORM::Command2_Click() {
  ClearLeaders();
  StoreOptions();
  Hide();
}

// The title bar's close box does the same clean-up as Exit. Other ways of unloading are passed
// over, and cancel is left untouched so that the form does close.
void LEADERFORM::Form_QueryUnload(bool& cancel, int unloadMode) {
  (void)cancel;
  if (unloadMode == kUnloadFromCloseBox) {
    ClearLeaders();
    StoreOptions();
  }
}

void LEADERFORM::ConferenceList_Click() {
  if (filling_) return;
  auto& st = zentor::State();
  const int choice = ConferenceList.ListIndex();
  if (choice < 0) return;
  st.settings.PrefsRec.LeadersConferenceChoice = static_cast<Byte>(choice);
  SavePreferences();
  // All flags from 0 to 18 are reset, so marks from an earlier choice do not carry over to the new
  // one.
  for (long d = 0; d <= 18; ++d) st.rep.DivisionIncluded[d] = 0;
}

// Keeps the choice in two places: the preferences hold the list position from 0, the current
// selection holds the set from 1. Real-life statistics are thus stored as 0 and selected as 1, the
// computer season as 1 and 2.
void LEADERFORM::LeaderZlist_Click() {
  if (filling_) return;
  auto& st = zentor::State();
  const int choice = LeaderZlist.ListIndex();
  if (choice < 0) return;
  st.settings.PrefsRec.LeadersStatSetChoice = static_cast<Byte>(choice);
  SavePreferences();
  st.sel.StatSet = choice + 1;
}

}  // namespace zentor
