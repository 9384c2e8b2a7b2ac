// Damaged league files are never fatal: the loaders read what they can and leave a plain
// message here, which the main menu shows and tests read.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// Records one problem with a league file, in words a user can act on.
void ReportFileProblem(std::string message);

// The problems recorded since the last call, oldest first; the list is emptied.
std::vector<std::string> TakeFileProblems();

// The problems recorded so far, without emptying the list.
const std::vector<std::string>& PendingFileProblems();

}  // namespace zentor
