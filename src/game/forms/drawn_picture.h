// Pictures the program paints itself rather than reading from a file.
#pragma once

#include <functional>

#include "platform/picture.h"

class QPainter;

namespace zentor {

// A picture of the given size in pixels, transparent where `draw` paints nothing, painted once
// with antialiasing.
platform::Picture DrawnPicture(int width, int height, const std::function<void(QPainter&)>& draw);

}  // namespace zentor
