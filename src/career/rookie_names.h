// The name lists random rookies are named from: a data file of the program folder with nine
// lists (a common group of surnames, first names and rare first names, and three smaller name
// groups), read once when the career tools are loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr std::string_view kRookieNamesFile = "ROOKIENAMES.TXT";

enum class NameList {
  kMainSurnames,
  kMainFirstNames,
  kRareFirstNames,
  kGroupASurnames,
  kGroupAFirstNames,
  kGroupBSurnames,
  kGroupBFirstNames,
  kGroupCSurnames,
  kGroupCFirstNames,
};
inline constexpr int kNameListCount = 9;
// The section headings of the data file, in list order.
inline constexpr std::string_view kNameListSections[kNameListCount] = {
    "[MAIN SURNAMES]",       "[MAIN FIRST NAMES]",    "[RARE FIRST NAMES]",
    "[GROUP A SURNAMES]",    "[GROUP A FIRST NAMES]", "[GROUP B SURNAMES]",
    "[GROUP B FIRST NAMES]", "[GROUP C SURNAMES]",    "[GROUP C FIRST NAMES]"};

struct RookieNameLists {
  // Entry i (from 1) of each list is lists[list][i - 1]; an index past the end is empty.
  std::vector<std::string> lists[kNameListCount];
  const std::string& Entry(NameList list, long i) const;
  bool Empty(NameList list) const;  // no entry holds a name
};

// The lists in use (filled by LoadNames).
RookieNameLists& RookieNames();
// Reads the program folder's name file; a missing file leaves the lists empty.
void LoadNames();
// Parses the text of a name file.
RookieNameLists ParseRookieNames(std::string_view text);

// A rookie's surname and first name drawn from the lists as the rookie step draws them.
struct RookieName {
  std::string surname;
  std::string first_name;
};
RookieName DrawRookieName(const RookieNameLists& lists);

}  // namespace zentor
