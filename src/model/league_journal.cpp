#include "model/league_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "model/file_problems.h"
#include "model/journal_files.h"
#include "model/league_paths.h"
#include "model/record_file.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Staged new contents of whole files wait beside their file under this suffix until the journal
// that names them is applied.
constexpr std::string_view kStagedSuffix = ".jnl~";
// WriteFileAtomically's temporary files, left behind only by a process killed in the middle.
constexpr std::string_view kTempSuffix = ".tmp~";

constexpr char kMagic[8] = {'Z', 'E', 'N', 'T', 'J', 'N', 'L', '1'};
constexpr char kDone[4] = {'D', 'O', 'N', 'E'};
// A journal names league files and holds their changed records: nothing near these sizes.
constexpr std::uint64_t kMostOps = 1u << 20;
constexpr std::uint64_t kFarthestOffset = std::uint64_t{1} << 40;

enum class OpKind : std::uint8_t { kWrite = 'W', kReplace = 'R', kRemove = 'D', kCreate = 'C' };

struct Op {
  OpKind kind;
  std::string name;
  std::uint64_t offset = 0;
  std::vector<std::uint8_t> bytes;  // a write's bytes; a replacement's content is its file's image
};

// One file as the open change sees it: the disk's content with the change's writes over it, or,
// once the change replaced, removed or created it, an image in memory.
struct Pending {
  bool from_disk = true;
  bool exists = false;
  std::uint64_t length = 0;
  struct Patch {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Patch> patches;
  std::vector<std::uint8_t> image;
};

struct Change {
  fs::path folder;
  LeagueSync sync = LeagueSync::kNow;
  int depth = 0;
  std::vector<Op> ops;
  std::map<std::string, Pending, std::less<>> files;
};

std::unique_ptr<Change> g_change;
// Buffers of whole-file images kept from one change to the next: a booking replaces files of 50
// to 75 KB, and giving that memory back only to take it again costs more than the copies.
std::vector<std::vector<std::uint8_t>> g_spare_images;
constexpr std::size_t kMostSpareImages = 8;
// JournalRewriteChanged writes in place a change of at most this share of the file (1/n).
constexpr std::size_t kMostChangedShare = 4;
bool g_sync = true;
// Files (and folders) to sync, by the text of their paths: a booking adds a dozen a game, and
// ordering paths part by part costs more than the rest of the set's work.
using PathTexts = std::set<std::string>;
// Files written by kLater changes since the last SyncLeagueFiles, and their folders.
PathTexts g_unsynced, g_unsynced_folders;

// --- the bytes on disk -----------------------------------------------------------------------

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAtOnDisk(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  PassWritePoint();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes, offset);
  return ::close(fd) == 0 && ok;
}

// A new file with the given content, replacing any file of that name.
bool WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  PassWritePoint();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes, 0);
  return ::close(fd) == 0 && ok;
}

bool CreateOnDisk(const std::string& path) {
  PassWritePoint();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  return fd >= 0 && ::close(fd) == 0;
}

