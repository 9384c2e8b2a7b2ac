// The lines that close a play's narrative: the tackle with its spot, a play out of bounds, and
// the result (gain or loss, first down, touchdown, safety), which also settles TouchdownFlag,
// CarrierDowned and a late-hit penalty candidate.
#pragma once

namespace zentor {

void DescribeTackle();
void DescribeOutOfBounds();
void DescribePlayResult();

}  // namespace zentor
