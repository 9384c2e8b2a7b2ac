// Runs the window tests on Qt's offscreen platform, chosen here before the application exists,
// with the platform's test hooks in place.
#include <gtest/gtest.h>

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
  QApplication::setApplicationName("Zentor");
  zentor::platform::testing_platform::Install();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  zentor::platform::testing_platform::Reset();
  return result;
}
