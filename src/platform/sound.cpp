#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <memory>
#include <system_error>

namespace zentor::platform {
namespace {

// The longest a sound played to its end may hold the program.
constexpr int kLongestSyncMs = 180000;

std::vector<std::filesystem::path>& Played() {
  static std::vector<std::filesystem::path> played;
  return played;
}

// One channel of effects, made on first use; none without an audio device.
QSoundEffect* Channel() {
  static std::unique_ptr<QSoundEffect> effect;
  static bool looked = false;
  if (!looked) {
    looked = true;
    if (QCoreApplication::instance() != nullptr && !QMediaDevices::defaultAudioOutput().isNull()) {
      effect = std::make_unique<QSoundEffect>();
    }
  }
  return effect.get();
}

// Lets the effect load and play, handling nothing the user does meanwhile.
bool WaitWhile(QSoundEffect* effect, bool (*busy)(QSoundEffect*), int limitMs) {
  QElapsedTimer timer;
  timer.start();
  while (busy(effect)) {
    if (effect->status() == QSoundEffect::Error || timer.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers,
                                    20);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace

void PlaySound(const std::filesystem::path& file, SoundWait wait) {
  Played().push_back(file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  QSoundEffect* effect = Channel();
  if (effect == nullptr) return;
  effect->stop();
  effect->setSource(
      QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(file, ec).string())));
  effect->play();
  if (wait == SoundWait::Async) return;
  // Loading first (a file that cannot be read ends here), then the sound itself.
  if (!WaitWhile(
          effect, [](QSoundEffect* e) { return e->status() == QSoundEffect::Loading; }, 5000))
    return;
  WaitWhile(
      effect, [](QSoundEffect* e) { return e->isPlaying() || e->status() != QSoundEffect::Ready; },
      kLongestSyncMs);
}

void StopSound() {
  if (QSoundEffect* effect = Channel()) effect->stop();
}

const std::vector<std::filesystem::path>& PlayedSounds() {
  return Played();
}

void ClearPlayedSounds() {
  Played().clear();
}

}  // namespace zentor::platform
