// The presentation of the windows: the narrative of the core, and each shown play acted out on
// the game screen's field and told line by line on its play-by-play panel with its sounds.
#pragma once

#include <functional>

#include "presentation/presentation_services.h"

namespace zentor {

class FormsPresentation : public NarrativePresentation {
 public:
  void ShowPlayByPlay() override;
};

// Plays the sound kind of play-text line `line` (LoopIndex5).
void PlayGameSound(long line);
// Acts the play out on the horizontal field (nothing on the vertical display).
void AnimatePlay();
// Called after each animated frame with its number (tests take their pictures there).
std::function<void(long frame)>& AnimationFrameHook();

}  // namespace zentor
