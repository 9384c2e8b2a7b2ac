// Editing a team's computer-coach program by hand: the texts of the program screens' code
// lists, the shares they show, the adjustments that act on every situation at once and the
// import of another team's program. Everything works on coach records in memory.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// --- texts of the lists, row number = stored code or class ---
const std::vector<std::string>& DownClassRows();
const std::vector<std::string>& DistanceClassRows();
const std::vector<std::string>& OffenseZoneRows();
const std::vector<std::string>& DefenseZoneRows();
const std::vector<std::string>& TimeClassRows();
// Score classes 0..8 seen from the team with the ball.
const std::vector<std::string>& OffenseScoreRows();
// The same texts in the order 0, 5, 6, 7, 8, 1, 2, 3, 4: read from the defending team's side.
const std::vector<std::string>& DefenseScoreRows();
const std::vector<std::string>& OffensePlatoonRows();        // situation codes 0..12
const std::vector<std::string>& OffensePlatoonSwitchRows();  // switch codes 0..13
const std::vector<std::string>& OffenseAdjustmentRows();     // play adjustment codes 0..12
// The defensive rows say what the computer defence does with each code.
const std::vector<std::string>& DefensePlatoonRows();        // situation codes 0..14
const std::vector<std::string>& DefensePlatoonSwitchRows();  // switch codes 0..15
const std::vector<std::string>& DefenseAdjustmentRows();     // call adjustment codes 0..12

// The defensive screen's option bars 1..8 (Man Coverage, Vary Depth, Line Slants, Blitz 1..3,
// Key Runners, Dbl Receivers) and the option table of that name in the coach record.
long DefenseOptionTableOfBar(long bar);

// --- shares ---
// The play-call breakdown of the offensive screen: percentages truncated, run and pass shares
// rounded half up.
struct OffenseShares {
  std::array<long, 8> pct{};
  long run = 0;
  long pass = 0;
};
OffenseShares OffenseBreakdown(const std::array<long, 8>& weights);
// The defensive screen's five percentages, rounded half up.
std::array<long, 5> DefenseBreakdown(const std::array<long, 5>& weights);

// --- changes to every one of the 45 situations ---
// Play kind 0..7 (Draw first) up or down by one, held within 0..100.
void AdjustOffenseWeightEverywhere(CoachRecord& coach, long kind, long step);
// Button 1..13 of the defensive screen: weights Basic..Goal Line (1..5), then the option
// tables in the order of the option bars (6..13).
void AdjustDefenseValueEverywhere(CoachRecord& coach, long button, long step);

// --- import ---
// The whole offensive program: situations, score/time cells and the six options.
void CopyOffenseProgram(const CoachRecord& from, CoachRecord& to);
// Entries 0..6 of every defensive situation, the option tables and the score/time cells.
void CopyDefenseProgram(const CoachRecord& from, CoachRecord& to);

// Loads team `team` into slot 2 as the import does, leaving TeamNumber and TeamSlot (1) as the
// screen expects them afterwards.
void LoadTeamForImport(long team);

}  // namespace zentor
