#pragma once

#include <QString>

namespace corvana::Machine {

/// Both are empty when the system does not tell.
QString UserName();
QString ComputerName();

}  // namespace corvana::Machine
