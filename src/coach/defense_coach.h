// The computer's defensive call, made after the offence has called and reading its call.
#pragma once

#include "model/types.h"

namespace zentor {

// Makes the defence's whole call for the next snap (front, coverage, alignment, key or double,
// depth, spread, line, timeout, blitzers and style) and sets BlowoutFlag. The argument is not
// used.
void CallDefensivePlay(Long& unused);

}  // namespace zentor
