#pragma once

#include <QString>

#include "interfaces/error.h"

namespace corvana {

using Corvana_Interfaces::Error;
using Corvana_Interfaces::ObjectErrorBase;

/// The general errors. Their numbers show in the log, so they do not change.
namespace Errors {

Error InvalidArgument(const QString& source = {});
Error Overflow(const QString& source = {});
Error OutOfMemory(const QString& source = {});
Error SubscriptOutOfRange(const QString& source = {});
Error DivisionByZero(const QString& source = {});
Error TypeMismatch(const QString& source = {});
Error ObjectNotSet(const QString& source = {});
Error DuplicateKey(const QString& source = {});

inline constexpr qint32 FileAccessNumber = 75;
/// "Cannot <verb> <path>: <reason>"
Error FileAccess(const QString& verb, const QString& path, const QString& reason, qint32 number = FileAccessNumber);

}  // namespace Errors

/// The exception being handled, whatever its type, as an Error; number 0 outside a handler.
Error CurrentError();

/// The object behind a raw or smart pointer; a missing one is an error, never undefined behaviour.
template <typename Pointer>
auto& Required(const Pointer& pointer) {
    if (!pointer) throw Errors::ObjectNotSet();
    return *pointer;
}

}  // namespace corvana
