// The box score as text: the game heading and team comparison, the compact player lines, the
// play log, and the per-team lists and totals that every statistics printout reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/report_kinds.h"

namespace zentor {

// Lines of a fixed-column text report being written. Tab(n) moves to column n (from 1); when
// the line already reaches past it, the text goes on at column n of a new line.
class ReportText {
 public:
  ReportText& Print(std::string_view text);
  ReportText& Tab(long column);
  ReportText& EndLine();
  // Text right-aligned in `width` characters.
  ReportText& Right(std::string_view text, std::size_t width);
  // A whole line.
  ReportText& Line(std::string_view text = {}) { return Print(text).EndLine(); }

  // The lines written so far, with an open line ended.
  const std::vector<std::string>& Lines();
  std::vector<std::string> TakeLines();

 private:
  std::vector<std::string> lines_;
  std::string current_;
  bool open_ = false;
};

inline constexpr std::string_view kExpandedBoxScoreStyle = "EXPANDED";

// Fills the box lists and team totals (`BoxRushers` ... `BoxTeamTotals`) for slot TeamSlot,
// team TeamNumber, statistics set StatSet.
void SumTeamGameStats();

// The game heading, line score, scoring summary, team comparison and injuries; StatSet 3.
void DiskPrintGameNotes(ReportText& out);
// The compact player lines of both slots; StatSet 3.
void DiskPrintPlayerLines(ReportText& out);
// The play log, then "Game" once the game is over.
void DiskPrintGameLog(ReportText& out);
// A whole box score: the notes, then the expanded tables of both slots or the compact player
// lines, by BoxScoreStyle.
void DiskPrintBoxScore(ReportText& out);

// The number at the start of a text, as the play log's clock field is read (0 when none).
double LeadingNumber(std::string_view text);
// LeadingNumber(text) < 0, where the log ends. A clock text almost never starts with a minus
// sign, and only then is the number read.
bool LeadsWithNegativeNumber(std::string_view text);

}  // namespace zentor
