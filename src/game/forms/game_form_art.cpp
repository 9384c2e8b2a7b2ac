/*
 * Paints fixed pictures with Qt and hands them out as platform pictures. A public function passes
 * a size and a captureless painting lambda to DrawnPicture and keeps the result in a
 * function-local static, so the picture is built on the first call and later calls return the same
 * one. The lambdas paint back to front, ground first and figures or text last, in pixel
 * coordinates of the size given beside them. Stripes, Player and Ball hold the shapes that several
 * pictures share.
 */
#include "game/forms/game_form_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "game/forms/drawn_picture.h"

namespace zentor {
namespace {

const QColor kGrass(34, 120, 40);
const QColor kGrassLight(44, 138, 50);
const QColor kChalk(245, 245, 245);
const QColor kJersey(170, 30, 30);
const QColor kHelmet(230, 190, 40);
const QColor kSkin(222, 184, 135);

// Even stripes are light and odd ones dark. The loop needs a stripe above zero to end. The widths
// in use divide evenly: 976 / 61 gives 16 stripes and 1300 / 65 gives 20.
void Stripes(QPainter& p, int width, int height, int stripe) {
  for (int x = 0, k = 0; x < width; x += stripe, ++k)
    p.fillRect(x, 0, stripe, height, k % 2 ? kGrass : kGrassLight);
}

// A player from the side: helmet, jersey, legs; `kick` raises one leg, `arm` raises the
// throwing arm.
void Player(QPainter& p, double x, double y, double scale, bool kick, bool arm) {
  // The save and restore pair keeps the figure's shift and scale away from what the caller draws
  // next, such as a ball placed in picture coordinates.
  p.save();
  // Shifting before scaling keeps x and y in picture pixels. The figure spans -60 at the helmet to
  // 20 at the standing foot, so y 120 at scale 1.5 reaches from 30 to 150.
  p.translate(x, y);
  p.scale(scale, scale);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(kHelmet);
  p.drawEllipse(QRectF(-9, -60, 18, 18));
  p.setBrush(kJersey);
  p.drawRoundedRect(QRectF(-12, -42, 24, 32), 4, 4);
  p.setPen(QPen(Qt::white, 2));
  p.drawText(QRectF(-12, -38, 24, 20), Qt::AlignCenter, "7");
  p.setPen(QPen(kSkin.darker(130), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-5, -10), QPointF(-8, 20));
  if (kick) {
    p.drawLine(QPointF(5, -10), QPointF(24, 2));
  } else {
    p.drawLine(QPointF(5, -10), QPointF(8, 20));
  }
  if (arm) {
    p.drawLine(QPointF(10, -38), QPointF(20, -56));
  } else {
    p.drawLine(QPointF(10, -38), QPointF(18, -22));
  }
  p.drawLine(QPointF(-10, -38), QPointF(-18, -22));
  p.restore();
}

// The size is half the length of the ball: 34 gives an ellipse 68 wide and about 41 high. The
// painter keeps the pen and brush set here.
void Ball(QPainter& p, QPointF at, double size) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(139, 69, 19));
  p.drawEllipse(at, size, size * 0.6);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(at.x() - size * 0.4, at.y()), QPointF(at.x() + size * 0.4, at.y()));
}

}  // namespace

platform::Picture CoverArt() {
  static const platform::Picture picture = DrawnPicture(976, 307, [](QPainter& p) {
    Stripes(p, 976, 307, 61);
    p.setPen(QPen(kChalk, 2));
    // Chalk lines fall on the stripe borders, from 61 to 915; the strict comparison leaves out the
    // right edge at 976.
    for (int x = 61; x < 976; x += 61) p.drawLine(x, 0, x, 307);
    QFont title("DejaVu Sans", 64, QFont::Black);
    title.setItalic(true);
    p.setFont(title);
    // A translucent black copy, shifted by 6 pixels, goes first so that the chalk title covers it
    // and leaves a shadow.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QRect(6, 6, 976, 250), Qt::AlignCenter, "ZENTOR");
    p.setPen(kChalk);
    p.drawText(QRect(0, 0, 976, 250), Qt::AlignCenter, "ZENTOR");
    QFont line("DejaVu Sans", 14, QFont::Bold);
    p.setFont(line);
    p.drawText(QRect(0, 220, 976, 60), Qt::AlignCenter, "League Football");
    Ball(p, QPointF(830, 90), 34);
  });
  return picture;
}

