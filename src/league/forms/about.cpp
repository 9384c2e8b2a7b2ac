/*
 * Shows the about box: the form's rows lay out the controls, loading fills in the two pictures,
 * and activation writes the notice and the program file's date. The Ok button hides the form.
 */
#include "league/forms/about.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "league/forms/main_menu.h"
#include "platform/colors.h"
#include "platform/picture.h"
#include "platform/text.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kNotice =
    "Zentor simulates leagues of American football: games called snap by snap from the players' "
    "real-life seasons, whole schedules played on their own, and the reports, drafts and seasons "
    "around them. Written by the Zentor developers.";
constexpr const char* kFileDateText = "Program file dated ";

// A stretch of field from above, drawn here rather than taken from a file.
QImage FieldPicture() {
  // The scene is laid out for exactly 240 by 120 pixels: yard lines at x = 20, 60 and so on to
  // 220, with two rows of short hash marks between them. Other sizes need new coordinates
  // throughout.
  QImage image(240, 120, QImage::Format_RGB32);
  image.fill(QColor(34, 120, 50));
  QPainter p(&image);
  p.setPen(QPen(Qt::white, 2));
  for (int x = 20; x < 240; x += 40) p.drawLine(x, 0, x, 120);
  p.setPen(QPen(Qt::white, 1));
  for (int x = 28; x < 240; x += 8) {
    p.drawLine(x, 36, x, 42);
    p.drawLine(x, 78, x, 84);
  }
  p.setBrush(QColor(139, 69, 19));
  p.setPen(QPen(QColor(80, 40, 10), 1));
  // A box 32 wide and 16 high at (104, 52) puts the ball's centre at (120, 60), the middle of the
  // picture.
  p.drawEllipse(QRectF(104, 52, 32, 16));
  return image;
}

}  // namespace

FBabout::FBabout()
    : Form(row::Window("FBabout", "Zentor", 6600, 4260),
           {
               row::Image("Image1", {240, 240, 960, 960}).Stretch(),
               row::Image("Image2", {1440, 240, 3600, 1800}).Stretch(),
               row::Label("NoticeLabel", {240, 2160, 6120, 960}),
               row::Label("CurrentFileLabel", {240, 3180, 4200, 270}),
               row::Label("WebLabel", {240, 3480, 4200, 480},
                          "New seasons and league files: see the Zentor project's web site."),
               row::CommandButton("OkCommand", {5160, 3540, 1200, 420}, "&Ok").Default().Cancel().On(kClick),
           }) {
  OkCommand.On(kClick, [this] { OkCommand_Click(); });
}

void FBabout::Form_Load() {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(Picture(MainMenuIcon().pixmap(64, 64).toImage()));
  Image2.SetPicture(Picture(FieldPicture()));
}

void FBabout::Form_Activate() {
  CurrentFileLabel.SetCaption("");
  NoticeLabel.SetCaption(kNotice);
  // The date of the program file; without the file the fixed text stands alone.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  std::string date;
  if (program.exists())
    date = FromQString(program.lastModified().toString(QStringLiteral("MM/dd/yyyy hh:mm")));
  // Ten characters are the MM/dd/yyyy part, so the time is dropped. When the file does not exist
  // the date is empty, and cutting an empty string from position 0 is still valid.
  CurrentFileLabel.SetCaption(kFileDateText + date.substr(0, 10));
}

void FBabout::OkCommand_Click() {
  Hide();
}

}  // namespace zentor