bool RemoveOnDisk(const std::string& path) {
  PassWritePoint();
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

void SyncOnDisk(const std::string& path, bool folder) {
  if (!g_sync) return;
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool ExistsOnDisk(const std::string& path, std::uint64_t* length = nullptr) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (length) *length = static_cast<std::uint64_t>(info.st_size);
  return true;
}

// Reads what the disk holds at [offset, offset + out.size()); what it does not hold reads as zeros.
void ReadFromDisk(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out) {
  std::size_t done = 0;
  if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    while (done < out.size()) {
      const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  std::fill(out.begin() + static_cast<long>(done), out.end(), 0);
}

// The path of a file of the folder, spelt as `folder / name` spells it for a plain file name: a
// booking names some fifteen files, and a path built and taken apart for each costs more than
// the text.
std::string PathInFolder(const fs::path& folder, std::string_view name) {
  std::string text = folder.native();
  if (!text.empty() && text.back() != '/') text += '/';
  text += name;
  return text;
}

std::string Staged(const fs::path& folder, const std::string& name) {
  return PathInFolder(folder, name + std::string(kStagedSuffix));
}

// --- the journal's bytes ---------------------------------------------------------------------

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // Eight bytes a step: a journal of a booking is some 12 KB, and the loop's own count and test
  // cost as much as the byte's two operations.
  const std::uint8_t* at = bytes.data();
  const std::uint8_t* const whole_end = at + bytes.size() / 8 * 8;
  for (; at != whole_end; at += 8) {
    for (int i = 0; i < 8; ++i) h = (h ^ at[i]) * kPrime;
  }
  for (; at != bytes.data() + bytes.size(); ++at) h = (h ^ *at) * kPrime;
  return h;
}

// A staged file's fingerprint, its length and a hash of its bytes, which a replay checks before
// putting the file in place. Whole files of a booking come to some 250 KB, so the hash takes eight
// bytes at a step in four lanes rather than the journal's byte-wise checksum.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
  std::uint64_t lanes[4] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x100000001b3ULL, bytes.size()};
  auto mix = [](std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * kMultiplier;
    return h ^ (h >> 29);
  };
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at + 8 * static_cast<std::size_t>(lane), 8);
      lanes[lane] = mix(lanes[lane], word);
    }
  }
  for (; at < bytes.size(); ++at) lanes[at % 4] = mix(lanes[at % 4], bytes[at]);
  std::uint64_t h = 0;
  for (std::uint64_t lane : lanes) h = mix(h, lane);
  return h;
}

void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> Serialise(const std::vector<Op>& ops) {
  // Sized once: a booking's journal of some 12 KB otherwise grows through a dozen copies.
  std::size_t size = sizeof kMagic + 4 + sizeof kDone + 8;
  for (const Op& op : ops) size += 1 + 2 + op.name.size() + 8 + 4 + op.bytes.size();
  std::vector<std::uint8_t> out;
  out.reserve(size);
  out.assign(std::begin(kMagic), std::end(kMagic));
  PutNumber(out, ops.size(), 4);
  for (const Op& op : ops) {
    out.push_back(static_cast<std::uint8_t>(op.kind));
    PutNumber(out, op.name.size(), 2);
    out.insert(out.end(), op.name.begin(), op.name.end());
    PutNumber(out, op.offset, 8);
    PutNumber(out, op.bytes.size(), 4);
    out.insert(out.end(), op.bytes.begin(), op.bytes.end());
  }
  out.insert(out.end(), std::begin(kDone), std::end(kDone));
  PutNumber(out, Checksum(out), 8);
  return out;
}

class JournalReader {
 public:
  explicit JournalReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
    if (bytes_.size() - at_ < n) return false;
    out = bytes_.subspan(at_, n);
    at_ += n;
    return true;
  }
  bool Number(int width, std::uint64_t& v) {
    std::span<const std::uint8_t> b;
    if (!Take(static_cast<std::size_t>(width), b)) return false;
    v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | b[static_cast<std::size_t>(i)];
    return true;
  }
  std::size_t at() const { return at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

bool IsOwnName(std::string_view name) {
  auto ends = [&](std::string_view tail) {
    return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
  };
  return name == kJournalFile || ends(kStagedSuffix) || ends(kTempSuffix);
}

// The operations of a complete journal; false for anything else: cut short, damaged, or naming
// a file outside the league folder.
bool Parse(std::span<const std::uint8_t> bytes, std::vector<Op>& ops) {
  constexpr std::size_t kTrailer = sizeof kDone + 8;
  if (bytes.size() < sizeof kMagic + 4 + kTrailer) return false;
  if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) return false;
  const auto body = bytes.first(bytes.size() - 8);
  std::uint64_t stored = 0;
  for (int i = 7; i >= 0; --i) stored = (stored << 8) | bytes[bytes.size() - 8 + static_cast<std::size_t>(i)];
  if (Checksum(body) != stored) return false;

  JournalReader in(body);
  std::span<const std::uint8_t> skip;
  std::uint64_t count = 0;
  if (!in.Take(sizeof kMagic, skip) || !in.Number(4, count) || count > kMostOps) return false;
  for (std::uint64_t i = 0; i < count; ++i) {
    Op op;
    std::span<const std::uint8_t> kind, name, data;
    std::uint64_t name_length = 0, data_length = 0;
    if (!in.Take(1, kind) || !in.Number(2, name_length) || !in.Take(name_length, name)) return false;
    if (!in.Number(8, op.offset) || !in.Number(4, data_length) || !in.Take(data_length, data)) return false;
    op.kind = static_cast<OpKind>(kind[0]);
    if (op.kind != OpKind::kWrite && op.kind != OpKind::kReplace && op.kind != OpKind::kRemove &&
        op.kind != OpKind::kCreate) {
      return false;
    }
    op.name.assign(name.begin(), name.end());
    if (!IsPlainFileName(op.name) || IsOwnName(op.name)) return false;
    if (op.offset > kFarthestOffset) return false;
    op.bytes.assign(data.begin(), data.end());
    ops.push_back(std::move(op));
  }
  std::span<const std::uint8_t> done;
  if (!in.Take(sizeof kDone, done) || !std::equal(done.begin(), done.end(), std::begin(kDone))) return false;
  return in.at() == body.size();
}

