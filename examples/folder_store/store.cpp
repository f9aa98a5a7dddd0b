/*
 * Keeps documents as numbered folders, with a JSON record in each. Add builds a folder under a
 * temporary name and renames it to the next number. Reading starts from References, which lists
 * the numbered folders anew at each call, and goes on through ReadRecord. No index is cached, so
 * what other programs add or remove shows at the next call. Problems leave through Fail as an
 * Error.
 */
#include "store.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>

#include "interfaces/error.h"

namespace folder_store {
namespace {

constexpr char RecordName[] = "record.json";

[[noreturn]] void FailOn(const QFile& file) {
    Fail(FileError, file.fileName() + ": " + file.errorString());
}

void Copy(const QString& from, const QString& to) {
    QFile file(from);
    if (!file.copy(to)) Fail(FileError, QString("Cannot copy %1 to %2: %3").arg(from, to, file.errorString()));
}

void WriteRecord(const QDir& folder, const Document& document) {
    QJsonArray fields;
    for (const Field& field : document.fields) {
        fields.append(QJsonObject{{"name", field.name}, {"type", field.type}, {"value", field.value}});
    }
    const QJsonObject record{{"fileName", document.fileName}, {"cabinet", document.cabinet},
                             {"author", document.author},     {"replaces", document.replaces},
                             {"seal", document.seal},         {"fields", fields}};

    QFile file(folder.filePath(RecordName));
    // Writing is buffered, so a full disk may show only at the flush; without it the record could
    // be cut short unnoticed.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(record).toJson()) < 0 || !file.flush()) {
        FailOn(file);
    }
}

// A folder whose record is absent, unreadable or not a JSON object gives nullopt: Documents skips
// it, and Find reports it as not there.
std::optional<Document> ReadRecord(const QDir& folder) {
    QFile file(folder.filePath(RecordName));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument record = QJsonDocument::fromJson(file.readAll());
    if (!record.isObject()) return std::nullopt;

    Document document{.reference = folder.dirName(),
                      // Others can write to the store too, so the name must not lead out of a folder.
                      .fileName = QFileInfo(record["fileName"].toString()).fileName(),
                      .cabinet = record["cabinet"].toString(),
                      .author = record["author"].toString(),
                      .replaces = record["replaces"].toString(),
                      .seal = record["seal"].toString()};
    for (const QJsonValue field : record["fields"].toArray()) {
        document.fields.append({field["name"].toString(), field["type"].toString(), field["value"].toString()});
    }
    return document;
}

}  // namespace

void Fail(Failure failure, const QString& description) {
    throw Corvana_Interfaces::Error(failure, "FolderStore", description);
}

QString Document::FieldValue(const QString& name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? QString() : found->value;
}

Store::Store(const QString& folder, const QString& sealKey) : folder_(folder), sealKey_(sealKey.toUtf8()) {
    if (!folder_.isAbsolute()) Fail(InvalidValue, "The store folder must be a full path");
    if (!folder_.mkpath(".")) Fail(FileError, "Cannot create the store folder " + folder);
}

Document Store::Add(Document document, const QString& documentPath, const QString& indexPath) const {
    // Put together under a hidden name and then renamed, a document appears whole or not at all.
    const QTemporaryDir scratch(folder_.filePath(".adding-XXXXXX"));
    // One level below scratch, so that the draft can be renamed away while scratch still cleans up
    // after itself, on success and on failure alike.
    const QDir draft(scratch.filePath("draft"));
    if (!scratch.isValid() || !draft.mkpath("document")) Fail(FileError, "Cannot write to " + folder_.path());

    document.fileName = QFileInfo(documentPath).fileName();
    const QString copy = draft.filePath("document/" + document.fileName);
    Copy(documentPath, copy);
    if (!indexPath.isEmpty()) Copy(indexPath, draft.filePath("index"));
    // Made from the copy, so it matches the bytes that Fetch will read. WriteRecord has to follow,
    // because the seal goes into the record.
    document.seal = Seal(copy);
    WriteRecord(draft, document);

    // Numbers follow the highest one: after "000041" comes "000042", and an empty store gives 0 +
    // 1, so "000001". A gap lower down is not filled.
    const qulonglong newest = References().value(0).toUInt();
    document.reference = QString::number(newest + 1).rightJustified(6, '0');
    if (!QDir().rename(draft.path(), folder_.filePath(document.reference))) {
        Fail(FileError, "Cannot create " + folder_.filePath(document.reference));
    }
    return document;
}

void Store::Fetch(const Document& document, const QString& targetPath) const {
    const QString path = folder_.filePath(document.reference + "/document/" + document.fileName);
    // Checked before the copy, so a file that does not match never reaches the target. With no key
    // there is no check; with one, a document filed without a seal is refused too.
    if (!sealKey_.isEmpty() && Seal(path) != document.seal) {
        Fail(BrokenSeal, "Document " + document.reference + " has been altered, or was not sealed with this key");
    }
    Copy(path, targetPath);
}

QList<Document> Store::Documents() const {
    QList<Document> documents;
    for (const QString& reference : References()) {
        if (const auto document = ReadRecord(folder_.filePath(reference))) documents.append(*document);
    }
    return documents;
}

Document Store::Find(const QString& reference) const {
    // Only a name found in the listing becomes a path, so text such as "../other" is refused, and
    // so is "1" for "000001".
    const auto document = References().contains(reference) ? ReadRecord(folder_.filePath(reference)) : std::nullopt;
    if (!document) Fail(NoSuchDocument, "The store has no document " + reference);
    return *document;
}

QStringList Store::Cabinets() const {
    QStringList cabinets;
    for (const Document& document : Documents()) {
        cabinets.append(document.cabinet);
    }
    cabinets.removeDuplicates();
    cabinets.sort(Qt::CaseInsensitive);
    return cabinets;
}

QStringList Store::References() const {
    // A QDir keeps the first listing that it made, so this takes a new one.
    QStringList names = QDir(folder_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // toUInt gives 0 for text that is not a whole number, so other folders drop out, and one named
    // "0" with them.
    names.removeIf([](const QString& name) { return name.toUInt() == 0; });
    // Compared as numbers: in a descending sort by text, "999999" would come before "1000000" and
    // the newest would no longer be first.
    std::ranges::sort(names, std::greater(), [](const QString& name) { return name.toUInt(); });
    return names;
}

QString Store::Seal(const QString& path) const {
    if (sealKey_.isEmpty()) return {};
    QFile file(path);
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, sealKey_);
    if (!file.open(QIODevice::ReadOnly) || !code.addData(&file)) FailOn(file);
    return code.result().toHex();
}

}  // namespace folder_store
