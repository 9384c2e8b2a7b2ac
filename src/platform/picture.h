// Pictures loaded from files. Bitmaps (.bmp), JPEG and GIF files load by their content;
// Windows metafiles (.wmf) cannot be read here and load as an empty picture, as any failure does.
#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

namespace zentor::platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool Empty() const { return image_.isNull(); }
  // Natural size in twips (15 to a pixel).
  int Width() const;
  int Height() const;
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// Loads the file; an unreadable or missing file gives an empty picture and no error.
Picture LoadPicture(const std::filesystem::path& file);
// Loads the named file from the folder, matching the name without regard to case.
Picture LoadPicture(const std::filesystem::path& folder, std::string_view name);

// The folder of the program's own artwork, where layout tables name their design pictures.
void SetArtworkFolder(const std::filesystem::path& folder);
const std::filesystem::path& ArtworkFolder();

}  // namespace zentor::platform
