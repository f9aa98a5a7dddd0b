/*
 * Names the account by the effective user id of the process, not by environment variables, and the
 * computer by its host name.
 */
#include "platform/machine.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace corvana::Machine {

QString UserName() {
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString ComputerName() {
    return QSysInfo::machineHostName();
}

}  // namespace corvana::Machine
