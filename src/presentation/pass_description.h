// The description of a pass play: set-up and drop-back, the rush, a scramble, the sack or the
// throw with its outcome, the run after the catch or the interception return, and the tackle.
// It also settles values the engine reads: a penalty candidate and its line, a rare tipped pass
// and the touchdown of a catch that reaches the goal.
#pragma once

namespace zentor {

void DescribePassPlay();
void DescribeDropBack();
void DescribeScramble();
void DescribeSack();
void DescribePassThrow();
void DescribeRunAfterCatch();
void DescribeInterceptionReturn();

}  // namespace zentor
