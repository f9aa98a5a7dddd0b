#pragma once

#include "settings/uploads/upload_fields_setting.h"

namespace corvana {

class UploadLegacyFields;

/// The field list that the slots in memory amount to for that kind of target. Slots whose names the target fixes are
/// renamed on the way.
UploadFieldsSetting::Fields ConvertLegacyFields(UploadLegacyFields& legacy, const QString& target);

/// The SourceIndex of an input field's number; "none" (0 or less) stays as it is.
qint32 SourceIndexOf(qint32 inputField);

}  // namespace corvana
