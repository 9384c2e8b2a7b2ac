/*
 * Matches file names against semicolon-separated wildcard patterns and finds a file in a folder
 * whatever the case of its name. Both go through Fold, so they treat case alike, one byte at a
 * time.
 */
#include "platform/file_pattern.h"

#include <cctype>
#include <string>
#include <system_error>

namespace zentor::platform {
namespace {

char Fold(char c) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match without recursion: remember the last star and retry from one character on.
bool WildMatch(std::string_view name, std::string_view pat) {
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || Fold(pat[p]) == Fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // The star takes one more character and matching resumes behind it. Name "aab" with "*ab"
      // fails at the second "a", restarts there and then matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    const std::string_view one = TrimBlanks(patterns.substr(start, end - start));
    if (!one.empty()) {
      // Taken before WildMatch, which would demand a dot for "*.*".
      if (one == "*.*" || one == "*") return true;
      if (WildMatch(name, one)) return true;
    }
    // For "a;b" start runs 0, 2, 4 and the loop ends; empty pieces match nothing.
    start = end + 1;
  }
  return false;
}

std::filesystem::path ResolveNoCase(const std::filesystem::path& folder, std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path direct = folder / fs::path(std::string(name));
  std::error_code ec;
  if (name.empty() || fs::exists(direct, ec)) return direct;
  // Only a bare name is looked up; a name with folders of its own is taken as given.
  if (std::string_view(name).find('/') != std::string_view::npos) return direct;
  // The error code keeps an unreadable folder from throwing; the direct path is returned instead.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (EqualNoCase(entry, name)) return it->path();
  }
  return direct;
}

}  // namespace zentor::platform
