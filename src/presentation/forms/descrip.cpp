/*
 * Builds the phrase editor's window and ties its controls to one shared phrase table. Activation
 * loads the phrases, fills the list and picks group 1. From then on current_ decides which row the
 * boxes show and which row typing overwrites, so it is set before DISPLAYpbp runs. The list and
 * the search box are two ways to change it. There is no separate edit buffer, which is why Cancel
 * has to load the table again instead of just closing.
 */
#include "presentation/forms/descrip.h"

#include <cctype>
#include <string>
#include <vector>

#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/messages.h"
#include "presentation/play_phrases.h"

namespace zentor {
namespace {

using namespace platform;

constexpr char kTitle[] = "Play By Play Descriptions";
constexpr int kGroups = 200;
constexpr int kVariants = 20;

// Box i of the two columns: boxes 1..10 on the left, 11..20 on the right, each run of boxes
// under the caption that tells how often it is used.
constexpr int kBoxLeft[2] = {150, 3870};
constexpr int kBoxWidth = 3570;
constexpr int kBoxHeight = 315;
constexpr int kCaptionHeight = 255;
constexpr int kStep = 345;

struct UsageRun {
  int first, last;
  const char* caption;
};
constexpr UsageRun kUsage[] = {
    {1, 1, "30% Usage"},
    {2, 5, "10% Usage Each"},
    {6, 10, "4% Usage Each"},
    {11, 15, "Less Than 2% Usage Each"},
    {16, 20, "Less than 1% Usage Each"},
};

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      row::Label("LocationLabel", {120, 120, 11160, 285}),
      row::Label("SearchLabel", {120, 525, 900, 285}, "Search:"),
      row::TextBox("SEARCHText", {1020, 495, 2460, 315}).MaxLength(30).On(kChange),
      row::ListBox("PBPlist", {120, 930, 3360, 4440}).On(kClick),
      row::Frame("PBPframe", {3600, 450, 7680, 4920}),
  };
  int usage = 0;
  for (const UsageRun& run : kUsage) {
    const int column = run.first <= 10 ? 0 : 1;
    // The captions of the left column follow one another; the right column starts at the top.
    int top = 330;
    // Adds up the heights of the earlier runs in the same column. Boxes 6 to 10 get 330 + (315 +
    // 345) + (315 + 4 * 345) = 2685; the run 11 to 15 skips the left column's runs and starts at
    // 330.
    for (const UsageRun& before : kUsage) {
      if (&before == &run) break;
      if ((before.first <= 10 ? 0 : 1) != column) continue;
      top += kCaptionHeight + 60 + (before.last - before.first + 1) * kStep;
    }
    rows.push_back(
        row::Label("UsageLabel", ++usage, {kBoxLeft[column], top, kBoxWidth, kCaptionHeight}, run.caption)
            .In("PBPframe")
            .Font(8, true));
    for (int i = run.first; i <= run.last; ++i) {
      const int boxTop = top + kCaptionHeight + 30 + (i - run.first) * kStep;
      rows.push_back(row::TextBox("PBPtext", i, {kBoxLeft[column], boxTop, kBoxWidth, kBoxHeight})
                         .In("PBPframe")
                         .MaxLength(30)
                         .On(kChange));
    }
  }
  rows.push_back(row::CommandButton("SAVECommand", {7800, 5520, 1620, 420}, "&Save").Default().On(kClick));
  rows.push_back(row::CommandButton("CANCELCommand", {9660, 5520, 1620, 420}, "&Cancel").Cancel().On(kClick));
  return rows;
}

// Removes spaces only, so text made of nothing but spaces becomes empty. Applied both when filling
// the boxes and when storing from them.
std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // casts.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  }
  return true;
}

}  // namespace

DESCRIP::DESCRIP() : Form(row::Window("DESCRIP", kTitle, 11400, 6090), Layout()) {
  PBPlist.On(kClick, [this] { PBPlist_Click(); });
  PBPtext.On(kChange, [this](int index) { PBPtext_Change(index); });
  SEARCHText.On(kChange, [this] { SEARCHText_Change(); });
  SAVECommand.On(kClick, [this] { SAVECommand_Click(); });
  CANCELCommand.On(kClick, [this] { CANCELCommand_Click(); });
}

void DESCRIP::Form_Activate() {
  LocationLabel.SetCaption("FBPBP file location: " + zentor::State().sel.ProgramFolder);
  LoadPlayPhrases();
  LoadPlayByPlayText();
  ShowFileProblems();
  const auto& defaults = zentor::State().tables.PbpDescriptions;
  PBPlist.Clear();
  // List rows count from 0 and groups from 1, so group g sits in row g - 1.
  for (long g = 1; g <= kGroups; ++g) PBPlist.AddItem(NumText(g) + " " + defaults[g].str());
  current_ = 1;
  PBPlist.SetListIndex(0);
  DISPLAYpbp();
}

void DESCRIP::DISPLAYpbp() {
  const auto& table = zentor::State().tables.PlayByPlayText;
  PBPframe.SetCaption("'" + table(current_, 1).str() + "'");
  for (int v = 1; v <= kVariants; ++v) PBPtext[v].SetText(TrimmedRight(table(current_, v).str()));
}

void DESCRIP::PBPlist_Click() {
  const int index = PBPlist.ListIndex();
  // A list without a selection gives a negative index; the group on show then stays.
  if (index < 0 || index >= kGroups) return;
  current_ = index + 1;
  DISPLAYpbp();
}

void DESCRIP::PBPtext_Change(int index) {
  if (index < 1 || index > kVariants) return;
  zentor::State().tables.PlayByPlayText(current_, index) = TrimmedRight(PBPtext[index].Text());
}

void DESCRIP::SEARCHText_Change() {
  const std::string typed = SEARCHText.Text();
  // An empty prefix matches every phrase and would throw the user back to group 1.
  if (typed.empty()) return;
  const auto& defaults = zentor::State().tables.PbpDescriptions;
  for (long g = 1; g <= kGroups; ++g) {
    // Compares with the phrase itself, not the list row, which begins with the group number. The
    // lowest matching group wins, and without a match the selection stays.
    if (!StartsWithIgnoringCase(defaults[g].str(), typed)) continue;
    current_ = g;
    PBPlist.SetListIndex(static_cast<int>(g - 1));
    DISPLAYpbp();
    return;
  }
}

void DESCRIP::SAVECommand_Click() {
  SavePlayByPlayText();
  ShowFileProblems();
  Hide();
}

void DESCRIP::CANCELCommand_Click() {
  // Replaces the edits made in every group, not just the one on show.
  LoadPlayByPlayText();
  ShowFileProblems();
  Hide();
}

void DESCRIP::ShowFileProblems() {
  for (const std::string& problem : TakeFileProblems()) Message(problem, kTitle);
}

}  // namespace zentor
