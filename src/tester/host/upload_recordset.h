#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "tester/host/contract.h"
#include "tester/host/recordset.h"

namespace corvana {

namespace UploadColumn {
enum : int {
    Value,
    DestinationField,  ///< Locked in every row but those of custom fields.
    DestinationType,
    MaxLength,
    Mandatory,
    IsCustom,  ///< For the grid to hide.
};
}

namespace Plugins_Code {

bool CreateEmptyUploadFieldsRecordset(std::unique_ptr<Recordset>& recordset);

/// Appends a row, with the stored type if that is allowed and else the first. A field that allows no type still gets
/// its row, but is reported and gives false.
bool AddUploadFieldToRecordSet(const QString& value, const QString& fieldName, const QStringList& allowedTypes,
                               const QString& storedType, qint32 lengthLimit, bool mandatory, bool custom,
                               Recordset& recordset);

/// Replaces the record set by one with a row for each field; `storedTypes` runs parallel to them and may be shorter.
bool PluginUploadFieldsToRecordset(const UploadFieldList& fields, const QStringList& storedTypes,
                                   std::unique_ptr<Recordset>& recordset);

/// Makes the list as long as the record set and takes each row into the field at its position. A record set without
/// rows is refused.
bool PluginRecordsetToUploadFields(const Recordset& recordset, UploadFieldList& fields);

bool IsCustomField(const Recordset& recordset, int row);
/// The first plug-in field row, or custom field row, of that name in any letter case; -1 when there is none.
int FieldRowNamed(const Recordset& recordset, const QString& name, bool custom);

inline qint32 UploadFieldCount(const UploadFieldList& fields) {
    return static_cast<qint32>(fields.size());
}

}  // namespace Plugins_Code
}  // namespace corvana
