// The computer-coach program screens: PROGRAMOFFENSE and PROGRAMDEFENSE edit the offensive and
// defensive program of the team in slot `TeamSlot`. Every change goes at once into the team's
// coach record in memory; the screens write no file (the roster screen saves the team).
#pragma once

#include <string>
#include <vector>

#include "model/team_records.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// What the two screens share: the import list, the situation and time/score lists, the play
// bars, the global buttons and the default and Ok buttons. Each screen supplies its own tables
// of the coach record and its own breakdown.
class CoachProgramForm : public platform::Form {
 public:
  platform::ComboBox& TeamList{Ctl<platform::ComboBox>("TeamList")};
  platform::ControlArray<platform::CommandButton>& MinusCommand{Arr<platform::CommandButton>("MinusCommand")};
  platform::ControlArray<platform::CommandButton>& PlusCommand{Arr<platform::CommandButton>("PlusCommand")};
  platform::ListBox& DOWNLIST{Ctl<platform::ListBox>("DOWNLIST")};
  platform::ListBox& TOGOLIST{Ctl<platform::ListBox>("TOGOLIST")};
  platform::ListBox& YARDLINELIST{Ctl<platform::ListBox>("YARDLINELIST")};
  platform::ListBox& TIMELIST{Ctl<platform::ListBox>("TIMELIST")};
  platform::ListBox& SCORELIST{Ctl<platform::ListBox>("SCORELIST")};
  platform::ListBox& PLATOONADJUST{Ctl<platform::ListBox>("PLATOONADJUST")};
  platform::ListBox& RUNADJUST{Ctl<platform::ListBox>("RUNADJUST")};
  platform::ControlArray<platform::ScrollBar>& OPTIONSCROLL{Arr<platform::ScrollBar>("OPTIONSCROLL")};
  platform::ControlArray<platform::Label>& OPTIONLABEL{Arr<platform::Label>("OPTIONLABEL")};
  platform::ListBox& PLATOONLIST{Ctl<platform::ListBox>("PLATOONLIST")};
  platform::ControlArray<platform::ScrollBar>& PLAYSCROLL{Arr<platform::ScrollBar>("PLAYSCROLL")};
  platform::ControlArray<platform::Label>& PCTLABEL{Arr<platform::Label>("PCTLABEL")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};

  void LoadSituationScrolls();
  // The team number of each row of the import list.
  const std::vector<long>& ImportTeams() const { return teams_; }

 protected:
  // How one screen's tables differ: the word of its import question, the situation entry that
  // holds the platoon and its last code, and the last platoon-switch row.
  struct Side {
    const char* word;
    long platoon_entry;
    long last_platoon;
    int last_switch;
  };
  CoachProgramForm(platform::FormDef window, std::vector<platform::ControlDef> layout, Side side);

  CoachRecord& Coach();
  // Entry e of the situation on show, and entry k of the time/score cell on show.
  virtual Byte& Entry(long e) = 0;
  virtual Byte& ScoreTime(long k) = 0;
  virtual void ShowBreakdown() = 0;
  virtual void ShowShares() = 0;
  virtual void CopyProgram(const CoachRecord& from, CoachRecord& into) = 0;

  // Activation after the screen's own rows: the import list, the situation lists filled and
  // the first situation selected, then the breakdown.
  void ActivateLists(const std::vector<std::string>& zones, const std::vector<std::string>& scores,
                     const std::vector<std::string>& switches, const std::vector<std::string>& adjustments,
                     const std::vector<std::string>& platoons);
  // The platoon entry of the situation on show, a code beyond the list reset to 0.
  long PlatoonShown();

  void DOWNLIST_Click();
  void TOGOLIST_Click();
  void YARDLINELIST_Click();
  void TIMELIST_Click();
  void SCORELIST_Click();
  void PLATOONADJUST_Click();
  void RUNADJUST_Click();
  void PLATOONLIST_Click();
  void PLAYSCROLL_Change(int k);
  void TeamList_Click();
  void Command1_Click();

  long down_ = 0, togo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  std::vector<long> teams_;
  bool filling_ = false;

 private:
  Side side_;
};

class PROGRAMOFFENSE : public CoachProgramForm {
 public:
  PROGRAMOFFENSE();

  platform::Label& RUNLABEL{Ctl<platform::Label>("RUNLABEL")};
  platform::Label& PASSLABEL{Ctl<platform::Label>("PASSLABEL")};

  void ShowOffenseBreakdown();

 protected:
  void Form_Activate() override;

 private:
  Byte& Entry(long e) override;
  Byte& ScoreTime(long k) override;
  void ShowBreakdown() override { ShowOffenseBreakdown(); }
  void ShowShares() override;
  void CopyProgram(const CoachRecord& from, CoachRecord& into) override;
  void OPTIONSCROLL_Change(int i);
  void MinusCommand_Click(int i);
  void PlusCommand_Click(int i);
  void Command2_Click();
};

class PROGRAMDEFENSE : public CoachProgramForm {
 public:
  PROGRAMDEFENSE();

  void ShowDefenseBreakdown();

 protected:
  void Form_Activate() override;

 private:
  Byte& Entry(long e) override;
  Byte& ScoreTime(long k) override;
  Byte& Option(long bar);
  void ShowBreakdown() override { ShowDefenseBreakdown(); }
  void ShowShares() override;
  void CopyProgram(const CoachRecord& from, CoachRecord& into) override;
  void OPTIONSCROLL_Change(int i);
  void MinusCommand_Click(int i);
  void PlusCommand_Click(int i);
  void Command2_Click();
};

}  // namespace zentor
