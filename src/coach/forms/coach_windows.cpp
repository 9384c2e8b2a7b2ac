/*
 * Points three links of the roster screen at modal coach windows; each window is looked up only
 * when its link is called, not at installation.
 */
#include "coach/forms/coach_windows.h"

#include "coach/forms/coach_depth_form.h"
#include "coach/forms/program_forms.h"
#include "teams/forms/roster_links.h"

namespace zentor {

void InstallCoachWindows() {
  auto& links = RosterWindows();
  links.ShowOffenseCoachProgram = [] { platform::TheForm<PROGRAMOFFENSE>().ShowModal(); };
  links.ShowDefenseCoachProgram = [] { platform::TheForm<PROGRAMDEFENSE>().ShowModal(); };
  links.ShowCoachDepthCharts = [] { platform::TheForm<FBCoachDepthChart>().ShowModal(); };
}

}  // namespace zentor
