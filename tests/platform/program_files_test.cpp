// The pictures and sounds the build makes for the program folder, and playing them: every file
// the screens fall back on is there and readable, and a sound never holds the program.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaDevices>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/program_art.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace zentor::platform {
namespace {
namespace fs = std::filesystem;

const fs::path kProgram = ZENTOR_PROGRAM_FILES;

std::vector<std::string> SoundFiles() {
  std::vector<std::string> files;
  for (int kind = 1; kind <= 8; ++kind) {
    if (kind == 7) {
      files.emplace_back(kBigCheerSound);
      continue;
    }
    for (int n = 1; n <= kSoundFileCount[kind]; ++n) {
      files.push_back(std::string(kSoundFilePrefix[kind]) + std::to_string(n) + ".wav");
    }
  }
  return files;
}

TEST(ProgramFilesTest, EveryDefaultPictureIsThereAndLoads) {
  const fs::path logos = kProgram / kLogoFolderName;
  const struct {
    fs::path folder;
    std::string_view name;
  } pictures[] = {
      {logos, kDryFieldPicture},
      {logos, kRainFieldPicture},
      {logos, kSnowFieldPicture},
      {logos, kDefaultEndZoneImage},
      {logos, kDefaultVerticalEndZoneImage},
      {logos, kDefaultLogoFile},
      {kProgram, kSignalFalseStart},
      {kProgram, kSignalInterference},
      {kProgram, kSignalHolding},
      {kProgram, kSignalIllegalShift},
      {kProgram, kSignalTripping},
      {kProgram, kSignalOffside},
      {kProgram, kSignalIneligibleReceiver},
      {kProgram, kSignalFaceMask},
      {kProgram, kSignalDelayOfGame},
      {kProgram, kSignalPasserOverTheLine},
      {kProgram, kSignalIntentionalGrounding},
      {kProgram, kSignalUnsportsmanlike},
      {kProgram, kSignalRoughing},
      {kProgram, kSignalPenaltyDeclined},
      {kProgram, kCoinPicture},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(std::string(p.name));
    const fs::path file = p.folder / p.name;
    ASSERT_TRUE(fs::exists(file));
    // The screens skip pictures of 250 bytes or less as empty.
    EXPECT_GT(fs::file_size(file), 250u);
    EXPECT_FALSE(LoadPicture(file).Empty());
  }
  // With ZENTOR_SCREENSHOT_DIR set, one sheet of all of them to look at.
  if (const char* dir = std::getenv("ZENTOR_SCREENSHOT_DIR")) {
    constexpr int kSheetWidth = 1480;
    std::vector<QImage> images;
    std::vector<QPoint> places;
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    for (const auto& p : pictures) {
      images.push_back(LoadPicture(p.folder / p.name).Image());
      const QImage& image = images.back();
      if (x + image.width() > kSheetWidth) x = 10, y += rowHeight + 10, rowHeight = 0;
      places.emplace_back(x, y);
      x += image.width() + 10;
      rowHeight = std::max(rowHeight, image.height());
    }
    QImage sheet(kSheetWidth, y + rowHeight + 10, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter paint(&sheet);
    for (std::size_t i = 0; i < images.size(); ++i) paint.drawImage(places[i], images[i]);
    paint.end();
    sheet.save(QString::fromStdString((fs::path(dir) / "ProgramPictures.png").string()));
  }
  // The field is as wide as 120 yards against the height of the game screen's field.
  const Picture field = LoadPicture(logos / kDryFieldPicture);
  EXPECT_NEAR(static_cast<double>(field.Width()) / field.Height(), 10318.18 / 3596.859, 0.05);
}

TEST(ProgramFilesTest, EverySoundOfThePlayShowIsAWaveFile) {
  for (const std::string& name : SoundFiles()) {
    SCOPED_TRACE(name);
    std::ifstream in(kProgram / name, std::ios::binary);
    ASSERT_TRUE(in);
    char header[12] = {};
    in.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    EXPECT_GT(fs::file_size(kProgram / name), 2000u);
  }
}

TEST(SoundTest, PlayingNeverHoldsTheProgram) {
  ClearPlayedSounds();
  QElapsedTimer timer;
  timer.start();
  PlaySound(kProgram / "Missing9.wav");
  PlaySound(kProgram / "Whistle1.wav");
  PlaySound(kProgram / "NotThere.wav", SoundWait::Sync);
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_EQ(PlayedSounds(), (std::vector<fs::path>{kProgram / "Missing9.wav", kProgram / "Whistle1.wav",
                                                   kProgram / "NotThere.wav"}));
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine can play sounds";
  // With no audio device even a sound played to its end returns at once.
  timer.restart();
  PlaySound(kProgram / kBigCheerSound, SoundWait::Sync);
  EXPECT_LT(timer.elapsed(), 1000);
  StopSound();
  ClearPlayedSounds();
}

}  // namespace
}  // namespace zentor::platform
