// The windows the game screen opens from its menus, keys and field: the quick substitution,
// the match-up analysis, the audible setup and the pace window. Installing them fills the game
// screen's links to them.
#pragma once

namespace zentor {

void InstallInGameDialogs();

}  // namespace zentor
