/*
 * Turns the raw lines of a report into what is shown, printed, saved or mailed. Lines that start
 * with the control marker carry structure rather than text: they split printouts and can switch
 * the report kind, and the text and web page builders drop them. EmphasisOf derives a line's style
 * from its kind, its position and its wording, so the producers' headings and line numbers are
 * part of the contract. The functions keep no state of their own; ReportPrintouts hands the
 * current kind back through its reference parameter.
 */
#include "reports/report_viewer.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "model/arith.h"
#include "model/record_file.h"
#include "reports/report_kinds.h"

namespace zentor {

namespace fs = std::filesystem;
namespace h = report_headings;

namespace {

// The result is a view into the caller's text, not a copy, so it must not outlive that text. The
// same holds for the other trimming and cutting helpers here.
std::string_view LeftTrimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}
// Strips NUL characters as well as blanks, so fixed-length text filled with either one ends at its
// last real character.
std::string_view RightTrimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// The first n characters after leading blanks: the "prefix of n".
std::string_view Prefix(std::string_view line, std::size_t n) {
  return LeftTrimmed(line).substr(0, n);
}
// The last n characters before trailing blanks: the "ending of n".
std::string_view Ending(std::string_view line, std::size_t n) {
  const std::string_view s = RightTrimmed(line);
  return s.size() <= n ? s : s.substr(s.size() - n);
}

// The line's prefix of n is the same as the heading's first n characters.
template <class Range>
bool PrefixIn(std::string_view line, std::size_t n, const Range& headings, bool upper = false) {
  // The copy is needed because ToUpper may hand back a temporary. With `upper` set just the line
  // is capitalized, so the headings passed in must already be in capitals.
  const std::string prefix = upper ? ToUpper(Prefix(line, n)) : std::string(Prefix(line, n));
  // Without this test a blank line would match an empty heading.
  if (prefix.empty()) return false;
  return std::any_of(std::begin(headings), std::end(headings),
                     [&](std::string_view heading) { return prefix == heading.substr(0, n); });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && ToUpper(text.substr(text.size() - ending.size())) == ToUpper(ending);
}

}  // namespace

bool IsControlLine(std::string_view line) {
  return !line.empty() && line.substr(0, ReportControlMarker.size()) == ReportControlMarker;
}

// Trailing blanks are ignored, so a marker followed by nothing but blanks splits the printout
// without changing the kind.
bool IsKindLine(std::string_view line) {
  return IsControlLine(line) && RightTrimmed(line).size() > ReportControlMarker.size();
}

// Precondition: the line is at least as long as the marker, otherwise substr throws.
// ReportPrintouts checks IsKindLine first.
std::string KindOfLine(std::string_view line) {
  return std::string(RightTrimmed(line.substr(ReportControlMarker.size())));
}

