/*
 * Two dialogs that hand their answers back through the shared report state instead of a return
 * value. The header dialog fills ReportHeader and ReportFooter, the file question fills
 * DiskChoiceAnswer, and the report viewer reads these after the dialog is hidden. Each button
 * stores its answer before it hides the form, because the caller goes on as soon as the dialog
 * closes.
 */
#include "reports/forms/report_header.h"

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "reports/report_viewer.h"

namespace zentor {

using namespace platform;

FBREPORTHEADER::FBREPORTHEADER()
    : Form(row::Window("FBREPORTHEADER", "Enter Header For This Report", 6360, 2520),
           {
               row::Label("Label1", {240, 180, 5880, 270}, "Report Header"),
               row::TextBox("HeaderText", {240, 450, 5880, 330}),
               row::Label("Label2", {240, 900, 5880, 270}, "Report Footer"),
               row::TextBox("FooterText", {240, 1170, 5880, 330}),
               row::CommandButton("OkCommand", {3480, 1800, 1200, 420}, "&Ok").Default().On(kClick),
               row::CommandButton("CancelCommand", {4920, 1800, 1200, 420}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  OkCommand.On(kClick, [this] { OkCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

// The boxes start empty on each activation, so pressing Ok without typing removes a header and
// footer entered earlier.
void FBREPORTHEADER::Form_Activate() {
  HeaderText.SetText("");
  FooterText.SetText("");
  HeaderText.SetFocus();
}

// A box holding nothing but blanks counts as empty. Otherwise trailing spaces are cut and leading
// ones stay as the user's indent: "  Week 3  " is stored as "  Week 3".
void FBREPORTHEADER::OkCommand_Click() {
  auto& rep = zentor::State().rep;
  rep.ReportHeader = Trim(HeaderText.Text()).empty() ? "" : HeaderText.Text();
  rep.ReportFooter = Trim(FooterText.Text()).empty() ? "" : FooterText.Text();
  while (!rep.ReportHeader.empty() && rep.ReportHeader.back() == ' ') rep.ReportHeader.pop_back();
  while (!rep.ReportFooter.empty() && rep.ReportFooter.back() == ' ') rep.ReportFooter.pop_back();
  Hide();
}

// Cancel does not keep the earlier lines: it clears both, so the report goes out with no header or
// footer.
void FBREPORTHEADER::CancelCommand_Click() {
  auto& rep = zentor::State().rep;
  rep.ReportHeader.clear();
  rep.ReportFooter.clear();
  Hide();
}

DISKCHOICE::DISKCHOICE()
    : Form(row::Window("DISKCHOICE", "File already exits", 6120, 1740),
           {
               row::Label("Label1", {240, 240, 5640, 330}, "Warning , this file already exists!")
                   .Font(10, true),
               row::CommandButton("OverwriteCommand", {240, 900, 1800, 480}, "&Overwrite file").On(kClick),
               row::CommandButton("AddCommand", {2160, 900, 2160, 480}, "&Add to existing file").On(kClick),
               row::CommandButton("CancelCommand", {4440, 900, 1440, 480}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  OverwriteCommand.On(kClick, [this] { OverwriteCommand_Click(); });
  AddCommand.On(kClick, [this] { AddCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void DISKCHOICE::Form_Activate() {
  // Closed any other way than by a button, the answer is Cancel.
  zentor::State().rep.DiskChoiceAnswer = std::string(CancelAnswer);
}

void DISKCHOICE::OverwriteCommand_Click() {
  // The viewer replaces the file for this answer; AddAnswer makes it append instead, and
  // CancelAnswer ends the save before anything is written.
  zentor::State().rep.DiskChoiceAnswer = std::string(OverwriteAnswer);
  Hide();
}

void DISKCHOICE::AddCommand_Click() {
  zentor::State().rep.DiskChoiceAnswer = std::string(AddAnswer);
  Hide();
}

void DISKCHOICE::CancelCommand_Click() {
  zentor::State().rep.DiskChoiceAnswer = std::string(CancelAnswer);
  Hide();
}

}  // namespace zentor
