/*
 * Holds the one presentation the engine calls, never null: it starts as the headless object and
 * returns to it when nullptr is installed.
 */
#include "presentation/presentation_services.h"

#include "presentation/pbp_builder.h"

namespace zentor {
namespace {

HeadlessPresentation g_headless;
PresentationServices* g_installed = &g_headless;

}  // namespace

void NarrativePresentation::BuildPlayText() {
  ::zentor::BuildPlayText();
}

PresentationServices& Presentation() {
  return *g_installed;
}

void InstallPresentation(PresentationServices* services) {
  g_installed = services ? services : &g_headless;
}

}  // namespace zentor
