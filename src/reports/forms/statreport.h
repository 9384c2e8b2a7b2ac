// The report viewer: every report of the program reaches the user here. A producer writes the
// report file (WriteReportFile), sets ReportKind and calls ShowStatReport; the viewer reads the
// file on every activation, shows a screen of lines at a time with the headings emphasised by
// report kind, and prints, saves as text or as a web page and mails the report.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

// Shows the viewer on the report file: modally, or beside the game screen (modeless).
void ShowStatReport(bool modeless = false);

class STATREPORT : public platform::Form {
 public:
  STATREPORT();

  // Draws the screen that starts at the top line.
  void ShowReport();
  // Places the scroll bar for the window's size.
  void SETSIZE();
  void PrintReport();
  void SaveReportText();
  void HtmlStatReport();
  void MailReportToMembers();
  // Closes the viewer for good: header and footer cleared, the report file deleted.
  void EXITREPORT();

  void PRINTMENU_Click();
  void DISKMENU_Click();
  void HTMLMENU_Click();
  void EMAILMENU_Click();
  void HEADERMENU_Click();
  void EXITREPORT_Click();
  void PrintCommand_Click();
  void DiskCommand_Click();
  void BackgroundCommand_Click();
  void BackgroundCommand_MouseDown(int button);
  void LineLabel_Click(int index);
  void VScroll1_Change();

  // The report as read at activation, and the line shown first.
  long LineCount() const { return static_cast<long>(lines_.size()); }
  long TopLine() const { return top_; }

  platform::MenuItem& FILEMENU{Ctl<platform::MenuItem>("FILEMENU")};
  platform::CommandButton& BackgroundCommand{Ctl<platform::CommandButton>("BackgroundCommand")};
  platform::ControlArray<platform::Label>& LineLabel{Arr<platform::Label>("LineLabel")};
  platform::CommandButton& PrintCommand{Ctl<platform::CommandButton>("PrintCommand")};
  platform::CommandButton& DiskCommand{Ctl<platform::CommandButton>("DiskCommand")};
  platform::ScrollBar& VScroll1{Ctl<platform::ScrollBar>("VScroll1")};

 protected:
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyPress(int& key) override;
  void Form_MouseDown(int button, int shift, int x, int y) override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;

 private:
  // Hides the viewer; over a game the game screen is drawn again.
  void CommonClose();
  void ClearPlaces();
  // The save dialog and the file-exists question; writes `lines` or nothing.
  void SaveAs(const std::string& extension, bool web_page);

  std::vector<std::string> lines_;
  long top_ = 1;
  bool drawing_ = false;
};

}  // namespace zentor
