/*
 * Reads the time of day, waits, and switches the busy pointer, with module-wide state behind all
 * three. A real pause polls the clock while Qt handles events other than input and sockets, and
 * work handed to AfterPause meanwhile is held until the outermost pause ends. With the manual
 * clock a pause is just recorded and added to the time.
 */
#include "platform/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTime>
#include <functional>
#include <vector>

#include "platform/platform_internal.h"

namespace zentor::platform {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// A count, not a flag: an event handled during a pause may start another pause.
int g_pauseDepth = 0;
int g_screenPointer = kDefaultPointer;
std::vector<std::function<void()>> g_afterPause;

}  // namespace

namespace detail {

ClockState& Clock() {
  static ClockState state;
  return state;
}

void AfterPause(std::function<void()> action) {
  if (g_pauseDepth == 0) {
    action();
    return;
  }
  g_afterPause.push_back(std::move(action));
}

}  // namespace detail

double TimeOfDay() {
  const detail::ClockState& clock = detail::Clock();
  if (clock.manual) return clock.now;
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

bool InPause() {
  return g_pauseDepth > 0;
}

void Pause(double seconds) {
  // Written as a negation so that NaN returns too.
  if (!(seconds > 0)) return;
  detail::ClockState& clock = detail::Clock();
  // The manual time wraps at midnight: 86399 plus a pause of 2 gives 1.
  if (clock.manual) {
    clock.pauses.push_back(seconds);
    clock.now += seconds;
    while (clock.now >= kSecondsPerDay) clock.now -= kSecondsPerDay;
    return;
  }
  ++g_pauseDepth;
  const double start = TimeOfDay();
  for (;;) {
    double elapsed = TimeOfDay() - start;
    // From 86399.5 to 0.5 the difference is -86399; adding a day gives the true 1 second.
    if (elapsed < 0) elapsed += kSecondsPerDay;
    if (elapsed >= seconds) break;
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                      QEventLoop::ExcludeSocketNotifiers);
    }
    QThread::msleep(2);
  }
  --g_pauseDepth;
  if (g_pauseDepth == 0) {
    std::vector<std::function<void()>> held;
    // Swapping first lets an action pause or queue more work without changing the list being
    // walked.
    held.swap(g_afterPause);
    for (auto& action : held) action();
  }
}

int ScreenPointer() {
  return g_screenPointer;
}

void SetScreenPointer(int pointer) {
  // A nested BusyPointer stops here both ways, so Qt's cursor stack gets one entry, not two.
  if (pointer == g_screenPointer) return;
  const bool wasBusy = g_screenPointer == kBusyPointer;
  g_screenPointer = pointer;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (wasBusy) QGuiApplication::restoreOverrideCursor();
  if (pointer == kBusyPointer) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::BusyPointer() : previous_(ScreenPointer()) {
  SetScreenPointer(kBusyPointer);
}
BusyPointer::~BusyPointer() {
  SetScreenPointer(previous_);
}

}  // namespace zentor::platform
