// Pictures of windows for people to look at: when ZENTOR_SCREENSHOT_DIR is set, a window test
// writes <FORM>.png (or <FORM>-<state>.png) of the form as it stands into that folder, and beside
// it <FORM>.cut.txt listing the texts the window cuts short, when it cuts any.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/form.h"
#include "platform/testing_platform.h"

namespace zentor::platform {

// Writes the picture when the folder is set; returns the path written, or empty.
inline std::filesystem::path Screenshot(const Form& form, const std::string& state = {},
                                        bool wholeWindow = true) {
  const char* dir = std::getenv("ZENTOR_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  std::filesystem::create_directories(dir);
  const std::string file = form.Name() + (state.empty() ? "" : "-" + state) + ".png";
  const std::filesystem::path path = std::filesystem::path(dir) / file;
  if (!form.SaveGrab(path, wholeWindow)) return {};
  const auto cut = testing_platform::CutCaptions(form);
  std::filesystem::path list = path;
  list.replace_extension(".cut.txt");
  if (cut.empty()) {
    std::filesystem::remove(list);
  } else {
    std::ofstream out(list);
    for (const std::string& line : cut) out << line << '\n';
  }
  return path;
}

}  // namespace zentor::platform
