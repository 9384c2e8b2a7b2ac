// Draws the program's default pictures: the field of the horizontal display in dry weather, rain
// and snow, the end zones, the dummy logo, the referee's signals and the coin of the toss.
// Usage: make_pictures <program folder>; the field and logo pictures go to its logo folder.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/league_paths.h"
#include "model/program_art.h"

namespace {

namespace fs = std::filesystem;
using zentor::kDefaultEndZoneImage;
using zentor::kDefaultLogoFile;
using zentor::kDefaultVerticalEndZoneImage;

// Save sets this on a failed write and main turns it into exit code 1 at the end, so one bad
// picture does not stop the others from being written.
bool g_failed = false;

// The name's extension picks the format: ".jpg" is written as JPEG, any other name as PNG.
// Renaming a picture constant can therefore change how its file is encoded.
void Save(const QImage& image, const fs::path& folder, std::string_view name) {
  const fs::path file = folder / name;
  const bool jpeg = file.extension() == ".jpg";
  // JPEG is saved at quality 92; -1 leaves the PNG setting to Qt's default.
  if (!image.save(QString::fromStdString(file.string()), jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
    std::fprintf(stderr, "could not write %s\n", file.c_str());
    g_failed = true;
  }
}

// ---- The field: 120 yards across (two 10-yard end zones), seen from the side.

enum class Weather { Dry, Rain, Snow };

constexpr int kFieldWidth = 1440;  // 12 pixels a yard
constexpr int kFieldHeight = 502;  // the proportions of the game screen's field

// The scale has no offset, so the same call gives positions and widths: YardX(5) is 60 pixels, the
// left goal line is YardX(10) = 120 and the right one YardX(110) = 1320.
double YardX(double yard) {  // yard 0 = the back of the left end zone
  return yard * kFieldWidth / 120.0;
}

// Paints back to front: grass, end zones, thin snow, lines, numbers, words, and last the mud, rain
// or flakes. A layer moved earlier would be hidden by those after it.
QImage Field(Weather weather) {
  QImage image(kFieldWidth, kFieldHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The seed depends on the weather alone (17 for dry, 7936 for rain, 15855 for snow), so a rerun
  // scatters the same marks. One more draw in the middle shifts all the marks that follow it.
  QRandomGenerator draw(static_cast<quint32>(weather) * 7919 + 17);

  QColor grass[2] = {QColor(46, 125, 50), QColor(56, 142, 60)};
  QColor endZone(30, 95, 45);
  QColor line(250, 250, 250);
  if (weather == Weather::Rain) {
    grass[0] = QColor(34, 92, 42);
    grass[1] = QColor(40, 104, 48);
    endZone = QColor(25, 72, 38);
    line = QColor(222, 226, 222);
  } else if (weather == Weather::Snow) {
    grass[0] = QColor(226, 232, 236);
    grass[1] = QColor(236, 240, 243);
    endZone = QColor(212, 220, 226);
    line = QColor(150, 170, 190);
  }
  // Mown stripes of five yards, darker end zones.
  for (int band = 0; band < 20; ++band) {
    // The extra pixel closes the seam between neighbouring bands. Band 19 runs from yard 105 to
    // 110, and its spare pixel at 1320 is covered by the end zone painted next.
    p.fillRect(QRectF(YardX(10 + band * 5), 0, YardX(5) + 1, kFieldHeight), grass[band % 2]);
  }
  p.fillRect(QRectF(0, 0, YardX(10), kFieldHeight), endZone);
  p.fillRect(QRectF(YardX(110), 0, YardX(10) + 1, kFieldHeight), endZone);
  if (weather == Weather::Snow) {
    // Green shows through where the snow is trodden thin.
    for (int i = 0; i < 60; ++i) {
      // bounded(96) gives 0 to 95, so the patches are centred on yards 12 to 107, between the goal
      // lines. They go down before the lines and do not blur them.
      const double x = YardX(12 + draw.bounded(96));
      const double y = 40 + draw.bounded(kFieldHeight - 80);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 180, 150, 70));
      p.drawEllipse(QPointF(x, y), 20 + draw.bounded(40), 8 + draw.bounded(14));
    }
  }

  // Lines: every five yards, goal lines, end lines, sidelines; ticks at every yard and hashes.
  p.setPen(QPen(line, 3));
  // The goal lines are the first and last of these, at yards 10 and 110.
  for (int yard = 10; yard <= 110; yard += 5)
    p.drawLine(QPointF(YardX(yard), 14), QPointF(YardX(yard), kFieldHeight - 14));
  p.setPen(QPen(line, 5));
  // One thick frame serves as both end lines (its short sides) and both sidelines (its long
  // sides).
  p.drawRect(QRectF(2, 12, kFieldWidth - 4, kFieldHeight - 24));
  p.setPen(QPen(line, 2));
  for (int yard = 11; yard < 110; ++yard) {
    // Yards divisible by five already have a full line across the field.
    if (yard % 5 == 0) continue;
    // Each value is the top of a tick 10 pixels long. The rows mirror each other about the middle
    // at 251: the inner ones cover about 186 to 196 and 306 to 316, the outer ones 14 to 24 and
    // 478 to 488.
    for (double y : {14.0, kFieldHeight * 0.37, kFieldHeight * 0.63 - 10, kFieldHeight - 24.0}) {
      p.drawLine(QPointF(YardX(yard), y), QPointF(YardX(yard), y + 10));
    }
  }
  // Yard numbers every ten yards, upright along the near sideline, upside down along the far.
  QFont numbers("DejaVu Sans", 30, QFont::Bold);
  p.setFont(numbers);
  for (int yard = 20; yard <= 100; yard += 10) {
    // Counts up to midfield and down again: yard 20 shows 10, yard 60 shows 50, yard 70 shows 40
    // and yard 100 shows 10.
    const int shown = yard <= 60 ? yard - 10 : 110 - yard;
    const QString text = QString::number(shown);
    p.setPen(line);
    p.drawText(QRectF(YardX(yard) - 40, kFieldHeight - 96, 80, 50), Qt::AlignCenter, text);
    p.save();
    // The near numbers sit in a box from 406 to 456, centred on 431; 502 - 431 = 71 puts the far
    // ones at the same distance from their sideline. Turning about that centre keeps them in
    // place.
    p.translate(YardX(yard), 71);
    p.rotate(180);
    p.drawText(QRectF(-40, -25, 80, 50), Qt::AlignCenter, text);
    p.restore();
  }
  // The word in each end zone, read from the middle of the field.
  QFont word("DejaVu Sans", 34, QFont::Bold);
  word.setLetterSpacing(QFont::PercentageSpacing, 130);
  p.setFont(word);
  // White would be lost on the pale snow, so a grey blue is used there; elsewhere the white is
  // slightly see-through and takes on some of the turf.
  p.setPen(weather == Weather::Snow ? QColor(170, 185, 200) : QColor(255, 255, 255, 200));
  for (int side = 0; side < 2; ++side) {
    p.save();
    p.translate(side == 0 ? YardX(5) : YardX(115), kFieldHeight / 2.0);
    // The quarter turns are opposite, so the feet of the letters point to midfield on both sides.
    p.rotate(side == 0 ? -90 : 90);
    // In the turned coordinates the box's width runs along the height of the picture, which is why
    // it is kFieldHeight wide and just 60 high.
    p.drawText(QRectF(-kFieldHeight / 2.0, -30, kFieldHeight, 60), Qt::AlignCenter, "END ZONE");
    p.restore();
  }

  if (weather == Weather::Rain) {
    // Mud between the hashes, a wet sheen, and the rain itself.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
      const double x = YardX(25 + draw.bounded(70));
      // Falls between 0.35 and 0.64 of the height, roughly the strip between the two hash rows.
      const double y = kFieldHeight * (0.35 + draw.bounded(30) / 100.0);
      p.setBrush(QColor(92, 70, 40, 70 + draw.bounded(50)));
      p.drawEllipse(QPointF(x, y), 18 + draw.bounded(36), 7 + draw.bounded(12));
    }
    p.setPen(QPen(QColor(210, 225, 240, 110), 1.4));
    for (int i = 0; i < 700; ++i) {
      // Starts run from 30 pixels left of the picture to 29 past its right edge. Streaks lean left
      // as they fall, by up to 8 pixels, so without the margin the right edge would look thin.
      const double x = draw.bounded(kFieldWidth + 60) - 30;
      const double y = draw.bounded(kFieldHeight);
      const double length = 10 + draw.bounded(14);
      p.drawLine(QPointF(x, y), QPointF(x - length * 0.35, y + length));
    }
  } else if (weather == Weather::Snow) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
      // Flake radii go from 1 to 3.9 pixels in steps of a tenth.
      const double r = 1 + draw.bounded(30) / 10.0;
      p.setBrush(QColor(255, 255, 255, 150 + draw.bounded(100)));
      p.drawEllipse(QPointF(draw.bounded(kFieldWidth), draw.bounded(kFieldHeight)), r, r);
    }
  }
  return image;
}

