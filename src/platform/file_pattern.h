// File-name patterns as the file lists take them ("*.VUV*", "*.JPG*;*.WMF*;*.BMP*"), matched
// without regard to case, and finding a file whose name differs from the asked one only in case.
#pragma once

#include <filesystem>
#include <string_view>

namespace zentor::platform {

// True when the name matches one of the patterns, separated by ";". "*" stands for any run of
// characters, "?" for one; "*.*" and "*" match every name, also one without a dot.
bool MatchesFilePattern(std::string_view name, std::string_view patterns);

// folder / name when that exists; otherwise the one entry of the folder whose name equals it
// without regard to case; otherwise folder / name unchanged. League data and artwork come from
// systems whose file names ignore case.
std::filesystem::path ResolveNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace zentor::platform
