#include "foundation/fast_ini.h"

#include <utility>

#include "foundation/debug_code.h"
#include "foundation/setting_text.h"
#include "platform/profile_file.h"
#include "platform/profile_syntax.h"

namespace corvana {
namespace {

constexpr char ObjectName[] = "FastINI_Class";

[[noreturn]] void FailSectionWrite() {
    const Error error = Errors::SectionWriteFailed();
    Debug_Code::ReportError(ObjectName, error.Source(), error.Description());
    throw Errors::SectionWriteFailed();
}

template <typename Value>
std::optional<Value> CopyOf(const NameTable<Value>& table, QStringView name) {
    const Value* value = table.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

template <typename Value>
void Restore(NameTable<Value>& table, const QString& name, const std::optional<Value>& copy) {
    if (!copy) {
        table.Remove(name);
    } else if (Value* value = table.Find(name)) {
        *value = Value(*copy);
    } else {
        table.Add(name, *copy);
    }
}

}  // namespace

FastINI_Class::FastINI_Class() : file_(std::make_shared<ProfileFile>()) {}

const QString& FastINI_Class::FilePath() const {
    return file_->Path();
}

void FastINI_Class::SetFilePath(const QString& path) {
    file_ = std::make_shared<ProfileFile>(path);
    pending_ = {};
    sections_ = {};
    for (Batch* batch : openBatches_) {
        batch->before_ = {};
    }
    loadFailure_.reset();
    if (!IsMissingFile(FilePath()) && !Load()) throw Error(*loadFailure_);
}

bool FastINI_Class::Load() {
    try {
        Debug_Code::DebugMessage("Starting load " + FilePath(), LogLevel::Information);
        for (const QString& name : file_->SectionNames()) {
            AddSection(name);
        }
        Debug_Code::DebugMessage("Finishing load " + FilePath(), LogLevel::Information);
        loadFailure_.reset();
        return true;
    } catch (...) {
        Debug_Code::ReportError(ObjectName, "Load");
        if (sections_.IsEmpty()) loadFailure_ = CurrentError();
        return false;
    }
}

QStringList FastINI_Class::SectionNames() {
    return sections_.IsEmpty() && pending_.IsEmpty() ? file_->SectionNames() : sections_.Names();
}

bool FastINI_Class::ListsSection(const QString& sectionName) {
    return sections_.IsEmpty() ? SectionNames().contains(sectionName, Qt::CaseInsensitive) : Contains(sectionName);
}

INISection_Class* FastINI_Class::INISection(QStringView sectionName) {
    RememberForRollBack(sectionName);
    return FindSection(sectionName);
}

QString FastINI_Class::GetSection(const QString& sectionName) {
    return file_->SectionContent(sectionName).join(QChar::Null);
}

ProfileEntries FastINI_Class::Section(const QString& sectionName) {
    return ProfileEntries(file_->SectionLines(sectionName));
}

std::optional<QString> FastINI_Class::FindSetting(QStringView sectionName, QStringView keyName) {
    INISection_Class* section = FindSection(sectionName);
    return section ? section->FindSetting(keyName) : std::nullopt;
}

bool FastINI_Class::SettingExists(const QString& sectionName, const QString& keyName) {
    const std::optional<QString> value = FindSetting(sectionName, keyName);
    return value && *value != MissingKeyText;
}

QString FastINI_Class::GetSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                                  bool createNonExisting) {
    INISection_Class* section = createNonExisting ? FindOrAddSection(sectionName) : FindSection(sectionName);
    return section ? section->StringSetting(keyName, defaultValue, createNonExisting) : defaultValue;
}

qint32 FastINI_Class::GetLongSetting(const QString& sectionName, const QString& keyName, qint32 defaultValue,
                                     bool createNonExisting) {
    const QString text = GetSetting(sectionName, keyName, SettingText::FromLong(defaultValue), createNonExisting);
    try {
        return SettingText::ToLong(text).value_or(defaultValue);
    } catch (const Error&) {  // Unlike the typed store, the cache passes over an overflow in silence.
        return defaultValue;
    }
}

bool FastINI_Class::GetBooleanSetting(const QString& sectionName, const QString& keyName, bool defaultValue,
                                      bool createNonExisting) {
    return SettingText::ToBoolean(
        GetSetting(sectionName, keyName, SettingText::FromBoolean(defaultValue), createNonExisting));
}

void FastINI_Class::SaveSetting(const QString& sectionName, const QString& keyName, const QString& keyValue) {
    SaveKey(sectionName, keyName, keyValue);
}

void FastINI_Class::SaveLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue) {
    SaveSetting(sectionName, keyName, SettingText::FromLong(keyValue));
}

void FastINI_Class::SaveBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue) {
    SaveSetting(sectionName, keyName, SettingText::FromBoolean(keyValue));
}

void FastINI_Class::SaveChangedSetting(const QString& sectionName, const QString& keyName, const QString& keyValue,
                                       const QString& defaultValue) {
    SaveKey(sectionName, keyName, keyValue == defaultValue ? std::nullopt : std::optional(keyValue));
}