// Applies the screen rule, then the period rule, then the one branch for the kind. The rules add
// flags to those already set, so a first line on screen can be bold from the first rule and gain
// `large` from title(). The big games branch is the exception: it starts over.
LineEmphasis EmphasisOf(std::string_view kind, const std::vector<std::string>& lines, long i, bool print) {
  LineEmphasis e;
  // A line number outside 1..size gets the plain style, which keeps the index below in range.
  if (i < 1 || i > static_cast<long>(lines.size())) return e;
  const std::string_view line = lines[static_cast<std::size_t>(i - 1)];
  const auto bold_underline = [&] { e.bold = e.underline = true; };
  const auto title = [&] { e.bold = e.large = true; };

  // 1. On screen the first line is bold.
  if (!print && i == 1 && !Trim(line).empty()) e.bold = true;
  // 2. Period lines.
  const bool analysis = kind == ScoutingReportKind || kind == QbAnalysisReportKind ||
                        kind == ReceiverAnalysisReportKind || kind == RunAnalysisReportKind;
  static constexpr std::string_view kPeriods[6] = {"1st",          "2nd", "3rd", "4th", h::kOvertimePeriod,
                                                   h::kFinalPeriod};
  // Analysis and scouting reports are left out because their ordinary rows can begin like a
  // period: "3rd Down" and "4th Qtr" are pass types, and a scouting row with an empty left column
  // starts with text such as "2nd (2-4)".
  if (!analysis && PrefixIn(line, 3, kPeriods)) bold_underline();

  // 3. By kind.
  if (kind == DatabaseReportKind) {
    if (i == 1) bold_underline();
  } else if (kind == WeeklyReportKind) {
    if (i == 1) title();
    if (PrefixIn(line, 5, h::kWeekly)) bold_underline();
  } else if (kind == DepthChartReportKind) {
    if (PrefixIn(line, 3, h::kDepthChartBold)) e.bold = true;
    if (PrefixIn(line, 3, h::kDepthChartUnderlined)) bold_underline();
  } else if (kind == QbAnalysisReportKind) {
    if (i == 2) title();
    // Recognizes the column headings by their end, not their start: "Att Cmp ... TD%  Rate" ends
    // in "Rate", while the rows below it end in a number. Changing the last heading in the
    // report's producer would lose the style.
    if (Ending(line, 4) == h::kQbAnalysisEnding) bold_underline();
  } else if (kind == ReceiverAnalysisReportKind || kind == RunAnalysisReportKind) {
    if (i == 2) title();
    if (Ending(line, 2) == h::kReceiverRunAnalysisEnding) bold_underline();
  } else if (kind == AwardsReportKind) {
    if (i == 1) title();
    if (PrefixIn(line, 4, h::kAwards)) e.bold = true;
  } else if (kind == kScheduleReportKind || kind == kPowerReportKind) {
    if (i == 1) title();
  } else if (kind == kPlayTextReportKind) {
    // The mark is compared from the very first character, without skipping blanks, so an indented
    // mark does not count.
    if (line.substr(0, h::kPlayTextMark.size()) == h::kPlayTextMark) {
      e.bold = true;
      if (i == 1) e.large = true;
    }
  } else if (kind == CompareReportKind) {
    if (i == 1) title();
    if (PrefixIn(line, 3, h::kCompare)) e.bold = true;
  } else if (kind == DraftLogReportKind) {
    const std::string head = ToUpper(line.substr(0, 6));
    if (head == h::kDraftRound) bold_underline();
    // A position heading must be a short line as well as begin with the position's four
    // characters. The length limit keeps longer lines that happen to start the same way plain.
    if (line.size() < 20) {
      const std::string four = ToUpper(line.substr(0, 4));
      for (std::string_view position : h::kDraftPositions) {
        if (four.size() == 4 && four == position.substr(0, 4)) {
          e.bold = true;
          e.large = true;
        }
      }
    }
  } else if (kind == kSalaryReportKind) {
    if (i == 1) title();
    if (ToUpper(line.substr(0, 7)) == h::kSalaryTotal) e.bold = true;
  } else if (kind == PlayByPlayReportKind) {
    if (i == 1) title();
  } else if (kind == ScoutingReportKind || kind == kRecordsReportKind) {
    if (i == 1) title();
    if (i == 3) e.bold = true;
  } else if (kind == LeadersReportKind) {
    if (i == 1) title();
    if (ToUpper(Prefix(line, 14)) == h::kLeadersSection) title();
    if (print && i == 3) e.underline = true;
    if (PrefixIn(line, 5, h::kLeadersCategories, true)) e.bold = true;
  } else if (kind == TeamStatsReportKind) {
    if (i == 1) title();
    if (PrefixIn(line, 4, h::kTeamStats)) bold_underline();
  } else if (kind == kRosterReportKind) {
    if (i == 1) e.bold = true;
    if (PrefixIn(line, 3, h::kRosterGroups)) bold_underline();
  } else if (kind == BigGamesReportKind) {
    // Discards what the screen and period rules set, so a line here that begins like a period
    // stays plain.
    e = {};
    if (i == 1) title();
    if (i == 3) e.bold = true;
  } else if (kind == kStandingsReportKind) {
    if (i == 1) title();
    const std::size_t n = print ? 4 : 3;
    for (std::string_view ending : h::kStandingsEndings) {
      // The comparison takes four characters in print and three on screen, from both the line and
      // the ending. An entry of kStandingsEndings must therefore have at least four characters, or
      // the subtraction wraps and substr throws.
      if (Ending(line, n) == ending.substr(ending.size() - n)) bold_underline();
    }
  } else if (kind == BoxScoreReportKind || kind == kTeamReportKind) {
    const bool team_report = kind == kTeamReportKind;
    if (team_report && i == 1) title();
    if (!team_report && (i == 3 || i == 4)) e.bold = true;
    if (PrefixIn(line, 7, h::kBoxScoreSections) || (print && Prefix(line, 7) == h::kBoxScorePrintSection))
      bold_underline();
    // `i` counts from 1 and the vector from 0, so lines[i] is the following line: a line standing
    // directly above a separator becomes bold. The size test protects the last line, which has no
    // successor.
    if (i < static_cast<long>(lines.size()) && Prefix(lines[static_cast<std::size_t>(i)], 5) == h::kSeparator)
      e.bold = true;
  }
  return e;
}

// Builds one printout at a time in `current` and closes it at a control line or at the last line.
// An empty report gives no printouts, so its header is not printed either.
std::vector<Printout> ReportPrintouts(const std::vector<std::string>& lines, std::string& kind,
                                      const std::string& header, const std::string& footer) {
  const LineEmphasis bold{true, false, false};
  std::vector<Printout> printouts;
  Printout current;
  if (!header.empty()) {
    current.push_back({header, bold});
    current.push_back({"", {}});
  }
  auto finish = [&](bool last) {
    if (!footer.empty()) {
      current.push_back({"", {}});
      current.push_back({footer, bold});
    }
    if (last) current.push_back({"", {}});
    printouts.push_back(std::move(current));
    // A moved-from vector has unspecified contents; clearing it makes the next printout start
    // empty.
    current.clear();
  };
  const long count = static_cast<long>(lines.size());
  for (long i = 1; i <= count; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i - 1)];
    // A kind line is a control line too, so the kind changes here before the test below ends the
    // printout.
    if (IsKindLine(line)) kind = KindOfLine(line);
    if (IsControlLine(line)) {
      finish(false);
      continue;
    }
    current.push_back({line, EmphasisOf(kind, lines, i, true)});
    if (i == count) finish(true);
  }
  return printouts;
}

