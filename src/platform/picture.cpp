/*
 * Reads image files into Picture objects, by full path or by folder and name, and keeps the one
 * artwork folder that callers set and read here.
 */
#include "platform/picture.h"

#include <QImageReader>

#include "platform/file_pattern.h"
#include "platform/layout.h"

namespace zentor::platform {
namespace {
// Created at the first call, so the default is the "art" folder under the working directory of
// that moment.
std::filesystem::path& ArtFolder() {
  static std::filesystem::path folder = std::filesystem::current_path() / "art";
  return folder;
}
}  // namespace

int Picture::Width() const {
  return image_.width() * kTwipsPerPixel;
}
int Picture::Height() const {
  return image_.height() * kTwipsPerPixel;
}

Picture LoadPicture(const std::filesystem::path& file) {
  if (file.empty()) return {};
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return {};
  return Picture(std::move(image));
}

Picture LoadPicture(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty()) return {};
  return LoadPicture(ResolveNoCase(folder, name));
}

void SetArtworkFolder(const std::filesystem::path& folder) {
  ArtFolder() = folder;
}
const std::filesystem::path& ArtworkFolder() {
  return ArtFolder();
}

}  // namespace zentor::platform
