#pragma once

#include <type_traits>
#include <utility>

#include <QAnyStringView>

#include "foundation/debug_code.h"
#include "platform/error.h"

namespace corvana {

namespace detail {

template <typename Step>
bool Worked(Step& step) {
    if constexpr (std::is_same_v<std::invoke_result_t<Step>, bool>) {
        return step();
    } else {
        step();
        return true;
    }
}

}  // namespace detail

/// Runs a step and gives its result. If it throws, reports that under "object.procedure" and gives `fallback`.
template <typename Step, typename Result = std::invoke_result_t<Step>>
Result AttemptOr(QAnyStringView object, QAnyStringView procedure, std::type_identity_t<Result> fallback, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (...) {
        Debug_Code::ReportError(object.toString(), procedure.toString());
        return fallback;
    }
}

/// Runs a step and says whether it worked: it did not throw (which is reported) and, if it gives a bool, gave true.
template <typename Step>
bool Attempt(QAnyStringView object, QAnyStringView procedure, Step&& step) {
    return AttemptOr(object, procedure, false, [&] { return detail::Worked(step); });
}

/// The same without the report, for a step whose failure the result says well enough.
template <typename Step>
bool AttemptQuietly(Step&& step) noexcept {
    try {
        return detail::Worked(step);
    } catch (...) {
        return false;
    }
}

}  // namespace corvana
