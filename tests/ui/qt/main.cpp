// The widget tests run inside one application, with Qt's own dialogs so that
// a message box can be found and closed.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery lists the tests without the test environment, and so without a screen.
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // Settings the tests keep go to a folder of this run's own, not the
  // user's, and never meet another test process's.
  const QTemporaryDir preferencias;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
