// The drive and folder lists of the exchange screens.
#pragma once

#include "platform/file_lists.h"

namespace zentor {

// Puts both lists on the league folder.
void OpenLeagueFolder(platform::DriveList& drive, platform::DirList& dir);
// Moves the folder list to the drive chosen; a drive that cannot be read is said.
void DriveChanged(platform::DriveList& drive, platform::DirList& dir);

}  // namespace zentor
