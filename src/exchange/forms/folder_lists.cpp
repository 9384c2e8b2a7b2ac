/*
 * Points the drive and folder lists at the league folder, and later moves the folder list to a
 * newly chosen drive, with a message when that fails.
 */
#include "exchange/forms/folder_lists.h"

#include <string>

#include "model/league_paths.h"
#include "platform/messages.h"

namespace zentor {

void OpenLeagueFolder(platform::DriveList& drive, platform::DirList& dir) {
  const std::string folder = LeagueFolderPath().string();
  drive.SetDrive(folder);
  dir.SetPath(folder);
}

void DriveChanged(platform::DriveList& drive, platform::DirList& dir) {
  if (!dir.SetDrive(drive.Drive()))
    platform::Message("The drive " + drive.Drive() + " cannot be read.", "Drive Error");
}

}  // namespace zentor
