// The report hand-over file `TEMPZOR.TXT` in the program folder: written whole by a report
// producer, read by the report viewer on every activation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr std::string_view kReportFileName = "TEMPZOR.TXT";
// The most lines the viewer keeps.
inline constexpr long kMaxReportLines = 10000;

std::filesystem::path ReportFilePath();

// Replaces the report file with these lines; false when it could not be written (the file is
// then as it was).
bool WriteReportFile(const std::vector<std::string>& lines);

// The report file's lines (a missing file is created empty). A file of more than 10,000 lines
// keeps its first 9,999 and, as line 10,000, a line that says the report was cut short.
std::vector<std::string> ReadReportFile();

// The last line of a report cut at 10,000 lines.
std::string TruncatedReportLine(long file_lines);

// Removes the report file (a missing file is no error).
void DeleteReportFile();

}  // namespace zentor
