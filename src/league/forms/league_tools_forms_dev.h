// The developer tools' folder choice: before the projection import, the projection year
// advancement or the statistics conversion runs, the developer confirms the folders it works
// on. The folders are kept for the next time.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zentor {

enum class DevTool { kProjectionImport, kProjectionYear, kStatsConversion };

class FBDEVTOOLS : public platform::Form {
 public:
  FBDEVTOOLS();

  // Shows the choice for `tool` modally; true when the tool found its league already advanced.
  bool Run(DevTool tool);

  void RunCommand_Click();
  void CancelCommand_Click();

  platform::Label& ToolLabel{Ctl<platform::Label>("ToolLabel")};
  platform::Label& PoolLabel{Ctl<platform::Label>("PoolLabel")};
  platform::TextBox& PoolText{Ctl<platform::TextBox>("PoolText")};
  platform::ControlArray<platform::Label>& SeasonLabel{Arr<platform::Label>("SeasonLabel")};
  platform::ControlArray<platform::TextBox>& SeasonText{Arr<platform::TextBox>("SeasonText")};
  platform::Label& ProjectionLabel{Ctl<platform::Label>("ProjectionLabel")};
  platform::TextBox& ProjectionText{Ctl<platform::TextBox>("ProjectionText")};
  platform::Label& RosterLabel{Ctl<platform::Label>("RosterLabel")};
  platform::TextBox& RosterText{Ctl<platform::TextBox>("RosterText")};
  platform::Label& ConversionLabel{Ctl<platform::Label>("ConversionLabel")};
  platform::TextBox& ConversionText{Ctl<platform::TextBox>("ConversionText")};
  platform::CommandButton& RunCommand{Ctl<platform::CommandButton>("RunCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};

 protected:
  void Form_Activate() override;

 private:
  DevTool tool_ = DevTool::kProjectionImport;
  bool already_advanced_ = false;
};

// Sends the lines to the printer in a fixed-width font, one document.
void PrintDevLines(const std::vector<std::string>& lines);

}  // namespace zentor
