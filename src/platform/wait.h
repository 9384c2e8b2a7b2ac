// Time of day, pauses and the busy pointer. Pauses are busy waits on the one clock: the screen
// repaints, but no input, timer tick or socket event is handled until the pause ends. Tests
// replace the clock with a manual one, on which a pause takes no time and moves the clock.
#pragma once

namespace zentor::platform {

// Seconds since midnight, with fractions.
double TimeOfDay();

// Waits the given seconds (nothing for zero or less). Across midnight the wait still ends.
void Pause(double seconds);
// True while a pause runs; timers hold their ticks until it ends.
bool InPause();

// The mouse pointer over all windows of the program.
inline constexpr int kDefaultPointer = 0;
inline constexpr int kBusyPointer = 11;
int ScreenPointer();
void SetScreenPointer(int pointer);

// Shows the busy pointer for its lifetime and then puts back the pointer it found.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  int previous_;
};

}  // namespace zentor::platform
