#include "settings/model/settings_object.h"

#include <typeinfo>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "settings/model/one_write.h"

namespace corvana {

bool SettingsObject::Load() {
    if (!SaveLoadAll(Direction::Load, *this)) {
        // A class that goes on has read all that can be read, and keeps the rest as it stands in the file.
        if (Kind().onFailure == SettingsKind::StopAtFailure || !SettingsStore()) return false;
    }
    loaded_ = true;
    SetChangesSaved(true);
    whole_ = Attempt(Kind().className, "Load", [&] { return LoadParts(); });
    return whole_;
}

bool SettingsObject::EnsureLoaded() {
    return loaded_ ? whole_ : Load();
}

void SettingsObject::Salvage() {
    const SwitchGuard guard(*this);
    SetAutoLoad(true);
    for (Member* member : order_.Members()) {
        // The load that failed has reported why.
        if (member->IsCopied()) AttemptQuietly([&] { member->Load(); });
    }
    SetAutoLoad(false);
    loaded_ = true;
    AttemptQuietly([&] { return LoadParts(); });
}

bool SettingsObject::Save(bool postpone) {
    if (!loaded_) return true;
    const bool saved = PrepareToSave() && SaveLoadAll(Direction::Save, *this, postpone);
    if (saved) SetChangesSaved(true);
    return saved;
}

bool SettingsObject::CopyTo(SettingsObject& target, bool postpone) {
    if (typeid(target) != typeid(*this)) throw Errors::TypeMismatch(Kind().className);
    const bool lacksParts = loaded_ && !whole_;
    // A copy onto the object itself writes its own section alone: its parts are neither copied nor saved.
    const bool copied = SaveLoadAll(Direction::Save, target, postpone, /*withParts=*/false);
    target.SetIsLoaded(true);
    return copied && !lacksParts;
}

bool SettingsObject::ForceSave() {
    return Attempt(Kind().className, "ForceSave", [&] { WriteSections(); });
}

void SettingsObject::Delete() {
    Store().DeleteSection(SectionName());
    SetSettingsStore(nullptr);
}

void SettingsObject::WriteSections() {
    Store().INIFile().SaveSection(SectionName());
}

bool SettingsObject::SaveLoadAll(Direction direction, SettingsObject& target, bool postpone, bool withParts) {
    LogStart(direction, target);
    const bool succeeded = Attempt(Kind().className, "SaveLoadAll", [&] {
        if (direction == Direction::Load) return RunMembers(direction, target);
        if (Kind().writesByForceSave) {
            const bool complete = RunMembers(direction, target);
            return target.ForceSave() && complete;
        }
        return InOneWrite(target, [&] {
            bool complete = RunMembers(direction, target);
            if (&target != this) complete &= CopyPartsTo(target);
            if (!postpone) target.WriteSections();
            if (&target == this && withParts) complete &= SaveParts();
            return complete;
        });
    });
    LogOutcome(direction, target, succeeded);
    return succeeded;
}

bool SettingsObject::RunMembers(Direction direction, SettingsObject& target) {
    const bool saving = direction == Direction::Save;
    const SwitchGuard sourceSwitches(*this);
    const SwitchGuard targetSwitches(target);
    target.SetAutoLoad(false);
    SetAutoSave(false);
    target.SetAutoSave(saving);
    SetAutoLoad(!saving);
    const FastINI_Class::BulkMode bulk(target.Store().INIFile());

    const SettingsKind& kind = Kind();
    const std::vector<Member*>& from = order_.Members();
    const std::vector<Member*>& to = target.order_.Members();
    bool complete = true;
    for (std::size_t i = 0; i < from.size(); i += 1 + from[i]->EnclosedCount()) {
        if (!from[i]->IsCopied()) continue;
        const auto step = [&] { saving ? to[i]->CopyFrom(*from[i]) : to[i]->Load(); };
        if (kind.onFailure == SettingsKind::GoOnAfterFailure) {
            complete &= Attempt(kind.className, "SaveLoadAll", step);
        } else {
            step();
        }
    }
    return complete;
}

}  // namespace corvana
