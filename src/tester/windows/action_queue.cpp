#include "tester/windows/action_queue.h"

#include <utility>

#include <QScopedValueRollback>

#include "foundation/attempt.h"
#include "tester/windows/bench.h"

namespace corvana {

void ActionQueue::Run(const QString& procedure, std::function<void()> action) {
    if (shut_) return;
    waiting_.push_back({procedure, std::move(action)});
    if (busy_) return;

    const QScopedValueRollback busy(busy_, true);
    while (!waiting_.empty()) {
        const Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        Attempt(Bench::ObjectName, next.procedure, next.action);
    }
}

void ActionQueue::Shut() {
    shut_ = true;
    waiting_.clear();
}

}  // namespace corvana
