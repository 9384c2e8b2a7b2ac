/*
 * Records drawing calls as items and replays them whenever the widget repaints. Text, lines,
 * ellipses and points also move the current position, where the next Print starts; pictures leave
 * it alone. Paint goes through the list in order, converting twips to pixels with the form's scale
 * at that moment, so later items cover earlier ones. The background picture is kept apart from the
 * list, so Cls leaves it in place.
 */
#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/platform_internal.h"
#include "platform/text.h"
#include "platform/widgets.h"

namespace zentor::platform {

PictureBox::PictureBox(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  if (!def_.picture.empty()) picture_ = LoadPicture(ArtworkFolder(), def_.picture);
  fillColor_ = def_.fillColor;
  auto* w = new detail::PaintWidget(ParentWidget(), [this](QWidget* widget) { Paint(widget); });
  Attach(w);
}

QWidget* PictureBox::ChildHost() const {
  return Widget();
}

void PictureBox::Changed() {
  // Schedules a repaint instead of painting at once, so Qt can merge many drawing calls into one
  // Paint.
  if (Widget() != nullptr) Widget()->update();
}

void PictureBox::SetPicture(const Picture& picture) {
  picture_ = picture;
  Changed();
}

QColor PictureBox::PenColor(Long color) const {
  // The colour is settled when the item is recorded; a later ForeColor change does not recolour
  // what is already drawn.
  return ToQColor(color == kDefaultColor ? ForeColor() : color);
}

void PictureBox::Cls() {
  drawing_.clear();
  currentX_ = 0;
  currentY_ = 0;
  Changed();
}

void PictureBox::Print(const std::string& text, bool newLine) {
  drawing_.push_back(TextItem{currentX_, currentY_, text, PenColor(kDefaultColor), font_});
  if (newLine) {
    currentX_ = 0;
    currentY_ += TextHeight(text.empty() ? "X" : text);
  } else {
    currentX_ += TextWidth(text);
  }
  Changed();
}

void PictureBox::DrawLine(int x1, int y1, int x2, int y2, Long color, LineStyle style) {
  drawing_.push_back(LineItem{x1, y1, x2, y2, PenColor(color), drawWidth_, style});
  currentX_ = x2;
  currentY_ = y2;
  Changed();
}

void PictureBox::Circle(int x, int y, int radius, Long color, double aspect) {
  if (aspect <= 0) aspect = 1.0;
  int rx = radius;
  int ry = radius;
  // The radius stays on the longer axis: with radius 600, aspect 0.5 gives half-axes of 600 by 300
  // and aspect 2 gives 300 by 600.
  if (aspect < 1.0) {
    ry = static_cast<int>(std::lround(radius * aspect));
  } else if (aspect > 1.0) {
    rx = static_cast<int>(std::lround(radius / aspect));
  }
  drawing_.push_back(
      EllipseItem{x, y, rx, ry, PenColor(color), drawWidth_, fillStyle_ == 0, ToQColor(fillColor_)});
  currentX_ = x;
  currentY_ = y;
  Changed();
}

void PictureBox::PSet(int x, int y, Long color) {
  drawing_.push_back(PointItem{x, y, PenColor(color)});
  currentX_ = x;
  currentY_ = y;
  Changed();
}

void PictureBox::PaintPicture(const Picture& picture, int x, int y, int width, int height) {
  if (picture.Empty()) return;
  // Either size can be left negative on its own: width -1 with height 900 takes the natural width
  // and stretches the height to 900 twips.
  drawing_.push_back(PictureItem{x, y, width < 0 ? picture.Width() : width,
                                 height < 0 ? picture.Height() : height, picture.Image()});
  Changed();
}

int PictureBox::TextWidth(const std::string& text) const {
  const QFontMetricsF fm(font_);
  return static_cast<int>(std::lround(fm.horizontalAdvance(ToQString(text)) * kTwipsPerPixel));
}

int PictureBox::TextHeight(const std::string&) const {
  const QFontMetricsF fm(font_);
  return static_cast<int>(std::lround(fm.height() * kTwipsPerPixel));
}

void PictureBox::Paint(QWidget* w) {
  QPainter p(w);
  p.fillRect(w->rect(), ToQColor(BackColor()));
  const double sx = ParentForm().PixelsPerTwipX();
  const double sy = ParentForm().PixelsPerTwipY();
  // Positions snap to whole pixels: at 1/15 pixel per twip, 100 twips is 6.67 and becomes 7.
  auto X = [sx](int x) { return static_cast<double>(std::lround(x * sx)); };
  auto Y = [sy](int y) { return static_cast<double>(std::lround(y * sy)); };
  if (!picture_.Empty())
    p.drawImage(QRectF(0, 0, X(picture_.Width()), Y(picture_.Height())), picture_.Image());
  const double fontScale = ParentForm().FontScale();
  for (const Item& item : drawing_) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
      QFont f = t->font;
      // Qt rejects point sizes of zero or less, so shrinking stops at 1 point.
      f.setPointSizeF(std::max(1.0, f.pointSizeF() * fontScale));
      p.setFont(f);
      p.setPen(t->color);
      p.drawText(QRectF(X(t->x), Y(t->y), 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                 ToQString(t->text));
    } else if (const auto* l = std::get_if<LineItem>(&item)) {
      const QRectF r = QRectF(QPointF(X(l->x1), Y(l->y1)), QPointF(X(l->x2), Y(l->y2))).normalized();
      switch (l->style) {
        case LineStyle::Line:
          p.setPen(QPen(l->color, l->width));
          p.drawLine(QPointF(X(l->x1), Y(l->y1)), QPointF(X(l->x2), Y(l->y2)));
          break;
        case LineStyle::Box:
          p.setPen(QPen(l->color, l->width));
          p.setBrush(Qt::NoBrush);
          p.drawRect(r);
          break;
        case LineStyle::FilledBox:
          // A fill stops short of the right and bottom edges where a one-pixel outline is drawn;
          // the extra pixel makes both kinds of box cover the same area.
          p.fillRect(r.adjusted(0, 0, 1, 1), l->color);
          break;
      }
    } else if (const auto* e = std::get_if<EllipseItem>(&item)) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(e->color, e->width));
      p.setBrush(e->filled ? QBrush(e->fill) : QBrush(Qt::NoBrush));
      p.drawEllipse(QPointF(X(e->x), Y(e->y)), e->rx * sx, e->ry * sy);
      // Smoothing is meant for ellipses; left on, it would also change how the items after them
      // are drawn.
      p.setRenderHint(QPainter::Antialiasing, false);
    } else if (const auto* pt = std::get_if<PointItem>(&item)) {
      p.setPen(QPen(pt->color, drawWidth_));
      p.drawPoint(QPointF(X(pt->x), Y(pt->y)));
    } else if (const auto* pic = std::get_if<PictureItem>(&item)) {
      p.drawImage(QRectF(X(pic->x), Y(pic->y), pic->width * sx, pic->height * sy), pic->image);
    }
  }
  if (Bordered(true)) {
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::NoBrush);
    // One pixel is taken off because the outline reaches one past the given width: a widget 100
    // pixels wide gets its edges at 0 and 99.
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  // The cast is unchecked, so other must be a PictureBox. The recorded drawing and the current
  // position are not copied.
  const auto& o = static_cast<const PictureBox&>(other);
  picture_ = o.picture_;
  fillColor_ = o.fillColor_;
  fillStyle_ = o.fillStyle_;
  drawWidth_ = o.drawWidth_;
}

bool PictureBox::FilterEvent(QObject* watched, QEvent* event) {
  return detail::ClickFilter(*this, pressed_, watched, event);
}

}  // namespace zentor::platform
