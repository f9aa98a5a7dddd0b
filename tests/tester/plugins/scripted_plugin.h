/*
 * Implements the connection and its four optional groups on top of the running test's Script.
 * Calls that act go through Called, which writes them down and then goes on to Asked; plain
 * questions go straight to Asked. Asked runs the step planned for that operation and hands back
 * the Script, from which the answer is read. The plug-in therefore keeps no answers of its own,
 * and a test can change them between two calls. A Script must exist for as long as a plug-in can
 * be called, its destructor included.
 */
#pragma once

#include "script.h"

namespace corvana::test {

using namespace Corvana_Interfaces;

// The answer is read only after the step, so a step can still change it. The step is a copy, so it
// may replace the map "during" while it runs.
inline Script& Asked(const QString& operation) {
    if (const auto step = Script::Current().during.value(operation)) step();
    return Script::Current();
}

// Writes the call down before the step runs, so a call that throws is recorded too. An empty
// argument still takes its place: document "a", no previous reference and P=v give "Output a
// P=v", with two spaces.
inline Script& Called(const QString& operation, QStringList arguments, const PluginPropertyList& properties = {}) {
    for (const PluginProperty& property : properties) {
        arguments.append(property.Name + '=' + property.Value);
    }
    Script::Current().calls.append((QStringList{operation} + arguments).join(' '));
    return Asked(operation);
}

/// What all five interfaces have in common.
template <typename Interface>
class ScriptedGroup : public Interface {
public:
    // The name serves as the key in Script::groups and as the start of operation names: "ZTR" is
    // asked as "ZTRInterface", "ZTRProperties" and "ZTRBrowse".
    explicit ScriptedGroup(const char* group) : group_(group) {}

    // Offered means that the key exists; a group with an empty property list still counts.
    Interface* IfOffered() { return Asked(group_ + "Interface").groups.contains(group_) ? this : nullptr; }
    PluginPropertyList List() const { return Asked(group_ + "Properties").groups.value(group_); }

    qint32 BrowseProperty(const QString& name, PluginPropertyList& properties, QString& value) override {
        Script& script = Called(group_ + "Browse", {name, value}, properties);
        // The test must have queued a result for this call, since takeFirst needs a list that is
        // not empty.
        const qint32 result = script.browseResults.takeFirst();
        if (result == BrowseResult::ValueSet) value += '+';
        return result;
    }

private:
    QString group_;
};

struct ScriptedZTR final : ScriptedGroup<IZTRBrowse> {
    using ScriptedGroup::ScriptedGroup;
    PluginPropertyList Properties() override { return List(); }
    qint32 EntryMode(PluginPropertyList&) override { return Asked("EntryMode").entryMode; }
    qint32 HiddenValueMode(PluginPropertyList&) override { return Asked("HiddenValueMode").hiddenValueMode; }
    qint32 Browse(PluginPropertyList& properties, QStringList& visible, QStringList& hidden) override {
        // The lists are recorded as they came in, before the answers overwrite them. Visible "C"
        // and hidden "3" give "[C|3]"; one visible value and no hidden list give "[Smith]",
        // without the bar.
        const Script& script = Called("Browse", {'[' + (visible + hidden).join('|') + ']'}, properties);
        visible = script.visibleValues;
        hidden = script.hiddenValues;
        return 0;
    }
};

struct ScriptedUpload final : ScriptedGroup<IUpload> {
    using ScriptedGroup::ScriptedGroup;
    PluginPropertyList Properties() override { return List(); }
    bool AllowsCustomFields(PluginPropertyList&) override { return Asked("AllowsCustomFields").allowsCustomFields; }
    qint32 CustomFieldTypes(QStringList& types) override {
        types = Asked("CustomFieldTypes").customFieldTypes;
        return 0;
    }
    qint32 UploadFields(UploadFieldList& fields) override {
        fields = Asked("UploadFields").fields;
        return 0;
    }
    void Upload(const QString& document, const QString& index, UploadFieldList& fields, PluginPropertyList& properties,
                IStatusProvider&, bool& success) override {
        QStringList arguments{document, index};
        for (const UploadField& field : fields) {
            arguments.append(field.Name + ':' + field.DestinationType + '=' + field.Value);
        }
        // The flag is only ever cleared. On success it keeps the value the caller gave it.
        if (!Called("Upload", arguments, properties).uploads) success = false;
    }
};

struct ScriptedOutput final : ScriptedGroup<IOutput> {
    using ScriptedGroup::ScriptedGroup;
    PluginPropertyList Properties() override { return List(); }
    qint32 Output(const QString& document, PluginPropertyList& properties, const QString& previous) override {
        return Called("Output", {document, previous}, properties).transferResult;
    }
};

struct ScriptedImport final : ScriptedGroup<IImport> {
    using ScriptedGroup::ScriptedGroup;
    PluginPropertyList Properties() override { return List(); }
    qint32 Import(const QString& folder, PluginPropertyList& properties, QString& document) override {
        const Script& script = Called("Import", {folder}, properties);
        document = script.importedPath;
        return script.transferResult;
    }
};

/// Does what the running test's Script says.
class ScriptedPlugin final : public ScriptedGroup<IConnection> {
public:
    ScriptedPlugin() : ScriptedGroup("Connection") {}
    /// Uses both services, as a plug-in may until its very end.
    ~ScriptedPlugin() override {
        // Reads a setting and writes a log line, so both services must outlive the plug-in, and
        // Initialise must have stored them.
        Called("Released", {}).log->LogPluginMessage(settings_->StringSetting(R"(system\global\username)", {}), 16);
    }

    PluginPropertyList ConnectionProperties() override { return List(); }
    IImport* ImportInterface() override { return import_.IfOffered(); }
    IOutput* OutputInterface() override { return output_.IfOffered(); }
    IZTRBrowse* ZTRInterface() override { return ztr_.IfOffered(); }
    IUpload* UploadInterface() override { return upload_.IfOffered(); }
    qint32 UploadValue() override { return 0; }

    void Initialise(ISystemSettings& settings, ILogging& log, bool&) override {
        // Both services are stored before the step runs, so the destructor can use them even when
        // the step throws.
        settings_ = &settings;
        Script::Current().log = &log;
        Called("Initialise", {});
    }
    void Connect(PluginPropertyList& properties, bool& connected) override {
        if (!Called("Connect", {}, properties).connects) connected = false;
    }
    void Disconnect(bool full) override { Called("Disconnect", {full ? "full" : "partial"}); }
    void RecentDocumentInfo(qint32 item, QString& value, qint32& status) override {
        // Asked rather than Called, so these questions do not show up among the recorded calls.
        Asked("RecentDocumentInfo");
        value = "item " + QString::number(item);
        status = RecentItemValid;
    }

private:
    ISystemSettings* settings_ = nullptr;
    // The groups are members, so the pointers handed out stay valid only as long as the plug-in
    // itself.
    ScriptedZTR ztr_{"ZTR"};
    ScriptedUpload upload_{"Upload"};
    ScriptedOutput output_{"Output"};
    ScriptedImport import_{"Import"};
};

}  // namespace corvana::test