// ---- End zones and the dummy logo.

void Ball(QPainter& p, const QRectF& box) {
  // Pen widths and offsets are shares of the box, so the same ball serves the banners and the logo
  // at their own sizes. The painter's pen and brush are left changed for the caller.
  p.setPen(QPen(QColor(70, 35, 15), box.height() / 22));
  p.setBrush(QColor(150, 75, 35));
  p.drawEllipse(box);
  p.setPen(QPen(Qt::white, box.height() / 12));
  const double y = box.center().y() - box.height() * 0.08;
  p.drawLine(QPointF(box.left() + box.width() * 0.34, y), QPointF(box.left() + box.width() * 0.66, y));
  p.setPen(QPen(Qt::white, box.height() / 18));
  for (int i = 0; i < 5; ++i) {
    // The five laces stand at 0.37 to 0.63 of the width, evenly about the middle and inside the
    // seam's 0.34 to 0.66.
    const double x = box.left() + box.width() * (0.37 + 0.065 * i);
    p.drawLine(QPointF(x, y - box.height() * 0.1), QPointF(x, y + box.height() * 0.1));
  }
}

// Both banners share one drawing path: the upright one turns the painter first, then the word and
// balls are placed as if the banner lay flat.
QImage EndZoneBanner(int width, int height, bool upright) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(24, 52, 104));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 240, 240), 3));
  p.drawRect(QRectF(4, 4, width - 8, height - 8));
  // Length runs along the word and depth across it, whichever way the picture stands.
  const int length = upright ? height : width;
  const int depth = upright ? width : height;
  if (upright) {
    // Together the three steps put the origin in the bottom left corner, with x running up the
    // picture and y to the right. The frame above is drawn before the turn because it uses the
    // picture's own width and height.
    p.translate(width / 2.0, height / 2.0);
    p.rotate(-90);
    p.translate(-height / 2.0, -width / 2.0);
  }
  QFont word("DejaVu Sans", 10, QFont::Bold);
  // The pixel size replaces the 10 points given above: a depth of 120 gives letters of 50 pixels,
  // whatever the screen resolution.
  word.setPixelSize(static_cast<int>(depth * 0.42));
  word.setLetterSpacing(QFont::PercentageSpacing, 125);
  p.setFont(word);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, length, depth), Qt::AlignCenter, "ZENTOR");
  const double ball = depth * 0.3;
  for (double x : {length * 0.1, length * 0.9})
    Ball(p, QRectF(x - ball, depth / 2.0 - ball * 0.3, ball * 2, ball * 0.6 * 2));
  return image;
}

