#include "tester/host/property_recordset.h"

#include <QHash>

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "tester/host/property_values.h"

namespace corvana::Plugins_Code {
namespace {

QString TakeText(Recordset& recordset, int row, int column) {
    QString text = recordset.FieldValueOrEmpty(row, column);
    recordset.LoadValue(row, column, text);
    return text;
}

QString TakeValue(Recordset& recordset, int row, const PluginProperty& property) {
    QString value = TakeText(recordset, row, PropertyColumn::Value);
    if (property.Type == PropertyType::Password) return TakeText(recordset, row, PropertyColumn::Password);
    if (property.Type == PropertyType::Integer && !Array_Code::IsNonNegativeWholeNumber(value)) {
        value = IntegerDefault(property);
        recordset.LoadValue(row, PropertyColumn::Value, value);
    }
    return value;
}

}  // namespace

bool PluginPropertiesToRecordset(const PluginPropertyList& properties, std::unique_ptr<Recordset>& recordset) {
    return Attempt(ModuleName, "PluginPropertiesToRecordset", [&] {
        recordset = std::make_unique<Recordset>(QList<Recordset::Column>{
            {.name = "Name", .locked = true},
            {.name = "Value", .nullable = true},
            {.name = "Password", .nullable = true},
        });
        for (const PluginProperty& property : properties) {
            if (property.Type == PropertyType::Password) {
                recordset->LoadRow({property.DisplayName, QString(property.Value.size(), '*'), property.Value});
            } else {
                recordset->LoadRow({property.DisplayName, property.Value});
            }
        }
    });
}

bool PluginRecordsetToProperties(Recordset& recordset, PluginPropertyList& properties) {
    return Attempt(ModuleName, "PluginRecordsetToProperties", [&] {
        QHash<QString, QList<int>> rowsByName;
        for (int row = 0; row < recordset.rowCount(); ++row) {
            rowsByName[recordset.FieldValueOrEmpty(row, PropertyColumn::Name).toCaseFolded()].append(row);
        }
        for (PluginProperty& property : properties) {
            QList<int>& rows = rowsByName[property.DisplayName.toCaseFolded()];
            if (!rows.isEmpty()) property.Value = TakeValue(recordset, rows.takeFirst(), property);
        }
    });
}

}  // namespace corvana::Plugins_Code
