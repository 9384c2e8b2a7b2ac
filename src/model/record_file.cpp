#include "model/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "model/file_problems.h"
#include "model/journal_files.h"
#include "model/league_journal.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

WritePointHook g_write_point_hook = nullptr;

void ReportRefused(const fs::path& path, std::uint64_t size, std::size_t limit) {
  ReportFileProblem("The file " + path.filename().string() + " is " + std::to_string(size) +
                    " bytes long, more than the " + std::to_string(limit) +
                    " bytes such a file can hold; it was not read and was left as it is.");
}

}  // namespace

void SetWritePointHook(WritePointHook hook) {
  g_write_point_hook = hook;
}

void PassWritePoint() {
  if (g_write_point_hook) g_write_point_hook();
}

RecordFile::RecordFile(fs::path path, std::size_t record_length, bool create)
    : path_(std::move(path)), length_(record_length == 0 ? 1 : record_length) {
  if (journal_files::Holds(path_)) {
    if (!journal_files::Exists(path_)) {
      if (!create) return;
      journal_files::Create(path_);
    }
    ok_ = true;
    return;
  }
  // Opened at once: a game opens some fifty record files, and a look whether each exists first
  // costs a call to the system each.
  ok_ = EnsureOpen();
  if (ok_ || !create || errno != ENOENT) return;
  PassWritePoint();
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ok_ = fd_ >= 0;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)), length_(other.length_), fd_(other.fd_), ok_(other.ok_) {
  other.fd_ = -1;
  other.ok_ = false;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    length_ = other.length_;
    fd_ = other.fd_;
    ok_ = other.ok_;
    other.fd_ = -1;
    other.ok_ = false;
  }
  return *this;
}

bool RecordFile::EnsureOpen() {
  if (fd_ >= 0) return true;
  // A read-only file can still be read; a folder fails to open for writing.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ >= 0) return true;
  if (errno == ENOENT) return false;
  fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  // A folder where a file should be opens read-only and fails on the first read: as unreadable
  // as a missing file.
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    errno = EISDIR;
    return false;
  }
  return true;
}

std::uint64_t RecordFile::ByteLength() {
  return FileSize(path_);
}

long RecordCountOf(std::uint64_t bytes, std::size_t record_length) {
  if (record_length == 0) return 0;
  return static_cast<long>((bytes + record_length - 1) / record_length);
}

long RecordFile::RecordCount() {
  return RecordCountOf(ByteLength(), length_);
}

std::vector<std::uint8_t> RecordFile::ReadBytes(long n) {
  std::size_t present = 0;
  return ReadBytes(n, present);
}

