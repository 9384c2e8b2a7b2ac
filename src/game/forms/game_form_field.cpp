// The field displays: the players placed in their formations on the vertical close-up or on
// the horizontal field. DrawOffenseFormation and DrawDefenseFormation choose the display; the
// placing itself comes with the field displays, and until then the marks keep their places.
#include "game/forms/game_form.h"

namespace zentor {

void GAMEFORM::PlaceOffenseVertical() {}

void GAMEFORM::PlaceDefenseVertical() {}

void GAMEFORM::PlaceOffenseHorizontal() {}

void GAMEFORM::PlaceDefenseHorizontal() {}

}  // namespace zentor
