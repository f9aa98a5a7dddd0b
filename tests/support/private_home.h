#pragma once

#include "support/test_files.h"

namespace corvana::test {

/// Keeps this process from the settings, the display and the locale of whoever runs it. Made before the application.
class PrivateHome : public TempFolder {
public:
    PrivateHome();
};

}  // namespace corvana::test