std::vector<std::uint8_t> StagedFingerprint(std::span<const std::uint8_t> image) {
  std::vector<std::uint8_t> out;
  PutNumber(out, image.size(), 8);
  PutNumber(out, ContentHash(image), 8);
  return out;
}

// Whether the staged file of a replacement holds the content the journal names. A replacement is
// a rename, so a staged file found on replay was never put in place; one that does not match (cut
// short by a power cut before it reached the disk) is dropped rather than put over a whole league
// file. A journal of an older build names no fingerprint and is taken as it stands.
bool StagedIsNew(const fs::path& staged, const Op& op) {
  if (op.bytes.empty()) return true;
  return StagedFingerprint(ReadWholeFile(staged)) == op.bytes;
}

// The league files written in place while a journal is applied, each opened once: a booking
// writes a dozen records into half a dozen files. Files are known by their names in the folder.
class InPlaceFiles {
 public:
  InPlaceFiles() = default;
  InPlaceFiles(const InPlaceFiles&) = delete;
  InPlaceFiles& operator=(const InPlaceFiles&) = delete;
  ~InPlaceFiles() { CloseAll(); }

  bool WriteAt(const std::string& name, const std::string& path, std::uint64_t offset,
               std::span<const std::uint8_t> bytes) {
    PassWritePoint();
    auto it = open_.find(name);
    if (it == open_.end()) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) return false;
      it = open_.emplace(name, fd).first;
    }
    return WriteAll(it->second, bytes, offset);
  }
  // Before the name is given to another file or removed.
  bool Close(const std::string& name) {
    const auto it = open_.find(name);
    if (it == open_.end()) return true;
    const bool ok = ::close(it->second) == 0;
    open_.erase(it);
    return ok;
  }
  bool CloseAll() {
    bool ok = true;
    for (const auto& [name, fd] : open_) ok = ::close(fd) == 0 && ok;
    open_.clear();
    return ok;
  }

 private:
  std::map<std::string, int, std::less<>> open_;
};

