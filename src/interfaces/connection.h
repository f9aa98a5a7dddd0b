#pragma once

// What a plug-in implements. The order of the operations is part of the binary contract, and any of them may throw.

#include <QString>
#include <QStringList>

#include "interfaces/error.h"
#include "interfaces/host_services.h"
#include "interfaces/records.h"

namespace Corvana_Interfaces {

/// Results of BrowseProperty. Any other number is a failure.
namespace BrowseResult {
inline constexpr qint32 NothingToDo = 0;
inline constexpr qint32 ValueSet = 1;
inline constexpr qint32 ConnectionNeeded = 2;
}  // namespace BrowseResult

/// Results of Import and Output. A number below 0 is a failure, and the plug-in's own error code.
namespace TransferResult {
inline constexpr qint32 Cancelled = 0;
inline constexpr qint32 Succeeded = 1;
}  // namespace TransferResult

/// The items of RecentDocumentInfo.
namespace RecentItem {
inline constexpr qint32 UserDisplayValue = 1;
inline constexpr qint32 UserDisplayName = 2;
inline constexpr qint32 DocumentReference = 3;
inline constexpr qint32 BarcodeValue = 4;
}  // namespace RecentItem

/// The status with which RecentDocumentInfo vouches for a value.
inline constexpr qint32 RecentItemValid = 1;
/// The EntryMode in which the user types the visible value; in any other they pick it from a list.
inline constexpr qint32 TypedEntry = 1;
/// The HiddenValueMode in which a hidden value goes with the visible one.
inline constexpr qint32 WithHiddenValue = 1;

/// Looks up the value of a recognition field.
class IZTRBrowse {
public:
    static constexpr char Id[] = "{C1025A85-88DD-40D8-9D92-0B2D3D1B23C8}";
    virtual ~IZTRBrowse() = default;

    virtual PluginPropertyList Properties() = 0;
    /// The lists enter with the user's entry and leave with the answers, paired by position. The result is not used.
    virtual qint32 Browse(PluginPropertyList& properties, QStringList& visibleValues, QStringList& hiddenValues) = 0;
    virtual qint32 EntryMode(PluginPropertyList& properties) = 0;
    virtual qint32 HiddenValueMode(PluginPropertyList& properties) = 0;
    virtual qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) = 0;
};

/// Sends a document with its index file and fields.
class IUpload {
public:
    static constexpr char Id[] = "{C9D0FF00-7073-4742-A043-2E86A353CAE2}";
    virtual ~IUpload() = default;

    virtual bool AllowsCustomFields(PluginPropertyList& properties) = 0;
    /// The destination types of a field that the user adds. The result is not used.
    virtual qint32 CustomFieldTypes(QStringList& types) = 0;
    /// The result is not used.
    virtual qint32 UploadFields(UploadFieldList& fields) = 0;
    virtual PluginPropertyList Properties() = 0;
    /// `success` enters true. The user's custom fields follow the plug-in's own.
    virtual void Upload(const QString& documentPath, const QString& indexFilePath, UploadFieldList& fields,
                        PluginPropertyList& properties, IStatusProvider& status, bool& success) = 0;
    virtual qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) = 0;
};

/// Sends a finished document.
class IOutput {
public:
    static constexpr char Id[] = "{907AD5E6-9446-447A-A8BE-8F2C074AB2E8}";
    virtual ~IOutput() = default;

    virtual PluginPropertyList Properties() = 0;
    /// Gives a TransferResult. The previous reference may be empty.
    virtual qint32 Output(const QString& documentPath, PluginPropertyList& properties,
                          const QString& previousDocumentReference) = 0;
    virtual qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) = 0;
};

/// Fetches a document into a folder.
class IImport {
public:
    static constexpr char Id[] = "{7ECBD043-3549-435A-9BF4-E45A55E5A074}";
    virtual ~IImport() = default;

    virtual PluginPropertyList Properties() = 0;
    /// Gives a TransferResult and, on success, the path of the file that it placed.
    virtual qint32 Import(const QString& targetFolder, PluginPropertyList& properties, QString& documentPath) = 0;
    virtual qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) = 0;
};

/// The plug-in object. The host makes a new one for every load, and calls it on one thread.
class IConnection {
public:
    static constexpr char Id[] = "{5BB9232F-945D-4534-B83E-0EAD2FE13931}";
    virtual ~IConnection() = default;

    virtual PluginPropertyList ConnectionProperties() = 0;

    // Each gives null, or an object that this one owns; the answer stays the same for as long as it lives.
    virtual IImport* ImportInterface() = 0;
    virtual IOutput* OutputInterface() = 0;
    virtual IZTRBrowse* ZTRInterface() = 0;
    virtual IUpload* UploadInterface() = 0;

    virtual qint32 UploadValue() = 0;
    /// The first call of all. Both services outlive the plug-in object, so it may keep them.
    virtual void Initialise(ISystemSettings& settings, ILogging& log, bool& loadedThroughLoader) = 0;
    /// `connected` usually enters true, so set it either way.
    virtual void Connect(PluginPropertyList& properties, bool& connected) = 0;
    /// Also called, with true, before every unload, connected or not.
    virtual void Disconnect(bool full) = 0;
    /// Gives a BrowseResult. `value` enters with the editor's text.
    virtual qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) = 0;
    /// One RecentItem of the document handled last.
    virtual void RecentDocumentInfo(qint32 item, QString& value, qint32& status) = 0;
};

}  // namespace Corvana_Interfaces
