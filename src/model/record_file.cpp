#include "model/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace zentor {

namespace fs = std::filesystem;

RecordFile::RecordFile(const fs::path& path, std::size_t record_length, bool create)
    : path_(path), length_(record_length == 0 ? 1 : record_length) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    if (!create) return;
    std::ofstream make(path_, std::ios::binary | std::ios::app);
    if (!make) return;
  }
  file_.open(path_, std::ios::binary | std::ios::in | std::ios::out);
  if (!file_) file_.open(path_, std::ios::binary | std::ios::in);
  ok_ = static_cast<bool>(file_);
}

std::uint64_t RecordFile::ByteLength() {
  std::error_code ec;
  auto size = fs::file_size(path_, ec);
  return ec ? 0 : size;
}

long RecordCountOf(std::uint64_t bytes, std::size_t record_length) {
  if (record_length == 0) return 0;
  return static_cast<long>((bytes + record_length - 1) / record_length);
}

long RecordFile::RecordCount() {
  return RecordCountOf(ByteLength(), length_);
}

std::vector<std::uint8_t> RecordFile::ReadBytes(long n) {
  std::vector<std::uint8_t> out(length_, 0);
  if (!ok_ || n < 1) return out;
  file_.clear();
  file_.seekg(static_cast<std::streamoff>((n - 1) * length_));
  file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(length_));
  file_.clear();
  return out;
}

bool RecordFile::WriteBytes(long n, std::span<const std::uint8_t> bytes) {
  if (!ok_ || n < 1) return false;
  auto count = std::min(bytes.size(), length_);
  file_.clear();
  file_.seekp(static_cast<std::streamoff>((n - 1) * length_));
  file_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(count));
  file_.flush();
  bool good = static_cast<bool>(file_);
  file_.clear();
  return good;
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
  // A folder where a file should be opens as a stream on some systems and fails on the first
  // read by throwing; it is as unreadable as a missing file.
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  try {
    // One read of the whole length; a file that cannot tell its length is read as a stream.
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0 || !in) {
      in.clear();
      in.seekg(0, std::ios::beg);
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

namespace {

// Puts a finished temporary file in place of `path` in one step. Renaming over an existing file
// makes ext4 write the new file's data out at once (its guard for programs that never sync),
// which costs milliseconds a file; exchanging the two names and removing the old file costs tens
// of microseconds and is just as whole: at every moment the name holds the old file or the new
// one. A new name, a name that is not a plain file, or a file system without the exchange is
// renamed as before.
bool PutInPlace(const fs::path& temp, const fs::path& path) {
#ifdef RENAME_EXCHANGE
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(temp.c_str());
    return true;
  }
#endif
  return ::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  fs::path temp = path;
  temp += ".tmp~";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  if (!PutInPlace(temp, path)) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zentor
