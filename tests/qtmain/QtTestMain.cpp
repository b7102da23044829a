#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// gtest_discover_tests runs the binary at build time, where no display may exist.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TALVEX_OFFSCREEN);
    QApplication app(argc, argv);
    // What the window keeps in the user's settings (recent files) goes to a folder of this
    // run, never to the user's.
    const QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
