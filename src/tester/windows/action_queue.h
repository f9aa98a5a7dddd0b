#pragma once

#include <deque>
#include <functional>

#include <QString>

namespace corvana {

/// Runs the bench's actions one at a time. Window events can run inside an action, whenever something logs or a plug-in
/// waits in an event loop of its own; an action that they ask for begins only when the running one has returned.
class ActionQueue {
public:
    /// An error that escapes the action is reported under the name of the procedure.
    void Run(const QString& procedure, std::function<void()> action);
    bool IsBusy() const { return busy_; }
    /// No further action begins, not even one that is waiting.
    void Shut();

private:
    struct Waiting {
        QString procedure;
        std::function<void()> action;
    };

    std::deque<Waiting> waiting_;
    bool busy_ = false;
    bool shut_ = false;
};

}  // namespace corvana
