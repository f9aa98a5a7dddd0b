#include <QApplication>

#include <gmock/gmock.h>

#include "support/test_files.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No test may reach the settings or the display of whoever runs it.
    const corvana::test::TempFolder home;
    qputenv("HOME", home.Path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", home.Path("etc").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.Path().toUtf8());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "APPDATA", "ALLUSERSPROFILE", "USERPROFILE"}) {
        qunsetenv(name);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
