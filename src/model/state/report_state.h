// The main screen's texts, the report scope and the report viewer's shared values.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct ReportState {
  // The main screen's standings and leader lines, 1..Count.
  Vb<std::string, 0, 300> StandingsNewsLines, LeaderNewsLines;
  Long StandingsNewsCount = 0, LeaderNewsCount = 0;
  // Report scope: 1 marks an included division 1..18 and the team numbers 1..192 in them.
  Vb<Long, 0, 18> DivisionIncluded;
  Vb<Long, 0, 192> TeamIncluded;
  // Report viewer: lines drawn per screen minus one, the optional header and footer line of
  // print, text file and web page, the file-exists answer, the name chosen in the save dialog
  // and the recipients added to the outgoing mail.
  Long LinesPerScreen = 0;
  std::string ReportHeader, ReportFooter;
  std::string DiskChoiceAnswer;
  std::string TempFileName;
  Long MailRecipientCount = 0;
  // "Y" only while the developers' projection tool is on the main screen.
  std::string ProjectionsOn;
};

}  // namespace zentor
