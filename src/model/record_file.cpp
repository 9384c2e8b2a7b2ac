#include "model/record_file.h"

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
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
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
