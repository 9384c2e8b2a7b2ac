// The report scope: which divisions, and so which team numbers, league-wide reports cover.
// DivisionIncluded is kept for the whole run, so the last choice is offered again.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// Four characters before an included division's name; four blanks before the others.
inline constexpr const char* kIncludedMark = "[X] ";
inline constexpr const char* kUnnamedDivision = "(division without a name)";

// The scope dialog's list: one entry per division 1..18.
std::vector<std::string> DivisionScopeEntries();
// Flips division d (1..18) in or out.
void ToggleDivisionIncluded(long division);
void IncludeAllDivisions(bool included);
// TeamIncluded from DivisionIncluded: a team number is included when its division is.
void IncludeTeamsOfDivisions();

}  // namespace zentor
