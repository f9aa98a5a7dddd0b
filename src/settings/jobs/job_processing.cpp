#include "settings/jobs/job_processing.h"

#include "settings/model/settings_context.h"

namespace corvana {

QString JobProcessing::WithNoneInBrackets(const QString& name) {
    return name.isEmpty() || name == u"None" ? QStringLiteral("(None)") : name;
}

qint32 JobProcessing::DefaultPagesToScan() {
    return SettingsContext::Current().PagesToScan_Default();
}

LongSetting::Options JobProcessing::TakenOverFromImportSwitch() {
    static constexpr char OlderKey[] = "ImportZTRIndexFile";
    const auto fromSwitch = [](const OwnKeys& keys) -> std::optional<qint32> {
        if (!keys[OlderKey].Exists()) return std::nullopt;
        return BoolFamily::Read(keys[OlderKey]) ? 1 : 0;
    };
    return {.olderKeys = {OlderKey}, .takeOver = fromSwitch};
}

}  // namespace corvana
