// The description of a running play: the exchange, the run by its type, the blocking, the
// runner's remarks, the gain or loss, the yard-line calls of a long run and the tackle.
#pragma once

namespace zentor {

void DescribeRunPlay();

}  // namespace zentor
