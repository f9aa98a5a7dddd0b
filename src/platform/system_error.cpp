#include "platform/system_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace corvana::SystemError {
namespace {

struct Counterpart {
    qint32 number;
    int native;
};

constexpr auto Counterparts = std::to_array<Counterpart>({
    {0, 0},         {2, ENOENT},         {3, ENOENT},      {4, EMFILE},  {5, EACCES},
    {6, EBADF},     {8, ENOMEM},         {14, ENOMEM},     {17, EXDEV},  {19, EROFS},
    {32, EBUSY},    {50, ENOTSUP},       {80, EEXIST},     {87, EINVAL}, {109, EPIPE},
    {112, ENOSPC},  {122, ERANGE},       {145, ENOTEMPTY}, {170, EBUSY}, {183, EEXIST},
    {193, ENOEXEC}, {206, ENAMETOOLONG}, {267, ENOTDIR},   {1117, EIO},  {1460, ETIMEDOUT},
});

}  // namespace

QString Text(qint32 number) {
    if (number == VariableNotFound) return "No such environment variable";
    const auto found = std::ranges::find(Counterparts, number, &Counterpart::number);
    if (found == Counterparts.end()) return {};
    return QString::fromStdString(std::generic_category().message(found->native));
}

}  // namespace corvana::SystemError