QImage DummyLogo() {
  constexpr int size = 160;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shield;
  shield.moveTo(size * 0.5, size * 0.06);
  shield.lineTo(size * 0.9, size * 0.18);
  // This curve and the next are mirror images about the middle, x = 0.5; change a control point in
  // one and its partner must follow.
  shield.cubicTo(size * 0.9, size * 0.6, size * 0.72, size * 0.82, size * 0.5, size * 0.95);
  shield.cubicTo(size * 0.28, size * 0.82, size * 0.1, size * 0.6, size * 0.1, size * 0.18);
  // Closing the path draws the upper left edge, from the left shoulder back to the tip.
  shield.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 70), 5));
  p.setBrush(QColor(150, 155, 165));
  p.drawPath(shield);
  Ball(p, QRectF(size * 0.24, size * 0.36, size * 0.52, size * 0.31));
  return image;
}

// ---- The referee's signals: a referee in a striped shirt, arms set for the signal, and its name.

struct Arm {
  double shoulder;  // degrees: 0 straight down, 90 out to his side, 180 straight up
  double elbow;     // the forearm's turn from the upper arm, towards his middle
};

// The rows of kSignals fill these members by position, so a change of order here must be made
// there too.
struct Signal {
  std::string_view file;
  const char* caption;
  Arm left;
  Arm right;
  int extra;  // 0 none, 1 rolling marks, 2 foot lifted, 3 sweep marks
};

