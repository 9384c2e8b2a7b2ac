// What becomes of a called pass before any yardage is known.
#pragma once

#include <string>

namespace zentor {

// Reshapes the caller's weights, built from the passer's real-life line, through the situation,
// era, formation, blitz, coverage, routes, wind, fatigue, home field and the league's
// calibration, then draws one outcome letter in proportion to them: 'C' complete, 'X' incomplete, 'I'
// intercepted, 'K' sacked, 'R' the passer runs, 'S' dumped off ('S' writes DumpOffCode into
// playType; the caller then calls again for the new receiver). The target is BallCarrier, the
// thrower Passer. The weights come back as the formula left them. While the game is shown the
// kept play's pass figures are filled, with a preview of the completion length.
char PassResultLetter(double& attemptPool, double& completionWeight, double& interceptionWeight,
                      double& scrambleWeight, double& sackWeight, std::string& playType);
// PassResultLetter as a one-letter text.
inline std::string PassPlayFormula(double& attemptPool, double& completionWeight, double& interceptionWeight,
                                   double& scrambleWeight, double& sackWeight, std::string& playType) {
  return std::string(1, PassResultLetter(attemptPool, completionWeight, interceptionWeight, scrambleWeight,
                                         sackWeight, playType));
}

}  // namespace zentor
