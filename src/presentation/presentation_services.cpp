#include "presentation/presentation_services.h"

namespace zentor {
namespace {

HeadlessPresentation g_headless;
PresentationServices* g_installed = &g_headless;

}  // namespace

PresentationServices& Presentation() {
  return *g_installed;
}

void InstallPresentation(PresentationServices* services) {
  g_installed = services ? services : &g_headless;
}

}  // namespace zentor
