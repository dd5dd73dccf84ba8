// The main of widget tests: a real QApplication, offscreen, with the program's Italian set-up.
#include <gtest/gtest.h>

#include "platform/application.h"

namespace {
QtMessageHandler previous = nullptr;

// The offscreen platform says at every show that it cannot raise windows; that is noise.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previous) previous(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  previous = qInstallMessageHandler(quietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::prepareFramework();
  platform::Application app(argc, argv);
  platform::prepareApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
