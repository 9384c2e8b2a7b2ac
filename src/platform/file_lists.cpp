/*
 * Fills three list controls from the file system: the mounted roots, a folder with its parents and
 * sub-folders, and the files of a folder that match a pattern. Paths pass through Normal first, so
 * roots, folders and remembered places compare as plain strings; DriveOf and the readability
 * checks then decide whether a folder may be opened. Each control keeps its own copy of the choice
 * beside the Qt widget. That copy is updated before Change or Click fires, so a handler already
 * reads the new value, and Qt's signals are held off while code alters the widget, so one change
 * gives one event.
 */
#include "platform/file_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QStorageInfo>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "platform/file_pattern.h"
#include "platform/platform_internal.h"
#include "platform/text.h"

namespace zentor::platform {
namespace fs = std::filesystem;

namespace detail {
// While a value is set, even an empty vector, Drives returns it in place of the real mounts.
std::optional<std::vector<DriveEntry>>& DrivesOverride() {
  static std::optional<std::vector<DriveEntry>> drives;
  return drives;
}
}  // namespace detail

namespace {

// Compares byte by byte. The casts matter because tolower is undefined for negative char values,
// which bytes of accented letters can be. Names that differ just in case count as equal, so their
// order among themselves is not fixed.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// The whole type name must match, which is why both "cgroup" and "cgroup2" are listed.
bool IsPseudoFileSystem(const QByteArray& type) {
  static const char* const kPseudo[] = {"proc",        "sysfs",    "devpts",  "cgroup",    "cgroup2",
                                        "securityfs",  "mqueue",   "debugfs", "tracefs",   "pstore",
                                        "bpf",         "configfs", "fusectl", "hugetlbfs", "autofs",
                                        "binfmt_misc", "nsfs",     "overlay", "devtmpfs",  "squashfs"};
  for (const char* p : kPseudo) {
    if (type == p) return true;
  }
  return false;
}

// A path made absolute and plain, without a trailing separator (the root keeps its "/").
std::string Normal(const std::string& path) {
  // Empty stays empty, and callers take an empty result as no path at all.
  if (path.empty()) return {};
  std::error_code ec;
  // Works on the text of the path and does not resolve links. "/home/ann/../bob/" becomes
  // "/home/bob/" here, and the loop below makes it "/home/bob".
  fs::path p = fs::absolute(fs::path(path), ec).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Looks at the drive's own flag, which an override can set to unreadable although the folder
// itself could be opened. A path on no listed drive passes.
bool OnReadableDrive(const std::string& path) {
  const std::string drive = DriveOf(path);
  for (const DriveEntry& d : Drives()) {
    if (d.root == drive) return d.readable;
  }
  return true;
}

}  // namespace

// Without an override the mounts are read anew at every call, and each root kept is opened once to
// test it.
std::vector<DriveEntry> Drives() {
  if (detail::DrivesOverride()) return *detail::DrivesOverride();
  std::vector<DriveEntry> out{{"/", FolderReadable("/")}};
  std::vector<std::string> roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || IsPseudoFileSystem(v.fileSystemType())) continue;
    const std::string root = FromQString(v.rootPath());
    if (root == "/" || root.rfind("/proc", 0) == 0 || root.rfind("/sys", 0) == 0 ||
        root.rfind("/dev", 0) == 0 || root.rfind("/run", 0) == 0) {
      continue;
    }
    roots.push_back(root);
  }
  std::sort(roots.begin(), roots.end());
  // A root can be mounted over more than once; unique drops just neighbouring duplicates, so the
  // sort must come first.
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  for (const std::string& r : roots) out.push_back({r, FolderReadable(r)});
  return out;
}

std::string DriveOf(const std::string& path) {
  const std::string p = Normal(path);
  std::string best;
  for (const DriveEntry& d : Drives()) {
    const std::string& r = d.root;
    // The character after the root must be a slash. With the root "/media/usb", the path
    // "/media/usb2/x" matches the first ten characters but has "2" next, so it falls to "/".
    const bool under =
        r == "/" ? !p.empty() && p[0] == '/'
                 : p == r || (p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/');
    if (under && r.size() > best.size()) best = r;
  }
  return best;
}

bool FolderReadable(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::is_directory(path, ec)) return false;
  fs::directory_iterator it(path, ec);
  // A folder can exist and still refuse to be listed, so opening it is the real test.
  return !ec;
}

// ---------------------------------------------------------------- DriveList

