// The printer, as report and card printouts drive it: a current font (face, size, bold,
// underline), a current position in twips from the top left of the printable area, lines
// printed at that position, pictures, new pages and the end of the document, which sends it.
// Output goes to the system's default printer, or to a PDF file when one is set (tests set one
// and read the text back); with no printer installed it goes to a PDF file in the folder given
// by SetPrinterFallbackFolder. Printing reports no errors, as the printouts expect.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zentor::platform {

class Picture;

enum class PageOrientation { Portrait, Landscape };

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Takes effect from the next page (or the document's first page).
  void SetOrientation(PageOrientation orientation);
  PageOrientation Orientation() const;

  // The font of the following lines. Fonts the machine lacks fall back to a similar one.
  void SetFontName(const std::string& face);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontUnderline(bool underline);
  const std::string& FontName() const;
  double FontSize() const;
  bool FontBold() const;
  bool FontUnderline() const;

  // The printable area in twips (the page's ScaleWidth and ScaleHeight).
  int PageWidth() const;
  int PageHeight() const;
  // Where the next text or picture goes, in twips (CurrentX, CurrentY).
  int CurrentX() const;
  int CurrentY() const;
  void SetCurrentX(int twips);
  void SetCurrentY(int twips);
  // Size of a text in the current font, in twips.
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text = "X") const;

  // Prints record text (Windows-1252) at the current position and moves to the start of the
  // next line (CurrentX 0, CurrentY one line lower). A line that would pass the bottom of the
  // page starts a new page first.
  void PrintLine(std::string_view text = "");
  // Prints without moving to the next line: CurrentX moves past the text.
  void PrintText(std::string_view text);
  // Draws a picture into the box (twips); an empty picture draws nothing.
  void DrawPicture(const Picture& picture, int x, int y, int width, int height);

  // Ends the page; the next output starts at the top of a new one.
  void NewPage();
  // Ends and sends the document; the next output starts a new document. Nothing printed: no
  // document.
  void EndDoc();
  // Pages begun in the current document so far (0 before any output).
  int PageCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The one printer of the program.
Printer& ThePrinter();

// Sends every document to this PDF file instead of the printer (each document replaces the
// file); empty puts the system's printer back.
void SetPrinterPdfFile(const std::filesystem::path& file);
const std::filesystem::path& PrinterPdfFile();
// Where documents go as PDF files ("PRINTOUT n.pdf") when no printer is installed.
void SetPrinterFallbackFolder(const std::filesystem::path& folder);

}  // namespace zentor::platform
