// What RecordFile and the whole-file readers ask of the open league change (league_journal.h):
// whether it holds a path, and the file as the change has written it so far.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zentor::journal_files {

// True while a change is open and `path` is a file of its league folder.
bool Holds(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
std::uint64_t Length(const std::filesystem::path& path);
// The bytes at `offset`; zeros past the end of the file.
void Read(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out);
// A missing file comes into being, empty.
void Create(const std::filesystem::path& path);

}  // namespace zentor::journal_files
