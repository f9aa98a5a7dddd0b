#include "settings/jobs/job_output.h"

#include <algorithm>

#include "settings/model/older_engine_switches.h"

namespace corvana {
namespace {

struct Integration {
    QStringView code;
    QStringView displayName;
    QStringView olderDisplayName{};
};

constexpr Integration Integrations[] = {
    {u"NONE", u"None"},
    {u"APPEND", u"Append To Files/Create New Files"},
    {u"PREPEND", u"Prepend To Files/Create New Files"},
    {u"EMAIL", u"Email"},
    {u"FTP", u"FTP"},
    {u"DOCSOPEN39X", u"Hummingbird DOCSOpen 3.9.X"},
    {u"POWERDOCS40", u"Hummingbird DM 4.0/5.0/6.0", u"Hummingbird PowerDOCS 4.0/5.0"},
    {u"TRIM43", u"TRIM Captura 4.3"},
    {u"TRIM50", u"TRIM Context", u"TRIM Context 5.X"},
    {u"ZTR", u"ZTR"},
    {u"DOCUSHARE", u"Xerox DocuShare", u"Xerox DocuShare 3.0"},
    {u"ODMA", u"ODMA Interface"},
    {u"WebDAV", u"WebDAV Interface"},
};

constexpr QStringView RetiredDocuShareCode = u"DOCUSHARE30";

QString DisplayNameOf(const QString& code) {
    if (code == RetiredDocuShareCode) return DisplayNameOf("DOCUSHARE");
    // This name is only ever shown; it does not lead back to its code.
    if (code == u"Windows Interceptor") return "Windows Open/Save Interceptor";

    for (const Integration& each : Integrations) {
        if (code == each.code) return each.displayName.toString();
    }
    return code;
}

QString CodeOf(const QString& name) {
    for (const Integration& each : Integrations) {
        if (name == each.displayName || (!name.isEmpty() && name == each.olderDisplayName)) return each.code.toString();
    }
    return name;
}

}  // namespace

QString JobOutput::IntegrationTypeFull() const {
    return DisplayNameOf(IntegrationType());
}

void JobOutput::SetIntegrationTypeFull(const QString& displayName) {
    IntegrationType.Set(CodeOf(displayName));
}

bool JobOutput::UseBlackSeparator() const {
    constexpr qint32 MostWhiteOfABlackPage = 6500;
    return SeperatorPageWhitePercent() <= MostWhiteOfABlackPage;
}

QString JobOutput::AsIntegrationCode(const QString& stored) {
    const auto is = [&](QStringView code) { return stored.compare(code, Qt::CaseInsensitive) == 0; };
    if (is(RetiredDocuShareCode)) return "DOCUSHARE";
    return std::ranges::any_of(Integrations, is, &Integration::code) ? stored : CodeOf(stored);
}

BoolSetting::Options JobOutput::OverSentenceCaseKey() {
    // A missing key reads as the older one, which stays in the section, and not as the defaults section has it.
    const auto fallback = [this] {
        return BoolFamily::Read(ForceTitleCaseFilename.Neighbours()["ForceSentenceCaseForFilename"]);
    };
    const auto read = [this, fallback] { return BoolFamily::Read(ForceTitleCaseFilename.OwnKey(), fallback()); };
    const auto write = [this, fallback](bool value) {
        const StoredKey own = ForceTitleCaseFilename.OwnKey();
        if (value == ForceTitleCaseFilename.Default() && value == fallback()) {
            own.Remove();
        } else {
            BoolFamily::Save(own, value);
        }
    };
    return {.read = read, .write = write};
}

LongSetting::Options JobOutput::TakenOverFromEngineSwitches() {
    // A job keeps the last of the switches. Without the first it is never asked.
    static const QStringList dropped = OlderEngineSwitches::Keys().first(4);
    const auto fromSwitches = [](const OwnKeys& keys) {
        return OlderEngineSwitches::AreIn(keys) ? std::optional(OlderEngineSwitches::Engine(keys)) : std::nullopt;
    };
    return {.olderKeys = dropped, .takeOver = fromSwitches};
}

}  // namespace corvana
