// Runs the windows' benchmarks on Qt's offscreen platform, with the platform's test hooks in
// place so that pauses take no time and prompts are answered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/testing_platform.h"

namespace {
// The offscreen platform says for each window that it cannot raise it or pass size hints on.
QtMessageHandler g_defaultHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  g_defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_defaultHandler = qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  zentor::platform::testing_platform::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zentor::platform::testing_platform::Reset();
  return 0;
}