QImage Referee(const Signal& s) {
  constexpr int w = 120;
  constexpr int h = 160;
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF neck(w / 2.0, 46);
  const double shoulderHalf = 15;
  const double upper = 24;
  const double fore = 22;
  // Legs and trousers.
  p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap));
  // With a lifted foot the thigh stops at a knee at 116, and the next line bends the shin outwards
  // from it.
  p.drawLine(QPointF(w / 2.0 - 7, 96), QPointF(w / 2.0 - 10, s.extra == 2 ? 116 : 134));
  if (s.extra == 2) p.drawLine(QPointF(w / 2.0 - 10, 116), QPointF(w / 2.0 - 24, 124));
  p.drawLine(QPointF(w / 2.0 + 7, 96), QPointF(w / 2.0 + 10, 134));
  // Shirt with its stripes.
  const QRectF shirt(w / 2.0 - shoulderHalf, neck.y(), shoulderHalf * 2, 52);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(shirt, 4, 4);
  p.setBrush(Qt::black);
  for (int i = 0; i < 4; ++i)
    p.drawRect(QRectF(shirt.left() + 3 + i * 7.5, shirt.top(), 3.5, shirt.height()));
  // The outline is drawn a second time, since the square stripes painted over parts of it.
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(shirt, 4, 4);
  // Head and cap.
  p.setPen(QPen(QColor(90, 60, 40), 1.5));
  p.setBrush(QColor(235, 200, 165));
  p.drawEllipse(QPointF(w / 2.0, 33), 10, 11);
  p.setBrush(Qt::white);
  p.setPen(QPen(Qt::black, 1.5));
  // Qt counts these angles in sixteenths of a degree: from 0 through 180 is the upper half of the
  // ellipse, which gives a flat-bottomed cap.
  p.drawChord(QRectF(w / 2.0 - 10, 20, 20, 16), 0, 180 * 16);
  // Arms: the left arm is on the picture's right, as he faces us.
  auto arm = [&](const Arm& a, int side) {  // side +1 his left (picture right), -1 his right
    const QPointF shoulder(w / 2.0 + side * shoulderHalf, neck.y() + 4);
    const double t1 = a.shoulder * M_PI / 180;
    // Sine goes outwards and cosine downwards because y grows down the picture: 0 degrees hangs,
    // 90 points out to the side, 180 points up.
    const QPointF elbow = shoulder + QPointF(side * std::sin(t1) * upper, std::cos(t1) * upper);
    const double t2 = (a.shoulder + a.elbow) * M_PI / 180;
    // The forearm's direction is the sum of both angles. For the ineligible receiver's right arm,
    // 150 + 80 = 230, which brings the hand back inwards to about (50, 15), just above the cap.
    const QPointF hand = elbow + QPointF(side * std::sin(t2) * fore, std::cos(t2) * fore);
    p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The temporary vector lives until the end of this statement, long enough for the call to read
    // its points.
    p.drawPolyline(std::vector<QPointF>{shoulder, elbow, hand}.data(), 3);
    p.setPen(QPen(QColor(90, 60, 40), 1));
    p.setBrush(QColor(235, 200, 165));
    p.drawEllipse(hand, 4, 4);
  };
  arm(s.left, +1);
  arm(s.right, -1);
  // What the pose alone does not tell.
  p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  if (s.extra == 1) {
    // Starts at 20 degrees and sweeps 320, leaving a gap of 40 degrees at the right.
    p.drawArc(QRectF(w / 2.0 - 24, 58, 48, 30), 20 * 16, 320 * 16);
  } else if (s.extra == 3) {
    p.drawLine(QPointF(18, 30), QPointF(w - 18, 30));
    p.drawLine(QPointF(w - 24, 25), QPointF(w - 18, 30));
    p.drawLine(QPointF(w - 24, 35), QPointF(w - 18, 30));
  }
  QFont caption("DejaVu Sans", 8, QFont::Bold);
  // Long names get a smaller face, so that they fit the picture's width.
  for (int pixels = 11; pixels >= 7; --pixels) {
    caption.setPixelSize(pixels);
    // Stops at the first size whose text fits in 114 pixels. If none does, the caption stays at 7.
    if (QFontMetrics(caption).horizontalAdvance(s.caption) <= w - 6) break;
  }
  p.setFont(caption);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, h - 22, w, 20), Qt::AlignCenter, s.caption);
  return image;
}

