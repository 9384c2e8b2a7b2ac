/*
 * Connects the game screen to its dialogs by storing a lambda in each link it calls, so the screen
 * needs no direct call to those windows.
 */
#include "game/forms/in_game_dialogs.h"

#include "game/forms/game_form.h"
#include "game/forms/game_windows.h"
#include "game/forms/match_form.h"
#include "game/forms/quick_sub_form.h"

namespace zentor {

void InstallInGameDialogs() {
  GameFormLinks& links = GameFormWindows();
  links.ShowQuickSub = [](bool, int) { platform::TheForm<QUICKSUB>().ShowModal(); };
  links.ShowMatchups = [] { platform::TheForm<FBMATCH>().ShowModal(); };
  // Hiding and clock updates first check that FBMATCH exists, so neither creates the window just
  // to touch it.
  links.HideMatchups = [] {
    if (platform::FormExists<FBMATCH>()) platform::TheForm<FBMATCH>().Hide();
  };
  links.ShowMatchupPlayClock = [](const std::string& text) {
    if (platform::FormExists<FBMATCH>()) platform::TheForm<FBMATCH>().ShowPlayClock(text);
  };
  links.ShowAudibles = [] { platform::TheForm<FBAUDIBLE>().ShowModal(); };
  links.ShowPace = [] { platform::TheForm<PACEFORM>().ShowModal(); };
}

}  // namespace zentor
