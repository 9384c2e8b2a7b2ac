// The league tools: bulk resets of statistics, rosters and teams over the whole league.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

// Three independent groups of bulk changes, each with its own button. The check boxes are plain
// input: ticking one does nothing until the button of its group is pressed and the question
// answered with Yes.
class FBLEAGUETOOLS : public platform::Form {
 public:
  FBLEAGUETOOLS();

  void StatsCommand_Click();
  void RostersCommand_Click();
  void DraftCommand_Click();
  void CancelCommand_Click();

  platform::Frame& StatsFrame{Ctl<platform::Frame>("StatsFrame")};
  platform::CheckBox& RESETCheck{Ctl<platform::CheckBox>("RESETCheck")};
  platform::CheckBox& RECORDSCheck{Ctl<platform::CheckBox>("RECORDSCheck")};
  platform::Label& WeeksOffLabel1{Ctl<platform::Label>("WeeksOffLabel1")};
  // Number of weeks for WEEKSOFF; "0" or blank leaves that task out, which is why it needs no
  // check box.
  platform::TextBox& WEEKSOFFText{Ctl<platform::TextBox>("WEEKSOFFText")};
  platform::Label& WeeksOffLabel2{Ctl<platform::Label>("WeeksOffLabel2")};
  platform::CommandButton& StatsCommand{Ctl<platform::CommandButton>("StatsCommand")};
  platform::Frame& RostersFrame{Ctl<platform::Frame>("RostersFrame")};
  platform::CheckBox& SALARYCheck{Ctl<platform::CheckBox>("SALARYCheck")};
  platform::CheckBox& ACTIVECheck{Ctl<platform::CheckBox>("ACTIVECheck")};
  platform::CheckBox& USAGECheck{Ctl<platform::CheckBox>("USAGECheck")};
  platform::CheckBox& AUTOFILLCheck{Ctl<platform::CheckBox>("AUTOFILLCheck")};
  platform::CheckBox& DEFAULTCOACHCheck{Ctl<platform::CheckBox>("DEFAULTCOACHCheck")};
  platform::CheckBox& DepthChartsCheck{Ctl<platform::CheckBox>("DepthChartsCheck")};
  platform::CommandButton& RostersCommand{Ctl<platform::CommandButton>("RostersCommand")};
  platform::Frame& DraftFrame{Ctl<platform::Frame>("DraftFrame")};
  platform::CheckBox& RELEASEPLAYERSCheck{Ctl<platform::CheckBox>("RELEASEPLAYERSCheck")};
  platform::CheckBox& EraseTeamsCheck{Ctl<platform::CheckBox>("EraseTeamsCheck")};
  platform::CommandButton& DraftCommand{Ctl<platform::CommandButton>("DraftCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  // Hidden list of the league folder's saved games, filtered by the pattern in its row. It
  // supplies the count for the question about deleting them; the deletion itself is done by
  // DeleteSavedGames.
  platform::FileList& SavedGameList{Ctl<platform::FileList>("SavedGameList")};

 protected:
  void Form_Activate() override;

 private:
  // `task` completes the sentence "Perform the ... on every team", so pass a lower-case phrase
  // such as "roster reset".
  bool Confirm(const std::string& task);
  // Hides the form without unloading it; the next activation clears the old entries.
  void Finish();
};

}  // namespace zentor
