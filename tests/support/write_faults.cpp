#include "support/write_faults.h"

#include <array>
#include <csignal>
#include <utility>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvana::test {
namespace {

/// Sets the first 32 effective capabilities, among which are those over files, and gives what they were.
quint32 ExchangeCapabilities(quint32 effective) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    syscall(SYS_capget, &header, sets.data());
    const quint32 before = std::exchange(sets[0].effective, effective);
    syscall(SYS_capset, &header, sets.data());
    return before;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) : handlerBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handlerBefore_);
}

PermissionsEnforced::PermissionsEnforced() : capabilitiesBefore_(ExchangeCapabilities(0)) {}

PermissionsEnforced::~PermissionsEnforced() {
    ExchangeCapabilities(capabilitiesBefore_);
}

void EnforcePermissionsForGood() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    const std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);  // Root would get them all back with the next program.
}

}  // namespace corvana::test
