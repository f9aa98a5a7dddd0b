#pragma once

#include <QStringList>

namespace corvana::Application_Constants {

/// The display names of the system fields. The token "<<S1>>" stands for the first.
QStringList SystemFieldNames();
/// `index` counts from 0; one outside the list is an error.
QString SystemFieldName(qint32 index);

}  // namespace corvana::Application_Constants
