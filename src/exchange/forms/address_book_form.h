// The league's address book: its members (name, e-mail, internet address, automatic reports,
// the statistician), the league's name, and the user's own screen name and address.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Window over the shared address book record and preferences, which the handlers change directly;
// the form itself keeps only the selection, the list mapping and what Cancel needs to restore.
// BuildMemberList refreshes the list and its mapping, while ShowMember fills the detail boxes from
// the selected entry.
class FBADDRESSBOOK : public platform::Form {
 public:
  FBADDRESSBOOK();

  void MemberList_Click();
  void AddCommand_Click();
  void DeleteCommand_Click();
  void SaveCommand_Click();
  void CancelCommand_Click();
  void NameText_LostFocus();
  void EmailText_LostFocus();
  void AddressText_LostFocus();
  void AutoReportCheck_LostFocus();
  void StatisticianCheck_LostFocus();
  void ScreenNameText_LostFocus();
  void OwnAddressText_Change();

  // The entry shown, 0 for none.
  long SelectedMember() const { return selected_; }

  // These references are bound by name when the form is constructed, so each name and type must
  // match the control in the constructor's table.
  platform::Label& FolderLabel{Ctl<platform::Label>("FolderLabel")};
  platform::TextBox& LeagueNameText{Ctl<platform::TextBox>("LeagueNameText")};
  platform::ListBox& MemberList{Ctl<platform::ListBox>("MemberList")};
  platform::TextBox& NameText{Ctl<platform::TextBox>("NameText")};
  platform::TextBox& EmailText{Ctl<platform::TextBox>("EmailText")};
  platform::TextBox& AddressText{Ctl<platform::TextBox>("AddressText")};
  platform::CheckBox& StatisticianCheck{Ctl<platform::CheckBox>("StatisticianCheck")};
  platform::CheckBox& AutoReportCheck{Ctl<platform::CheckBox>("AutoReportCheck")};
  platform::TextBox& ScreenNameText{Ctl<platform::TextBox>("ScreenNameText")};
  platform::TextBox& OwnAddressText{Ctl<platform::TextBox>("OwnAddressText")};
  platform::CommandButton& AddCommand{Ctl<platform::CommandButton>("AddCommand")};
  platform::CommandButton& DeleteCommand{Ctl<platform::CommandButton>("DeleteCommand")};
  platform::CommandButton& SaveCommand{Ctl<platform::CommandButton>("SaveCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  void BuildMemberList();
  void ShowMember();
  void StoreText(platform::TextBox& box, int field);

  // A record entry, 1..50, or 0 for none; it is not a list position.
  long selected_ = 0;
  std::vector<long> entries_;  // list position → entry
  // Preference texts as they were at activation, put back by Cancel.
  std::string screenNameAtStart_;
  std::string ownAddressAtStart_;
  // True only while ShowMember fills the boxes, so that the handlers can tell this from typing.
  bool showing_ = false;
};

}  // namespace zentor
