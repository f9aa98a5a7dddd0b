/*
 * Points the environment of the process at a temporary folder, so that Qt's standard paths lead
 * into it.
 */
#include "support/private_home.h"

namespace corvana::test {

PrivateHome::PrivateHome() {
    qputenv("HOME", Path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", Path("etc").toUtf8());
    qputenv("XDG_RUNTIME_DIR", Path().toUtf8());
    // Without the XDG names Qt falls back to folders below HOME.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "APPDATA", "ALLUSERSPROFILE", "USERPROFILE"}) {
        qunsetenv(name);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

}  // namespace corvana::test
