#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace folder_store {

/// This plug-in's error codes: the numbers of the errors that it throws, and the results of its failed operations.
enum Failure : qint32 {
    NotConnected = -1,
    FileError = -2,
    NoSuchDocument = -3,
    InvalidValue = -4,
    BrokenSeal = -5,
};

[[noreturn]] void Fail(Failure failure, const QString& description);

struct Field {
    QString name;
    QString type;
    QString value;
};

struct Document {
    QString reference{};  ///< Given by the store: "000001" and so on.
    QString fileName{};   ///< Given by the store.
    QString cabinet{};
    QString author{};
    QString replaces{};  ///< The reference of an earlier version, if there is one.
    QList<Field> fields{};
    QString seal{};  ///< Given by the store, when it has a key.

    QString FieldValue(const QString& name) const;
};

/// A folder of numbered documents. It knows nothing of the host: a plug-in of your own has its service's client here.
///
///     000001/document/invoice.pdf
///     000001/index
///     000001/record.json
///
/// Whatever cannot be done throws the contract's Error.
class Store {
public:
    /// Makes the folder if it is missing. With a seal key, the store notices documents that have been tampered with.
    Store(const QString& folder, const QString& sealKey);

    /// Copies the files in, all or nothing, and gives the completed record. The index file is optional.
    Document Add(Document document, const QString& documentPath, const QString& indexPath) const;
    /// Copies a document out, to a file that does not exist yet.
    void Fetch(const Document& document, const QString& targetPath) const;

    /// Newest first.
    QList<Document> Documents() const;
    Document Find(const QString& reference) const;
    QStringList Cabinets() const;

private:
    QStringList References() const;
    QString Seal(const QString& path) const;

    QDir folder_;
    QByteArray sealKey_;
};

}  // namespace folder_store
