// Player search: the league's players by the beginning of their name and position codes; a
// double click opens the player's card.
#pragma once

#include <vector>

#include "career/player_search.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Each control member is a reference found by name, and the name must be one that Layout creates
// in searchform.cpp.
class searchform : public platform::Form {
 public:
  searchform();

  void SEARCHCommand_Click();
  void Command2_Click();
  void Command1_Click();
  void List1_DblClick();

  // Refers to the live result, so the next search changes what the caller sees.
  const std::vector<PlayerMatch>& Matches() const { return matches_; }

  platform::Frame& FilterFrame{Ctl<platform::Frame>("FilterFrame")};
  platform::TextBox& NAMEText{Ctl<platform::TextBox>("NAMEText")};
  platform::TextBox& OFFText{Ctl<platform::TextBox>("OFFText")};
  platform::TextBox& DEFText{Ctl<platform::TextBox>("DEFText")};
  platform::TextBox& SPECIALText{Ctl<platform::TextBox>("SPECIALText")};
  platform::ListBox& List1{Ctl<platform::ListBox>("List1")};
  platform::Label& FOUNDLabel{Ctl<platform::Label>("FOUNDLabel")};
  platform::CommandButton& SEARCHCommand{Ctl<platform::CommandButton>("SEARCHCommand")};
  // Command2 clears the filter and Command1 hides the form, despite the order their numbers
  // suggest.
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

 protected:
  void Form_Load() override;

 private:
  // Element k belongs to line k of List1; both are replaced by each search.
  std::vector<PlayerMatch> matches_;
};

}  // namespace zentor
