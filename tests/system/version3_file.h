#pragma once

#include "platform/code_page.h"
#include "support/test_files.h"

namespace corvana::test {

/// Several items of every kind in the older layouts, with comments and another program's section, in Windows-1252.
inline QByteArray Version3File() {
    return EncodeWindows1252(QString::fromUtf8(ReadBytes(CORVANA_VERSION3_FILE)).replace("\n", "\r\n")).value();
}

}  // namespace corvana::test
