// Random-access files of fixed-length records. Record n (from 1) occupies bytes
// (n-1)*L .. n*L-1; reading past the end yields zeros; writing past it extends the file.
// While a league change is open (league_journal.h), the files of the league folder are read
// and written through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "model/codec.h"

namespace zentor {

class RecordFile {
 public:
  // Opening creates a missing file, as the league's random files always were.
  RecordFile(std::filesystem::path path, std::size_t record_length, bool create = true);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  bool ok() const { return ok_; }
  std::size_t record_length() const { return length_; }
  std::uint64_t ByteLength();
  // Records in the file: a part-filled last slot counts as one (RecordCountOf).
  long RecordCount();

  // The record's L bytes; the part beyond the end of the file reads as zeros.
  std::vector<std::uint8_t> ReadBytes(long n);
  // As ReadBytes; `present` gets how many of the record's bytes the file holds.
  std::vector<std::uint8_t> ReadBytes(long n, std::size_t& present);
  // Writes the bytes at record n's place; fewer than L bytes leave the rest of the slot as is.
  bool WriteBytes(long n, std::span<const std::uint8_t> bytes);

  template <class R>
  R Read(long n) {
    return Unpacked<R>(ReadBytes(n));
  }
  template <class R>
  void Read(long n, R& rec) {
    rec = R{};
    Unpack(ReadBytes(n), rec);
  }
  template <class R>
  bool Write(long n, const R& rec) {
    return WriteBytes(n, Pack(rec));
  }
  template <class R>
  bool Append(const R& rec) {
    return Write(RecordCount() + 1, rec);
  }

 private:
  bool EnsureOpen();

  std::filesystem::path path_;
  std::size_t length_;
  // Records are read and written at their offset in one call each (no stream buffer to fill
  // and throw away after every seek); -1 until the file is opened.
  int fd_ = -1;
  bool ok_ = false;
};

// Records in a file of `bytes` bytes with records of `record_length`: a part-filled last slot
// counts as a record. SCORES, the big-games file, the record book and the coach file end after
// the used part of their last record, so "length / L" would drop the last one; every reader
// counts records this way.
long RecordCountOf(std::uint64_t bytes, std::size_t record_length);

// The largest file ReadWholeFile reads unless told otherwise: far beyond any league file.
inline constexpr std::size_t kWholeFileLimit = std::size_t{64} << 20;

// Reads a whole file; an unreadable file gives an empty result. A file longer than `limit` is
// refused: the result is empty, a file problem says why, and `refused` (when given) is set, so a
// caller that would rewrite the file leaves it alone.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path,
                                        std::size_t limit = kWholeFileLimit, bool* refused = nullptr);
// The first `count` bytes of a file (all of a shorter one); `length` receives the file's length.
std::vector<std::uint8_t> ReadFileStart(const std::filesystem::path& path, std::size_t count,
                                        std::uint64_t* length = nullptr);
// As ReadWholeFile and ReadFileStart, into a buffer the caller keeps from one read to the next:
// it grows when a file needs more and is never shrunk or cleared, so a read that fits costs no
// allocation and no filling with zeros. The bytes read are the start of the buffer.
std::span<const std::uint8_t> ReadWholeFileInto(const std::filesystem::path& path,
                                                std::vector<std::uint8_t>& buffer,
                                                std::size_t limit = kWholeFileLimit, bool* refused = nullptr);
std::span<const std::uint8_t> ReadFileStartInto(const std::filesystem::path& path, std::size_t count,
                                                std::vector<std::uint8_t>& buffer,
                                                std::uint64_t* length = nullptr);
// The length of a file, 0 when it is missing.
std::uint64_t FileSize(const std::filesystem::path& path);

// Rewrites a file whole through a temporary file in the same folder and a rename, so a crash
// never leaves a half-written file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
// The same with the image's buffer handed over: an open league change keeps it as the file's new
// content instead of a copy (a booking replaces files of 40 to 75 KB). Build such images in a
// buffer from TakeImageBuffer.
bool WriteFileAtomically(const std::filesystem::path& path, std::vector<std::uint8_t>&& image);

// Puts a finished temporary file in place of `to` in one step (a rename); a write point.
bool MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to);
// The same for paths held as texts, which need not be made into paths first.
bool MoveFileOver(const char* from, const char* to);

// Every change made to a file on disk first passes a write point: a test can stop the process
// at a chosen one to see what a crash there leaves.
using WritePointHook = void (*)();
void SetWritePointHook(WritePointHook hook);
void PassWritePoint();

}  // namespace zentor
