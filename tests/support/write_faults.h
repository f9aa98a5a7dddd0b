#pragma once

// Real ways for a file operation to fail, which also work when the tests run as root.

#include <QtGlobal>

#include <sys/resource.h>

namespace corvana::test {

/// While it lives, this process can write no file beyond that size, as on a disk that fills up half way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit before_{};
    void (*handlerBefore_)(int);
};

/// While it lives, file permissions bind this thread even if it is root's.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    Q_DISABLE_COPY_MOVE(PermissionsEnforced)

private:
    quint32 capabilitiesBefore_;
};

/// From now on file permissions bind this process and any program that it becomes. For a child that is about to.
void EnforcePermissionsForGood();

}  // namespace corvana::test
