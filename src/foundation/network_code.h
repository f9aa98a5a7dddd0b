#pragma once

#include <QString>

#include "platform/machine.h"

/// Who runs the program, and where. A name that cannot be had is the empty text.
namespace corvana::Network_Code {

inline QString GetWindowsUserName() {
    return Machine::UserName();
}

inline QString GetWindowsComputerName() {
    return Machine::ComputerName();
}

}  // namespace corvana::Network_Code
