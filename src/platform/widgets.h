// Small Qt widgets the controls are drawn with; the platform's own, not for forms.
#pragma once

#include <QPainter>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace zentor::platform::detail {

// A widget that paints through a callback: images, lines, shapes and picture boxes.
class PaintWidget : public QWidget {
 public:
  PaintWidget(QWidget* parent, std::function<void(QWidget*)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (paint_) paint_(this);
  }

 private:
  std::function<void(QWidget*)> paint_;
};

// An option button that a click never clears: the group clears it when another is chosen.
class OptionWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

}  // namespace zentor::platform::detail
