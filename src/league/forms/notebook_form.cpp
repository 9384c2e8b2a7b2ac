/*
 * Edits one page of notes at a time, the league's or a team's, in a single text box. Each
 * activation rebuilds the list, with teams_ giving the page behind each list position, and
 * choosing an entry saves the page in the box before loading the next. page_ names the page the
 * box holds, so the two must change together; OpenAt passes its starting page to the activation
 * through startPage_.
 */
#include "league/forms/notebook_form.h"

#include "league/forms/main_menu.h"
#include "league/notebook.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/forms/roster_links.h"

namespace zentor {

using namespace platform;

FBLEAGUENOTEBOOK::FBLEAGUENOTEBOOK()
    : Form(row::Window("FBLEAGUENOTEBOOK", "League Notebook", 7200, 6120),
           {
               row::ComboBox("TeamList", {120, 120, 4200, 315}).Style(2).On(kClick),
               row::TextBox("Text1", {120, 540, 6960, 4860}).MultiLine(),
               row::CommandButton("OkCommand", {5280, 5550, 1800, 450}, "&Ok").Cancel().On(kClick),
           }) {
  TeamList.On(kClick, [this] { TeamList_Click(); });
  OkCommand.On(kClick, [this] { OkCommand_Click(); });
}

void FBLEAGUENOTEBOOK::Form_Load() {
  page_ = 0;
  SetIcon(MainMenuIcon());
}

void FBLEAGUENOTEBOOK::Form_Activate() {
  Text1.SetText("");
  page_ = 0;
  Text1.SetText(ReadNotebookPage(0));
  filling_ = true;
  TeamList.Clear();
  teams_.assign(1, 0);
  TeamList.AddItem(std::string(kLeagueNotesEntry));
  for (const auto& [team, name] : NotebookTeams()) {
    TeamList.AddItem(name);
    teams_.push_back(team);
  }
  filling_ = false;
  // The roster screen opens the notebook at its team's page.
  int entry = 0;
  for (std::size_t i = 0; i < teams_.size(); ++i) {
    if (teams_[i] == startPage_) entry = static_cast<int>(i);
  }
  startPage_ = 0;
  // Selected with filling_ down, so that the click it raises turns to the page. Page 0 and its
  // text must already be in place, because that turn saves them first.
  TeamList.SetListIndex(entry);
}

void FBLEAGUENOTEBOOK::OpenAt(long team) {
  startPage_ = team;
  ShowModal();
}

void FBLEAGUENOTEBOOK::SavePage(bool even_empty) {
  const std::string text = Text1.Text();
  // Turning a page writes nothing when the box is blank or holds only spaces. OK passes true, so
  // an emptied page is written too.
  if (!even_empty && Trim(text).empty()) return;
  if (!WriteNotebookPage(page_, text)) {
    Message("The notes could not be written to the league folder.", "League Notebook");
  }
}

void FBLEAGUENOTEBOOK::ShowPage(long page) {
  page_ = page;
  Text1.SetText(ReadNotebookPage(page));
}

void FBLEAGUENOTEBOOK::TeamList_Click() {
  if (filling_) return;
  const int index = TeamList.ListIndex();
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  SavePage(false);
  ShowPage(teams_[index]);
}

void FBLEAGUENOTEBOOK::OkCommand_Click() {
  SavePage(true);
  Hide();
}

void InstallNotebookLink() {
  RosterWindows().ShowNotebook = [] { TheForm<FBLEAGUENOTEBOOK>().OpenAt(zentor::State().sel.TeamNumber); };
}

}  // namespace zentor
