// The league-folder screens of the main menu: choose the active league, create a blank league,
// install a season, back a league up and model a new league.
#pragma once

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace zentor {

// Shows the picked folder in a label and makes it the active league on saving. Cancel only hides
// the form, so a pick has no effect until it is saved.
class SETUPFORM : public platform::Form {
 public:
  SETUPFORM();
  void Drive1_Change();
  void Dir1_Change();
  void SAVECommand_Click();
  void CANCELCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::Label& SEASONDIRLABEL{Ctl<platform::Label>("SEASONDIRLABEL")};
  platform::CommandButton& SAVECommand{Ctl<platform::CommandButton>("SAVECommand")};
  platform::CommandButton& CANCELCommand{Ctl<platform::CommandButton>("CANCELCommand")};

 protected:
  void Form_Activate() override;

 private:
  // True only while Form_Activate positions the lists, which keeps Drive1_Change from treating
  // that as the user's choice.
  bool opening_ = false;
};

// Here the text box decides where the league goes. The lists only help to fill it, so a folder
// that does not exist yet can be typed.
class BLANKLEAGUE : public platform::Form {
 public:
  BLANKLEAGUE();
  void Drive1_Change();
  void Dir1_Change();
  void CreateCommand_Click();
  void CancelCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::TextBox& Text1{Ctl<platform::TextBox>("Text1")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::CommandButton& CreateCommand{Ctl<platform::CommandButton>("CreateCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  // Guards both list handlers, so the opening text with its trailing separator is not written by
  // Dir1_Change.
  bool opening_ = false;
};

// Takes its source from the folder list and its destination from INSTALLTEXT. It unloads where the
// other forms in this header hide, both after success and on Cancel.
class INSTALLSEASONForm : public platform::Form {
 public:
  INSTALLSEASONForm();
  void Drive1_Change();
  void Dir1_Change();
  void BeginCommand_Click();
  void CancelCommand_Click();

  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  // Never shown to the user: it covers the same area as Dir1 and serves to count the files in the
  // source folder.
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::TextBox& INSTALLTEXT{Ctl<platform::TextBox>("INSTALLTEXT")};
  platform::Label& WarningLabel{Ctl<platform::Label>("WarningLabel")};
  platform::CommandButton& BeginCommand{Ctl<platform::CommandButton>("BeginCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Raised in Form_Load, the one place where this form positions its own lists.
  bool opening_ = false;
};

// Copies the active league to the folder selected in Dir1. There is no text box, so the target
// must be a folder that the list can show.
class BACKUPLEAGUEFORM : public platform::Form {
 public:
  BACKUPLEAGUEFORM();
  void Drive1_Change();
  void BeginCommand_Click();
  void CancelCommand_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  // Blank except while BackupLeague is running.
  platform::Label& PLEASEWAIT{Ctl<platform::Label>("PLEASEWAIT")};
  platform::CommandButton& BeginCommand{Ctl<platform::CommandButton>("BeginCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool opening_ = false;
};

// Combines an original league with new data from a second folder into a third one. The paths used
// are those in the text boxes; a list only overwrites its own box when a folder is picked.
class FBMODEL : public platform::Form {
 public:
  FBMODEL();
  // `box` runs from 1 to 3 and selects a whole column of controls: drive list, folder list and
  // text box.
  void Drive_Change(int box);
  void Dir_Change(int box);
  void BeginCommand_Click();
  void CancelCommand_Click();

  platform::Frame& Frame1{Ctl<platform::Frame>("Frame1")};
  platform::Frame& Frame2{Ctl<platform::Frame>("Frame2")};
  platform::Frame& Frame3{Ctl<platform::Frame>("Frame3")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DriveList& Drive2{Ctl<platform::DriveList>("Drive2")};
  platform::DriveList& Drive3{Ctl<platform::DriveList>("Drive3")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::DirList& Dir2{Ctl<platform::DirList>("Dir2")};
  platform::DirList& Dir3{Ctl<platform::DirList>("Dir3")};
  platform::TextBox& OldText{Ctl<platform::TextBox>("OldText")};
  platform::TextBox& SourceText{Ctl<platform::TextBox>("SourceText")};
  platform::TextBox& NewText{Ctl<platform::TextBox>("NewText")};
  platform::CommandButton& BeginCommand{Ctl<platform::CommandButton>("BeginCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // These three lookups turn a box number into its control, so that one pair of handlers can serve
  // all the columns. A control added to the columns needs a lookup of the same kind.
  platform::DriveList& DriveOfBox(int box);
  platform::DirList& DirOfBox(int box);
  platform::TextBox& TextOfBox(int box);
  // Raised in both Form_Load and Form_Activate, which position different boxes; while it is set,
  // neither handler acts.
  bool opening_ = false;
};

}  // namespace zentor