std::string ScreenLineText(std::string_view line) {
  return " " + PadRight(line.substr(0, kReportLineWidth), kReportLineWidth);
}

// A play-by-play opens near its end: 100 lines give 80, and 21 or fewer give 1.
long FirstShownLine(std::string_view kind, long count) {
  if (kind != PlayByPlayReportKind) return 1;
  return std::max(count - 20, 1L);
}

// With ".txt", "week3" becomes "week3.txt" and "week3.TXT" is kept.
std::string SaveFileName(std::string_view typed, std::string_view extension) {
  // Linux names are case-sensitive: the name stays as typed.
  std::string name(RightTrimmed(typed));
  if (!EndsWithIgnoringCase(name, extension)) name += extension;
  return name;
}

bool SaveMustAsk(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  // The error test has to come first: for a missing file file_size reports an error and returns
  // the largest possible value, which would pass the size test.
  return !ec && size >= 20;
}

std::vector<std::string> ReportTextLines(const std::vector<std::string>& lines, const std::string& header,
                                         const std::string& footer) {
  std::vector<std::string> out;
  if (!header.empty()) out.push_back(header);
  for (const std::string& line : lines) {
    if (!IsControlLine(line)) out.push_back(line);
  }
  if (!footer.empty()) out.push_back(footer);
  return out;
}

// Works in a single pass over the input, so the ampersands of the entities it writes are not
// escaped again.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<std::string> ReportWebPageLines(const std::vector<std::string>& lines, const std::string& header,
                                            const std::string& footer, const std::string& title) {
  // EscapeHtml passes other bytes through unconverted, so the declared charset decides how a
  // browser reads characters beyond ASCII.
  std::vector<std::string> out = {
      "<!DOCTYPE html>",
      "<html><head><meta charset=\"windows-1252\"><title>" + EscapeHtml(title) + "</title></head>",
      "<body>",
  };
  if (!header.empty()) out.push_back("<h2>" + EscapeHtml(header) + "</h2>");
  out.push_back("<hr>");
  out.push_back("<pre style=\"font-family: monospace\">");
  for (const std::string& line : lines) {
    if (!IsControlLine(line)) out.push_back(EscapeHtml(line));
  }
  out.push_back("</pre>");
  if (!footer.empty()) out.push_back("<p><b>" + EscapeHtml(footer) + "</b></p>");
  out.push_back("<hr>");
  out.push_back("</body>");
  out.push_back("</html>");
  return out;
}

bool WriteSavedReport(const fs::path& file, const std::vector<std::string>& lines, bool add) {
  std::string text;
  // A saved file already ends in a line break, so these two produce two empty lines between the
  // reports.
  if (add) text = "\n\n";
  for (const std::string& line : lines) text += line + "\n";
  if (!add) return WriteFileAtomically(file, text);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
  // Buffered output may fail as late as the flush, so flushing before the stream is tested lets
  // the result cover the whole text.
  out.flush();
  return static_cast<bool>(out);
}

std::string ReportMailBody(const std::vector<std::string>& file_lines) {
  std::string body;
  for (const std::string& line : file_lines) body += "\r\n" + line;
  return body + "\r\n\r\n-- Sent from the league's report viewer.";
}

std::string ReportMailSubject(std::string_view kind) {
  std::string subject = "League report";
  if (!Trim(kind).empty()) subject += ": " + Trim(kind);
  return subject;
}

// `k` is an entry number of the book, 1..50 as in ReportMailRecipients. Lengths are measured after
// trimming: a name of two letters fails, one of three passes.
bool MemberQualifies(const AddressBookRecord& book, long k) {
  return book.MemberInUse[k] == 1 && book.MemberAutoReport[k] == 1 &&
         Trim(book.MemberEmails[k].str()).size() > 6 && Trim(book.MemberNames[k].str()).size() > 2;
}

std::vector<std::string> ReportMailRecipients(const AddressBookRecord& book) {
  std::vector<std::string> recipients;
  for (long k = 1; k <= 50; ++k) {
    if (book.MemberInUse[k] == 1 && book.MemberAutoReport[k] == 1 &&
        Trim(book.MemberEmails[k].str()).size() > 6)
      recipients.push_back(std::string(RightTrimmed(book.MemberEmails[k].str())));
  }
  return recipients;
}

}  // namespace zentor
