// The report viewer's handling of a report's text: the hand-over file and its cap, control
// lines, emphasis by kind, saved file names, the web page, and who gets the report by mail.
#include "reports/report_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/league_state.h"
#include "model/record_file.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Checks the path of a report from the file that hands it over to the viewer, through screen,
// print, saved text and web page, to the mail. Only the tests of the hand-over file need a league
// folder on disk and use this fixture; the others pass lines straight to text functions. Control
// lines, which start with a tilde, matter throughout: they divide printouts and can change the
// report kind, which in turn decides the emphasis, and they never appear in the output themselves.
class ReportFileTest : public fixture::LeagueFolderTest {};

TEST_F(ReportFileTest, WrittenLinesReadBackAndAMissingFileReadsEmpty) {
  // Comes first because this very read creates the file that the next check looks for.
  EXPECT_TRUE(ReadReportFile().empty());
  EXPECT_TRUE(fs::exists(folder_ / "TEMPZOR.TXT")) << "a missing file is created empty";
  ASSERT_TRUE(WriteReportFile({"Title", "", "  line 3"}));
  EXPECT_EQ(ReadReportFile(), (std::vector<std::string>{"Title", "", "  line 3"}));
  // Binary mode puts the carriage returns on disk exactly as written on every platform; the reader
  // has to strip them, or each line would end in one.
  std::ofstream(folder_ / "TEMPZOR.TXT", std::ios::binary) << "a\r\nb\r\n";
  EXPECT_EQ(ReadReportFile(), (std::vector<std::string>{"a", "b"}));
  DeleteReportFile();
  EXPECT_FALSE(fs::exists(folder_ / "TEMPZOR.TXT"));
}

TEST_F(ReportFileTest, AReportPastTenThousandLinesIsCutWithALastLineThatSaysSo) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 10005; ++i) lines.push_back("line " + std::to_string(i));
  WriteReportFile(lines);
  const auto read = ReadReportFile();
  ASSERT_EQ(read.size(), 10000u);
  EXPECT_EQ(read[9998], "line 9999");
  // The notice takes the last of the 10,000 places, so 9,999 lines survive and six are lost: 10000
  // to 10005.
  EXPECT_EQ(read[9999], TruncatedReportLine(10005));
  // The notice gives the full length of the report, not the number of lines kept.
  EXPECT_NE(read[9999].find("10005"), std::string::npos);
  lines.resize(10000);
  WriteReportFile(lines);
  EXPECT_EQ(ReadReportFile().back(), "line 10000") << "exactly 10,000 lines are kept whole";
}

TEST(ReportViewerText, ControlLinesAndScreenText) {
  EXPECT_TRUE(IsControlLine("~"));
  // A tilde followed only by blanks is still no kind line, as it names no kind. The tilde must
  // also be the very first character: a blank before it makes an ordinary line.
  EXPECT_FALSE(IsKindLine("~   "));
  EXPECT_TRUE(IsKindLine("~BOXSCORE"));
  // Blanks after the name are dropped, otherwise the comparison with the kind constant would fail.
  EXPECT_EQ(KindOfLine("~BOXSCORE  "), BoxScoreReportKind);
  EXPECT_FALSE(IsControlLine(" ~"));
  // Screen lines have a fixed width of 111: one leading blank, then 110 characters. Three letters
  // need 107 blanks of padding, while 120 letters are cut.
  EXPECT_EQ(ScreenLineText("abc"), " abc" + std::string(107, ' '));
  EXPECT_EQ(ScreenLineText(std::string(120, 'x')).size(), 111u);
  // Play-by-play opens near its end, 20 lines before the last: 100 gives 80. With 15 lines that
  // would fall below the first line, so it is held at 1. Standings open at the top whatever their
  // length.
  EXPECT_EQ(FirstShownLine(PlayByPlayReportKind, 100), 80);
  EXPECT_EQ(FirstShownLine(PlayByPlayReportKind, 15), 1);
  EXPECT_EQ(FirstShownLine(kStandingsReportKind, 100), 1);
}

