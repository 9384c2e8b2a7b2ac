// Colours as the system numbers them: R + 256 x G + 65536 x B (255 red, 65280 green).
#pragma once

#include <QColor>

#include "model/types.h"

namespace zentor::platform {

inline constexpr Long kBlack = 0;
inline constexpr Long kWhite = 16777215;
inline constexpr Long kRed = 255;
inline constexpr Long kGreen = 65280;
inline constexpr Long kBlue = 16711680;
inline constexpr Long kButtonFace = 0xF0F0F0;

// The number of a colour from its parts, each 0..255.
constexpr Long Rgb(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}

// A number outside 0..16777215 gives black.
QColor ToQColor(Long rgb);
Long FromQColor(const QColor& color);

}  // namespace zentor::platform
