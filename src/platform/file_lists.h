// Drive, folder and file lists over the Linux file system. The drives are the mounted roots;
// a folder that cannot be read is refused, and the caller gives its message.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

class QComboBox;
class QListWidget;

namespace zentor::platform {

struct DriveEntry {
  std::string root;
  bool readable = true;
};
// Mounted roots, "/" first; tests can put their own in place.
std::vector<DriveEntry> Drives();
// The drive (mounted root) that holds the path: the longest root that starts it.
std::string DriveOf(const std::string& path);
// True when the folder exists and its entries can be listed.
bool FolderReadable(const std::string& path);

class DriveList : public Control {
 public:
  DriveList(Form& form, ControlDef def, Control* container);
  std::string Drive() const { return drive_; }
  // Chooses the drive that holds the path (runs Change when the drive changes); false and no
  // change when no drive holds it.
  bool SetDrive(const std::string& path);
  int ListCount() const;
  std::string List(int index) const;
  // Reads the mounted roots again.
  void Refresh();

 private:
  void Fill();
  QComboBox* combo_;
  std::string drive_;
  bool quiet_ = false;
};

// The folder list: the current folder with its parents above it and its sub-folders below.
// ListIndex -1 is the current folder; 0..ListCount-1 its sub-folders; List(i) gives full paths
// (-2 the parent, -3 its parent, and so on).
class DirList : public Control {
 public:
  DirList(Form& form, ControlDef def, Control* container);
  std::string Path() const { return path_; }
  // Opens the folder (runs Change when it differs); false and no change when it cannot be read.
  bool SetPath(const std::string& path);
  // Opens the folder last open on the drive (its root the first time), as a drive list's
  // change asks; false and no change when it cannot be read.
  bool SetDrive(const std::string& drive);
  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  std::string List(int index) const;
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  void Refresh();
  bool FilterEvent(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void RowChosen(int row);
  QListWidget* list_;
  std::string path_;
  std::vector<std::string> parents_;     // root first, current folder last
  std::vector<std::string> subfolders_;  // full paths, by name without regard to case
  int listIndex_ = -1;
  bool quiet_ = false;
};

// The files of a folder whose names match the pattern, by name without regard to case.
class FileList : public Control {
 public:
  FileList(Form& form, ControlDef def, Control* container);
  std::string Path() const { return path_; }
  // Shows the folder's files; false (and an empty list) when it cannot be read.
  bool SetPath(const std::string& path);
  std::string Pattern() const { return def_.pattern; }
  void SetPattern(const std::string& pattern);
  int ListCount() const { return static_cast<int>(files_.size()); }
  std::string List(int index) const;
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // The chosen file's name, or empty.
  std::string FileName() const;
  // Reads the folder again.
  void Refresh();
  bool FilterEvent(QObject* watched, QEvent* event) override;

 protected:
  void ApplyColors() override;

 private:
  void RowChanged(int row);
  QListWidget* list_;
  std::string path_;
  std::vector<std::string> files_;
  int listIndex_ = -1;
  bool quiet_ = false;
  bool changedByPress_ = false;
};

}  // namespace zentor::platform
