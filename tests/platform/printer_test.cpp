// The printer writing to a PDF file, read back with poppler's tools: text, pages, bold and
// underlined lines, orientation and pictures.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "support/fixture_league.h"

namespace zentor::platform {
namespace {
namespace fs = std::filesystem;

using testing_shell::Quoted;
using testing_shell::Shell;

// The box of the first word on the page that equals `word`, in points (pdftotext -bbox).
struct Box {
  // Corners are in points from the top left of the page, so yMax is the lower edge of the word.
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool found = false;
};
// Looks at page one only and returns the first match. The word goes into the pattern as it stands,
// so it must hold no regex characters and no spaces, as pdftotext gives each word a box of its
// own.
Box WordBox(const fs::path& pdf, const std::string& word) {
  const std::string html = Shell("pdftotext -bbox -f 1 -l 1 " + Quoted(pdf) + " -");
  const std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" +
                      word + "</word>");
  std::smatch m;
  Box b;
  if (std::regex_search(html, m, re)) {
    b = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), true};
  }
  return b;
}

// The longest unbroken dark run along a row in the lower part of the word's box, in points: a
// rule under the word runs its whole width, letters alone break up.
constexpr double kScale = 3;  // dots a point of the rendered page

// 216 dots an inch is 3 dots for each of the 72 points, which is kScale; change the two together
// or the boxes no longer line up with the pixels.
QImage RenderFirstPage(const fs::path& pdf, const fs::path& png) {
  // pdftoppm adds ".png" itself, so page.png is passed as "page"; -singlefile keeps a page number
  // out of the name.
  Shell("pdftoppm -f 1 -l 1 -r 216 -png -singlefile " + Quoted(pdf) + " " +
        Quoted(png.parent_path() / png.stem()));
  return QImage(QString::fromStdString(png.string()));
}

