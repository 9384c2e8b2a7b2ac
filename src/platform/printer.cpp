#include "platform/printer.h"

#include "platform/picture.h"

namespace zentor::platform {
namespace {
std::filesystem::path g_pdfFile;
std::filesystem::path g_fallbackFolder;
}  // namespace

struct Printer::Impl {
  PageOrientation orientation = PageOrientation::Portrait;
  std::string face = "Courier New";
  double size = 10;
  bool bold = false;
  bool underline = false;
  int x = 0;
  int y = 0;
  int pages = 0;
};

Printer::Printer() : impl_(std::make_unique<Impl>()) {}
Printer::~Printer() = default;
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
  return impl_->orientation == PageOrientation::Portrait ? 11520 : 14400;
}
int Printer::PageHeight() const {
  return impl_->orientation == PageOrientation::Portrait ? 14400 : 11520;
}
int Printer::CurrentX() const {
  return impl_->x;
}
int Printer::CurrentY() const {
  return impl_->y;
}
void Printer::SetCurrentX(int twips) {
  impl_->x = twips;
}
void Printer::SetCurrentY(int twips) {
  impl_->y = twips;
}
int Printer::TextWidth(std::string_view text) const {
  return static_cast<int>(text.size() * impl_->size * 12);
}
int Printer::TextHeight(std::string_view) const {
  return static_cast<int>(impl_->size * 24);
}
void Printer::PrintLine(std::string_view) {
  impl_->x = 0;
  impl_->y += TextHeight();
}
void Printer::PrintText(std::string_view text) {
  impl_->x += TextWidth(text);
}
void Printer::DrawPicture(const Picture&, int, int, int, int) {}
void Printer::NewPage() {
  impl_->x = impl_->y = 0;
}
void Printer::EndDoc() {
  impl_->x = impl_->y = 0;
  impl_->pages = 0;
}
int Printer::PageCount() const {
  return impl_->pages;
}

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}
void SetPrinterPdfFile(const std::filesystem::path& file) {
  g_pdfFile = file;
}
const std::filesystem::path& PrinterPdfFile() {
  return g_pdfFile;
}
void SetPrinterFallbackFolder(const std::filesystem::path& folder) {
  g_fallbackFolder = folder;
}

}  // namespace zentor::platform
