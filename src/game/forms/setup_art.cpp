/*
 * Paints the two pictures with QPainter, placing shapes by fractions of the requested size so that
 * they scale with it. FootballArt hands its drawing steps to DrawnPicture, while GoalPostArt fills
 * an image of its own and paints from back to front. Pen widths have a lower limit, which keeps
 * lines visible in small pictures.
 */
#include "game/forms/setup_art.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/forms/drawn_picture.h"

namespace zentor {

platform::Picture FootballArt(int width, int height) {
  return DrawnPicture(width, height, [&](QPainter& p) {
    // The ball keeps its shape whatever the picture's proportions.
    const double ball_width = std::min(width * 0.88, height * 0.64 / 0.6);
    // The tighter limit sets the size: at 200 x 100 the width is min(176, 106.7), so the ball is
    // about 106.7 x 64.
    const double ball_height = ball_width * 0.6;
    const QRectF ball((width - ball_width) / 2, (height - ball_height) / 2, ball_width, ball_height);
    p.setPen(QPen(QColor(70, 35, 15), std::max(1.0, height / 40.0)));
    p.setBrush(QColor(150, 75, 35));
    p.drawEllipse(ball);
    // The white stripes near the tips and the laces along the top.
    p.setPen(QPen(Qt::white, std::max(1.0, width / 45.0)));
    // At 24% and 76% of the width the outline lies about 7% in from top and bottom; starting 18%
    // in keeps the stripes inside the ball.
    for (double x : {0.24, 0.76}) {
      const double cx = ball.left() + ball.width() * x;
      p.drawLine(QPointF(cx, ball.top() + ball.height() * 0.18),
                 QPointF(cx, ball.bottom() - ball.height() * 0.18));
    }
    const double lace_y = ball.center().y() - ball.height() * 0.12;
    p.setPen(QPen(Qt::white, std::max(1.0, height / 30.0)));
    p.drawLine(QPointF(ball.left() + ball.width() * 0.36, lace_y),
               QPointF(ball.left() + ball.width() * 0.64, lace_y));
    // Five cross laces from 39% to 61% of the ball's width, within the long lace that runs from
    // 36% to 64%.
    for (int i = 0; i < 5; ++i) {
      const double x = ball.left() + ball.width() * (0.39 + 0.055 * i);
      p.drawLine(QPointF(x, lace_y - ball.height() * 0.08), QPointF(x, lace_y + ball.height() * 0.08));
    }
  });
}

platform::Picture GoalPostArt(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the sky must cover all of it before anything else is
  // drawn.
  image.fill(QColor(135, 190, 235));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double grass = height * 0.72;
  p.fillRect(QRectF(0, grass, width, height - grass), QColor(40, 130, 50));
  p.setPen(QPen(Qt::white, std::max(1.0, height / 60.0)));
  p.drawLine(QPointF(0, grass + (height - grass) * 0.45), QPointF(width, grass + (height - grass) * 0.45));
  const QPen post(QColor(250, 215, 40), std::max(2.0, width / 28.0));
  p.setPen(post);
  const double mid = width / 2.0, bar = height * 0.42, left = width * 0.25, right = width * 0.75;
  // The post starts two pixels below the edge of the grass so that it seems to stand in it.
  p.drawLine(QPointF(mid, grass + 2), QPointF(mid, bar));
  p.drawLine(QPointF(left, bar), QPointF(right, bar));
  p.drawLine(QPointF(left, bar), QPointF(left, height * 0.06));
  p.drawLine(QPointF(right, bar), QPointF(right, height * 0.06));
  return platform::Picture(std::move(image));
}

}  // namespace zentor