DriveList::DriveList(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  combo_ = new QComboBox(ParentWidget());
  // Qt sends activated for a user's choice, also when the same item is picked again, hence the
  // comparison with drive_. Choices made from code fire Change in SetDrive instead.
  QObject::connect(combo_, &QComboBox::activated, [this](int index) {
    const std::string chosen = List(index);
    if (quiet_ || chosen.empty() || chosen == drive_) return;
    drive_ = chosen;
    Fire(kChange);
  });
  Attach(combo_);
  Fill();
  std::error_code ec;
  const std::string start = DriveOf(fs::current_path(ec).string());
  drive_ = start.empty() ? "/" : start;
  const QSignalBlocker quiet(combo_);
  // Fill ran while drive_ was still empty and so chose the first row; this moves the choice to the
  // starting drive.
  combo_->setCurrentIndex(std::max(0, combo_->findText(ToQString(drive_))));
}

void DriveList::Fill() {
  const QSignalBlocker quiet(combo_);
  combo_->clear();
  for (const DriveEntry& d : Drives()) combo_->addItem(ToQString(d.root));
  combo_->setCurrentIndex(std::max(0, combo_->findText(ToQString(drive_))));
}

void DriveList::Refresh() {
  Fill();
}

int DriveList::ListCount() const {
  return combo_->count();
}

std::string DriveList::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return FromQString(combo_->itemText(index));
}

bool DriveList::SetDrive(const std::string& path) {
  const std::string drive = DriveOf(path);
  if (drive.empty()) return false;
  if (drive == drive_) return true;
  {
    // The blocker ends with this block, so the combo box's signals work again by the time Change
    // runs.
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(combo_->findText(ToQString(drive)));
  }
  drive_ = drive;
  Fire(kChange);
  return true;
}

// ---------------------------------------------------------------- DirList

DirList::DirList(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  list_ = new QListWidget(ParentWidget());
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) {
    if (!quiet_) RowChosen(row);
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
    // Rows count from the root down, so taking off the parents gives List's index: with three
    // parents, row 3 is sub-folder 0 and row 1 is -2.
    const int index = list_->row(item) - static_cast<int>(parents_.size());
    SetPath(List(index));
  });
  Attach(list_);
  Watch(list_->viewport());
  std::error_code ec;
  // Set directly rather than through SetPath, so building the control fires no Change.
  path_ = Normal(fs::current_path(ec).string());
  Fill();
}

// Rebuilds both vectors and then the rows in the same order, parents first. RowChosen and
// SetListIndex turn rows into indexes on the strength of that order.
void DirList::Fill() {
  parents_.clear();
  subfolders_.clear();
  for (fs::path p(path_); !p.empty(); p = p.parent_path()) {
    parents_.insert(parents_.begin(), p.string());
    // The parent of "/" is "/" itself, so without this stop the loop would not end.
    if (p == p.parent_path()) break;
  }
  std::error_code ec;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A separate error code keeps one entry that can't be examined from ending the whole loop
    // through ec.
    std::error_code dirEc;
    if (name.empty() || name[0] == '.' || !it->is_directory(dirEc)) continue;
    subfolders_.push_back(it->path().string());
  }
  std::sort(subfolders_.begin(), subfolders_.end(), LessNoCase);
  // Clearing the list and setting its row both send currentRowChanged, which would otherwise run
  // Click.
  quiet_ = true;
  list_->clear();
  int depth = 0;
  for (const std::string& p : parents_) {
    const std::string name = p == "/" ? "/" : fs::path(p).filename().string();
    // Two spaces per level: for "/home/ann" the parents get 0, 2 and 4 spaces, and its sub-folders
    // 6.
    list_->addItem(ToQString(std::string(static_cast<std::size_t>(depth) * 2, ' ') + name));
    ++depth;
  }
  for (const std::string& p : subfolders_) {
    list_->addItem(
        ToQString(std::string(static_cast<std::size_t>(depth) * 2, ' ') + fs::path(p).filename().string()));
  }
  listIndex_ = -1;
  list_->setCurrentRow(static_cast<int>(parents_.size()) - 1);
  quiet_ = false;
}

namespace detail {
// The folder last open on each drive: choosing a drive opens that folder, as a bare drive
// does on the system the lists come from.
std::map<std::string, std::string>& DriveFolders() {
  // One map for the whole process, so all folder lists share what SetPath records.
  static std::map<std::string, std::string> folders;
  return folders;
}
}  // namespace detail

bool DirList::SetDrive(const std::string& drive) {
  const std::string root = Normal(drive);
  if (root.empty()) return false;
  // The drive is already open, so the folder is just read again; no Change fires when that works.
  if (DriveOf(path_) == root) return SetPath(path_);
  auto it = detail::DriveFolders().find(root);
  // A remembered folder may have been removed or closed since, in which case the root is tried.
  // SetPath can still refuse that.
  return SetPath(it != detail::DriveFolders().end() && FolderReadable(it->second) ? it->second : root);
}

