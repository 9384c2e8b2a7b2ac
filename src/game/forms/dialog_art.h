// The pictures of the in-game dialogs, drawn by the program: the referee giving each of the
// seventeen signals (and standing, before his first call), the coin of the toss and the
// stopwatch of the clock-management dialog.
#pragma once

#include "game/referee_call.h"
#include "platform/picture.h"

namespace zentor {

// The referee giving `signal`; RefereeSignal::None is the referee standing.
platform::Picture RefereeSignalArt(RefereeSignal signal);
platform::Picture CoinArt();
platform::Picture StopwatchArt();

}  // namespace zentor
