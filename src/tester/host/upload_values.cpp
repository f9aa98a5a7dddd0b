#include "tester/host/upload_values.h"

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "platform/profile_syntax.h"
#include "tester/host/upload_recordset.h"

namespace corvana::Plugins_Code {
namespace {

constexpr char NameSeparator[] = ";";

/// The upload field keys of one plug-in.
struct FieldKeys {
    SettingsStore_Class& store;
    const QString& pluginName;
    const QString& section;

    QString Value(const QString& field) const { return pluginName + "_FieldValue_" + field; }
    QString Type(const QString& field) const { return pluginName + "_FieldType_" + field; }
    QString CustomNames() const { return pluginName + "_CustomUploadFields"; }

    QString Read(const QString& key) const { return store.StringSetting(section, key, {}, true, false); }
    void Write(const QString& key, const QString& text) const { store.SaveStringSetting(section, key, true, text); }
};

}  // namespace

bool LoadUploadFields(SettingsStore_Class& store, UploadFieldList& fields, const QString& pluginName,
                      const QString& section, QStringList& storedTypes) {
    const FieldKeys keys{store, pluginName, section};
    storedTypes = QStringList(fields.size());
    bool loaded = true;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        loaded &= Attempt(ModuleName, "LoadUploadFields", [&] {
            UploadField& field = fields[i];
            field.Value = keys.Read(keys.Value(field.Name));
            const QString type = keys.Read(keys.Type(field.Name));
            if (Array_Code::ArrayContains(field.AllowedTypes, type)) storedTypes[i] = type;
        });
    }
    return loaded;
}

bool LoadCustomUploadFields(SettingsStore_Class& store, Recordset& recordset, const QString& pluginName,
                            const QString& section, const QStringList& customTypes, const QStringList& fieldNames,
                            QStringList& heldBack) {
    const FieldKeys keys{store, pluginName, section};
    heldBack.clear();
    QStringList names;
    const bool read = Attempt(ModuleName, "LoadCustomUploadFields", [&] {
        for (const QString& name : Array_Code::SplitToStringArray(keys.Read(keys.CustomNames()), NameSeparator)) {
            if (!Array_Code::ArrayContains(fieldNames, name)) names.append(name);
        }
    });
    return read && AddCustomUploadFields(store, recordset, pluginName, section, customTypes, names, heldBack);
}

bool AddCustomUploadFields(SettingsStore_Class& store, Recordset& recordset, const QString& pluginName,
                           const QString& section, const QStringList& customTypes, const QStringList& names,
                           QStringList& heldBack) {
    const FieldKeys keys{store, pluginName, section};
    // A field that the user has entered again meanwhile is theirs.
    QStringList pending;
    for (const QString& name : names) {
        if (FieldRowNamed(recordset, name, /*custom=*/true) < 0) pending.append(name);
    }

    // A row without a type would overwrite the remembered type with an empty one.
    qsizetype shown = 0;
    if (!customTypes.isEmpty()) {
        Attempt(ModuleName, "LoadCustomUploadFields", [&] {
            for (; shown < pending.size(); ++shown) {
                const QString& name = pending[shown];
                if (!AddUploadFieldToRecordSet(keys.Read(keys.Value(name)), name, customTypes,
                                               keys.Read(keys.Type(name)), 0, false, true, recordset)) {
                    return false;
                }
            }
            return true;
        });
    }
    heldBack = pending.mid(shown);
    if (heldBack.isEmpty()) return true;

    const QString reason = customTypes.isEmpty() ? ", as the plug-in offers no custom field types" : "";
    Debug_Code::DebugMessage("Custom upload fields held back" + reason + ": " + heldBack.join(", "), LogLevel::Warning);
    return false;
}

bool SavePluginUploadFields(SettingsStore_Class& store, const Recordset& recordset, const QString& pluginName,
                            const QString& section, const QStringList& heldBack) {
    constexpr char procedure[] = "SavePluginUploadFields";
    const FieldKeys keys{store, pluginName, section};
    QStringList customNames;

    const auto saveRow = [&](int row) {
        const QString name = recordset.FieldValueOrEmpty(row, UploadColumn::DestinationField);
        if (IsCustomField(recordset, row)) {
            if (name.contains(NameSeparator) || !IsStorableKey(keys.Value(name))) {
                Debug_Code::ReportError(ModuleName, procedure,
                                        "Custom field " + name.simplified() +
                                            R"( is not remembered: its name holds ";", "=" or a line break)");
                return false;
            }
            customNames.append(name);
        }
        keys.Write(keys.Value(name), recordset.FieldValueOrEmpty(row, UploadColumn::Value));
        keys.Write(keys.Type(name), recordset.FieldValueOrEmpty(row, UploadColumn::DestinationType));
        return true;
    };

    return Attempt(ModuleName, procedure, [&] {
        FastINI_Class::Batch batch(store.INIFile());
        bool saved = true;
        for (int row = 0; row < recordset.rowCount(); ++row) {
            saved &= Attempt(ModuleName, procedure, [&] { return saveRow(row); });
        }
        QStringList names;
        for (const QString& name : heldBack) {
            if (!Array_Code::ArrayContains(customNames, name)) names.append(name);
        }
        keys.Write(keys.CustomNames(), (names + customNames).join(NameSeparator));
        batch.Commit();
        return saved;
    });
}

}  // namespace corvana::Plugins_Code
