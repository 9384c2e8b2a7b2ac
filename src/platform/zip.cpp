#include "platform/zip.h"

namespace zentor::platform {
namespace {
ZipLimits g_limits;
ZipResult NotYet() {
  return {false, "Zip files are not available yet.", {}};
}
}  // namespace

ZipResult ZipFiles(const std::filesystem::path&, const std::vector<std::filesystem::path>&) {
  return NotYet();
}
ZipResult UnzipFiles(const std::filesystem::path&, const std::filesystem::path&,
                     const std::vector<std::string>&) {
  return NotYet();
}
ZipResult ListZip(const std::filesystem::path&) {
  return NotYet();
}
void SetZipLimits(const ZipLimits& limits) {
  g_limits = limits;
}
const ZipLimits& CurrentZipLimits() {
  return g_limits;
}

}  // namespace zentor::platform
