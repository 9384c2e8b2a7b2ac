// Damaged league files are never fatal: the loaders read what they can and leave a plain
// message here, which the main menu shows and tests read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentor {

// Records one problem with a league file, in words a user can act on.
void ReportFileProblem(std::string message);

// Keeps a copy of a damaged or oversized file beside it (name + ".damaged", made once) before
// a later save rewrites it; returns the copy's name.
std::string KeepOriginalCopy(const std::filesystem::path& path);

// The problems recorded since the last call, oldest first; the list is emptied.
std::vector<std::string> TakeFileProblems();

// The problems recorded so far, without emptying the list.
const std::vector<std::string>& PendingFileProblems();

}  // namespace zentor
