/*
 * Builds the general errors as values, which the caller throws or passes on, and turns an
 * exception in flight back into such a value.
 */
#include "platform/error.h"

#include <new>

namespace corvana {

namespace Errors {

Error InvalidArgument(const QString& source) {
    return {5, source, "Invalid procedure call or argument"};
}

Error Overflow(const QString& source) {
    return {6, source, "Overflow"};
}

Error OutOfMemory(const QString& source) {
    return {7, source, "Out of memory"};
}

Error SubscriptOutOfRange(const QString& source) {
    return {9, source, "Subscript out of range"};
}

Error DivisionByZero(const QString& source) {
    return {11, source, "Division by zero"};
}

Error TypeMismatch(const QString& source) {
    return {13, source, "Type mismatch"};
}

Error ObjectNotSet(const QString& source) {
    return {91, source, "Object not set"};
}

Error DuplicateKey(const QString& source) {
    return {457, source, "This key is already associated with an element of this collection"};
}

// One call to arg fills all three places in a single pass, so a "%1" within a path is left as it
// is.
Error FileAccess(const QString& verb, const QString& path, const QString& reason, qint32 number) {
    return {number, "Corvana.File", QString("Cannot %1 %2: %3").arg(verb, path, reason)};
}

}  // namespace Errors

Error CurrentError() {
    // The value exceeds a signed 32-bit number, so it becomes -2147467259.
    constexpr auto unspecifiedFailure = static_cast<qint32>(0x80004005);
    // A bare throw with no exception in flight would end the program.
    if (!std::current_exception()) return {0, {}, {}};
    try {
        // Throwing again lets the handlers sort the exception by type. The one for std::bad_alloc
        // must precede that for its base, std::exception, or it would never be reached.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Errors::OutOfMemory();
    } catch (const std::exception& error) {
        return {unspecifiedFailure, {}, QString::fromUtf8(error.what())};
    } catch (...) {
        return {unspecifiedFailure, {}, "Unknown error"};
    }
}

}  // namespace corvana
