// The small fragments that tell the outcome of a throw: coverage, mismatch, deflection, the
// throw remark, a batted pass, completion, incompletion and interception, and the remarks
// around them. Each checks its own conditions and may silence later ones through the per-play
// marks; three of them choose a pass-penalty candidate.
#pragma once

namespace zentor {

void DescribeCoverage();
void DescribeMismatch();
void DescribeDeflection();
void DescribeThrowRemark();
void DescribeBattedPass();
void DescribeCompletion();
void DescribeIncompletion();
void DescribeInterception();
void DescribeContactFragment();
void DescribeDeepFragment();
void DescribeCoverageRemark();
void DescribeTargetRemark();
void DescribePassWaiting();

}  // namespace zentor
