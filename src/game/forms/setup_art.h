// The decorative pictures of the game set-up screens, drawn by the program itself.
#pragma once

#include "platform/picture.h"

namespace zentor {

// A football on its side, `width` x `height` pixels, on a transparent ground.
platform::Picture FootballArt(int width, int height);
// A goal post seen from the field, on a strip of grass.
platform::Picture GoalPostArt(int width, int height);

}  // namespace zentor
