/*
 * Converts between colour numbers, with red in the lowest byte, and QColor, whose alpha is dropped
 * coming back.
 */
#include "platform/colors.h"

namespace zentor::platform {

QColor ToQColor(Long rgb) {
  if (rgb < 0 || rgb > kWhite) return QColor(0, 0, 0);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Long FromQColor(const QColor& color) {
  const QColor c = color.toRgb();
  return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace zentor::platform
