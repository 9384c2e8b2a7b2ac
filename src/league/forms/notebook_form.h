// The league notebook: a page of notes for the league and one for each team.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

class FBLEAGUENOTEBOOK : public platform::Form {
 public:
  FBLEAGUENOTEBOOK();

  void TeamList_Click();
  void OkCommand_Click();
  // Shows a page: 0 the league's, otherwise the team's.
  void ShowPage(long page);
  // Opens the notebook modally at a team's page.
  void OpenAt(long team);
  long Page() const { return page_; }

  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SavePage(bool even_empty);
  long page_ = 0;
  long startPage_ = 0;
  std::vector<long> teams_;  // team number of each list position; 0 the league
  bool filling_ = false;
};

// Makes the roster screen's notebook link open this notebook at the team's page.
void InstallNotebookLink();

}  // namespace zentor
