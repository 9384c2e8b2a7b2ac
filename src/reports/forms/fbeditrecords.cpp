/*
 * Edits the record book one entry at a time, directly in the league tables held in memory.
 * displayRECORD copies entry entry_ into the boxes, and the box handlers pass changes for that
 * same entry to the Store functions. The flag showing_ separates the two directions, so that
 * filling the boxes is not taken for typing. Only Save and Cancel write the file, Cancel after
 * reading the old book back in.
 */
#include "reports/forms/fbeditrecords.h"

#include <algorithm>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "reports/record_book_editor.h"

namespace zentor {

using namespace platform;

// The value box reports when it loses the focus, the three text boxes on every change. Their
// length limits are 10, 3 and 12 characters.
FBEDITRECORDS::FBEDITRECORDS()
    : Form(row::Window("FBEDITRECORDS", "Edit Records", 5640, 3600),
           {
               row::Frame("RecordFrame", {120, 120, 5400, 2220}),
               row::Label("Label1", {180, 300, 1800, 285}, "Record").In("RecordFrame"),
               row::TextBox("RecordText", {2040, 270, 3180, 345}).In("RecordFrame").On(kLostFocus),
               row::Label("Label2", {180, 780, 1800, 285}, "Record Holder").In("RecordFrame"),
               row::TextBox("HolderText", {2040, 750, 3180, 345}).In("RecordFrame").MaxLength(10).On(kChange),
               row::Label("Label3", {180, 1260, 1800, 285}, "Team Abbrev").In("RecordFrame"),
               row::TextBox("TeamText", {2040, 1230, 3180, 345}).In("RecordFrame").MaxLength(3).On(kChange),
               row::Label("Label4", {180, 1740, 1800, 285}, "Date").In("RecordFrame"),
               row::TextBox("DateText", {2040, 1710, 3180, 345}).In("RecordFrame").MaxLength(12).On(kChange),
               row::CommandButton("PreviousCommand", {120, 2460, 1290, 420}, "&Previous").On(kClick),
               row::CommandButton("NextCommand", {1490, 2460, 1290, 420}, "&Next").On(kClick),
               row::CommandButton("GameCommand", {2860, 2460, 1290, 420}, "&Game").On(kClick),
               row::CommandButton("SeasonCommand", {4230, 2460, 1290, 420}, "&Season").On(kClick),
               row::CommandButton("SaveCommand", {120, 3000, 2640, 420}, "&Save").Default().On(kClick),
               row::CommandButton("CancelCommand", {2880, 3000, 2640, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  RecordText.On(kLostFocus, [this] { RecordText_LostFocus(); });
  HolderText.On(kChange, [this] { HolderText_Change(); });
  TeamText.On(kChange, [this] { TeamText_Change(); });
  DateText.On(kChange, [this] { DateText_Change(); });
  PreviousCommand.On(kClick, [this] { PreviousCommand_Click(); });
  NextCommand.On(kClick, [this] { NextCommand_Click(); });
  GameCommand.On(kClick, [this] { GameCommand_Click(); });
  SeasonCommand.On(kClick, [this] { SeasonCommand_Click(); });
  SaveCommand.On(kClick, [this] { SaveCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// Each activation reads the book again and returns to entry 1, so the editor starts from what the
// file holds.
void FBEDITRECORDS::Form_Activate() {
  SetIcon(MainMenuIcon());
  LoadRecords();
  for (TextBox* box : {&HolderText, &TeamText, &DateText}) {
    box->SetFontName(RecordText.FontName());
    box->SetFontSize(RecordText.FontSize());
    box->SetBackColor(RecordText.BackColor());
    box->SetForeColor(RecordText.ForeColor());
  }
  entry_ = 1;
  displayRECORD();
}

// Needs entry_ to be between 1 and kRecordBookEntries, since it is used as an index unchecked; Go
// keeps it there.
void FBEDITRECORDS::displayRECORD() {
  const RecordBookEntry& r = zentor::State().tables.LeagueRecords[entry_];
  // Setting a text can raise kChange. Without the flag the handlers would store box contents back
  // while the entry is only half shown.
  showing_ = true;
  RecordText.SetText(NumText(r.RecordValue));
  HolderText.SetText(r.RecordHolder.str());
  TeamText.SetText(r.TeamAbbreviation.str());
  DateText.SetText(r.RecordDate.str());
  RecordFrame.SetCaption(RecordEntryLabel(entry_));
  showing_ = false;
}

// All four paging buttons come through here. Out-of-range targets stop at the ends: Previous on
// entry 1 asks for 0 and stays on 1, Next on entry 200 asks for 201 and stays on 200.
void FBEDITRECORDS::Go(long entry) {
  // A value still being typed counts before the page turns.
  RecordText_LostFocus();
  // Changed only after the pending value is stored; the other way round the value would land in
  // the entry being turned to.
  entry_ = std::clamp<long>(entry, 1, kRecordBookEntries);
  displayRECORD();
}

// Also called directly by Go and Save, because a button can be pressed from the keyboard while the
// focus is still in the value box.
void FBEDITRECORDS::RecordText_LostFocus() {
  if (!showing_) StoreRecordValue(entry_, RecordText.Text());
}

// Stored at every keystroke, so these boxes need no extra call before paging or saving.
void FBEDITRECORDS::HolderText_Change() {
  if (!showing_) StoreRecordHolder(entry_, HolderText.Text());
}

void FBEDITRECORDS::TeamText_Change() {
  if (!showing_) StoreRecordTeam(entry_, TeamText.Text());
}

void FBEDITRECORDS::DateText_Change() {
  if (!showing_) StoreRecordDate(entry_, DateText.Text());
}

void FBEDITRECORDS::PreviousCommand_Click() {
  Go(entry_ - 1);
}

void FBEDITRECORDS::NextCommand_Click() {
  Go(entry_ + 1);
}

void FBEDITRECORDS::GameCommand_Click() {
  Go(1);
}

void FBEDITRECORDS::SeasonCommand_Click() {
  // Entry 101 opens the second hundred of the 200 entries, where the season records begin.
  Go(101);
}

void FBEDITRECORDS::SaveCommand_Click() {
  RecordText_LostFocus();
  SaveRecords();
  Hide();
}

void FBEDITRECORDS::CancelCommand_Click() {
  // Loading first replaces the edited entries in memory, so the save that follows writes the
  // file's own book back and not the edits.
  LoadRecords();
  SaveRecords();
  Hide();
}

}  // namespace zentor
