// The game screen's own pictures, drawn by the program: the cover of the field, the grass of
// the field, end zones, a default team logo, the quarterback, kicker and punter of the
// play-calling box and the goal post of the field-goal button.
#pragma once

#include "platform/picture.h"

namespace zentor {

platform::Picture CoverArt();
platform::Picture FieldArt();
platform::Picture EndZoneArt();
platform::Picture VerticalEndZoneArt();
platform::Picture DefaultLogoArt();
platform::Picture QuarterbackArt();
platform::Picture KickerArt();
platform::Picture PunterArt();
platform::Picture GoalPostArt();

}  // namespace zentor
