#include "tester/host/upload_recordset.h"

#include <algorithm>

#include "foundation/array_code.h"
#include "foundation/attempt.h"

namespace corvana::Plugins_Code {
namespace {

class UploadRecordset final : public Recordset {
public:
    UploadRecordset()
        : Recordset({
              {.name = "Value", .nullable = true},
              {.name = "Destination Field"},
              {.name = "Destination Type"},
              {.name = "Max Length", .type = QMetaType::LongLong, .locked = true, .centred = true},
              {.name = "Mandatory", .size = 1, .locked = true, .centred = true},
              {.name = "isCustom", .type = QMetaType::Bool, .locked = true},
          }) {}

    /// Refuses to give a custom field the name of one of the plug-in's own, in any letter case: the two would share
    /// keys.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role == Qt::EditRole && checkIndex(index) && index.column() == UploadColumn::DestinationField &&
            IsCustomField(*this, index.row())) {
            const QString name = value.toString();
            if (const int row = FieldRowNamed(*this, name, /*custom=*/false); row >= 0) {
                Debug_Code::ReportError("Recordset", "setData",
                                        "A custom field cannot be named " + name +
                                            ", which is the name of the plug-in's field " +
                                            FieldValueOrEmpty(row, UploadColumn::DestinationField));
                return false;
            }
        }
        return Recordset::setData(index, value, role);
    }

private:
    bool IsLocked(int row, int column) const override {
        return column == UploadColumn::DestinationField ? !IsCustomField(*this, row) : Recordset::IsLocked(row, column);
    }
};

}  // namespace

bool CreateEmptyUploadFieldsRecordset(std::unique_ptr<Recordset>& recordset) {
    return Attempt(ModuleName, "CreateEmptyUploadFieldsRecordset",
                   [&] { recordset = std::make_unique<UploadRecordset>(); });
}

bool AddUploadFieldToRecordSet(const QString& value, const QString& fieldName, const QStringList& allowedTypes,
                               const QString& storedType, qint32 lengthLimit, bool mandatory, bool custom,
                               Recordset& recordset) {
    constexpr char procedure[] = "AddUploadFieldToRecordSet";
    return Attempt(ModuleName, procedure, [&] {
        const QString type =
            allowedTypes.value(Array_Code::StringArrayIndexOf(allowedTypes, storedType, Qt::CaseInsensitive, 0));
        recordset.LoadRow({value, fieldName, type, qlonglong{std::max(0, lengthLimit)}, mandatory ? "Y" : "", custom});
        if (!allowedTypes.isEmpty()) return true;

        Debug_Code::ReportError(ModuleName, procedure, "Upload field " + fieldName + " has no parameter types defined");
        return false;
    });
}

bool PluginUploadFieldsToRecordset(const UploadFieldList& fields, const QStringList& storedTypes,
                                   std::unique_ptr<Recordset>& recordset) {
    if (!CreateEmptyUploadFieldsRecordset(recordset)) return false;

    bool added = true;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const UploadField& field = fields[i];
        added &= AddUploadFieldToRecordSet(field.Value, field.Name, field.AllowedTypes, storedTypes.value(i),
                                           std::max(field.LengthA, field.LengthB), field.MandatoryA || field.MandatoryB,
                                           false, *recordset);
    }
    return added;
}

bool PluginRecordsetToUploadFields(const Recordset& recordset, UploadFieldList& fields) {
    return Attempt(ModuleName, "PluginRecordsetToUploadFields", [&] {
        if (recordset.rowCount() == 0) throw Errors::SubscriptOutOfRange(ModuleName);

        fields.resize(recordset.rowCount());
        for (int row = 0; row < recordset.rowCount(); ++row) {
            UploadField& field = fields[row];
            if (IsCustomField(recordset, row)) {
                field.Name = recordset.FieldValueOrEmpty(row, UploadColumn::DestinationField);
                field.MandatoryA = false;
                field.LengthA = 0;
            }
            field.Value = recordset.FieldValueOrEmpty(row, UploadColumn::Value);
            field.DestinationType = recordset.FieldValueOrEmpty(row, UploadColumn::DestinationType);
        }
    });
}

bool IsCustomField(const Recordset& recordset, int row) {
    return recordset.Value(row, UploadColumn::IsCustom).toBool();
}

int FieldRowNamed(const Recordset& recordset, const QString& name, bool custom) {
    for (int row = 0; row < recordset.rowCount(); ++row) {
        if (IsCustomField(recordset, row) == custom &&
            recordset.FieldValueOrEmpty(row, UploadColumn::DestinationField).compare(name, Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return -1;
}

}  // namespace corvana::Plugins_Code