void FastINI_Class::SaveChangedLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue,
                                           qint32 keyDefault) {
    SaveChangedSetting(sectionName, keyName, SettingText::FromLong(keyValue), SettingText::FromLong(keyDefault));
}

void FastINI_Class::SaveChangedBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue,
                                              bool keyDefault) {
    SaveChangedSetting(sectionName, keyName, SettingText::FromBoolean(keyValue), SettingText::FromBoolean(keyDefault));
}

void FastINI_Class::RemoveSetting(const QString& sectionName, const QString& keyName) {
    if (INISection_Class* section = FindOrAddSection(sectionName)) section->RemoveSetting(keyName);
}

void FastINI_Class::SaveSection(const QString& sectionName) {
    const INISection_Class* section = FindOrAddSection(sectionName);
    if (!section || !section->HasChanged()) return;
    pending_.Add(section->Name()).Rewrite(section->SettingsCollection());
    if (!Flush()) FailSectionWrite();
}

void FastINI_Class::DeleteSection(const QString& sectionName) {
    RememberForRollBack(sectionName);
    pending_.Add(sectionName).Delete();
    if (!Flush()) throw Errors::SectionDeleteFailed();
    sections_.Remove(sectionName);
}

INISection_Class* FastINI_Class::FindSection(QStringView sectionName) {
    if (loadFailure_) throw Error(*loadFailure_);
    return sections_.Find(sectionName);
}

INISection_Class* FastINI_Class::AddSection(const QString& sectionName) {
    if (Contains(sectionName)) {
        Debug_Code::DebugMessage(
            "Failed to add section [" + sectionName + "], most likely duplicate or corrupt settings file.",
            LogLevel::Error);
        return nullptr;
    }
    INISection_Class& section = sections_.Add(sectionName, {sectionName, file_});
    // The file still has the keys of a section that an open batch has deleted.
    if (const SectionEdit* edit = pending_.Find(sectionName); edit && edit->Deletes()) section.Load(sectionName, {});
    return &section;
}

INISection_Class* FastINI_Class::FindOrAddSection(const QString& sectionName) {
    if (INISection_Class* section = INISection(sectionName)) return section;
    return IsStorableSectionName(sectionName) ? AddSection(sectionName) : nullptr;
}

void FastINI_Class::SaveKey(const QString& sectionName, const QString& keyName,
                            const std::optional<QString>& keyValue) {
    if (!IsStorableSectionName(sectionName) || !IsStorableKey(keyName) || (keyValue && !IsStorableValue(*keyValue))) {
        // The value may be a secret, so it is not named.
        NoteFailure(QString("Cannot write %1: the name or value of [%2] %3 has a character that it cannot hold")
                        .arg(FilePath(), sectionName, keyName));
        throw Errors::KeyWriteFailed();
    }

    INISection_Class& section = Required(FindOrAddSection(sectionName));
    if (keyValue) {
        section.SaveStringSetting(keyName, *keyValue);
    } else {
        section.RemoveSetting(keyName);
    }

    if (bulkSave_) return;
    pending_.Add(section.Name()).SetKey(keyName, keyValue);
    if (!Flush()) throw Errors::KeyWriteFailed();
}

bool FastINI_Class::Flush() {
    if (InBatch() || pending_.IsEmpty()) return true;
    try {
        file_->Write(std::exchange(pending_, {}));
        return true;
    } catch (...) {
        NoteFailure(CurrentError().Description());
        return false;
    }
}

void FastINI_Class::RememberForRollBack(QStringView sectionName) {
    for (Batch* batch : openBatches_) {
        if (batch->before_.Find(sectionName)) continue;
        batch->before_.Add(sectionName.toString(), {CopyOf(sections_, sectionName), CopyOf(pending_, sectionName)});
    }
}

void FastINI_Class::NoteFailure(const QString& reason) {
    lastFailure_ = reason;
    Debug_Code::DebugMessage(reason, LogLevel::Error);
}

FastINI_Class::Batch::Batch(FastINI_Class& ini) : ini_(ini) {
    ini_.openBatches_.push_back(this);
}

FastINI_Class::Batch::~Batch() {
    if (std::erase(ini_.openBatches_, this) > 0) RollBack();
}

void FastINI_Class::Batch::Commit() {
    if (!Ended()) FailSectionWrite();
}

void FastINI_Class::Batch::CommitKeys() {
    if (!Ended()) throw Errors::KeyWriteFailed();
}

bool FastINI_Class::Batch::Ended() {
    if (std::erase(ini_.openBatches_, this) == 0 || ini_.Flush()) return true;
    RollBack();
    return false;
}

void FastINI_Class::Batch::RollBack() {
    ++ini_.rollBacks_;
    for (const auto& [name, before] : before_) {
        Restore(ini_.sections_, before.cached ? before.cached->Name() : name, before.cached);
        Restore(ini_.pending_, name, before.pending);
        // A section that was deleted meanwhile is back at another address.
        if (before.pending && before.pending->Rewrites()) {
            ini_.pending_.Add(name).Rewrite(ini_.sections_.Find(name)->SettingsCollection());
        }
    }
}

}  // namespace corvana
