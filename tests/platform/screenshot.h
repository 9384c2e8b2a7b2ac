// Pictures of windows for people to look at: when ZENTOR_SCREENSHOT_DIR is set, a window test
// writes <FORM>.png (or <FORM>-<state>.png) of the form as it stands into that folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/form.h"

namespace zentor::platform {

// Writes the picture when the folder is set; returns the path written, or empty.
inline std::filesystem::path Screenshot(const Form& form, const std::string& state = {},
                                        bool wholeWindow = true) {
  const char* dir = std::getenv("ZENTOR_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  std::filesystem::create_directories(dir);
  const std::string file = form.Name() + (state.empty() ? "" : "-" + state) + ".png";
  const std::filesystem::path path = std::filesystem::path(dir) / file;
  return form.SaveGrab(path, wholeWindow) ? path : std::filesystem::path{};
}

}  // namespace zentor::platform
