#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "interfaces/connection.h"
#include "store.h"

namespace folder_store {

using namespace Corvana_Interfaces;

inline constexpr char TitleField[] = "Title";

// The destination types of fields.
inline constexpr char TextType[] = "Text";
inline constexpr char NumberType[] = "Number";
inline constexpr char DateType[] = "Date";

/// What the connection and its four interfaces share.
struct Session {
    ISystemSettings* settings = nullptr;
    ILogging* log = nullptr;
    std::optional<Store> store;  ///< Present while connected.
    QString author;
    std::optional<Document> recent;

    /// Throws while not connected.
    const Store& OpenStore() const;

    /// Runs an operation that gives a TransferResult. A failure becomes its code, and a message for the user.
    qint32 Run(const std::function<qint32()>& operation) const;

    /// Adds a document under the session's author, in the cabinet that the group's properties name. Without a title
    /// it is called after its file.
    void File(Document document, const PluginPropertyList& properties, const QString& documentPath,
              const QString& indexPath);

    /// The property that File() reads.
    PluginProperty CabinetProperty() const;
};

/// The host hands a group back as a whole; this picks one value out of it.
QString ValueOf(const PluginPropertyList& properties, const QString& name);

}  // namespace folder_store
