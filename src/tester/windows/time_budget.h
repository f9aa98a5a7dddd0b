#pragma once

#include <algorithm>
#include <chrono>

namespace corvana {

/// Holds a costly step that may be skipped to a tenth of the time. What is not used is saved up for a short burst, so
/// the step is skipped only while it is asked for without pause.
class TimeBudget {
public:
    template <typename Step>
    void RunIfAffordable(Step step) {
        const Clock::time_point start = Clock::now();
        if (start < paidUntil_) return;

        const Clock::time_point paidFrom = std::max(paidUntil_, start - Share * Burst);
        paidUntil_ = Clock::time_point::max();  // The step may ask for itself.
        step();
        paidUntil_ = paidFrom + Share * (Clock::now() - start);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int Share = 10;
    static constexpr std::chrono::milliseconds Burst{30};

    Clock::time_point paidUntil_ = Clock::time_point::min();
};

}  // namespace corvana
