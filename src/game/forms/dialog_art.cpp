#include "game/forms/dialog_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "game/forms/drawn_picture.h"

namespace zentor {
namespace {

constexpr int kRefWidth = 120;
constexpr int kRefHeight = 160;
const QColor kSkin(224, 182, 140);
const QColor kStripe(20, 20, 20);
const QColor kPants(245, 245, 245);
const QColor kFlag(250, 210, 0);

// An arm: the upper arm and the forearm as angles in degrees from pointing straight down,
// positive toward the referee's own side (outward); the hand is a small fist.
struct Arm {
  double upper = 10;
  double fore = 10;
};
struct Pose {
  Arm left, right;    // the picture's left and right arm
  bool kick = false;  // the right leg kicked back (tripping)
  bool flag = false;  // a penalty flag in the right hand
};

QPointF Step(QPointF from, double degrees, double length, double outward) {
  const double r = degrees * M_PI / 180.0;
  return {from.x() + outward * std::sin(r) * length, from.y() + std::cos(r) * length};
}

void DrawArm(QPainter& p, QPointF shoulder, const Arm& arm, double outward, bool flag) {
  const QPointF elbow = Step(shoulder, arm.upper, 24, outward);
  const QPointF hand = Step(elbow, arm.fore, 22, outward);
  QPen sleeve(kStripe, 9, Qt::SolidLine, Qt::RoundCap);
  p.setPen(sleeve);
  p.drawLine(shoulder, elbow);
  p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulder, (shoulder + elbow) / 2);
  p.setPen(QPen(kSkin.darker(115), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(elbow, hand);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kSkin);
  p.drawEllipse(hand, 4.5, 4.5);
  if (flag) {
    p.setBrush(kFlag);
    QPainterPath cloth;
    cloth.moveTo(hand);
    cloth.lineTo(hand + QPointF(outward * 14, -6));
    cloth.lineTo(hand + QPointF(outward * 10, 8));
    cloth.closeSubpath();
    p.drawPath(cloth);
  }
}

void DrawReferee(QPainter& p, const Pose& pose) {
  // Ground shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(QPointF(60, 152), 30, 5);
  // Legs and shoes.
  p.setPen(QPen(kPants, 10, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(53, 100), QPointF(50, 142));
  if (pose.kick) {
    p.drawLine(QPointF(67, 100), QPointF(84, 128));
  } else {
    p.drawLine(QPointF(67, 100), QPointF(70, 142));
  }
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(42, 141, 14, 7), 3, 3);
  if (pose.kick) {
    p.drawRoundedRect(QRectF(82, 124, 13, 7), 3, 3);
  } else {
    p.drawRoundedRect(QRectF(64, 141, 14, 7), 3, 3);
  }
  // The striped shirt.
  QPainterPath shirt;
  shirt.addRoundedRect(QRectF(42, 44, 36, 58), 7, 7);
  p.save();
  p.setClipPath(shirt);
  p.fillRect(QRectF(40, 40, 40, 66), Qt::white);
  for (int x = 44; x < 80; x += 8) p.fillRect(QRectF(x, 40, 4, 66), kStripe);
  p.restore();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shirt);
  // Belt.
  p.fillRect(QRectF(42, 96, 36, 5), Qt::black);
  // Head and cap.
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(60, 31), 11, 12);
  p.setBrush(Qt::white);
  p.drawChord(QRectF(48, 17, 24, 18), 0, 180 * 16);
  p.drawRect(QRectF(58, 24, 16, 3));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(56, 31), 1.3, 1.3);
  p.drawEllipse(QPointF(64, 31), 1.3, 1.3);
  // Arms last, over the shirt.
  DrawArm(p, QPointF(45, 50), pose.left, -1, false);
  DrawArm(p, QPointF(75, 50), pose.right, 1, pose.flag);
}

