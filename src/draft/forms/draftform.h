// DRAFTFORM: the career tools' own draft after a season roll-over, with one order of teams for
// every round, its own general-manager marks, settings file and list of picks.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Its controls are reference members, so a handler can write SORTLIST or GMLIST without looking
// the control up again. The platform::Form base is constructed first, then these members in the
// order they are declared, then the constructor's body, which can therefore use them from its
// first line. A class with reference members cannot be assigned, so the window is used in place:
// InstallDraftWindows reaches it through TheForm<DRAFTFORM>() and shows it modally.
class DRAFTFORM : public platform::Form {
 public:
  DRAFTFORM();

  // The string given to Ctl is the name the control is found by, and the template argument is the
  // type it is used as. The compiler does not compare the string with the member name, so a rename
  // must keep the string equal to the name the control was set up with.
  platform::CommandButton& VIEWagent{Ctl<platform::CommandButton>("VIEWagent")};
  platform::CommandButton& Command6{Ctl<platform::CommandButton>("Command6")};
  platform::CheckBox& Check5{Ctl<platform::CheckBox>("Check5")};
  platform::CommandButton& VIEWDRAFT{Ctl<platform::CommandButton>("VIEWDRAFT")};
  platform::CheckBox& SHOWALLCHECK{Ctl<platform::CheckBox>("SHOWALLCHECK")};
  platform::TextBox& PLAYERMAXTEXT{Ctl<platform::TextBox>("PLAYERMAXTEXT")};
  platform::CommandButton& Command4{Ctl<platform::CommandButton>("Command4")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CheckBox& LOOPDRAFTCHECK{Ctl<platform::CheckBox>("LOOPDRAFTCHECK")};
  platform::ScrollBar& ROUNDSCROLL{Ctl<platform::ScrollBar>("ROUNDSCROLL")};
  platform::Label& ROUNDLABEL{Ctl<platform::Label>("ROUNDLABEL")};
  platform::CommandButton& Command5{Ctl<platform::CommandButton>("Command5")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::ListBox& GMLIST{Ctl<platform::ListBox>("GMLIST")};
  platform::CheckBox& Check2{Ctl<platform::CheckBox>("Check2")};
  platform::CommandButton& RESETCommand{Ctl<platform::CommandButton>("RESETCommand")};
  platform::ComboBox& DRAFTORDERCOMBO{Ctl<platform::ComboBox>("DRAFTORDERCOMBO")};
  platform::ListBox& draftorderlist{Ctl<platform::ListBox>("draftorderlist")};
  platform::CommandButton& RANDOMCommand{Ctl<platform::CommandButton>("RANDOMCommand")};
  platform::CheckBox& Check3{Ctl<platform::CheckBox>("Check3")};
  platform::CheckBox& Check1{Ctl<platform::CheckBox>("Check1")};
  platform::Label& CURRENTPICKLABEL{Ctl<platform::Label>("CURRENTPICKLABEL")};
  platform::Label& CURRENTTEAMLABEL{Ctl<platform::Label>("CURRENTTEAMLABEL")};
  platform::Label& PICKLABEL{Ctl<platform::Label>("PICKLABEL")};
  platform::CommandButton& SUGGESTCommand{Ctl<platform::CommandButton>("SUGGESTCommand")};
  platform::ComboBox& SORTLIST{Ctl<platform::ComboBox>("SORTLIST")};
  platform::TextBox& SEARCHTEXT{Ctl<platform::TextBox>("SEARCHTEXT")};
  platform::ListBox& PLAYERLIST{Ctl<platform::ListBox>("PLAYERLIST")};
  platform::CommandButton& DRAFTCommand{Ctl<platform::CommandButton>("DRAFTCommand")};
  platform::ComboBox& DRAFTOPTIONLIST{Ctl<platform::ComboBox>("DRAFTOPTIONLIST")};
  platform::ComboBox& teamlist{Ctl<platform::ComboBox>("teamlist")};
  platform::Label& ACTIVELABEL{Ctl<platform::Label>("ACTIVELABEL")};
  platform::Label& AVAILABLELABEL{Ctl<platform::Label>("AVAILABLELABEL")};
  platform::Label& STATLABEL{Ctl<platform::Label>("STATLABEL")};

  void ShowDraftOrder();
  void ShowGMlist();
  void UpdateDraftLog();
  void exitdraftform();
  void SortAgents();
  // The agent of the highlighted list line, 0 none.
  long HighlightedAgent() const;

  void VIEWagent_Click();
  void Command6_Click();
  void VIEWDRAFT_Click();
  void Command4_Click();
  void Command2_Click();
  void LOOPDRAFTCHECK_Click();
  void ROUNDSCROLL_Change();
  void Command5_Click();
  void Command1_Click();
  void GMLIST_DblClick();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void RESETCommand_Click();
  void draftorderlist_DblClick();
  void RANDOMCommand_Click();
  void SUGGESTCommand_Click();
  void SORTLIST_Click();
  void SEARCHTEXT_Change();
  void PLAYERLIST_DblClick();
  void DRAFTCommand_Click();
  void DRAFTOPTIONLIST_Click();
  void teamlist_Click();

 protected:
  // Form calls this through its virtual function. The _Click, _Change and _DblClick methods above
  // override nothing and have to be tied to their control's event in code.
  void Form_Activate() override;
  // cancel is a reference, so a value written here reaches the caller, while unloadMode is a plain
  // copy.
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  void Draft();
  // Belongs to the form object, so it keeps its value from one event to the next.
  bool filling_ = false;
  // Empty until filled. Vector positions start at 0, so an index has to be checked against size()
  // before it is used here.
  std::vector<long> lineAgents_;
};

}  // namespace zentor
