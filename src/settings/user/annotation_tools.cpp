#include "settings/user/annotation_tools.h"

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/settings_store.h"

namespace corvana {
namespace {

constexpr char StampTextKey[] = "StampTool_Text";
constexpr char LineBreakToken[] = "\\013";

void LogCopied(const char* verb, bool succeeded) {
    const char* outcome = succeeded ? "Successfully" : "with Errors";
    Debug_Code::DebugMessage(QString("Annotation Settings %1 %2").arg(verb, outcome), LogLevel::Information);
}

/// Saves what `source` has cached of a section over the same section of `target`.
void MergeSection(const QString& name, SettingsStore_Class& source, SettingsStore_Class& target) {
    const FastINI_Class::BulkMode bulk(target.INIFile());
    if (const INISection_Class* section = source.INIFile().INISection(name)) {
        // A copy, since the two stores may be one.
        const ProfileEntries entries = section->SettingsCollection();
        for (const ProfileEntries::Entry& entry : entries.Entries()) {
            target.SaveStringSetting(name, entry.key.toString(), /*appendQuotes=*/false, entry.value.toString());
        }
    }
    target.INIFile().SaveSection(name);
}

}  // namespace

void AnnotationTools::CopyTools(SettingsObject& source) {
    const Direction direction = AutoSave() ? Direction::Save : Direction::Load;
    const bool copied = SaveLoadAnnotations(direction, dynamic_cast<AnnotationTools&>(source));
    if (!copied && direction == Direction::Save) throw Errors::KeyWriteFailed();
}

bool AnnotationTools::SaveLoadAnnotations(Direction direction, const AnnotationTools& source) {
    const bool saving = direction == Direction::Save;
    Debug_Code::DebugMessage(QString(saving ? "Saving" : "Loading") + " Annotation Settings", LogLevel::Information);

    // It goes on after a failure: the next save would write zeros over the tools that were left unread.
    const std::span<Member* const> from = source.tools_.Enclosed();
    const std::span<Member* const> to = tools_.Enclosed();
    bool complete = true;
    for (std::size_t i = 0; i < to.size(); ++i) {
        complete &= Attempt(Kind().className, "SaveLoadAnnotations",
                            [&] { saving ? to[i]->CopyFrom(*from[i]) : to[i]->Load(); });
    }
    LogCopied(saving ? "Saved" : "Loaded", complete);
    return complete;
}

bool AnnotationTools::LoadAnnotations() {
    const SwitchGuard switches(*this);
    if (Attempt(Kind().className, "LoadAnnotations", [&] { SetAutoLoad(true); })) {
        return SaveLoadAnnotations(Direction::Load, *this);
    }
    LogCopied("Loaded", false);
    return false;
}

bool AnnotationTools::ExportAnnotationsTo(const std::shared_ptr<SettingsStore_Class>& targetStore) const {
    return Attempt(Kind().className, "ExportAnnotationsTo",
                   [&] { MergeSection(AnnotationsSectionName, Store(), Required(targetStore)); });
}

bool AnnotationTools::ImportAnnotationsFrom(const std::shared_ptr<SettingsStore_Class>& sourceStore) {
    return Attempt(Kind().className, "ImportAnnotationsFrom", [&] {
        // Any look-up brings the section into the cache.
        Required(sourceStore).INIFile().FindSetting(QString(AnnotationsSectionName), u"Dummy Setting");
        MergeSection(AnnotationsSectionName, *sourceStore, Store());
    });
}

void AnnotationTools::RemoveLegacyAnnotationKeys() {
    const OwnKeys legacy{Store(), SectionName(), {}};
    const auto removeLegacyKey = [&](const auto* setting) {
        if (setting && setting->OwnKey().section != legacy.section) legacy[setting->OwnKey().key].Remove();
    };
    for (const Member* member : tools_.Enclosed()) {
        removeLegacyKey(dynamic_cast<const LongSetting*>(member));
        removeLegacyKey(dynamic_cast<const BoolSetting*>(member));
        removeLegacyKey(dynamic_cast<const TextSetting*>(member));
    }
    // The last stamp text of a file that numbers them from 1.
    legacy[StampTextKey + QString::number(StampToolRecentText.Count)].Remove();
}

TextSetting::Options AnnotationTools::StampTextOptions(qint32 index) {
    return {.section = AnnotationsSection(), .codec = LineBreaksAs(LineBreakToken), .read = [this, index] {
                return ReadStampText(index);
            }};
}

QString AnnotationTools::ReadStampText(qint32 index) const {
    // Older files number the texts from 1.
    const qint32 number = StampToolRecentText[0].OwnKey().Exists() ? index : index + 1;
    const StoredKey at = StampToolRecentText[index].Neighbours()[StampTextKey + QString::number(number)];
    return LineBreaksAs(LineBreakToken).decode(TextFamily::Read(at));
}

QStringList AnnotationTools::StampTexts() const {
    QStringList texts;
    for (qint32 index = 0; index < StampToolRecentText.Count; ++index) {
        texts << StampToolRecentText[index].Held();
    }
    return texts;
}

void AnnotationTools::HoldStampTexts(const QStringList& texts) {
    for (qint32 index = 0; index < StampToolRecentText.Count; ++index) {
        StampToolRecentText[index].SetInMemory(texts.value(index));
    }
}

void AnnotationTools::AddStampToolRecentText(const QString& newText) {
    HoldStampTexts(QStringList{newText} + Array_Code::DeleteValueFromArray(StampTexts(), newText));
}

void AnnotationTools::ClearStampToolRecentText(bool onlySelected) {
    HoldStampTexts(onlySelected ? StampTexts().mid(1) : QStringList());
}

}  // namespace corvana
