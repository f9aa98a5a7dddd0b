#pragma once

#include <QString>

#include "settings/model/member.h"
#include "settings/model/settings_node.h"

namespace corvana {

/// What the copier needs to know of a class.
struct SettingsKind {
    enum FailureRule { StopAtFailure, GoOnAfterFailure };

    const char* className = "";             ///< As errors are reported.
    const char* defaultsSection = nullptr;  ///< Without one, every setting is read and written directly.
    const char* logNoun = nullptr;          ///< The "Job" of "Saving Job X"; without one the copier logs nothing.
    bool logsOutcome = true;                ///< Whether "Job saved X Successfully" follows.
    FailureRule onFailure = StopAtFailure;
    bool writesByForceSave = false;  ///< For a class without parts; a failed write is reported as ForceSave's.
};

/// An object whose members live in a settings file. Loading, saving and copying follow from its declarations.
///
/// A large class is put together from topics, each of which inherits this class virtually; the order of the bases is
/// then the copy order.
class SettingsObject : public SettingsNode {
public:
    bool Load();
    /// Loads the object unless it is loaded, and says whether all of it, its parts too, could be read.
    bool EnsureLoaded();
    /// An object that was never loaded has nothing to save. With `postpone` the caller writes the section.
    bool Save(bool postpone = false);
    /// Writes the values in memory through `target`, an object of the same class, which then counts as loaded.
    bool CopyTo(SettingsObject& target, bool postpone = false);
    /// Writes the cached section to the file.
    bool ForceSave();
    /// Removes the object's section from the file and drops the store.
    virtual void Delete();

    bool isLoaded() const { return loaded_; }
    void SetIsLoaded(bool loaded) { loaded_ = whole_ = loaded; }

    virtual const SettingsKind& Kind() const = 0;
    /// What follows every key of the object's own; its defaults keys then end in "0".
    virtual QString KeySuffix() const { return {}; }
    /// Where the object was last read from, for an object that can be written elsewhere: the keys that its settings
    /// have replaced stand there.
    virtual QString LoadedSectionName() const { return SectionName(); }

    CopyOrder& Declarations() { return order_; }
    const CopyOrder& Declarations() const { return order_; }

protected:
    enum class Direction { Load, Save };

    /// The copier. This object is the source; a copy is a save whose target is another object. A save onto this
    /// object saves its parts too, unless `withParts` is false.
    bool SaveLoadAll(Direction direction, SettingsObject& target, bool postpone = false, bool withParts = true);
    /// Loads what can be read, whatever the class's failure rule, so that the object can be saved without loss.
    void Salvage();

    /// The collections that an object owns; they follow its own members.
    virtual bool LoadParts() { return true; }
    virtual bool SaveParts() { return true; }
    virtual bool CopyPartsTo(SettingsObject& /*target*/) { return true; }

    /// Runs before the object is saved; false calls the save off.
    virtual bool PrepareToSave() { return true; }
    /// Ends a save: rewrites the sections that the members have changed in the cache.
    virtual void WriteSections();

    virtual void LogStart(Direction /*direction*/, const SettingsObject& /*target*/) const {}
    virtual void LogOutcome(Direction /*direction*/, const SettingsObject& /*target*/, bool /*succeeded*/) const {}

private:
    bool RunMembers(Direction direction, SettingsObject& target);

    CopyOrder order_;
    bool loaded_ = false;
    bool whole_ = false;
};

}  // namespace corvana