platform::Picture FieldArt() {
  static const platform::Picture picture =
      DrawnPicture(1300, 975, [](QPainter& p) { Stripes(p, 1300, 975, 65); });
  return picture;
}

platform::Picture EndZoneArt() {
  static const platform::Picture picture = DrawnPicture(100, 300, [](QPainter& p) {
    p.fillRect(0, 0, 100, 300, QColor(20, 40, 120));
    p.setPen(kChalk);
    p.setFont(QFont("DejaVu Sans", 22, QFont::Bold));
    // With the origin at the centre and a quarter turn to the left, the 300 by 100 text box covers
    // the 100 by 300 picture and the word reads upwards.
    p.translate(50, 150);
    p.rotate(-90);
    p.drawText(QRect(-150, -50, 300, 100), Qt::AlignCenter, "ZENTOR");
  });
  return picture;
}

platform::Picture VerticalEndZoneArt() {
  static const platform::Picture picture = DrawnPicture(978, 60, [](QPainter& p) {
    p.fillRect(0, 0, 978, 60, QColor(20, 40, 120));
    p.setPen(kChalk);
    p.setFont(QFont("DejaVu Sans", 24, QFont::Bold));
    p.drawText(QRect(0, 0, 978, 60), Qt::AlignCenter, "ZENTOR");
  });
  return picture;
}

platform::Picture DefaultLogoArt() {
  static const platform::Picture picture = DrawnPicture(28, 22, [](QPainter& p) {
    QPainterPath shield;
    shield.moveTo(2, 2);
    shield.lineTo(26, 2);
    shield.lineTo(26, 11);
    // Two mirrored curves run from the straight sides at y 11 to the tip at (14, 21).
    shield.quadTo(26, 19, 14, 21);
    shield.quadTo(2, 19, 2, 11);
    shield.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 70, 150));
    p.drawPath(shield);
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
    p.drawText(QRect(2, 1, 24, 18), Qt::AlignCenter, "Z");
  });
  return picture;
}

platform::Picture QuarterbackArt() {
  static const platform::Picture picture = DrawnPicture(100, 150, [](QPainter& p) {
    p.fillRect(0, 0, 100, 150, kGrassLight);
    Player(p, 45, 120, 1.5, false, true);
    // The raised hand ends at (45 + 20 * 1.5, 120 - 56 * 1.5), which is (75, 36), so the ball sits
    // right at it.
    Ball(p, QPointF(77, 30), 8);
  });
  return picture;
}

platform::Picture KickerArt() {
  static const platform::Picture picture = DrawnPicture(120, 160, [](QPainter& p) {
    p.fillRect(0, 0, 120, 160, kGrassLight);
    p.setPen(QPen(QColor(255, 215, 0), 4));
    // Two uprights, a crossbar and one support, painted before the player so that the figure
    // covers them where they meet.
    p.drawLine(30, 20, 30, 60);
    p.drawLine(90, 20, 90, 60);
    p.drawLine(30, 60, 90, 60);
    p.drawLine(60, 60, 60, 90);
    Player(p, 45, 140, 1.3, true, false);
    Ball(p, QPointF(85, 110), 8);
  });
  return picture;
}

platform::Picture PunterArt() {
  static const platform::Picture picture = DrawnPicture(120, 160, [](QPainter& p) {
    p.fillRect(0, 0, 120, 160, kGrassLight);
    Player(p, 50, 140, 1.3, true, false);
    Ball(p, QPointF(90, 40), 8);
  });
  return picture;
}

platform::Picture GoalPostArt() {
  static const platform::Picture picture = DrawnPicture(16, 16, [](QPainter& p) {
    p.setPen(QPen(QColor(200, 160, 0), 2));
    p.drawLine(3, 1, 3, 9);
    p.drawLine(13, 1, 13, 9);
    p.drawLine(3, 9, 13, 9);
    p.drawLine(8, 9, 8, 15);
  });
  return picture;
}

}  // namespace zentor