std::vector<std::uint8_t> RecordFile::ReadBytes(long n, std::size_t& present) {
  present = 0;
  std::vector<std::uint8_t> out(length_, 0);
  if (!ok_ || n < 1) return out;
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length_;
  if (journal_files::Holds(path_)) {
    journal_files::Read(path_, offset, out);
    const std::uint64_t size = journal_files::Length(path_);
    present = size > offset ? static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, length_)) : 0;
    return out;
  }
  if (!EnsureOpen()) return out;
  // One read: a record file comes back short only at its end (the record book and the coach file
  // end inside their last slot), where asking again would read nothing.
  ssize_t got = 0;
  do {
    got = ::pread(fd_, out.data(), out.size(), static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  present = got > 0 ? static_cast<std::size_t>(got) : 0;
  return out;
}

bool RecordFile::WriteBytes(long n, std::span<const std::uint8_t> bytes) {
  if (!ok_ || n < 1) return false;
  auto count = std::min(bytes.size(), length_);
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length_;
  if (journal_files::Holds(path_)) return JournalWriteAt(path_, offset, bytes.first(count));
  if (!EnsureOpen()) return false;
  PassWritePoint();
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::uint64_t FileSize(const fs::path& path) {
  if (journal_files::Holds(path)) return journal_files::Length(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

namespace {

// Reads up to `count` bytes from the start of a file into the start of `buffer`, which grows as
// needed and is never shrunk; returns how many were read. `length` gets the file's length.
std::size_t ReadStartInto(const fs::path& path, std::size_t count, std::vector<std::uint8_t>& buffer,
                          std::uint64_t& length) {
  length = 0;
  if (journal_files::Holds(path)) {
    length = journal_files::Length(path);
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(count, length));
    if (buffer.size() < n) buffer.resize(n);
    journal_files::Read(path, 0, std::span<std::uint8_t>(buffer.data(), n));
    return n;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  // A kept buffer is read into whole first: a file that ends before the buffer does (a player
  // file, the schedule, read every game into the buffer of the last one) is read without asking
  // its length. A read that fills the buffer, or fails, goes on as below.
  std::size_t done = 0;
  if (const std::size_t first = std::min(count, buffer.size()); first > 0) {
    ssize_t n;
    do {
      n = ::pread(fd, buffer.data(), first, 0);
    } while (n < 0 && errno == EINTR);
    if (n >= 0 && static_cast<std::size_t>(n) < first) {
      ::close(fd);
      length = static_cast<std::uint64_t>(n);
      return static_cast<std::size_t>(n);
    }
    if (n > 0) done = static_cast<std::size_t>(n);
  }
  // A folder where a file should be is as unreadable as a missing file.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return 0;
  }
  // One read of the whole length; a file that cannot tell its length is read as a stream, one
  // byte past `count` at most so its length tells whether more was there.
  const bool sized = S_ISREG(info.st_mode);
  const std::uint64_t want = sized ? std::min<std::uint64_t>(count, static_cast<std::uint64_t>(info.st_size))
                                   : (count == SIZE_MAX ? count : count + 1);
  // A stream is read from its start: the first read above could not take from it.
  done = sized ? static_cast<std::size_t>(std::min<std::uint64_t>(done, want)) : 0;
  // One byte of room past a file read whole lets the next read of it end short.
  if (sized && want < count && buffer.size() <= want) buffer.resize(want + 1);
  while (done < want) {
    const std::size_t step =
        static_cast<std::size_t>(std::min<std::uint64_t>(want - done, sized ? want : 65536));
    if (buffer.size() < done + step) buffer.resize(done + step);
    const ssize_t n = sized ? ::pread(fd, buffer.data() + done, step, static_cast<off_t>(done))
                            : ::read(fd, buffer.data() + done, step);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  length = sized ? static_cast<std::uint64_t>(info.st_size) : done;
  return std::min(done, count);
}

}  // namespace

std::span<const std::uint8_t> ReadWholeFileInto(const fs::path& path, std::vector<std::uint8_t>& buffer,
                                                std::size_t limit, bool* refused) {
  if (refused) *refused = false;
  std::uint64_t length = 0;
  // One byte more than the limit tells a file that is too long from one that just fits.
  const std::size_t read = ReadStartInto(path, limit == SIZE_MAX ? limit : limit + 1, buffer, length);
  if (length > limit) {
    ReportRefused(path, length, limit);
    if (refused) *refused = true;
    return {};
  }
  return {buffer.data(), read};
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path, std::size_t limit, bool* refused) {
  std::vector<std::uint8_t> out;
  out.resize(ReadWholeFileInto(path, out, limit, refused).size());
  return out;
}

std::span<const std::uint8_t> ReadFileStartInto(const fs::path& path, std::size_t count,
                                                std::vector<std::uint8_t>& buffer, std::uint64_t* length) {
  std::uint64_t whole = 0;
  const std::size_t read = ReadStartInto(path, count, buffer, whole);
  if (length) *length = whole;
  return {buffer.data(), read};
}

std::vector<std::uint8_t> ReadFileStart(const fs::path& path, std::size_t count, std::uint64_t* length) {
  std::vector<std::uint8_t> out;
  out.resize(ReadFileStartInto(path, count, out, length).size());
  return out;
}

// A rename over the old file, not an exchange of names: over an existing file ext4 writes the new
// data out before the rename is committed, so a power cut leaves the old file or the new one; an
// exchange leaves a new file that may still be empty on disk until the next sync.
bool MoveFileOver(const char* from, const char* to) {
  PassWritePoint();
  return ::rename(from, to) == 0;
}

bool MoveFileOver(const fs::path& from, const fs::path& to) {
  return MoveFileOver(from.c_str(), to.c_str());
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (journal_files::Holds(path)) return JournalWholeFile(path, bytes);
  fs::path temp = path;
  temp += ".tmp~";
  PassWritePoint();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  if (!MoveFileOver(temp, path)) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::vector<std::uint8_t>&& image) {
  if (journal_files::Holds(path)) return JournalWholeFile(path, std::move(image));
  const bool ok = WriteFileAtomically(path, std::span<const std::uint8_t>(image));
  GiveBackImageBuffer(std::move(image));
  return ok;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zentor