// Applies the operations in order. A replay (of a journal found on opening) passes over a
// replacement whose staged file is gone or holds the old file: it was applied before. The other
// operations can be made again.
bool Apply(const fs::path& folder, const std::vector<Op>& ops, PathTexts& touched, bool replay) {
  InPlaceFiles files;
  // Each file's path is made once, and goes into `touched` once: a booking makes some twenty
  // operations on half as many files.
  struct File {
    std::string path;
    bool touched = false;
  };
  std::map<std::string_view, File> known;
  auto touch = [&](File& file) {
    if (file.touched) return;
    touched.insert(file.path);
    file.touched = true;
  };
  for (const Op& op : ops) {
    auto [at, added] = known.try_emplace(op.name);
    File& file = at->second;
    if (added) file.path = PathInFolder(folder, op.name);
    const std::string& path = file.path;
    bool ok = true;
    switch (op.kind) {
      case OpKind::kWrite:
        ok = files.WriteAt(op.name, path, op.offset, op.bytes);
        break;
      case OpKind::kCreate:
        ok = CreateOnDisk(path);
        break;
      case OpKind::kRemove:
        ok = files.Close(op.name) && RemoveOnDisk(path);
        break;
      case OpKind::kReplace: {
        if (!files.Close(op.name)) return false;
        const std::string staged = Staged(folder, op.name);
        if (replay) {
          if (!ExistsOnDisk(staged)) continue;
          if (!StagedIsNew(staged, op)) {
            if (!RemoveOnDisk(staged)) return false;
            touch(file);
            continue;
          }
        }
        ok = MoveFileOver(staged.c_str(), path.c_str());
        break;
      }
    }
    if (!ok) return false;
    if (op.kind != OpKind::kRemove) touch(file);
  }
  return files.CloseAll();
}

void SyncAll(const PathTexts& files, const fs::path& folder) {
  for (const std::string& file : files) SyncOnDisk(file, false);
  SyncOnDisk(folder.native(), true);
}

// Removes what killed changes and killed whole-file writes left in the folder.
void RemoveLeftovers(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name != kJournalFile && IsOwnName(name)) leftovers.push_back(it->path());
  }
  for (const fs::path& path : leftovers) fs::remove(path, ec);
}

// --- the open change -------------------------------------------------------------------------

// A file's entry in the change; the disk is asked whether it exists and how long it is on first
// touch, unless the caller is about to set its whole content (a replacement or removal).
Pending& Touch(std::string_view name, bool set_whole = false) {
  auto it = g_change->files.find(name);
  if (it != g_change->files.end()) return it->second;
  it = g_change->files.emplace(std::string(name), Pending{}).first;
  if (!set_whole)
    it->second.exists = ExistsOnDisk(PathInFolder(g_change->folder, it->first), &it->second.length);
  return it->second;
}

// The file name of a path (its last part), as a view of the path's text: the journal's files are
// known by their names, asked for a dozen times a game each.
std::string_view NameOf(const fs::path& path) {
  const std::string& text = path.native();
  const std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? std::string_view(text) : std::string_view(text).substr(slash + 1);
}

// A replacement or removal makes every earlier operation on the file pointless.
void DropOps(std::string_view name) {
  auto& ops = g_change->ops;
  ops.erase(std::remove_if(ops.begin(), ops.end(), [&](const Op& op) { return op.name == name; }), ops.end());
}

void KeepSpare(std::vector<std::uint8_t>&& image) {
  if (image.capacity() > 0 && g_spare_images.size() < kMostSpareImages)
    g_spare_images.push_back(std::move(image));
}

void Forget() {
  for (auto& [name, p] : g_change->files) KeepSpare(std::move(p.image));
  g_change.reset();
}

// A spare buffer of room for `size` bytes, or none.
std::vector<std::uint8_t> TakeSpare(std::size_t size) {
  for (auto it = g_spare_images.begin(); it != g_spare_images.end(); ++it) {
    if (it->capacity() >= size) {
      std::vector<std::uint8_t> image = std::move(*it);
      g_spare_images.erase(it);
      return image;
    }
  }
  return {};
}

// An image buffer for a whole file of `size` bytes, from the spares when one is large enough.
void ReserveImage(std::vector<std::uint8_t>& image, std::size_t size) {
  if (image.capacity() >= size) return;
  if (std::vector<std::uint8_t> spare = TakeSpare(size); spare.capacity() > 0) image = std::move(spare);
}

