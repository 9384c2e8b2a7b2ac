// Test and benchmark support: fresh league folders and the fixture league, a deterministic
// 8-team league in 2 divisions written through the league's own save routines.
#pragma once

#include <filesystem>
#include <string_view>

namespace zentor::fixture {

// An empty folder unique to this process and tag, created anew (an old one is removed).
std::filesystem::path TempFolder(std::string_view tag);

// Points the program folder and the league folder of the store at `folder`.
void UseFolder(const std::filesystem::path& folder);

}  // namespace zentor::fixture
