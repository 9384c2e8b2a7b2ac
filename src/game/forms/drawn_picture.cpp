/*
 * Paints on a transparent image in memory; the painter must end before the image is moved into the
 * picture that is returned.
 */
#include "game/forms/drawn_picture.h"

#include <QImage>
#include <QPainter>
#include <utility>

namespace zentor {

platform::Picture DrawnPicture(int width, int height, const std::function<void(QPainter&)>& draw) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return platform::Picture(std::move(image));
}

}  // namespace zentor