bool CommitOpen() {
  Change& c = *g_change;
  if (c.ops.empty()) return true;
  const fs::path journal = c.folder / kJournalFile;

  // A journal left by an earlier change that could not be finished goes first.
  if (ExistsOnDisk(journal)) {
    const fs::path folder = c.folder;
    auto kept = std::move(g_change);
    RecoverLeagueJournal();
    g_change = std::move(kept);
    if (ExistsOnDisk(journal)) {
      ReportFileProblem(
          "An earlier change to the league could not be finished, so this one was not made; "
          "the league files were left as they were.");
      return false;
    }
  }

  const bool now = c.sync == LeagueSync::kNow;
  std::vector<std::string> staged;
  auto fail_before_apply = [&](const std::string& what) {
    std::error_code ec;
    for (const std::string& path : staged) fs::remove(path, ec);
    fs::remove(journal, ec);
    ReportFileProblem("The league files could not be changed (" + what + "); they were left as they were.");
    return false;
  };
  for (Op& op : c.ops) {
    if (op.kind != OpKind::kReplace) continue;
    const std::vector<std::uint8_t>& image = c.files[op.name].image;
    staged.push_back(Staged(c.folder, op.name));
    if (!WriteNewFile(staged.back(), image)) return fail_before_apply("a new " + op.name);
    op.bytes = StagedFingerprint(image);
  }
  if (!WriteNewFile(journal, Serialise(c.ops)))
    return fail_before_apply("the journal " + std::string(kJournalFile));
  if (now) {
    for (const std::string& path : staged) SyncOnDisk(path, false);
    SyncOnDisk(journal.native(), false);
    SyncOnDisk(c.folder.native(), true);
  }

  PathTexts touched;
  if (!Apply(c.folder, c.ops, touched, false)) {
    ReportFileProblem("The league files could not all be changed; the change is kept in " +
                      std::string(kJournalFile) + " and will be finished when the league is opened again.");
    return false;
  }
  if (now) {
    // What earlier changes left for a later sync is made durable with this one.
    touched.insert(g_unsynced.begin(), g_unsynced.end());
    g_unsynced.clear();
    SyncAll(touched, c.folder);
    for (const std::string& folder : std::exchange(g_unsynced_folders, {}))
      if (folder != c.folder.native()) SyncOnDisk(folder, true);
  } else {
    g_unsynced.insert(touched.begin(), touched.end());
    g_unsynced_folders.insert(c.folder.native());
  }
  RemoveOnDisk(journal);
  if (now) SyncOnDisk(c.folder.native(), true);
  return true;
}

}  // namespace

// --- what the record files ask of the open change ----------------------------------------------

namespace journal_files {

bool Holds(const fs::path& path) {
  if (!g_change) return false;
  // The folder's text, a separator and a name is what joining a name to the folder makes: known
  // without reading the path's parts. Any other spelling is compared part by part.
  const std::string& folder = g_change->folder.native();
  const std::string& text = path.native();
  if (!folder.empty() && folder.back() != '/' && text.size() > folder.size() + 1 &&
      text.compare(0, folder.size(), folder) == 0 && text[folder.size()] == '/' &&
      text.find('/', folder.size() + 1) == std::string::npos)
    return true;
  return path.has_filename() && path.parent_path() == g_change->folder;
}

bool Exists(const fs::path& path) {
  return Touch(NameOf(path)).exists;
}

std::uint64_t Length(const fs::path& path) {
  const Pending& p = Touch(NameOf(path));
  return p.exists ? p.length : 0;
}

void Read(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out) {
  const Pending& p = Touch(NameOf(path));
  // Only the part past what the file holds is cleared: the rest is read over whole, and a
  // booking reads files of 6 to 20 KB this way.
  std::size_t held = 0;
  if (p.exists && offset < p.length) {
    const std::uint64_t end = offset + out.size();
    if (!p.from_disk) {
      const auto stop = std::min<std::uint64_t>(end, p.image.size());
      held = stop > offset ? static_cast<std::size_t>(stop - offset) : 0;
      std::copy_n(p.image.begin() + static_cast<long>(offset), held, out.begin());
    } else {
      // What lies past the file's end reads as zeros without asking the disk, which would answer
      // with nothing after the part it holds.
      held = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), p.length - offset));
      ReadFromDisk(path, offset, out.first(held));
      for (const auto& patch : p.patches) {
        const std::uint64_t from = std::max(offset, patch.offset);
        const std::uint64_t to = std::min(end, patch.offset + patch.bytes.size());
        for (std::uint64_t i = from; i < to; ++i) out[i - offset] = patch.bytes[i - patch.offset];
      }
    }
  }
  std::fill(out.begin() + static_cast<long>(held), out.end(), 0);
}

