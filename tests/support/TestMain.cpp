#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says this for every window a test raises; it is no fault of ours and
// would bury the messages that are.
void dropOffscreenRaiseNotice(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  if (message == QLatin1String("This plugin does not support raise()")) {
    return;
  }
  qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qtHandler = qInstallMessageHandler(dropOffscreenRaiseNotice);
  // Test discovery and CI run without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
