#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// On the display CTest's xvfb-run gives, never the offscreen platform, which has no OpenGL.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
