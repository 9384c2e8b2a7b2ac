/*
 * Converts text between Windows-1252 bytes and Qt strings, and picks a fixed-pitch font. Both
 * directions use the same 32-entry table for 0x80 to 0x9F, while the remaining bytes equal their
 * Unicode numbers, so any byte string survives a round trip. The font function shares nothing with
 * the conversion.
 */
#include "platform/text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <array>

namespace zentor::platform {
namespace {

// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte undefined (kept as the
// control character of the same number so that a round trip gives the byte back).
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString ToQString(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    // A plain char may be signed; without the cast, bytes from 0x80 up would be negative and miss
    // the range test.
    const auto b = static_cast<unsigned char>(ch);
    // Byte 0x80 becomes U+20AC, but 0x81 has a 0 in the table and passes on as U+0081.
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) {
      out.append(QChar(kHigh[b - 0x80]));
    } else {
      out.append(QChar(static_cast<char16_t>(b)));
    }
  }
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // The loop sees UTF-16 units, so a character outside the basic plane gives two question marks.
  for (QChar qc : text) {
    const char16_t u = qc.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
      // An empty table slot stands for its own number here, which brings U+0081 back to byte 0x81.
      const char16_t high = kHigh[i] != 0 ? kHigh[i] : static_cast<char16_t>(0x80 + i);
      if (high == u) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    }
    out.push_back(mapped);
  }
  return out;
}

QFont FixedPitchFont(double pointSize) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // QFontInfo reports the font really matched, which may be proportional despite the request.
  if (!QFontInfo(font).fixedPitch()) font = QFont("DejaVu Sans Mono");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace zentor::platform
