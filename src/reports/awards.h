// The season awards: every included team and its players rated on the computer season, three
// all-league teams (offence, defence, special teams) and top-20 lists of offensive players,
// defensive players and coaches.
#pragma once

#include <string>
#include <vector>

namespace zentor {

// A ranked list: places 1..size, best first; an empty place has score 0 and no label.
struct AwardList {
  explicit AwardList(std::size_t n = 0) : size(n) {}
  struct Entry {
    long score = 0;
    std::string label;
  };
  std::size_t size;
  std::vector<Entry> entries;  // at most `size`, best first
  // Ranked insertion: below every entry of an equal score; a score of 0 or less never enters.
  void Enter(long score, const std::string& label);
  // The place (1-based) a score would take, or size + 1 when it would not enter.
  std::size_t PlaceOf(long score) const;
  const Entry& At(std::size_t place) const;
};

enum AwardListId {
  kQuarterbacks,
  kRunningBacks,
  kWideReceivers,
  kTightEnds,
  kCenters,
  kGuards,
  kTackles,
  kAllOffense,
  kDefensiveTackles,
  kDefensiveEnds,
  kInsideLinebackers,
  kOutsideLinebackers,
  kCornerbacks,
  kSafeties,
  kAllDefense,
  kKickers,
  kPunters,
  kReturners,
  kCoaches,
  kAwardLists
};

struct AwardLists {
  AwardLists();
  std::vector<AwardList> lists;
  AwardList& operator[](AwardListId id) { return lists[static_cast<std::size_t>(id)]; }
  const AwardList& operator[](AwardListId id) const { return lists[static_cast<std::size_t>(id)]; }
};

// The coach score of the team in slot 1.
long CoachScore();
// Rates the team in slot 1 (TeamNumber) and its players into the lists.
void RateAwardCandidates(AwardLists& lists);
// The report text of the lists.
std::vector<std::string> PrintAwards(const AwardLists& lists);
// Rates every included named team (each loaded into slot 1) and returns the report.
std::vector<std::string> BuildAwards();

}  // namespace zentor