TEST(ReportViewerText, EmphasisByKind) {
  // The flags stand in the order bold, underline, large.
  const LineEmphasis none, bold{true, false, false}, under{true, true, false}, title{true, false, true};
  const struct {
    std::string_view kind;
    std::vector<std::string> lines;
    long line;
    // Screen and print can differ for the same line: in a box score "Sacks" is plain on screen but
    // underlined in print.
    bool print;
    LineEmphasis expected;
  } cases[] = {
      {kPlainReportKind, {"Title", "x"}, 1, false, bold},  // the first line on screen
      {kPlainReportKind, {"Title", "x"}, 1, true, none},   // but not in print
      {kPlainReportKind, {" ", "x"}, 1, false, none},
      {kInjuriesReportKind, {"t", "  1st Quarter"}, 2, true, under},
      {ScoutingReportKind,
       {"t", "1st (0-1)  75.0"},
       2,
       false,
       none},  // analysis kinds keep period lines plain
      {ScoutingReportKind, {"t", "", "Offense"}, 3, false, bold},
      {kRecordsReportKind, {"t"}, 1, true, title},
      {kPowerReportKind, {"Power Rankings"}, 1, true, title},
      {kStandingsReportKind, {"t", "", "", " East  W  L  T   Pct ... Conference"}, 4, false, under},
      {kStandingsReportKind, {"t", "", "", " East  W  L  T   Pct ... Internet"}, 4, true, under},
      {kStandingsReportKind, {"t", "", "", "Boston  3  1  0"}, 4, true, none},
      {BoxScoreReportKind, {"t", "", "2004 Boston", "2004 Denver"}, 3, true, bold},
      {BoxScoreReportKind, {"t", "Rushing"}, 2, false, under},
      {BoxScoreReportKind, {"t", "Sacks"}, 2, false, none},
      {BoxScoreReportKind, {"t", "Sacks"}, 2, true, under},
      {BoxScoreReportKind, {"t", "x", "Totals", "-----"}, 3, false, bold},
      {kTeamReportKind, {"Team Report", "x", "y"}, 1, true, title},
      {kTeamReportKind, {"Team Report", "x", "y"}, 3, true, none},
      {BigGamesReportKind, {"Big Games", "x", "1st game"}, 3, true, bold},  // nothing else
      {LeadersReportKind, {"t", "x", "y"}, 3, true, {false, true, false}},
      {LeadersReportKind, {"t", "League Leaders", "Passing"}, 2, true, title},
      {LeadersReportKind, {"t", "x", "passing yards"}, 3, false, bold},
      {DraftLogReportKind, {"Round 1", "Kickers"}, 1, true, under},
      {DraftLogReportKind, {"Round 1", "Kickers"}, 2, true, title},
      {kSalaryReportKind, {"t", "Payroll 100,000"}, 2, true, bold},
      {kRosterReportKind, {"t", "      Running Backs"}, 2, true, under},
      {QbAnalysisReportKind, {"t", "QB Analysis", "Type   Att Comp Rate"}, 3, true, under},
      {QbAnalysisReportKind, {"t", "QB Analysis"}, 2, true, title},
      {kPlayTextReportKind, {"*Passing", "*Rushing"}, 1, true, title},
      {kPlayTextReportKind, {"*Passing", "*Rushing"}, 2, true, bold},
  };
  for (const auto& c : cases) {
    const LineEmphasis e = EmphasisOf(c.kind, c.lines, c.line, c.print);
    // Inside EXPECT_TRUE a failure would report no more than false, so the message spells out the
    // kind, the line and the flags that came back.
    EXPECT_TRUE(e == c.expected) << "kind '" << c.kind << "' line " << c.line
                                 << (c.print ? " print" : " screen") << ": bold " << e.bold << " underline "
                                 << e.underline << " large " << e.large;
  }
}

TEST(ReportViewerText, PrintoutsCarryHeaderFooterAndEndAtControlLines) {
  const LineEmphasis none, bold{true, false, false}, title{true, false, true}, under{true, true, false};
  using P = Printout;
  // A variable and not a constant, because ReportPrintouts also writes to it: it goes in as the
  // starting kind and comes out as the last one met. That is why it is set anew before the later
  // calls.
  std::string kind(kRecordsReportKind);
  // One printout: the header before, the footer and an empty line after.
  EXPECT_EQ(ReportPrintouts({"League Records", "x", "Rushing"}, kind, "Head", "Foot"),
            (std::vector<P>{{{"Head", bold},
                             {"", none},
                             {"League Records", title},
                             {"x", none},
                             {"Rushing", bold},
                             {"", none},
                             {"Foot", bold},
                             {"", none}}}));
  // A kind line ends the first printout and changes the kind for the second, which has no header.
  kind = std::string(kPlainReportKind);
  // The new kind applies from the line after the control line: "Rushing" is underlined as a box
  // score heading, while "Title" stays plain under the plain kind in print. With no footer text,
  // only the closing empty line remains.
  EXPECT_EQ(
      ReportPrintouts({"Title", "~BOXSCORE", "Rushing"}, kind, "Head", ""),
      (std::vector<P>{{{"Head", bold}, {"", none}, {"Title", none}}, {{"Rushing", under}, {"", none}}}));
  EXPECT_EQ(kind, BoxScoreReportKind);
  // A closing control line ends the last printout; nothing is left to print after it.
  kind = std::string(kPlainReportKind);
  // An empty header adds no lines, not even the blank one below it. When a control line ends the
  // printout, the empty line after the footer is left out too.
  EXPECT_EQ(ReportPrintouts({"a", "~"}, kind, "", "F"),
            (std::vector<P>{{{"a", none}, {"", none}, {"F", bold}}}));
  // No lines give no printouts at all, not one that is blank.
  EXPECT_TRUE(ReportPrintouts({}, kind, "", "").empty());
}