bool DirList::SetPath(const std::string& path) {
  const std::string p = Normal(path);
  if (p.empty() || !FolderReadable(p) || !OnReadableDrive(p)) return false;
  detail::DriveFolders()[DriveOf(p)] = p;
  // The same folder is still read again, to pick up new or deleted sub-folders, but without
  // Change.
  if (p == path_) {
    Fill();
    return true;
  }
  path_ = p;
  Fill();
  Fire(kChange);
  return true;
}

void DirList::Refresh() {
  Fill();
}

std::string DirList::List(int index) const {
  if (index >= 0 && index < ListCount()) return subfolders_[static_cast<std::size_t>(index)];
  // With parents "/", "/home" and "/home/ann", index -2 gives up = 2 and so parents_[1], "/home".
  const int up = -index;  // 1 = the current folder, 2 its parent ...
  if (up >= 1 && up <= static_cast<int>(parents_.size()))
    return parents_[parents_.size() - static_cast<std::size_t>(up)];
  return {};
}

void DirList::RowChosen(int row) {
  const int index = row - static_cast<int>(parents_.size());
  if (index == listIndex_) return;
  listIndex_ = index;
  Fire(kClick);
}

void DirList::SetListIndex(int index) {
  // List is the range check, so the negative indexes of the parents are accepted too.
  if (List(index).empty() || index == listIndex_) return;
  // Keeps RowChosen out, as Click is fired once below.
  quiet_ = true;
  list_->setCurrentRow(index + static_cast<int>(parents_.size()));
  quiet_ = false;
  listIndex_ = index;
  Fire(kClick);
}

bool DirList::FilterEvent(QObject* watched, QEvent* event) {
  // This list has no itemClicked handler to read the flag, so a throwaway one serves.
  bool unused = false;
  return detail::ListFilter(*this, unused, watched, event);
}

// ---------------------------------------------------------------- FileList

FileList::FileList(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  list_ = new QListWidget(ParentWidget());
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) { RowChanged(row); });
  QObject::connect(list_, &QListWidget::itemClicked, [this] {
    // Clicking the row that is already current changes no row, so Click must come from here. When
    // the press did change the row, RowChanged has already fired it.
    if (!changedByPress_) Fire(kClick);
    changedByPress_ = false;
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, [this] { Fire(kDblClick); });
  Attach(list_);
  Watch(list_->viewport());
  std::error_code ec;
  SetPath(fs::current_path(ec).string());
}

void FileList::RowChanged(int row) {
  if (quiet_) return;
  listIndex_ = row;
  changedByPress_ = true;
  Fire(kClick);
}

bool FileList::SetPath(const std::string& path) {
  const std::string p = Normal(path);
  if (p.empty() || !FolderReadable(p) || !OnReadableDrive(p)) {
    // A refused folder empties the list without a Click; path_ is left as it was.
    quiet_ = true;
    list_->clear();
    quiet_ = false;
    files_.clear();
    listIndex_ = -1;
    return false;
  }
  path_ = p;
  Refresh();
  return true;
}

void FileList::SetPattern(const std::string& pattern) {
  def_.pattern = pattern;
  Refresh();
}

// Rows and files_ are filled in the same order, so a row number is also an index into files_. The
// choice is dropped, without a Click.
void FileList::Refresh() {
  files_.clear();
  std::error_code ec;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fileEc;
    if (name.empty() || name[0] == '.' || !it->is_regular_file(fileEc)) continue;
    if (MatchesFilePattern(name, def_.pattern)) files_.push_back(name);
  }
  std::sort(files_.begin(), files_.end(), LessNoCase);
  quiet_ = true;
  list_->clear();
  for (const std::string& f : files_) list_->addItem(ToQString(f));
  list_->setCurrentRow(-1);
  quiet_ = false;
  listIndex_ = -1;
}

std::string FileList::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return files_[static_cast<std::size_t>(index)];
}

void FileList::SetListIndex(int index) {
  // -1 is allowed and clears the choice, which fires Click like any other change.
  if (index < -1 || index >= ListCount() || index == listIndex_) return;
  // Keeps RowChanged from firing a second Click and from setting changedByPress_ when no mouse
  // press took place.
  quiet_ = true;
  list_->setCurrentRow(index);
  quiet_ = false;
  listIndex_ = index;
  Fire(kClick);
}

std::string FileList::FileName() const {
  // With nothing chosen the index is -1, for which List returns an empty string.
  return List(listIndex_);
}

void FileList::ApplyColors() {
  Control::ApplyColors();
  list_->setAutoFillBackground(true);
}

bool FileList::FilterEvent(QObject* watched, QEvent* event) {
  return detail::ListFilter(*this, changedByPress_, watched, event);
}

}  // namespace zentor::platform
