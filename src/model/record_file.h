// Random-access files of fixed-length records. Record n (from 1) occupies bytes
// (n-1)*L .. n*L-1; reading past the end yields zeros; writing past it extends the file.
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
  RecordFile(const std::filesystem::path& path, std::size_t record_length, bool create = true);

  bool ok() const { return ok_; }
  std::size_t record_length() const { return length_; }
  std::uint64_t ByteLength();
  // Records in the file: a part-filled last slot counts as one (RecordCountOf).
  long RecordCount();

  // The record's L bytes; the part beyond the end of the file reads as zeros.
  std::vector<std::uint8_t> ReadBytes(long n);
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
  std::filesystem::path path_;
  std::size_t length_;
  std::fstream file_;
  bool ok_ = false;
};

// Records in a file of `bytes` bytes with records of `record_length`: a part-filled last slot
// counts as a record. SCORES, the big-games file, the record book and the coach file end after
// the used part of their last record, so "length / L" would drop the last one; every reader
// counts records this way.
long RecordCountOf(std::uint64_t bytes, std::size_t record_length);

// Reads a whole file; an unreadable file gives an empty result.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

// Rewrites a file whole through a temporary file in the same folder and a rename, so a crash
// never leaves a half-written file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace zentor
