#include "platform/tab_control.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/text.h"
#include "platform/widgets.h"

namespace zentor::platform {
namespace detail {

// The outline of the tabs and their page: dark enough to show on the mid-grey of the game
// screen as well as on a light window.
const QColor kOutline(80, 80, 80);

// A row of tabs drawn here rather than by the style: each tab is as wide as its caption and a
// margin, the margins narrowing when the row would not hold them all, so every caption shows
// whole and every tab keeps its border inside the row. A maximum width, when set, gives the
// tabs one width, never narrower than their captions.
class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;
  int fixedWidth = 0;
  int height = 20;
  std::function<QColor()> back;

 protected:
  QSize tabSizeHint(int index) const override {
    const int text = CaptionWidth(index);
    const int width = fixedWidth > 0 ? std::max(fixedWidth, text + 2 * kLeastMargin) : text + 2 * Margin();
    return {width, height};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    const QColor face = back ? back() : palette().color(QPalette::Window);
    for (int i = 0; i < count(); ++i) {
      if (!isTabVisible(i)) continue;
      const bool current = i == currentIndex();
      // The current tab stands up and opens into its page; the others sit lower, closed below.
      const QRect r = tabRect(i).adjusted(0, current ? 0 : 2, -1, -1);
      p.fillRect(r, current ? face : face.darker(110));
      p.setPen(kOutline);
      p.drawLine(r.bottomLeft(), r.topLeft());
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topRight(), r.bottomRight());
      if (!current) p.drawLine(r.bottomLeft(), r.bottomRight());
      p.setPen(
          palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    }
  }

 private:
  static constexpr int kMargin = 8;
  static constexpr int kLeastMargin = 2;

  int CaptionWidth(int index) const {
    return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
  }
  // The margin each side of a caption: the full one when the row holds it, else what the row
  // leaves over its captions shared among the tabs.
  int Margin() const {
    int captions = 0, shown = 0;
    for (int i = 0; i < count(); ++i) {
      if (!isTabVisible(i)) continue;
      captions += CaptionWidth(i);
      ++shown;
    }
    if (shown == 0) return kMargin;
    return std::clamp((width() - captions) / (2 * shown), kLeastMargin, kMargin);
  }
};

}  // namespace detail

TabControl::TabControl(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  auto* w = new detail::PaintWidget(ParentWidget(), [this](QWidget* widget) {
    QPainter p(widget);
    const QRect panel = widget->rect().adjusted(0, bar_->height() - 1, -1, -1);
    p.fillRect(panel, ToQColor(BackColor()));
    p.setPen(detail::kOutline);
    p.drawRect(panel);
  });
  auto* row = new detail::TabRow(w);
  row->back = [this] { return ToQColor(BackColor()); };
  bar_ = row;
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  bar_->setUsesScrollButtons(false);
  bar_->setElideMode(Qt::ElideNone);
  for (const std::string& caption : def_.items) bar_->addTab(ToQString(caption));
  current_ = 0;
  bar_->setCurrentIndex(0);
  QObject::connect(bar_, &QTabBar::currentChanged, [this](int tab) {
    if (!quiet_) Switched(tab);
  });
  Attach(w);
  Watch(bar_);
  LayoutBar();
}

QWidget* TabControl::ChildHost() const {
  return Widget();
}

int TabControl::Tabs() const {
  return bar_->count();
}

void TabControl::SetTabs(int count) {
  if (count < 1) return;
  quiet_ = true;
  while (bar_->count() < count) bar_->addTab(QString());
  while (bar_->count() > count) bar_->removeTab(bar_->count() - 1);
  quiet_ = false;
  if (current_ >= count) SetTab(count - 1);
  LayoutBar();
}

std::string TabControl::TabCaption(int tab) const {
  if (tab < 0 || tab >= Tabs()) return {};
  return FromQString(bar_->tabText(tab));
}

void TabControl::SetTabCaption(int tab, const std::string& caption) {
  if (tab < 0 || tab >= Tabs()) return;
  bar_->setTabText(tab, ToQString(caption));
}

void TabControl::SetTab(int tab) {
  if (tab < 0 || tab >= Tabs() || tab == current_) return;
  quiet_ = true;
  bar_->setCurrentIndex(tab);
  quiet_ = false;
  Switched(tab);
}

void TabControl::Switched(int tab) {
  if (tab < 0 || tab == current_) return;
  EventArgs args;
  args.previousTab = current_;
  current_ = tab;
  ShowPage();
  Fire(kClick, args);
}

void TabControl::ShowPage() {
  for (Control* child : Children()) {
    if (child->Page() >= 0) child->SetPageHidden(child->Page() != current_);
  }
}

bool TabControl::TabEnabled(int tab) const {
  return tab >= 0 && tab < Tabs() && bar_->isTabEnabled(tab);
}

void TabControl::SetTabEnabled(int tab, bool enabled) {
  if (tab >= 0 && tab < Tabs()) bar_->setTabEnabled(tab, enabled);
}

bool TabControl::TabVisible(int tab) const {
  return tab >= 0 && tab < Tabs() && bar_->isTabVisible(tab);
}

void TabControl::SetTabVisible(int tab, bool visible) {
  if (tab >= 0 && tab < Tabs()) bar_->setTabVisible(tab, visible);
}

void TabControl::SetTabHeight(int twips) {
  tabHeight_ = std::max(0, twips);
  LayoutBar();
}

void TabControl::SetTabMaxWidth(int twips) {
  tabMaxWidth_ = std::max(0, twips);
  LayoutBar();
}

void TabControl::LayoutBar() {
  auto* row = static_cast<detail::TabRow*>(bar_);
  row->height = std::max(1, static_cast<int>(std::lround(tabHeight_ * ParentForm().PixelsPerTwipY())));
  row->fixedWidth = static_cast<int>(std::lround(tabMaxWidth_ * ParentForm().PixelsPerTwipX()));
  bar_->setFont(ScaledFont());
  const int width = Widget() != nullptr ? Widget()->width() : 0;
  bar_->setGeometry(0, 0, std::max(width, 1), row->height);
  // The bar keeps its size hints cached; a font or width change must be announced.
  QEvent changed(QEvent::FontChange);
  QCoreApplication::sendEvent(bar_, &changed);
  bar_->setGeometry(0, 0, std::max(width, 1), row->height);
  if (Widget() != nullptr) Widget()->update();
}

void TabControl::Rescale() {
  Control::Rescale();
  LayoutBar();
}

void TabControl::ApplyGeometry() {
  Control::ApplyGeometry();
  if (bar_ != nullptr) LayoutBar();
}

void TabControl::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const TabControl&>(other);
  SetTabs(o.Tabs());
  for (int i = 0; i < o.Tabs(); ++i) SetTabCaption(i, o.TabCaption(i));
  tabHeight_ = o.tabHeight_;
  tabMaxWidth_ = o.tabMaxWidth_;
  LayoutBar();
}

}  // namespace zentor::platform
