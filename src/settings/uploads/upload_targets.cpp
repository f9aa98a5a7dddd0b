#include "settings/uploads/upload_targets.h"

#include <QHash>

namespace corvana {
namespace {

constexpr char DocuShareKey[] = "DSTxtInputFile";
constexpr char PowerDOCSKey[] = "PowerDOCSTxtInputFile";
constexpr char ODBCKey[] = "ODBCTxtInputFile";

const QHash<QString, QString>& InputFileKeyOfTarget() {
    static const QHash<QString, QString> keys{
        {"DOCUSHARE", DocuShareKey},
        {"DOCUSHARE30", DocuShareKey},
        {"DOMINO", "DominoTxtInputFile"},
        {"TRIM5X", "TRIMTxtInputFile"},
        {"TRIM CONTEXT", "TRIMTxtInputFile"},
        {"POWERDOCS5X", PowerDOCSKey},
        {"OBJECTIVE63", "Objective63TxtInputFile"},
        {"WORKSITE8X", "WorkSite8XTxtInputFile"},
        {"OBJECTIVE70", "Objective70TxtInputFile"},
        {"ODBC", ODBCKey},
    };
    return keys;
}

}  // namespace

QString UploadTargets::CurrentTargetName(const QString& code) {
    static const QHash<QString, QString> names{
        {"DOCUSHARE", "DocuShare"},
        {"DOCUSHARE30", "DocuShare"},
        {"ODBC", "ODBC"},
        {"DOMINO", "Domino"},
        {"TRIM5X", "TRIM Context"},
        {"TRIM CONTEXT", "TRIM Context"},
        {"HUMMINGBIRDDM", "HummingbirdDM"},
        {"HUMMINGBIRD", "HummingbirdDM"},
        {"OBJECTIVE63", "Objective63"},
        {"WORKSITE8X", "Worksite8X"},
        {"OBJECTIVE70", "Objective70"},
        {"CORVANA ARCHIVER", "Corvana Archiver"},
        {"VAULTANE", "Corvana Archiver"},
        {"MERIDIO44", "Meridio"},
        {"MERIDIO", "Meridio"},
    };
    return names.value(code.toUpper(), code);
}

QStringList UploadTargets::InputFileKeys() {
    QStringList keys = InputFileKeyOfTarget().values();
    keys.removeDuplicates();
    return keys;
}

std::optional<QString> UploadTargets::OlderInputFile(const OwnKeys& keys) const {
    const QString target = EDRMSTab.Held().toUpper();
    if (const QString own = TextFamily::Read(keys[PowerDOCSKey]); target == "HUMMINGBIRDDM" && !own.isEmpty()) {
        return own;
    }

    // The DocuShare key marks an older section whatever its target, whose own key may then be at its default.
    const QString key = InputFileKeyOfTarget().value(target, ODBCKey);
    if (!keys[key].Exists() && !keys[DocuShareKey].Exists()) return std::nullopt;
    return TextFamily::Read(keys[key], TextFamily::Read({keys.store, Kind().defaultsSection, key}, {}, true));
}

}  // namespace corvana
