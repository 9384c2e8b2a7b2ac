/*
 * Prints through a QPrinter and a QPainter that are both set up late, and converts between twips
 * and device pixels. Setters just store font, orientation and position; PrintText and DrawPicture
 * first call Begin, which opens the document or the pending page and hands those settings to Qt.
 * PrintLine adds the page break and line feed around PrintText. EndDoc closes the painter, drops
 * the device and returns to the top left, leaving font and orientation as they were for the next
 * document.
 */
#include "platform/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <system_error>

#include "platform/picture.h"
#include "platform/text.h"

namespace zentor::platform {
namespace {

constexpr double kTwipsPerInch = 1440.0;

std::filesystem::path g_pdfFile;
std::filesystem::path g_fallbackFolder;

// The next "PRINTOUT n.pdf" that does not exist yet in the folder.
std::filesystem::path FallbackFile() {
  const std::filesystem::path folder =
      g_fallbackFolder.empty() ? std::filesystem::path(".") : g_fallbackFolder;
  std::error_code ec;
  // Gaps are filled: with numbers 1 and 3 present, the result is number 2.
  for (int n = 1;; ++n) {
    std::filesystem::path file = folder / ("PRINTOUT " + std::to_string(n) + ".pdf");
    if (!std::filesystem::exists(file, ec)) return file;
  }
}

}  // namespace

struct Printer::Impl {
  PageOrientation orientation = PageOrientation::Portrait;
  std::string face = "Courier New";
  double size = 10;
  bool bold = false;
  bool underline = false;
  double x = 0;
  double y = 0;
  int pages = 0;
  bool newPagePending = false;
  // Declared before the painter so that it is destroyed after it; a painter must not outlive its
  // device.
  std::unique_ptr<QPrinter> device;
  QPainter painter;

  // The printer of the next or current document, set up on first need.
  QPrinter& Device() {
    if (device) return *device;
    // Asking for a text or page size also gets here, so the device, and any fallback file name,
    // can be settled before the first output.
    device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    std::filesystem::path pdf = g_pdfFile;
    if (pdf.empty() && QPrinterInfo::availablePrinterNames().isEmpty()) pdf = FallbackFile();
    if (!pdf.empty()) {
      device->setOutputFormat(QPrinter::PdfFormat);
      device->setOutputFileName(QString::fromStdString(pdf.string()));
      // Card and report layouts are made for US Letter sheets.
      device->setPageSize(QPageSize(QPageSize::Letter));
    }
    device->setPageOrientation(LayoutOrientation());
    return *device;
  }

  QPageLayout::Orientation LayoutOrientation() const {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  }

  // At 1200 dots per inch this is 0.833, so an inch of 1440 twips comes to 1200 pixels.
  double PixelsPerTwip() { return Device().resolution() / kTwipsPerInch; }

  QFont Font() {
    QFont font(QString::fromStdString(face));
    font.setPointSizeF(size > 0 ? size : 10);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
  }

  QFontMetricsF Metrics() { return QFontMetricsF(Font(), &Device()); }

  // Starts the document, or the page asked for, before anything is drawn.
  bool Begin() {
    if (!painter.isActive()) {
      QPrinter& d = Device();
      // Set again, because the orientation can have changed since Device() made the printer.
      d.setPageOrientation(LayoutOrientation());
      if (!painter.begin(&d)) return false;
      pages = 1;
      newPagePending = false;
    } else if (newPagePending) {
      newPagePending = false;
      // Has to come before newPage(), as Qt applies a new orientation to the page started next.
      device->setPageOrientation(LayoutOrientation());
      device->newPage();
      ++pages;
      x = 0;
      y = 0;
    }
    // Scaling adds to the transform in force, so without the reset the scale would build up from
    // one output to the next.
    painter.resetTransform();
    painter.scale(PixelsPerTwip(), PixelsPerTwip());
    painter.setFont(Font());
    painter.setPen(Qt::black);
    return true;
  }