void Create(const fs::path& path) {
  const std::string_view name = NameOf(path);
  Pending& p = Touch(name);
  if (p.exists) return;
  p.exists = true;
  p.length = 0;
  g_change->ops.push_back({OpKind::kCreate, std::string(name), 0, {}});
}

}  // namespace journal_files

// --- the change's public face ----------------------------------------------------------------

void BeginLeagueChange(LeagueSync sync) {
  if (g_change) {
    // The outermost change decides when it is synced.
    ++g_change->depth;
    return;
  }
  g_change = std::make_unique<Change>();
  g_change->folder = LeagueFolderPath();
  g_change->sync = sync;
  g_change->depth = 1;
}

bool CommitLeagueChange() {
  if (!g_change) return true;
  if (--g_change->depth > 0) return true;
  const bool ok = CommitOpen();
  Forget();
  return ok;
}

void AbandonLeagueChange() {
  Forget();
}

bool LeagueChangeOpen() {
  return g_change != nullptr;
}

LeagueChange::LeagueChange(LeagueSync sync) : exceptions_(std::uncaught_exceptions()) {
  BeginLeagueChange(sync);
}

LeagueChange::~LeagueChange() {
  if (!open_) return;
  if (std::uncaught_exceptions() > exceptions_) {
    AbandonLeagueChange();
  } else {
    CommitLeagueChange();
  }
}

bool LeagueChange::Commit() {
  if (!open_) return true;
  open_ = false;
  return CommitLeagueChange();
}

void LeagueChange::Abandon() {
  if (!open_) return;
  open_ = false;
  AbandonLeagueChange();
}

