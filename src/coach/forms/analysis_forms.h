// OFFENSIVEANALYSIS and DEFENSIVEANALYSIS: the included teams' lineups rated platoon by platoon,
// one grid row per team for the platoon of the tab strip, sorted by the column last clicked.
// Read-only; each activation loads every included team anew.
#pragma once

#include <vector>

#include "coach/coach_analysis.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

namespace zentor {

class OFFENSIVEANALYSIS : public platform::Form {
 public:
  OFFENSIVEANALYSIS();

  platform::Grid& OFFgrid{Ctl<platform::Grid>("OFFgrid")};
  platform::TabControl& OFFtab{Ctl<platform::TabControl>("OFFtab")};

  void DISPLAYOFFENSEANAL();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void OFFgrid_Click();
  void OFFtab_Click();

  AnalysisTable table_;
  std::vector<std::size_t> order_;
};

class DEFENSIVEANALYSIS : public platform::Form {
 public:
  DEFENSIVEANALYSIS();

  platform::Grid& DEFgrid{Ctl<platform::Grid>("DEFgrid")};
  platform::TabControl& DEFtab{Ctl<platform::TabControl>("DEFtab")};

  void DISPLAYDEFENSEANAL();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void DEFgrid_Click();
  void DEFtab_Click();

  AnalysisTable table_;
  std::vector<std::size_t> order_;
};

}  // namespace zentor
