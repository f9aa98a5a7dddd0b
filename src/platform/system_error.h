#pragma once

#include <QString>

/// System errors as the product numbers them in its logs, which is the Windows way on every platform.
namespace corvana::SystemError {

inline constexpr qint32 InvalidParameter = 87;
inline constexpr qint32 VariableNotFound = 203;

/// One line; empty for a number that has no meaning here.
QString Text(qint32 number);

}  // namespace corvana::SystemError
