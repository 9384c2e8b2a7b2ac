// What the report viewer does to a report's text, apart from its window: control lines, the
// emphasis of each line by report kind, the first line shown, the text file and web page it
// saves, and the mail it sends to the league's members.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/table_records.h"

namespace zentor {

// The answers of the file-exists dialog (DiskChoiceAnswer).
inline constexpr std::string_view OverwriteAnswer = "OVERWRITE";
inline constexpr std::string_view AddAnswer = "ADD";
inline constexpr std::string_view CancelAnswer = "CANCEL";

// Characters of a report line the viewer shows.
inline constexpr std::size_t kReportLineWidth = 110;

// A line that starts with ReportControlMarker.
bool IsControlLine(std::string_view line);
// A control line that also names a report kind (longer than the marker, trailing blanks aside).
bool IsKindLine(std::string_view line);
// The kind a kind line names: the line after the marker (a producer writes the marker and a
// kind code).
std::string KindOfLine(std::string_view line);

// How a line is set. On screen only bold shows; in print also underline and 14 points.
struct LineEmphasis {
  bool bold = false;
  bool underline = false;
  bool large = false;
  bool operator==(const LineEmphasis&) const = default;
};
// The emphasis of line `i` (from 1) of `lines` in a report of `kind`, on screen or in print.
LineEmphasis EmphasisOf(std::string_view kind, const std::vector<std::string>& lines, long i, bool print);

// One line of a printout with its style; an empty text is an empty line.
struct PrintedLine {
  std::string text;
  LineEmphasis style;
  bool operator==(const PrintedLine&) const = default;
};
using Printout = std::vector<PrintedLine>;
// The printouts of a report: the header (bold, then an empty line) before the first, the footer
// (an empty line, then bold) after each. A control line ends a printout and the lines after it
// start another; a kind line also changes `kind` for the lines after it.
std::vector<Printout> ReportPrintouts(const std::vector<std::string>& lines, std::string& kind,
                                      const std::string& header, const std::string& footer);

// A line as a line place shows it: a blank and the first 110 characters, padded to 110.
std::string ScreenLineText(std::string_view line);
// The report line shown first: 1, or 20 lines from the end for a play-by-play.
long FirstShownLine(std::string_view kind, long count);

// The name a report is saved under: the name as typed, trailing blanks removed, with the
// extension (".txt" or ".htm") appended unless it ends in it already, in any case.
std::string SaveFileName(std::string_view typed, std::string_view extension);
// True when saving must ask what to do with the file there: it has 20 bytes or more.
bool SaveMustAsk(const std::filesystem::path& file);

// The file's lines: the header, every line that is not a control line, the footer.
std::vector<std::string> ReportTextLines(const std::vector<std::string>& lines, const std::string& header,
                                         const std::string& footer);
// The web page: the same lines, escaped, in a fixed-pitch block between a page head and foot.
std::vector<std::string> ReportWebPageLines(const std::vector<std::string>& lines, const std::string& header,
                                            const std::string& footer, const std::string& title);
std::string EscapeHtml(std::string_view text);
// Writes the lines to the file: anew (through a temporary file), or appended after two empty
// lines. False when the file could not be written.
bool WriteSavedReport(const std::filesystem::path& file, const std::vector<std::string>& lines, bool add);

// The mail of a report: each line of the report file after a line break, then a closing text.
std::string ReportMailBody(const std::vector<std::string>& file_lines);
std::string ReportMailSubject(std::string_view kind);
// A member who qualifies the mail: entry in use, automatic reports wanted, an address of more
// than 6 characters and a name of more than 2.
bool MemberQualifies(const AddressBookRecord& book, long k);
// The recipients, in book order: every entry in use that wants reports and has an address of
// more than 6 characters (the name is not looked at here).
std::vector<std::string> ReportMailRecipients(const AddressBookRecord& book);

}  // namespace zentor