// Interference, illegal shift and unsportsmanlike share the same outstretched arms; the caption
// tells them apart, with sweep marks added for the shift. main draws one picture per row, so a new
// signal needs just a row here.
const Signal kSignals[] = {
    {zentor::kSignalFalseStart, "FALSE START", {70, 110}, {70, 110}, 1},
    {zentor::kSignalInterference, "INTERFERENCE", {90, 0}, {90, 0}, 0},
    {zentor::kSignalHolding, "HOLDING", {40, 110}, {30, 80}, 0},
    {zentor::kSignalIllegalShift, "ILLEGAL SHIFT", {90, 0}, {90, 0}, 3},
    {zentor::kSignalTripping, "TRIPPING", {10, 0}, {10, 0}, 2},
    {zentor::kSignalOffside, "OFFSIDE", {40, 120}, {40, 120}, 0},
    {zentor::kSignalIneligibleReceiver, "INELIGIBLE RECEIVER", {10, 0}, {150, 80}, 0},
    {zentor::kSignalFaceMask, "FACE MASK", {10, 0}, {120, 100}, 0},
    {zentor::kSignalDelayOfGame, "DELAY OF GAME", {40, 130}, {40, 130}, 0},
    {zentor::kSignalPasserOverTheLine, "OVER THE LINE", {20, -60}, {10, 0}, 0},
    {zentor::kSignalIntentionalGrounding, "GROUNDING", {60, 40}, {60, 40}, 0},
    {zentor::kSignalUnsportsmanlike, "UNSPORTSMANLIKE", {90, 0}, {90, 0}, 0},
    {zentor::kSignalRoughing, "ROUGHING", {10, 0}, {135, 15}, 0},
    {zentor::kSignalPenaltyDeclined, "DECLINED", {30, 60}, {30, 60}, 3},
};

// ---- The coin of the toss.

QImage Coin() {
  constexpr int size = 128;
  // The corners outside the disc stay transparent. That needs a file format with alpha, so the
  // coin's name must not end in ".jpg".
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The bright centre sits up and left of the coin's middle, as if lit from there.
  QRadialGradient gold(QPointF(size * 0.4, size * 0.35), size * 0.6);
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(1, QColor(196, 150, 40));
  p.setPen(QPen(QColor(140, 100, 20), 4));
  p.setBrush(gold);
  p.drawEllipse(QRectF(4, 4, size - 8, size - 8));
  p.setPen(QPen(QColor(160, 118, 28), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(14, 14, size - 28, size - 28));
  // A star in the middle.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? size * 0.3 : size * 0.13;
    // Ten points 36 degrees apart, beginning at the top, alternate between radii of 38.4 and 16.6
    // pixels to make five tips.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const QPointF point(size / 2.0 + r * std::cos(a), size / 2.0 + r * std::sin(a));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(140, 100, 20), 2));
  p.setBrush(QColor(230, 190, 80));
  p.drawPath(star);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <program folder>\n");
    return 2;
  }
  // Must come before the application object, which picks its platform plugin when built. With
  // "offscreen" the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fonts and their metrics need this object, so it has to exist before the first picture is
  // drawn.
  QGuiApplication app(argc, argv);
  const fs::path program = argv[1];
  const fs::path logos = program / zentor::kLogoFolderName;
  std::error_code ec;
  // The error is not checked here; if the folder is missing afterwards, the saves into it fail and
  // are reported one by one.
  fs::create_directories(logos, ec);

  Save(Field(Weather::Dry), logos, zentor::kDryFieldPicture);
  Save(Field(Weather::Rain), logos, zentor::kRainFieldPicture);
  Save(Field(Weather::Snow), logos, zentor::kSnowFieldPicture);
  // 120 pixels is ten yards at the field's scale, so this banner matches the end zone of the field
  // picture.
  Save(EndZoneBanner(120, kFieldHeight, true), logos, kDefaultEndZoneImage);
  Save(EndZoneBanner(690, 120, false), logos, kDefaultVerticalEndZoneImage);
  Save(DummyLogo(), logos, kDefaultLogoFile);
  for (const Signal& s : kSignals) Save(Referee(s), program, s.file);
  Save(Coin(), program, zentor::kCoinPicture);
  return g_failed ? 1 : 0;
}
