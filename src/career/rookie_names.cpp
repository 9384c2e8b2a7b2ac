/*
 * Reads the rookie name lists from a text file and draws random names from them. LoadNames parses
 * the file into the one shared set that RookieNames returns, while DrawRookieName works on
 * whichever set it is given. Drawing repeats until a non-empty name comes up, so it first checks
 * that the chosen lists hold one.
 */
#include "career/rookie_names.h"

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/random.h"
#include "model/record_file.h"

namespace zentor {

namespace {

// Entry returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNoName;

// Draws until a name comes up. A list with no name at all would never end, so such a draw gives
// up at once and the caller falls back.
template <class Pass>
std::string DrawUntilNamed(Pass pass) {
  std::string name;
  while (name.empty()) pass(name);
  return name;
}

// Surname first: MakeRookie turns this into "Rookie,New".
RookieName Fallback() {
  return {"Rookie", "New"};
}

}  // namespace

const std::string& RookieNameLists::Entry(NameList list, long i) const {
  const auto& entries = lists[static_cast<int>(list)];
  if (i < 1 || i > static_cast<long>(entries.size())) return kNoName;
  return entries[static_cast<std::size_t>(i - 1)];
}

// Looks at the entries themselves, because the parser keeps blank lines and a list of blanks has a
// size but no name.
bool RookieNameLists::Empty(NameList list) const {
  for (const auto& name : lists[static_cast<int>(list)]) {
    if (!name.empty()) return false;
  }
  return true;
}

RookieNameLists& RookieNames() {
  static RookieNameLists lists;
  return lists;
}

RookieNameLists ParseRookieNames(std::string_view text) {
  RookieNameLists result;
  // Stays -1 until the first heading; lines before it are dropped.
  int section = -1;
  std::size_t at = 0;
  // The equal sign lets text without a final line break end normally: at becomes one past the size
  // after the last line.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string line = Trim(text.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    const bool last = end >= text.size();
    at = end + 1;
    if (!line.empty() && line.front() == '#') continue;
    bool heading = false;
    for (int i = 0; i < kNameListCount; ++i) {
      if (ToUpper(line) == kNameListSections[i]) {
        section = i;
        heading = true;
      }
    }
    // Blank lines inside a section pass this test and become entries, so they take up a number in
    // the list.
    if (heading || section < 0) continue;
    // The file's final line break does not start one more (empty) entry.
    if (last && line.empty()) break;
    // A surname fills at most the record's 10-character short name.
    result.lists[section].push_back(line.substr(0, 10));
  }
  return result;
}

void LoadNames() {
  const auto bytes = ReadWholeFile(ProgramFile(kRookieNamesFile));
  RookieNames() =
      ParseRookieNames(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

RookieName DrawRookieName(const RookieNameLists& lists) {
  // A draw of 1 picks group A, 2 to 5 group B, 6 to 8 group C, and the rest the main lists.
  const long g = RandomNumber(1000);
  NameList surnames = NameList::kMainSurnames;
  NameList first_names = NameList::kMainFirstNames;
  if (g == 1) {
    surnames = NameList::kGroupASurnames, first_names = NameList::kGroupAFirstNames;
  } else if (g <= 5) {
    surnames = NameList::kGroupBSurnames, first_names = NameList::kGroupBFirstNames;
  } else if (g <= 8) {
    surnames = NameList::kGroupCSurnames, first_names = NameList::kGroupCFirstNames;
  }
  const bool common = surnames == NameList::kMainSurnames;
  // A group without names falls back on the common lists; without those there is no name to draw.
  if (!common && (lists.Empty(surnames) || lists.Empty(first_names))) {
    surnames = NameList::kMainSurnames, first_names = NameList::kMainFirstNames;
  }
  const bool main = surnames == NameList::kMainSurnames;
  if (lists.Empty(NameList::kMainSurnames) && main) return Fallback();
  if (main && lists.Empty(NameList::kMainFirstNames) && lists.Empty(NameList::kRareFirstNames))
    return Fallback();

  RookieName name;
  if (main) {
    name.surname = DrawUntilNamed([&](std::string& s) {
      // An index past the list's end yields an empty name and so another pass, which lets shorter
      // lists work.
      if (RandomNumber(3) == 1) s = lists.Entry(NameList::kMainSurnames, RandomNumber(1000));
    });
    name.first_name = DrawUntilNamed([&](std::string& s) {
      // The three tests run in turn and a later hit replaces an earlier name, even with an empty
      // entry, which causes another pass.
      if (RandomNumber(3) == 1) s = lists.Entry(NameList::kMainFirstNames, RandomNumber(200));
      if (RandomNumber(50) == 1) s = lists.Entry(NameList::kRareFirstNames, RandomNumber(200));
      if (RandomNumber(5) == 1) s = lists.Entry(NameList::kMainFirstNames, RandomNumber(500));
    });
  } else {
    auto group_pass = [&](NameList list) {
      // list is captured by value because the parameter is gone once group_pass returns.
      return [&lists, list](std::string& s) {
        if (RandomNumber(3) == 1) s = lists.Entry(list, RandomNumber(50));
        if (RandomNumber(5) == 1) s = lists.Entry(list, RandomNumber(50));
      };
    };
    name.surname = DrawUntilNamed(group_pass(surnames));
    name.first_name = DrawUntilNamed(group_pass(first_names));
  }
  return name;
}

}  // namespace zentor
