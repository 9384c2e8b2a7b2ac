// Moving the chains after a play.
#pragma once

namespace zentor {

// Places the ball from the play's yardage, the return yardages and an accepted foul, advances
// or repeats the down, awards first downs, changes possession after an interception, a lost
// fumble or a failed fourth down, and keeps the down tallies of the game.
void UpdateDownAndDistance();

}  // namespace zentor
