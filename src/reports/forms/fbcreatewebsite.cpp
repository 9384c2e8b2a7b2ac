/*
 * Lets the user pick the contents of the league's web site and hands the choice to BuildWebSite.
 * Form_Load fills the two combo boxes from lists the report code supplies, and the build handler
 * copies the state of the controls into one WebSiteChoice, so the form itself knows nothing about
 * the pages. Both buttons end by hiding the form.
 */
#include "reports/forms/fbcreatewebsite.h"

#include <string>

#include "league/forms/main_menu.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/web_site.h"

namespace zentor {

using namespace platform;

// The base class receives the rows first, because the header's control references look the
// controls up by these names right after it is constructed. A renamed row needs the same new name
// in the header.
FBCREATEWEBSITE::FBCREATEWEBSITE()
    : Form(row::Window("FBCREATEWEBSITE", "Create League Website", 5520, 3960),
           {
               row::Frame("ReportsFrame", {120, 120, 2640, 1380}, "Reports To Include"),
               row::CheckBox("CompareCheck", {150, 300, 2400, 285}, "Team Compare Charts").In("ReportsFrame"),
               row::CheckBox("LeadersCheck", {150, 630, 2400, 285}, "League Leaders").In("ReportsFrame"),
               row::CheckBox("TeamPagesCheck", {150, 960, 2400, 285}, "Team Pages").In("ReportsFrame"),
               row::Label("Label1", {2880, 180, 2520, 255}, "Boxscores"),
               row::ComboBox("BoxScoreCombo", {2880, 450, 2520, 315}).Style(2),
               row::Label("Label2", {2880, 900, 2520, 255}, "Schedule"),
               row::ComboBox("ScheduleCombo", {2880, 1170, 2520, 315}).Style(2),
               row::Label("Label3", {120, 1680, 5280, 480},
                          "Note: Standings are included on the league home page."),
               row::CommandButton("BuildCommand", {120, 2340, 2580, 450}, "&Build Website")
                   .Default()
                   .On(kClick),
               row::CommandButton("CancelCommand", {2820, 2340, 2580, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  BuildCommand.On(kClick, [this] { BuildCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void FBCREATEWEBSITE::Form_Load() {
  SetIcon(MainMenuIcon());
  // Emptied first so that loading the form again does not list the entries twice.
  BoxScoreCombo.Clear();
  for (const std::string& entry : BoxScoreChoices()) BoxScoreCombo.AddItem(entry);
  BoxScoreCombo.SetListIndex(0);
  ScheduleCombo.Clear();
  for (const std::string& entry : ScheduleChoices()) ScheduleCombo.AddItem(entry);
  ScheduleCombo.SetListIndex(0);
}

void FBCREATEWEBSITE::BuildCommand_Click() {
  WebSiteChoice choice;
  choice.compare = CompareCheck.Value() == 1;
  choice.leaders = LeadersCheck.Value() == 1;
  choice.team_pages = TeamPagesCheck.Value() == 1;
  // The position in the list is the value passed on, so the order of BoxScoreChoices matters. With
  // nothing selected the index is negative and counts as entry 0.
  choice.box_scores = std::max(0, BoxScoreCombo.ListIndex());
  choice.schedule = std::max(0, ScheduleCombo.ListIndex());
  {
    // The inner block ends the busy pointer's life before the message waits for the user.
    BusyPointer busy;
    BuildWebSite(choice);
  }
  Message(std::string(kWebSiteDoneMessage), std::string(kWebSiteDoneMessage));
  Hide();
}

void FBCREATEWEBSITE::CancelCommand_Click() {
  Hide();
}

}  // namespace zentor