Pose PoseOf(RefereeSignal signal) {
  switch (signal) {
    case RefereeSignal::None:
      return {{12, 8}, {12, 8}, false, true};
    case RefereeSignal::Decline:  // arms swept across in front, low
      return {{-40, -70}, {-40, -70}};
    case RefereeSignal::PasserOverLine:  // a hand behind the back
      return {{20, 5}, {-20, -60}};
    case RefereeSignal::IntentionalGrounding:  // both arms swung down to one side
      return {{-30, -40}, {40, 50}};
    case RefereeSignal::RoughingPasser:  // one arm raised and chopping forward
      return {{12, 8}, {150, 120}};
    case RefereeSignal::Unsportsmanlike:  // arms straight out to the sides
      return {{90, 90}, {90, 90}};
    case RefereeSignal::Touchdown:  // both arms straight up
      return {{175, 178}, {175, 178}};
    case RefereeSignal::FirstDown:  // one arm pointing out at shoulder height
      return {{12, 8}, {95, 92}};
    case RefereeSignal::Facemask:  // a fist pulled down in front of the face
      return {{12, 8}, {60, 190}};
    case RefereeSignal::IneligibleReceiver:  // a hand on top of the cap
      return {{12, 8}, {140, 230}};
    case RefereeSignal::PersonalFoul:  // wrists struck together above the head
      return {{160, 210}, {160, 210}};
    case RefereeSignal::IllegalShift:  // both hands swept flat at the chest
      return {{60, -80}, {60, -80}};
    case RefereeSignal::Delay:  // arms folded across the chest
      return {{30, -95}, {30, -95}};
    case RefereeSignal::FalseStart:  // forearms rolled over each other in front
      return {{25, -60}, {35, -40}};
    case RefereeSignal::Offside:  // hands on the hips
      return {{45, -30}, {45, -30}};
    case RefereeSignal::Interference:  // both hands pushed forward from the shoulders
      return {{100, 150}, {100, 150}};
    case RefereeSignal::Holding:  // one wrist grasped in front of the chest
      return {{40, -70}, {50, -60}};
    case RefereeSignal::Tripping:  // a heel kicked back
      return {{12, 8}, {30, 20}, true};
  }
  return {};
}

}  // namespace

platform::Picture RefereeSignalArt(RefereeSignal signal) {
  static std::array<platform::Picture, kRefereeSignalCount + 1> pictures;
  platform::Picture& picture = pictures[static_cast<int>(signal)];
  if (picture.Empty())
    picture = DrawnPicture(kRefWidth, kRefHeight, [&](QPainter& p) { DrawReferee(p, PoseOf(signal)); });
  return picture;
}

platform::Picture CoinArt() {
  static const platform::Picture picture = DrawnPicture(120, 120, [](QPainter& p) {
    QRadialGradient gold(QPointF(48, 44), 64);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.6, QColor(222, 178, 52));
    gold.setColorAt(1, QColor(160, 118, 20));
    p.setPen(QPen(QColor(120, 86, 10), 3));
    p.setBrush(gold);
    p.drawEllipse(QPointF(60, 60), 55, 55);
    p.setPen(QPen(QColor(150, 110, 20), 2, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(60, 60), 46, 46);
    QFont font("DejaVu Serif", 40, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(140, 100, 16));
    p.drawText(QRectF(2, 2, 120, 120), Qt::AlignCenter, "Z");
    p.setPen(QColor(255, 240, 170));
    p.drawText(QRectF(0, 0, 120, 120), Qt::AlignCenter, "Z");
  });
  return picture;
}

platform::Picture StopwatchArt() {
  static const platform::Picture picture = DrawnPicture(48, 56, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(19, 2, 10, 6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 32), 20, 20);
    for (int k = 0; k < 12; ++k) {
      const double a = k * M_PI / 6;
      p.drawLine(QPointF(24 + 16 * std::sin(a), 32 - 16 * std::cos(a)),
                 QPointF(24 + 18 * std::sin(a), 32 - 18 * std::cos(a)));
    }
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 32), QPointF(33, 22));
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 32), QPointF(24, 18));
  });
  return picture;
}

}  // namespace zentor
