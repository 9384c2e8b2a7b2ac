// The coach screens other screens open: installed into the roster screen's links at start.
#pragma once

namespace zentor {

// The offensive and defensive program screens and the depth-chart screen, as the roster
// screen's links.
void InstallCoachWindows();

}  // namespace zentor
