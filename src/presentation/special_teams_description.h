// The descriptions of the kicks: punts, field goals and kickoff returns, with the rare false
// alarm of a punt return. Their lines carry the kick's ball spots and sounds.
#pragma once

namespace zentor {

void DescribePunt();
void DescribeFieldGoal();
void DescribeKickoff();
void DescribeReturnBreakaway();

}  // namespace zentor