bool JournalWriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  if (!journal_files::Holds(path)) return WriteAtOnDisk(path, offset, bytes);
  const std::string_view name = NameOf(path);
  Pending& p = Touch(name);
  const std::uint64_t end = offset + bytes.size();
  if (p.from_disk) {
    if (!p.exists) p.length = 0;
    p.patches.push_back({offset, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  } else {
    if (p.image.size() < end) p.image.resize(end, 0);
    std::copy(bytes.begin(), bytes.end(), p.image.begin() + static_cast<long>(offset));
  }
  p.exists = true;
  p.length = std::max(p.length, end);
  g_change->ops.push_back(
      {OpKind::kWrite, std::string(name), offset, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  return true;
}

namespace {

// A replacement or a removal: the file's content is the image that `fill` leaves in its buffer (or
// none), whatever came before.
template <class Fill>
void SetWhole(std::string_view name, bool exists, Fill fill) {
  Pending& p = Touch(name, true);
  DropOps(name);
  p.from_disk = false;
  p.exists = exists;
  p.patches.clear();
  fill(p.image);
  p.length = p.image.size();
  g_change->ops.push_back({exists ? OpKind::kReplace : OpKind::kRemove, std::string(name), 0, {}});
}

void SetWhole(std::string_view name, std::span<const std::uint8_t> bytes, bool exists) {
  SetWhole(name, exists, [&](std::vector<std::uint8_t>& image) {
    ReserveImage(image, bytes.size());
    image.assign(bytes.begin(), bytes.end());
  });
}

// A new content of the file's length that differs from it in a small part is written as that
// part, in place, like a record. The journal holds the part, so the change still lands whole or
// not at all. False when the file is to be replaced whole.
bool WriteChangedPart(const fs::path& path, std::string_view name, std::span<const std::uint8_t> bytes) {
  const Pending& p = Touch(name);
  if (!p.from_disk || !p.exists || p.length != bytes.size() || bytes.empty()) return false;
  // Kept from one call to the next, like the images: a booking compares files of 20 to 75 KB.
  static std::vector<std::uint8_t> now;
  now.resize(bytes.size());
  journal_files::Read(path, 0, now);
  const std::size_t size = bytes.size();
  // Compared a block at a time: a byte at a time costs more than the write it spares.
  constexpr std::size_t kBlock = 64;
  std::size_t from = 0, to = size;
  while (from + kBlock <= size && std::memcmp(bytes.data() + from, now.data() + from, kBlock) == 0)
    from += kBlock;
  while (from < size && bytes[from] == now[from]) ++from;
  if (from == size) return true;  // the file holds these bytes already
  while (to - from >= kBlock &&
         std::memcmp(bytes.data() + to - kBlock, now.data() + to - kBlock, kBlock) == 0)
    to -= kBlock;
  while (bytes[to - 1] == now[to - 1]) --to;
  const std::size_t count = to - from;
  if (count > size / kMostChangedShare) return false;
  return JournalWriteAt(path, from, bytes.subspan(from, count));
}

}  // namespace

bool JournalWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (!journal_files::Holds(path)) return WriteFileAtomically(path, bytes);
  SetWhole(NameOf(path), bytes, true);
  return true;
}

bool JournalWholeFile(const fs::path& path, std::vector<std::uint8_t>&& image) {
  if (!journal_files::Holds(path)) {
    const bool ok = WriteFileAtomically(path, std::span<const std::uint8_t>(image));
    KeepSpare(std::move(image));
    return ok;
  }
  SetWhole(NameOf(path), true, [&](std::vector<std::uint8_t>& held) {
    KeepSpare(std::move(held));
    held = std::move(image);
  });
  return true;
}

std::vector<std::uint8_t> TakeImageBuffer(std::size_t size) {
  std::vector<std::uint8_t> buffer = TakeSpare(size);
  buffer.reserve(size);
  return buffer;
}

void GiveBackImageBuffer(std::vector<std::uint8_t>&& buffer) {
  KeepSpare(std::move(buffer));
}

bool JournalRewriteChanged(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (!journal_files::Holds(path)) return WriteFileAtomically(path, bytes);
  const std::string_view name = NameOf(path);
  if (!WriteChangedPart(path, name, bytes)) SetWhole(name, bytes, true);
  return true;
}

bool JournalRemove(const fs::path& path) {
  if (!journal_files::Holds(path)) return RemoveOnDisk(path);
  SetWhole(NameOf(path), false, [](std::vector<std::uint8_t>& image) { image.clear(); });
  return true;
}

JournalRecovery RecoverLeagueJournal() {
  if (g_change) return JournalRecovery::kNone;
  const fs::path folder = LeagueFolderPath();
  const fs::path journal = folder / kJournalFile;
  JournalRecovery result = JournalRecovery::kNone;
  if (ExistsOnDisk(journal)) {
    std::vector<Op> ops;
    if (!Parse(ReadWholeFile(journal), ops)) {
      // Cut short: the process died before the change was applied, so the files are as before it.
      RemoveOnDisk(journal);
      result = JournalRecovery::kDropped;
    } else {
      PathTexts touched;
      if (!Apply(folder, ops, touched, true)) {
        ReportFileProblem("The league's last change could not be finished from " + std::string(kJournalFile) +
                          "; it is kept there and will be tried again when the league is opened.");
        return JournalRecovery::kFailed;
      }
      SyncAll(touched, folder);
      RemoveOnDisk(journal);
      SyncOnDisk(folder.native(), true);
      result = JournalRecovery::kReplayed;
    }
  }
  RemoveLeftovers(folder);
  return result;
}

namespace testing_journal {
void SkipSyncs(bool skip) {
  g_sync = !skip;
}
}  // namespace testing_journal

void SyncLeagueFiles() {
  for (const std::string& file : std::exchange(g_unsynced, {})) SyncOnDisk(file, false);
  for (const std::string& folder : std::exchange(g_unsynced_folders, {})) SyncOnDisk(folder, true);
}

}  // namespace zentor