TEST(ReportViewerText, SavedNamesKeepTheirCase) {
  EXPECT_EQ(SaveFileName("/home/pat/Reports/week1", ".txt"), "/home/pat/Reports/week1.txt");
  // An ending that matches except for case counts as present, so no second one is added. Trailing
  // blanks are removed, leaving the name as typed otherwise.
  EXPECT_EQ(SaveFileName("/home/pat/week1.TXT  ", ".txt"), "/home/pat/week1.TXT");
  EXPECT_EQ(SaveFileName("standings.htm", ".htm"), "standings.htm");
}

TEST(ReportViewerText, TextAndWebPageLeaveOutControlLinesAndTheWebPageEscapes) {
  const std::vector<std::string> lines = {"Title", "~BOXSCORE", "a < b & c > \"d\" 'e'"};
  EXPECT_EQ(ReportTextLines(lines, "Head", "Foot"),
            (std::vector<std::string>{"Head", "Title", "a < b & c > \"d\" 'e'", "Foot"}));
  // An empty header or footer is left out altogether and does not become an empty line.
  EXPECT_EQ(ReportTextLines(lines, "", ""), (std::vector<std::string>{"Title", "a < b & c > \"d\" 'e'"}));
  // The header and the file name contain angle brackets as well, since both go into the page and
  // need the same escaping as the report lines.
  const auto page = ReportWebPageLines(lines, "<H>", "", "x<y>.htm");
  // Joined into one text, so the checks do not depend on which line of the page holds what.
  std::string text;
  for (const auto& line : page) text += line + "\n";
  EXPECT_NE(text.find("a &lt; b &amp; c &gt; &quot;d&quot; &#39;e&#39;"), std::string::npos);
  EXPECT_NE(text.find("<title>x&lt;y&gt;.htm</title>"), std::string::npos);
  EXPECT_NE(text.find("&lt;H&gt;"), std::string::npos);
  EXPECT_EQ(text.find("BOXSCORE"), std::string::npos);
}

TEST(ReportViewerText, MailGoesToMembersWhoWantReports) {
  AddressBookRecord book;
  // Fills one slot of the book; name, address and wish for reports are kept in parallel arrays
  // under the same number.
  auto member = [&](long k, const char* name, const char* email, bool reports) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = name;
    book.MemberEmails[k] = email;
    book.MemberAutoReport[k] = reports ? 1 : 0;
  };
  member(3, "Al", "al@example.com", true);            // name too short to qualify alone
  member(5, "Pat Morgan", "pat@example.com", false);  // wants no reports
  member(9, "Lee Reyes", "a@b.c", true);              // address too short
  EXPECT_FALSE(MemberQualifies(book, 3));
  EXPECT_FALSE(MemberQualifies(book, 5));
  EXPECT_FALSE(MemberQualifies(book, 9));
  member(12, "Casey Okafor", "casey@example.com", true);
  EXPECT_TRUE(MemberQualifies(book, 12));
  // Slot 3 gets mail although it fails MemberQualifies, while 5 and 9 stay out, so this list is
  // not simply the slots that qualify. Addresses come in slot order.
  EXPECT_EQ(ReportMailRecipients(book), (std::vector<std::string>{"al@example.com", "casey@example.com"}));
  // The body opens with an empty line and separates lines with carriage return and line feed: two
  // characters, "a", two more and "b" make the six compared.
  EXPECT_EQ(ReportMailBody({"a", "b"}).substr(0, 6), "\r\na\r\nb");
}

}  // namespace
}  // namespace zentor
