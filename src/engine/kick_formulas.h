// Yardage of the plays that are not ordinary runs and passes: how far kicks travel, how much a
// sack loses and how far kicks and interceptions are returned.
//
// During a kickoff OffenseTeam is the receiving side and DefenseTeam the kicking side; during
// a punt OffenseTeam punts and DefenseTeam receives; after an interception DefenseTeam is the
// intercepting side.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// Yards a kickoff travels, from the kicker's distance before the kick. Sets the kickoff
// figures of the kept play.
Long KickoffDistance(double base);

// Yards a punt travels, from the punter's (BallCarrier's) real-life yards per punt (30 when he
// has none); never beyond BallSpot. The shaped average is left in the argument and the distance
// in ScratchInteger; sets PuntShortened, WindDirection and the punt figure of the kept play.
Long PuntDistance(double& average);

// Yards (negative) a sacked passer loses on the called play type; SafetyFlag on a loss that
// reaches the own goal line.
Long SackYards(std::string& playType);

// Yards (at least -5) of the punt return by the receiving side's punt returner, who becomes
// BallCarrier, from his return figure and his real-life returns, return touchdowns and longest
// return. Expects PuntYardage to hold the punt's distance. The shaped average is left in the
// argument.
Long PuntReturnYards(double& average, double returns, double touchdowns, double longest);

// Yards (0 to BallSpot) of the kickoff return by BallCarrier, from his return figure and his
// real-life kick returns, return touchdowns and longest return.
Long KickReturnYards(double average, double returns, double touchdowns, double longest);

// Yards (at least 0) PassDefender returns his interception, from his real-life return yards per
// interception. Expects InterceptionDepth to hold how far downfield he caught it.
Long InterceptionReturnYards(double& average);

}  // namespace zentor
