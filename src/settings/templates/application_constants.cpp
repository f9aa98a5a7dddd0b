#include "settings/templates/application_constants.h"

#include "platform/error.h"

namespace corvana::Application_Constants {

QStringList SystemFieldNames() {
    static const QStringList names{
        "(Output File Name)",
        "(Operator Name)",
        "(Date Processed)",
        "(Time Processed)",
        "(Pages Processed)",
        "(Import File Name)",
        "(Import Path Name)",
        "(Computer Name)",
        "(Job Name)",
        "(Batch Prefix)",
        "(Batch Suffix)",
        "(Batch Prefix + Suffix)",
        "(Batch Doc ID)",
        "(Unique Doc ID)",
        "(Previous Profiled Record ID)",
        "(Operator Email Address)",
        "(Prompted Index Filename)",
    };
    return names;
}

QString SystemFieldName(qint32 index) {
    const QStringList names = SystemFieldNames();
    if (index < 0 || index >= names.size()) throw Errors::SubscriptOutOfRange("Application_Constants.SystemFieldName");
    return names[index];
}

}  // namespace corvana::Application_Constants