  QSizeF PageTwips() {
    QPrinter& d = Device();
    QPageLayout layout = d.pageLayout();
    // Before the first output or after NewPage, callers lay out the coming page, so its
    // orientation counts; in mid-page a changed orientation does not alter the size.
    if (!painter.isActive() || newPagePending) layout.setOrientation(LayoutOrientation());
    const QRectF rect = layout.paintRectPoints();
    // A point is 20 twips: a printable width of 576 points gives 11520.
    return QSizeF(rect.width() * 20.0, rect.height() * 20.0);
  }
};

Printer::Printer() : impl_(std::make_unique<Impl>()) {}

Printer::~Printer() {
  if (impl_->painter.isActive()) impl_->painter.end();
}

void Printer::SetOrientation(PageOrientation orientation) {
  impl_->orientation = orientation;
}
PageOrientation Printer::Orientation() const {
  return impl_->orientation;
}
void Printer::SetFontName(const std::string& face) {
  impl_->face = face;
}
void Printer::SetFontSize(double points) {
  impl_->size = points;
}
void Printer::SetFontBold(bool bold) {
  impl_->bold = bold;
}
void Printer::SetFontUnderline(bool underline) {
  impl_->underline = underline;
}
const std::string& Printer::FontName() const {
  return impl_->face;
}
double Printer::FontSize() const {
  return impl_->size;
}
bool Printer::FontBold() const {
  return impl_->bold;
}
bool Printer::FontUnderline() const {
  return impl_->underline;
}

int Printer::PageWidth() const {
  return static_cast<int>(impl_->PageTwips().width());
}
int Printer::PageHeight() const {
  return static_cast<int>(impl_->PageTwips().height());
}
int Printer::CurrentX() const {
  return static_cast<int>(std::lround(impl_->x));
}
int Printer::CurrentY() const {
  return static_cast<int>(std::lround(impl_->y));
}
void Printer::SetCurrentX(int twips) {
  impl_->x = twips;
}
void Printer::SetCurrentY(int twips) {
  impl_->y = twips;
}

int Printer::TextWidth(std::string_view text) const {
  return static_cast<int>(
      std::lround(impl_->Metrics().horizontalAdvance(ToQString(text)) / impl_->PixelsPerTwip()));
}
int Printer::TextHeight(std::string_view) const {
  return static_cast<int>(std::lround(impl_->Metrics().height() / impl_->PixelsPerTwip()));
}

void Printer::PrintText(std::string_view text) {
  if (!impl_->Begin()) return;
  const QFontMetricsF metrics = impl_->Metrics();
  // drawText places the baseline, while the current position is the top of the line; the ascent is
  // the distance between the two.
  const double ascent = metrics.ascent() / impl_->PixelsPerTwip();
  const QString q = ToQString(text);
  impl_->painter.drawText(QPointF(impl_->x, impl_->y + ascent), q);
  impl_->x += metrics.horizontalAdvance(q) / impl_->PixelsPerTwip();
}

void Printer::PrintLine(std::string_view text) {
  const double height = TextHeight();
  // A line that would pass the foot of the page goes at the top of the next one.
  if (impl_->painter.isActive() && !impl_->newPagePending && impl_->y > 0 &&
      impl_->y + height > PageHeight()) {
    NewPage();
  }
  PrintText(text);
  impl_->x = 0;
  impl_->y += height;
}

void Printer::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
  if (picture.Empty() || width <= 0 || height <= 0) return;
  if (!impl_->Begin()) return;
  impl_->painter.drawImage(QRectF(x, y, width, height), picture.Image());
}

void Printer::NewPage() {
  // The page itself starts with its first output, so a NewPage before EndDoc adds no blank.
  if (impl_->painter.isActive()) impl_->newPagePending = true;
  impl_->x = 0;
  impl_->y = 0;
}

void Printer::EndDoc() {
  // The painter must end before its device is deleted; ending it completes the document.
  if (impl_->painter.isActive()) impl_->painter.end();
  impl_->device.reset();
  impl_->newPagePending = false;
  impl_->pages = 0;
  impl_->x = 0;
  impl_->y = 0;
}

int Printer::PageCount() const {
  return impl_->pages;
}

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

void SetPrinterPdfFile(const std::filesystem::path& file) {
  // A document already begun keeps its destination; the new one applies from the next.
  g_pdfFile = file;
  // A printer set up for the old destination is set up again.
  if (!ThePrinter().PageCount()) ThePrinter().EndDoc();
}

const std::filesystem::path& PrinterPdfFile() {
  return g_pdfFile;
}

void SetPrinterFallbackFolder(const std::filesystem::path& folder) {
  g_fallbackFolder = folder;
}

}  // namespace zentor::platform
