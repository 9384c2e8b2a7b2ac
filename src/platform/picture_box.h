// A picture box: a drawing surface for text, lines, boxes, ellipses and pictures that can also
// hold child controls. Drawing is kept (as a list of what was drawn, in design twips), so it
// survives repaints and scales with the window.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <string>
#include <variant>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"

namespace zentor::platform {

class PictureBox : public Control {
 public:
  PictureBox(Form& form, ControlDef def, Control* container);

  // Background picture, drawn at the top left at its own size.
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);

  // Erases everything drawn and puts the drawing position at the top left.
  void Cls();
  // Writes text at the drawing position in ForeColor and the control's font; with newLine
  // the position moves to the start of the next line, otherwise to the end of the text.
  void Print(const std::string& text, bool newLine = true);
  // A line, or a box (outline, or filled with the colour) between two corners.
  enum class LineStyle { Line, Box, FilledBox };
  void DrawLine(int x1, int y1, int x2, int y2, Long color = kDefaultColor,
                LineStyle style = LineStyle::Line);
  // An ellipse around (x, y): radius is the larger half-axis, aspect is height / width.
  // FillStyle solid fills it in FillColor.
  void Circle(int x, int y, int radius, Long color = kDefaultColor, double aspect = 1.0);
  void PSet(int x, int y, Long color = kDefaultColor);
  void PaintPicture(const Picture& picture, int x, int y, int width = -1, int height = -1);

  int CurrentX() const { return currentX_; }
  int CurrentY() const { return currentY_; }
  void SetCurrentX(int x) { currentX_ = x; }
  void SetCurrentY(int y) { currentY_ = y; }
  Long FillColor() const { return fillColor_; }
  void SetFillColor(Long color) { fillColor_ = color; }
  // 0 solid, 1 transparent (the default).
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style) { fillStyle_ = style; }
  // Pen width in pixels.
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  // Inside size in twips.
  int ScaleWidth() const { return Width(); }
  int ScaleHeight() const { return Height(); }
  // Size of a text in the control's font, in twips.
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text = "X") const;

  // What was drawn since the last Cls, for painting and for tests.
  struct TextItem {
    int x, y;
    std::string text;
    QColor color;
    QFont font;
  };
  struct LineItem {
    int x1, y1, x2, y2;
    QColor color;
    int width;
    LineStyle style;
  };
  struct EllipseItem {
    int x, y, rx, ry;
    QColor color;
    int width;
    bool filled;
    QColor fill;
  };
  struct PointItem {
    int x, y;
    QColor color;
  };
  struct PictureItem {
    int x, y, width, height;
    QImage image;
  };
  using Item = std::variant<TextItem, LineItem, EllipseItem, PointItem, PictureItem>;
  const std::vector<Item>& Drawing() const { return drawing_; }

  QWidget* ChildHost() const override;
  void CopyStateFrom(const Control& other) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;
  void Paint(QWidget* widget);

 private:
  QColor PenColor(Long color) const;
  void Changed();

  Picture picture_;
  std::vector<Item> drawing_;
  int currentX_ = 0;
  int currentY_ = 0;
  Long fillColor_ = 0;
  int fillStyle_ = 1;
  int drawWidth_ = 1;
  bool pressed_ = false;
};

}  // namespace zentor::platform
