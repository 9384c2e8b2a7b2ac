// The defence's blitz calls after a change of platoon: the two best pass rushers of the new
// blitz list, and the captions of the calls that send them.
#pragma once

#include <string>

namespace zentor {

// TopBlitzer and SecondBlitzer from BlitzListPlayers: the highest pass rush, the earlier entry
// winning a tie.
void ChooseBlitzersOfPlatoon();
// The caption of defensive call 8 (TopBlitzer) or 9 (SecondBlitzer).
std::string BlitzCallCaption(int call);

}  // namespace zentor
