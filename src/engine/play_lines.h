// Lines of the current play's narrative written by the engine's own rules (the narrative
// proper is the presentation's).
#pragma once

#include <string>

namespace zentor {

// Appends a line after the last one.
void AddPlayTextLine(const std::string& text);
// Replaces line n (lines outside the buffer are left alone).
void ReplacePlayTextLine(long n, const std::string& text);
// Empties every line (the count is the caller's). Each play starts so.
void ClearPlayTextLines();

}  // namespace zentor