// Scans from 60 percent down the box to 2 points below it. A box from y 100 to 110 gives a top of
// 106, so pixel rows 318 to 336 are read.
double LongestRunBelow(const QImage& page, const Box& box) {
  int longest = 0;
  const double top = box.yMin + (box.yMax - box.yMin) * 0.6;
  for (int y = static_cast<int>(top * kScale); y <= static_cast<int>((box.yMax + 2) * kScale); ++y) {
    int run = 0;
    for (int x = static_cast<int>(box.xMin * kScale); x <= static_cast<int>(box.xMax * kScale); ++x) {
      // One light pixel sets the run back to zero. The valid check covers boxes that reach past
      // the page edge, and an image that failed to load, which then gives a run of 0.
      run = page.valid(x, y) && qGray(page.pixel(x, y)) < 140 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  // Back from dots to points, so the result compares directly with the width of a Box.
  return longest / kScale;
}

bool Contains(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

// All tests share the one printer from ThePrinter, so what a test changes on it outlasts the test
// unless it is put back.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fixture::TempFolder("printer");
    pdf = folder / "printout.pdf";
    SetPrinterPdfFile(pdf);
  }
  // Also runs after a failed ASSERT has left a test early, so a document still open is ended
  // before the orientation and file change.
  void TearDown() override {
    ThePrinter().EndDoc();
    ThePrinter().SetOrientation(PageOrientation::Portrait);
    SetPrinterPdfFile("");
  }
  fs::path folder;
  fs::path pdf;
};

TEST_F(PrinterTest, ATwoPageReportWithBoldAndUnderlinedLinesReadsBack) {
  Printer& p = ThePrinter();
  p.SetFontName("Courier New");
  p.SetFontSize(14);
  p.SetFontBold(true);
  p.PrintLine("Zentor League Standings");
  p.SetFontSize(10);
  p.SetFontBold(false);
  p.PrintLine();
  p.SetFontBold(true);
  p.SetFontUnderline(true);
  p.PrintLine("UNDERLINED heading");
  p.SetFontBold(false);
  p.SetFontUnderline(false);
  p.PrintLine("PLAIN line  Bears   3  0  0");
  EXPECT_EQ(p.PageCount(), 1);
  p.NewPage();
  p.PrintLine("Second page line");
  EXPECT_EQ(p.PageCount(), 2);
  // The tools below read the file, so the document has to be ended first.
  p.EndDoc();
  EXPECT_EQ(p.PageCount(), 0);

  const std::string text = Shell("pdftotext -layout " + Quoted(pdf) + " -");
  // pdftotext ends each page with a form feed, so the first one parts page one from page two.
  const auto formFeed = text.find('\f');
  ASSERT_NE(formFeed, std::string::npos) << text;
  const std::string first = text.substr(0, formFeed);
  const std::string second = text.substr(formFeed + 1);
  EXPECT_NE(first.find("Zentor League Standings"), std::string::npos) << text;
  // The number of spaces between columns depends on how -layout spreads the text, so any run of
  // them is accepted.
  EXPECT_TRUE(Contains(first, "PLAIN line +Bears +3 +0 +0")) << text;
  EXPECT_NE(second.find("Second page line"), std::string::npos) << text;
  EXPECT_TRUE(Contains(Shell("pdfinfo " + Quoted(pdf)), "Pages: +2\n"));
  // A bold face and a regular one are embedded.
  const std::string fonts = Shell("pdffonts " + Quoted(pdf));
  EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
  // The underlined word has a rule under it; the plain one has none.
  const Box underlined = WordBox(pdf, "UNDERLINED");
  const Box plain = WordBox(pdf, "PLAIN");
  // A word not found would leave a box of no width, and the comparisons below would measure
  // nothing.
  ASSERT_TRUE(underlined.found && plain.found);
  const QImage page = RenderFirstPage(pdf, folder / "page.png");
  // For a word 60 points wide the rule must run more than 48 points, while the plain word's
  // longest stroke must stay under 18.
  EXPECT_GT(LongestRunBelow(page, underlined), 0.8 * (underlined.xMax - underlined.xMin));
  EXPECT_LT(LongestRunBelow(page, plain), 0.3 * (plain.xMax - plain.xMin));
}

TEST_F(PrinterTest, LinesPastTheFootStartANewPageAndANewPageBeforeTheEndAddsNoBlankOne) {
  Printer& p = ThePrinter();
  p.SetFontName("Arial");
  p.SetFontSize(10);
  // Whole lines only: the division drops the strip at the foot that is too low for another line.
  const int perPage = p.PageHeight() / p.TextHeight();
  ASSERT_GT(perPage, 30);
  for (int i = 1; i <= perPage + 5; ++i) p.PrintLine("Line " + std::to_string(i));
  EXPECT_EQ(p.PageCount(), 2);
  EXPECT_EQ(p.CurrentY(), 5 * p.TextHeight());
  // Opens a page on which nothing is printed; the file must still count two pages.
  p.NewPage();
  p.EndDoc();
  const std::string text = Shell("pdftotext " + Quoted(pdf) + " -");
  EXPECT_NE(text.find("Line " + std::to_string(perPage + 5)), std::string::npos);
  EXPECT_TRUE(Contains(Shell("pdfinfo " + Quoted(pdf)), "Pages: +2\n"));
}

TEST_F(PrinterTest, LandscapeCardsWithPicturesAtTheirPositions) {
  Printer& p = ThePrinter();
  const int portraitWidth = p.PageWidth();
  p.SetOrientation(PageOrientation::Landscape);
  EXPECT_GT(p.PageWidth(), p.PageHeight());
  EXPECT_GT(p.PageWidth(), portraitWidth);
  QImage photo(60, 80, QImage::Format_RGB32);
  photo.fill(QColor(200, 30, 30));
  // Multiplied before dividing to lose less to rounding. A width of 15840 twips gives 2880, or 144
  // points between cards.
  const int cardWidth = p.PageWidth() * 2 / 11;
  for (int card = 0; card < 2; ++card) {
    // Both coordinates are set for each card, so its place does not depend on where the one before
    // left off.
    p.SetCurrentX(card * cardWidth + 100);
    p.SetCurrentY(300);
    p.SetFontSize(12);
    p.PrintText("Card" + std::to_string(card + 1));
    p.DrawPicture(Picture(photo), card * cardWidth + 100, 700, 1490, 1890);
  }
  p.EndDoc();
  // Letter paper on its side: 11 by 8.5 inches at 72 points an inch.
  EXPECT_NE(Shell("pdfinfo " + Quoted(pdf)).find("792 x 612 pts"), std::string::npos);
  const Box second = WordBox(pdf, "Card2");
  ASSERT_TRUE(second.found);
  // Twips are twentieths of a point, counted from the printable area's corner.
  EXPECT_NEAR(second.xMin - WordBox(pdf, "Card1").xMin, cardWidth / 20.0, 1.0);
  const std::string images = Shell("pdfimages -list " + Quoted(pdf));
  // pdfimages prints two heading lines and then one line for each picture.
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 2) << images;
}

TEST_F(PrinterTest, WithoutAPrinterEachDocumentBecomesTheNextNumberedPdfInTheFallbackFolder) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  SetPrinterPdfFile("");
  SetPrinterFallbackFolder(folder);
  Printer& p = ThePrinter();
  p.PrintLine("First printout");
  p.EndDoc();
  p.EndDoc();  // nothing printed: no document
  p.PrintLine("Second printout");
  p.EndDoc();
  SetPrinterFallbackFolder("");
  EXPECT_NE(Shell("pdftotext " + Quoted(folder / "PRINTOUT 1.pdf") + " -").find("First printout"),
            std::string::npos);
  EXPECT_NE(Shell("pdftotext " + Quoted(folder / "PRINTOUT 2.pdf") + " -").find("Second printout"),
            std::string::npos);
  // Had the empty EndDoc used up a number, the second printout would be here instead of in number
  // 2.
  EXPECT_FALSE(fs::exists(folder / "PRINTOUT 3.pdf"));
}

}  // namespace
}  // namespace zentor::platform
