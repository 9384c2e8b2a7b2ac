// The tab control: tabs with captions and a current tab (numbered from 0). Controls placed on
// a page (OnTab in the layout) show only while their page is current; controls placed on the
// tab control without a page show on every page, so it also serves as a strip that switches
// what one shared set of controls shows (its Click handler redraws them).
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

class QTabBar;

namespace zentor::platform {

class TabControl : public Control {
 public:
  TabControl(Form& form, ControlDef def, Control* container);

  int Tabs() const;
  // More tabs get empty captions; fewer drop the last ones.
  void SetTabs(int count);
  std::string TabCaption(int tab) const;
  void SetTabCaption(int tab, const std::string& caption);
  // The current tab. Setting it from code runs Click with the previous tab, as a user's click.
  int Tab() const { return current_; }
  void SetTab(int tab);
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool enabled);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool visible);
  // Height of the tab row and the widest a tab may grow, in design twips (0 = as the caption needs).
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int twips);
  int TabMaxWidth() const { return tabMaxWidth_; }
  void SetTabMaxWidth(int twips);

  QWidget* ChildHost() const override;
  void CopyStateFrom(const Control& other) override;
  void Rescale() override;
  // Shows the controls of the current page and hides those of the others.
  void ShowPage();

 protected:
  void ApplyGeometry() override;

 private:
  void Switched(int tab);
  void LayoutBar();
  QTabBar* bar_ = nullptr;
  int current_ = 0;
  int tabHeight_ = 300;
  int tabMaxWidth_ = 0;
  bool quiet_ = false;
};

}  // namespace zentor::platform
